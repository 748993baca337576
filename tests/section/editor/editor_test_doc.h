#pragma once
// A section document for the editor's tests: its work folder a temporary
// folder of its own (the undo snapshots go there) and steps that count the
// passes the editor asks for.

#include <memory>

#include "common/env/app_env.h"
#include "platform/core/environment.h"
#include "section/editor/edit_steps.h"
#include "section/files/section_undo_files.h"
#include "tests/support/temp_folder.h"

namespace section::test {

struct EditorDoc {
  EditorDoc() : dir("section_editor") {
    doc.Paths.WorkDir = dir.Path().string();
    doc.Process.ProcessId = platform::ProcessId();
    doc.Process.TempPrefix = kSectionTempPrefix;
    doc.Process.ProcessPrefix = kSectionTempPrefix + env::HexProcessId(doc.Process.ProcessId);
    InitSectionUndo(doc);
    steps.OutlinePass = [this](SectionModel&) { ++outlinePasses; };
    steps.PlaceGrid = [this](SectionModel&) { ++gridPlacements; };
    steps.SetSnapPitch = [this](SectionDoc&) { ++snapPitches; };
  }
  // The undo steps recorded so far.
  int UndoSteps() const { return doc.Undo.UndoPos; }

  testsupport::TempFolder dir;
  SectionDoc doc;
  EditorSteps steps;
  int outlinePasses = 0, gridPlacements = 0, snapPitches = 0;
};

}  // namespace section::test

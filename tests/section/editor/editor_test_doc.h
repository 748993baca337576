#pragma once
// A section document for the editor's tests: its work folder a temporary
// folder of its own (the undo snapshots go there) and steps that count the
// passes the editor asks for.

#include <memory>

#include "common/env/app_env.h"
#include "platform/core/environment.h"
#include "section/document/section_doc.h"
#include "section/editor/edit_steps.h"
#include "section/files/section_undo_files.h"
#include "tests/support/temp_folder.h"

namespace section::test {

struct EditorDoc {
  EditorDoc() : dir("section_editor") {
    doc.Session.Paths.WorkDir = dir.Path().string();
    doc.Session.Process.ProcessId = platform::ProcessId();
    doc.Session.Process.TempPrefix = kSectionTempPrefix;
    doc.Session.Process.ProcessPrefix = kSectionTempPrefix + env::HexProcessId(doc.Session.Process.ProcessId);
    InitSectionUndo(doc.Session);
    steps.OutlinePass = [this](SectionModel&) { ++outlinePasses; };
    steps.PlaceGrid = [this](SectionModel&) { ++gridPlacements; };
    steps.SetSnapPitch = [this](const ShapeElemTable&, ShapeEditState&) { ++snapPitches; };
  }
  // The undo steps recorded so far.
  int UndoSteps() const { return doc.Session.Undo.UndoPos; }

  testsupport::TempFolder dir;
  SectionDoc doc;
  // The undo steps and the data-changed mark of the edits, on doc.
  SessionEditRecorder record{doc.Model, doc.Session};
  EditorSteps steps;
  int outlinePasses = 0, gridPlacements = 0, snapPitches = 0;
};

// Two squares of 1 mm side by side, sharing nodes 2 and 5 (all six on the
// outline): elements (1, 2, 5, 6) and (2, 3, 4, 5).
inline void TwoSquares(SectionMesh& m) {
  const std::int32_t xy[6][2] = {{0, 0}, {50000, 0}, {100000, 0}, {100000, 50000}, {50000, 50000}, {0, 50000}};
  for (int i = 1; i <= 6; ++i) m.Nodes[i] = MeshNode{xy[i - 1][0], xy[i - 1][1], i};
  m.NodeCnt = m.BndNodeCnt = 6;
  m.ElemCnt = 2;
  m.Elems[1].node = {0, 1, 2, 5, 6};
  m.Elems[2].node = {0, 2, 3, 4, 5};
  m.SetElemCentre(1);
  m.SetElemCentre(2);
}

}  // namespace section::test

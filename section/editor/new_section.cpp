#include "section/editor/new_section.h"

#include "section/editor/snap_pitch.h"
#include "section/files/section_undo_files.h"

namespace section {

void StartNewSection(SectionDoc& doc) {
  SetEditMode(doc.Edit, "ALL");
  InitSectionUndo(doc);
  ClrModeFlags(doc.Dims, doc.Edit);
  doc.Model().NewSection();
  doc.CurFileName.clear();
  doc.DataFileName.clear();
  doc.Paths.DataFileName.clear();
  doc.DataChanged = false;
  doc.FemUnavailable = false;
  doc.ShapeErrState = 0;
  doc.SnapGrid.Clear();
  doc.ShapePoints.Clear();
  SectionViewState& v = doc.ViewState;
  v.ViewZoom = 1;
  v.ViewOffsetX = v.ViewOffsetY = 0;
  v.ZoomHistory = {};
}

void TakeBuiltUpSection(SectionDoc& doc, const std::string& name, const EditorSteps& steps) {
  InitSectionUndo(doc);
  ClrModeFlags(doc.Dims, doc.Edit);
  OutlineEdited(doc, steps);
  if (steps.SetSnapPitch) {
    steps.SetSnapPitch(doc);
  } else {
    SetSnapPit(doc.Shape, doc.Edit);
  }
  doc.CurFileName = name;
}

}  // namespace section

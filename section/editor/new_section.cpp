/*
 * Resets the document's shared state when a section begins, either empty or from a generated
 * outline; both routes clear the undo history and the mode flags before the outline is handled.
 */
#include "section/editor/new_section.h"

#include "section/editor/snap_pitch.h"
#include "section/files/section_undo_files.h"

namespace section {

void StartNewSection(SectionModel& model, SectionSession& session, SectionView& view) {
  SetEditMode(view.Edit, "ALL");
  InitSectionUndo(session);
  ClrModeFlags(model.Dims, view.Edit);
  model.NewSection();
  session.CurFileName.clear();
  session.DataFileName.clear();
  // The name is held a second time in the paths, so both copies are cleared.
  session.Paths.DataFileName.clear();
  session.DataChanged = false;
  session.FemUnavailable = false;
  session.ShapeErrState = 0;
  view.SnapGrid.Clear();
  view.ShapePoints.Clear();
  SectionViewState& v = view.ViewState;
  v.ViewZoom = 1;
  v.ViewOffsetX = v.ViewOffsetY = 0;
  v.ZoomHistory = {};
}

void TakeBuiltUpSection(SectionModel& model, SectionSession& session, ShapeEditState& edit, const std::string& name,
                        const EditorSteps& steps) {
  InitSectionUndo(session);
  ClrModeFlags(model.Dims, edit);
  SessionEditRecorder record(model, session);
  // The outline pass comes first, since the snap pitch is worked out from the shape it leaves.
  OutlineEdited(model, record, steps);
  if (steps.SetSnapPitch) {
    steps.SetSnapPitch(model.Shape, edit);
  } else {
    SetSnapPit(model.Shape, edit);
  }
  session.CurFileName = name;
}

}  // namespace section

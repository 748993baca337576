/*
 * Resets the editor's modes and does the bookkeeping around a change of the section. A recorder
 * step belongs before the tables change and OutlineEdited after, so that the snapshot holds the
 * old section.
 */
#include "section/editor/edit_steps.h"

#include "section/files/section_undo_files.h"

namespace section {

bool SessionEditRecorder::RecordOutlineStep() { return RecordSectionChange(model_, session_, UndoKind::Shape); }

bool SessionEditRecorder::RecordDimStep() { return RecordSectionChange(model_, session_, UndoKind::Dims); }

undo::UndoMark SessionEditRecorder::Mark() const { return undo::MarkUndo(session_.Undo); }

void SessionEditRecorder::Withdraw(const undo::UndoMark& mark) { undo::WithdrawUndo(session_.Undo, mark); }

void SessionEditRecorder::MarkDataChanged() { session_.DataChanged = true; }

void SetEditMode(ShapeEditState& edit, std::string_view name) {
  edit.MeshEditKind.clear();
  edit.ModKind.clear();
  edit.GenKind.clear();
  edit.DimMode = 0;
  edit.PickStep = 0;
  if (name != "ImgMode") {
    edit.ImgMode = 0;
    edit.AnchorSet = false;
  }
}

void ClrModeFlags(DimTable& dims, ShapeEditState& edit) {
  dims.Clear();
  SetEditMode(edit, "ALL");
}

void OutlineEdited(SectionModel& model, EditRecorder& record, const EditorSteps& steps) {
  model.Mesh.DiscardMesh();
  model.Mesh.GridNX = 0;
  model.OutlineChanged();
  record.MarkDataChanged();
  // Runs last, when the old mesh is already gone, and is skipped if the step is unset or the edit
  // left the outline empty.
  if (steps.OutlinePass && !model.Shape.Empty()) steps.OutlinePass(model);
}

}  // namespace section

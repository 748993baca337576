#include "section/editor/edit_steps.h"

#include "section/files/section_undo_files.h"

namespace section {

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

bool RecordOutlineStep(SectionDoc& doc) { return RecordSectionChange(doc, kUndoShape); }

bool RecordDimStep(SectionDoc& doc) { return RecordSectionChange(doc, kUndoDims); }

void OutlineEdited(SectionDoc& doc, const EditorSteps& steps) {
  doc.Mesh.DiscardMesh();
  doc.Mesh.GridNX = 0;
  doc.Model().OutlineChanged();
  doc.DataChanged = true;
  if (steps.OutlinePass && !doc.Shape.Empty()) steps.OutlinePass(doc.Model());
}

}  // namespace section

/*
 * Turns a click on an option button into editor state, and returns in OptionOutcome what the
 * window has to show. The selectors call SetEditMode before they write their own kind string or
 * mode number. That order matters, because the reset clears those same fields and would wipe a
 * value set earlier.
 */
#include "section/editor/edit_options.h"

#include "common/basic/number_text.h"

namespace section {

OptionOutcome SelectGeneration(ShapeEditState& e, int index) {
  OptionOutcome out;
  SetEditMode(e, "ElemGen");
  switch (index) {
    case 0:
      e.GenKind = "R";
      out.Labels = {"対角１", "対角２"};
      out.BoxesSet = true;
      out.Boxes = {basic::CStr(e.LastRectX1), basic::CStr(e.LastRectY1), basic::CStr(e.LastRectX2),
                   basic::CStr(e.LastRectY2)};
      break;
    case 1:
      e.GenKind = "L";
      out.Labels = {"始点", "終点"};
      break;
    case 2:
      e.GenKind = "C";
      out.Labels = {"中心", "半径"};
      out.ShowSecondY = false;
      break;
    case 3:
      e.GenKind = "D";
      // Deleting takes no typed coordinates, so this returns before the panel is switched on.
      return out;
    default:
      return out;
  }
  out.ShowGenPanel = true;
  return out;
}

OptionOutcome SelectModification(ShapeEditState& e, const PointList& snapGrid, int index) {
  OptionOutcome out;
  SetEditMode(e, "ElemMod");
  if (index == 3) {
    e.ModKind = "ModR";
  } else if (index == 5) {
    // The reset has already run, so a refusal leaves no modification kind set, not the former one.
    if (snapGrid.Count() == 0) {
      out.Refusal = kStretchNeedsSnap;
      out.RefusalTitle = kStretchNeedsSnapTitle;
    } else {
      e.ModKind = "STRETCH";
    }
  } else if (index == 7) {
    e.ModKind = "Trim";
  }
  return out;
}

OptionOutcome SelectDimension(ShapeEditState& edit, SectionViewState& view, int index) {
  SetEditMode(edit, "Dim");
  // Buttons 2 to 5 become modes 3 to 6; another index keeps the 0 left by the reset.
  if (index >= 2 && index <= 5) edit.DimMode = static_cast<std::int16_t>(index + 1);
  view.DspDim = true;
  return {};
}

OptionOutcome SelectGridEdit(ShapeEditState& edit, SectionModel& model, int index) {
  SetEditMode(edit, "GMod");
  edit.MeshEditKind = index == 0 ? "GridMove" : index == 1 ? "GridDel" : "";
  model.Mesh.DiscardMesh();
  model.Result.Valid = false;
  return {};
}

OptionOutcome SelectMeshEdit(ShapeEditState& edit, int index) {
  // Index 2 skips the reset, so it clears the mesh edit kind alone.
  if (index < 2) SetEditMode(edit, "MeshEdit");
  edit.MeshEditKind = index == 0 ? "ReMesh" : index == 1 ? "NodeMove" : "";
  return {};
}

OptionOutcome SelectPictureMode(ShapeEditState& edit, int index) {
  SetEditMode(edit, "ImgMode");
  edit.ImgMode = static_cast<std::int16_t>(index + 1);
  return {};
}

OptionOutcome SelectBasePoint(ShapeEditState& edit) {
  // SetEditMode zeroes PickStep, so the count must be saved before the call.
  const std::int16_t pending = edit.PickStep;
  SetEditMode(edit, "ALL");
  edit.ModKind = "K";
  edit.PickStep = pending;
  return {};
}

}  // namespace section

#include "section/editor/edit_options.h"

#include "common/basic/number_text.h"

namespace section {

OptionOutcome SelectGeneration(SectionDoc& doc, int index) {
  OptionOutcome out;
  ShapeEditState& e = doc.Edit;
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
      return out;
    default:
      return out;
  }
  out.ShowGenPanel = true;
  return out;
}

OptionOutcome SelectModification(SectionDoc& doc, int index) {
  OptionOutcome out;
  ShapeEditState& e = doc.Edit;
  SetEditMode(e, "ElemMod");
  if (index == 3) {
    e.ModKind = "ModR";
  } else if (index == 5) {
    if (doc.SnapGrid.Count() == 0) {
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

OptionOutcome SelectDimension(SectionDoc& doc, int index) {
  SetEditMode(doc.Edit, "Dim");
  if (index >= 2 && index <= 5) doc.Edit.DimMode = static_cast<std::int16_t>(index + 1);
  doc.ViewState.DspDim = true;
  return {};
}

OptionOutcome SelectGridEdit(SectionDoc& doc, int index) {
  SetEditMode(doc.Edit, "GMod");
  doc.Edit.MeshEditKind = index == 0 ? "GridMove" : index == 1 ? "GridDel" : "";
  doc.Mesh.DiscardMesh();
  doc.Result.Valid = false;
  return {};
}

OptionOutcome SelectMeshEdit(SectionDoc& doc, int index) {
  if (index < 2) SetEditMode(doc.Edit, "MeshEdit");
  doc.Edit.MeshEditKind = index == 0 ? "ReMesh" : index == 1 ? "NodeMove" : "";
  return {};
}

OptionOutcome SelectPictureMode(SectionDoc& doc, int index) {
  SetEditMode(doc.Edit, "ImgMode");
  doc.Edit.ImgMode = static_cast<std::int16_t>(index + 1);
  return {};
}

OptionOutcome SelectBasePoint(SectionDoc& doc) {
  const std::int16_t pending = doc.Edit.PickStep;
  SetEditMode(doc.Edit, "ALL");
  doc.Edit.ModKind = "K";
  doc.Edit.PickStep = pending;
  return {};
}

}  // namespace section

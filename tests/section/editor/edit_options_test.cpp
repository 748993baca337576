// The editor's option buttons: each ends the other modes and sets its own;
// the generation panel's labels and boxes, the stretch refused without a
// snap grid, the grid edit discarding the mesh.

#include <gtest/gtest.h>

#include "section/document/section_doc.h"
#include "section/editor/edit_options.h"

namespace section {
namespace {

TEST(SectionEditOptions, EachOptionEndsTheOthersAndSetsItsOwn) {
  SectionDoc d;
  d.Edit.DimMode = 4;
  d.Edit.PickStep = 2;
  d.Edit.LastRectX2 = 12.5;
  d.Edit.LastRectY2 = 0.5;
  OptionOutcome o = SelectGeneration(d.Edit, 0);
  EXPECT_EQ(d.Edit.GenKind, "R");
  EXPECT_EQ(d.Edit.DimMode, 0);
  EXPECT_EQ(d.Edit.PickStep, 0);
  EXPECT_TRUE(o.ShowGenPanel);
  EXPECT_EQ(o.Labels[0], "対角１");
  EXPECT_EQ(o.Boxes, (TypedCoordinates{"0", "0", "12.5", "0.5"}));
  o = SelectGeneration(d.Edit, 2);
  EXPECT_EQ(d.Edit.GenKind, "C");
  EXPECT_FALSE(o.ShowSecondY);
  EXPECT_EQ(o.Labels[1], "半径");
  o = SelectGeneration(d.Edit, 3);
  EXPECT_EQ(d.Edit.GenKind, "D");
  EXPECT_FALSE(o.ShowGenPanel);
  SelectDimension(d.Edit, d.ViewState, 2);
  EXPECT_EQ(d.Edit.GenKind, "");
  EXPECT_EQ(d.Edit.DimMode, 3);
  EXPECT_TRUE(d.ViewState.DspDim);
  SelectPictureMode(d.Edit, 1);
  EXPECT_EQ(d.Edit.ImgMode, 2);
  EXPECT_EQ(d.Edit.DimMode, 0);
  SelectModification(d.Edit, d.SnapGrid, 3);
  EXPECT_EQ(d.Edit.ModKind, "ModR");
  EXPECT_EQ(d.Edit.ImgMode, 0);
}

TEST(SectionEditOptions, StretchNeedsASnapGrid) {
  SectionDoc d;
  OptionOutcome o = SelectModification(d.Edit, d.SnapGrid, 5);
  EXPECT_EQ(o.Refusal, kStretchNeedsSnap);
  EXPECT_EQ(d.Edit.ModKind, "");
  d.SnapGrid.Add(0, 0);
  o = SelectModification(d.Edit, d.SnapGrid, 5);
  EXPECT_EQ(o.Refusal, "");
  EXPECT_EQ(d.Edit.ModKind, "STRETCH");
}

TEST(SectionEditOptions, GridEditingDiscardsTheMeshAndTheBasePointKeepsThePicks) {
  SectionDoc d;
  d.Mesh.ElemCnt = 8;
  d.Result.Valid = true;
  SelectGridEdit(d.Edit, d, 1);
  EXPECT_EQ(d.Edit.MeshEditKind, "GridDel");
  EXPECT_EQ(d.Mesh.ElemCnt, 0);
  EXPECT_FALSE(d.Result.Valid);
  SelectMeshEdit(d.Edit, 1);
  EXPECT_EQ(d.Edit.MeshEditKind, "NodeMove");
  SelectMeshEdit(d.Edit, 2);
  EXPECT_EQ(d.Edit.MeshEditKind, "");
  d.Edit.PickStep = 2;
  d.Edit.DimMode = 3;
  SelectBasePoint(d.Edit);
  EXPECT_EQ(d.Edit.ModKind, "K");
  EXPECT_EQ(d.Edit.PickStep, 2);
  EXPECT_EQ(d.Edit.DimMode, 0);
}

}  // namespace
}  // namespace section

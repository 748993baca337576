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
  // Leftovers of another mode, which the first selection has to clear. The rectangle values are
  // not mode state and come back in the boxes.
  d.View.Edit.DimMode = 4;
  d.View.Edit.PickStep = 2;
  d.View.Edit.LastRectX2 = 12.5;
  d.View.Edit.LastRectY2 = 0.5;
  OptionOutcome o = SelectGeneration(d.View.Edit, 0);
  EXPECT_EQ(d.View.Edit.GenKind, "R");
  EXPECT_EQ(d.View.Edit.DimMode, 0);
  EXPECT_EQ(d.View.Edit.PickStep, 0);
  EXPECT_TRUE(o.ShowGenPanel);
  EXPECT_EQ(o.Labels[0], "対角１");
  // The first corner is offered as 0, 0 and the second as the last rectangle's. Here 0.5 keeps its
  // leading zero, unlike in a dimension's text.
  EXPECT_EQ(o.Boxes, (TypedCoordinates{"0", "0", "12.5", "0.5"}));
  o = SelectGeneration(d.View.Edit, 2);
  EXPECT_EQ(d.View.Edit.GenKind, "C");
  // A circle needs only a centre and a radius, so the fourth box goes.
  EXPECT_FALSE(o.ShowSecondY);
  EXPECT_EQ(o.Labels[1], "半径");
  o = SelectGeneration(d.View.Edit, 3);
  EXPECT_EQ(d.View.Edit.GenKind, "D");
  EXPECT_FALSE(o.ShowGenPanel);
  SelectDimension(d.View.Edit, d.View.ViewState, 2);
  EXPECT_EQ(d.View.Edit.GenKind, "");
  // The mode is the button's index plus one, because 0 means that no mode is on.
  EXPECT_EQ(d.View.Edit.DimMode, 3);
  EXPECT_TRUE(d.View.ViewState.DspDim);
  SelectPictureMode(d.View.Edit, 1);
  EXPECT_EQ(d.View.Edit.ImgMode, 2);
  EXPECT_EQ(d.View.Edit.DimMode, 0);
  SelectModification(d.View.Edit, d.View.SnapGrid, 3);
  EXPECT_EQ(d.View.Edit.ModKind, "ModR");
  EXPECT_EQ(d.View.Edit.ImgMode, 0);
}

TEST(SectionEditOptions, StretchNeedsASnapGrid) {
  SectionDoc d;
  OptionOutcome o = SelectModification(d.View.Edit, d.View.SnapGrid, 5);
  EXPECT_EQ(o.Refusal, kStretchNeedsSnap);
  // A refused choice sets no kind, so no stretch can start.
  EXPECT_EQ(d.View.Edit.ModKind, "");
  d.View.SnapGrid.Add(0, 0);
  o = SelectModification(d.View.Edit, d.View.SnapGrid, 5);
  EXPECT_EQ(o.Refusal, "");
  EXPECT_EQ(d.View.Edit.ModKind, "STRETCH");
}

TEST(SectionEditOptions, GridEditingDiscardsTheMeshAndTheBasePointKeepsThePicks) {
  SectionDoc d;
  d.Model.Mesh.ElemCnt = 8;
  d.Model.Result.Valid = true;
  // Takes the whole model, as it drops the mesh and the validity of the results along with setting
  // the mode.
  SelectGridEdit(d.View.Edit, d.Model, 1);
  EXPECT_EQ(d.View.Edit.MeshEditKind, "GridDel");
  EXPECT_EQ(d.Model.Mesh.ElemCnt, 0);
  EXPECT_FALSE(d.Model.Result.Valid);
  SelectMeshEdit(d.View.Edit, 1);
  EXPECT_EQ(d.View.Edit.MeshEditKind, "NodeMove");
  // Button 2 ends mesh editing.
  SelectMeshEdit(d.View.Edit, 2);
  EXPECT_EQ(d.View.Edit.MeshEditKind, "");
  d.View.Edit.PickStep = 2;
  d.View.Edit.DimMode = 3;
  // Unlike the other options this one leaves PickStep alone, so picks already made still count,
  // while the dimension mode ends.
  SelectBasePoint(d.View.Edit);
  EXPECT_EQ(d.View.Edit.ModKind, "K");
  EXPECT_EQ(d.View.Edit.PickStep, 2);
  EXPECT_EQ(d.View.Edit.DimMode, 0);
}

}  // namespace
}  // namespace section

// The new-section command leaves nothing of the section before: outline,
// dimensions, grid, mesh, results, flags, names and undo history.

#include <gtest/gtest.h>

#include <filesystem>

#include "section/editor/new_section.h"
#include "tests/section/editor/editor_test_doc.h"

namespace section {
namespace {

TEST(SectionNewSection, NothingOfTheSectionBeforeStays) {
  test::EditorDoc t;
  SectionDoc& d = t.doc;
  d.Shape.AddLine(0, 0, 1, 1);
  ASSERT_TRUE(RecordSectionChange(d, d, kUndoShape));
  const std::filesystem::path snapshot = undo::UndoSnapshotPath(SectionUndoFiles(d), 'U', 1);
  ASSERT_TRUE(std::filesystem::exists(snapshot));
  d.Dims.Add(DimLine{0, 0, 1, 0, 0, -1, 1, -1, "L", "1"});
  d.Mesh.GridNX = d.Mesh.GridNY = 3;
  d.Mesh.NodeCnt = 9;
  d.Mesh.ElemCnt = 4;
  d.Result.Valid = true;
  d.Result.Area = 2;
  d.CurFileName = d.DataFileName = "old.ZC12";
  d.DataChanged = d.FemUnavailable = true;
  d.ShapeErrState = 1;
  d.Edit.GenKind = "R";
  d.Edit.PickStep = 1;
  d.ViewState.ViewZoom = 0.3;
  d.FileSettings.DataTitle = "kept";
  StartNewSection(d, d, d);
  EXPECT_TRUE(d.Shape.Empty());
  EXPECT_EQ(d.Dims.DimCount, 0);
  EXPECT_EQ(d.Mesh, SectionMesh{});
  EXPECT_EQ(d.Result, SectionResult{});
  EXPECT_EQ(d.CurFileName, "");
  EXPECT_EQ(d.DataFileName, "");
  EXPECT_FALSE(d.DataChanged);
  EXPECT_FALSE(d.FemUnavailable);
  EXPECT_EQ(d.ShapeErrState, 0);
  EXPECT_EQ(d.Edit.GenKind, "");
  EXPECT_EQ(d.Edit.PickStep, 0);
  EXPECT_EQ(d.ViewState.ViewZoom, 1);
  EXPECT_FALSE(undo::SetUndoRedoBtn(d.Undo).Undo);
  EXPECT_FALSE(std::filesystem::exists(snapshot));
  EXPECT_EQ(d.FileSettings.DataTitle, "kept");
}

}  // namespace
}  // namespace section

namespace section {
namespace {

TEST(SectionNewSection, ABuiltUpSectionStartsAFreshHistory) {
  test::EditorDoc t;
  SectionDoc& d = t.doc;
  d.Shape.AddLine(0, 0, 1, 1);
  ASSERT_TRUE(RecordSectionChange(d, d, kUndoShape));
  d.Dims.Add(DimLine{0, 0, 1, 0, 0, -1, 1, -1, "L", "1"});
  d.Mesh.GridNX = 4;
  d.Mesh.ElemCnt = 2;
  d.Result.Valid = true;
  d.Edit.DimMode = 3;
  // The generator's outline: a 300 x 150 box.
  d.Shape.Clear();
  d.Shape.AddLine(0, 0, 150, 0);
  d.Shape.Extent = ShapeExtent{150, 300, 0, 0, 75, 150, 180};
  t.steps.SetSnapPitch = {};  // the editor's own pitch
  TakeBuiltUpSection(d, d, d.Edit, "BOX-300x150", t.steps);
  EXPECT_FALSE(undo::SetUndoRedoBtn(d.Undo).Undo);
  EXPECT_EQ(d.Dims.DimCount, 0);
  EXPECT_EQ(d.Edit.DimMode, 0);
  EXPECT_EQ(d.Mesh.GridNX, 0);
  EXPECT_EQ(d.Mesh.ElemCnt, 0);
  EXPECT_FALSE(d.Result.Valid);
  EXPECT_EQ(d.Edit.SnapPitch, 5);
  EXPECT_EQ(d.CurFileName, "BOX-300x150");
  EXPECT_EQ(t.outlinePasses, 1);
  EXPECT_EQ(d.Shape.LineCount, 1);
}

}  // namespace
}  // namespace section

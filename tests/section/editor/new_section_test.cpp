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
  ASSERT_TRUE(RecordSectionChange(d, kUndoShape));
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
  StartNewSection(d);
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

// The new-section command leaves nothing of the section before: outline,
// dimensions, grid, mesh, results, flags, names and undo history.

#include <gtest/gtest.h>

#include <filesystem>

#include "section/editor/new_section.h"
#include "tests/section/editor/editor_test_doc.h"

namespace section {
namespace {

// Everything the command has to reset is first given a value other than its default, so a field
// that the reset forgets fails its check.
TEST(SectionNewSection, NothingOfTheSectionBeforeStays) {
  test::EditorDoc t;
  SectionDoc& d = t.doc;
  d.Model.Shape.AddLine(0, 0, 1, 1);
  ASSERT_TRUE(RecordSectionChange(d.Model, d.Session, UndoKind::Shape));
  // The recorded change has written a snapshot file. Its path is taken and its existence asserted
  // before the reset; otherwise its absence afterwards would prove nothing.
  const std::filesystem::path snapshot = undo::UndoSnapshotPath(SectionUndoFiles(d.Session), 'U', 1);
  ASSERT_TRUE(std::filesystem::exists(snapshot));
  d.Model.Dims.Add(DimLine{0, 0, 1, 0, 0, -1, 1, -1, "L", "1"});
  d.Model.Mesh.GridNX = d.Model.Mesh.GridNY = 3;
  d.Model.Mesh.NodeCnt = 9;
  d.Model.Mesh.ElemCnt = 4;
  d.Model.Result.Valid = true;
  d.Model.Result.Area = 2;
  d.Session.CurFileName = d.Session.DataFileName = "old.ZC12";
  d.Session.DataChanged = d.Session.FemUnavailable = true;
  d.Session.ShapeErrState = 1;
  d.View.Edit.GenKind = "R";
  d.View.Edit.PickStep = 1;
  d.View.ViewState.ViewZoom = 0.3;
  // The file settings are the exception: the title must survive the reset.
  d.Model.FileSettings.DataTitle = "kept";
  StartNewSection(d.Model, d.Session, d.View);
  EXPECT_TRUE(d.Model.Shape.Empty());
  EXPECT_EQ(d.Model.Dims.DimCount, 0);
  // The mesh and the result are compared whole with default ones, so a leftover in a field not set
  // above would show too.
  EXPECT_EQ(d.Model.Mesh, SectionMesh{});
  EXPECT_EQ(d.Model.Result, SectionResult{});
  EXPECT_EQ(d.Session.CurFileName, "");
  EXPECT_EQ(d.Session.DataFileName, "");
  EXPECT_FALSE(d.Session.DataChanged);
  EXPECT_FALSE(d.Session.FemUnavailable);
  EXPECT_EQ(d.Session.ShapeErrState, 0);
  EXPECT_EQ(d.View.Edit.GenKind, "");
  EXPECT_EQ(d.View.Edit.PickStep, 0);
  // The neutral zoom is 1, not 0.
  EXPECT_EQ(d.View.ViewState.ViewZoom, 1);
  EXPECT_FALSE(undo::SetUndoRedoBtn(d.Session.Undo).Undo);
  EXPECT_FALSE(std::filesystem::exists(snapshot));
  EXPECT_EQ(d.Model.FileSettings.DataTitle, "kept");
}

}  // namespace
}  // namespace section

namespace section {
namespace {

// The generator has already put its outline in the table when the command is called. The command
// must therefore drop the history, dimensions, grid, mesh and results around the outline but keep
// the outline itself: the line count is still 1 at the end.
TEST(SectionNewSection, ABuiltUpSectionStartsAFreshHistory) {
  test::EditorDoc t;
  SectionDoc& d = t.doc;
  d.Model.Shape.AddLine(0, 0, 1, 1);
  ASSERT_TRUE(RecordSectionChange(d.Model, d.Session, UndoKind::Shape));
  d.Model.Dims.Add(DimLine{0, 0, 1, 0, 0, -1, 1, -1, "L", "1"});
  d.Model.Mesh.GridNX = 4;
  d.Model.Mesh.ElemCnt = 2;
  d.Model.Result.Valid = true;
  d.View.Edit.DimMode = 3;
  // The generator's outline: a 300 x 150 box.
  d.Model.Shape.Clear();
  d.Model.Shape.AddLine(0, 0, 150, 0);
  // The extent is set by hand because the outline pass of these tests only counts its calls and
  // computes nothing.
  d.Model.Shape.Extent = ShapeExtent{150, 300, 0, 0, 75, 150, 180};
  // The counting step would leave the pitch unwritten. With it emptied, the pitch is really worked
  // out, and the check below can expect 5 for this box.
  t.steps.SetSnapPitch = {};  // the editor's own pitch
  TakeBuiltUpSection(d.Model, d.Session, d.View.Edit, "BOX-300x150", t.steps);
  EXPECT_FALSE(undo::SetUndoRedoBtn(d.Session.Undo).Undo);
  EXPECT_EQ(d.Model.Dims.DimCount, 0);
  EXPECT_EQ(d.View.Edit.DimMode, 0);
  EXPECT_EQ(d.Model.Mesh.GridNX, 0);
  EXPECT_EQ(d.Model.Mesh.ElemCnt, 0);
  EXPECT_FALSE(d.Model.Result.Valid);
  EXPECT_EQ(d.View.Edit.SnapPitch, 5);
  // The name handed over becomes the current file name.
  EXPECT_EQ(d.Session.CurFileName, "BOX-300x150");
  EXPECT_EQ(t.outlinePasses, 1);
  EXPECT_EQ(d.Model.Shape.LineCount, 1);
}

}  // namespace
}  // namespace section

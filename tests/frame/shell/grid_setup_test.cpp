/*
 * Checks the state that SetupGrids leaves behind: column widths, alignments, fixed captions,
 * zero-width last columns, material row captions and the list items it returns. Every test goes
 * through Run, which refills the caption table with marker texts and hands it over with the
 * fixture's grids and a set of stored widths. The tests then read the changed grids and captions
 * from the fixture, or the lists from the return value. Expected values are mostly literals, so a
 * deliberate change of a width or caption has to be repeated here.
 */
#include "frame/shell/grid_setup.h"

#include <gtest/gtest.h>

#include <string>

namespace frame {
namespace {

using platform::FlexAlignment;

// GoogleTest builds a new fixture object for each test, so grids_ and captions_ start fresh;
// within one test they keep what an earlier Run left in them.
class GridSetupTest : public ::testing::Test {
 protected:
  // Stored widths as the built-in settings give them.
  struct Stored {
    // Both arrays are indexed by grid column: Node[14] belongs to column 14 of GridNode, Force[38]
    // to column 38 of GridForce and GridForce3.
    GridNodeWidthArray Node;
    GridForceWidthArray Force;
    Stored() {
      Node.fill(kResultColumnWidth);
      Force.fill(kResultColumnWidth);
    }
  };
  GridSetupLists Run(const Stored& widths = Stored()) {
    // The markers let a test tell a replaced caption from a unit text that was left alone.
    for (auto& row : captions_) row = {"old", "unit1", "unit2"};
    return SetupGrids(grids_, widths.Node, widths.Force, captions_);
  }
  FrameGrids grids_;
  MatRowCaptionTable captions_;
};

TEST_F(GridSetupTest, BookkeepingColumnsAreHidden) {
  Run();
  struct Case {
    const platform::FlexGridModel* grid;
    int col;
  };
  const Case cases[] = {
      {&grids_.GridSetten, 5}, {&grids_.GridSpring, 4}, {&grids_.GridRotSpring, 4}, {&grids_.GridKyousei, 7},
      {&grids_.GridSetugou, 5}, {&grids_.GridLoadD, 6}, {&grids_.GridNode, 15},    {&grids_.GridForce, 39},
      {&grids_.GridForce3, 39},
  };
  for (const Case& c : cases) {
    // The asserted count proves that the listed column is the last one, e.g. column 15 of 16 in
    // GridNode, and ends the test before a width is read from a grid of another shape.
    ASSERT_EQ(c.grid->Cols(), c.col + 1) << c.grid->Name();
    EXPECT_EQ(c.grid->ColWidth(c.col), 0) << c.grid->Name();
  }
}

TEST_F(GridSetupTest, InputGridWidthsAndAlignmentsWithLaterAssignmentsWinning) {
  Run();
  struct Case {
    const platform::FlexGridModel* grid;
    int col;
    int width;
    FlexAlignment align;
  };
  const Case cases[] = {
      {&grids_.GridSetten, 0, 450, FlexAlignment::CenterTop},
      {&grids_.GridSetten, 3, 1000, FlexAlignment::LeftCenter},
      {&grids_.GridSetten, 4, 1200, FlexAlignment::LeftCenter},
      {&grids_.GridKyousei, 3, 700, FlexAlignment::LeftCenter},
      {&grids_.GridKyousei, 4, 610, FlexAlignment::LeftCenter},
      {&grids_.GridSetugou, 1, 450, FlexAlignment::CenterCenter},
      {&grids_.GridSetugou, 4, 1600, FlexAlignment::LeftCenter},
      {&grids_.GridZenk, 4, 720, FlexAlignment::LeftCenter},
      {&grids_.GridLoadD, 1, 500, FlexAlignment::LeftCenter},
      {&grids_.GridLoadD, 2, 500, FlexAlignment::LeftCenter},
      {&grids_.GridLoadD, 3, 1000, FlexAlignment::LeftCenter},
      {&grids_.GridLoadTD, 1, 1200, FlexAlignment::LeftCenter},
      {&grids_.GridLoadTD, 4, 900, FlexAlignment::LeftCenter},
      {&grids_.GridMassFlag, 4, 850, FlexAlignment::LeftCenter},
      {&grids_.GridMassFlag, 5, 700, FlexAlignment::LeftCenter},
      {&grids_.GridZairyo, 0, 1380, FlexAlignment::LeftCenter},
      {&grids_.GridZairyo, 200, 2500, FlexAlignment::LeftCenter},
      {&grids_.GridSetuLoad, 1, 450, FlexAlignment::CenterTop},
      {&grids_.GridSetuLoad, 2, 900, FlexAlignment::LeftCenter},
      {&grids_.GridSetuLoad, 10, 1260, FlexAlignment::LeftCenter},
      {&grids_.GridShuukei, 0, 850, FlexAlignment::CenterTop},
      {&grids_.GridShuukei, 8, 950, FlexAlignment::LeftBottom},
  };
  // Each row is the final state after the whole setup, so a value set early and overwritten later
  // must show the later one.
  for (const Case& c : cases) {
    EXPECT_EQ(c.grid->ColWidth(c.col), c.width) << c.grid->Name() << " " << c.col;
    EXPECT_EQ(c.grid->ColAlignment(c.col), c.align) << c.grid->Name() << " " << c.col;
  }
  // Headers are centred on every input row grid, from column 0 to the last.
  for (const platform::FlexGridModel* grid : {&grids_.GridSetten, &grids_.GridSetugou, &grids_.GridLoadD,
                                              &grids_.GridMassFlag}) {
    for (int c = 0; c < grid->Cols(); ++c) {
      EXPECT_EQ(grid->FixedAlignment(c), FlexAlignment::CenterCenter) << grid->Name() << " " << c;
    }
  }
  // The two-line rows of the material grid, which wraps its captions.
  EXPECT_EQ(grids_.GridZairyo.RowHeight(4), 420);
  // Rows 4 and 10 have the height and row 11 does not, which pins the upper end of the range.
  EXPECT_EQ(grids_.GridZairyo.RowHeight(10), 420);
  EXPECT_NE(grids_.GridZairyo.RowHeight(11), 420);
  EXPECT_TRUE(grids_.GridZairyo.WordWrap());
}

TEST_F(GridSetupTest, ResultWidthsComeFromTheStoredWidthsColumnByColumn) {
  Run();
  // The default Stored fills the arrays with kResultColumnWidth, so the literal 1260 also pins
  // that constant.
  for (int c = 1; c <= 14; ++c) EXPECT_EQ(grids_.GridNode.ColWidth(c), 1260) << c;
  for (int c = 3; c <= 38; ++c) EXPECT_EQ(grids_.GridForce.ColWidth(c), 1260) << c;

  Stored stored;
  // A different width per index exposes a shift by one column: column 1 must get 101, not 100 or
  // 102.
  for (std::size_t i = 0; i < stored.Node.size(); ++i) stored.Node[i] = 100 + static_cast<int>(i);
  for (std::size_t i = 0; i < stored.Force.size(); ++i) stored.Force[i] = 2000 + static_cast<int>(i);
  stored.Force[5] = -7;  // damaged: the column keeps its default width
  // Never passed to SetupGrids, so it still has the default width that the damaged column 5 is
  // compared with.
  FrameGrids fresh;
  // The first Run already put 1260 into column 5. Without new grids, skipping the damaged entry
  // would leave that width instead of the default.
  grids_ = FrameGrids();
  Run(stored);
  EXPECT_EQ(grids_.GridNode.ColWidth(0), 450);  // not a stored width
  EXPECT_EQ(grids_.GridNode.ColWidth(1), 101);
  EXPECT_EQ(grids_.GridNode.ColWidth(14), 114);
  EXPECT_EQ(grids_.GridNode.ColAlignment(14), FlexAlignment::LeftBottom);
  // Stored force widths apply from column 3 on: column 2 stays 450 although Force[2] is 2002.
  EXPECT_EQ(grids_.GridForce.ColWidth(2), 450);
  EXPECT_EQ(grids_.GridForce.ColWidth(3), 2003);
  EXPECT_EQ(grids_.GridForce.ColWidth(5), fresh.GridForce.ColWidth(5));
  EXPECT_EQ(grids_.GridForce.ColWidth(38), 2038);
  EXPECT_EQ(grids_.GridForce.ColWidth(39), 0);
  // GridForce3 has no stored widths of its own; both grids must match in all 40 columns.
  for (int c = 0; c <= 39; ++c) {
    EXPECT_EQ(grids_.GridForce3.ColWidth(c), grids_.GridForce.ColWidth(c)) << c;
    EXPECT_EQ(grids_.GridForce3.ColAlignment(c), grids_.GridForce.ColAlignment(c)) << c;
  }
}

TEST_F(GridSetupTest, FixedCaptionsAndMaterialRowCaptions) {
  Run();
  EXPECT_EQ(grids_.GridNode.TextMatrix(0, 0), "節点");
  for (const platform::FlexGridModel* grid : {&grids_.GridForce, &grids_.GridForce3}) {
    EXPECT_EQ(grid->TextMatrix(0, 0), "要素");
    EXPECT_EQ(grid->TextMatrix(0, 1), "節点");
    EXPECT_EQ(grid->TextMatrix(0, 2), "材料");
  }
  EXPECT_EQ(captions_[0][0], "材料No");
  EXPECT_EQ(captions_[6][0], "有効断面２次極ﾓｰﾒﾝﾄIxB'");
  EXPECT_EQ(captions_[7][0], "最小断面２次  半径ie");
  EXPECT_EQ(captions_[11][0], "トラス部材");
  EXPECT_EQ(captions_[7][1], "unit1");  // the unit columns are left to the refill
  EXPECT_EQ(captions_[11][2], "unit2");
}

TEST_F(GridSetupTest, ListItems) {
  const GridSetupLists lists = Run();
  ASSERT_EQ(lists.ComboZaiScroll.size(), 200u);
  // Numbers are padded on the left to three characters: 1 gets two spaces, 10 gets one, 100 none.
  EXPECT_EQ(lists.ComboZaiScroll[0], "  1");
  EXPECT_EQ(lists.ComboZaiScroll[8], "  9");
  EXPECT_EQ(lists.ComboZaiScroll[9], " 10");
  EXPECT_EQ(lists.ComboZaiScroll[99], "100");
  EXPECT_EQ(lists.ComboZaiScroll[199], "200");
  ASSERT_EQ(lists.ComboPLoadScroll.size(), 50u);
  EXPECT_EQ(lists.ComboPLoadScroll[49], " 50");
  // One empty entry plus the 26 letters; index 0 preselects the empty one.
  ASSERT_EQ(lists.ComboFlag.size(), 27u);
  EXPECT_EQ(lists.ComboFlag[0], "");
  EXPECT_EQ(lists.ComboFlag[1], "A");
  EXPECT_EQ(lists.ComboFlag[26], "Z");
  EXPECT_EQ(lists.ComboFlagIndex, 0);
}

}  // namespace
}  // namespace frame

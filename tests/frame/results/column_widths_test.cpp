// The column-width resets of the result pages on the grids alone.

#include "frame/results/column_widths.h"

#include <gtest/gtest.h>

#include "frame/document/frame_grids.h"

namespace frame {
namespace {

using platform::FlexAlignment;

TEST(ResultColumnWidths, EachPageTakesItsDefaultsBack) {
  FrameGrids g;
  // Width 77 matches none of the defaults checked below, so a column still at 77 after a reset was
  // not touched by it. The grids are filled only once, so every later 77 also shows that the
  // resets before it left that column alone.
  for (platform::FlexGridModel* grid : {&g.GridForce, &g.GridNode, &g.GridSetuLoad, &g.GridShuukei, &g.GridForce3}) {
    for (int c = 0; c < grid->Cols(); ++c) grid->SetColWidth(c, 77);
  }
  ResetResultColumns(g, ResultColumnsPage::Members, false);
  EXPECT_EQ(g.GridForce.ColWidth(2), 450);
  EXPECT_EQ(g.GridForce.ColWidth(3), 1260);
  EXPECT_EQ(g.GridForce.ColWidth(38), 1260);
  EXPECT_EQ(g.GridForce.ColWidth(39), 77);  // the hidden column stays hidden
  EXPECT_EQ(g.GridNode.ColWidth(1), 77);    // another page's grid is left alone

  ResetResultColumns(g, ResultColumnsPage::Nodes, false);
  EXPECT_EQ(g.GridNode.ColWidth(0), 450);
  EXPECT_EQ(g.GridNode.ColWidth(14), 1260);
  EXPECT_EQ(g.GridNode.ColWidth(15), 77);
  // The node page resets two grids in one call, the second with its own widths and an alignment.
  EXPECT_EQ(g.GridSetuLoad.ColWidth(1), 450);
  EXPECT_EQ(g.GridSetuLoad.ColWidth(2), 900);
  EXPECT_EQ(g.GridSetuLoad.ColWidth(10), 1260);
  EXPECT_EQ(g.GridSetuLoad.ColAlignment(3), FlexAlignment::LeftCenter);

  ResetResultColumns(g, ResultColumnsPage::TakeOff, false);
  // Indexed by column number; the streamed c names the column that fails.
  const int takeOff[] = {850, 2000, 950, 2000, 1200, 1200, 950, 850, 950};
  for (int c = 0; c < 9; ++c) EXPECT_EQ(g.GridShuukei.ColWidth(c), takeOff[c]) << c;

  ResetResultColumns(g, ResultColumnsPage::PerMaterial, false);
  EXPECT_EQ(g.GridForce3.ColWidth(2), 77);
  EXPECT_EQ(g.GridForce3.ColWidth(3), 1260);
}

TEST(ResultColumnWidths, DetailGridsFollowTheDetailPageShown) {
  FrameGrids g;
  g.GridNode2.SetColWidth(1, 77);
  // A single row is the header alone, which the reset takes as no results.
  g.GridNode2.SetRows(1);
  ResetResultColumns(g, ResultColumnsPage::Detail, false);
  EXPECT_EQ(g.GridNode2.ColWidth(1), 77);  // no result rows: left alone

  // Two rows below the header in both grids let the same call go through this time.
  g.GridNode2.SetRows(3);
  g.GridForce2.SetRows(3);
  ResetResultColumns(g, ResultColumnsPage::Detail, false);
  EXPECT_EQ(g.GridNode2.ColWidth(0), 600);
  EXPECT_EQ(g.GridNode2.ColAlignment(0), FlexAlignment::CenterTop);
  EXPECT_EQ(g.GridNode2.ColWidth(10), 1330);
  EXPECT_EQ(g.GridForce2.ColAlignment(33), FlexAlignment::LeftBottom);

  // The grid-line page copies the node grid's columns, headers and widths.
  g.GridNode.SetTextMatrix(0, 4, "δz");
  // Width 1111 and the right alignment are set by hand, so finding them in GridNode2 shows a copy
  // and not a default.
  g.GridNode.SetColWidth(4, 1111);
  g.GridNode.SetColAlignment(4, FlexAlignment::RightCenter);
  ResetResultColumns(g, ResultColumnsPage::Detail, true);
  // Stops the test on a mismatch, since the reads below need these columns to exist.
  ASSERT_EQ(g.GridNode2.Cols(), g.GridNode.Cols());
  EXPECT_EQ(g.GridNode2.TextMatrix(0, 4), "δz");
  EXPECT_EQ(g.GridNode2.ColWidth(4), 1111);
  EXPECT_EQ(g.GridNode2.ColAlignment(4), FlexAlignment::RightCenter);
  ASSERT_EQ(g.GridForce2.Cols(), g.GridForce.Cols());
  EXPECT_EQ(g.GridForce2.ColWidth(2), 450);
  // Column 39, which the member page's reset leaves alone, does get a width here.
  EXPECT_EQ(g.GridForce2.ColWidth(39), 1260);
}

}  // namespace
}  // namespace frame

// A result page whose own fill meets a value no text can show (infinite, or
// infinite once converted to the units shown) shows nothing and its notice
// says why; the other pages keep their results, and no fill ever ends the
// program with an exception.

#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "frame/results/detail_grids.h"
#include "frame/results/material_result_grid.h"
#include "frame/results/quantity_takeoff.h"
#include "frame/results/result_grid_fill.h"
#include "frame/results/result_source.h"
#include "tests/frame/results/result_fixture.h"

namespace frame {
namespace {

const std::string kOutOfRange = std::string(kResultFillFailedNotice) + kOutOfRangeCause;

// A column of one member cut in two: its inner node (3 before renumbering)
// and its inner segment ends appear on the detail and material pages only.
struct PageFill : ::testing::Test {
  test::ResultFixture f;
  ResultView& view = f.doc.View.ResultPages;

  void SetUp() override {
    f.Node(0, 0, 0, "全固定");
    f.Node(0, 0, 3000);
    f.Member(1, 2);
    f.Analyse(2);
    f.NodeRes(2).Ry = 0.01;
  }
  std::string Page(ResultTab page) const { return ResultPageNotice(view, static_cast<int>(page)); }
};

TEST_F(PageFill, TheMemberViewOfARotationBeyondDegreesShowsItsNoticeAlone) {
  f.NodeRes(3).Ry = 1e308;  // radians; the page shows degrees
  FillResultGrids(f.doc.Model, f.doc.Session, f.doc.View);
  ASSERT_EQ(view.Notice, "");
  ASSERT_GT(f.doc.View.Grids.GridNode.Rows(), 1);
  FillMemberDetail(f.doc.Model, f.doc.Session, f.doc.View, "1");
  EXPECT_EQ(view.DetailNotice, kOutOfRange);
  EXPECT_EQ(Page(ResultTab::Detail), kOutOfRange);
  EXPECT_EQ(Page(ResultTab::Nodes), "");
  EXPECT_EQ(Page(ResultTab::Members), "");
  EXPECT_EQ(Page(ResultTab::Material), "");
  EXPECT_EQ(f.doc.View.Grids.GridNode2.Rows(), 0);
  EXPECT_EQ(f.doc.View.Grids.GridForce2.Rows(), 0);
  EXPECT_EQ(view.LblShosai[0], "");
  EXPECT_GT(f.doc.View.Grids.GridNode.Rows(), 1) << "the node page keeps its rows";

  // The frame-plane view of the same page copies the node grid's rows: it
  // can be shown, and the page's notice goes with the failed view.
  EXPECT_TRUE(SelectFramePlane(f.doc.Model, f.doc.Session.Settings, f.doc.View, "1", 0));
  EXPECT_EQ(view.DetailNotice, "");
  EXPECT_GT(f.doc.View.Grids.GridNode2.Rows(), 1);

  f.NodeRes(3).Ry = 0.02;
  FillMemberDetail(f.doc.Model, f.doc.Session, f.doc.View, "1");
  EXPECT_EQ(view.DetailNotice, "");
  EXPECT_EQ(f.doc.View.Grids.GridNode2.Rows(), 4);
}

TEST_F(PageFill, TheMaterialPageOfAnInfiniteSegmentStressShowsItsNoticeAlone) {
  // The equivalent moment at the inner end of the member: a row of the
  // material page, not of the member-force grid of two rows per member,
  // and no maximum of the pattern.
  f.End(2, 1).EqMoment[2] = std::numeric_limits<double>::infinity();
  f.End(1, 1).EndForce[5] = 4;
  FillResultGrids(f.doc.Model, f.doc.Session, f.doc.View);
  ASSERT_EQ(view.Notice, "");
  FillMaterialResultGrid(f.doc.Model, f.doc.Session, f.doc.View, 1);
  EXPECT_EQ(view.MaterialNotice, kOutOfRange);
  EXPECT_EQ(Page(ResultTab::Material), kOutOfRange);
  EXPECT_EQ(Page(ResultTab::Detail), "");
  EXPECT_EQ(f.doc.View.Grids.GridForce3.Rows(), 1);
  EXPECT_EQ(f.doc.View.Grids.GridForce3.TextMatrix(0, 3), f.doc.View.Grids.GridForce.TextMatrix(0, 3));
  EXPECT_EQ(view.LblZaiBetu[0], "");
  EXPECT_EQ(view.ZaiBetuMaxMomentPos, (std::array<double, 4>{}));

  // A new fill of the result grids starts every page again.
  FillResultGrids(f.doc.Model, f.doc.Session, f.doc.View);
  EXPECT_EQ(view.MaterialNotice, "");
  f.End(2, 1).EqMoment[2] = 1;
  FillMaterialResultGrid(f.doc.Model, f.doc.Session, f.doc.View, 1);
  EXPECT_EQ(view.MaterialNotice, "");
  EXPECT_EQ(f.doc.View.Grids.GridForce3.Rows(), 4);
}

// The notice of all pages (no results that can be shown) stands over every
// page, whatever a page's own fill left.
TEST_F(PageFill, TheNoticeOfAllPagesWinsOverThePagesOwn) {
  f.NodeRes(3).Ry = 1e308;
  FillResultGrids(f.doc.Model, f.doc.Session, f.doc.View);
  FillMemberDetail(f.doc.Model, f.doc.Session, f.doc.View, "1");
  ASSERT_EQ(view.DetailNotice, kOutOfRange);
  f.doc.Model.Model.Patterns.Rec[1].Solved = 0;
  FillResultGrids(f.doc.Model, f.doc.Session, f.doc.View);
  for (const ResultTab page : {ResultTab::Nodes, ResultTab::Members, ResultTab::Detail, ResultTab::Material}) {
    EXPECT_EQ(Page(page), kNotCalculatedNotice) << static_cast<int>(page);
  }
}

// The take-off reports what it cannot total through its question box, as
// its other faults, and keeps no rows: a member too long for any total, a
// mass beyond what the page can show.
TEST_F(PageFill, ATakeOffThatCannotBeMadeIsReportedAndLeavesNoRows) {
  struct Case {
    const char* name;
    void (*edit)(ModelTables&);
    const char* message;
  };
  const Case cases[] = {
      {"member of 1E+308", [](ModelTables& m) { m.Nodes.Rec[2].Z = 1e308; }, "構造要素(1)の長さが大きすぎます."},
      {"density 1E+308", [](ModelTables& m) { m.Materials.Rec[1].Density = 1e308; },
       "材料1の集計値が大きすぎます（部材の長さ・断面積・密度・付加質量を確認してください）."},
      {"added mass 1E+300", [](ModelTables& m) { m.Materials.Rec[1].AddedMass = 1e300; },
       "材料1の集計値が大きすぎます（部材の長さ・断面積・密度・付加質量を確認してください）."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test::ResultFixture g;
    g.Node(0, 0, 0, "全固定");
    g.Node(0, 0, 3000);
    g.Member(1, 2);
    c.edit(g.doc.Model.Model);
    std::vector<platform::MsgShown> asked;
    CheckTakeOffData(g.doc.Model, g.doc.Session.Settings.MainPage, g.doc.View, [&](const platform::MsgShown& box) {
      asked.push_back(box);
      return platform::MsgAnswer::Ok;
    });
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].text, c.message);
    EXPECT_EQ(asked[0].title, "データチェック");
    EXPECT_EQ(g.doc.View.ResultPages.Shuukei.RowCount(), 0);
    FillTakeOffGrid(g.doc.Model, g.doc.Session.Settings.MainPage, g.doc.View, TakeOffChoices{});
    EXPECT_EQ(g.doc.View.Grids.GridShuukei.Rows(), 1);
  }
}

}  // namespace
}  // namespace frame

/*
 * Checks the tab-separated text that the input tables, result grids and popup menus put out for
 * copying, and the choice of the page to copy. The fixture builds a small model and fills the
 * grids from it; TableCopyText then reads both, so a test that changes the model calls Refill
 * before copying when the grid has to follow. Copy splits the text into lines, which the tests
 * compare by position. One test closes the loop by pasting each input table's copy into a changed
 * model and expecting the original back.
 */
#include "frame/input/table_copy.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "frame/input/grid_layouts.h"
#include "frame/input/grid_refill.h"
#include "frame/input/input_paste.h"
#include "tests/support/crlf_lines.h"

namespace frame {
namespace {

using Lines = std::vector<std::string>;

// The lines of a copy text; every line, the last one too, must end in CR LF.
Lines LinesOf(const std::string& text) { return testsupport::CrLfLines(text); }

// Four nodes, two members, a spring, a column base, a forced displacement,
// a joint, and loads in pattern 2 (the current one).
class TableCopyTest : public ::testing::Test {
 protected:
  TableCopyTest() {
    ModelTables& m = doc_.Model.Model;
    m.Nodes.Count = 4;
    m.Nodes.Rec[1] = {0, 0, 0, "柱脚", 0, ""};
    m.Nodes.Rec[2] = {0, 0, 3000, "自由", 120, "A"};
    m.Nodes.Rec[3] = {6000, 0, 3000, "バネ支持", 0, ""};
    m.Nodes.Rec[4] = {6000, 0, 0, "強制変位", 0, ""};
    m.Elems.Count = 2;
    m.Elems.Rec[1] = {1, 2, 1, 0};
    m.Elems.Rec[2] = {2, 3, 2, 0};
    m.Springs.Count = 1;
    m.Springs.EntryNode[1] = 3;
    // Constants are indexed by node, not by entry: entry 1 names node 3, so its values go into
    // K[3]. RotSprings and Kyousei follow the same scheme.
    m.Springs.K[3] = {100, 200, 300};
    m.RotSprings.Count = 1;
    m.RotSprings.EntryNode[1] = 1;
    m.RotSprings.K[1] = {1, 2, 3};
    m.Kyousei.Count = 1;
    m.Kyousei.EntryNode[1] = 4;
    m.Kyousei.Values[4] = {"0", "", "-5", "", "", ""};
    m.Joints.Count = 1;
    m.Joints.Rec[1] = {2, 3, 0, 0, 3000, "全拘束", "全回転", "全体座標"};
    m.Materials.Rec[1].Name = "柱";
    m.Materials.Rec[2].Name = "梁";
    m.Patterns.Current = 2;
    m.Patterns.Rec[2].Name = "長期";
    PatternLoads& loads = m.Patterns.Rec[2].Loads;
    loads.PointLoad[3] = {0, 0, -10};
    loads.DistLoad[2] = {0, 0, -1.5};
    loads.MomentLoad[2] = {1, 0, 0};
    loads.TrapCount = 1;
    loads.TrapNodes[1] = {2, 3};
    loads.TrapValues[1] = {0, 0, -1, 0, 0, -2};
    // The same loads stand in pattern 2's record and in the working loads. The pattern copy is
    // checked against the records, while the paste cases for single load tables change the working
    // loads, so the two must agree here.
    m.PLoadWork.Loads = loads;
    Refill();
  }
  void Refill() { RefillInputGrids(doc_.Model, doc_.Session.Settings, doc_.View.Grids, doc_.View.MatRowCaptions, RefillView{}); }
  Lines Copy(int index) { return LinesOf(TableCopyText(doc_.Model, doc_.View.Grids, index)); }

  FrameDoc doc_;
};

// What each input table's copy holds, line by line.
TEST_F(TableCopyTest, InputTablesCopyTheirHeadingAndRows) {
  struct Case {
    int index;
    Lines lines;
  };
  // Numbers taken from grid cells keep the leading blank that stands in the place of a minus sign,
  // as in \" 0\" beside \"-10\". Empty displacement cells still get their tabs, so the columns
  // stay aligned. A trapezoid set takes two lines, the second with an empty first cell.
  const Case cases[] = {
      {1, {"要素No\t始点節点\t終点節点\t材料No\t回転角(deg)", "1\t1\t2\t1\t0", "2\t2\t3\t2\t0"}},
      {2,
       {"節点No\tＸ軸方向(N)\tＹ軸方向(N)\tＺ軸方向(N)", "1\t 0\t 0\t 0", "2\t 0\t 0\t 0", "3\t 0\t 0\t-10", "4\t 0\t 0\t 0"}},
      {3,
       {"分布荷重要素No\t始点節点\t終点節点\tＸ軸方向(N/mm)\tＹ軸方向(N/mm)\tＺ軸方向(N/mm)\t材料No",
        "1\t1\t2\t 0\t 0\t 0\t1", "2\t2\t3\t 0\t 0\t-1.5\t2"}},
      {10, {"バネ支持節点No\tＸ軸バネ定数(N/mm)\tＹ軸バネ定数(N/mm)\tＺ軸バネ定数(N/mm)", "3\t 100\t 200\t 300"}},
      {11, {"節点No\tＤｆｘ\tＤｆｙ\tＤｆｚ\tＡｆｘ\tＡｆｙ\tＡｆｚ", "4\t 0\t\t-5\t\t\t"}},
      {17,
       {"台形分布荷重設定No\t節点No\tＸ軸方向(N/mm)\tＹ軸方向(N/mm)\tＺ軸方向(N/mm)", "1\t始点=2\t 0\t 0\t-1",
        "\t終点=3\t 0\t 0\t-2"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.index);
    EXPECT_EQ(Copy(c.index), c.lines);
  }
}

TEST_F(TableCopyTest, NodeCopyStopsAtTheCentreOfGravityAndListsTheSupportKinds) {
  auto& grid = doc_.View.Grids.GridSetten;
  grid.SetRows(grid.Rows() + 2);
  grid.SetTextMatrix(grid.Rows() - 2, 0, "CG");
  grid.SetTextMatrix(grid.Rows() - 1, 0, "after");
  const Lines lines = Copy(0);
  ASSERT_GE(lines.size(), 7u);
  EXPECT_EQ(lines[0], "節点No\tX座標(mm)\tY座標(mm)\tZ座標(mm)\t支持の種類");
  EXPECT_EQ(lines[3], "3\t 6000\t 0\t 3000\tバネ支持");
  EXPECT_EQ(lines[4], "4\t 6000\t 0\t 0\t強制変位");
  EXPECT_EQ(lines[5], "");
  // Six lines come before the list of kinds: the heading, four nodes and the blank line.
  const std::size_t kinds = lines.size() - 6;
  EXPECT_EQ(kinds, SupportKinds().size());
  // Four leading tabs put each kind in the fifth column, under the support-kind heading.
  for (std::size_t i = 0; i < kinds; ++i) EXPECT_EQ(lines[6 + i], std::string("\t\t\t\t") + SupportKinds()[i]);
}

// A plane frame writes the stored coordinates in the short number text and
// the stored support kind of the node the row shows.
TEST_F(TableCopyTest, PlaneNodeCopyTakesTheStoredNode) {
  // With a plane set, the numbers lose the grid's leading blank: 0.5 is written as \".5\" and
  // -0.25 as \"-.25\", where the other node copy has \" 6000\".
  doc_.Model.FramePlane = "XZ";
  doc_.Model.Model.Nodes.Rec[3].X = 0.5;
  doc_.Model.Model.Nodes.Rec[3].Z = -0.25;
  Refill();
  EXPECT_EQ(Copy(0).at(3), "3\t.5\t0\t-.25\tバネ支持");
}

TEST_F(TableCopyTest, JointCopyEndsWithTheLegend) {
  const Lines lines = Copy(12);
  ASSERT_EQ(lines.size(), 11u);
  EXPECT_EQ(lines[1], "2\t3\t全拘束\t全回転\t全体座標");
  EXPECT_EQ(lines[2], "");
  EXPECT_EQ(lines[3], "\t\t全拘束\t全拘束\t全体座標");
  EXPECT_EQ(lines[4], "\t\tＸ可動\tＸ回転\t部材座標:1");
  EXPECT_EQ(lines[10], "\t\t全可動\t全回転\t部材座標:7");
}

TEST_F(TableCopyTest, PatternCopyWritesFiftyBlocksOfEveryNodeAndMember) {
  const Lines lines = Copy(13);
  // Per pattern: heading, pattern row, 1 + 4 point, 1 + 2 member, 1 + 4
  // moment and the trapezoid heading; pattern 2 adds its set's two lines.
  ASSERT_EQ(lines.size(), 50u * 16 + 2);
  EXPECT_EQ(lines[0],
            "荷重パターンNo\t荷重パターン名称\tコメント１\tコメント２\tコメント３\tＧＸ\tＧＹ\tＧＺ\t安全率算出区分\t"
            "傾斜要素対象長さ(分布荷重)");
  EXPECT_EQ(lines[1], " 1\t\t\t\t\t0\t0\t-1\t長期\t基準軸投影長");
  EXPECT_EQ(lines[16 + 1], " 2\t長期\t\t\t\t0\t0\t-1\t長期\t基準軸投影長");
  EXPECT_EQ(lines[16 + 5], "3\t0\t0\t-10");
  EXPECT_EQ(lines[16 + 9], "2\t2\t3\t0\t0\t-1.5\t2");
  EXPECT_EQ(lines[16 + 12], "2\t1\t0\t0");
  EXPECT_EQ(lines[16 + 16], "1\t始点=2\t0\t0\t-1");
  EXPECT_EQ(lines[16 + 17], "\t終点=3\t0\t0\t-2");
  // The two trapezoid lines push the next block to offset 18 instead of 16, where the pattern
  // heading comes round again.
  EXPECT_EQ(lines[16 + 18], lines[0]);
}

// While a display group hides members, a row of the distributed-load grid
// is not the member of that number: the line names the member the row
// shows, with that member's material, so the paste puts it back in place.
TEST_F(TableCopyTest, DistributedLoadLinesNameTheMemberTheRowShows) {
  auto& grid = doc_.View.Grids.GridLoadD;
  // Imitates a grid that hides member 1: row 1 takes over the cells of row 2, including the member
  // key in column 6, and the grid is cut to the heading and that row.
  grid.SetTextMatrix(1, 0, "2");  // the material shown in column 0
  for (int c = 1; c < grid.Cols(); ++c) grid.SetTextMatrix(1, c, grid.TextMatrix(2, c));
  grid.SetRows(2);
  EXPECT_EQ(Copy(3).at(1), "2\t2\t3\t 0\t 0\t-1.5\t2");
  grid.SetTextMatrix(1, 6, "9");  // a key naming no member
  // With no member 9 to look up, the line falls back to the grid row number, 1, and leaves the
  // material empty, although column 0 still shows \"2\".
  EXPECT_EQ(Copy(3).at(1), "1\t2\t3\t 0\t 0\t-1.5\t");
}

TEST_F(TableCopyTest, MaterialNamesAreAlways201Lines) {
  const Lines lines = Copy(15);
  // The heading plus 200 materials; a material without a name still gets its numbered line, so
  // line n belongs to material n.
  ASSERT_EQ(lines.size(), 201u);
  EXPECT_EQ(lines[0], "材料No\t材料名称");
  EXPECT_EQ(lines[1], " 1\t柱");
  EXPECT_EQ(lines[200], " 200\t");
}

TEST_F(TableCopyTest, MassCopyTrimsEveryCellButTheFirst) {
  doc_.View.Grids.GridMassFlag.SetTextMatrix(2, 0, " 2 ");
  doc_.View.Grids.GridMassFlag.SetTextMatrix(2, 5, "  A ");
  const Lines lines = Copy(18);
  ASSERT_EQ(lines.size(), 5u);
  EXPECT_EQ(lines[0], "節点No\tＸ座標\tＹ座標\tＺ座標\t質量(kg)\t注目フラグ");
  // The first cell keeps both its blanks, while the flag in the last column loses the ones around
  // \"A\".
  EXPECT_EQ(lines[2].substr(0, 4), " 2 \t");
  EXPECT_EQ(lines[2].substr(lines[2].size() - 2), "\tA");
}

TEST_F(TableCopyTest, EmptyTablesGiveTheirHeadingAlone) {
  doc_.Model.Model.Springs.Count = 0;
  doc_.Model.Model.Kyousei.Count = 0;
  // The counts alone do not empty the grids; the refill takes out the rows the fixture had put
  // there.
  Refill();
  EXPECT_EQ(Copy(10).size(), 1u);
  EXPECT_EQ(Copy(11).size(), 1u);
}

TEST_F(TableCopyTest, IndexesWithoutATableGiveNothing) {
  for (int index : {-1, 9, 19, 20, 21, 32767}) EXPECT_EQ(TableCopyText(doc_.Model, doc_.View.Grids, index), "") << index;
}

// The copy of every input table, pasted back into a model where that table
// was changed, gives the model the copy was taken from.
TEST_F(TableCopyTest, EveryInputTableCopyPastesBackToTheSameModel) {
  struct Case {
    PasteTarget target;
    std::function<void(ModelTables&)> change;
  };
  // Each case damages the table its target covers. Single load tables are changed in the working
  // loads and the Patterns case in the pattern records. That case also clears a trapezoid count
  // and touches pattern 50, so the paste has to restore the count and read through to the last
  // block.
  const Case cases[] = {
      {PasteTarget::Nodes, [](ModelTables& m) { m.Nodes.Rec[2].X = 1500; }},
      {PasteTarget::Elems, [](ModelTables& m) { m.Elems.Rec[2].Angle = 30; }},
      {PasteTarget::PointLoads, [](ModelTables& m) { m.PLoadWork.Loads.PointLoad[3] = {}; }},
      {PasteTarget::DistLoads, [](ModelTables& m) { m.PLoadWork.Loads.DistLoad[2] = {}; }},
      {PasteTarget::Moments, [](ModelTables& m) { m.PLoadWork.Loads.MomentLoad[2] = {5, 5, 5}; }},
      {PasteTarget::Springs, [](ModelTables& m) { m.Springs.K[3] = {1, 1, 1}; }},
      {PasteTarget::Kyousei, [](ModelTables& m) { m.Kyousei.Values[4][2] = "7"; }},
      {PasteTarget::Joints, [](ModelTables& m) { m.Joints.Rec[1].PositionConstraint = "Ｘ可動"; }},
      {PasteTarget::Patterns,
       [](ModelTables& m) {
         m.Patterns.Rec[3].Name = "地震";
         m.Patterns.Rec[2].Loads.TrapCount = 0;
         m.Patterns.Rec[50].SafetyClass = 1;
       }},
      {PasteTarget::MaterialNames, [](ModelTables& m) { m.Materials.Rec[2].Name = "別"; }},
      {PasteTarget::RotSprings, [](ModelTables& m) { m.RotSprings.K[1] = {9, 9, 9}; }},
      {PasteTarget::Trapezoids, [](ModelTables& m) { m.PLoadWork.Loads.TrapValues[1] = {}; }},
      {PasteTarget::MassFlags,
       [](ModelTables& m) {
         m.Nodes.Rec[2].Mass = 0;
         m.Nodes.Rec[2].Flag = "";
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.target));
    // The numeric value of the paste target doubles as the table index of the copy, so both
    // numberings must stay in step.
    const std::string text = TableCopyText(doc_.Model, doc_.View.Grids, static_cast<int>(c.target));
    ModelTables changed = doc_.Model.Model;
    c.change(changed);
    // Without a real difference the final comparison would pass even if the paste did nothing.
    ASSERT_FALSE(changed == doc_.Model.Model);
    const PastePlan plan = PlanClipPaste(changed, doc_.Model.FramePlane, c.target, text);
    // The refusal text is read only when the assertion fails, so the dereference never meets an
    // empty Refusal.
    ASSERT_FALSE(plan.Refusal) << plan.Refusal->text;
    EXPECT_FALSE(plan.Question);
    // Compares all the model tables, so a paste that also altered a table outside its target would
    // fail here.
    EXPECT_TRUE(plan.Tables == doc_.Model.Model);
  }
}

TEST_F(TableCopyTest, ResultGridCopiesStartAtTheirHeadingRow) {
  auto& node = doc_.View.Grids.GridNode;
  node.SetRows(2);
  node.SetTextMatrix(0, 0, "節点");
  node.SetTextMatrix(1, 0, "1");
  node.SetTextMatrix(1, 14, "last");
  const Lines withJoint = Copy(5);
  // Two node rows, a blank line and the title of the joint part make four; the rows of the joint
  // grid follow.
  ASSERT_EQ(withJoint.size(), 4u + static_cast<std::size_t>(doc_.View.Grids.GridSetuLoad.Rows()));
  // Lengths are in bytes: two kanji of three bytes each in UTF-8 and the tab make 7.
  EXPECT_EQ(withJoint[0].substr(0, 7), "節点\t");
  EXPECT_EQ(withJoint[1].substr(withJoint[1].size() - 5), "\tlast");
  EXPECT_EQ(withJoint[2], "");
  EXPECT_EQ(withJoint[3], "接合節点伝達力");

  doc_.Model.Model.Joints.Count = 0;
  // No refill is needed here: the joint part is dropped on the model's joint count, which leaves
  // the heading and one node row.
  EXPECT_EQ(Copy(5).size(), 2u);
}

TEST_F(TableCopyTest, PopupCopyTakesTheSelectedRowsInOrder) {
  auto& force = doc_.View.Grids.GridForce;
  force.SetRows(5);
  // Each cell holds its own row number, so the first characters of a copied line tell which row it
  // came from.
  for (int r = 0; r < 5; ++r) {
    for (int c = 0; c < force.Cols(); ++c) force.SetTextMatrix(r, c, std::to_string(r));
  }
  const std::string row = [&] {
    std::string s = "3";
    for (int c = 1; c < force.Cols(); ++c) s += "\t3";
    return s;
  }();
  // The selection runs upward from row 4 to row 2; the copy still gives the heading first and then
  // rows 2, 3 and 4.
  const Lines upward = LinesOf(PopupCopyText(doc_.View.Grids, 2, 4, 2));
  ASSERT_EQ(upward.size(), 4u);
  EXPECT_EQ(upward[0].substr(0, 2), "0\t");
  EXPECT_EQ(upward[1].substr(0, 2), "2\t");
  EXPECT_EQ(upward[2], row);  // every column, the last one included
  EXPECT_EQ(upward[3].substr(0, 2), "4\t");

  auto& node = doc_.View.Grids.GridNode;
  node.SetRows(2);
  for (int c = 0; c < node.Cols(); ++c) node.SetTextMatrix(1, c, "x");
  const Lines nodeLines = LinesOf(PopupCopyText(doc_.View.Grids, 0, 1, 1));
  ASSERT_EQ(nodeLines.size(), 2u);
  // The node grid's popup copy leaves out one column, unlike the force grid's, which takes them
  // all.
  EXPECT_EQ(std::count(nodeLines[1].begin(), nodeLines[1].end(), 'x'), node.Cols() - 1);

  for (int code : {-1, 6, 99}) EXPECT_EQ(PopupCopyText(doc_.View.Grids, code, 1, 1), "") << code;
}

TEST(CopyPageChoice, FollowsTheTabs) {
  struct Case {
    int tabMain, tabPost, tabShosai;
    CopyPage page;
  };
  // The third tab decides only between the two detail pages, under second tab 2: 0 gives
  // MemberDetail and 1 GridLineDetail. Main tab 2 gives Quantity with either second tab tried
  // here.
  const Case cases[] = {
      {0, 0, 0, CopyPage::FullReport},     {1, 1, 1, CopyPage::FullReport},
      {1, 2, 0, CopyPage::MemberDetail},   {0, 2, 1, CopyPage::GridLineDetail},
      {1, 3, 0, CopyPage::PerMaterial},    {2, 0, 0, CopyPage::Quantity},
      {2, 3, 1, CopyPage::Quantity},       {3, 0, 0, CopyPage::None},
      {1, 4, 0, CopyPage::None},           {-1, 0, 0, CopyPage::None},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ChooseCopyPage(c.tabMain, c.tabPost, c.tabShosai), c.page) << c.tabMain << c.tabPost << c.tabShosai;
  }
}

TEST(CopyPageChoice, BuildsTheChosenPageWithOrWithoutTheTemplate) {
  PageBuilders builders;
  // The builder appends to the text it is handed, and the letter shows which value of the template
  // flag reached it.
  builders.PerMaterial = [](std::string& text, bool withTemplate) { text += withTemplate ? "T" : "N"; };
  EXPECT_EQ(PageCopyText(CopyPage::PerMaterial, builders, true), "T");
  EXPECT_EQ(PageCopyText(CopyPage::PerMaterial, builders, false), "N");
  EXPECT_EQ(PageCopyText(CopyPage::FullReport, builders, true), "");  // no builder
  EXPECT_EQ(PageCopyText(CopyPage::None, builders, true), "");
}

}  // namespace
}  // namespace frame

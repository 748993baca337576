// The node grid (displacements, rotations, reactions of supported nodes,
// their maxima and highlight) and the joint grid (condition names and the
// forces passed through the joints' links).

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "frame/results/node_result_grid.h"
#include "frame/results/result_maxima.h"
#include "frame/results/result_text.h"
#include "tests/frame/results/result_fixture.h"

namespace frame {
namespace {

using platform::FlexGridModel;

struct NodeGridTest : ::testing::Test {
  test::ResultFixture f;
  FlexGridModel grid{"GridNode"};
  // Grid and maxima outlive a single fill, so a test that fills twice also checks that nothing
  // from the first fill remains.
  ResultMaxima maxima;

  NodeGridTest() {
    // Column 0 names the node, 1 to 14 hold its results and 15 the bare node number.
    grid.SetCols(16);
  }
  // Nodes 1..count along X, all supported unless the test changes them.
  void Nodes(int count) {
    for (int n = 1; n <= count; ++n) f.Node(100.0 * n, 0, 0, "固定");
  }
  // Source and options are made from the document at each call, so edits to results or settings
  // count from the next Fill. Analyse must have run before, as the source is dereferenced
  // unchecked.
  void Fill() {
    const ResultSource src = *MakeResultSource(f.doc.Model, f.doc.Session, 1).Source;
    FillNodeResultGrid(src, DisplayOptionsOf(f.doc.Model, f.doc.Session.Settings), maxima, grid);
  }
  double Number(int row, int col) const { return NumberOfText(grid.TextMatrix(row, col)); }
};

TEST_F(NodeGridTest, HeadersCarryTheUnitsTheResultsWereComputedIn) {
  Nodes(1);
  f.doc.Model.Model.Units = UnitCodes{1, 2, 0, 0};  // cm:deg, N, mm
  f.Analyse(1);
  // Without this change the units of the run and those of the model would agree, and the test
  // could not tell which of them the headers use.
  f.doc.Model.Model.Units.Force = 3;  // kN chosen after the run
  Fill();
  const char* const expected[] = {"",
                                  "総変位δ(cm)",
                                  "変位δx(cm)",
                                  "変位δy(cm)",
                                  "変位δz(cm)",
                                  "変位角θx(deg)",
                                  "変位角θy(deg)",
                                  "変位角θz(deg)",
                                  "水平反力Ｆ(N)",
                                  "反力Ｆx(N)",
                                  "反力Ｆy(N)",
                                  "反力Ｆz(N)",
                                  "反ﾓｰﾒﾝﾄＭx(N･mm)",
                                  "反ﾓｰﾒﾝﾄＭy(N･mm)",
                                  "反ﾓｰﾒﾝﾄＭz(N･mm)"};
  for (int c = 1; c <= 14; ++c) EXPECT_EQ(grid.TextMatrix(0, c), expected[c]) << "column " << c;
}

TEST_F(NodeGridTest, FreeNodeShowsMovementsInTheDisplayUnitsAndNoReactions) {
  f.Node(0, 0, 0, "自由");
  f.Node(100, 0, 0, "固定");
  f.doc.Model.Model.Units = UnitCodes{1, 2, 0, 0};  // displacements in cm, rotations in degrees
  f.Analyse(1);
  NodeResult& r = f.NodeRes(1);
  r.Dabs = 20;
  r.Dx = 2;
  r.Rz = 0.01;
  r.Reaction[3] = 7;  // a free node's reaction is never shown
  Fill();
  ASSERT_EQ(grid.Rows(), 3);
  EXPECT_DOUBLE_EQ(Number(1, 1), 2);
  EXPECT_DOUBLE_EQ(Number(1, 2), 0.2);
  EXPECT_NEAR(Number(1, 7), 0.573, 5e-4);
  for (int c = 8; c <= 14; ++c) EXPECT_EQ(grid.TextMatrix(1, c), "") << "column " << c;
  for (int c = 8; c <= 14; ++c) EXPECT_EQ(Number(2, c), 0) << "column " << c;
  // A supported node without load shows a written zero, which must be told apart from the empty
  // cell of a free node.
  EXPECT_NE(grid.TextMatrix(2, 8), "");
  // The 7 stored at the free node must stay out of the Fz maximum as well as out of the cells.
  EXPECT_EQ(maxima.reactionMax[5], 0);
}

TEST_F(NodeGridTest, ReactionResultantFollowsTheFzOption) {
  Nodes(1);
  f.Analyse(1);
  // Element 0 is unused. The components give whole resultants: sqrt(9 + 16) = 5 without Fz and
  // sqrt(9 + 16 + 144) = 13 with it.
  f.NodeRes(1).Reaction = {0, 3, -4, 12, 0, 0, 0};
  struct Case {
    int withZ;
    const char* plane;
    double resultant;
    const char* header;
  };
  const Case cases[] = {
      {0, "", 5, "水平反力Ｆ(N)"},
      {1, "", 13, "総反力 Ｆ(N)"},
      {0, "2D", 13, "総反力 Ｆ(N)"},  // the plane build always includes Fz
  };
  for (const Case& c : cases) {
    f.doc.Model.ClcSet.TotalReactionZ = static_cast<std::int16_t>(c.withZ);
    f.doc.Model.FramePlane = c.plane;
    Fill();
    EXPECT_EQ(grid.TextMatrix(0, 8), c.header);
    EXPECT_DOUBLE_EQ(Number(1, 8), c.resultant);
    // Maximum 1 follows the resultant on show, while maximum 2 includes Fz whatever the option
    // says. Maxima 3 to 5 are sizes without sign, so the -4 of Fy counts as 4 although its cell
    // keeps the minus.
    EXPECT_DOUBLE_EQ(maxima.reactionMax[1], c.resultant);
    EXPECT_DOUBLE_EQ(maxima.reactionMax[2], 13);
    EXPECT_DOUBLE_EQ(maxima.reactionMax[3], 3);
    EXPECT_DOUBLE_EQ(maxima.reactionMax[4], 4);
    EXPECT_DOUBLE_EQ(maxima.reactionMax[5], 12);
    EXPECT_DOUBLE_EQ(Number(1, 10), -4);
  }
}

// Rounding goes to the nearest 1e-8, so -6e-9 becomes -1e-8 and 4e-9 becomes 0. The maxima are
// taken from the rounded value, so that they can equal a shown cell.
TEST_F(NodeGridTest, ReactionsAreShownRoundedWhileTheStoredValueStays) {
  Nodes(1);
  f.Analyse(1);
  f.doc.Session.Paths.SigDigits = 15;  // enough decimals to see the rounding
  struct Case {
    double stored, shown;
  };
  for (const Case c : {Case{-6e-9, -1e-8}, Case{4e-9, 0}, Case{-4e-9, 0}}) {
    f.NodeRes(1).Reaction[1] = c.stored;
    Fill();
    EXPECT_DOUBLE_EQ(Number(1, 9), c.shown) << c.stored;
    EXPECT_DOUBLE_EQ(maxima.reactionMax[3], std::fabs(c.shown)) << c.stored;
    EXPECT_EQ(f.NodeRes(1).Reaction[1], c.stored);
  }
}

TEST_F(NodeGridTest, DisplayGroupLimitsRowsMaximaAndHighlight) {
  Nodes(7);
  f.Analyse(1);
  f.NodeRes(3).Reaction[3] = 12;
  f.NodeRes(7).Reaction[3] = -12;  // equal in size: both cells highlighted
  // Larger than both values inside the group: if the maximum were taken over all nodes it would be
  // 100, and neither grouped cell would be highlighted.
  f.NodeRes(5).Reaction[3] = 100;  // outside the group
  f.NodeRes(3).Reaction[1] = 2;
  f.doc.Session.Settings.View.GroupDspOn = 1;
  f.doc.Session.Settings.View.GroupNodeIn[3] = 1;
  f.doc.Session.Settings.View.GroupNodeIn[7] = 1;
  f.doc.Session.Settings.ImgSet.ChkMaxCellCol = 1;
  // The colour is set as three decimal texts in the order red, green, blue.
  f.doc.Session.Settings.ImgSet.TxtMaxCellCol = {"0", "128", "255"};
  const platform::VbColor colour = platform::RGB(0, 128, 255);
  Fill();
  ASSERT_EQ(grid.Rows(), 3);
  EXPECT_EQ(grid.TextMatrix(1, 0), "3");
  EXPECT_EQ(grid.TextMatrix(2, 0), "7");
  // Row and node number differ under a group: row 2 is node 7, which column 15 still tells.
  EXPECT_EQ(grid.TextMatrix(2, 15), "7");
  EXPECT_EQ(maxima.reactionMax[5], 12);
  EXPECT_EQ(grid.CellBackColor(1, 11), colour);
  EXPECT_EQ(grid.CellBackColor(2, 11), colour);
  EXPECT_EQ(grid.CellBackColor(1, 9), colour);
  EXPECT_EQ(grid.CellBackColor(2, 9), kCellWhite);
  EXPECT_EQ(grid.CellBackColor(1, 12), kCellWhite);  // a column whose maximum is 0
  // The movement columns take no part in the highlight: their cells have no colour set at all, not
  // even white.
  for (int c = 1; c <= 7; ++c) EXPECT_EQ(grid.CellBackColor(1, c), std::nullopt) << "column " << c;

  f.doc.Session.Settings.ImgSet.ChkMaxCellCol = 0;
  // Refilling the same grid with the option off must turn the coloured cells white again.
  Fill();
  EXPECT_EQ(grid.CellBackColor(1, 11), kCellWhite);
  EXPECT_EQ(grid.CellBackColor(2, 11), kCellWhite);
}

TEST_F(NodeGridTest, AttentionFlagPrefixesTheNodeButNotTheHiddenNumber) {
  Nodes(12);
  f.doc.Model.Model.Nodes.Rec[12].Flag = "A";
  f.Analyse(1);
  // The flag is shown first and then switched off on the same grid, so a prefix left over from the
  // first fill would be found.
  for (const int flags : {1, 0}) {
    f.doc.Session.Settings.ImgSet.ChkFlag = static_cast<std::int16_t>(flags);
    Fill();
    EXPECT_EQ(grid.TextMatrix(12, 0), flags == 1 ? "A12" : "12");
    EXPECT_EQ(grid.TextMatrix(12, 15), "12");
    EXPECT_EQ(grid.TextMatrix(11, 0), "11");
  }
}

TEST_F(NodeGridTest, ColumnsLineUpOnTheDecimalPoint) {
  Nodes(3);
  f.Analyse(1);
  f.NodeRes(1).Dx = 1.5;
  f.NodeRes(2).Dx = -12.25;
  f.NodeRes(3).Dx = 100;
  Fill();
  const std::size_t point = grid.TextMatrix(1, 2).find('.');
  // Without this check, texts that all lack a decimal point would compare equal and pass.
  ASSERT_NE(point, std::string::npos);
  for (int r = 2; r <= 3; ++r) EXPECT_EQ(grid.TextMatrix(r, 2).find('.'), point) << grid.TextMatrix(r, 2);
  EXPECT_DOUBLE_EQ(Number(3, 2), 100);
}

// A member from node 1 to node 2 and joints between nodes 2 and 3; the
// fixture gives every joint twelve link elements after the member's.
struct JointGridTest : ::testing::Test {
  test::ResultFixture f;
  FlexGridModel grid{"GridSetuLoad"};
  // Nodes 2 and 3 share one position, so the joints between them have no length.
  JointGridTest() {
    grid.SetCols(11);
    f.Node(0, 0, 0, "固定");
    f.Node(0, 0, 1000);
    f.Node(0, 0, 1000);
    f.Member(1, 2);
  }
  void Fill() { FillJointResultGrid(*MakeResultSource(f.doc.Model, f.doc.Session, 1).Source, grid); }
  double Number(int row, int col) const { return NumberOfText(grid.TextMatrix(row, col)); }
};

// Both parts fixed make a rigid joint, fixed position with free rotation a pin, and both free a
// joint without effect. Other pairs are written as position:rotation. A frame other than "全体座標" is
// appended, except to the joint without effect, where it would mean nothing.
TEST_F(JointGridTest, ConditionNames) {
  struct Case {
    const char *p, *q, *frame, *name;
  };
  const Case cases[] = {
      {"全拘束", "全回転", "全体座標", "ピン接合"},     {"全拘束", "全回転", "5", "ピン接合:5"},
      {"全拘束", "全拘束", "全体座標", "剛接合"},       {"全拘束", "全拘束", "5", "剛接合:5"},
      {"全可動", "全回転", "全体座標", "接合無効"},     {"全可動", "全回転", "5", "接合無効"},
      {"Ｘ可動", "全拘束", "全体座標", "Ｘ可動:全拘束"}, {"Ｘ可動", "全拘束", "5", "Ｘ可動:全拘束:5"},
      {"全可動", "全拘束", "全体座標", "全可動:全拘束"}, {"全拘束", "Ｘ回転", "12", "全拘束:Ｘ回転:12"},
  };
  for (const Case& c : cases) {
    JointRecord j;
    j.PositionConstraint = c.p;
    j.RotationConstraint = c.q;
    j.ReferenceFrame = c.frame;
    EXPECT_EQ(JointConditionName(j), c.name) << c.p << " " << c.q << " " << c.frame;
  }
}

TEST_F(JointGridTest, TransferredForcesComeFromTheNo1LinksAtTheirFirstEnd) {
  f.Joint(2, 3, "全拘束", "全拘束", "1");
  f.Analyse(2);
  // Read after the run and not written as a number, since the links follow the member's elements
  // and so depend on how it is cut.
  const int first = f.doc.Model.Model.Joints.Rec[1].FirstLinkElem;
  const double n[] = {1, -2, 2}, t[] = {2, 3, 6};
  for (int k = 0; k < 3; ++k) {
    // The links stand in No1, No2 pairs, so a step of two reaches the No1 links of the three axes.
    // The other ends and links get large values that would show in a sum.
    f.End(first + 2 * k, 1).EndForce[1] = n[k];
    f.End(first + 2 * k, 1).EndForce[4] = t[k];
    f.End(first + 2 * k + 1, 1).EndForce[1] = 100;  // the No2 links
    f.End(first + 2 * k, 2).EndForce[1] = 50;       // their other end
  }
  f.End(first + 6, 1).EndForce[1] = 70;  // the -x' link
  Fill();
  const char* const headers[] = {"No1",          "No2",         "接合条件",    "総伝達力ＴrＦ(N)",
                                 "ＴrＦx(N)",    "ＴrＦy(N)",   "ＴrＦz(N)",   "総伝達ﾓｰﾒﾝﾄＴrＭ(N･mm)",
                                 "ＴrＭx(N･mm)", "ＴrＭy(N･mm)", "ＴrＭz(N･mm)"};
  for (int c = 0; c <= 10; ++c) EXPECT_EQ(grid.TextMatrix(0, c), headers[c]) << "column " << c;
  ASSERT_EQ(grid.Rows(), 2);
  EXPECT_EQ(grid.TextMatrix(1, 0), "2");
  EXPECT_EQ(grid.TextMatrix(1, 1), "3");
  EXPECT_EQ(grid.TextMatrix(1, 2), "剛接合:1");
  // Each component is minus twice its link's value: forces 1, -2, 2 give -2, 4, -4 with total
  // sqrt(4 + 16 + 16) = 6, and torsions 2, 3, 6 give -4, -6, -12 with total sqrt(16 + 36 + 144) =
  // 14.
  const double expected[] = {6, -2, 4, -4, 14, -4, -6, -12};
  for (int c = 3; c <= 10; ++c) EXPECT_DOUBLE_EQ(Number(1, c), expected[c - 3]) << "column " << c;
}

TEST_F(JointGridTest, JointsWithoutUsableLinksShowNoForces) {
  f.Joint(2, 3, "全可動", "全回転");
  f.Joint(2, 3);
  f.Joint(2, 3);
  f.Joint(2, 3);
  f.Analyse(2);
  auto joint = [this](int i) -> JointRecord& { return f.doc.Model.Model.Joints.Rec[i]; };
  const int last = f.doc.Model.Analysis.anElemTotal;
  // Joint 4 keeps its links and serves as the control: -2 * -1.25 = 2.5, which is also the total
  // as the other components are zero.
  f.End(joint(4).FirstLinkElem, 1).EndForce[1] = -1.25;
  joint(1).FirstLinkElem = 0;         // the run gives such a joint no links
  // Leaves four elements, last - 3 to last, where a joint needs twelve.
  joint(2).FirstLinkElem = last - 3;  // too few elements left for its links
  joint(3).FirstLinkElem = 1;         // a member's element, not a link
  Fill();
  // A joint without usable links keeps its row and its condition name; only its force cells are
  // empty.
  ASSERT_EQ(grid.Rows(), 5);
  EXPECT_EQ(grid.TextMatrix(1, 2), "接合無効");
  for (int i = 1; i <= 3; ++i) {
    for (int c = 3; c <= 10; ++c) EXPECT_EQ(grid.TextMatrix(i, c), "") << "joint " << i << " column " << c;
  }
  EXPECT_DOUBLE_EQ(Number(4, 3), 2.5);
  EXPECT_DOUBLE_EQ(Number(4, 4), 2.5);
}

}  // namespace
}  // namespace frame

// The member-force grid: its headers, the rows of beams cut into segments,
// of truss, brace and switched-off members, the buckling columns and lists,
// the display group, the highlight of the stress maxima and the alignment.

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "frame/results/member_result_grid.h"
#include "frame/results/result_text.h"
#include "tests/frame/results/result_fixture.h"

namespace frame {
namespace {

TEST(MemberGridHeaders, CaptionsCarryTheUnitOfTheirKindExceptSafetyFactors) {
  UnitLabels labels;
  labels.Moment = "(kN･m)";
  labels.Stress = "(N/mm2)";
  labels.Force = "(kN)";
  labels.Length = "(m)";
  platform::FlexGridModel grid("GridForce");
  grid.SetCols(40);
  WriteMemberGridHeaders(labels, grid);
  const std::pair<int, const char*> cases[] = {
      {0, "要素"},
      {1, "節点"},
      {2, "材料"},
      {3, "曲げﾓｰﾒﾝﾄＭyB(kN･m)"},
      {4, "曲げ応力σyB(N/mm2)"},
      {5, "σyB安全率"},
      {9, "ねじりﾓｰﾒﾝﾄＭxB(kN･m)"},
      {12, "せん断力ＦyB(kN)"},
      {18, "軸力ＦxB(kN)"},
      {21, "要素全長(m)"},
      {22, "座屈荷重Ｆcr(kN)"},
      {23, "座屈安全率"},
      {30, "相当ねじりﾓｰﾒﾝﾄＭxE(kN･m)"},
      {33, "合成引張り応力σsC(N/mm2)"},
      {38, "τC安全率"},
  };
  for (const auto& [col, text] : cases) EXPECT_EQ(grid.TextMatrix(0, col), text) << col;
  for (int c = 3; c <= 38; ++c) {
    const std::string& h = grid.TextMatrix(0, c);
    const bool safety = h.size() >= 9 && h.compare(h.size() - 9, 9, "安全率") == 0;
    EXPECT_NE(safety, h.find('(') != std::string::npos) << c << " " << h;
  }
}

// Member 1: a beam from node 1 to node 2 cut into 4 segments (elements
// 1..4, inner nodes 4, 5, 6); member 2: a brace from node 2 to node 3
// (element 5); member 3: a truss from node 1 to node 3 (element 6).
struct MemberGridTest : ::testing::Test {
  test::ResultFixture f;
  ResultDisplayOptions opt;
  ResultMaxima maxima;
  const platform::FlexGridModel& grid = f.doc.View.Grids.GridForce;
  ResultView& view = f.doc.View.ResultPages;

  void SetUp() override {
    f.Node(0, 0, 0, "固定", "A");
    f.Node(4000, 0, 0, "自由", "B");
    f.Node(4000, 0, 3000);
    MatTable& mats = f.doc.Model.Model.Materials;
    mats.Rec[2].TrussKind = 2;
    mats.Rec[2].A = 1000;
    mats.Rec[2].Ie = 20;
    mats.Rec[3].TrussKind = 1;
    mats.Rec[3].A = 800;
    mats.Rec[3].Ie = 20;
    f.Member(1, 2, 1);
    f.Member(2, 3, 2);
    f.Member(1, 3, 3);
  }

  void Fill() {
    if (f.doc.Model.Analysis.anElemCount == 0) f.Analyse(4);
    const ResultSourceCheck c = MakeResultSource(f.doc.Model, f.doc.Session, 1);
    ASSERT_TRUE(c.Source) << c.Notice;
    FillMemberResultGrid(*c.Source, opt, maxima, view, f.doc.View.Grids.GridForce);
  }

  void SetUpOptions() { opt = DisplayOptionsOf(f.doc.Model, f.doc.Session.Settings); }

  // Grid rows of a member, in order.
  std::vector<int> RowsOf(int member) const {
    std::vector<int> rows;
    for (int r = 1; r < grid.Rows(); ++r) {
      if (grid.TextMatrix(r, 0) == std::to_string(member)) rows.push_back(r);
    }
    return rows;
  }
  std::string Cell(int r, int c) const { return grid.TextMatrix(r, c); }
  // A cell without the blanks the alignment puts before it.
  std::string Trimmed(int r, int c) const {
    const std::string& t = grid.TextMatrix(r, c);
    return t.substr(std::min(t.find_first_not_of(' '), t.size()));
  }
  double Num(int r, int c) const { return NumberOfText(grid.TextMatrix(r, c)); }
};

TEST_F(MemberGridTest, BeamTakesTwoRowsOrOneRowPerSegmentPlusItsEnd) {
  f.Analyse(4);
  for (int e = 1; e <= 4; ++e) {
    f.End(e, 1).EndForce[1] = 10 * e;  // axial force at the start of segment e
    f.End(e, 1).EndForce[5] = e + 0.5;
  }
  f.End(1, 1).EndForce[4] = 2.5;  // torsion
  f.End(4, 2).EndForce[5] = 7;
  f.End(4, 2).EndForce[1] = 99;  // the end row never shows end 2's axial force
  struct Case {
    bool detail;
    std::vector<std::string> nodes;
    std::vector<std::optional<double>> axial;  // column 18, none: empty
    std::vector<double> myB;         // column 3
  };
  const Case cases[] = {
      {false, {"1", "2"}, {10, 40}, {1.5, -7}},
      {true, {"1", "[4]", "[5]", "[6]", "2"}, {10, 20, 30, 40, std::nullopt}, {1.5, 2.5, 3.5, 4.5, -7}},
  };
  for (const Case& c : cases) {
    SetUpOptions();
    opt.Detail = c.detail;
    Fill();
    const std::vector<int> rows = RowsOf(1);
    ASSERT_EQ(rows.size(), c.nodes.size()) << c.detail;
    EXPECT_EQ(grid.Rows(), static_cast<int>(c.nodes.size()) + 4 + 1) << "two rows each for the brace and the truss";
    for (std::size_t i = 0; i < rows.size(); ++i) {
      const int r = rows[i];
      const bool first = i == 0;
      EXPECT_EQ(Cell(r, 1), c.nodes[i]) << c.detail << " row " << i;
      EXPECT_EQ(Cell(r, 2), "1");
      EXPECT_EQ(Num(r, 3), c.myB[i]) << c.detail << " row " << i;
      if (c.axial[i]) {
        EXPECT_EQ(Num(r, 18), *c.axial[i]) << c.detail << " row " << i;
      } else {
        EXPECT_EQ(Cell(r, 18), "") << c.detail << " row " << i;
      }
      // Torsion, length and buckling only in the first row.
      for (const int col : {9, 10, 11, 21, 22, 23}) EXPECT_EQ(Cell(r, col).empty(), !first) << c.detail << " " << col;
    }
    EXPECT_EQ(Num(rows[0], 9), 2.5);
    EXPECT_EQ(Num(rows[0], 21), 4000);
  }
}

TEST_F(MemberGridTest, SwitchedOffBraceAndTrussShowOnlyTheirAxialGroup) {
  f.Analyse(4);
  f.doc.Model.Results.Writable(1).ElemSection[5] = 0;  // brace switched off in this pattern
  SetUpOptions();
  opt.ShowFlags = true;
  Fill();
  const std::vector<int> brace = RowsOf(2);
  ASSERT_EQ(brace.size(), 2u);
  const int r = brace[0];
  EXPECT_EQ(Cell(r, 1), "2");  // truss rows name their nodes without flags
  EXPECT_EQ(Cell(r, 2), "0");
  EXPECT_EQ(Trimmed(r, 3), "無効部材");  // aligned with the wider "トラス部材" of the truss
  for (int c = 4; c <= 17; ++c) EXPECT_EQ(Cell(r, c), "-") << c;
  EXPECT_EQ(Cell(r, 20), "*****");
  EXPECT_EQ(Num(r, 21), 3000);
  for (const int c : {22, 23, 24, 38}) EXPECT_EQ(Cell(r, c), "") << c;
  EXPECT_EQ(Cell(brace[1], 0), "2");
  EXPECT_EQ(Cell(brace[1], 1), "3");
  EXPECT_EQ(Cell(brace[1], 2), "0");
  for (int c = 3; c <= 38; ++c) EXPECT_EQ(Cell(brace[1], c), "") << c;

  const std::vector<int> truss = RowsOf(3);
  ASSERT_EQ(truss.size(), 2u);
  EXPECT_EQ(Trimmed(truss[0], 3), "トラス部材");
  EXPECT_EQ(Cell(truss[0], 2), "3");
  EXPECT_EQ(Cell(RowsOf(1)[0], 1), "A1");  // member rows carry the flag
}

TEST_F(MemberGridTest, BucklingSafetyAgainstCompressionWhateverTheAxialSign) {
  SetUpOptions();
  Fill();
  const double trussLoad = view.elemBucklingLoad[3];
  const double beamLoad = view.elemBucklingLoad[1];
  ASSERT_GT(trussLoad, 0);
  ASSERT_GT(beamLoad, 0);
  EXPECT_EQ(Num(RowsOf(3)[0], 22), NumberOfText(ResultText(trussLoad, 4)));
  struct Case {
    int axialSign;
    double compressionQuarter;  // stored end-1 axial force = this x load / 4
    bool compressed;
  };
  const Case cases[] = {{1, 1, true}, {-1, -1, true}, {1, -1, false}, {-1, 1, false}, {1, 0, false}};
  for (const Case& c : cases) {
    f.doc.Model.Results.Writable(1).Basis.AxialSign = static_cast<std::int16_t>(c.axialSign);
    f.End(6, 1).EndForce[1] = c.compressionQuarter * trussLoad / 4;
    f.End(1, 1).EndForce[1] = c.compressionQuarter * beamLoad / 4;
    Fill();
    for (const int member : {1, 3}) {
      const std::string& cell = Cell(RowsOf(member)[0], 23);
      if (c.compressed) {
        EXPECT_EQ(NumberOfText(cell), 4) << member << " sign " << c.axialSign;
      } else {
        EXPECT_EQ(cell, "*****") << member << " sign " << c.axialSign;
      }
      EXPECT_EQ(view.elemBucklingSafety[static_cast<std::size_t>(member)], c.compressed ? ResultText(4, 4) : "*****");
    }
  }
}

TEST_F(MemberGridTest, MaterialWithoutRadiusOfGyrationKeepsEarlierBucklingValues) {
  f.doc.Model.Model.Materials.Rec[1].Ie = 0;
  view.elemBucklingLoad[1] = 123;
  view.elemBucklingSafety[1] = "9.9";
  view.elemBucklingLoad[3] = 456;
  SetUpOptions();
  Fill();
  EXPECT_EQ(Cell(RowsOf(1)[0], 22), "");
  EXPECT_EQ(Cell(RowsOf(1)[0], 23), "");
  EXPECT_EQ(view.elemBucklingLoad[1], 123);
  EXPECT_EQ(view.elemBucklingSafety[1], "9.9");
  EXPECT_NE(view.elemBucklingLoad[3], 456);  // members with a value are written
}

TEST_F(MemberGridTest, AllTrussFlagGivesEveryMemberTwoTrussRows) {
  f.doc.Model.Model.Materials.AllTruss = 1;
  f.Analyse(4);  // the run cuts no member then
  SetUpOptions();
  opt.Detail = true;
  Fill();
  EXPECT_EQ(grid.Rows(), 7);
  for (const int member : {1, 2, 3}) {
    const std::vector<int> rows = RowsOf(member);
    ASSERT_EQ(rows.size(), 2u) << member;
    EXPECT_EQ(Trimmed(rows[0], 3), "トラス部材") << member;
    EXPECT_EQ(Cell(rows[1], 3), "") << member;
  }
}

TEST_F(MemberGridTest, DisplayGroupLimitsTheRowsAndTheirBucklingValues) {
  f.doc.Session.Settings.View.GroupDspOn = 1;
  f.doc.Session.Settings.View.GroupElemIn[1] = 1;
  f.doc.Session.Settings.View.GroupElemIn[3] = 1;
  view.elemBucklingSafety[2] = "left alone";
  SetUpOptions();
  Fill();
  EXPECT_EQ(grid.Rows(), 5);
  EXPECT_EQ(RowsOf(1).size(), 2u);
  EXPECT_TRUE(RowsOf(2).empty());
  EXPECT_EQ(RowsOf(3).size(), 2u);
  EXPECT_EQ(view.elemBucklingSafety[2], "left alone");
}

TEST_F(MemberGridTest, StressCellsEqualToTheirMaximumAreHighlighted) {
  f.Analyse(4);
  f.End(1, 1).Stress[5] = 5;   // σyB of the first row
  f.End(4, 2).Stress[5] = 5;   // shown as -5 in the end row
  f.End(1, 1).Stress[1] = 8;   // σxB: most compressive
  f.End(4, 1).Stress[1] = 6;   // the end row repeats end 1 of the last segment
  f.End(5, 1).Stress[1] = -6;  // brace: most tensile
  f.End(6, 1).Stress[1] = 2;
  maxima.stressMax[2] = 5;
  maxima.stressMax[6] = -6;
  maxima.stressMax[7] = 8;
  maxima.stressMax[3] = 0;  // every σzB cell shows 0
  const platform::VbColor colour = platform::RGB(1, 2, 3);
  const int stressCols[] = {4, 7, 10, 13, 16, 19, 25, 28, 31, 33, 35, 37};
  for (const bool highlight : {true, false}) {
    SetUpOptions();
    opt.Highlight = highlight;
    opt.HighlightColour = colour;
    f.doc.View.Grids.GridForce.SetRows(3);
    f.doc.View.Grids.GridForce.SetCellBackColor(2, 7, colour);  // left from an earlier fill
    Fill();
    const int beamFirst = RowsOf(1)[0], beamEnd = RowsOf(1)[1], brace = RowsOf(2)[0];
    const std::vector<std::pair<int, int>> marked = {{beamFirst, 4}, {beamEnd, 4}, {beamFirst, 19}, {brace, 19}};
    for (int r = 1; r < grid.Rows(); ++r) {
      for (const int c : stressCols) {
        bool expected = false;
        for (const auto& m : marked) expected = expected || (highlight && m == std::make_pair(r, c));
        EXPECT_EQ(grid.CellBackColor(r, c), expected ? colour : kCellWhite)
            << "highlight " << highlight << " row " << r << " col " << c << " text " << Cell(r, c);
      }
    }
  }
}

TEST_F(MemberGridTest, ColumnsLineUpOnTheDecimalPoint) {
  f.Analyse(4);
  f.End(1, 1).EqMoment[2] = 12.5;  // MyE of the first row
  f.End(4, 2).EqMoment[2] = 3;     // shown as -3 in the end row
  f.End(6, 1).EndForce[1] = -10.25;
  SetUpOptions();
  Fill();
  const std::string a = Cell(RowsOf(1)[0], 24), b = Cell(RowsOf(1)[1], 24);
  EXPECT_EQ(NumberOfText(a), 12.5);
  EXPECT_EQ(NumberOfText(b), -3);
  EXPECT_EQ(b.substr(b.size() - 2), ".0");
  EXPECT_EQ(a.size(), b.size());
  EXPECT_EQ(a.find('.'), b.find('.'));
  EXPECT_EQ(Cell(RowsOf(3)[0], 24), "");  // empty cells stay empty
  // The axial column holds the truss's -10.25 and zeros: every number
  // has its point in the same place.
  std::size_t point = std::string::npos;
  for (int r = 1; r < grid.Rows(); ++r) {
    const std::string t = Cell(r, 18);
    if (t.empty()) continue;
    if (point == std::string::npos) point = t.find('.');
    EXPECT_EQ(t.find('.'), point) << r << " '" << t << "'";
  }
  EXPECT_EQ(Num(RowsOf(3)[0], 18), -10.25);
}

}  // namespace
}  // namespace frame

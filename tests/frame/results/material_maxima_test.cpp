// The maxima of the material-wise page are read from the grid texts as
// shown: the upper row wins a tie, a safety factor that no row lowered shows
// " *****", a group without its force stays empty, and the two positions
// are those of the nodes the node cells name.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "frame/results/material_maxima.h"
#include "frame/results/result_text.h"
#include "tests/frame/results/result_fixture.h"

namespace frame {
namespace {

struct GridRow {
  const char* member;
  const char* node;
  std::map<int, std::string> cells;  // grid column -> text
};

struct MaterialMaximaTest : ::testing::Test {
  test::ResultFixture f;
  platform::FlexGridModel grid{"GridForce3"};
  ResultView view;

  void SetUp() override {
    f.Node(100, 200, 300);
    f.Node(1100, 200, 3300, "自由", "A");
    f.Member(1, 2);
    f.Analyse(2);  // inner node 3 at (600, 200, 1800)
    grid.SetCols(40);
  }

  void Fill(const std::vector<GridRow>& rows) {
    grid.SetRows(static_cast<int>(rows.size()) + 1);
    for (std::size_t i = 0; i < rows.size(); ++i) {
      const int r = static_cast<int>(i) + 1;
      grid.SetTextMatrix(r, 0, rows[i].member);
      grid.SetTextMatrix(r, 1, rows[i].node);
      grid.SetTextMatrix(r, 2, "1");
      for (const auto& [col, text] : rows[i].cells) grid.SetTextMatrix(r, col, text);
    }
    const ResultSourceCheck c = MakeResultSource(f.doc.Model, f.doc.Session, 1);
    ASSERT_TRUE(c.Source) << c.Notice;
    FillMaterialMaxima(grid, *c.Source, view);
  }

  std::string Num(double v) const { return ResultText(v, f.doc.Session.Paths.SigDigits); }
};

TEST_F(MaterialMaximaTest, LargestMagnitudesSmallestSafetyAndTies) {
  Fill({
      {"1", "1", {{3, " -50.5"}, {4, "  3.25"}, {5, "  2.5"}, {6, " 80.0"}, {7, " -4.0"}, {8, "*****"},
                  {12, "  7.0"}, {13, "  0.5"}, {14, "*****"}, {15, "  0.0"}, {16, "  1.5"}, {17, "  3.0"}}},
      {"2", "[3]", {{3, "  50.5"}, {4, " -9.75"}, {5, "  1.25"}, {6, "-80.0"}, {7, " 12.0"}, {8, "99999"},
                    {12, " -7.0"}, {13, "-0.75"}, {14, "*****"}, {15, "  0.0"}, {16, " -2.0"}, {17, "  0.5"}}},
  });
  struct Expect {
    int item;
    std::string value, member;
  };
  const Expect expects[] = {
      {0, Num(50.5), "1"},  // tie: the upper row
      {1, Num(9.75), "2"},
      {2, Num(1.25), "2"},
      {3, Num(80), "1"},
      {4, Num(12), "2"},
      {5, kNoMaterialSafetyLabel, ""},  // "*****" and exactly 99999 are no value
      {6, Num(7), "1"},
      {7, Num(0.75), "2"},
      {8, kNoMaterialSafetyLabel, ""},
      {9, "", ""},  // no shear along Z: the group stays empty whatever its stress
      {10, "", ""},
      {11, "", ""},
  };
  for (const Expect& e : expects) {
    EXPECT_EQ(view.LblZaiBetu[e.item], e.value) << "item " << e.item;
    EXPECT_EQ(view.LblZaiBetuEno[e.item], e.member) << "item " << e.item;
  }
  // |MyB| 50.5 < |MzB| 80 at node 1; σzB 12 at the inner node 3.
  EXPECT_EQ(view.ZaiBetuMaxMomentPos, (std::array<double, 4>{80, 100, 200, 300}));
  EXPECT_EQ(view.ZaiBetuMaxStressPos, (std::array<double, 4>{12, 600, 200, 1800}));
}

TEST_F(MaterialMaximaTest, PositionsFollowTheNodeCell) {
  struct Case {
    const char* what;
    const char* node;
    std::array<double, 3> pos;
  };
  const Case cases[] = {
      {"flagged end node", "A2", {1100, 200, 3300}},
      {"node of the subdivision", "[3]", {600, 200, 1800}},
      {"node the analysis does not hold", "[999]", {0, 0, 0}},
  };
  for (const Case& c : cases) {
    // Equal moments about Y and Z: the Z row's node is taken.
    Fill({{"1", "1", {{3, "40.0"}, {4, "2.0"}}}, {"1", c.node, {{6, "40.0"}, {7, "2.0"}}}});
    EXPECT_EQ(view.ZaiBetuMaxMomentPos, (std::array<double, 4>{40, c.pos[0], c.pos[1], c.pos[2]})) << c.what;
    EXPECT_EQ(view.ZaiBetuMaxStressPos, (std::array<double, 4>{2, c.pos[0], c.pos[1], c.pos[2]})) << c.what;
  }
}

TEST_F(MaterialMaximaTest, TrussRowsAndEmptyGridsLeaveEverythingEmpty) {
  view.LblZaiBetu.fill("old");
  view.LblZaiBetuEno.fill("9");
  view.ZaiBetuMaxMomentPos = {1, 2, 3, 4};
  GridRow truss{"1", "1", {{3, "トラス部材"}}};
  for (int c = 4; c <= 17; ++c) truss.cells[c] = "-";
  const std::vector<std::vector<GridRow>> grids = {{truss, {"1", "2", {}}}, {}};
  for (const auto& rows : grids) {
    Fill(rows);
    for (int i = 0; i < 12; ++i) {
      EXPECT_EQ(view.LblZaiBetu[i], "") << i;
      EXPECT_EQ(view.LblZaiBetuEno[i], "") << i;
    }
    EXPECT_EQ(view.LblZaiBetu[12], "old");  // the material header is not the maxima's
    EXPECT_EQ(view.ZaiBetuMaxMomentPos, (std::array<double, 4>{}));
    EXPECT_EQ(view.ZaiBetuMaxStressPos, (std::array<double, 4>{}));
  }
}

TEST_F(MaterialMaximaTest, TitlesCarryTheUnitsOfTheResults) {
  UnitLabels labels;
  labels.Moment = "(kN･m)";
  labels.Stress = "(N/mm2)";
  labels.Force = "(kN)";
  WriteMaterialMaximaTitles(labels, view);
  EXPECT_EQ(view.ZaiBetuTitles[0], "Ｙ軸最大曲げﾓｰﾒﾝﾄ(kN･m)");
  EXPECT_EQ(view.ZaiBetuTitles[4], "Ｚ軸最大曲げ応力(N/mm2)");
  EXPECT_EQ(view.ZaiBetuTitles[9], "Ｚ軸最大せん断力(kN)");
  EXPECT_EQ(view.ZaiBetuTitles[11], "Ｚ軸最小せん断応力安全率");
}

}  // namespace
}  // namespace frame

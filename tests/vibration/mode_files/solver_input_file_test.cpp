// The solver input file: its records in order, with the captions as they
// stand, SI values and the springs' reversed sign, and no load or spring
// section when the model has none.

#include <gtest/gtest.h>

#include <algorithm>

#include "common/basic/number_text.h"
#include "tests/vibration/mode_engine/mode_test_models.h"
#include "vibration/mode_files/solver_input_file.h"

namespace vibration::mode {
namespace {

// Each test types a small structure into a TablesBuilder, runs its tables through BuildModeModel
// and compares the text SolverInputLines makes of the model. Many checks go by line position, so a
// record added near the top also shifts the indices 5 and 12 used further down.
TEST(SolverInputFile, RecordsOfASmallModel) {
  test::TablesBuilder b;
  b.Tables().ForceUnitCode = 3;  // kN, m
  const int base = b.Node(0, 0, 0, "バネ支持");
  b.Spring(base, 10, 20, 30);
  const int top = b.Node(0, 0, 3, "全固定");
  b.Tables().LoadF[top] = {0, 1, 0, 0};
  test::Section s;
  s.E = 2.05e8;
  b.Member(base, top, b.Material(s), 30);
  ModeModelSettings settings;
  settings.Divisions = 1;
  const std::vector<std::string> lines = SolverInputLines(BuildModeModel(b.Tables(), settings).Model);
  const std::vector<std::string> head = {
      "\"VORMIND立体構造データ\"", "\"節点数\",2", "\"要素数\",1", "\"拘束節点数\",1", "\"材料データ数\",4",
      "\"荷重節点数\",1", "\"分布荷重個数\",0", "\"バネ支持節点数\",1", "\"自重の有無（0:なし、1:あり）\",0",
      "\"１節点当りの変数の数\",6", "\"材料データの成分数\",7",
      "\"要素データ (要素番号､材料番号､2節点番号、断面Y軸の角度)\"", "1,1,1,2,120",
      "\"節点データ（節点番号、X、Y、Z）\"", "1,0,0,0", "2,0,0,3", "\"拘束節点データ\"",
      "\"拘束番号=\",1,\"節点番号=\",2",
      "\"X拘束=\",1,\"δX=\",0,\"Y拘束=\",1,\"δY=\",0,\"Z拘束=\",1,\"δZ=\",0",
      "\"θx拘束=\",1,\"θx=\",0,\"θy拘束=\",1,\"θy=\",0,\"θz拘束=\",1,\"θz=\",0",
      "\"材料データ (材料番号､E､ν、γ、A、ＩyB、ＩzB、K）\"",
  };
  ASSERT_GE(lines.size(), head.size());
  for (std::size_t i = 0; i < head.size(); ++i) EXPECT_EQ(lines[i], head[i]) << "line " << i + 1;
  // E in N/m², γ = ρ g in whole N/m³, sections in m² and m⁴ (IyB before IzB).
  EXPECT_EQ(lines[head.size()], "1,205000000000,.3,76982,.01,8E-05,3E-05,.00011");
  EXPECT_NE(std::find(lines.begin(), lines.end(), "1,2,1000,0,0,0,0,0"), lines.end()) << "the load in N";
  // The springs close the file: 10 kN/m becomes 10000 N/m and is written as -10000.
  EXPECT_EQ(lines.back(), "1,1,-10000,0,-20000,0,-30000,0,0,0,0,0,0,0");
}

// The expected angle is 90 minus the typed one, 30 giving 60, except for a member running straight
// up, where it is 90 plus it, 30 giving 120. For 500 the result 90 - 500 = -410 comes back by a
// full turn to -50.
TEST(SolverInputFile, TheSectionAngleAsTheFileRecordsIt) {
  const struct {
    const char* Name;
    double X2, Z1, Z2, Angle, Recorded;
  } cases[] = {
      {"horizontal", 3, 0, 0, 30, 60},
      {"inclined", 3, 0, 4, 30, 60},
      {"vertical from its lower end", 0, 0, 3, 30, 120},
      {"vertical from its upper end", 0, 3, 0, 30, 60},
      {"horizontal at 500°", 3, 0, 0, 500, -50},
  };
  for (const auto& c : cases) {
    test::TablesBuilder b;
    b.Member(b.Node(0, 0, c.Z1, "全固定"), b.Node(c.X2, 0, c.Z2), b.Material(test::Section{}), c.Angle);
    ModeModelSettings settings;
    settings.Divisions = 1;
    const std::vector<std::string> lines = SolverInputLines(BuildModeModel(b.Tables(), settings).Model);
    // One member in one division has a single element row, at index 12 just after its caption.
    const std::string row = lines.at(12);
    // Str puts a space before a number that is not negative and the file has none, so " 60" loses
    // its first character and "-50" stays whole.
    EXPECT_EQ(row.substr(row.rfind(',') + 1), basic::Str(c.Recorded).substr(c.Recorded < 0 ? 0 : 1)) << c.Name;
  }
}

TEST(SolverInputFile, NoLoadsNoSprings) {
  test::TablesBuilder b;
  b.Member(b.Node(0, 0, 0, "全固定"), b.Node(3, 0, 0), b.Material(test::Section{}));
  ModeModelSettings settings;
  settings.Divisions = 2;
  const std::vector<std::string> lines = SolverInputLines(BuildModeModel(b.Tables(), settings).Model);
  for (const std::string& l : lines) {
    // The parenthesis picks out the section's caption; the count line 荷重節点数 stays in the file with
    // a 0.
    EXPECT_EQ(l.find("荷重節点 ("), std::string::npos);
    EXPECT_EQ(l.find("バネ支持節点 ("), std::string::npos);
  }
  EXPECT_EQ(lines[5], "\"荷重節点数\",0");
  EXPECT_EQ(lines.back().substr(0, 2), "4,") << "the null row last";
}

}  // namespace
}  // namespace vibration::mode

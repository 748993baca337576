// The force units of the inputs switched without rounding, the result rows
// in the chosen length unit, and the material list of a grade file.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/basic/number_text.h"
#include "section/analysis/material_list.h"
#include "section/analysis/result_units.h"

namespace section {
namespace {

TEST(ResultUnits, SwitchingForceUnitsBackAndForthKeepsTheValues) {
  UnitSwitch s = SwitchForceUnits(1, 1, "1000", "79000", false, 0);
  EXPECT_TRUE(s.converted);
  EXPECT_EQ(s.units.stress, "kgf/mm^2");
  EXPECT_NEAR(basic::Val(s.torqueText), 1000 / 9.80665, 1e-9);  // not the whole number 102
  // A half N·mm stays a number in kgf, never 0.
  EXPECT_GT(basic::Val(SwitchForceUnits(1, 1, "0.5", "1", false, 0).torqueText), 0);
  std::string t = "1000", g = "79000.5";
  double factor = 1;
  for (int k = 0; k < 20; ++k) {
    const std::int16_t sys = k % 2 == 0 ? 1 : 0;
    const UnitSwitch u = SwitchForceUnits(factor, sys, t, g, false, 0);
    t = u.torqueText;
    g = u.youngText;
    factor = u.units.factor;
  }
  EXPECT_EQ(t, "1000");
  EXPECT_EQ(g, "79000.5");
  // No change of the system: the boxes stay as typed.
  s = SwitchForceUnits(1, 0, "12.5", "3", false, 0);
  EXPECT_FALSE(s.converted);
  EXPECT_EQ(s.torqueText, "12.5");
  // A chosen material gives its own G in the new unit.
  s = SwitchForceUnits(1, 1, "1000", "79000", true, 200);
  EXPECT_NEAR(basic::Val(s.youngText), 200 / 9.80665, 1e-9);
}

TEST(ResultUnits, RowsInTheChosenUnit) {
  SectionResult r;
  EXPECT_FALSE(ResultRows(r, 0, false)[2].shown);  // no results, no rows
  r.Valid = true;
  r.Area = 2500;
  r.IyB = 1e8;
  r.ZyB = r.ZyB2 = 5000;
  r.ZzB = r.ZzB2 = 4000;
  r.iyB = 30;
  r.izB = 20;
  r.ZusinX = 7;
  r.ZusinGenX = 3;
  auto rows = ResultRows(r, 2, false);
  EXPECT_DOUBLE_EQ(rows[2].value, 0.0025);
  EXPECT_DOUBLE_EQ(rows[3].value, 1e-4);
  EXPECT_EQ(rows[2].unit, "(m2)");
  rows = ResultRows(r, 1, true);
  EXPECT_DOUBLE_EQ(rows[2].value, 25);
  EXPECT_DOUBLE_EQ(rows[3].value, 10000);
  EXPECT_DOUBLE_EQ(rows[0].value, 0.3);
  // Symmetric: no second moduli; row 18 falls back on the smaller radius.
  EXPECT_FALSE(rows[9].shown);
  EXPECT_FALSE(rows[10].shown);
  EXPECT_DOUBLE_EQ(rows[18].value, 2);
  r.ZzB = 3990;  // one pair differs by more than 0.1 %: both rows show
  rows = ResultRows(r, 0, false);
  EXPECT_TRUE(rows[9].shown);
  EXPECT_TRUE(rows[10].shown);
  r.ivB = 15;
  EXPECT_DOUBLE_EQ(ResultRows(r, 0, false)[18].value, 15);
}

TEST(ResultUnits, MaterialListOfAGradeFile) {
  std::vector<std::string> lines = {"header,,,", "X,SS400,530,0.3", "group row,,,", "鋼材,SN490B,205000,0.3,extra",
                                    "bad,SM,abc,0.3"};
  MaterialList list = MaterialListOf(lines);
  ASSERT_EQ(list.materials.size(), 2u);
  EXPECT_EQ(list.materials[0].display, "SS400    X");
  EXPECT_EQ(list.materials[0].shearModulus, 200);
  EXPECT_EQ(list.materials[1].shearModulus, 78800);
  EXPECT_EQ(list.Texts().back(), kArbitraryMaterial);
  EXPECT_EQ(list.IndexOf("SN490B   鋼材"), 1);
  EXPECT_EQ(list.IndexOf("gone"), 0);
  // 1200 rows: the first 1000 and then "任意".
  lines = {"header"};
  for (int k = 0; k < 1200; ++k) lines.push_back("m" + std::to_string(k) + ",G,1000,0.25");
  list = MaterialListOf(lines);
  EXPECT_EQ(list.materials.size(), 1000u);
  EXPECT_EQ(list.Texts().size(), 1001u);
  const MaterialList missing = ReadMaterialList("/nonexistent/ZNT_MAT12.CSV");
  EXPECT_FALSE(missing.fileFound);
  EXPECT_EQ(missing.Texts(), std::vector<std::string>{kArbitraryMaterial});
  EXPECT_EQ(MaterialShearText(200, 1), "200");
}

}  // namespace
}  // namespace section

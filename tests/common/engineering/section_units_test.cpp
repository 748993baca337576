/*
 * Checks the table that converts section properties from millimetre units, with codes 0, 1 and 2
 * for mm, cm and m. Scale and Labels share one order: area, fourth-power, third-power, length.
 */
#include "common/engineering/section_units.h"

#include <gtest/gtest.h>

namespace engineering {
namespace {

TEST(SectionUnits, FactorsFromMillimetreUnitsAndCaptionsByCode) {
  const std::optional<SectionUnits> mm = SectionUnitsOf(0);
  const std::optional<SectionUnits> cm = SectionUnitsOf(1);
  const std::optional<SectionUnits> m = SectionUnitsOf(2);
  // Must stop the test on an empty optional, because the lines below dereference all three.
  ASSERT_TRUE(mm && cm && m);
  EXPECT_EQ(mm->Scale, (std::array<double, 4>{1, 1, 1, 1}));
  EXPECT_EQ(mm->Labels, (std::array<std::string, 4>{"(mm2)", "(mm4)", "(mm3)", "(mm)"}));
  // 1 cm2 is 100 mm2, 1 cm4 10^4 mm4, 1 cm3 10^3 mm3, 1 cm 10 mm.
  EXPECT_DOUBLE_EQ(cm->Scale[0] * 100, 1);
  // A factor multiplies the millimetre value: 20000 mm4 * 1e-4 = 2 cm4.
  EXPECT_DOUBLE_EQ(cm->Scale[1] * 1e4, 1);
  EXPECT_DOUBLE_EQ(cm->Scale[2] * 1e3, 1);
  EXPECT_DOUBLE_EQ(cm->Scale[3] * 10, 1);
  EXPECT_EQ(cm->Labels, (std::array<std::string, 4>{"(cm2)", "(cm4)", "(cm3)", "(cm)"}));
  EXPECT_DOUBLE_EQ(m->Scale[0] * 1e6, 1);
  EXPECT_DOUBLE_EQ(m->Scale[1] * 1e12, 1);
  EXPECT_DOUBLE_EQ(m->Scale[2] * 1e9, 1);
  EXPECT_DOUBLE_EQ(m->Scale[3] * 1e3, 1);
  EXPECT_EQ(m->Labels, (std::array<std::string, 4>{"(m2)", "(m4)", "(m3)", "(m)"}));
  // Codes on either side of 0 to 2 give no units, not a default.
  EXPECT_FALSE(SectionUnitsOf(3));
  EXPECT_FALSE(SectionUnitsOf(-1));
}

}  // namespace
}  // namespace engineering

// The column-base spring constant in every unit the rotation-spring boxes
// show: the factor of each label against dimensional analysis with
// g = 9.80665, and the text kept at full precision.

#include "frame/input/column_base_spring.h"

#include <gtest/gtest.h>

#include <string>

#include "common/basic/number_text.h"
#include "frame/document/unit_factors.h"
#include "frame/document/unit_labels.h"

namespace frame {
namespace {

TEST(ColumnBaseSpringUnits, EveryUnitLabelConvertsKilonewtonMetresByDimensionalAnalysis) {
  for (std::int16_t force = 0; force <= 3; ++force) {
    for (std::int16_t length = 0; length <= 2; ++length) {
      UnitCodes codes;
      codes.Force = force;
      codes.Length = length;
      const std::string label = MakeUnitLabels(codes, "", {}).RotSpring;
      SCOPED_TRACE(label);
      // 1 kN = 1000 / g kgf, times the force units per kgf; 1 m = 1000 mm,
      // times the length units per mm.
      const double expected = 1000 / 9.80665 * ForceFactor(force) * 1000 * LengthFactor(length);
      const std::optional<double> factor = ColumnBaseSpringFactor(label);
      ASSERT_TRUE(factor.has_value());
      EXPECT_NEAR(*factor, expected, expected * 1e-15);
    }
  }
  EXPECT_FALSE(ColumnBaseSpringFactor("(N/mm)").has_value());
  EXPECT_FALSE(ColumnBaseSpringText(1, "").has_value());
}

TEST(ColumnBaseSpringUnits, TheConstantIsWrittenAtFullPrecisionNotCutToWholeUnits) {
  struct Case {
    double kNm;
    const char* label;
    double expected;
  };
  const Case cases[] = {
      {2.5, "(kN･m/rad)", 2.5},        {2.5, "(N･m/rad)", 2500},
      {0.4, "(kN･m/rad)", 0.4},        {2.5, "(kgf･m/rad)", 2500 / 9.80665},
      {1234.5678, "(N･mm/rad)", 1234567800},
  };
  for (const Case& c : cases) {
    const std::optional<std::string> text = ColumnBaseSpringText(c.kNm, c.label);
    ASSERT_TRUE(text.has_value()) << c.label;
    EXPECT_NEAR(basic::Val(*text), c.expected, c.expected * 1e-14) << c.label << " " << *text;
  }
  EXPECT_EQ(*ColumnBaseSpringText(2.5, "(kN･m/rad)"), "2.5");
}

}  // namespace
}  // namespace frame

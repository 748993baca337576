/*
 * Checks the conversion factors and captions chosen by force and length codes, and the renaming of
 * stress captions to pascals. Factors start from kgf and mm, so a value in those units is
 * multiplied by them.
 */
#include "common/engineering/unit_texts.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace engineering {
namespace {

TEST(UnitTexts, FactorsPerKgfAndPerMm) {
  EXPECT_EQ(ForceFactor(0), 1.0);
  EXPECT_EQ(ForceFactor(1), 0.001);
  EXPECT_EQ(ForceFactor(2), 9.80665);
  // Compared with a tolerance of a few last digits, since the division may round differently.
  EXPECT_DOUBLE_EQ(ForceFactor(3), 9.80665 / 1000);
  EXPECT_EQ(LengthFactor(0), 1.0);
  EXPECT_EQ(LengthFactor(1), 0.1);
  EXPECT_EQ(LengthFactor(2), 0.001);
  EXPECT_THROW(ForceFactor(4), std::out_of_range);
  EXPECT_THROW(LengthFactor(-1), std::out_of_range);
}

TEST(UnitTexts, CaptionsOfForceAndLength) {
  const ForceLengthCaptions kgfMm = MakeForceLengthCaptions(0, 0);
  EXPECT_EQ(kgfMm.Length, "(mm)");
  EXPECT_EQ(kgfMm.Force, "(kgf)");
  EXPECT_EQ(kgfMm.Moment, "(kgf･mm)");
  EXPECT_EQ(kgfMm.PerLength, "(kgf/mm)");
  EXPECT_EQ(kgfMm.PerArea, "(kgf/mm2)");
  EXPECT_EQ(kgfMm.MomentPerRadian, "(kgf･mm/rad)");
  const ForceLengthCaptions kNm = MakeForceLengthCaptions(3, 2);
  EXPECT_EQ(kNm.Moment, "(kN･m)");
  EXPECT_EQ(kNm.PerArea, "(kN/m2)");
  // 3 is a valid force code but not a length code; bad codes throw invalid_argument here,
  // out_of_range from the factors.
  EXPECT_THROW(MakeForceLengthCaptions(0, 3), std::invalid_argument);
  EXPECT_THROW(MakeForceLengthCaptions(-1, 0), std::invalid_argument);
}

TEST(UnitTexts, PascalFormsOnlyForTheEqualUnits) {
  EXPECT_EQ(PascalForm("(N/m2)"), "(Pa)");
  EXPECT_EQ(PascalForm("(kN/m2)"), "(kPa)");
  EXPECT_EQ(PascalForm("(N/mm2)"), "(MPa)");
  // 1 N/cm2 is 10000 Pa, which matches none of Pa, kPa or MPa, so the caption stays.
  EXPECT_EQ(PascalForm("(N/cm2)"), "(N/cm2)");
  EXPECT_EQ(PascalForm("(kgf/mm2)"), "(kgf/mm2)");
}

}  // namespace
}  // namespace engineering

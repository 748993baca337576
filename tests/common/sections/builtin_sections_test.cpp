/*
 * Compares the area, second moments, radius of gyration and section moduli computed for a round
 * bar, a pipe and a flat bar with formulas written out by hand. Further tests give dimensions that
 * must yield no section, and build size texts from dimension texts and split them again. The tests
 * share no state.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

#include "common/sections/builtin_shapes.h"

namespace sections {
namespace {

// π cut to 14 decimals; it differs from π by about 1e-15 relative, far inside the 1e-12 tolerance
// used below.
constexpr double kPiStored = 3.14159265358979;

// For a pipe, First is the outer diameter and Second the wall; for a flat bar they are width and
// thickness. A round bar needs First alone, so its row passes 0.
struct TextbookCase {
  BuiltInShape Shape;
  double First, Second;
  double A, Ix, Iy, Ie, Zx, Zy;
};

// The textbook formulas in mm units, with the stored value of π.
TEST(BuiltInSections, AgreeWithTheTextbookFormulas) {
  const double pipeI = (std::pow(100.0, 4) - std::pow(80.0, 4)) * kPiStored / 64;
  const TextbookCase cases[] = {
      {BuiltInShape::RoundBar, 20, 0, 100 * kPiStored, std::pow(20.0, 4) * kPiStored / 64,
       std::pow(20.0, 4) * kPiStored / 64, 5, std::pow(20.0, 3) * kPiStored / 32, std::pow(20.0, 3) * kPiStored / 32},
      {BuiltInShape::Pipe, 100, 10, 900 * kPiStored, pipeI, pipeI, std::sqrt(100.0 * 100 + 80 * 80) / 4, pipeI / 50,
       pipeI / 50},
      {BuiltInShape::FlatBar, 100, 10, 1000, 100 * 1000.0 / 12, 10 * 1.0e6 / 12, 10 / std::sqrt(12.0),
       100 * 100.0 / 6, 10 * 1.0e4 / 6},
  };
  for (const TextbookCase& c : cases) {
    const std::optional<BuiltInSection> s = BuiltInSectionOf(c.Shape, c.First, c.Second);
    // An empty result ends the test here, before s is dereferenced.
    ASSERT_TRUE(s.has_value()) << c.First;
    // The tolerance scales with the expected value b, as the figures run from about 3 to millions;
    // an expected 0 would demand an exact match.
    const auto near = [](double a, double b) { return std::abs(a - b) <= 1e-12 * std::abs(b); };
    EXPECT_TRUE(near(s->A, c.A)) << c.First << " A " << s->A;
    EXPECT_TRUE(near(s->Ix, c.Ix)) << c.First << " Ix " << s->Ix;
    EXPECT_TRUE(near(s->Iy, c.Iy)) << c.First << " Iy " << s->Iy;
    EXPECT_TRUE(near(s->Ie, c.Ie)) << c.First << " ie " << s->Ie;
    EXPECT_TRUE(near(s->Zx, c.Zx)) << c.First << " Zx " << s->Zx;
    EXPECT_TRUE(near(s->Zy, c.Zy)) << c.First << " Zy " << s->Zy;
  }
  // The reading of the figures a checker works out by hand.
  EXPECT_NEAR(BuiltInSectionOf(BuiltInShape::Pipe, 100, 10)->Zx, 57962, 1);
  EXPECT_NEAR(BuiltInSectionOf(BuiltInShape::RoundBar, 20, 0)->Ix, 7854, 0.5);
}

// The wall may reach half the diameter but not pass it: 100 with 50 leaves a bore of 0 and is
// accepted, 51 would leave -2.
TEST(BuiltInSections, DimensionsThatMakeNoSection) {
  EXPECT_FALSE(BuiltInSectionOf(BuiltInShape::Pipe, 100, 51));  // inner diameter below 0
  EXPECT_FALSE(BuiltInSectionOf(BuiltInShape::Pipe, 100, 0));   // no wall
  EXPECT_FALSE(BuiltInSectionOf(BuiltInShape::Pipe, 0, 0));
  EXPECT_TRUE(BuiltInSectionOf(BuiltInShape::Pipe, 100, 50));   // a solid pipe
  EXPECT_FALSE(BuiltInSectionOf(BuiltInShape::RoundBar, 0, 5));
  EXPECT_FALSE(BuiltInSectionOf(BuiltInShape::FlatBar, 50, 0));
  EXPECT_FALSE(BuiltInSectionOf(BuiltInShape::None, 50, 6));
}

// A round bar drops its second dimension, so "9" is lost and splitting gives nullopt, not an empty
// text. Kind names match exactly: one trailing blank gives None.
TEST(BuiltInSections, SizeTextsRoundTrip) {
  EXPECT_EQ(BuiltInSizeText(BuiltInShape::Pipe, "48.6", "2.3"), "φ48.6xt2.3");
  EXPECT_EQ(SplitBuiltInSize("φ48.6xt2.3"), (DimensionTexts{"48.6", "2.3"}));
  EXPECT_EQ(BuiltInSizeText(BuiltInShape::FlatBar, "50", "6"), "50xt6");
  EXPECT_EQ(SplitBuiltInSize("50xt6"), (DimensionTexts{"50", "6"}));
  EXPECT_EQ(BuiltInSizeText(BuiltInShape::RoundBar, "22", "9"), "φ22");
  EXPECT_EQ(SplitBuiltInSize("φ22"), (DimensionTexts{"22", std::nullopt}));
  EXPECT_EQ(BuiltInShapeOf("鋼管"), BuiltInShape::Pipe);
  EXPECT_EQ(BuiltInShapeOf("鋼管 "), BuiltInShape::None);
}

}  // namespace
}  // namespace sections

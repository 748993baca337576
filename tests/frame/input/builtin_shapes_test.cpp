#include "frame/input/builtin_shapes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <optional>
#include <string>

namespace frame {
namespace {

// Expected values to the eight significant digits they are given with.
void ExpectNear8(double actual, double expected, const std::string& what) {
  EXPECT_NEAR(actual, expected, std::abs(expected) * 5e-8) << what;
}

struct ShapeCase {
  BuiltInShape Shape;
  double First, Second;
  // A, IyB, IzB, ie, ZyB, ZzB, IxB', ZxB'
  double A, IyB, IzB, Ie, ZyB, ZzB, IxB, ZxB;
};

TEST(BuiltInShapes, PropertiesOfTheWorkedCases) {
  const ShapeCase cases[] = {
      {BuiltInShape::Pipe, 10, 1, 28.274334, 289.81192, 289.81192, 3.2015621, 57.962384, 57.962384, 579.62384,
       115.92477},
      {BuiltInShape::RoundBar, 4, 0, 12.566371, 12.566371, 12.566371, 1, 6.2831853, 6.2831853, 25.132741, 12.566371},
      // The round bar ignores a second dimension.
      {BuiltInShape::RoundBar, 4, 99, 12.566371, 12.566371, 12.566371, 1, 6.2831853, 6.2831853, 25.132741, 12.566371},
      {BuiltInShape::FlatBar, 10, 1, 10, 0.8333333, 83.333333, 0.28867513, 1.6666667, 16.666667, 3.1233351,
       3.1446541},
      // Standing on its end: the same torsion and ie, the axes exchanged.
      {BuiltInShape::FlatBar, 1, 10, 10, 83.333333, 0.8333333, 0.28867513, 16.666667, 1.6666667, 3.1233351,
       3.1446541},
  };
  for (const ShapeCase& c : cases) {
    const std::string what = "shape " + std::to_string(static_cast<int>(c.Shape)) + " " + std::to_string(c.First) +
                             " x " + std::to_string(c.Second);
    const std::optional<SectionProps> p = BuiltInShapeProps(c.Shape, c.First, c.Second);
    ASSERT_TRUE(p.has_value()) << what;
    ExpectNear8((*p)[kPropA], c.A, what + " A");
    ExpectNear8((*p)[kPropIyB], c.IyB, what + " IyB");
    ExpectNear8((*p)[kPropIzB], c.IzB, what + " IzB");
    ExpectNear8((*p)[kPropIe], c.Ie, what + " ie");
    ExpectNear8((*p)[kPropZyB], c.ZyB, what + " ZyB");
    ExpectNear8((*p)[kPropZzB], c.ZzB, what + " ZzB");
    ExpectNear8((*p)[kPropIxB], c.IxB, what + " IxB'");
    ExpectNear8((*p)[kPropZxB], c.ZxB, what + " ZxB'");
    EXPECT_EQ((*p)[kPropAy], (*p)[kPropA]) << what;
    EXPECT_EQ((*p)[kPropAz], (*p)[kPropA]) << what;
  }
}

TEST(BuiltInShapes, DimensionsThatMakeNoSectionGiveNone) {
  struct Case {
    BuiltInShape Shape;
    double First, Second;
  };
  const Case refused[] = {
      {BuiltInShape::Pipe, 10, 6},   // wall thicker than the radius
      {BuiltInShape::Pipe, 10, 0},   // no wall
      {BuiltInShape::Pipe, 0, 0},    // no diameter
      {BuiltInShape::Pipe, -10, 1},  // a negative diameter
      {BuiltInShape::RoundBar, 0, 5},
      {BuiltInShape::FlatBar, 0, 5},
      {BuiltInShape::FlatBar, 5, 0},
      {BuiltInShape::None, 10, 1},
  };
  for (const Case& c : refused) {
    EXPECT_FALSE(BuiltInShapeProps(c.Shape, c.First, c.Second).has_value())
        << static_cast<int>(c.Shape) << " " << c.First << " " << c.Second;
  }
}

TEST(BuiltInShapes, APipeClosedToTheCentreIsTheRoundBar) {
  const SectionProps pipe = *BuiltInShapeProps(BuiltInShape::Pipe, 30, 15);
  const SectionProps bar = *BuiltInShapeProps(BuiltInShape::RoundBar, 30, 0);
  for (int k : {kPropA, kPropIyB, kPropIzB, kPropIxB, kPropZyB, kPropZxB}) {
    EXPECT_DOUBLE_EQ(pipe[static_cast<std::size_t>(k)], bar[static_cast<std::size_t>(k)]) << k;
  }
}

// Thin tube: the closed thin-walled section of mean radius r and wall t has
// J = 2 pi r^3 t and torsion modulus 2 pi r^2 t; the thick-wall formulas
// differ from them by the order of t / r.
TEST(BuiltInShapes, AThinPipeTwistsAsTheThinTubeFormula) {
  const double d = 1000, t = 1, r = (d - t) / 2;
  const SectionProps p = *BuiltInShapeProps(BuiltInShape::Pipe, d, t);
  const double pi = std::numbers::pi;
  EXPECT_NEAR(p[kPropIxB] / (2 * pi * r * r * r * t), 1, 2e-6);
  EXPECT_NEAR(p[kPropZxB] / (2 * pi * r * r * t), 1, 1.5e-3);
  EXPECT_NEAR(p[kPropA] / (2 * pi * r * t), 1, 1e-12);
}

// Solid rectangle of short side a and long side b: the torsion constant by
// the exact series J = a^3 b / 3 [1 - 192 a / (pi^5 b) sum tanh(n pi b / 2a) / n^5]
// (n odd), and the torsion modulus against the textbook coefficient alpha of
// tau = T / (alpha a^2 b).
double ExactRectangleTorsion(double a, double b) {
  const double pi = std::numbers::pi;
  double sum = 0;
  for (int n = 1; n < 200; n += 2) sum += std::tanh(n * pi * b / (2 * a)) / std::pow(n, 5);
  return a * a * a * b / 3 * (1 - 192 * a / (std::pow(pi, 5) * b) * sum);
}

TEST(BuiltInShapes, FlatBarTorsionAgainstTheRectangleSolution) {
  struct Case {
    double Ratio;  // b / a
    double Alpha;  // textbook torsion modulus coefficient
    double AlphaTolerance;
  };
  const Case cases[] = {{1, 0.208, 0.005}, {2, 0.246, 0.05}, {4, 0.282, 0.03}, {10, 0.312, 0.01}};
  for (const Case& c : cases) {
    const double a = 6, b = a * c.Ratio;
    for (const auto& [first, second] : {std::pair{b, a}, std::pair{a, b}}) {
      const SectionProps p = *BuiltInShapeProps(BuiltInShape::FlatBar, first, second);
      EXPECT_NEAR(p[kPropIxB] / ExactRectangleTorsion(a, b), 1, 0.003) << "b/a " << c.Ratio;
      EXPECT_NEAR(p[kPropZxB] / (c.Alpha * a * a * b), 1, c.AlphaTolerance) << "b/a " << c.Ratio;
      EXPECT_DOUBLE_EQ(p[kPropIe], a / std::sqrt(12.0)) << "the weak axis, b/a " << c.Ratio;
    }
  }
}

TEST(BuiltInShapes, KindNamesCaptionsAndSizeTexts) {
  EXPECT_EQ(BuiltInShapeOf("鋼管"), BuiltInShape::Pipe);
  EXPECT_EQ(BuiltInShapeOf("丸鋼"), BuiltInShape::RoundBar);
  EXPECT_EQ(BuiltInShapeOf("平鋼"), BuiltInShape::FlatBar);
  EXPECT_EQ(BuiltInShapeOf("角形鋼管"), BuiltInShape::None) << "a library shape with its own table";
  EXPECT_EQ(BuiltInShapeOf("任意"), BuiltInShape::None);

  EXPECT_EQ(BuiltInDimensionCaptions(BuiltInShape::Pipe), (std::array<std::string, 2>{"外径(mm)", "肉厚(mm)"}));
  EXPECT_EQ(BuiltInDimensionCaptions(BuiltInShape::RoundBar)[0], "外径(mm)");
  EXPECT_EQ(BuiltInDimensionCaptions(BuiltInShape::FlatBar), (std::array<std::string, 2>{"幅(mm)", "板厚(mm)"}));

  EXPECT_EQ(BuiltInSizeText(BuiltInShape::Pipe, "100", "5"), "φ100xt5");
  EXPECT_EQ(BuiltInSizeText(BuiltInShape::RoundBar, "22", "7"), "φ22");
  EXPECT_EQ(BuiltInSizeText(BuiltInShape::FlatBar, "50", "6"), "50xt6");

  struct Split {
    const char* Size;
    DimensionTexts Texts;
  };
  const Split splits[] = {
      {"φ100xt5", {"100", "5"}},
      {"φ22", {"22", std::nullopt}},
      {"50xt6", {"50", "6"}},
      {"φφ3", {"φ3", std::nullopt}},  // one mark only
      {"1xt2xt3", {"1", "2xt3"}},       // cut at the first
  };
  for (const Split& s : splits) EXPECT_EQ(SplitBuiltInSize(s.Size), s.Texts) << s.Size;
}

TEST(BuiltInShapes, UnitKindOfEachProperty) {
  const int expected[kSectionPropCount] = {0, 1, 1, 3, 2, 2, 1, 2, 0, 0};
  for (int k = 0; k < kSectionPropCount; ++k) EXPECT_EQ(SectionPropUnitKind(k), expected[k]) << k;
}

}  // namespace
}  // namespace frame

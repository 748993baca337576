// Buckling of a member pinned at both ends over its whole length: the
// Rankine load up to a slenderness of 107, the Euler load above it, and the
// safety factor against the member's compression.

#include <gtest/gtest.h>

#include "common/engineering/buckling.h"
#include "frame/results/member_buckling.h"
#include "frame/results/result_text.h"

namespace frame {
namespace {

// Area and radius of gyration are set; the rest of the record keeps its defaults.
MaterialRecord Section(double area, double ie) {
  MaterialRecord m;
  m.A = area;
  m.Ie = ie;
  return m;
}

TEST(MemberBuckling, RankineUpToSlenderness107EulerAbove) {
  const MaterialRecord m = Section(5000, 50);
  struct Case {
    double lengthMm;
    bool rankine;
  };
  // The slenderness is the length over the radius of gyration 50: 5350 gives exactly 107 and still
  // takes Rankine, 5350.5 gives 107.01 and takes Euler. The other two lie well off the limit, at
  // 40 and 180.
  const Case cases[] = {{5350, true}, {5350.5, false}, {2000, true}, {9000, false}};
  for (const Case& c : cases) {
    const auto loads = engineering::CalcBucklingLoads(1.0, c.lengthMm, m.A, m.Ie, 0);
    // If both formulas gave the same load, the check below could not tell which was chosen.
    ASSERT_NE(loads.Rankine, loads.Euler);
    const auto b = CalcMemberBuckling(m, c.lengthMm, 1.0, 1.0, 0, 4);
    ASSERT_TRUE(b) << c.lengthMm;
    EXPECT_DOUBLE_EQ(b->Load, c.rankine ? loads.Rankine : loads.Euler) << c.lengthMm;
    EXPECT_EQ(b->LoadText, ResultText(b->Load, 4));
  }
}

TEST(MemberBuckling, LengthIsTakenInMillimetresAndTheLoadInTheResultsForceUnit) {
  const MaterialRecord m = Section(5000, 50);
  const auto mm = engineering::CalcBucklingLoads(1.0, 2000, m.A, m.Ie, 0);
  // The length is divided by its factor, 200 / 0.1 = 2000 mm, and the load is multiplied by the
  // force factor. At slenderness 40 the Rankine load applies.
  const auto b = CalcMemberBuckling(m, 200, 0.1, 9.80665, 0, 4);  // 200 cm, newtons
  ASSERT_TRUE(b);
  EXPECT_DOUBLE_EQ(b->Load, mm.Rankine * 9.80665);
}

TEST(MemberBuckling, SafetyAgainstCompressionOnly) {
  const MaterialRecord m = Section(5000, 50);
  const double load = CalcMemberBuckling(m, 3000, 1, 1, 0, 4)->Load;
  struct Case {
    double compression;
    const char* safety;  // nullptr: the formatted factor
    double factor;
  };
  // Compressions are fractions of the load, so the factor is known beforehand: load / 4 gives 4. A
  // factor of 999998 is still printed, one of 1e6 becomes asterisks, as do zero and negative
  // compression.
  const Case cases[] = {
      {load / 4, nullptr, 4},        {load / 999998, nullptr, 999998},
      {load / 1e6, "*****", 0},   {0, "*****", 0},
      {-load / 4, "*****", 0},
  };
  for (const Case& c : cases) {
    const auto b = CalcMemberBuckling(m, 3000, 1, 1, c.compression, 4);
    ASSERT_TRUE(b);
    if (c.safety != nullptr) {
      EXPECT_EQ(b->SafetyText, c.safety) << c.compression;
    } else {
      EXPECT_EQ(b->SafetyText, ResultText(c.factor, 4)) << c.compression;
    }
  }
}

// Each of these returns an empty optional, even with a compression of 10 given, so callers must
// test the result before using it.
TEST(MemberBuckling, NoValueWithoutRadiusOfGyrationOrLength) {
  EXPECT_FALSE(CalcMemberBuckling(Section(5000, 0), 3000, 1, 1, 10, 4));
  EXPECT_FALSE(CalcMemberBuckling(Section(5000, -5), 3000, 1, 1, 10, 4));
  EXPECT_FALSE(CalcMemberBuckling(Section(5000, 50), 0, 1, 1, 10, 4));
}

}  // namespace
}  // namespace frame

#include "common/engineering/buckling.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

namespace engineering {
namespace {

// Expected loads computed independently of this code (slenderness s = l / sqrt(n) / k, Rankine
// sigma A / (a s^2 + 1), Tetmajer (1 - b s) sigma A, Euler pi^2 E A / s^2 with
// pi = 3.14159265358979, pi^2 = 9.869604401089338), compared to a relative
// tolerance of 1e-10.
TEST(CalcBucklingLoadsTest, HandComputedLoadsAndFlags) {
  struct Case {
    const char* name;
    double n, l, A, k;
    std::int16_t material_class;
    double rankine, tetmajer, euler;
    std::int16_t rankine_flag, tetmajer_flag, euler_flag;
  };
  const Case cases[] = {
      // s = 100: 34000 / (4/3 + 1); 0.632 x 31000; 2100 pi^2.
      {"mild steel, pinned, s 100", 1, 3000, 1000, 30, 0, 14571.428571428571, 19592, 20726.16924228761, 1, 0, 1},
      // s = 200: 12500 / (40000/9000 + 1); 0.15 x 15150; 250 pi^2.
      {"wrought iron, fixed both ends, s 200", 4, 4000, 500, 10, 1, 2295.9183673469388, 2272.5, 2467.4011002723346, 1, 1, 0},
      // s = 80: 98000 / 2.28; 0.852 x 67000; 6875 pi^2.
      {"hard steel, fixed-free, s 80", 0.25, 1000, 2000, 25, 2, 42982.456140350877, 57084, 67853.5302574892, 0, 0, 1},
      // s = 5000 / sqrt(2.046) / 40 = 87.38908624603481: 34000 / (s^2/7500 + 1);
      // (1 - 0.00368 s) 31000; 21000000 pi^2 / s^2.
      {"mild steel, fixed-pinned, s 87.39", 2.046, 5000, 1000, 40, 0, 16846.30287374879, 21030.65304105235, 27139.675052621093, 0, 0, 1},
  };
  for (const Case& c : cases) {
    const BucklingLoads r = CalcBucklingLoads(c.n, c.l, c.A, c.k, c.material_class);
    EXPECT_NEAR(r.Rankine, c.rankine, std::fabs(c.rankine) * 1e-10) << c.name;
    EXPECT_NEAR(r.Tetmajer, c.tetmajer, std::fabs(c.tetmajer) * 1e-10) << c.name;
    EXPECT_NEAR(r.Euler, c.euler, std::fabs(c.euler) * 1e-10) << c.name;
    EXPECT_EQ(r.RankineFlag, c.rankine_flag) << c.name;
    EXPECT_EQ(r.TetmajerFlag, c.tetmajer_flag) << c.name;
    EXPECT_EQ(r.EulerFlag, c.euler_flag) << c.name;
  }
}

// Each limit belongs to the outside of its formula: Euler outside up to and
// including its limit, Rankine and Tetmajer from their limits on.
TEST(CalcBucklingLoadsTest, FlagsAtTheLimits) {
  struct Case { std::int16_t material_class; double s; std::int16_t rankine, tetmajer, euler; };
  const Case cases[] = {
      {0, 107, 1, 1, 1}, {0, 108, 1, 1, 0}, {0, 89, 0, 0, 1},  {0, 90, 1, 0, 1},
      {0, 104, 1, 0, 1}, {0, 105, 1, 1, 1}, {1, 123, 1, 1, 1}, {1, 124, 1, 1, 0},
      {1, 109, 0, 0, 1}, {1, 110, 1, 0, 1}, {1, 112, 1, 1, 1}, {2, 93, 1, 1, 1},
      {2, 94, 1, 1, 0},  {2, 84, 0, 0, 1},  {2, 85, 1, 0, 1},  {2, 90, 1, 1, 1},
  };
  for (const Case& c : cases) {
    // n = 1, k = 1: the slenderness is the length, exactly.
    const BucklingLoads r = CalcBucklingLoads(1, c.s, 100, 1, c.material_class);
    EXPECT_EQ(r.RankineFlag, c.rankine) << "class " << c.material_class << " s " << c.s;
    EXPECT_EQ(r.TetmajerFlag, c.tetmajer) << "class " << c.material_class << " s " << c.s;
    EXPECT_EQ(r.EulerFlag, c.euler) << "class " << c.material_class << " s " << c.s;
  }
}

TEST(CalcBucklingLoadsTest, UnknownClassGivesZeroLoads) {
  for (const std::int16_t material_class : {std::int16_t{3}, std::int16_t{-1}}) {
    const BucklingLoads r = CalcBucklingLoads(1, 3000, 1000, 30, material_class);
    EXPECT_EQ(r.Rankine, 0);
    EXPECT_EQ(r.Tetmajer, 0);
    EXPECT_EQ(r.Euler, 0);
    EXPECT_EQ(r.EulerFlag, 0);
    EXPECT_EQ(r.RankineFlag, 1);
    EXPECT_EQ(r.TetmajerFlag, 1);
  }
}

TEST(CalcBucklingLoadsTest, ZeroAreaGivesZeroLoads) {
  const BucklingLoads r = CalcBucklingLoads(1, 3000, 0, 30, 0);
  EXPECT_EQ(r.Rankine, 0);
  EXPECT_EQ(r.Tetmajer, 0);
  EXPECT_EQ(r.Euler, 0);
}

TEST(CalcBucklingLoadsTest, NoSlendernessWithoutPositiveNAndNonZeroKAndL) {
  struct Case { const char* name; double n, l, k; };
  const Case cases[] = {
      {"n zero", 0, 3000, 30},
      {"n negative", -1, 3000, 30},
      {"k zero", 1, 3000, 0},
      {"l zero", 1, 0, 30},
  };
  for (const Case& c : cases) {
    EXPECT_THROW(CalcBucklingLoads(c.n, c.l, 1000, c.k, 0), std::invalid_argument) << c.name;
  }
}

}  // namespace
}  // namespace engineering

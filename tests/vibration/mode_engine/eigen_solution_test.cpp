// The lowest modes of K φ = λ M φ: closed forms of small pairs, the order
// of the modes whatever the order of the rows, the failures named by row,
// and random pairs against LAPACK's generalised symmetric solver (scipy),
// solved whole and by the shift-invert iteration, with and without massless
// rows.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>

#include "tests/vibration/mode_engine/eigen_oracle.h"
#include "vibration/mode_engine/eigen_solution.h"

namespace vibration::mode {
namespace {

GeneralizedProblem Diagonal(const std::vector<double>& k, const std::vector<double>& m) {
  GeneralizedProblem p;
  p.Order = static_cast<int>(k.size());
  for (int i = 0; i < p.Order; ++i) {
    p.Stiffness.push_back({i, i, k[static_cast<std::size_t>(i)]});
    p.Mass.push_back({i, i, m[static_cast<std::size_t>(i)]});
  }
  return p;
}

double EigenLength(const std::vector<double>& v) {
  double s = 0;
  for (double x : v) s += x * x;
  return std::sqrt(s);
}

TEST(EigenSolution, TwoByTwoClosedForm) {
  // λ = (a+d)/2 ± √(((a−d)/2)² + b²) with M = I; an entry below the
  // diagonal stands for the one above it.
  const double a = 7, b = -2.5, d = 3;
  GeneralizedProblem p;
  p.Order = 2;
  p.Stiffness = {{0, 0, a}, {1, 0, b}, {1, 1, d}};
  p.Mass = {{0, 0, 1}, {1, 1, 1}};
  const EigenSolution s = SolveLowestModes(p, 2);
  ASSERT_EQ(s.Status, EigenStatus::Solved);
  ASSERT_EQ(s.Lambda.size(), 2u);
  const double r = std::sqrt((a - d) * (a - d) / 4 + b * b);
  EXPECT_NEAR(s.Lambda[0], (a + d) / 2 - r, 1e-13);
  EXPECT_NEAR(s.Lambda[1], (a + d) / 2 + r, 1e-13);
  for (int k = 0; k < 2; ++k) {
    const auto& v = s.Vectors[static_cast<std::size_t>(k)];
    EXPECT_NEAR(EigenLength(v), 1, 1e-14);
    EXPECT_NEAR(a * v[0] + b * v[1], s.Lambda[static_cast<std::size_t>(k)] * v[0], 1e-12);
    EXPECT_GT(std::max(std::fabs(v[0]), std::fabs(v[1])), 0);
    EXPECT_GT(std::fabs(v[0]) >= std::fabs(v[1]) ? v[0] : v[1], 0) << "largest component positive";
  }
}

TEST(EigenSolution, LowestModesAscendingWhateverTheRowOrder) {
  // The rows hold the eigenvalues out of order; the three lowest come back
  // ascending, each with its own row as vector, also from the iteration.
  const std::vector<double> k = {5, 1, 30, 3, 2, 4, 8, 0.5};
  const std::vector<double> m = {1, 1, 2, 1, 1, 1, 2, 1};
  for (const int dense : {kDenseMassRows, 2}) {
    const EigenSolution s = SolveLowestModes(Diagonal(k, m), 3, dense);
    ASSERT_EQ(s.Status, EigenStatus::Solved);
    EXPECT_EQ(s.Iterative, dense == 2);
    ASSERT_EQ(s.Lambda.size(), 3u);
    EXPECT_NEAR(s.Lambda[0], 0.5, 1e-12);
    EXPECT_NEAR(s.Lambda[1], 1, 1e-12);
    EXPECT_NEAR(s.Lambda[2], 2, 1e-12);
    EXPECT_NEAR(s.Vectors[0][7], 1, 1e-9);
    EXPECT_NEAR(s.Vectors[1][1], 1, 1e-9);
    EXPECT_NEAR(s.Vectors[2][4], 1, 1e-9);
  }
  // More modes asked for than there are rows: all of them.
  EXPECT_EQ(SolveLowestModes(Diagonal(k, m), 20).Lambda.size(), k.size());
}

TEST(EigenSolution, FailuresNameTheRow) {
  struct Case {
    const char* name;
    GeneralizedProblem problem;
    EigenStatus status;
    std::vector<int> rows;  // the rows the failure may name (a sparse factorisation orders the rows its own way)
  };
  GeneralizedProblem indefinite = Diagonal({1, 2, 3}, {1, 1, 1});
  indefinite.Mass.push_back({1, 2, 3});  // [[1, 3], [3, 1]] in rows 1 and 2
  GeneralizedProblem unheld = Diagonal({1, 0, 3}, {1, 0, 1});
  unheld.Stiffness[1].Value = 0;  // row 1: no mass and no stiffness
  std::vector<Case> cases = {
      {"negative mass", Diagonal({1, 2, 3}, {1, -0.5, 1}), EigenStatus::MassNotPositive, {1}},
      {"mass not positive definite", indefinite, EigenStatus::MassNotPositive, {1, 2}},
      {"massless row held by nothing", unheld, EigenStatus::StiffnessSingular, {1}},
      {"no mass", Diagonal({1, 2}, {0, 0}), EigenStatus::NoMass, {-1}},
      {"no rows", GeneralizedProblem{}, EigenStatus::NoFreeDof, {-1}},
  };
  for (const Case& c : cases) {
    for (const int dense : {kDenseMassRows, 1}) {
      const EigenSolution s = SolveLowestModes(c.problem, 1, dense);
      EXPECT_EQ(s.Status, c.status) << c.name;
      EXPECT_NE(std::find(c.rows.begin(), c.rows.end(), s.FailedRow), c.rows.end()) << c.name << ": row " << s.FailedRow;
      EXPECT_TRUE(s.Lambda.empty()) << c.name;
    }
  }
}

// A random pair like a structure's: K from springs between rows (a chain
// and longer links) with a little stiffness to ground, M from consistent
// two-node masses between the rows that carry mass; every massEvery-th row
// without mass (0: all rows carry mass).
GeneralizedProblem RandomPair(int n, int massEvery, unsigned seed) {
  std::mt19937 random(seed);
  const auto uniform = [&random](double a, double b) { return std::uniform_real_distribution<double>(a, b)(random); };
  GeneralizedProblem p;
  p.Order = n;
  const auto spring = [&p](int i, int j, double a) {
    p.Stiffness.push_back({i, i, a});
    p.Stiffness.push_back({j, j, a});
    p.Stiffness.push_back({std::min(i, j), std::max(i, j), -a});
  };
  for (int i = 0; i + 1 < n; ++i) spring(i, i + 1, uniform(1, 10));
  for (int i = 0; i + 7 < n; i += 3) spring(i, i + 7, uniform(0.5, 5));
  for (int i = 0; i < n; ++i) p.Stiffness.push_back({i, i, uniform(0.01, 0.1)});
  std::vector<int> massed;
  for (int i = 0; i < n; ++i) {
    if (massEvery == 0 || i % massEvery != massEvery - 1) massed.push_back(i);
  }
  for (std::size_t k = 0; k + 1 < massed.size(); ++k) {
    const double b = uniform(0.5, 2);
    p.Mass.push_back({massed[k], massed[k], b / 3});
    p.Mass.push_back({massed[k + 1], massed[k + 1], b / 3});
    p.Mass.push_back({massed[k], massed[k + 1], b / 6});
  }
  for (int r : massed) p.Mass.push_back({r, r, uniform(0.01, 0.2)});
  return p;
}

TEST(EigenSolution, RandomPairsAgreeWithLapack) {
  struct Case {
    const char* name;
    int n, massEvery, modes;
    bool iterative;
  };
  const std::vector<Case> cases = {
      {"small, all rows with mass", 40, 0, 10, false},
      {"small, every fifth row massless", 45, 5, 12, false},
      {"large, all rows with mass", 1500, 0, 10, true},
      {"large, every fourth row massless", 1600, 4, 20, true},
  };
  unsigned seed = 11;
  for (const Case& c : cases) {
    const GeneralizedProblem p = RandomPair(c.n, c.massEvery, seed++);
    const EigenSolution s = SolveLowestModes(p, c.modes);
    ASSERT_EQ(s.Status, EigenStatus::Solved) << c.name;
    EXPECT_EQ(s.Iterative, c.iterative) << c.name;
    const test::OracleModes o = test::RunEigenOracle(p, c.modes);
    ASSERT_TRUE(o.Ran) << o.Error;
    ASSERT_EQ(s.Lambda.size(), static_cast<std::size_t>(c.modes)) << c.name;
    ASSERT_EQ(o.Lambda.size(), s.Lambda.size()) << c.name;
    for (std::size_t k = 0; k < s.Lambda.size(); ++k) {
      EXPECT_NEAR(s.Lambda[k] / o.Lambda[k], 1, 1e-10) << c.name << " mode " << k + 1;
      // Vectors up to their sign: |φ · ψ| = 1 for unit vectors of a
      // single eigenvalue (random pairs have no repeated ones).
      double dot = 0;
      for (int r = 0; r < p.Order; ++r) dot += s.Vectors[k][static_cast<std::size_t>(r)] * o.Vectors[k][static_cast<std::size_t>(r)];
      EXPECT_NEAR(std::fabs(dot), 1, 1e-9) << c.name << " mode " << k + 1;
      EXPECT_NEAR(EigenLength(s.Vectors[k]), 1, 1e-13) << c.name;
    }
  }
}

}  // namespace
}  // namespace vibration::mode

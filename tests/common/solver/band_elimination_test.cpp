// The elimination row by row and by panels of pivots on one and on several
// threads, on bands shaped like stiffnesses: rows whose couplings end at
// different columns, couplings of exactly zero, pivots that are zero or no
// number. Every way must leave the same bits in the band, stop at the same
// row, report the same rows done, and solve a right-hand side to the same
// bits.

#include "common/solver/band_elimination.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <span>
#include <string>
#include <vector>

namespace solver {
namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();

struct BandCase {
  const char* name;
  std::int64_t eqCount;
  std::int64_t halfBand;
  double zeroShare;  // share of couplings inside a row's reach that are exactly zero
  // Applied to the band once it is filled: a zero pivot, a term that is no
  // number, terms so small that their scaled values underflow.
  void (*mark)(BandFactors&);
  std::int64_t failsAt;  // the row of the first unusable pivot: 0 none, -1 one after the marked term
};

// A diagonally dominant band: the elimination meets no zero pivot unless a
// case puts one in. Each row reaches a column of its own.
BandFactors MakeBand(const BandCase& c, unsigned seed) {
  BandFactors f;
  f.eqCount = c.eqCount;
  f.halfBand = c.halfBand;
  f.band.assign(static_cast<std::size_t>(c.eqCount + 1) * f.Width(), 0.0);
  std::mt19937_64 random(seed);
  std::uniform_real_distribution<double> value(-1.0, 1.0);
  std::uniform_real_distribution<double> share(0.0, 1.0);
  for (std::int64_t i = 1; i <= c.eqCount; ++i) {
    const std::int64_t m = f.RowWidth(i);
    const std::int64_t reach = 1 + static_cast<std::int64_t>(share(random) * static_cast<double>(m));
    double sum = 0;
    for (std::int64_t k = 2; k <= std::min(reach, m); ++k) {
      if (share(random) < c.zeroShare) continue;
      const double v = value(random) * std::pow(10.0, static_cast<int>(share(random) * 6) - 3);
      f.Row(i)[k] = v;
      sum += std::fabs(v);
    }
    f.Row(i)[1] = 2 * sum + 1 + share(random);
  }
  // The column sums of the lower half keep the dominance.
  for (std::int64_t i = 1; i <= c.eqCount; ++i)
    for (std::int64_t k = 2; k <= f.RowWidth(i); ++k) f.Row(i + k - 1)[1] += 2 * std::fabs(f.Row(i)[k]);
  if (c.mark) c.mark(f);
  return f;
}

struct Eliminated {
  BandFactors factors;
  std::int64_t failedRow = 0;
  std::int64_t rowsDone = 0;
};

Eliminated Eliminate(BandFactors f, int threads) {
  Eliminated e;
  const RowDone rowDone = [&e] { ++e.rowsDone; };
  if (threads == 0) {
    std::vector<double> pivotRow;
    e.failedRow = EliminateRowByRow(f, pivotRow, rowDone);
  } else {
    e.failedRow = EliminateByPanels(f, threads, rowDone);
  }
  e.factors = std::move(f);
  return e;
}

::testing::AssertionResult SameBits(std::span<const double> a, std::span<const double> b) {
  if (a.size() != b.size()) return ::testing::AssertionFailure() << a.size() << " against " << b.size() << " entries";
  for (std::size_t i = 0; i < a.size(); ++i)
    if (std::memcmp(&a[i], &b[i], sizeof(double)) != 0)
      return ::testing::AssertionFailure() << "entry " << i << ": " << a[i] << " against " << b[i];
  return ::testing::AssertionSuccess();
}

std::vector<double> RightHandSide(std::int64_t eqCount, unsigned seed) {
  std::mt19937_64 random(seed);
  std::uniform_real_distribution<double> value(-100.0, 100.0);
  std::vector<double> rhs(static_cast<std::size_t>(eqCount) + 1, 0.0);
  for (std::int64_t i = 1; i <= eqCount; ++i) rhs[static_cast<std::size_t>(i)] = value(random);
  return rhs;
}

class Elimination : public ::testing::TestWithParam<BandCase> {};

TEST_P(Elimination, ByPanelsGivesTheBitsOfRowByRow) {
  const BandCase& c = GetParam();
  for (unsigned seed : {1u, 2u, 3u}) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    const BandFactors band = MakeBand(c, seed);
    const Eliminated rowByRow = Eliminate(band, 0);
    if (c.failsAt >= 0) {
      EXPECT_EQ(rowByRow.failedRow, c.failsAt);
    } else {
      EXPECT_GT(rowByRow.failedRow, 20);
    }
    EXPECT_EQ(rowByRow.rowsDone, rowByRow.failedRow == 0 ? std::max<std::int64_t>(c.eqCount - 1, 0)
                                                         : rowByRow.failedRow - 1);
    for (int threads : {1, 3}) {
      SCOPED_TRACE(std::to_string(threads) + " threads");
      const Eliminated panels = Eliminate(band, threads);
      EXPECT_EQ(panels.failedRow, rowByRow.failedRow);
      EXPECT_EQ(panels.rowsDone, rowByRow.rowsDone);
      if (rowByRow.failedRow != 0) continue;  // a failed band is not used
      EXPECT_TRUE(SameBits(panels.factors.band, rowByRow.factors.band));
      // The factors by panels know where their rows end; the substitutions
      // leave out what lies beyond, also once a value is no number.
      for (bool withInfinity : {false, true}) {
        std::vector<double> a = RightHandSide(c.eqCount, seed);
        if (withInfinity && c.eqCount > 2) a[static_cast<std::size_t>(c.eqCount / 2)] = kInf;
        std::vector<double> b = a;
        SolveWithFactors(rowByRow.factors, a);
        SolveWithFactors(panels.factors, b);
        EXPECT_TRUE(SameBits(a, b)) << (withInfinity ? "with an infinite load" : "");
      }
    }
  }
}

// Row and column 37 all zero: its pivot stays zero.
void ZeroPivotAt37(BandFactors& f) {
  for (std::int64_t k = 1; k <= f.RowWidth(37); ++k) f.Row(37)[k] = 0;
  for (std::int64_t i = std::max<std::int64_t>(1, 37 - f.halfBand + 1); i < 37; ++i) f.Row(i)[37 - i + 1] = 0;
}
void InfiniteCouplingAt20(BandFactors& f) { f.Row(20)[3] = kInf; }
void NotANumberOnDiagonalAt50(BandFactors& f) { f.Row(50)[1] = std::nan(""); }
void UnderflowingScaledTerms(BandFactors& f) {
  for (std::int64_t i = 1; i <= f.eqCount; i += 3) {
    f.Row(i)[1] = 1e300;
    for (std::int64_t k = 2; k <= f.RowWidth(i); k += 2)
      if (f.Row(i)[k] != 0) f.Row(i)[k] = 1e-30;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Bands, Elimination,
    ::testing::Values(BandCase{"OneEquation", 1, 6, 0.0, nullptr, 0}, BandCase{"TwoEquations", 2, 6, 0.0, nullptr, 0},
                      BandCase{"Narrow", 60, 6, 0.3, nullptr, 0},
                      BandCase{"HalfBandBeyondTheMatrix", 40, 64, 0.2, nullptr, 0},
                      BandCase{"SeveralPanels", 400, 90, 0.3, nullptr, 0},
                      BandCase{"MostlyZeroCouplings", 300, 48, 0.85, nullptr, 0},
                      BandCase{"ZeroPivot", 120, 30, 0.3, ZeroPivotAt37, 37},
                      BandCase{"InfiniteCoupling", 120, 30, 0.3, InfiniteCouplingAt20, -1},
                      BandCase{"PivotNotANumber", 120, 30, 0.3, NotANumberOnDiagonalAt50, 50},
                      BandCase{"UnderflowingScaledTerms", 200, 40, 0.2, UnderflowingScaledTerms, 0}),
    [](const ::testing::TestParamInfo<BandCase>& i) { return std::string(i.param.name); });

// A pivot below the caller's smallest usable one stops both ways at its row,
// and the rows before it are reported done; without a threshold the same
// band is eliminated to the end. Row 37 of a dominant band is scaled so
// that its pivot, and every term that reaches it, is tiny: the eliminated
// pivot stays tiny too.
TEST(SmallestPivot, StopsAtTheFirstPivotBelowItInEveryWay) {
  BandCase c{"Small", 120, 30, 0.3, nullptr, 0};
  BandFactors band = MakeBand(c, 7);
  for (std::int64_t k = 1; k <= band.RowWidth(37); ++k) band.Row(37)[k] *= 1e-18;
  for (std::int64_t i = std::max<std::int64_t>(1, 37 - band.halfBand + 1); i < 37; ++i) band.Row(i)[37 - i + 1] *= 1e-18;
  for (int threads : {0, 1, 3}) {
    SCOPED_TRACE(std::to_string(threads) + " threads (0: row by row)");
    Eliminated e;
    BandFactors f = band;
    const RowDone rowDone = [&e] { ++e.rowsDone; };
    std::vector<double> pivotRow;
    e.failedRow = threads == 0 ? EliminateRowByRow(f, pivotRow, rowDone, 1e-10)
                               : EliminateByPanels(f, threads, rowDone, 1e-10);
    EXPECT_EQ(e.failedRow, 37);
    EXPECT_EQ(e.rowsDone, 36);
    EXPECT_LT(std::fabs(f.Row(37)[1]), 1e-10);
    EXPECT_GT(std::fabs(f.Row(37)[1]), 0.0);
    EXPECT_EQ(Eliminate(band, threads).failedRow, 0);
  }
  EXPECT_TRUE(UsablePivot(-1e-10, 1e-10));
  EXPECT_FALSE(UsablePivot(-9.9e-11, 1e-10));
  EXPECT_FALSE(UsablePivot(0.0));
  EXPECT_TRUE(UsablePivot(1e-300));
  EXPECT_FALSE(UsablePivot(kInf));
  EXPECT_FALSE(UsablePivot(std::nan(""), 1e-10));
}

// ---- The band's memory ---------------------------------------------------------

// A band is all zeros, written on several threads, whatever the band before
// it held; it takes the memory of the band before while that holds it and is
// not twice its size, so that no new page is touched.
TEST(BandMemory, ClearedBandsAreZeroAndReuseMemoryThatFits) {
  BandFactors factors;
  auto allZero = [&factors] {
    return std::all_of(factors.band.begin(), factors.band.end(), [](double v) { return v == 0.0; });
  };
  auto rowsOf = [&factors] { return static_cast<std::size_t>(factors.eqCount + 1) * factors.Width(); };
  struct Step {
    std::int64_t eqCount, halfBand;
    bool sameMemory;
  };
  // 20 000 x 120 equations fill three of the chunks the threads zero.
  const Step steps[] = {{20000, 120, false}, {20000, 120, true}, {16000, 120, true}, {20000, 96, true},
                        {30000, 120, false}, {900, 60, false}};
  for (const Step& s : steps) {
    SCOPED_TRACE(std::to_string(s.eqCount) + " x " + std::to_string(s.halfBand));
    std::fill(factors.band.begin(), factors.band.end(), 1.5);
    factors.rowEnd.assign(5, 3);
    const double* memory = factors.band.data();
    const std::size_t capacity = factors.band.capacity();
    ClearBand(factors, s.eqCount, s.halfBand, 3);
    EXPECT_EQ(factors.eqCount, s.eqCount);
    EXPECT_EQ(factors.halfBand, s.halfBand);
    EXPECT_TRUE(factors.rowEnd.empty());
    EXPECT_EQ(factors.band.size(), rowsOf());
    EXPECT_TRUE(allZero());
    if (s.sameMemory) {
      EXPECT_EQ(factors.band.data(), memory);
      EXPECT_EQ(factors.band.capacity(), capacity);
    } else {
      EXPECT_EQ(factors.band.capacity(), rowsOf()) << "memory for this band alone";
    }
  }
}

}  // namespace
}  // namespace solver

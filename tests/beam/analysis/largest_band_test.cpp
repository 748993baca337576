// The values the picture's largest-value searches can end on: those from
// LargestBandFloor up are stored as their shown doubles, the others as
// the doubles nearest to them. Whatever the others become within what
// that changes (a few units in their last place, or 0 within the
// rounding), a search over them ends on the same value at the same place
// as over the values themselves.

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

#include "beam/analysis/shown_values.h"
#include "beam/document/beam_tables.h"

namespace {

using beam::ClearlyLarger;
using beam::LargestBandFloor;

// The search as the picture runs it: from -999 upwards, a later value
// replacing the kept one only when clearly larger.
std::pair<double, std::size_t> Search(const std::vector<double>& v, double rounding) {
  double best = -999;
  std::size_t at = v.size();
  for (std::size_t i = 0; i < v.size(); ++i)
    if (ClearlyLarger(std::fabs(v[i]), best, rounding)) best = std::fabs(v[i]), at = i;
  return {best, at};
}

double Moved(double v, double rounding, std::mt19937_64& rng) {
  if (std::fabs(v) <= rounding && rng() % 2 == 0) return 0;
  const int units = static_cast<int>(rng() % 9) - 4;
  double w = v;
  for (int k = 0; k < std::abs(units); ++k) w = std::nextafter(w, units > 0 ? INFINITY : -INFINITY);
  return w;
}

TEST(LargestBand, SearchEndsOnTheSameValueWhateverTheValuesBelowTheFloorBecome) {
  std::mt19937_64 rng(20261229);
  std::uniform_real_distribution<double> unit(0, 1);
  int found = 0, whole = 0;
  for (int trial = 0; trial < 3000; ++trial) {
    // Values near one another at the top (a parabola's peak sampled, a
    // plateau, values a few units apart) and spread below.
    const std::size_t n = 2 + rng() % 60;
    const double top = std::ldexp(1.0 + unit(rng), static_cast<int>(rng() % 80) - 40);
    const double rounding = trial % 3 == 0 ? 0 : top * std::pow(10.0, -30 + 25 * unit(rng));
    std::vector<double> v(n);
    for (std::size_t i = 0; i < n; ++i) {
      const double spread = std::pow(10.0, -16 + 16 * unit(rng) * unit(rng));
      v[i] = (rng() % 2 ? 1 : -1) * top * (1 - spread * unit(rng));
      if (rng() % 4 == 0) v[i] = std::nextafter(v[(i + n - 1) % n], 0.0);  // a neighbour a unit away
    }
    std::vector<double> sizes(n);
    for (std::size_t i = 0; i < n; ++i) sizes[i] = std::fabs(v[i]);
    const double floor = LargestBandFloor(sizes, rounding);
    if (floor < 0) {
      ++whole;
      continue;
    }
    ++found;
    const auto kept = Search(v, rounding);
    for (int variant = 0; variant < 8; ++variant) {
      std::vector<double> w = v;
      for (double& x : w)
        if (std::fabs(x) < floor) x = Moved(x, rounding, rng);
      // The values from the floor up are stored as themselves; the others
      // moved.
      const auto moved = Search(w, rounding);
      ASSERT_EQ(moved.second, kept.second) << "trial " << trial;
      ASSERT_EQ(moved.first, kept.first) << "trial " << trial;
    }
    // Every value the search could end on is at the floor or above.
    EXPECT_GE(kept.first, floor);
  }
  // Both outcomes are met: a gap found near the largest, and none.
  EXPECT_GT(found, 100);
  EXPECT_GT(whole, 0);
}

TEST(LargestBand, FloorOfClearCases) {
  // One value far above the rest: it alone.
  std::vector<double> one{1.0, 0.5, 0.25};
  const double alone = LargestBandFloor(one, 0);
  EXPECT_GT(alone, 0.5);
  EXPECT_LE(alone, 1.0);
  // Two values within the rounding of each other and a third far below:
  // the floor takes in both and stops above the third.
  std::vector<double> two{10.0, 0.5, 10.0 - 1e-6};
  const double floor = LargestBandFloor(two, 1e-6);
  EXPECT_LE(floor, 10.0 - 1e-6);
  EXPECT_GT(floor, 0.5);
  // Nothing to show apart: every value.
  std::vector<double> none{0.0, 0.0};
  EXPECT_EQ(LargestBandFloor(none, 0), -1);
}

}  // namespace

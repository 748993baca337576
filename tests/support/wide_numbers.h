#pragma once
// A wide table of doubles for the number texts of the reports: zero of
// both signs, the extremes of the type (the largest, the smallest normal,
// subnormals), the places where the texts change their form (1E+15 and
// 1E-05 on both sides), values at and around a tie of the 15th digit,
// values whose shortest text has 16 or 17 digits, whole numbers, and
// pseudo-random values over every decade, each of both signs. Not finite
// values only when asked for.

#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

namespace testsupport {

inline std::vector<double> WideNumbers(bool withNonFinite = false) {
  using L = std::numeric_limits<double>;
  std::vector<double> v = {0.0,
                           L::max(),
                           L::min(),
                           L::denorm_min(),
                           2.2250738585072009e-308,  // the largest subnormal
                           1e15,
                           999999999999999.0,
                           999999999999999.5,
                           1e15 - 0.25,
                           1.0000000000000001e15,
                           1e-5,
                           9.99999999999999e-6,
                           9.999999999999995e-6,
                           1.00000000000000005e-5,
                           1e-4,
                           0.5,
                           0.05,
                           1.0 / 3,
                           2.0 / 3,
                           0.1 + 0.2,
                           1.000000000000005,
                           1.0000000000000049,
                           1.0000000000000051,
                           123456789012345.5,
                           12345678901234.55,
                           0.30000000000000004,
                           4.35e-15,
                           9.5,
                           99999999999999.95,
                           1e22,
                           1e23,
                           9.999999999999999e22,
                           1e100,
                           1e-100,
                           1.7976931348623157e300,
                           32767,
                           32768,
                           2147483647,
                           7850,
                           0.012345678901234567};
  for (int e = -320; e <= 308; ++e) v.push_back(std::pow(10.0, e));
  std::uint64_t state = 0x9E3779B97F4A7C15ull;
  const auto next = [&state] {
    state ^= state << 13;
    state ^= state >> 7;
    state ^= state << 17;
    return state;
  };
  for (int i = 0; i < 20000; ++i) {
    const double mantissa = 1 + static_cast<double>(next() >> 11) / 9007199254740992.0 * 9;
    const int exponent = static_cast<int>(next() % 40) - 20 + (i % 50 == 0 ? static_cast<int>(next() % 560) - 280 : 0);
    v.push_back(mantissa * std::pow(10.0, exponent));
  }
  // Whole numbers and short decimals as the programs' inputs give them.
  for (int i = 0; i < 2000; ++i) v.push_back(static_cast<double>(next() % 2000000) / 1000);
  const std::size_t positive = v.size();
  for (std::size_t i = 0; i < positive; ++i) v.push_back(-v[i]);
  if (withNonFinite) {
    v.push_back(L::infinity());
    v.push_back(-L::infinity());
    v.push_back(L::quiet_NaN());
  }
  return v;
}

}  // namespace testsupport

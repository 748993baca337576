#include "beam/analysis/shown_values.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cstdint>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <limits>

#include "common/format/number_format.h"

namespace beam {
namespace {

constexpr double kPowersOfTen[23] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                               1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// a x 10^k to all the digits of a DoubleDouble.
DoubleDouble TimesPowerOfTen(DoubleDouble a, int k) {
  while (k > 22) {
    a = a * kPowersOfTen[22];
    k -= 22;
  }
  while (k < -22) {
    a = a / kPowersOfTen[22];
    k += 22;
  }
  return k >= 0 ? a * kPowersOfTen[k] : a / kPowersOfTen[-k];
}

constexpr double kHalfWithin = 1e-9;

// The exponent of a positive double's first decimal digit, or one below
// it, from its binary exponent.
int FirstDigitBelow(double magnitude) {
  const int biased = static_cast<int>((std::bit_cast<std::uint64_t>(magnitude) >> 52) & 0x7FF);
  if (biased == 0) return static_cast<int>(std::floor(std::log10(magnitude)));  // below the normal range
  return ((biased - 1023) * 78913) >> 18;
}

// A value's place among the 15-digit numbers: N x 10^(E - 14) with
// 10^14 <= N < 10^15 (N = 0 for zero), as the program's conversion to 15
// digits takes it, halves to the even neighbour.
struct Place15 {
  bool Negative = false;
  std::int64_t N = 0;
  int E = 0;
  bool operator==(const Place15&) const = default;
};

Place15 PlaceOf(DoubleDouble x) {
  Place15 p;
  if (x.hi == 0 || !std::isfinite(x.hi)) return p;
  p.Negative = x.hi < 0;
  const DoubleDouble a = p.Negative ? -x : x;
  int e = FirstDigitBelow(a.hi);
  DoubleDouble y = TimesPowerOfTen(a, 14 - e);
  while (y.hi >= 1e15) {
    ++e;
    y = TimesPowerOfTen(a, 14 - e);
  }
  while (y.hi < 1e14) {
    --e;
    y = TimesPowerOfTen(a, 14 - e);
  }
  double whole = std::floor(y.hi);
  double rest = (y - whole).Value();
  if (rest < 0) {
    whole -= 1;
    rest += 1;
  }
  // A value this near a half of its 15th digit (some 10^-23 of it) is
  // taken for the half: the calculation cannot tell it from one, and an
  // exact half is what a beam of round numbers gives.
  auto n = static_cast<std::int64_t>(whole);
  if (rest > 0.5 + kHalfWithin || (std::fabs(rest - 0.5) <= kHalfWithin && n % 2 != 0)) ++n;
  if (n >= 1000000000000000) {
    n /= 10;
    ++e;
  }
  p.N = n;
  p.E = e;
  return p;
}

std::int64_t PowerOfTen(int k) {
  std::int64_t p = 1;
  for (int i = 0; i < k; ++i) p *= 10;
  return p;
}

// The double of a place's digits rounded to `digits` significant ones,
// halves away from zero.
double RoundedTo(const Place15& p, int digits) {
  if (p.N == 0) return 0;
  const int m = std::clamp(digits, 1, 15);
  const std::int64_t unit = PowerOfTen(15 - m);
  std::int64_t q = p.N / unit;
  int e = p.E;
  if (2 * (p.N % unit) >= unit) ++q;
  if (q >= PowerOfTen(m)) {
    q /= 10;
    ++e;
  }
  char text[40];
  std::snprintf(text, sizeof text, "%s%lldE%d", p.Negative ? "-" : "", static_cast<long long>(q), e - m + 1);
  return std::strtod(text, nullptr);
}

double Ulp(double v) { return std::nextafter(std::fabs(v), std::numeric_limits<double>::infinity()) - std::fabs(v); }

}  // namespace

namespace {

// The decimal of the shortest text of v, to all the digits of a
// DoubleDouble.
DoubleDouble DecimalOf(double v) {
  char text[40];
  const std::to_chars_result r = std::to_chars(text, text + sizeof text, v, std::chars_format::scientific);
  DoubleDouble mantissa;
  int decimals = 0;
  bool point = false;
  const char* c = text;
  const bool negative = *c == '-';
  if (negative) ++c;
  for (; c < r.ptr && *c != 'e'; ++c) {
    if (*c == '.') {
      point = true;
      continue;
    }
    mantissa = mantissa * 10.0 + static_cast<double>(*c - '0');
    if (point) ++decimals;
  }
  int exponent = 0;
  if (c < r.ptr) std::from_chars(c + (c[1] == '+' ? 2 : 1), r.ptr, exponent);
  const DoubleDouble value = TimesPowerOfTen(mantissa, exponent - decimals);
  return negative ? -value : value;
}

}  // namespace

DoubleDouble ExactDecimal(double v) {
  if (v == 0 || !std::isfinite(v)) return v;
  // The unit factors come again and again: the last few are kept.
  struct Kept {
    double Of = 0;
    DoubleDouble Decimal;
  };
  thread_local std::array<Kept, 4> kept{};
  thread_local std::size_t next = 0;
  for (const Kept& k : kept)
    if (k.Of == v) return k.Decimal;
  Kept& k = kept[next];
  next = (next + 1) % kept.size();
  k = {v, DecimalOf(v)};
  return k.Decimal;
}


namespace {

// Whether the double nearest x lies in x's 15-digit place, `ulps` units in
// its last place or more from the place's edges, and every value within
// `within` of x with it, decided from one product with a power of ten
// where that is clear: false where it is not.
bool ClearlyInPlace(DoubleDouble x, double nearest, double ulps, double within = 0) {
  const double magnitude = std::fabs(nearest);
  const int biased = static_cast<int>((std::bit_cast<std::uint64_t>(magnitude) >> 52) & 0x7FF);
  const int e = ((biased - 1023) * 78913) >> 18;  // the first digit's exponent, or one below it
  int k = 14 - e;
  if (k < -21 || k > 22) return false;
  double y = k >= 0 ? magnitude * kPowersOfTen[k] : magnitude / kPowersOfTen[-k];
  if (y >= 1e15) {
    --k;
    y = k >= 0 ? magnitude * kPowersOfTen[k] : magnitude / kPowersOfTen[-k];
  }
  const double fraction = y - std::floor(y);
  // The product's rounding (half a unit in y's last place), the value's
  // part below the double and the units asked for, all as parts of the
  // last of 15 digits (which y's
  // whole numbers count; below 10^14, y's digits are finer still).
  constexpr double kUnit = std::numeric_limits<double>::epsilon();
  const double scale = k >= 0 ? kPowersOfTen[k] : 1 / kPowersOfTen[-k];
  const double reach = y * kUnit * (ulps + 0.51) + (std::fabs(x.lo) + within) * scale * 1.01;
  // Below 10^14 the place's lower edge is a tenth of a unit away.
  return std::fabs(fraction - 0.5) > reach + 1e-9 && y < 1e15 && y - reach > 1e14;
}

}  // namespace

double ShownDouble(DoubleDouble x, bool clearOfEdges) {
  const double nearest = x.hi + x.lo;
  if (nearest == 0 || !std::isfinite(nearest)) return nearest;
  if (ClearlyInPlace(x, nearest, clearOfEdges ? 2 : 0)) return nearest;
  const Place15 target = PlaceOf(x);
  const double ulp = Ulp(nearest);
  const auto in = [&target](double c) { return PlaceOf(DoubleDouble(c)) == target; };
  // The candidates from the nearest outwards, first towards the value.
  const double towards = (DoubleDouble(nearest) - x).hi > 0 ? -1.0 : 1.0;
  double firstIn = 0, firstClear = 0;
  bool haveIn = false, haveClear = false;
  for (int k = 0; k <= 8; ++k) {
    const double step = (k + 1) / 2 * (k % 2 == 1 ? towards : -towards);
    const double c = nearest + step * ulp;
    if (!in(c)) continue;
    if (!clearOfEdges) return c;
    const double u = Ulp(c);
    if (in(c - 2 * u) && in(c + 2 * u)) return c;
    if (!haveClear && in(c - u) && in(c + u)) {
      firstClear = c;
      haveClear = true;
    }
    if (!haveIn) {
      firstIn = c;
      haveIn = true;
    }
  }
  return haveClear ? firstClear : haveIn ? firstIn : nearest;
}

std::string ShownText(DoubleDouble x, std::int16_t digits) {
  return format::FormatSig(RoundedTo(PlaceOf(x), std::max<int>(digits, 3)), digits);
}

bool Decided(DoubleDouble x, double err, std::int16_t digits) {
  if (!(err > 0)) return true;
  // Every value within err of x in x's 15-digit place: the common case,
  // decided from one product.
  const double nearest = x.Value();
  if (nearest != 0 && std::isfinite(nearest) && ClearlyInPlace(x, nearest, 0, err)) return true;
  // Values in one 15-digit place show one text at every digit count.
  if (PlaceOf(x - err) == PlaceOf(x + err)) return true;
  if (ShownText(x - err, digits) == ShownText(x + err, digits)) return true;
  // Within a part of its 15th digit that small the value is the half it
  // is taken for (see PlaceOf).
  const double a = Abs(x);
  return a > 0 && err <= 0.5 * kHalfWithin * std::pow(10.0, std::floor(std::log10(a)) - 14);
}

double LargestBandFloor(std::vector<double>& sizes, double rounding) {
  if (sizes.empty()) return -1;
  const double largest = *std::max_element(sizes.begin(), sizes.end());
  if (!(largest > 0) || !std::isfinite(largest) || !(rounding >= 0)) return -1;
  // Two values a shown double apart each (4 units of 2^-52 at most) and
  // one of them moved to 0 within the rounding still order as the search
  // takes them when they stand this far apart.
  constexpr double kUnit = std::numeric_limits<double>::epsilon();
  const double gap = 3 * rounding + 64 * kUnit * largest;
  const auto near = std::partition(sizes.begin(), sizes.end(), [&](double s) { return s >= largest - 64 * gap; });
  std::sort(sizes.begin(), near, std::greater<>());
  double floor = largest - gap;
  for (auto s = sizes.begin(); s != near; ++s) {
    if (*s >= floor) continue;
    if (*s < floor - gap) return floor;
    floor = *s;
  }
  // The sizes left out lie below largest - 64 gap.
  return near == sizes.end() || floor - gap >= largest - 64 * gap ? floor : -1;
}

}  // namespace beam

#pragma once
// A real held as the unevaluated sum of two doubles (hi + lo, |lo| at most
// half a unit in the last place of hi): about 32 significant digits from
// ordinary double operations, on every platform. The beam's calculation
// carries its loads, its joint solution and the statics of its spans in it,
// so that a value made as the small difference of large ones (a reaction
// beside a long span, the shear of a short element) keeps the digits the
// result table shows.
//
// The sums and products are the error-free transformations of Knuth and
// Dekker (a fused multiply-add where the target has one); each operation
// is accurate to a few units of 2^-104 of its result.

#include <cmath>

namespace beam {

// A little above the relative rounding of one double-double operation
// (2^-104), for the bounds of what the arithmetic leaves uncertain.
inline constexpr double kDdRounding = 1.0e-31;

struct DoubleDouble {
  double hi = 0, lo = 0;

  constexpr DoubleDouble() = default;
  constexpr DoubleDouble(double v) : hi(v) {}  // NOLINT(google-explicit-constructor): a double is one
  constexpr DoubleDouble(double h, double l) : hi(h), lo(l) {}

  // The double nearest to the value.
  double Value() const { return hi + lo; }
};

namespace dd_detail {

inline DoubleDouble QuickTwoSum(double a, double b) {
  const double s = a + b;
  return {s, b - (s - a)};
}

inline DoubleDouble TwoSum(double a, double b) {
  const double s = a + b;
  const double bb = s - a;
  return {s, (a - (s - bb)) + (b - bb)};
}

inline DoubleDouble TwoProduct(double a, double b) {
  const double p = a * b;
#ifdef __FMA__
  return {p, std::fma(a, b, -p)};
#else
  constexpr double kSplit = 134217729.0;  // 2^27 + 1
  const double ta = kSplit * a;
  const double ah = ta - (ta - a), al = a - ah;
  const double tb = kSplit * b;
  const double bh = tb - (tb - b), bl = b - bh;
  return {p, ((ah * bh - p) + ah * bl + al * bh) + al * bl};
#endif
}

}  // namespace dd_detail

inline DoubleDouble operator+(DoubleDouble a, DoubleDouble b) {
  DoubleDouble s = dd_detail::TwoSum(a.hi, b.hi);
  const DoubleDouble t = dd_detail::TwoSum(a.lo, b.lo);
  s.lo += t.hi;
  s = dd_detail::QuickTwoSum(s.hi, s.lo);
  s.lo += t.lo;
  return dd_detail::QuickTwoSum(s.hi, s.lo);
}

inline DoubleDouble operator+(DoubleDouble a, double b) {
  DoubleDouble s = dd_detail::TwoSum(a.hi, b);
  s.lo += a.lo;
  return dd_detail::QuickTwoSum(s.hi, s.lo);
}

inline DoubleDouble operator-(DoubleDouble a) { return {-a.hi, -a.lo}; }
inline DoubleDouble operator-(DoubleDouble a, DoubleDouble b) { return a + (-b); }
inline DoubleDouble operator-(DoubleDouble a, double b) { return a + (-b); }

inline DoubleDouble operator*(DoubleDouble a, double b) {
  DoubleDouble p = dd_detail::TwoProduct(a.hi, b);
  p.lo += a.lo * b;
  return dd_detail::QuickTwoSum(p.hi, p.lo);
}

inline DoubleDouble operator*(DoubleDouble a, DoubleDouble b) {
  DoubleDouble p = dd_detail::TwoProduct(a.hi, b.hi);
  p.lo += a.hi * b.lo + a.lo * b.hi;
  return dd_detail::QuickTwoSum(p.hi, p.lo);
}

inline DoubleDouble operator/(DoubleDouble a, DoubleDouble b) {
  const double q1 = a.hi / b.hi;
  DoubleDouble r = a - b * q1;
  const double q2 = r.hi / b.hi;
  r = r - b * q2;
  const double q3 = r.hi / b.hi;
  return dd_detail::QuickTwoSum(q1, q2) + q3;
}

inline DoubleDouble operator/(DoubleDouble a, double b) { return a / DoubleDouble(b); }

// a times a power of two, which is exact.
inline DoubleDouble Scaled(DoubleDouble a, double powerOfTwo) { return {a.hi * powerOfTwo, a.lo * powerOfTwo}; }

inline DoubleDouble& operator+=(DoubleDouble& a, DoubleDouble b) { return a = a + b; }
inline DoubleDouble& operator-=(DoubleDouble& a, DoubleDouble b) { return a = a - b; }

inline double Abs(DoubleDouble a) { return std::fabs(a.hi + a.lo); }

}  // namespace beam

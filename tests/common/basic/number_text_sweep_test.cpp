// The number texts of every report and file, and their reading, against
// the C library over millions of doubles: the 15 digits are those printf's
// "%.14e" gives (correctly rounded, a tie to the even neighbour), every
// text form is laid out from them by the rules of the forms, and the
// reading of each text is strtod's, bit for bit.
//
// The values: any bit pattern (subnormals, infinities and NaNs among
// them), every binary exponent from 2^-170 to 2^170, the neighbours of
// every power of ten, exact ties of the 15th digit, sixteen-digit texts
// ending in 5 at every decade, the steps into the next decade
// (9.999999999999995 × 10^e), the largest double and its neighbours,
// subnormals, typed decimals and computed values. A run takes
// kDefaultSweep values; ZENK_NUMBER_TEXT_SWEEP=<count> runs that many (a
// long run of a change to these texts: hundreds of millions).

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>

#include "common/basic/number_text.h"

namespace basic {
namespace {

constexpr long kDefaultSweep = 150000;

long SweepCount() {
  const char* text = std::getenv("ZENK_NUMBER_TEXT_SWEEP");
  const long count = text != nullptr ? std::atol(text) : 0;
  return count > 0 ? count : kDefaultSweep;
}

// printf's 15 digits of |v| (finite, not zero) without trailing zeros, and
// the decimal exponent of the first.
struct PrintfDigits {
  std::string digits;
  int exponent = 0;
};

PrintfDigits DigitsOf(double v) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.14e", std::fabs(v));  // d.dddddddddddddde±x
  PrintfDigits d;
  d.digits = std::string(1, buf[0]) + std::string(buf + 2, 14);
  while (d.digits.size() > 1 && d.digits.back() == '0') d.digits.pop_back();
  d.exponent = std::atoi(buf + 17);
  return d;
}

// The digits a text keeps: printf's 15, but for the magnitudes nearest the
// largest double, whose 15 digits round beyond it (1.79769313486232E+308
// reads as no number): the fewest of printf's digits that strtod reads
// back as the value.
PrintfDigits TextDigitsOf(double v) {
  PrintfDigits p = DigitsOf(v);
  std::string padded = p.digits;
  padded.resize(15, '0');
  if (p.exponent != 308 || padded < "179769313486232") return p;
  for (int precision = 15; precision <= 16; ++precision) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*e", precision, std::fabs(v));
    if (std::strtod(buf, nullptr) != std::fabs(v)) continue;
    p.digits = std::string(1, buf[0]) + std::string(buf + 2, static_cast<std::size_t>(precision));
    while (p.digits.size() > 1 && p.digits.back() == '0') p.digits.pop_back();
    break;
  }
  return p;
}

// The plain form laid out from printf's digits: exponent form below
// 1E-04 and from 1E+15 on (at least two exponent digits), a fraction
// without the zero before its point unless leadingZero, whole numbers
// without a point; the forms of the values that are no numbers.
std::string ReferenceText(double v, bool leadingZero) {
  if (std::isnan(v)) return "-1.#IND";
  if (std::isinf(v)) return v < 0 ? "-1.#INF" : "1.#INF";
  if (v == 0) return "0";
  const PrintfDigits p = TextDigitsOf(v);
  const std::string& d = p.digits;
  const int e = p.exponent;
  std::string t;
  if (e < -4 || e >= 15) {
    t = d.substr(0, 1);
    if (d.size() > 1) t += "." + d.substr(1);
    char exponent[16];
    std::snprintf(exponent, sizeof exponent, "E%c%02d", e < 0 ? '-' : '+', std::abs(e));
    t += exponent;
  } else if (e < 0) {
    t = std::string(leadingZero ? "0." : ".") + std::string(static_cast<std::size_t>(-e - 1), '0') + d;
  } else {
    const std::size_t whole = static_cast<std::size_t>(e) + 1;
    t = d.size() <= whole ? d + std::string(whole - d.size(), '0') : d.substr(0, whole) + "." + d.substr(whole);
  }
  return v < 0 ? "-" + t : t;
}

std::uint64_t Bits(double x) { return std::bit_cast<std::uint64_t>(x); }

// strtod's reading of a text, and where it lies: within the normal range
// of a double (the reading must take it), below it (subnormal, or 0 from
// digits that are not all zeros: the reading may refuse it, else must give
// the same), or beyond the range (the reading must refuse it).
enum class Range { Normal, Below, Beyond };

Range Strtod(const std::string& text, double& value) {
  errno = 0;
  char* end = nullptr;
  value = std::strtod(text.c_str(), &end);
  const bool underflow = errno == ERANGE;
  EXPECT_EQ(*end, '\0') << text;
  if (std::isinf(value)) return Range::Beyond;
  if (value == 0) value = 0;  // "-0" reads as 0
  if (underflow || (value != 0 && std::fabs(value) < std::numeric_limits<double>::min())) return Range::Below;
  return Range::Normal;
}

// The plain reading of a text against strtod's.
void ExpectReadAsStrtod(const std::string& text, const std::string& padded) {
  double want = 0, got = 12345;
  const Range range = Strtod(text, want);
  const bool taken = ParsePlainNumber(padded, got);
  if (range == Range::Beyond) {
    ASSERT_FALSE(taken) << text;
    ASSERT_EQ(got, 12345) << text;  // untouched
    return;
  }
  if (range == Range::Normal) {
    ASSERT_TRUE(taken) << text;
  }
  if (taken) {
    ASSERT_EQ(Bits(got), Bits(want)) << text;
  }
}

class Sweep {
 public:
  std::uint64_t Next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 7;
    state_ ^= state_ << 17;
    return state_;
  }
  // The i-th value of the sweep, by kind in turn.
  double Value(long i) {
    using L = std::numeric_limits<double>;
    const std::uint64_t r = Next();
    switch (i % 10) {
      case 0:  // any bit pattern
        return std::bit_cast<double>(r);
      case 1: {  // every binary exponent from 2^-170 to 2^170, any fraction, either sign
        const std::uint64_t exponent = static_cast<std::uint64_t>(1023 - 170 + static_cast<int>(Next() % 341));
        return std::bit_cast<double>((r & 0x800FFFFFFFFFFFFFull) | (exponent << 52));
      }
      case 2: {  // the neighbours of a power of ten, up to 5 steps away
        double p = std::pow(10.0, static_cast<int>(Next() % 632) - 323);
        const int steps = static_cast<int>(r % 11) - 5;
        for (int s = 0; s < std::abs(steps); ++s) p = std::nextafter(p, steps > 0 ? L::infinity() : 0.0);
        return p;
      }
      case 3: {
        // An exact tie: n odd and 5^j n of sixteen digits, so that n / 2^j
        // = 5^j n / 10^j is exactly sixteen digits ending in 5.
        const int j = static_cast<int>(r % 23);
        const double low = 1e15 / std::pow(5.0, j), high = 1e16 / std::pow(5.0, j);
        const double top = std::min(high, 9007199254740990.0);  // below 2^53: exact
        std::uint64_t n = static_cast<std::uint64_t>(low + static_cast<double>(Next() % (1ull << 52)) / 4503599627370496.0 * (top - low));
        n |= 1;
        if (j == 0) n = n / 10 * 10 + 5;
        return std::ldexp(static_cast<double>(n), -j);
      }
      case 4: {  // sixteen digits ending in 5 at any decade (the shortest text a tie)
        char text[40];
        std::snprintf(text, sizeof text, "%llu5e%d", static_cast<unsigned long long>(r % 900000000000000ull + 100000000000000ull),
                      static_cast<int>(Next() % 620) - 322);
        return std::strtod(text, nullptr);
      }
      case 5: {  // the step into the next decade, and its neighbours
        char text[40];
        std::snprintf(text, sizeof text, "9.999999999999995e%d", static_cast<int>(r % 630) - 323);
        double p = std::strtod(text, nullptr);
        const int steps = static_cast<int>(Next() % 7) - 3;
        for (int s = 0; s < std::abs(steps); ++s) p = std::nextafter(p, steps > 0 ? L::infinity() : 0.0);
        return p;
      }
      case 6: {  // the largest doubles and the smallest normal ones
        double p = (r & 1) != 0 ? L::max() : L::min();
        for (std::uint64_t s = 0; s < (r >> 1) % 40; ++s) p = std::nextafter(p, (r & 1) != 0 ? 0.0 : L::infinity());
        return (r & 2) != 0 ? -p : p;
      }
      case 7:  // subnormals and the zeros
        return std::bit_cast<double>((r & 0x8000000000000000ull) | ((r >> 12) % ((i % 1000 == 7) ? 1 : (1ull << 52))));
      case 8:  // typed decimals
        return static_cast<double>(static_cast<std::int64_t>(r % 20000000001ull) - 10000000000ll) /
               std::pow(10.0, static_cast<int>(Next() % 12));
      default:  // computed values
        return std::sin(static_cast<double>(i)) * std::pow(10.0, static_cast<int>(r % 48) - 24);
    }
  }

 private:
  std::uint64_t state_ = 0x243F6A8885A308D3ull;
};

// Every text form of each value is the reference laid out from printf's
// digits, the appending forms are the same bytes, and ToDigits15 gives
// printf's digits; each text reads back as strtod reads it.
TEST(NumberTextSweep, TheTextsArePrintfsDigitsAndReadBackAsStrtodReadsThem) {
  Sweep sweep;
  const long count = SweepCount();
  for (long i = 0; i < count; ++i) {
    const double v = sweep.Value(i);
    const std::string plain = ReferenceText(v, false);
    const std::string str = plain.front() == '-' ? plain : " " + plain;
    ASSERT_EQ(PlainNumberText(v), plain) << i;
    ASSERT_EQ(CStr(v), ReferenceText(v, true)) << i;
    ASSERT_EQ(Str(v), str) << i;
    std::string appended = "x";
    AppendPlainNumberText(appended, v);
    ASSERT_EQ(appended, "x" + plain) << i;
    appended = "x";
    AppendStr(appended, v);
    ASSERT_EQ(appended, "x" + str) << i;
    if (std::isfinite(v)) {
      const Digits15 d = ToDigits15(v);
      if (v == 0) {
        ASSERT_EQ(d.digits, "") << i;
        ASSERT_EQ(d.exponent, 0) << i;
      } else {
        const PrintfDigits p = DigitsOf(v);
        ASSERT_EQ(d.digits, p.digits) << plain;
        ASSERT_EQ(d.exponent, p.exponent) << plain;
      }
    }
    for (const std::string& text : {plain, str, CStr(v)}) {
      if (!std::isfinite(v)) {
        double got = 0;
        ASSERT_FALSE(ParsePlainNumber(text, got)) << text;
        continue;
      }
      ExpectReadAsStrtod(text, text);
      if (HasFatalFailure()) return;
    }
  }
}

// Decimal texts as people and other programs write them, not only as this
// module does: up to 25 digits before and after the point, exponents of
// every size, blanks around: read as strtod reads them, bit for bit, or
// refused beyond the range of a double.
TEST(NumberTextSweep, TypedDecimalsAreReadAsStrtodReadsThem) {
  Sweep sweep;
  const long count = SweepCount();
  for (long i = 0; i < count; ++i) {
    std::string text;
    if (sweep.Next() % 2) text += '-';
    const int whole = static_cast<int>(sweep.Next() % 21), fraction = static_cast<int>(sweep.Next() % 25);
    for (int k = 0; k < whole; ++k) text += static_cast<char>('0' + sweep.Next() % 10);
    if (fraction > 0 || whole == 0) {
      text += '.';
      for (int k = 0; k < std::max(fraction, 1); ++k) text += static_cast<char>('0' + (sweep.Next() % 3 == 0 ? 0 : sweep.Next() % 10));
    }
    if (i % 3 != 0) {
      text += sweep.Next() % 2 ? 'E' : 'e';
      const int sign = static_cast<int>(sweep.Next() % 3);
      if (sign == 1) text += '+';
      if (sign == 2) text += '-';
      text += std::to_string(sweep.Next() % (i % 7 == 0 ? 400 : 40));
    }
    ExpectReadAsStrtod(text, i % 5 == 0 ? " \t" + text + "  " : text);
    if (HasFatalFailure()) return;
  }
}

}  // namespace
}  // namespace basic

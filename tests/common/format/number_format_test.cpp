#include "common/format/number_format.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <random>
#include <string>

#include "common/basic/basic_error.h"
#include "common/basic/format_pattern.h"
#include "common/basic/number_text.h"

namespace {

using format::FormatSigDigits;
using format::CheckNumKey;
using format::NumKeyCheck;
using format::FormatAuto;
using format::FormatAutoTrim;
using format::FormatFixed;
using format::FormatFixedTrim;
using format::FormatSig;
using format::FormatSigN;

enum class Routine { SigDigitsPlain, SigDigitsExp, Fixed, Auto, AutoTrim, FixedTrim, Sig, SigN };

// One formatting call; `n` is the digit count, decimals or SigDigits the
// routine takes (unused by the automatic forms).
struct FormatCase {
  Routine routine;
  double value;
  std::int16_t n;
  const char* text;
};

std::string FormatWith(const FormatCase& c) {
  double v = c.value;
  std::int16_t n = c.n;
  switch (c.routine) {
    case Routine::SigDigitsPlain: return FormatSigDigits(v, n, 0);
    case Routine::SigDigitsExp: return FormatSigDigits(v, n, 1);
    case Routine::Fixed: return FormatFixed(v, n);
    case Routine::Auto: return FormatAuto(v);
    case Routine::AutoTrim: return FormatAutoTrim(v);
    case Routine::FixedTrim: return FormatFixedTrim(v, n);
    case Routine::Sig: return FormatSig(v, n);
    case Routine::SigN: return FormatSigN(v, n);
  }
  return {};
}

TEST(NumberFormatTest, WorkedExamples) {
  using R = Routine;
  const FormatCase cases[] = {
      // The exponent pattern (the exponent switch returns it with the blank).
      {R::SigDigitsExp, 12345.678, 4, " 1.235E+4"},
      {R::SigDigitsExp, 0.0001234, 4, " 1.234E-4"},
      {R::SigDigitsExp, -5, 4, " -5.000E+0"},
      {R::SigDigitsExp, 0, 4, " 0.000E+0"},
      {R::SigDigitsExp, 9.9996, 4, " 1.000E+1"},
      {R::SigDigitsExp, 12345.678, 3, " 1.23E+4"},
      // Material values in their plain branch.
      {R::SigDigitsPlain, 12345.678, 4, " 12350"},
      {R::SigDigitsPlain, 0.012345, 4, " 0.01235"},
      {R::SigDigitsPlain, -0.5, 4, " -.5"},
      {R::SigDigitsPlain, 0.00001234, 4, " 1.234E-05"},
      {R::SigDigitsPlain, 2e18, 4, " 2E+18"},
      {R::SigDigitsPlain, 12345.678, 2, " 12300"},  // counts below 3 act as 3
      {R::SigDigitsPlain, -12345.678, 4, " -12350"},
      // Fixed decimals.
      {R::Fixed, 12.5, 3, " 12.5"},
      {R::Fixed, 12, 3, " 12.0"},
      {R::Fixed, -0.125, 2, "-0.13"},
      {R::Fixed, 0, 3, " 0"},
      {R::Fixed, 5e-9, 3, " 0"},
      {R::Fixed, 2.5, 0, " 3"},
      {R::Fixed, -0.001, 2, " 0.0"},  // rounds to zero: no minus sign
      // Automatic decimals: 7 - k below 6 integer characters, else 1.
      {R::Auto, 3.14159265, 0, " 3.141593"},
      {R::Auto, 12345.678, 0, " 12345.68"},
      {R::Auto, 123456.789, 0, " 123456.8"},
      {R::Auto, 12, 0, " 12.0"},
      {R::Auto, 1e15, 0, " 1000000000000000.0"},  // "1E+15" counts 5: 2 decimals
      {R::Auto, 1.5e15 + 0.25, 0, " 1500000000000000.0"},
      {R::AutoTrim, 12.5, 0, " 12.5"},
      {R::AutoTrim, 12, 0, " 12"},
      {R::AutoTrim, 5e-9, 0, " 0"},
      {R::AutoTrim, -7.25, 0, "-7.25"},
      {R::FixedTrim, -3, 2, "-3"},
      {R::FixedTrim, 2.999999, 3, "3"},
      {R::FixedTrim, 0.25, 1, "0.3"},
      // Results with an explicit count.
      {R::SigN, 12345.678, 4, " 12350"},
      {R::SigN, 3.14159, 4, " 3.142"},
      {R::SigN, 0.012345, 4, " 0.0124"},
      {R::SigN, 0.00012345, 4, " 0.0001"},
      {R::SigN, -0.5, 4, "-0.5"},
      {R::SigN, 0.00005, 4, " 0.0001"},
      {R::SigN, -0.00005, 4, " 0"},
      {R::SigN, 1e16, 4, " 1E+16"},
      {R::SigN, 3.14159, 2, " 3.14"},  // 3 digits, but at most 2 decimals
      // Results with the SigDigits setting; 0 selects the automatic form.
      {R::Sig, 0.00012345, 4, " 0.0001"},
      {R::Sig, 12.5, 0, " 12.5"},
      {R::Sig, 12, 0, " 12"},
      {R::Sig, 3.14159265, 0, " 3.141593"},
      {R::Sig, -0.25, 3, "-0.25"},
  };
  for (const FormatCase& c : cases) {
    EXPECT_EQ(FormatWith(c), c.text) << "routine " << static_cast<int>(c.routine) << ", value " << c.value << ", n " << c.n;
  }
}

// Counts are used as passed: above 15 the further digits are zeros, a
// negative count keeps 3 digits and rounds to tens, hundreds, ...
TEST(NumberFormatTest, CountsBeyondTheUsualRange) {
  const FormatCase cases[] = {
      {Routine::SigN, 123456.789, 20, " 123456.789"},
      {Routine::SigN, 1.5e-16, 20, " 1.5E-16"},  // 20 decimals hold it
      {Routine::SigN, 1.5e-16, 15, " 0"},
      {Routine::SigN, 123456789012345.0, 15, " 123456789012345"},
      {Routine::SigN, 123456789012345.0, 16, " 123456789012345"},
      {Routine::Sig, 0.001234567890123456, 30, " 0.00123456789012346"},
      {Routine::SigN, 12345.678, -2, " 12300"},  // 3 digits, to hundreds
      {Routine::SigN, 12345.678, -1, " 12300"},  // 3 digits already end at the hundreds
      {Routine::SigN, 12355, -1, " 12400"},
      {Routine::SigN, 1250, -2, " 1300"},        // a half rounds up
      {Routine::SigN, -1250, -2, "-1200"},       // towards plus infinity
      {Routine::SigN, 49, -2, " 0"},
      {Routine::SigN, -0.5, -1, " 0"},
      {Routine::SigN, 0.00123, -3, " 0"},
  };
  for (const FormatCase& c : cases) {
    EXPECT_EQ(FormatWith(c), c.text) << "value " << c.value << ", n " << c.n;
  }
}

// The rounding step r x 10^n beyond the double range, a power 10^n beyond
// it, or a value that rounds beyond the largest double, is the Overflow
// run-time error, never a text.
TEST(NumberFormatTest, OverflowOfTheRoundingIsTheOverflowError) {
  struct Case {
    double value;
    std::int16_t n;
  };
  const Case cases[] = {{1e300, 15}, {-1e300, 15}, {1.5e308, 4}, {DBL_MAX, 4}, {-DBL_MAX, 3},
                        {123456.789, INT16_MAX}, {0, 400}, {1.5, INT16_MIN}};
  for (const Case& c : cases) {
    std::int16_t n = c.n;
    try {
      const std::string text = FormatSigN(c.value, n);
      ADD_FAILURE() << "value " << c.value << ", n " << c.n << " gave \"" << text << "\"";
    } catch (const basic::RuntimeError& e) {
      EXPECT_EQ(e.code(), basic::ErrorCode::Overflow) << "value " << c.value << ", n " << c.n;
    }
  }
  // Just within the range the text comes back.
  std::int16_t n = 4;
  EXPECT_EQ(FormatSigN(1.5e300, n), " 1.5E+300");
  EXPECT_EQ(FormatSigN(1e300, n = 8), " 1E+300");
}

// The result texts as the rule writes them out: the value taken to 15
// digits, written in the exponent pattern of max(n, 3) digits, that text
// read back, rounded to n decimals by a power of ten, written plain. The
// sweep holds every count the program uses over values of every size,
// halves of the last digit kept and ties of the decimals, against that
// route through the texts.
std::string SigTextThroughTheTexts(double v, int n) {
  const int m = std::max(n, 3);
  const double readBack = basic::Val(basic::Format(v, "0.0" + std::string(static_cast<std::size_t>(m - 2), '0') + "E+##"));
  const double scale = std::pow(10.0, n);
  const double r = std::floor(readBack * scale + 0.5) / scale;
  std::string text = basic::PlainNumberText(r);
  if (std::fabs(r) > 1e-10 && std::fabs(r) < 1) {
    if (v >= 0 && text.front() == '.') text.insert(0, "0");
    if (v < 0 && text.compare(0, 2, "-.") == 0) text.insert(1, "0");
  }
  return r >= 0 ? " " + text : text;
}

TEST(NumberFormatTest, ResultTextsAreThoseOfTheRouteThroughTheTexts) {
  for (int k = 0; k <= 22; ++k) EXPECT_EQ(std::pow(10.0, k), std::stod("1e" + std::to_string(k))) << k;
  std::mt19937_64 random(20261229);
  std::uniform_real_distribution<double> mantissa(1.0, 10.0), exponent(-30.0, 30.0);
  std::uniform_int_distribution<int> digits(-2, 17), cut(1, 15);
  for (int i = 0; i < 200000; ++i) {
    double v = mantissa(random) * std::pow(10.0, std::floor(exponent(random)));
    // A value of few digits, and one a half of its last kept digit.
    if (i % 4 == 1) v = std::round(v * 1e3) / 1e3;
    if (i % 4 == 2) {
      const double unit = std::pow(10.0, std::floor(std::log10(v)) - cut(random));
      v = (std::floor(v / unit) + 0.5) * unit;
    }
    if (i % 2 == 1) v = -v;
    auto n = static_cast<std::int16_t>(digits(random));
    if (n == 0) n = 15;  // 0 is the automatic form
    ASSERT_EQ(FormatSig(v, n), SigTextThroughTheTexts(v, n)) << std::hexfloat << v << " at " << n;
  }
}

TEST(NumberFormatTest, NonFiniteValuesAreErrors) {
  std::int16_t n = 4;
  double inf = HUGE_VAL;
  EXPECT_THROW(FormatSigN(HUGE_VAL, n), basic::RuntimeError);
  EXPECT_THROW(FormatAuto(inf), basic::RuntimeError);
  EXPECT_THROW(FormatSigDigits(NAN, n, 0), basic::RuntimeError);
}

TEST(NumberFormatTest, DigitCountWriteBacks) {
  struct Case {
    std::int16_t n;
    std::int16_t afterSigDigits;
    std::int16_t afterSigN;
  };
  const Case cases[] = {{-4, 3, -4}, {0, 3, 0}, {1, 3, 3}, {2, 3, 3}, {3, 3, 3}, {4, 4, 4}, {20, 20, 20}};
  for (const Case& c : cases) {
    // FormatSigDigits formats with the raised count: the digits of the
    // exponent form's mantissa.
    const std::string exponentForm = FormatSigDigits(12345.678, c.n, 1);
    ASSERT_NE(exponentForm.find('E'), std::string::npos) << exponentForm;
    const auto digits = std::count_if(exponentForm.begin(), exponentForm.begin() + exponentForm.find('E'),
                                      [](char ch) { return ch >= '0' && ch <= '9'; });
    EXPECT_EQ(digits, c.afterSigDigits) << c.n << ": " << exponentForm;
    std::int16_t forSigN = c.n;
    FormatSigN(1.5, forSigN);
    EXPECT_EQ(forSigN, c.afterSigN) << c.n;
  }
}

// A magnitude below 1e-8 counts as 0, and 0 is written without decimals;
// 1e-8 itself is a value.
TEST(NumberFormatTest, SmallValuesCountAsZero) {
  struct Case {
    double value;
    std::int16_t d;
    const char* fixed;
    const char* fixedTrim;
    const char* automatic;
  };
  const Case cases[] = {
      {5e-9, 3, " 0", "0", " 0"},     {-9.9e-9, 2, " 0", "0", " 0"},      {0, 4, " 0", "0", " 0"},
      {1e-8, 3, " 0.0", "0", " 0.0"}, {12.5, 3, " 12.5", "12.5", " 12.5"}, {-0.001, 2, " 0.0", "0", "-0.001"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FormatFixed(c.value, c.d), c.fixed) << c.value;
    EXPECT_EQ(FormatFixedTrim(c.value, c.d), c.fixedTrim) << c.value;
    EXPECT_EQ(FormatAuto(c.value), c.automatic) << c.value;
    EXPECT_EQ(FormatAutoTrim(c.value).front(), c.value < -1e-8 ? '-' : ' ') << c.value;
  }
}

TEST(CheckNumKeyTest, KeysAcceptedByMode) {
  // Keys typed into a box holding "12"; true where the mode keeps the key.
  struct Case {
    char key;
    bool mode0, mode1, mode2, mode3;
  };
  const Case cases[] = {
      {'0', true, true, true, true},      {'7', true, true, true, true},    {'9', true, true, true, true},
      {'\b', true, true, true, true},     {'-', false, true, false, true},  {'.', false, false, true, true},
      {'a', false, false, false, false},  {'\r', false, false, false, false}, {'\t', false, false, false, false},
      {'\x16', false, false, false, false}, {'+', false, false, false, false}, {'E', false, false, false, false},
  };
  for (const Case& c : cases) {
    const bool accepted[] = {c.mode0, c.mode1, c.mode2, c.mode3};
    for (std::int16_t mode = 0; mode <= 3; ++mode) {
      const NumKeyCheck check = CheckNumKey(c.key, mode, "12");
      EXPECT_EQ(check.Key, accepted[mode] ? c.key : 0) << "key " << int(c.key) << " mode " << mode;
      EXPECT_EQ(check.Beep, !accepted[mode]) << "key " << int(c.key) << " mode " << mode;
    }
  }
}

TEST(CheckNumKeyTest, RefusalsOnTheBoxText) {
  struct Case {
    const char* text;
    char key;
    std::int16_t mode;
    std::int16_t kept;
    bool beep;
  };
  const Case cases[] = {
      {"1.5", '.', 3, 0, true},             // a second point
      {"-12", '-', 3, 0, true},             // a second leading minus
      {"12", '-', 3, '-', false},           // only a leading minus is tested
      {"12", '-', 2, 0, true},              // mode 2 takes no minus
      {"", '-', 1, '-', false},
      {"", '5', 0, '5', false},
      {"100000000000000000000", '1', 0, '1', false},  // 1e20 itself is not above
      {"100000000000001000000", '1', 0, 0, true},     // only Backspace once above 1e20
      {"-200000000000000000000", '.', 3, 0, true},
      {"-200000000000000000000", '\b', 3, '\b', false},
      {"1e400", '1', 0, 0, true},           // beyond the double range counts as above
      {"1e400", '\b', 0, '\b', false},
      {"abc", '4', 0, '4', false},          // no leading number reads as 0
      {"12", '5', 4, 0, false},             // modes outside 0..3 drop keys silently
      {"12", '5', -1, 0, false},
      {"1.5", '.', 7, 0, true},             // the text checks run before the mode
  };
  for (const Case& c : cases) {
    const NumKeyCheck check = CheckNumKey(c.key, c.mode, c.text);
    EXPECT_EQ(check.Key, c.kept) << c.text << " key " << c.key << " mode " << c.mode;
    EXPECT_EQ(check.Beep, c.beep) << c.text << " key " << c.key << " mode " << c.mode;
  }
}

// The whole value of a box: rounded with halves to the even neighbour, no
// number read as 0, then bounded; a number beyond a double's range is the
// bound on its side.
TEST(BoxValueTest, WholeValueRoundsThenBounds) {
  struct Case {
    const char* text;
    int lo, hi, value;
  };
  const Case cases[] = {
      {"7", 0, 10, 7},      {"2.5", 0, 10, 2},    {"3.5", 0, 10, 4},   {"-2.5", -10, 10, -2},
      {"", 0, 10, 0},       {"abc", 0, 10, 0},    {"12abc", 0, 20, 12}, {"300", 0, 255, 255},
      {"-4", 1, 3, 1},      {"1e999", 0, 10, 10}, {"", 3, 15, 3},     {"99999999999", 0, 32767, 32767},
      {"1E+400", 0, 255, 255}, {" -1D+999", -360, 360, -360}, {"-1E+400", 0, 255, 0}, {"1E-400", 0, 255, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(format::WholeValue(c.text, c.lo, c.hi), c.value) << c.text;
}

// A box's text is changed only when its value is beyond a bound, and then
// to the bound; the value is not rounded first.
TEST(BoxValueTest, BoundedBoxTextKeepsWhatLiesWithin) {
  struct Case {
    const char* text;
    int lo, hi;
    const char* bounded;
  };
  const Case cases[] = {
      {"150", 0, 100, "100"}, {"100", 0, 100, "100"}, {"100.5", 0, 100, "100"}, {"007", 0, 100, "007"},
      {"", 0, 100, ""},       {"-3", 0, 100, "0"},    {"2.5", 0, 999, "2.5"},    {"1000", 0, 999, "999"},
      // Beyond a double's range on either side, and a magnitude too small
      // for one (read as 0).
      {"1E+400", 3, 15, "15"}, {" -1D+999", 3, 15, "3"}, {"1E-400", 3, 15, "3"},
  };
  for (const Case& c : cases) EXPECT_EQ(format::BoundedBoxText(c.text, c.lo, c.hi), c.bounded) << c.text;
}

}  // namespace

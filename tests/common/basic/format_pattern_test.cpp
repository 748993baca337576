// The digit patterns the number formats are built from.
#include "common/basic/format_pattern.h"

#include <gtest/gtest.h>

#include <cmath>

#include "common/basic/basic_error.h"

namespace basic {
namespace {

TEST(FormatPatternTest, PatternTable) {
  struct Case {
    double value;
    const char* pattern;
    const char* text;
  };
  const Case cases[] = {
      // Exponent form: one digit, the decimals, the exponent without padding.
      {12345.678, "0.000E+##", "1.235E+4"},
      {0.0001234, "0.000E+##", "1.234E-4"},
      {-5, "0.000E+##", "-5.000E+0"},
      {0, "0.000E+##", "0.000E+0"},
      {9.9996, "0.000E+##", "1.000E+1"},        // the carry moves into the exponent
      {-9.9996, "0.00E+##", "-1.00E+1"},
      {1.5e-300, "0.00E+##", "1.50E-300"},
      {2.5, "0.0E+##", "2.5E+0"},
      {2.25, "0.0E+##", "2.3E+0"},               // half away from zero
      {-2.25, "0.0E+##", "-2.3E+0"},
      {12345.678, "0.00E-00", "1.23E04"},       // "E-" signs negative exponents only
      {0.012, "0.00E-00", "1.20E-02"},
      {12345.678, "0.0000000000000000000E+##", "1.2345678000000000000E+4"},
      // Fixed form: the whole integer part, decimals up to the last non-zero.
      {12.5, "#####0.0##", "12.5"},
      {12, "#####0.0##", "12.0"},
      {-0.125, "#####0.0#", "-0.13"},
      {0.125, "#####0.0#", "0.13"},
      {2.5, "#####0", "3"},
      {-2.5, "#####0", "-3"},
      {0.4, "#####0", "0"},
      {0.96, "#####0.0", "1.0"},
      {99999.96, "#####0.0", "100000.0"},
      {1234567.25, "#####0.0", "1234567.3"},
      {-0.001, "#####0.0#", "0.0"},             // rounded to zero: no minus sign
      {0.5, "00.00", "00.50"},
      {1e20, "#####0", "100000000000000000000"},
      {0.000123456, "#####0.0########", "0.000123456"},
      // The 15-digit step comes before the rounding: 1.005 is stored as
      // 1.00499999999999989..., 0.1 + 0.2 as 0.30000000000000004.
      {1.005, "#####0.0#", "1.01"},
      {0.1 + 0.2, "#####0.0###################", "0.3"},
      {1.0 / 3.0, "#####0.0###################", "0.333333333333333"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Format(c.value, c.pattern), c.text) << c.value << " with " << c.pattern;
  }
}

TEST(FormatPatternTest, HugeAndTinyValuesInFixedForm) {
  const std::string max = Format(1.7976931348623157e308, "#####0.0");
  EXPECT_EQ(max.size(), 309u + 2u);
  EXPECT_EQ(max.substr(0, 16), "1797693134862320");
  EXPECT_EQ(max.substr(max.size() - 2), ".0");
  EXPECT_EQ(Format(5e-324, "#####0.0##"), "0.0");
  EXPECT_EQ(Format(1e-300, "0.0" + std::string(300, '#')), "0." + std::string(299, '0') + "1");
}

TEST(FormatPatternTest, UnsupportedPatternsAndNonFiniteValuesAreErrors) {
  for (const char* pattern : {"", ".00", "#,##0.00", "0.0E", "0.0E+", "00.0E+0", "0.0%", "0.#0", "0.0 "}) {
    try {
      Format(1.5, pattern);
      ADD_FAILURE() << "accepted " << pattern;
    } catch (const RuntimeError& e) {
      EXPECT_EQ(e.code(), ErrorCode::InvalidCall) << pattern;
    }
  }
  for (const double v : {HUGE_VAL, -HUGE_VAL, std::nan("")}) {
    try {
      Format(v, "0.0");
      ADD_FAILURE() << "formatted " << v;
    } catch (const RuntimeError& e) {
      EXPECT_EQ(e.code(), ErrorCode::Overflow);
    }
  }
}

}  // namespace
}  // namespace basic

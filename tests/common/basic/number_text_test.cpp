#include "common/basic/number_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "common/basic/basic_error.h"
#include "tests/support/wide_numbers.h"

namespace basic {
namespace {

TEST(StrTest, PlainFormTable) {
  struct Case { double value; const char* text; };
  const Case cases[] = {
      {0.0, " 0"},
      {-0.0, " 0"},
      {12.5, " 12.5"},
      {0.5, " .5"},
      {-0.05, "-.05"},
      {-1200, "-1200"},
      {1e15, " 1E+15"},
      {999999999999999.0, " 999999999999999"},
      {0.000015, " 1.5E-05"},
      {0.0001, " .0001"},
      {0.00002, " 2E-05"},
      {1.23456789012345678e17, " 1.23456789012346E+17"},
      {1.0 / 3.0, " .333333333333333"},
      {-2.5e-300, "-2.5E-300"},
      {100, " 100"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Str(c.value), c.text) << c.value;
    std::string appended = "x";
    AppendStr(appended, c.value);
    EXPECT_EQ(appended, std::string("x") + c.text) << c.value;
  }
}

// The 15 digits are the correctly rounded ones, as printf's "%.14e" gives
// them, for computed values of 16 and 17 digits, the ties of the 16th digit
// among them, and values of every magnitude.
TEST(StrTest, FifteenDigitsAreCorrectlyRounded) {
  std::mt19937_64 random(11);
  std::vector<double> values;
  for (int i = 0; i < 100000; ++i) {
    const std::uint64_t bits = random();
    double v = 0;
    std::memcpy(&v, &bits, sizeof v);
    if (std::isfinite(v) && v != 0) values.push_back(v);
    values.push_back(std::sin(static_cast<double>(i)) * std::pow(10.0, static_cast<double>(i % 40) - 20));
    // Any 52-bit fraction at binary exponents from 2^-40 to 2^80: the
    // magnitudes the fast way takes.
    const std::uint64_t fractionBits = random() & ((std::uint64_t{1} << 52) - 1);
    const std::uint64_t exponentBits = static_cast<std::uint64_t>(1023 - 40 + static_cast<int>(random() % 121)) << 52;
    double scaled = 0;
    const std::uint64_t composed = exponentBits | fractionBits;
    std::memcpy(&scaled, &composed, sizeof scaled);
    values.push_back(scaled);
    // Sixteen digits ending in 5: the shortest text is then a tie.
    const double tie = (static_cast<double>(bits % 9000000000000000ull + 1000000000000000ull) * 10 + 5) / 1e16;
    values.push_back(tie * std::pow(10.0, static_cast<double>(i % 20) - 10));
    // The same below 1e-8, and any value there: the magnitudes whose
    // product with the powers of ten is split in two.
    values.push_back(tie * std::pow(10.0, -8.0 - static_cast<double>(i % 23)));
    values.push_back(std::ldexp(1.0 + static_cast<double>(bits >> 12) / 4503599627370496.0, -27 - static_cast<int>(i % 74)));
  }
  for (double v : values) {
    if (v == 0 || !std::isfinite(v)) continue;
    char want[64];
    std::snprintf(want, sizeof want, "%.14e", std::fabs(v));
    std::string digits = std::string(1, want[0]) + std::string(want + 2, 14);
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
    const int exponent = std::atoi(want + 17);
    const Digits15 got = ToDigits15(v);
    ASSERT_EQ(got.digits, digits) << want;
    ASSERT_EQ(got.exponent, exponent) << want;
  }
}

// The appending form gives Str's text for any double: random bit patterns
// across the whole range, and the values around the exponent form's edges.
TEST(StrTest, AppendStrIsStrForEveryValue) {
  std::mt19937_64 random(7);
  std::vector<double> values{1e-5, 9.99999999999999e-5, 1e14, 999999999999999.5, -1e15, 5e-324,
                             1.7976931348623157e308, std::nan(""), INFINITY, -INFINITY, 0.1 + 0.2};
  for (int i = 0; i < 20000; ++i) {
    const std::uint64_t bits = random();
    double v = 0;
    std::memcpy(&v, &bits, sizeof v);
    values.push_back(v);
    values.push_back(static_cast<double>(static_cast<std::int64_t>(bits % 2000001) - 1000000) / 1000.0);
  }
  for (double v : values) {
    std::string appended;
    AppendStr(appended, v);
    ASSERT_EQ(appended, Str(v)) << v;
  }
}

// The one-pass forms of the long reports give the general forms' texts
// byte for byte over the wide table (zero of both signs, the extremes,
// subnormals, the edges of the exponent form, ties of the 15th digit,
// values of every decade, the values that are no numbers), and the 15
// digits under them are printf's.
TEST(StrTest, TheOnePassFormsAreTheGeneralFormsOverTheWideTable) {
  for (const double v : testsupport::WideNumbers(true)) {
    std::string plain = "x", str = "x";
    AppendPlainNumberText(plain, v);
    AppendStr(str, v);
    ASSERT_EQ(plain, "x" + PlainNumberText(v)) << v;
    ASSERT_EQ(str, "x" + Str(v)) << v;
    if (v == 0 || !std::isfinite(v)) continue;
    char want[64];
    std::snprintf(want, sizeof want, "%.14e", std::fabs(v));
    std::string digits = std::string(1, want[0]) + std::string(want + 2, 14);
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
    const Digits15 got = ToDigits15(v);
    ASSERT_EQ(got.digits, digits) << want;
    ASSERT_EQ(got.exponent, std::atoi(want + 17)) << want;
  }
  for (const std::int32_t n : {0, 1, -1, 9, 10, -10, 32767, -32768, 2147483647, -2147483647 - 1}) {
    std::string appended = "x";
    AppendStr(appended, n);
    EXPECT_EQ(appended, "x" + Str(n));
  }
}

// The one-pass reading takes every number text this module writes, as it
// stands and with blanks around it, into the value Val gives (bit for
// bit, so -0 reads as 0), and refuses every other text, which then goes
// the general way.
TEST(ValTest, ThePlainReadingIsValForTheTextsTheWritersGive) {
  const auto bits = [](double x) {
    std::uint64_t b = 0;
    std::memcpy(&b, &x, sizeof b);
    return b;
  };
  for (const double v : testsupport::WideNumbers(true)) {
    for (const std::string& text : {PlainNumberText(v), Str(v), CStr(v), " \t" + PlainNumberText(v) + "  "}) {
      double got = 12345;
      const bool read = ParsePlainNumber(text, got);
      double want = 0;
      try {
        want = Val(text);
      } catch (const RuntimeError&) {
        ASSERT_FALSE(read) << text << ": beyond the range of a double";
        continue;
      }
      // The 15-digit texts of finite values are all read; the forms of the
      // values that are no numbers are not.
      ASSERT_EQ(read, std::isfinite(v)) << text;
      if (!read) continue;
      ASSERT_EQ(bits(got), bits(want)) << text;
    }
  }
  const char* const others[] = {"", " ", "\t", ".", "-", "-.", "E5", "1E", "1E+", "1e-", "+5", "--1", "1.2.3", "1 5",
                                "1D5", "1d-3", "&H10", "&O17", "abc", "5x", "\"5\"", "1E400", "-1E+999", "1E-400",
                                "1,5", "0x1p3", "inf", "nan", "1.#INF", "-1.#IND", "1e5e5"};
  for (const char* text : others) {
    double got = 12345;
    EXPECT_FALSE(ParsePlainNumber(text, got)) << text;
    EXPECT_EQ(got, 12345) << text;
  }
  double got = 0;
  ASSERT_TRUE(ParsePlainNumber("5.", got));
  EXPECT_EQ(got, Val("5."));
  ASSERT_TRUE(ParsePlainNumber("-.05e+2", got));
  EXPECT_EQ(got, Val("-.05e+2"));
}

TEST(ValTest, PlainNumberFieldsOfALine) {
  struct Case {
    const char* Line;
    std::vector<double> Want;  // fields 2, 4 and 6; empty: refused
  } cases[] = {
      {"\"δX=\",1E-08,\"δY=\",-.5,\"δZ=\",0", {1e-8, -0.5, 0}},
      {" 1,  2,  3.5,  4,  -5,  6", {2, 4, 6}},
      {"a,1", {}},                    // missing fields go the general way
      {"a,,b,2,c,3", {}},             // so do empty ones
      {"a,1,b, ,c,3", {}},            // and blank ones
      {"a,1,b,2,c,\t", {}},
      {"a,1,b,2,c,\"3\"", {}},         // a number in quotes goes the general way
      {"a,1,b,x,c,3", {}},
      {"a,1E999,b,2,c,3", {}},
  };
  for (const Case& c : cases) {
    double v[3] = {9, 9, 9};
    const bool read = PlainNumberFields(c.Line, {2, 4, 6}, v);
    ASSERT_EQ(read, !c.Want.empty()) << c.Line;
    if (!read) continue;
    for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(v[i], c.Want[i]) << c.Line << " field " << 2 * i + 2;
  }
}

// The fields of a line read in place are the fields cut at its commas and
// each read alone: lines of the report's texts, blanks around them, empty
// fields, and fields a number only begins ("1.5x", "1 5", "2E", "\"3\"").
TEST(ValTest, PlainNumberFieldsAreTheFieldsReadOneByOne) {
  const std::vector<double> numbers = testsupport::WideNumbers();
  const char* const others[] = {"", "  ", "\t", "1.5x", "1 5", "2E", "\"3\"", "-", ".", "7e+", "x"};
  std::mt19937_64 random(5);
  for (int i = 0; i < 20000; ++i) {
    std::vector<std::string> fields;
    // Now and then a line a field short of the nine read.
    const int count = random() % 10 == 0 ? 8 : 9;
    for (int k = 0; k < count; ++k) {
      const double v = numbers[random() % numbers.size()];
      std::string text = random() % 3 == 0 ? Str(v) : PlainNumberText(v);
      if (random() % 4 == 0) text = "  " + text + " ";
      if (random() % 25 == 0) text = others[random() % std::size(others)];
      fields.push_back(text);
    }
    std::string line;
    for (std::size_t k = 0; k < fields.size(); ++k) line += (k > 0 ? "," : "") + fields[k];
    double got[9] = {};
    const bool read = PlainNumberFields(line, {1, 2, 3, 4, 5, 6, 7, 8, 9}, got);
    bool want = true;
    for (std::size_t k = 0; k < 9 && want; ++k) {
      double v = 0;
      want = k < fields.size() && ParsePlainNumber(fields[k], v);
      if (want && read) {
        ASSERT_EQ(got[k], v) << line << " field " << k + 1;
      }
    }
    ASSERT_EQ(read, want) << line;
  }
}

TEST(StrTest, TrimmedAndCStrForms) {
  EXPECT_EQ(PlainNumberText(0.5), ".5");
  EXPECT_EQ(PlainNumberText(-0.25), "-.25");
  EXPECT_EQ(CStr(0.5), "0.5");
  EXPECT_EQ(CStr(-0.05), "-0.05");
  EXPECT_EQ(CStr(1e15), "1E+15");
  EXPECT_EQ(Str(std::int32_t{7}), " 7");
  EXPECT_EQ(Str(std::int32_t{-7}), "-7");
}

// Every number text this module writes reads back as a number: the
// largest double and its neighbours, whose 15 digits (1.79769313486232E+308)
// would lie beyond the range, keep their shortest digits and read back
// exactly; the others keep their 15 digits, the first of them below
// (1.797693134862315E+308) included; the smallest normal and the subnormals
// read back within their own spacing.
TEST(StrTest, EveryTextWrittenReadsBackAsANumber) {
  struct Top {
    double value;
    const char* text;  // PlainNumberText
  };
  const Top tops[] = {
      {1.7976931348623157e308, "1.7976931348623157E+308"}, {1.7976931348623155e308, "1.7976931348623155E+308"},
      {1.7976931348623153e308, "1.7976931348623153E+308"}, {1.7976931348623151e308, "1.7976931348623151E+308"},
      {1.797693134862315e308, "1.79769313486231E+308"},     {1.7976931348623147e308, "1.79769313486231E+308"},
  };
  for (const Top& t : tops) {
    for (const double v : {t.value, -t.value}) {
      const std::string plain = (v < 0 ? "-" : "") + std::string(t.text);
      EXPECT_EQ(PlainNumberText(v), plain);
      EXPECT_EQ(Str(v), (v < 0 ? "" : " ") + plain);
      EXPECT_EQ(CStr(v), plain);
      std::string appended;
      AppendPlainNumberText(appended, v);
      EXPECT_EQ(appended, plain);
      if (std::string(t.text).size() > 21) {
        EXPECT_EQ(Val(plain), v) << plain;
      }
    }
  }
  std::vector<double> values = testsupport::WideNumbers();
  using L = std::numeric_limits<double>;
  for (double v = L::max(); v > 1.7976931348623e308; v = std::nextafter(v, 0.0)) {
    values.push_back(v);
    values.push_back(-v);
  }
  for (const double v : {1e-320, -1e-320, L::min(), std::nextafter(L::min(), 1.0), std::nextafter(L::min(), 0.0)}) {
    values.push_back(v);
  }
  for (const double v : values) {
    for (const std::string& text : {PlainNumberText(v), Str(v), CStr(v)}) {
      double read = 0;
      ASSERT_NO_THROW(read = Val(text)) << text;
      ASSERT_TRUE(ParsePlainNumber(text, read)) << text;
      ASSERT_LE(std::fabs(read - v), 5.1e-15 * std::fabs(v) + L::denorm_min()) << text;
    }
  }
}

TEST(ValTest, LeadingNumberTable) {
  struct Case { const char* text; double value; };
  const Case cases[] = {
      {"", 0},        {"abc", 0},      {"  12.5mm", 12.5}, {"1 2 3", 123},
      {"-.5", -0.5},  {"+3", 3},       {"1e3", 1000},      {"1D2", 100},
      {"1e", 1},      {"1e+", 1},      {"&H10", 16},       {"&HFFFF", -1},
      {"&O17", 15},   {"3.", 3},       {".", 0},           {"-", 0},
      {"1.2.3", 1.2}, {"\t7\n", 7},    {"1e-400", 0},      {"12,5", 12},
  };
  for (const Case& c : cases) {
    EXPECT_DOUBLE_EQ(Val(c.text), c.value) << c.text;
  }
}

TEST(ValTest, HugeExponentIsOverflow) {
  try {
    Val("1e400");
    FAIL() << "no overflow";
  } catch (const RuntimeError& e) {
    EXPECT_EQ(e.code(), ErrorCode::Overflow);
  }
}

// The lenient reading: what Val reads, and 0 where Val finds no number or
// raises Overflow.
TEST(ValTest, ValOrZeroTable) {
  struct Case { const char* text; double value; };
  const Case cases[] = {
      {"", 0},          {"   ", 0},       {"abc", 0},        {"12.5mm", 12.5}, {"-12.5", -12.5},
      {"+3", 3},        {"- 4", -4},      {"1.5e3", 1500},   {"-2D-2", -0.02}, {"1e-400", 0},
      {"1e400", 0},     {"-1e400", 0},    {"1e999", 0},      {"x1", 0},        {"7.5abc", 7.5},
      {"&H10", 16},     {"&H1FFFFFFFF", 0}, {"1e308", 1e308},
  };
  for (const Case& c : cases) {
    EXPECT_DOUBLE_EQ(ValOrZero(c.text), c.value) << c.text;
  }
}

// The runtime's errors are shown in messages (a field a reader could not
// take): their texts are the user's words, with the value at fault.
TEST(RuntimeErrorTextTest, TextsAreJapaneseAndNameTheValue) {
  struct Case {
    const char* expected;
    void (*call)();
  };
  const Case cases[] = {
      {"オーバーフローしました（1e400 は数値の範囲を超えています）", [] { Val("1e400"); }},
      {"型が一致しません（\"abc\" は数値ではありません）", [] { CDbl("abc"); }},
      {"オーバーフローしました（40000 は整数(-32768～32767)の範囲外です）", [] { CInt(40000.0); }},
      {"オーバーフローしました（3000000000 は長整数の範囲外です）", [] { CLng(3e9); }},
  };
  for (const Case& c : cases) {
    try {
      c.call();
      ADD_FAILURE() << c.expected;
    } catch (const RuntimeError& e) {
      EXPECT_STREQ(e.what(), c.expected);
    }
  }
}

TEST(CIntTest, BankersRoundingAndOverflow) {
  EXPECT_EQ(CInt(0.5), 0);
  EXPECT_EQ(CInt(1.5), 2);
  EXPECT_EQ(CInt(2.5), 2);
  EXPECT_EQ(CInt(-2.5), -2);
  EXPECT_EQ(CInt(127.5), 128);
  EXPECT_EQ(CInt(126.5), 126);
  EXPECT_EQ(CInt(32767.4), 32767);
  EXPECT_EQ(CInt(-32768.5), -32768);
  EXPECT_THROW(CInt(32767.5), RuntimeError);
  EXPECT_THROW(CInt(-32769.0), RuntimeError);
  EXPECT_EQ(CLng(2147483647.0), 2147483647);
  EXPECT_THROW(CLng(2147483648.0), RuntimeError);
}

TEST(CDblTest, WholeTextMustBeNumber) {
  EXPECT_DOUBLE_EQ(CDbl(" 12.5 "), 12.5);
  EXPECT_TRUE(IsNumeric("-1.5E+3"));
  EXPECT_FALSE(IsNumeric("12a"));
  EXPECT_FALSE(IsNumeric(""));
  EXPECT_FALSE(IsNumeric("1 2"));
  EXPECT_TRUE(IsNumeric("&H1F"));
  EXPECT_FALSE(IsNumeric("&H1Z"));  // the digits must run to the end
  EXPECT_FALSE(IsNumeric("&H"));
  try {
    CDbl("abc");
    FAIL();
  } catch (const RuntimeError& e) {
    EXPECT_EQ(e.code(), ErrorCode::TypeMismatch);
  }
  EXPECT_EQ(CInt(std::string_view("3.5")), 4);
}

TEST(Digits15Test, DigitsAndExponentOfTheFirstSignificantDigit) {
  struct Case { double value; const char* digits; int exponent; };
  const Case cases[] = {
      {12.5, "125", 1},
      {0.05, "5", -2},
      {-0.05, "5", -2},
      {9.9999999999999999, "1", 1},  // the 15-digit step carries into the exponent
      {0.1 + 0.2, "3", -1},
      {0, "", 0},
  };
  for (const Case& c : cases) {
    const Digits15 d = ToDigits15(c.value);
    EXPECT_EQ(d.digits, c.digits) << c.value;
    EXPECT_EQ(d.exponent, c.exponent) << c.value;
  }
}

}  // namespace
}  // namespace basic

namespace basic {
namespace {

// The 15 significant digits must be those printf("%.14e") gives, for typed
// values and for values with all 17 digits alike.
TEST(ToDigits15, AgreesWithPrintfRounding) {
  std::mt19937_64 random(12345);
  std::uniform_real_distribution<double> mantissa(-10.0, 10.0);
  std::uniform_int_distribution<int> exponent(-30, 30);
  std::vector<double> values = {0.1, 0.125, 1.5, 1000.25, 123456789012345.0, 1234567890123456.0, 2.5e-300,
                                0.3 * 3, 1.0 / 3, 9.999999999999995, 99999999999999.95, 5e-324, 1.7976931348623157e308};
  for (int i = 0; i < 20000; ++i) values.push_back(mantissa(random) * std::pow(10.0, exponent(random)));
  for (int i = 0; i < 2000; ++i) values.push_back(std::round(mantissa(random) * 1e4) / 100);  // typed values
  for (double v : values) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.14e", std::fabs(v));
    std::string digits = std::string(1, buf[0]) + std::string(buf + 2, buf + 16);
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
    const Digits15 d = ToDigits15(v);
    ASSERT_EQ(d.digits, digits) << v;
    ASSERT_EQ(d.exponent, std::atoi(buf + 17)) << v;
  }
}

TEST(SingleValueTest, ASingleReadsAsTheNumberItWasTypedAs) {
  const std::pair<float, const char*> cases[] = {
      {0.4f, ".4"}, {12.5f, "12.5"}, {7.25f, "7.25"}, {0.1f, ".1"}, {-1.3f, "-1.3"}, {0, "0"}, {10.5f, "10.5"}};
  for (const auto& [single, text] : cases) EXPECT_EQ(PlainNumberText(SingleValue(single)), text) << text;
  EXPECT_EQ(static_cast<float>(SingleValue(3.14159274f)), 3.14159274f);
  EXPECT_TRUE(std::isinf(SingleValue(INFINITY)));
}

}  // namespace
}  // namespace basic

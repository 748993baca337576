#include "common/format/number_format.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>

#include "common/basic/basic_error.h"
#include "common/basic/exact_powers.h"
#include "common/basic/format_pattern.h"
#include "common/basic/number_text.h"

namespace {

// "0.0", n-2 more zeros, "E+##": n significant digits in exponent form.
std::string ExponentPattern(int n) {
  return "0.0" + std::string(static_cast<std::size_t>(n - 2), '0') + "E+##";
}

std::string WithoutFinalPointZero(std::string text) {
  if (text.size() >= 2 && text.compare(text.size() - 2, 2, ".0") == 0) text.resize(text.size() - 2);
  return text;
}

// The formats below never produce "-0", so the sign of a text is its first
// character. Reading the text back would overflow for a value written out
// in full near the top of the double range.
bool IsNegativeText(const std::string& text) { return !text.empty() && text.front() == '-'; }

// The value of a text of the exponent pattern; none when the value rounded
// to fewer digits lies beyond the largest double (1.798E+308).
std::optional<double> ReadBack(const std::string& exponentText) {
  try {
    return basic::Val(exponentText);
  } catch (const basic::RuntimeError& e) {
    if (e.code() != basic::ErrorCode::Overflow) throw;
    return std::nullopt;
  }
}

// The text a value beyond the double range shows instead of its plain form:
// the exponent text with the mantissa's trailing zeros and point dropped
// ("1.800E+308" gives "1.8E+308"), as the plain form writes such numbers.
std::string BeyondRangeText(const std::string& exponentText) {
  const auto e = exponentText.find('E');
  std::string mantissa = exponentText.substr(0, e);
  while (mantissa.back() == '0') mantissa.pop_back();
  if (mantissa.back() == '.') mantissa.pop_back();
  return mantissa + exponentText.substr(e);
}

}  // namespace

namespace format {

std::string FormatSigDigits(double value, std::int16_t n, std::int16_t expSwitch) {
  std::string text = basic::Format(value, ExponentPattern(std::max<int>(n, 3)));
  if (expSwitch != 1) {
    const std::optional<double> r = ReadBack(text);
    if (!r) return " " + BeyondRangeText(text);
    text = basic::PlainNumberText(*r);
    if (*r > 1e-10 && *r < 1 && text.front() == '.') text.insert(0, "0");
  }
  return " " + text;
}

}  // namespace format

namespace format {
namespace {

[[noreturn]] void Overflow(const std::string& what) {
  throw basic::RuntimeError(basic::ErrorCode::Overflow, "オーバーフローしました（" + what + "）");
}

using basic::kExactPowersOfTen;
using basic::kLastExactPowerOfTen;

// r rounded to `decimals` decimals (a negative count rounds to tens,
// hundreds, ...) in double arithmetic, halves towards plus infinity:
// floor(r x 10^decimals + 0.5) / 10^decimals. A power or product beyond the
// double range, or a power that vanishes, is an overflow.
double RoundToDecimals(double r, int decimals) {
  const double scale = decimals >= 0 && decimals <= kLastExactPowerOfTen ? kExactPowersOfTen[decimals] : std::pow(10.0, decimals);
  if (!std::isfinite(scale) || scale == 0) Overflow("10の" + std::to_string(decimals) + "乗");
  const double x = r * scale;
  if (!std::isfinite(x)) Overflow("小数点以下" + std::to_string(decimals) + "桁への丸め");
  return std::floor(x + 0.5) / scale;
}

// Steps 1 to 3 of FormatFixed: the text without the leading blank.
std::string FixedText(double v, std::int16_t d) {
  if (std::fabs(v) < 1e-8) v = 0;
  if (v == 0) d = 0;
  std::string pattern = d <= 0 ? "#####0" : "#####0.0";
  if (d > 1) pattern += std::string(static_cast<std::size_t>(d - 1), '#');
  return basic::Format(v, pattern);
}

// v's 15 digits rounded to m significant ones, halves away from zero, as
// the text of the exponent pattern with m digits reads back; none where
// that value lies beyond the largest double. The digits make a whole
// number below 2^53 and, where its power of ten is one of the exact ones
// (up to 10^22), one product or quotient rounds it as the reading of the
// text does; the text is written and read only for the others.
std::optional<double> RoundedToDigits(double v, int m) {
  if (std::isfinite(v)) {
    const basic::Digits15 d = basic::ToDigits15(v);
    if (d.digits.empty()) return 0.0;
    const int count = static_cast<int>(d.digits.size());
    const int keep = std::min(m, count);
    std::uint64_t whole = 0;
    for (int i = 0; i < keep; ++i) whole = whole * 10 + static_cast<std::uint64_t>(d.digits[static_cast<std::size_t>(i)] - '0');
    if (keep < count && d.digits[static_cast<std::size_t>(keep)] >= '5') ++whole;
    const int scale = d.exponent - keep + 1;
    if (scale >= -kLastExactPowerOfTen && scale <= kLastExactPowerOfTen) {
      const auto w = static_cast<double>(whole);
      const double r = scale >= 0 ? w * kExactPowersOfTen[scale] : w / kExactPowersOfTen[-scale];
      return v < 0 ? -r : r;
    }
  }
  return ReadBack(basic::Format(v, ExponentPattern(m)));
}

std::string SigText(double v, int n) {
  const int m = std::max(n, 3);
  const std::optional<double> readBack = RoundedToDigits(v, m);
  if (!readBack) Overflow(std::to_string(m) + "桁に丸めた値");
  const double r = RoundToDecimals(*readBack, n);
  std::string text = basic::PlainNumberText(r);
  if (std::fabs(r) > 1e-10 && std::fabs(r) < 1) {
    if (v >= 0 && text.front() == '.') {
      text.insert(0, "0");
    } else if (v < 0 && text.compare(0, 2, "-.") == 0) {
      text.insert(1, "0");
    }
  }
  return r >= 0 ? " " + text : text;
}

}  // namespace

std::string FormatFixed(double v, std::int16_t d) {
  const std::string text = FixedText(v, d);
  return IsNegativeText(text) ? text : " " + text;
}

std::string FormatAuto(double v) {
  const auto k = static_cast<int>(basic::PlainNumberText(std::floor(std::fabs(v))).size());
  return FormatFixed(v, static_cast<std::int16_t>(k < 6 ? 7 - k : 1));
}

std::string FormatAutoTrim(double v) { return WithoutFinalPointZero(FormatAuto(v)); }

std::string FormatFixedTrim(double v, std::int16_t d) { return WithoutFinalPointZero(FixedText(v, d)); }

std::string FormatSigN(double v, std::int16_t& n) {
  if (n == 0) return FormatAutoTrim(v);
  const int asPassed = n;
  if (n == 1 || n == 2) n = 3;
  return SigText(v, asPassed);
}

std::string FormatSig(double v, std::int16_t sigDigits) { return FormatSigN(v, sigDigits); }

namespace {

constexpr std::int16_t kBackspace = 8;

bool IsDigitKey(std::int16_t key) { return key >= '0' && key <= '9'; }

bool BeyondNumKeyMax(std::string_view text) {
  try {
    return std::fabs(basic::Val(text)) > NumKeyMax;
  } catch (const basic::RuntimeError&) {
    return true;  // a number beyond the double range
  }
}

bool AcceptedByMode(std::int16_t key, std::int16_t mode) {
  if (key == kBackspace || IsDigitKey(key)) return true;
  if (key == '-') return mode == 1 || mode == 3;
  if (key == '.') return mode == 2 || mode == 3;
  return false;
}

}  // namespace

NumKeyCheck CheckNumKey(std::int16_t key, std::int16_t mode, std::string_view text) {
  constexpr NumKeyCheck kRefused{0, true};
  if (key != kBackspace && BeyondNumKeyMax(text)) return kRefused;
  if (key == '.' && text.find('.') != std::string_view::npos) return kRefused;
  if (key == '-' && !text.empty() && text.front() == '-') return kRefused;
  if (mode < 0 || mode > 3) return {0, false};
  if (!AcceptedByMode(key, mode)) return kRefused;
  return {key, false};
}

std::string KeyFilterText(const std::string& text, const std::string& selectedText) {
  if (!selectedText.empty() && selectedText.front() == '-' && !text.empty()) return text.substr(1);
  return text;
}

int WholeValue(std::string_view text, int lo, int hi) {
  const double v = std::nearbyint(ValOrLargest(text));
  return static_cast<int>(std::clamp(v, static_cast<double>(lo), static_cast<double>(hi)));
}

double ValOrLargest(std::string_view text) {
  try {
    return basic::Val(text);
  } catch (const basic::RuntimeError&) {
    // Val skips these before the sign.
    const std::size_t first = text.find_first_not_of(" \t\n");
    const double largest = std::numeric_limits<double>::max();
    return first != std::string_view::npos && text[first] == '-' ? -largest : largest;
  }
}

std::string BoundedBoxText(std::string_view text, int lo, int hi) {
  if (const std::optional<std::string> entry = BoundedEntryText(text, lo, hi)) return *entry;
  // A text that is no number reads as 0, which is held to the bounds too.
  if (0 > hi) return std::to_string(hi);
  if (0 < lo) return std::to_string(lo);
  return std::string(text);
}

namespace {

std::string BoundText(double bound) { return basic::PlainNumberText(bound); }

// Whether the exponent of a number text is negative ("1E-400", "2.5d-999").
bool NegativeExponent(std::string_view text) {
  const std::size_t e = text.find_first_of("EeDd");
  if (e == std::string_view::npos) return false;
  const std::size_t sign = text.find_first_not_of(' ', e + 1);
  return sign != std::string_view::npos && text[sign] == '-';
}

// Whether a number text has a digit other than 0 before its exponent.
bool NonZeroMantissa(std::string_view text) {
  const std::string_view mantissa = text.substr(0, text.find_first_of("EeDd"));
  return mantissa.find_first_of("123456789") != std::string_view::npos;
}

}  // namespace

std::optional<std::string> BoundedEntryText(std::string_view text, double lo, double hi) {
  if (!basic::IsNumeric(text)) return std::nullopt;
  double value = 0;
  try {
    value = basic::Val(text);
  } catch (const basic::RuntimeError&) {
    // Beyond a double's range: far beyond the bound on its side, or, below
    // the smallest, no more than 0.
    value = NegativeExponent(text) ? 0.0 : ValOrLargest(text);
  }
  if (value > hi) return BoundText(hi);
  if (value < lo) return BoundText(lo);
  if (value == 0 && NonZeroMantissa(text)) return BoundText(0);
  return std::string(text);
}

}  // namespace format

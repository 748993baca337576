/*
 * Turns a double into text by a digit pattern. Format parses the pattern into a Pattern, takes the
 * value apart into decimal digits and the power of ten of the first one, rounds those digits, and
 * hands both to the fixed or the exponent writer. Rounding must come before writing, since a carry
 * can lengthen the integer part or raise the exponent. The writers see no sign; Format adds it
 * last.
 */
#include "common/basic/format_pattern.h"

#include <cmath>
#include <string>

#include "common/basic/basic_error.h"
#include "common/basic/number_text.h"

namespace basic {
namespace {

// What a pattern asks for.
struct Pattern {
  int int_zeros = 0;        // "0" placeholders of the integer part
  // Serves only to check the pattern and never limits the width: 12345 with "0" still gives
  // "12345".
  int int_places = 0;       // all placeholders of the integer part
  bool has_point = false;
  int dec_zeros = 0;        // decimals always written
  int dec_places = 0;       // all decimal placeholders
  bool exponent = false;
  bool exp_always_sign = false;
  int exp_zeros = 0;        // minimum exponent digits
};

[[noreturn]] void Unsupported(std::string_view pattern) {
  throw RuntimeError(ErrorCode::InvalidCall,
                     "Invalid procedure call: number pattern \"" + std::string(pattern) + "\" is not supported");
}

Pattern ParsePattern(std::string_view text) {
  Pattern p;
  std::size_t i = 0;
  while (i < text.size() && (text[i] == '#' || text[i] == '0')) {
    if (text[i] == '0') ++p.int_zeros;
    ++p.int_places;
    ++i;
  }
  if (p.int_places == 0) Unsupported(text);
  if (i < text.size() && text[i] == '.') {
    p.has_point = true;
    ++i;
    while (i < text.size() && text[i] == '0') { ++p.dec_zeros; ++i; }
    p.dec_places = p.dec_zeros;
    while (i < text.size() && text[i] == '#') { ++p.dec_places; ++i; }
  }
  if (i < text.size() && (text[i] == 'E' || text[i] == 'e')) {
    ++i;
    if (i >= text.size() || (text[i] != '+' && text[i] != '-')) Unsupported(text);
    p.exponent = true;
    p.exp_always_sign = text[i] == '+';
    ++i;
    int places = 0;
    while (i < text.size() && (text[i] == '#' || text[i] == '0')) {
      if (text[i] == '0') ++p.exp_zeros;
      ++places;
      ++i;
    }
    if (places == 0 || p.int_places != 1) Unsupported(text);
  }
  // Leftover characters are refused, so "0.0#0" fails here: after a "#" decimal no "0" is taken.
  if (i != text.size()) Unsupported(text);
  return p;
}

// Keeps `keep` significant digits, rounding half away from zero; keep may be
// zero or negative (the rounding place lies before the first digit).
void RoundToDigits(Digits15& d, long keep) {
  if (d.digits.empty() || keep >= static_cast<long>(d.digits.size())) return;
  // The value is then less than a tenth of the last place written, so it cannot round up: 0.04
  // with "0" has exponent -2 and keep -1.
  if (keep < 0) { d.digits.clear(); return; }
  const bool up = d.digits[static_cast<std::size_t>(keep)] >= '5';
  d.digits.resize(static_cast<std::size_t>(keep));
  if (up) {
    std::size_t i = d.digits.size();
    while (i > 0 && d.digits[i - 1] == '9') d.digits[--i] = '0';
    // All kept digits were 9, or none was kept: 0.6 with "0" has keep 0 and becomes digit "1" with
    // exponent 0.
    if (i == 0) {
      d.digits.insert(d.digits.begin(), '1');
      ++d.exponent;
    } else {
      ++d.digits[i - 1];
    }
  }
  while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
}

// The digit that stands for 10^power, '0' where the number has none.
char DigitAt(const Digits15& d, long power) {
  // For 1234.5 the exponent is 3, so power -1 gives index 4, the "5".
  const long index = d.exponent - power;
  if (d.digits.empty() || index < 0 || index >= static_cast<long>(d.digits.size())) return '0';
  return d.digits[static_cast<std::size_t>(index)];
}

// The decimals for 10^-1 .. 10^-places, optional ones dropped while zero.
std::string Decimals(const Digits15& d, int places, int always, long first_power) {
  std::string t;
  for (int j = 1; j <= places; ++j) t += DigitAt(d, first_power - j);
  while (static_cast<int>(t.size()) > always && t.back() == '0') t.pop_back();
  return t;
}

std::string FixedText(const Digits15& d, const Pattern& p) {
  std::string int_part;
  // Below 1 the loop does not run, so 0.5 with "#.0" gives ".5".
  for (long power = d.digits.empty() ? -1 : d.exponent; power >= 0; --power) int_part += DigitAt(d, power);
  if (static_cast<int>(int_part.size()) < p.int_zeros) {
    int_part.insert(0, static_cast<std::size_t>(p.int_zeros) - int_part.size(), '0');
  }
  if (!p.has_point) return int_part;
  return int_part + "." + Decimals(d, p.dec_places, p.dec_zeros, 0);
}

std::string ExponentText(const Digits15& d, const Pattern& p) {
  const int exp = d.digits.empty() ? 0 : d.exponent;
  std::string t(1, d.digits.empty() ? '0' : d.digits[0]);
  if (p.has_point) t += "." + Decimals(d, p.dec_places, p.dec_zeros, exp);
  // The sign is written apart from the padded digits: 12345 with "0.0E-00" gives "1.2E04".
  std::string e = std::to_string(exp < 0 ? -exp : exp);
  if (static_cast<int>(e.size()) < p.exp_zeros) e.insert(0, static_cast<std::size_t>(p.exp_zeros) - e.size(), '0');
  const char* sign = exp < 0 ? "-" : (p.exp_always_sign ? "+" : "");
  return t + "E" + sign + e;
}

}  // namespace

std::string Format(double value, std::string_view pattern) {
  const Pattern p = ParsePattern(pattern);
  if (!std::isfinite(value)) {
    throw RuntimeError(ErrorCode::Overflow, "オーバーフローしました（数値でない値は書式化できません）");
  }
  Digits15 d = ToDigits15(value);
  if (p.exponent) {
    RoundToDigits(d, 1L + p.dec_places);
  } else {
    // Digits before the point plus decimals: 999.96 with "0.0" keeps 2 + 1 + 1 = 4 digits and
    // carries to "1000.0".
    RoundToDigits(d, static_cast<long>(d.exponent) + 1 + p.dec_places);
  }
  const std::string text = p.exponent ? ExponentText(d, p) : FixedText(d, p);
  // Rounding to zero leaves no digits, so -0.04 with "0.0" gives "0.0".
  return value < 0 && !d.digits.empty() ? "-" + text : text;
}

}  // namespace basic

#include "common/basic/number_text.h"

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>

#include "common/basic/basic_error.h"

namespace basic {
namespace {

std::string NonFiniteText(double value) {
  if (std::isnan(value)) return "-1.#IND";
  return value < 0 ? "-1.#INF" : "1.#INF";
}

// |value| to 15 significant digits without trailing zeros, and the decimal
// exponent of the first one, in a buffer of its own (no allocation: the
// solver reports print millions of numbers).
struct RawDigits {
  char d[24];
  std::size_t n = 0;
  int exponent = 0;
};

// The 15 digits of a normal magnitude of 1e-30 to 1e23 from products with
// exact powers of ten. From 1e-8 on one product, which lies within half a
// unit in its last place, at most 1/16, of the true 15-digit integer;
// below, magnitude × 10^22 × 10^j split without loss into a double and its
// rounding error by fused multiply-adds (hi + lo within 1e-16 of the
// true value). Either decides the rounding unless the fraction lies within
// 1/16 of one half. False when it cannot decide (the caller takes the
// exact way).
bool FastDigits15(double magnitude, RawDigits& out) {
  static constexpr double kPow10[23] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                        1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
  // The decimal exponent from the binary one: floor(log10 2 × (e2 - 1)),
  // one too small at most (the loop below moves it).
  const int binaryExponent = static_cast<int>((std::bit_cast<std::uint64_t>(magnitude) >> 52) & 0x7FF) - 1022;
  int e = ((binaryExponent - 1) * 78913) >> 18;
  double y = 0, rest = 0;  // the scaled magnitude is y + rest
  for (int attempt = 0; attempt < 3; ++attempt) {
    const int k = 14 - e;
    if (k < -22 || k > 44) return false;
    if (k <= 22) {
      y = k >= 0 ? magnitude * kPow10[k] : magnitude / kPow10[-k];
      rest = 0;
    } else {
      const double p = magnitude * kPow10[22];
      const double pError = std::fma(magnitude, kPow10[22], -p);  // magnitude × 10^22 = p + pError
      const double scale = kPow10[k - 22];
      y = p * scale;
      rest = std::fma(p, scale, -y) + pError * scale;
    }
    if (y < 1e14) {
      --e;
    } else if (y >= 1e15) {
      ++e;
    } else {
      break;
    }
  }
  if (!(y >= 1e14 && y < 1e15)) return false;
  std::uint64_t n = static_cast<std::uint64_t>(y);  // y is positive: its floor
  double fraction = (y - static_cast<double>(n)) + rest;
  if (fraction < 0) {
    --n;
    fraction += 1;
  } else if (fraction >= 1) {
    ++n;
    fraction -= 1;
  }
  if (std::fabs(fraction - 0.5) <= 0.0625) return false;
  if (fraction > 0.5) ++n;
  if (n == 1000000000000000ull) {
    n = 100000000000000ull;
    ++e;
  }
  // Two digits at a time, the two halves apart: short chains of
  // divisions.
  static constexpr char kPairs[] =
      "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
      "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
      "8081828384858687888990919293949596979899";
  std::uint32_t high = static_cast<std::uint32_t>(n / 100000000);  // 7 digits
  std::uint32_t low = static_cast<std::uint32_t>(n % 100000000);   // 8 digits
  for (int i = 13; i >= 7; i -= 2) {
    const std::uint32_t pair = low % 100;
    low /= 100;
    out.d[i] = kPairs[2 * pair];
    out.d[i + 1] = kPairs[2 * pair + 1];
  }
  for (int i = 5; i >= 1; i -= 2) {
    const std::uint32_t pair = high % 100;
    high /= 100;
    out.d[i] = kPairs[2 * pair];
    out.d[i + 1] = kPairs[2 * pair + 1];
  }
  out.d[0] = static_cast<char>('0' + high);
  out.n = 15;
  while (out.n > 1 && out.d[out.n - 1] == '0') --out.n;
  out.exponent = e;
  return true;
}

RawDigits Digits15Of(double value) {
  RawDigits out;
  if (value == 0) return out;
  const double magnitude = std::fabs(value);
  if (std::isnormal(magnitude) && FastDigits15(magnitude, out)) return out;
  char buf[64];
  // The shortest text that reads back as the value is what rounding to 15
  // digits gives whenever it has 15 digits or fewer (the value then lies far
  // closer to it than half a unit of the 15th digit); typed values always
  // do. Otherwise, and for subnormal values whose own precision is coarser,
  // the value is rounded correctly to 15 digits, as printf's "%.14e" would,
  // without its multi-precision arithmetic.
  std::to_chars_result r = std::to_chars(buf, buf + sizeof buf, magnitude, std::chars_format::scientific);
  std::string_view text(buf, static_cast<std::size_t>(r.ptr - buf));
  std::size_t e = text.find('e');
  const std::size_t digitCount = e == 1 ? 1 : e - 1;
  // A shortest text of more than 15 digits rounds to the same 15 digits as
  // the value itself: no number of 16 digits that could lie between them
  // was short enough to be the shortest text, except the shortest text
  // itself ending in a 5 at the 16th digit, the one tie left to the
  // correctly rounded form.
  if (digitCount > 15 && std::isnormal(magnitude) && !(digitCount == 16 && text[16] == '5')) {
    char d[16];
    d[0] = text[0];
    for (std::size_t i = 1; i < 15; ++i) d[i] = text[i + 1];
    int exponent = 0;
    std::from_chars(text.data() + e + 2, text.data() + text.size(), exponent);
    if (text[e + 1] == '-') exponent = -exponent;
    if (text[16] >= '5') {
      int i = 14;
      while (i >= 0 && d[i] == '9') d[i--] = '0';
      if (i >= 0) {
        ++d[i];
      } else {
        d[0] = '1';
        ++exponent;
      }
    }
    std::size_t n = 15;
    while (n > 1 && d[n - 1] == '0') --n;
    for (std::size_t i = 0; i < n; ++i) out.d[i] = d[i];
    out.n = n;
    out.exponent = exponent;
    return out;
  }
  if (digitCount > 15 || !std::isnormal(magnitude)) {
    r = std::to_chars(buf, buf + sizeof buf, magnitude, std::chars_format::scientific, 14);
    text = std::string_view(buf, static_cast<std::size_t>(r.ptr - buf));
    e = text.find('e');
  }
  out.d[out.n++] = text[0];
  for (std::size_t i = 2; i < e; ++i) out.d[out.n++] = text[i];
  int exponent = 0;
  std::from_chars(text.data() + e + 2, text.data() + text.size(), exponent);  // after "e" and its sign
  out.exponent = text[e + 1] == '-' ? -exponent : exponent;
  while (out.n > 1 && out.d[out.n - 1] == '0') --out.n;
  return out;
}

// The magnitudes nearest the largest double round to 15 digits as
// 1.79769313486232E+308, which lies beyond it: no reader takes that text
// back. From these digits on (at exponent 308) a text keeps the shortest
// digits that read back as its value instead.
constexpr std::string_view kFirstDigitsBeyondRange = "179769313486232";

RawDigits ShortestDigits(double value) {
  char buf[32];
  const std::to_chars_result r = std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::scientific);
  const std::string_view text(buf, static_cast<std::size_t>(r.ptr - buf));
  const std::size_t e = text.find('e');
  RawDigits out;
  out.d[out.n++] = text[0];
  for (std::size_t i = 2; i < e; ++i) out.d[out.n++] = text[i];
  std::from_chars(text.data() + e + 2, text.data() + text.size(), out.exponent);
  if (text[e + 1] == '-') out.exponent = -out.exponent;
  return out;
}

// The 15-digit text of |value| (value not zero) into out (at least 32
// characters); leading_zero puts "0" before the point of a fraction.
// Returns its length.
std::size_t MagnitudeChars(double value, bool leading_zero, char* out) {
  RawDigits g = Digits15Of(value);
  if (g.exponent == 308 && std::string_view(g.d, g.n) >= kFirstDigitsBeyondRange) g = ShortestDigits(value);
  const int e = g.exponent;
  std::size_t n = 0;
  auto put = [&](char c) { out[n++] = c; };
  auto putDigits = [&](std::size_t from, std::size_t count) {
    for (std::size_t i = from; i < from + count && i < g.n; ++i) put(g.d[i]);
  };
  if (e < -4 || e >= 15) {
    put(g.d[0]);
    if (g.n > 1) {
      put('.');
      putDigits(1, g.n - 1);
    }
    const int a = e < 0 ? -e : e;
    put('E');
    put(e < 0 ? '-' : '+');
    if (a >= 100) put(static_cast<char>('0' + a / 100));
    put(static_cast<char>('0' + a / 10 % 10));
    put(static_cast<char>('0' + a % 10));
  } else if (e < 0) {
    if (leading_zero) put('0');
    put('.');
    for (int i = 0; i < -e - 1; ++i) put('0');
    putDigits(0, g.n);
  } else {
    const std::size_t int_len = static_cast<std::size_t>(e) + 1;
    putDigits(0, int_len);
    for (std::size_t i = g.n; i < int_len; ++i) put('0');
    if (g.n > int_len) {
      put('.');
      putDigits(int_len, g.n - int_len);
    }
  }
  return n;
}

std::string MagnitudeText(double value, bool leading_zero) {
  char out[48];
  return std::string(out, MagnitudeChars(value, leading_zero, out));
}

bool IsBlankForVal(char c) { return c == ' ' || c == '\t' || c == '\n'; }

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The whole number of the "&H" or "&O" digits from s[i] on; end receives the
// index after the last digit.
double RadixValue(const std::string& s, std::size_t i, int radix, std::size_t& end) {
  unsigned long long v = 0;
  std::size_t count = 0;
  for (; i < s.size(); ++i) {
    const char c = s[i];
    int digit;
    if (IsDigit(c)) {
      digit = c - '0';
    } else if (radix == 16 && ((c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'))) {
      digit = (c | 0x20) - 'a' + 10;
    } else {
      break;
    }
    if (digit >= radix) break;
    v = v * radix + digit;
    ++count;
    if (v > 0xFFFFFFFFull) throw RuntimeError(ErrorCode::Overflow, "オーバーフローしました（数値が大きすぎます）");
  }
  end = i;
  if (v <= 0xFFFFull && count <= (radix == 16 ? 4u : 6u)) {
    return static_cast<double>(static_cast<std::int16_t>(static_cast<std::uint16_t>(v)));
  }
  return static_cast<double>(static_cast<std::int32_t>(static_cast<std::uint32_t>(v)));
}

// Reads the number at the start of s (blanks already removed). Returns the
// number of characters that formed it (0 when none did) and the value.
std::size_t ScanNumber(const std::string& s, double& value) {
  value = 0;
  std::size_t i = 0;
  if (s.size() >= 2 && s[0] == '&') {
    const char k = static_cast<char>(s[1] | 0x20);
    if (k == 'h' || k == 'o') {
      std::size_t end = 2;
      value = RadixValue(s, 2, k == 'h' ? 16 : 8, end);
      return end > 2 ? end : 0;
    }
  }
  std::string clean;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
    if (s[i] == '-') clean += '-';
    ++i;
  }
  std::size_t mantissa_digits = 0;
  while (i < s.size() && IsDigit(s[i])) { clean += s[i++]; ++mantissa_digits; }
  if (i < s.size() && s[i] == '.') {
    clean += s[i++];
    while (i < s.size() && IsDigit(s[i])) { clean += s[i++]; ++mantissa_digits; }
  }
  if (mantissa_digits == 0) return 0;
  const std::size_t end_of_mantissa = i;
  if (i < s.size() && (s[i] == 'E' || s[i] == 'e' || s[i] == 'D' || s[i] == 'd')) {
    std::size_t j = i + 1;
    std::string exp = "e";
    if (j < s.size() && (s[j] == '+' || s[j] == '-')) exp += s[j++];
    if (j < s.size() && IsDigit(s[j])) {
      while (j < s.size() && IsDigit(s[j])) exp += s[j++];
      clean += exp;
      i = j;
    }
  }
  if (clean.front() == '-' && clean.size() > 1 && clean[1] == '.') clean.insert(1, "0");
  if (clean.front() == '.') clean.insert(0, "0");
  if (clean.back() == '.') clean.pop_back();
  double v = 0;
  const auto r = std::from_chars(clean.data(), clean.data() + clean.size(), v);
  if (r.ec == std::errc::result_out_of_range) {
    // Too small a magnitude reads as zero; too large is an overflow.
    const auto epos = clean.find('e');
    if (epos != std::string::npos && clean[epos + 1] == '-') {
      v = 0;
    } else {
      throw RuntimeError(ErrorCode::Overflow, "オーバーフローしました（" + s + " は数値の範囲を超えています）");
    }
  }
  value = v;
  return i > end_of_mantissa ? i : end_of_mantissa;
}

std::string WithoutValBlanks(std::string_view text) {
  std::string s;
  s.reserve(text.size());
  for (char c : text) {
    if (!IsBlankForVal(c)) s += c;
  }
  return s;
}

std::string TrimBlanks(std::string_view text) {
  std::size_t b = 0, e = text.size();
  while (b < e && (text[b] == ' ' || text[b] == '\t')) ++b;
  while (e > b && (text[e - 1] == ' ' || text[e - 1] == '\t')) --e;
  return std::string(text.substr(b, e - b));
}

}  // namespace

bool ParsePlainNumber(std::string_view text, double& value) {
  std::size_t b = 0, e = text.size();
  while (b < e && (text[b] == ' ' || text[b] == '\t')) ++b;
  while (e > b && (text[e - 1] == ' ' || text[e - 1] == '\t')) --e;
  const char* first = text.data() + b;
  const char* last = text.data() + e;
  const char* p = first;
  if (p < last && *p == '-') ++p;
  std::size_t digits = 0;
  while (p < last && IsDigit(*p)) ++p, ++digits;
  if (p < last && *p == '.') {
    ++p;
    while (p < last && IsDigit(*p)) ++p, ++digits;
  }
  if (digits == 0) return false;
  if (p < last && (*p == 'E' || *p == 'e')) {
    ++p;
    if (p < last && (*p == '+' || *p == '-')) ++p;
    if (p == last || !IsDigit(*p)) return false;
    while (p < last && IsDigit(*p)) ++p;
  }
  if (p != last) return false;
  double v = 0;
  const std::from_chars_result r = std::from_chars(first, last, v);
  if (r.ec != std::errc() || r.ptr != last) return false;  // beyond the range: the general way says so
  value = v == 0 ? 0.0 : v;
  return true;
}

bool PlainNumberFields(std::string_view line, std::initializer_list<int> fields, double* values) {
  int field = 1;
  std::size_t at = 0;
  for (const int wanted : fields) {
    while (field < wanted && at <= line.size()) {
      const std::size_t comma = line.find(',', at);
      at = comma == std::string_view::npos ? line.size() + 1 : comma + 1;
      ++field;
    }
    double& v = *values++;
    if (at > line.size()) {
      v = 0;
      continue;
    }
    const std::size_t comma = line.find(',', at);
    const std::string_view text = line.substr(at, (comma == std::string_view::npos ? line.size() : comma) - at);
    if (text.find_first_not_of(" \t") == std::string_view::npos) {
      v = 0;
    } else if (!ParsePlainNumber(text, v)) {
      return false;
    }
  }
  return true;
}

double Val(std::string_view text) {
  double v = 0;
  ScanNumber(WithoutValBlanks(text), v);
  return v == 0 ? 0.0 : v;
}

double ValOrZero(std::string_view text) {
  try {
    return Val(text);
  } catch (const RuntimeError&) {
    return 0;
  }
}

bool IsNumeric(std::string_view text) {
  const std::string s = TrimBlanks(text);
  if (s.empty()) return false;
  for (char c : s) {
    if (c == ' ' || c == '\t') return false;
  }
  double v = 0;
  try {
    return ScanNumber(s, v) == s.size();
  } catch (const RuntimeError&) {
    return true;  // a number, only too large; CDbl reports the overflow
  }
}

double CDbl(std::string_view text) {
  const std::string s = TrimBlanks(text);
  if (!IsNumeric(s)) {
    throw RuntimeError(ErrorCode::TypeMismatch, "型が一致しません（\"" + std::string(text) + "\" は数値ではありません）");
  }
  double v = 0;
  ScanNumber(s, v);
  return v == 0 ? 0.0 : v;
}

std::int16_t CInt(double value) {
  const double r = std::nearbyint(value);
  if (!(r >= -32768.0 && r <= 32767.0)) {
    throw RuntimeError(ErrorCode::Overflow, "オーバーフローしました（" + PlainNumberText(value) + " は整数(-32768～32767)の範囲外です）");
  }
  return static_cast<std::int16_t>(r);
}

std::int32_t CLng(double value) {
  const double r = std::nearbyint(value);
  if (!(r >= -2147483648.0 && r <= 2147483647.0)) {
    throw RuntimeError(ErrorCode::Overflow, "オーバーフローしました（" + PlainNumberText(value) + " は長整数の範囲外です）");
  }
  return static_cast<std::int32_t>(r);
}

std::int16_t CInt(std::string_view text) { return CInt(CDbl(text)); }
std::int32_t CLng(std::string_view text) { return CLng(CDbl(text)); }

std::string PlainNumberText(double value) {
  if (!std::isfinite(value)) return NonFiniteText(value);
  if (value == 0) return "0";
  const std::string t = MagnitudeText(value, false);
  return value < 0 ? "-" + t : t;
}

double SingleValue(float value) {
  if (!std::isfinite(value)) return value;
  char buf[64];
  const auto r = std::to_chars(buf, buf + sizeof buf, value);
  double shortest = 0;
  std::from_chars(buf, r.ptr, shortest);
  return shortest;
}

std::string Str(double value) {
  const std::string t = PlainNumberText(value);
  return t.front() == '-' ? t : " " + t;
}

std::string Str(std::int32_t value) {
  return value < 0 ? std::to_string(value) : " " + std::to_string(value);
}

std::string CStr(double value) {
  if (!std::isfinite(value)) return NonFiniteText(value);
  if (value == 0) return "0";
  const std::string t = MagnitudeText(value, true);
  return value < 0 ? "-" + t : t;
}

std::string CStr(std::int32_t value) { return std::to_string(value); }

Digits15 ToDigits15(double value) {
  const RawDigits r = Digits15Of(value);
  Digits15 d;
  d.digits.assign(r.d, r.n);
  d.exponent = r.exponent;
  return d;
}

void AppendStr(std::string& out, std::int32_t value) {
  char buf[16];
  buf[0] = ' ';
  const char* from = value < 0 ? buf + 1 : buf;
  const std::to_chars_result r = std::to_chars(buf + 1, buf + sizeof buf, value);
  out.append(from, static_cast<std::size_t>(r.ptr - from));
}

void AppendPlainNumberText(std::string& out, double value) {
  if (!std::isfinite(value)) {
    out += NonFiniteText(value);
    return;
  }
  if (value == 0) {
    out += '0';
    return;
  }
  char buf[50];
  std::size_t n = 0;
  if (value < 0) buf[n++] = '-';
  out.append(buf, n + MagnitudeChars(value, false, buf + n));
}

// Str is the plain text with a blank before it unless it begins with its
// minus sign (a negative value, and "-1.#IND").
void AppendStr(std::string& out, double value) {
  if (!(value < 0) && !std::isnan(value)) out += ' ';
  AppendPlainNumberText(out, value);
}

}  // namespace basic

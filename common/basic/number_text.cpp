#include "common/basic/number_text.h"

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>

#include "common/basic/basic_error.h"
#include "common/basic/exact_powers.h"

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

// |value| to 15 significant digits as one whole number n, 10^14 ≤ n < 10^15,
// and the decimal exponent of its first digit (12.5 gives 125000000000000
// and 1).
struct Rounded15 {
  std::uint64_t n = 0;
  int exponent = 0;
};

constexpr std::uint64_t kPow10_14 = 100000000000000ull, kPow10_15 = 1000000000000000ull;

__extension__ typedef unsigned __int128 Uint128;

// 5^0 .. 5^55, the powers of five that 128 bits hold.
constexpr int kLargestPow5 = 55;
struct Pow5Table {
  Uint128 p[kLargestPow5 + 1];
  constexpr Pow5Table() : p() {
    p[0] = 1;
    for (int i = 1; i <= kLargestPow5; ++i) p[i] = p[i - 1] * 5;
  }
};
constexpr Pow5Table kPow5;

// Where the fraction of a number lies against one half.
enum class Half { Below, On, Above };

// y = m × 2^q × 10^k (m below 2^53) taken apart exactly into its whole part
// n, which must hold 64 bits, and where its fraction lies against one half.
// False when the exact integers need more than the 192 bits used here (k
// above 55, or m × 2^q at or above 2^128 when k is negative).
bool ScaledExactly(std::uint64_t m, int q, int k, std::uint64_t& n, Half& half) {
  constexpr Uint128 kHalf = static_cast<Uint128>(1) << 127;
  if (k >= 0 && k <= 27 && q + k < 0 && q + k > -128) {
    // 5^k holds 64 bits, m × 5^k 128: the magnitudes of most numbers of
    // a report (about 1e-13 to 1e15). The fraction's bits go to the top of
    // a word of their own to be weighed against one half.
    const Uint128 p = static_cast<Uint128>(m) * static_cast<std::uint64_t>(kPow5.p[k]);
    const int t = -(q + k);
    const Uint128 whole = p >> t;
    if ((whole >> 64) != 0) return false;
    n = static_cast<std::uint64_t>(whole);
    const Uint128 fraction = p << (128 - t);
    half = fraction > kHalf ? Half::Above : fraction == kHalf ? Half::On : Half::Below;
    return true;
  }
  if (k >= 0) {
    if (k > kLargestPow5) return false;
    // m × 5^k in 192 bits, hi:lo, then shifted by q + k.
    const Uint128 p5 = kPow5.p[k];
    const Uint128 low = static_cast<Uint128>(m) * static_cast<std::uint64_t>(p5);
    const Uint128 mid = static_cast<Uint128>(m) * static_cast<std::uint64_t>(p5 >> 64);
    const Uint128 lo = low + (mid << 64);
    const std::uint64_t hi = static_cast<std::uint64_t>(mid >> 64) + (lo < low ? 1 : 0);
    const int s = q + k;
    if (s >= 0) {
      // A whole number (never one of 15 digits, in fact).
      if (hi != 0 || s >= 64 || (lo >> (64 - s)) != 0) return false;
      n = static_cast<std::uint64_t>(lo << s);
      half = Half::Below;
      return true;
    }
    const int t = -s;  // the bits of the fraction
    if (t < 128) {
      if (hi != 0 && t <= 64) return false;
      const Uint128 whole = (lo >> t) | (hi != 0 ? static_cast<Uint128>(hi) << (128 - t) : 0);
      if ((whole >> 64) != 0) return false;
      n = static_cast<std::uint64_t>(whole);
      const Uint128 halfBit = static_cast<Uint128>(1) << (t - 1);
      const Uint128 fraction = lo & ((halfBit << 1) - 1);
      half = fraction > halfBit ? Half::Above : fraction == halfBit ? Half::On : Half::Below;
      return true;
    }
    if (t >= 192) return false;
    // The fraction is hi's bits below u, then all of lo.
    const int u = t - 128;
    n = hi >> u;
    if (u == 0) {
      half = lo > kHalf ? Half::Above : lo == kHalf ? Half::On : Half::Below;
    } else {
      const std::uint64_t fractionHi = hi & ((std::uint64_t{1} << u) - 1);
      const std::uint64_t halfBit = std::uint64_t{1} << (u - 1);
      half = fractionHi > halfBit || (fractionHi == halfBit && lo != 0) ? Half::Above
             : fractionHi == halfBit                                    ? Half::On
                                                                        : Half::Below;
    }
    return true;
  }
  // k < 0: y = m × 2^q / 10^j.
  const int j = -k;
  if (j > 38) return false;
  Uint128 divisor = 1;
  for (int i = 0; i < j; ++i) divisor *= 10;
  Uint128 numerator = m;
  if (q >= 0) {
    if (q > 75) return false;  // m × 2^q at or above 2^128
    numerator <<= q;
  } else {
    divisor <<= -q;  // m × 2^q ≥ 10^15 leaves q ≥ -3
  }
  const Uint128 whole = numerator / divisor;
  if ((whole >> 64) != 0) return false;
  n = static_cast<std::uint64_t>(whole);
  const Uint128 twice = (numerator - whole * divisor) * 2;
  half = twice > divisor ? Half::Above : twice == divisor ? Half::On : Half::Below;
  return true;
}

// The 15 digits of a normal magnitude from 1e-41 up to 2^128, from exact
// integers: the magnitude is m × 2^q, its first digit's decimal exponent e
// comes from the binary one (one too small at most), and m × 2^q × 10^(14-e)
// is taken apart exactly into the 15-digit integer and its fraction, which
// rounds it to the nearest, a tie to the even neighbour, as printf's
// "%.14e" rounds. False where it cannot (the caller takes the general way).
[[gnu::noinline]] bool ExactRounded15(double magnitude, Rounded15& out) {
  const std::uint64_t bits = std::bit_cast<std::uint64_t>(magnitude);
  const int biased = static_cast<int>((bits >> 52) & 0x7FF);
  if (biased == 0 || biased == 0x7FF) return false;  // subnormal, or not finite
  const std::uint64_t m = (bits & ((std::uint64_t{1} << 52) - 1)) | (std::uint64_t{1} << 52);
  const int q = biased - 1075;
  // floor(log10 2 × (q + 52)): the magnitude lies in [2^(q+52), 2^(q+53)),
  // so the first digit's exponent is e or, past a power of ten, e + 1.
  int e = ((q + 52) * 78913) >> 18;
  std::uint64_t n = 0;
  Half half = Half::Below;
  if (!ScaledExactly(m, q, 14 - e, n, half)) return false;
  if (n >= kPow10_15) {
    ++e;
    if (!ScaledExactly(m, q, 14 - e, n, half)) return false;
  }
  if (n < kPow10_14 || n >= kPow10_15) return false;  // cannot happen
  if (half == Half::Above || (half == Half::On && (n & 1) != 0)) ++n;
  if (n == kPow10_15) {
    n = kPow10_14;
    ++e;
  }
  out.n = n;
  out.exponent = e;
  return true;
}

// The general way, for the magnitudes the exact integers above do not
// reach (subnormal, below 1e-41, from 2^128 on).
[[gnu::noinline]] RawDigits SlowDigits15(double magnitude) {
  RawDigits out;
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

// The digits of x < 10^8, eight bytes of 0..9, the first digit in the
// lowest byte: x split in halves of four digits, each half in two of two
// digits, each of those in two digits, all lanes of a word at once.
[[gnu::always_inline]] inline std::uint64_t EightDigits(std::uint32_t x) {
  static_assert(std::endian::native == std::endian::little);
  const std::uint64_t halves = (x / 10000) | (static_cast<std::uint64_t>(x % 10000) << 32);
  const std::uint64_t hundreds = ((halves * 10486) >> 20) & 0x0000007F0000007Full;  // each /100
  const std::uint64_t pairs = ((halves - 100 * hundreds) << 16) + hundreds;         // 16-bit lanes
  const std::uint64_t tens = ((pairs * 103) >> 10) & 0x000F000F000F000Full;          // each /10
  return tens + ((pairs - 10 * tens) << 8);
}

constexpr std::uint64_t kZeroDigits = 0x3030303030303030ull;  // "00000000"

// The 15 digits of n (10^14 ≤ n < 10^15) as text in the 16 bytes of a
// pair of words (the 16th a '0'), the first digit in the lowest byte, and
// how many are significant (without the trailing zeros). Kept in
// registers: text stored and at once read again in other widths would
// wait for the stores.
struct Digits16 {
  std::uint64_t low = 0, high = 0;  // digits 1..8 and 9..15 with '0'
  std::size_t count = 0;
  Uint128 Text() const { return low | static_cast<Uint128>(high) << 64; }
};

[[gnu::always_inline]] inline Digits16 DigitsOf(std::uint64_t n) {
  const std::uint64_t first = EightDigits(static_cast<std::uint32_t>(n / 100000000));  // 0 and 7 digits
  const std::uint64_t last = EightDigits(static_cast<std::uint32_t>(n % 100000000));
  Digits16 d;
  // One byte down: the leading 0 of the first word goes.
  d.low = ((first + kZeroDigits) >> 8) | ((last + kZeroDigits) << 56);
  d.high = ((last + kZeroDigits) >> 8) | (kZeroDigits << 56);
  // Trailing zero digits are the zero bytes at the top of the words.
  d.count = last != 0 ? 15 - static_cast<std::size_t>(std::countl_zero(last) / 8)
                      : 7 - static_cast<std::size_t>(std::countl_zero(first) / 8);
  return d;
}

[[gnu::always_inline]] inline void Put16(char* to, Uint128 text) {
  const std::uint64_t low = static_cast<std::uint64_t>(text), high = static_cast<std::uint64_t>(text >> 64);
  std::memcpy(to, &low, 8);
  std::memcpy(to + 8, &high, 8);
}

// The 15-digit text of the rounded magnitude into out (at least 40
// characters): exponent form ("1E+15", "1.5E-05") when the first digit's
// exponent is below -4 or at least 15; leading_zero puts "0" before the
// point of a fraction. Returns its length.
[[gnu::always_inline]] inline std::size_t TextOf(const Rounded15& r, bool leading_zero, char* out) {
  const Digits16 d = DigitsOf(r.n);
  const Uint128 text = d.Text();
  const int e = r.exponent;
  char* p = out;
  if (e >= 0 && e < 15) {
    // The whole part, its trailing zeros among the 15 digits, and the
    // fraction after its point.
    const std::size_t whole = static_cast<std::size_t>(e) + 1;
    Put16(p, text);
    if (d.count <= whole) return whole;
    p[whole] = '.';
    Put16(p + whole + 1, text >> (8 * whole));
    return d.count + 1;
  }
  if (e < 0 && e >= -4) {
    if (leading_zero) *p++ = '0';
    *p++ = '.';
    std::memcpy(p, &kZeroDigits, 8);
    p += -e - 1;
    Put16(p, text);
    return static_cast<std::size_t>(p - out) + d.count;
  }
  *p++ = static_cast<char>(d.low);
  if (d.count > 1) {
    *p++ = '.';
    Put16(p, text >> 8);
    p += d.count - 1;
  }
  const int a = e < 0 ? -e : e;
  *p++ = 'E';
  *p++ = e < 0 ? '-' : '+';
  if (a >= 100) *p++ = static_cast<char>('0' + a / 100);
  *p++ = static_cast<char>('0' + a / 10 % 10);
  *p++ = static_cast<char>('0' + a % 10);
  return static_cast<std::size_t>(p - out);
}

// The rounding error of the product y = a × b (y + error = a × b exactly,
// with no overflow or underflow): a fused multiply-add where the machine
// has one, else Dekker's splitting of both factors in halves of 26 bits
// (no fused operation can then be formed from its terms).
[[gnu::always_inline]] inline double ProductError(double a, double b, double y) {
#ifdef __FP_FAST_FMA
  return std::fma(a, b, -y);
#else
  constexpr double kSplit = 134217729.0;  // 2^27 + 1
  const double ca = kSplit * a, cb = kSplit * b;
  const double aHigh = ca - (ca - a), aLow = a - aHigh;
  const double bHigh = cb - (cb - b), bLow = b - bHigh;
  return ((aHigh * bHigh - y) + aHigh * bLow + aLow * bHigh) + aLow * bLow;
#endif
}

// The rounding of a magnitude from 1e-8 to 1e15 decided from one product
// (or quotient) with an exact power of ten: y = magnitude × 10^k lies
// within half a unit in its last place, at most 1/16, of the true value,
// so it rounds as the true value does unless its fraction lies within 1/16
// of one half. False when it cannot decide (the exact integers then do).
[[gnu::always_inline]] inline bool QuickRounded15(double magnitude, Rounded15& out) {
  const int biased = static_cast<int>((std::bit_cast<std::uint64_t>(magnitude) >> 52) & 0x7FF);
  int e = ((biased - 1023) * 78913) >> 18;  // the first digit's exponent, or one below it
  int k = 14 - e;
  if (k < -21 || k > kLastExactPowerOfTen) return false;
  double y = k >= 0 ? magnitude * kExactPowersOfTen[k] : magnitude / kExactPowersOfTen[-k];
  if (y >= 1e15) {
    ++e;
    if (--k >= 0) {
      y = magnitude * kExactPowersOfTen[k];
    } else {
      y = magnitude / kExactPowersOfTen[-k];
    }
  }
  // Below 10^15 - 1 no rounding up reaches 10^15.
  if (!(y >= 1e14 && y < 999999999999999.0)) return false;
  std::uint64_t n = static_cast<std::uint64_t>(y);  // y is positive: its floor
  const double fraction = y - static_cast<double>(n);  // exact
  if (std::fabs(fraction - 0.5) > 0.0625) {
    if (fraction > 0.5) ++n;
  } else {
    // Near one half: the product's rounding error, exactly, decides (a
    // quotient's is not at hand: the exact integers take it).
    if (k < 0) return false;
    const double error = ProductError(magnitude, kExactPowersOfTen[k], y);  // magnitude × 10^k = y + error
    const double above = fraction - 0.5;                          // exact, as is -error
    if (above > -error || (above == -error && (n & 1) != 0)) ++n;  // a tie to the even neighbour
  }
  out.n = n;
  out.exponent = e;
  return true;
}

// The magnitudes the quick way cannot decide, and those out of its range.
[[gnu::noinline]] Rounded15 RoundedSlowly(double magnitude) {
  Rounded15 r;
  if (ExactRounded15(magnitude, r)) return r;
  const RawDigits g = SlowDigits15(magnitude);
  for (std::size_t i = 0; i < 15; ++i) r.n = r.n * 10 + static_cast<std::uint64_t>(i < g.n ? g.d[i] - '0' : 0);
  r.exponent = g.exponent;
  return r;
}

[[gnu::always_inline]] inline Rounded15 Rounded15Of(double magnitude) {
  Rounded15 r;
  if (QuickRounded15(magnitude, r)) return r;
  return RoundedSlowly(magnitude);
}

RawDigits Digits15Of(double value) {
  RawDigits out;
  if (value == 0) return out;
  const double magnitude = std::fabs(value);
  Rounded15 r;
  if (!QuickRounded15(magnitude, r) && !ExactRounded15(magnitude, r)) return SlowDigits15(magnitude);
  const Digits16 d = DigitsOf(r.n);
  out.n = d.count;
  std::memcpy(out.d, &d.low, 8);
  std::memcpy(out.d + 8, &d.high, 8);
  out.exponent = r.exponent;
  return out;
}

// The magnitudes nearest the largest double round to 15 digits as
// 1.79769313486232E+308, which lies beyond it: no reader takes that text
// back. From these digits on (at exponent 308) a text keeps the shortest
// digits that read back as its value instead, in the exponent form.
constexpr std::uint64_t kFirstDigitsBeyondRange = 179769313486232ull;

[[gnu::noinline]] std::size_t ShortestChars(double magnitude, char* out) {
  char buf[32];
  const std::to_chars_result r = std::to_chars(buf, buf + sizeof buf, magnitude, std::chars_format::scientific);
  const std::string_view text(buf, static_cast<std::size_t>(r.ptr - buf));  // "d.ddde+308"
  const std::size_t e = text.find('e');
  std::size_t n = 0;
  for (std::size_t i = 0; i < e; ++i) out[n++] = text[i];
  out[n++] = 'E';
  for (std::size_t i = e + 1; i < text.size(); ++i) out[n++] = text[i];
  return n;
}

// The 15-digit text of |value| (value finite, not zero) into out (at least
// 40 characters); leading_zero puts "0" before the point of a fraction.
// Returns its length.
std::size_t MagnitudeChars(double value, bool leading_zero, char* out) {
  const double magnitude = std::fabs(value);
  const Rounded15 r = Rounded15Of(magnitude);
  if (r.exponent == 308 && r.n >= kFirstDigitsBeyondRange) [[unlikely]] return ShortestChars(magnitude, out);
  return TextOf(r, leading_zero, out);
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
// number of characters that formed it (0 when none did) and the value;
// underflow, when given, tells whether a magnitude too small for a double
// was read as 0.
std::size_t ScanNumber(const std::string& s, double& value, bool* underflow = nullptr) {
  if (underflow != nullptr) *underflow = false;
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
      if (underflow != nullptr) *underflow = clean.find_first_of("123456789") < epos;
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

namespace {

// The number of eight digits, the first in the lowest byte: pairs of digits
// joined, then pairs of those, then the two halves, all lanes at once.
std::uint32_t EightDigitsValue(std::uint64_t w) {
  static_assert(std::endian::native == std::endian::little);
  w -= 0x3030303030303030ull;
  w = w * 10 + (w >> 8);
  w = (((w & 0x000000FF000000FFull) * (100 + (1000000ull << 32))) +
       (((w >> 16) & 0x000000FF000000FFull) * (1 + (10000ull << 32)))) >>
      32;
  return static_cast<std::uint32_t>(w);
}

// The digits from p on (before last) added to whole, eight bytes at a time:
// the digits that lead a word are found at once (a byte that is no digit
// carries into none below it), and those of a word that has fewer than
// eight are read as the last digits of eight with zeros before them. Near
// the end the word is the eight bytes before last, when they lie after
// floor, shifted down to p. Returns where the digits end.
const char* TakeDigits(const char* p, const char* last, const char* floor, std::uint64_t& whole) {
  static constexpr std::uint64_t kPow10[8] = {1, 10, 100, 1000, 10000, 100000, 1000000, 10000000};
  while (p < last) {
    std::uint64_t w;
    if (last - p >= 8) {
      std::memcpy(&w, p, 8);
    } else if (last - floor >= 8) {
      std::memcpy(&w, last - 8, 8);
      w >>= 8 * (8 - (last - p));  // the bytes from p on, zeros above them
    } else {
      break;
    }
    const std::uint64_t notDigits = ((w + 0x4646464646464646ull) | (w - 0x3030303030303030ull)) & 0x8080808080808080ull;
    if (notDigits == 0) {
      whole = whole * 100000000 + EightDigitsValue(w);
      p += 8;
      continue;
    }
    const int digits = std::countr_zero(notDigits) / 8;
    if (digits > 0) {
      const int rest = 8 - digits;
      const std::uint64_t padded = (w << (8 * rest)) | (0x3030303030303030ull >> (8 * digits));
      whole = whole * kPow10[digits] + EightDigitsValue(padded);
    }
    return p + digits;
  }
  while (p < last && IsDigit(*p)) whole = whole * 10 + static_cast<std::uint64_t>(*p++ - '0');
  return p;
}

// Reads one decimal number in the plain form from p (an optional minus,
// digits with at most one point, an optional exponent "E" or "e" with an
// optional sign and its digits) up to the first character that cannot
// continue it; returns where it ends, or nullptr when there is no such
// number at p or it lies beyond the range of a double (value untouched).
const char* ScanPlainNumber(const char* p, const char* last, double& value) {
  const char* const first = p;
  const bool negative = p < last && *p == '-';
  if (negative) ++p;
  // The digits as one whole number (exact while it stays below 2^53; the
  // writers give at most 15 significant digits and 4 zeros before them)
  // and the power of ten that scales it.
  std::uint64_t whole = 0;
  const char* const intFirst = p;
  p = TakeDigits(p, last, first, whole);
  std::ptrdiff_t digits = p - intFirst, fractionDigits = 0;
  if (p < last && *p == '.') {
    const char* const fractionFirst = ++p;
    p = TakeDigits(p, last, first, whole);
    fractionDigits = p - fractionFirst;
    digits += fractionDigits;
  }
  if (digits == 0) return nullptr;
  int exponent = 0;
  if (p < last && (*p == 'E' || *p == 'e')) {
    ++p;
    bool minus = false;
    if (p < last && (*p == '+' || *p == '-')) minus = *p++ == '-';
    if (p == last || !IsDigit(*p)) return nullptr;
    for (; p < last && IsDigit(*p); ++p) {
      if (exponent < 100000) exponent = exponent * 10 + (*p - '0');
    }
    if (minus) exponent = -exponent;
  }
  // A whole number up to 2^53 and a power of ten up to 10^22 are both
  // exact, so one multiplication or division rounds the text's value
  // correctly, as the general reading does.
  const std::ptrdiff_t scale = exponent - fractionDigits;
  if (digits <= 19 && whole <= (std::uint64_t{1} << 53) && scale >= -kLastExactPowerOfTen &&
      scale <= kLastExactPowerOfTen) {
    const double w = static_cast<double>(whole);
    const double v = scale >= 0 ? w * kExactPowersOfTen[scale] : w / kExactPowersOfTen[-scale];
    value = v == 0 ? 0.0 : negative ? -v : v;
    return p;
  }
  double v = 0;
  const std::from_chars_result r = std::from_chars(first, p, v);
  if (r.ec != std::errc() || r.ptr != p) return nullptr;  // beyond the range: the general way says so
  value = v == 0 ? 0.0 : v;
  return p;
}

bool IsBlankOrTab(char c) { return c == ' ' || c == '\t'; }

}  // namespace

bool ParsePlainNumber(std::string_view text, double& value) {
  const char* first = text.data();
  const char* last = first + text.size();
  while (first < last && IsBlankOrTab(*first)) ++first;
  while (last > first && IsBlankOrTab(last[-1])) --last;
  double v = 0;
  const char* const end = ScanPlainNumber(first, last, v);
  if (end == nullptr || end != last) return false;
  value = v;
  return true;
}

bool PlainNumberFields(std::string_view line, std::initializer_list<int> fields, double* values) {
  const char* const end = line.data() + line.size();
  // The field that starts at `at` is numbered `field`; at == nullptr once
  // the line has no more fields.
  int field = 1;
  const char* at = line.data();
  for (const int wanted : fields) {
    while (field < wanted && at != nullptr) {
      const void* comma = at == end ? nullptr : std::memchr(at, ',', static_cast<std::size_t>(end - at));
      at = comma == nullptr ? nullptr : static_cast<const char*>(comma) + 1;
      ++field;
    }
    double& v = *values++;
    // A field missing or blank holds no number: the caller's general
    // reading decides what it means.
    if (at == nullptr) return false;
    // The number read where the field starts: the field must hold it and
    // blanks around it and nothing else.
    const char* p = at;
    while (p < end && IsBlankOrTab(*p)) ++p;
    if (p == end || *p == ',') return false;
    double number = 0;
    p = ScanPlainNumber(p, end, number);
    if (p == nullptr) return false;
    while (p < end && IsBlankOrTab(*p)) ++p;
    if (p != end && *p != ',') return false;
    v = number;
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

bool UnderflowsToZero(std::string_view text) {
  double v = 0;
  bool underflow = false;
  try {
    ScanNumber(WithoutValBlanks(text), v, &underflow);
  } catch (const RuntimeError&) {
    return false;  // too large, not too small
  }
  return underflow;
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
  if (std::isfinite(value) && value != 0) {
    char buf[50];
    buf[0] = value < 0 ? '-' : ' ';
    out.append(buf, 1 + MagnitudeChars(value, false, buf + 1));
    return;
  }
  if (!(value < 0) && !std::isnan(value)) out += ' ';
  AppendPlainNumberText(out, value);
}

}  // namespace basic

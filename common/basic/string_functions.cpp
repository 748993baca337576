#include "common/basic/string_functions.h"

#include <string>

#include "common/basic/basic_error.h"
#include "common/textfile/text_file.h"

namespace basic {
namespace {

bool IsContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

// Byte offset of the character with the 0-based index `chars` (s.size() when
// the text has fewer characters).
std::size_t ByteOffset(std::string_view s, std::size_t chars) {
  std::size_t pos = 0;
  for (; chars > 0 && pos < s.size(); --chars) pos += Utf8CharLength(s, pos);
  return pos;
}

// 1-based character position of the character that starts at byte offset.
std::size_t CharPosition(std::string_view s, std::size_t offset) {
  std::size_t chars = 0;
  for (std::size_t pos = 0; pos < offset; pos += Utf8CharLength(s, pos)) ++chars;
  return chars + 1;
}

// Byte offset of the first occurrence of find at or after the character
// boundary `from` that starts and ends on character boundaries; npos when
// none. A match that cuts a character only happens with malformed UTF-8,
// whose stray bytes count as characters of their own, and is no match.
std::size_t FindAtBoundary(std::string_view s, std::string_view find, std::size_t from) {
  std::size_t boundary = from;
  for (std::size_t hit = s.find(find, from); hit != std::string_view::npos; hit = s.find(find, hit + 1)) {
    while (boundary < hit) boundary += Utf8CharLength(s, boundary);
    if (boundary != hit) continue;
    std::size_t end = hit;
    while (end < hit + find.size()) end += Utf8CharLength(s, end);
    if (end == hit + find.size()) return hit;
  }
  return std::string_view::npos;
}

void RequirePositiveStart(std::size_t start, const char* function) {
  if (start < 1) {
    throw RuntimeError(ErrorCode::InvalidCall,
                       std::string("Invalid procedure call: ") + function + " start position below 1");
  }
}

// Maps the letters a-z and their full-width forms (U+FF41-FF5A) to the other
// case; every other byte stays as it is.
std::string ChangeCase(std::string_view s, bool to_upper) {
  const char ascii_from = to_upper ? 'a' : 'A';
  // Full-width letters are EF BC A1-BA (upper) and EF BD 81-9A (lower).
  const unsigned char wide_from_second = to_upper ? 0xBD : 0xBC;
  const unsigned char wide_from_low = to_upper ? 0x81 : 0xA1;
  std::string out(s);
  for (std::size_t pos = 0; pos < out.size();) {
    const std::size_t n = Utf8CharLength(out, pos);
    const unsigned char b0 = static_cast<unsigned char>(out[pos]);
    if (n == 1 && b0 >= static_cast<unsigned char>(ascii_from) &&
        b0 < static_cast<unsigned char>(ascii_from + 26)) {
      out[pos] = static_cast<char>(b0 ^ 0x20);
    } else if (n == 3 && b0 == 0xEF && static_cast<unsigned char>(out[pos + 1]) == wide_from_second) {
      const unsigned char b2 = static_cast<unsigned char>(out[pos + 2]);
      if (b2 >= wide_from_low && b2 < wide_from_low + 26) {
        // U+FF21 + k is EF BC (A1 + k); U+FF41 + k is EF BD (81 + k).
        const int k = b2 - wide_from_low;
        out[pos + 1] = static_cast<char>(to_upper ? 0xBC : 0xBD);
        out[pos + 2] = static_cast<char>((to_upper ? 0xA1 : 0x81) + k);
      }
    }
    pos += n;
  }
  return out;
}

}  // namespace

std::size_t Utf8CharLength(std::string_view s, std::size_t pos) {
  if (pos >= s.size()) return 0;
  const unsigned char b0 = static_cast<unsigned char>(s[pos]);
  std::size_t n;
  unsigned char lo = 0x80, hi = 0xBF;  // allowed range of the second byte
  if (b0 < 0x80) return 1;
  if (b0 >= 0xC2 && b0 <= 0xDF) {
    n = 2;
  } else if (b0 >= 0xE0 && b0 <= 0xEF) {
    n = 3;
    if (b0 == 0xE0) lo = 0xA0;       // no overlong forms
    if (b0 == 0xED) hi = 0x9F;       // no surrogates
  } else if (b0 >= 0xF0 && b0 <= 0xF4) {
    n = 4;
    if (b0 == 0xF0) lo = 0x90;       // no overlong forms
    if (b0 == 0xF4) hi = 0x8F;       // nothing above U+10FFFF
  } else {
    return 1;
  }
  if (s.size() - pos < n) return 1;
  const unsigned char b1 = static_cast<unsigned char>(s[pos + 1]);
  if (b1 < lo || b1 > hi) return 1;
  for (std::size_t i = 2; i < n; ++i) {
    if (!IsContinuation(static_cast<unsigned char>(s[pos + i]))) return 1;
  }
  return n;
}

std::size_t Len(std::string_view s) {
  std::size_t chars = 0;
  for (std::size_t pos = 0; pos < s.size(); pos += Utf8CharLength(s, pos)) ++chars;
  return chars;
}

std::string Left(std::string_view s, std::size_t n) {
  return std::string(s.substr(0, ByteOffset(s, n)));
}

std::string Right(std::string_view s, std::size_t n) {
  const std::size_t len = Len(s);
  if (n >= len) return std::string(s);
  return std::string(s.substr(ByteOffset(s, len - n)));
}

std::string Mid(std::string_view s, std::size_t start) {
  RequirePositiveStart(start, "Mid");
  return std::string(s.substr(ByteOffset(s, start - 1)));
}

std::string Mid(std::string_view s, std::size_t start, std::size_t length) {
  RequirePositiveStart(start, "Mid");
  const std::string_view rest = s.substr(ByteOffset(s, start - 1));
  return std::string(rest.substr(0, ByteOffset(rest, length)));
}

std::size_t InStr(std::string_view s, std::string_view find, std::size_t start) {
  RequirePositiveStart(start, "InStr");
  if (s.empty() || start > Len(s)) return 0;
  if (find.empty()) return start;
  const std::size_t hit = FindAtBoundary(s, find, ByteOffset(s, start - 1));
  return hit == std::string_view::npos ? 0 : CharPosition(s, hit);
}

std::size_t InStrRev(std::string_view s, std::string_view find) {
  if (s.empty()) return 0;
  if (find.empty()) return Len(s);
  std::size_t last = std::string_view::npos;
  for (std::size_t hit = FindAtBoundary(s, find, 0); hit != std::string_view::npos;
       hit = FindAtBoundary(s, find, hit + Utf8CharLength(s, hit))) {
    last = hit;
  }
  return last == std::string_view::npos ? 0 : CharPosition(s, last);
}

std::string UCase(std::string_view s) { return ChangeCase(s, true); }
std::string LCase(std::string_view s) { return ChangeCase(s, false); }

std::string LTrim(std::string_view s) {
  const std::size_t b = s.find_first_not_of(' ');
  return b == std::string_view::npos ? std::string() : std::string(s.substr(b));
}

std::string RTrim(std::string_view s) {
  const std::size_t e = s.find_last_not_of(' ');
  return e == std::string_view::npos ? std::string() : std::string(s.substr(0, e + 1));
}

std::string Trim(std::string_view s) { return LTrim(RTrim(s)); }

std::string Replace(std::string_view s, std::string_view find, std::string_view with) {
  if (find.empty()) return std::string(s);
  std::string out;
  std::size_t pos = 0;
  for (std::size_t hit = FindAtBoundary(s, find, 0); hit != std::string_view::npos;
       hit = FindAtBoundary(s, find, pos)) {
    out.append(s.substr(pos, hit - pos));
    out.append(with);
    pos = hit + find.size();
  }
  out.append(s.substr(pos));
  return out;
}

std::string Space(std::size_t n) { return std::string(n, ' '); }

std::size_t SjisByteLen(std::string_view s) { return textfile::ToCp932(s).size(); }

}  // namespace basic

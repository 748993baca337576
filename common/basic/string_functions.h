#pragma once
// Character-wise string functions of the BASIC runtime on UTF-8 texts. A
// "character" is one Unicode code point, as the original counted characters
// of its wide strings; positions are 1-based as there. Out-of-range
// positions follow the runtime: Mid and Left/Right clip, a start below 1
// raises InvalidCall.

#include <cstddef>
#include <string>
#include <string_view>

namespace basic {

// The line break of message texts and text files.
inline constexpr char kCrLf[] = "\r\n";

std::size_t Len(std::string_view s);
std::string Left(std::string_view s, std::size_t n);
std::string Right(std::string_view s, std::size_t n);
std::string Mid(std::string_view s, std::size_t start);
std::string Mid(std::string_view s, std::size_t start, std::size_t length);
// 1-based character position of find in s from start, 0 when absent.
std::size_t InStr(std::string_view s, std::string_view find, std::size_t start = 1);
std::size_t InStrRev(std::string_view s, std::string_view find);
std::string UCase(std::string_view s);  // ASCII letters and full-width Latin letters
std::string LCase(std::string_view s);
std::string Trim(std::string_view s);   // blanks (U+0020) only, as the runtime
std::string LTrim(std::string_view s);
std::string RTrim(std::string_view s);
std::string Replace(std::string_view s, std::string_view find, std::string_view with);
std::string Space(std::size_t n);

// Width of the text in code page 932 bytes (the width the printed tables and
// fixed-width outputs are laid out by): the length of the text as
// textfile::ToCp932 writes it. That is 1 for ASCII and half-width katakana,
// 2 for every other character, except that a character code page 932 holds
// in one byte also counts 1 (U+00A5 is written as 0x5C), and so does a
// character it cannot hold, as the "?" it is written as.
std::size_t SjisByteLen(std::string_view s);

// Byte length of the UTF-8 character that starts at s[pos]: 1 to 4, and 1
// for a byte that does not start a well-formed sequence (such a byte counts
// as one character everywhere above, so that no text is ever misread past
// its end); 0 when pos is at or past the end of s.
std::size_t Utf8CharLength(std::string_view s, std::size_t pos);

}  // namespace basic

/*
 * Turns numbers into cell texts and cell texts back into numbers. Aligning takes two passes:
 * Measure runs GetNumWidth over the cells of a column, widening stored widths that start at 0, and
 * Align then pads a text to the integer width found. Aligning before the last cell is measured
 * would pad to a width that may still grow. Reading back treats the same special texts apart, so
 * "-", "*****" and an empty cell count as 0.
 */
#include "frame/results/result_text.h"

#include <cctype>
#include <cmath>
#include <cstdint>

#include "common/basic/number_text.h"
#include "common/basic/string_functions.h"
#include "common/format/number_format.h"

namespace frame {
namespace {

// Length in characters (not bytes): the widths count the characters a grid
// shows.
int CharCount(std::string_view text) { return static_cast<int>(basic::Len(text)); }

}  // namespace

void GetNumWidth(std::string_view text, int& intWidth, int& decWidth) {
  const std::size_t p = text.find('.');
  // Without a "." the whole text counts as integer part; "-12.345" gives 3 and 3.
  int intPart = CharCount(text);
  int decPart = 0;
  if (p != std::string_view::npos) {
    intPart = CharCount(text.substr(0, p));
    decPart = CharCount(text.substr(p + 1));
  }
  if (intPart > intWidth) intWidth = intPart;
  if (decPart > decWidth) decWidth = decPart;
}

std::string AlignNumText(std::string_view text, int intWidth, int decWidth) {
  if (text.empty() || text == "-" || text == kNoSafetyText) return std::string(text);
  std::string out(text);
  const std::size_t p = out.find('.');
  int intPart = 0;
  if (p != std::string::npos) {
    intPart = CharCount(std::string_view(out).substr(0, p));
  } else {
    intPart = CharCount(out);
    // One ".0" is added whatever the decimal width: "12" at widths 4 and 2 becomes "  12.0". The
    // integer part is already counted, so the suffix does not disturb the padding.
    if (decWidth > 0 && !out.ends_with("*") && !out.ends_with("-") && !out.ends_with("材")) out += ".0";
  }
  // A text wider than the column gets no padding; without this cap the negative difference would
  // turn into a huge std::size_t.
  if (intPart > intWidth) intPart = intWidth;
  return std::string(static_cast<std::size_t>(intWidth - intPart), ' ') + out;
}

void ColumnWidths::Measure(int column, std::string_view text) {
  const auto c = static_cast<std::size_t>(column);
  GetNumWidth(text, int_.at(c), dec_.at(c));
}

std::string ColumnWidths::Align(int column, std::string_view text) const {
  return AlignNumText(text, IntWidth(column), DecWidth(column));
}

void ColumnWidths::Reset(int column) {
  const auto c = static_cast<std::size_t>(column);
  int_.at(c) = 0;
  dec_.at(c) = 0;
}

double NumberOfText(std::string_view text) {
  if (text.empty() || text == "-" || text == kNoSafetyText) return 0;
  return basic::ValOrZero(text);  // an exponent beyond a double's range is no number a grid shows
}

// The number is the run of digits that ends the label (before a closing
// "]"): a flag may hold digits of its own, as "1F" in "1F12".
int NodeNumberOfLabel(std::string_view text) {
  if (!text.empty() && text.back() == ']') text.remove_suffix(1);
  std::size_t i = text.size();
  while (i > 0 && std::isdigit(static_cast<unsigned char>(text[i - 1]))) --i;
  int n = 0;
  for (; i < text.size(); ++i) {
    // Stops before an int can overflow: past this test n is at most 100000000, so the next step
    // gives at most 1000000009.
    if (n > 100000000) return 0;
    n = n * 10 + (text[i] - '0');
  }
  return n;
}

int ListNumberOfText(std::string_view text) {
  const double v = NumberOfText(text);
  // Tested before rounding, since 32767.5 would round to 32768, beyond 16 bits; 32767.4 still
  // gives 32767.
  return std::abs(v) < 32767.5 ? basic::CInt(v) : 0;
}

std::string ResultText(double value, int sigDigits) {
  return format::FormatSig(value, static_cast<std::int16_t>(sigDigits));
}

std::string SafetyText(double value, int sigDigits) {
  return value >= kNoSafety ? std::string(kNoSafetyText) : ResultText(value, sigDigits);
}

std::string NodeLabel(int node, const std::string& flag, bool showFlag) {
  return (showFlag ? flag : std::string()) + std::to_string(node);
}

}  // namespace frame

#pragma once
// The numbers of a structure and of a result as the vibration programs
// take them: 0, or a value within the normal range of a double up to what
// the windows show. A value nearer to 0 than the normal range (1E-320) is
// no value of any structure, and what the programs make of it is no
// number: the inverse of a stiffness made with such a modulus is infinite,
// and so is every displacement under it. A value beyond what the windows
// show (1E+308) could not be listed or drawn.

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "common/basic/number_text.h"
#include "common/textfile/line_source.h"

namespace vibration {

// The largest magnitude of a result the windows show: their lists round
// a value to as many as 15 significant digits (the value × 10^15 must stay
// a number), and a larger one is no result of any structure.
inline constexpr double kLargestShown = 1e292;

// A figure a window shows: a number no larger than kLargestShown.
inline bool IsShown(double v) { return std::fabs(v) <= kLargestShown; }

// A numeric field of a structure's record (LineSource::RequiredNum: an
// empty or missing one is refused as no number), refused at the
// current line when it lies below the normal range without being 0, or
// beyond what the windows show: the picture is made of the coordinates,
// the values are listed, and the numbers made of them must stay numbers.
inline double StructureNumber(const textfile::LineSource& in, const textfile::RecordFields& r, int field) {
  const double v = in.RequiredNum(r, field);
  if (v != 0 && std::fabs(v) < std::numeric_limits<double>::min()) {
    in.Fail(std::to_string(field) + "番目の値 " + r[field] +
            " は 0 に近すぎて計算に使えません（0 か、絶対値が 2.2E-308 以上の値にしてください）");
  }
  if (!IsShown(v)) {
    in.Fail(std::to_string(field) + "番目の値 " + r[field] + " は大きすぎて扱えません（絶対値が 1E+292 以下の値にしてください）");
  }
  return v;
}

// Two numbers of one value (a figure the file wrote beside the one it was
// derived from), each written to 15 significant digits.
inline bool AgreeAsWritten(double written, double derived) {
  return std::abs(written - derived) <= 1e-12 * std::max(std::abs(written), std::abs(derived));
}

// A number of a result as the reports write it: 0, or within the normal
// range of a double up to what the windows show (no calculation writes a
// denormal; one in a file is a damage).
// The least normal double as 15 significant digits give it back reads a
// little below it: such a text is taken as the normal number it stands for.
inline bool IsResultNumber(double v) {
  return v == 0 || (std::fabs(v) >= std::numeric_limits<double>::min() * (1 - 1e-14) && IsShown(v));
}

// The same of a field of the record read last, refused at its line.
inline void CheckResultNumber(const textfile::LineSource& in, double v, int field) {
  if (!IsResultNumber(v)) {
    in.Fail(std::to_string(field) + "番目の値 " + basic::CStr(v) + " は計算結果の値ではありません（0 か、絶対値が 2.2E-308～1E+292 の値のはずです）");
  }
}

// What a condition box of a window may hold.
enum class BoxRange {
  Any,          // a signed decimal (an acceleration, an angle)
  NotNegative,  // a decimal without sign (a time, a damping value)
  Whole,        // whole digits (a step count)
};

// The text of a condition box as a saved result keeps it, which the boxes
// show again and the result was computed with: one number in the decimal
// form the writers give (an exponent allowed), 0 or of a magnitude a
// calculation can use (StructureNumber's range), within the box's range; a
// whole number for a box of digits, up to the largest step count. Anything
// else ("inf", "NaN", "1e", "1.2.3", a full-width digit, nothing) is
// refused at the current line, naming the field. Gives the number.
double BoxTextNumber(const textfile::LineSource& in, const std::string& text, int field, BoxRange range);

// A box's text as a saved result writes it: the text itself when it is one
// plain number, else the number the calculation took from it (an empty box
// is 0), so that every file the programs write opens again.
std::string SavedBoxText(const std::string& text);

}  // namespace vibration

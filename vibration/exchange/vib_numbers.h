#pragma once
// The numbers of a structure and of a result as the vibration programs
// take them: 0, or a value within the normal range of a double up to what
// the windows show. A value nearer to 0 than the normal range (1E-320) is
// no value of any structure, and what the programs make of it is no
// number: the inverse of a stiffness made with such a modulus is infinite,
// and so is every displacement under it. A value beyond what the windows
// show (1E+308) could not be listed or drawn.

#include <cmath>
#include <limits>
#include <string>

#include "common/textfile/line_source.h"

namespace vibration {

// The largest magnitude of a result the windows show: their lists round
// a value to as many as 15 significant digits (the value × 10^15 must stay
// a number), and a larger one is no result of any structure.
inline constexpr double kLargestShown = 1e292;

// A figure a window shows: a number no larger than kLargestShown.
inline bool IsShown(double v) { return std::fabs(v) <= kLargestShown; }

// A numeric field of a structure's record (LineSource::Num), refused at the
// current line when it lies below the normal range without being 0, or
// beyond what the windows show: the picture is made of the coordinates,
// the values are listed, and the numbers made of them must stay numbers.
inline double StructureNumber(const textfile::LineSource& in, const textfile::RecordFields& r, int field) {
  const double v = in.Num(r, field);
  if (v != 0 && std::fabs(v) < std::numeric_limits<double>::min()) {
    in.Fail(std::to_string(field) + "番目の値 " + r[field] +
            " は 0 に近すぎて計算に使えません（0 か、絶対値が 2.2E-308 以上の値にしてください）");
  }
  if (!IsShown(v)) {
    in.Fail(std::to_string(field) + "番目の値 " + r[field] + " は大きすぎて扱えません（絶対値が 1E+292 以下の値にしてください）");
  }
  return v;
}

}  // namespace vibration

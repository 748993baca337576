#pragma once
// The alignment of number columns on their decimal points: the shape of a
// number text, the widest integer part seen per column class while the
// input grids are refilled, and the padding of a text to a given integer
// width, with which the beam's report data writer lines up its columns.

#include <array>
#include <cstdint>
#include <string>

namespace beam {

struct NumTextShape {
  std::int16_t TotalLen = 0;   // characters of the text
  std::int16_t IntDigits = 0;  // characters before the first "." (all of them without one)
  std::int16_t DecDigits = 0;  // characters after the first "." (0 without one)
  bool operator==(const NumTextShape&) const = default;
};

// Every character counts: a sign, blanks, a leading "*"; in the exponent
// form the exponent counts as decimals.
NumTextShape CountNumDigits(const std::string& text);

// The column classes of the input grids (the refill names which column
// each stands for).
enum NumColumnClass : int {
  kClassNodeX = 1,
  kClassNodeSpring,
  kClassPointLoad,
  kClassMoment,
  kClassTrapStart,
  kClassTrapEnd,
  kClassBaseX,
  kClassMoveDistance,
  kClassMoveX,
  kClassMoveSpring,
  kClassMovePointLoad,
  kClassMoveMoment,
};
inline constexpr int kNumColumnClasses = 12;

// IntWidthTable: per class 1..12 the widest integer part recorded since
// the table was reset (entry 0 unused).
using IntWidthTable = std::array<std::int16_t, kNumColumnClasses + 1>;

// Records a text's integer width in its class; an empty text changes
// nothing.
void TrackIntWidth(IntWidthTable& widths, const std::string& text, int columnClass);

// The text with (width - its integer width) blanks before it; a text whose
// integer part is wider comes back unchanged, an empty text becomes width
// blanks.
std::string PadNumStr(int width, const std::string& text);

}  // namespace beam

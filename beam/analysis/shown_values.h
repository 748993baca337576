#pragma once
// The numbers of the results as they are shown. The result table, the
// picture and the outputs write a double with a number of significant
// digits (format::FormatSig): the double is first taken to 15 digits, its
// halves to the even neighbour, and those digits are then rounded to the
// digits shown, halves away from zero. A value the calculation holds to
// more digits than a double (DoubleDouble) is stored as a double that
// shows, at every digit count up to 15, what the value itself shows, and a
// value whose uncertainty reaches across a rounding of the digits shown is
// not decided at them.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "beam/analysis/double_double.h"

namespace beam {

// The decimal a double stands for: its shortest text that reads back as
// it, to all the digits of a DoubleDouble (1000 for the double nearest
// 0.001, the factor of a unit; 9.80665 for the standard gravity).
DoubleDouble ExactDecimal(double v);

// A double that shows as `x` does at every digit count up to 15: the
// nearest one in the same 15-digit place as `x`. clearOfEdges asks for one
// two units in its last place or more from the place's edges where there
// is one, so that its product with a unit factor (1000 for a deflection
// shown in mm of one held in m) still shows as the value times the factor
// does.
double ShownDouble(DoubleDouble x, bool clearOfEdges = false);

// The text `x` shows with `digits` significant digits (FormatSig of the
// exact value, with the program's rounding).
std::string ShownText(DoubleDouble x, std::int16_t digits);

// Whether every value within `err` of `x` shows the same text with
// `digits` significant digits.
bool Decided(DoubleDouble x, double err, std::int16_t digits);

// The least size from which values must be stored as their shown doubles
// so that a search for the largest of them (a later value replacing the
// kept one only when larger by more than `rounding` and a few units in the
// last place) ends on the same value whichever of the others are stored
// as the doubles nearest to them instead (a few units in the last place
// from their shown doubles, or 0 within `rounding`): the sizes from it up
// stand apart from those below by more than the search can bridge. -1
// (every value) where no such gap is found near the largest. `sizes` (the
// sizes of the nearest doubles) is reordered.
double LargestBandFloor(std::vector<double>& sizes, double rounding);

// The values of one kind (`count` of them) that a table or label can show
// stored as their shown doubles: those `always(i)` names and those among
// which a search for the largest can end, from the floor LargestBandFloor
// finds with `rounding` over the sizes of the doubles stored before
// (size(i)). store(i) stores value i's shown double; `sizes` is work space.
template <class Size, class Always, class Store>
void ShowShownOfKind(std::vector<double>& sizes, std::size_t count, double rounding, Size&& size, Always&& always,
                     Store&& store) {
  sizes.clear();
  for (std::size_t i = 0; i < count; ++i) sizes.push_back(size(i));
  const double floor = LargestBandFloor(sizes, rounding);
  for (std::size_t i = 0; i < count; ++i)
    if (always(i) || size(i) >= floor) store(i);
}

}  // namespace beam

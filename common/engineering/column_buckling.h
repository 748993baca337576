#pragma once
// The column buckling calculator: the buckling loads of a column of the
// section the section-selection dialog shows, by the Euler, Rankine and
// Tetmajer formulas, as the texts of the calculator's three result rows,
// and the line drawing of the four end conditions.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace platform {
class Canvas;
}

namespace engineering {

// The values the section-selection dialog shares with the calculator. The
// dialog sets area and radius before it opens the calculator; the length is
// the calculator's own and is kept for its next opening.
struct BucklingInputs {
  double bucklingArea = 0;    // A, mm^2
  double bucklingRadius = 0;  // i, radius of gyration, mm
  double bucklingLength = 0;  // L, column length, mm
};

// End-condition coefficient n of each end-condition option, in option order:
// fixed-free, pinned-pinned, fixed-pinned, fixed-fixed.
inline constexpr std::array<double, 4> kBucklingEndCoefs{0.25, 1.0, 2.046, 4.0};

// One result row: the load formatted "#####0.0" (kgf) and the range mark,
// "外" when the slenderness lies outside the formula's range, else "内".
struct BucklingRow {
  std::string Load;
  std::string Mark;
  bool operator==(const BucklingRow&) const = default;
};

// Rows in display order: Euler, Rankine, Tetmajer.
inline constexpr int kEulerRow = 0;
inline constexpr int kRankineRow = 1;
inline constexpr int kTetmajerRow = 2;
using BucklingRows = std::array<BucklingRow, 3>;

// The rows for end coefficient endCoef (0 while no end condition is chosen)
// and material class matClass (0 mild steel, 1 wrought iron, 2 hard steel).
// All rows are empty when there is nothing to compute: a coefficient, radius
// or length that is not positive (the slenderness has no meaning then) or a
// load too large to show.
BucklingRows CalcBucklingRows(double endCoef, const BucklingInputs& in, std::int16_t matClass);

// The column length typed into the length box: its leading number, 0 when
// there is none or when it is beyond the range of a Double.
double BucklingLengthOfText(std::string_view text);

// The stored drawing of the four end conditions on a twip-scaled canvas of
// 2400 x 2700 twips, each numbered as its option: the numbers 1 to 4 are
// printed at (550, 250), (1650, 250), (550, 2300) and (1650, 2300).
inline constexpr double kBucklingPictureWidth = 2400;
inline constexpr double kBucklingPictureHeight = 2700;
void DrawBucklingPicture(platform::Canvas& canvas);

}  // namespace engineering

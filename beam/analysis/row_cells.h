#pragma once
// The numbers a row of the result table shows, made of the row values the
// calculation kept to more digits than a double (BeamPatternResults::
// RowValues), each with what it is uncertain by: the deflection in the
// unit shown, the rotation in the unit shown, the reaction, the moment,
// the bending stress and the shear stress of the side the table takes,
// the shears left and right of the row and the safety factors of the side
// with the larger stress. The result table shows them and the calculation
// refuses a run whose numbers it cannot decide at the digits shown.

#include <optional>

#include "beam/analysis/double_double.h"
#include "beam/document/beam_model.h"

namespace beam {

struct RowCell {
  DoubleDouble Value;
  double Err = 0;
};

// A safety factor: none without a strength, "*****" (NoFactor) where the
// side's stress is negligible, else its value.
struct SafetyCell {
  bool Shown = false;
  bool NoFactor = false;
  RowCell Factor;
};

struct RowCells {
  RowCell Deflection, Rotation;
  bool HasReaction = false;
  RowCell Reaction;
  RowCell Moment, BendingStress;
  RowCell ShearLeft, ShearRight, ShearStress;
  SafetyCell BendingSafety, ShearSafety;
};

// A stress at most this in size has no safety factor ("*****").
inline constexpr double kNegligibleStress = 1e-8;

// The cells of calculation row `row` of `pattern`; none where the pattern
// has no row values (results of a model the solve did not take from its
// joints).
std::optional<RowCells> RowCellsOf(const BeamModel& model, int pattern, int row);

// The bending safety factor of one side of calculation row `row` of
// `pattern` as the table makes it: the left side's of the stress at the
// end of the span before the row with that span's strength, the right
// side's of the stress at the start of the span after it with its own.
// None where the pattern has no row values or the row no such side.
std::optional<SafetyCell> BendingSafetyOfSide(const BeamModel& model, int pattern, int row, bool left);

DoubleDouble ValueOf(const PreciseValue& v);

// The factor of `pattern`'s safety class on the strengths: 1.5 for a
// short-term pattern.
double SafetyClassFactor(const BeamModel& model, int pattern);

}  // namespace beam

#include "beam/analysis/row_cells.h"

#include <cmath>

#include "beam/analysis/shown_values.h"
#include "beam/document/beam_units.h"
#include "common/geometry/plane_geometry.h"

namespace beam {
namespace {

std::size_t CellIndex(int i) { return static_cast<std::size_t>(i); }

RowCell CellOf(const PreciseValue& v) { return {ValueOf(v), v.Err}; }
RowCell Negated(const RowCell& c) { return {-c.Value, c.Err}; }
RowCell Scaled(const RowCell& c, DoubleDouble factor) {
  return {c.Value * factor, c.Err * std::fabs(factor.Value()) * (1 + 1e-15) + 4 * kDdRounding * Abs(c.Value * factor)};
}

// Whether |a| is larger than |b| by more than both are uncertain by: a
// side that is not clearly larger leaves the other side's value (the left
// side wins a tie).
bool ClearlyLargerCell(const RowCell& a, const RowCell& b) {
  return Abs(a.Value) - Abs(b.Value) > a.Err + b.Err;
}

// The safety factor of one side: strength / |stress| times the class's
// factor, uncertain by the stress's part of it.
SafetyCell SideFactor(double strength, const RowCell& stress, double k) {
  SafetyCell c;
  c.Shown = true;
  const double size = Abs(stress.Value);
  if (size <= kNegligibleStress) {
    c.NoFactor = true;
    return c;
  }
  const DoubleDouble magnitude = stress.Value.hi < 0 ? -stress.Value : stress.Value;
  c.Factor.Value = DoubleDouble(strength) * k / magnitude;
  const double relative = stress.Err / std::max(size - stress.Err, size * 1e-3);
  c.Factor.Err = Abs(c.Factor.Value) * (relative * 1.01 + 8 * kDdRounding);
  return c;
}

// The factor of a row: on the first and last row that of its one element;
// elsewhere that of the side with the larger stress (the left side on a
// tie, the side that is not negligible when one is).
SafetyCell SafetyOf(int r, int rows, double strengthHere, double strengthLeft, const RowCell& right,
                    const RowCell& left, double k) {
  if (!(strengthHere > 0)) return {};
  if (r == 1) return SideFactor(strengthHere, right, k);
  if (r == rows) return SideFactor(strengthLeft, left, k);
  const bool rightOn = Abs(right.Value) > kNegligibleStress;
  const bool leftOn = Abs(left.Value) > kNegligibleStress;
  if (rightOn && leftOn) {
    return ClearlyLargerCell(right, left) ? SideFactor(strengthHere, right, k) : SideFactor(strengthLeft, left, k);
  }
  if (leftOn) return SideFactor(strengthLeft, left, k);
  if (rightOn) return SideFactor(strengthHere, right, k);
  SafetyCell none;
  none.Shown = true;
  none.NoFactor = true;
  return none;
}

// The materials of the spans left and right of row r (the row's own on
// the first row).
const BeamMaterial& MaterialRightOf(const BeamModel& model, int r) {
  return model.Materials.Rec[model.Results.Rows.at(CellIndex(r)).MaterialNo];
}
const BeamMaterial& MaterialLeftOf(const BeamModel& model, int r) {
  const auto& rows = model.Results.Rows;
  return model.Materials.Rec[r > 1 ? rows.at(CellIndex(r) - 1).MaterialNo : rows.at(CellIndex(r)).MaterialNo];
}

}  // namespace

DoubleDouble ValueOf(const PreciseValue& v) { return {v.Hi, v.Lo}; }

double SafetyClassFactor(const BeamModel& model, int pattern) {
  return model.Patterns.Rec[pattern].SafetyClass == 1 ? 1.5 : 1.0;
}

std::optional<SafetyCell> BendingSafetyOfSide(const BeamModel& model, int pattern, int r, bool left) {
  const BeamResultTables& results = model.Results;
  const BeamPatternResults& p = results.Patterns.at(CellIndex(pattern));
  if (r < 1 || r > results.RowCount || CellIndex(r) >= p.RowValues.size()) return std::nullopt;
  if ((left && r == 1) || (!left && r == results.RowCount)) return std::nullopt;
  const RowResults& x = p.RowValues[CellIndex(r)];
  const double strength = left ? MaterialLeftOf(model, r).BendingStrength : MaterialRightOf(model, r).BendingStrength;
  return SideFactor(strength, CellOf(left ? x.BendingLeft : x.BendingRight), SafetyClassFactor(model, pattern));
}

std::optional<RowCells> RowCellsOf(const BeamModel& model, int pattern, int r) {
  const BeamResultTables& results = model.Results;
  const BeamPatternResults& p = results.Patterns.at(CellIndex(pattern));
  const int rows = results.RowCount;
  if (r < 1 || r > rows || CellIndex(r) >= p.RowValues.size()) return std::nullopt;
  const RowResults& x = p.RowValues[CellIndex(r)];
  const BeamResultRow& row = results.Rows.at(CellIndex(r));
  RowCells c;
  c.Deflection = Scaled(CellOf(x.Deflection), ExactDecimal(UnitFactorsOf(model.Units).Deflection));
  const RowCell theta = Negated(CellOf(x.Rotation));
  // Degrees with the program's pi of 15 digits, the decimal it is.
  static const DoubleDouble kDegreesPerRadian = DoubleDouble(180.0) / ExactDecimal(geometry::Pi);
  c.Rotation = model.Units.Angle == 1 ? theta : Scaled(theta, kDegreesPerRadian);
  if (row.SupportKind != kSupportFree) {
    c.HasReaction = true;
    c.Reaction = CellOf(x.Reaction);
  }
  const RowCell momentRight = CellOf(x.MomentRight), momentLeft = Negated(CellOf(x.MomentLeft));
  const RowCell bendingRight = CellOf(x.BendingRight), bendingLeft = CellOf(x.BendingLeft);
  const RowCell tauRight = CellOf(x.ShearStressRight), tauLeft = CellOf(x.ShearStressLeft);
  if (r == 1) {
    c.Moment = momentRight;
    c.BendingStress = bendingRight;
    c.ShearLeft = c.ShearRight = Negated(CellOf(x.ShearRight));
    c.ShearStress = Negated(tauRight);
  } else if (r == rows) {
    c.Moment = momentLeft;
    c.BendingStress = bendingLeft;
    c.ShearLeft = c.ShearRight = CellOf(x.ShearLeft);
    c.ShearStress = Negated(tauLeft);
  } else {
    c.Moment = ClearlyLargerCell(momentRight, momentLeft) ? momentRight : momentLeft;
    c.BendingStress = ClearlyLargerCell(bendingRight, bendingLeft) ? bendingRight : bendingLeft;
    c.ShearLeft = CellOf(x.ShearLeft);
    c.ShearRight = Negated(CellOf(x.ShearRight));
    c.ShearStress = ClearlyLargerCell(tauRight, tauLeft) ? Negated(tauRight) : Negated(tauLeft);
  }
  const BeamMaterial& here = MaterialRightOf(model, r);
  const BeamMaterial& left = MaterialLeftOf(model, r);
  const double k = SafetyClassFactor(model, pattern);
  c.BendingSafety = SafetyOf(r, rows, here.BendingStrength, left.BendingStrength, bendingRight, bendingLeft, k);
  c.ShearSafety = SafetyOf(r, rows, here.ShearStrength, left.ShearStrength, tauRight, tauLeft, k);
  return c;
}

}  // namespace beam

#include "beam/results/result_table.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "beam/analysis/row_cells.h"
#include "beam/analysis/shown_values.h"

#include "common/basic/number_text.h"
#include "common/format/number_format.h"
#include "common/geometry/plane_geometry.h"

namespace beam {
namespace {

constexpr char kNoFactor[] = "*****";

std::size_t Row(int i) { return static_cast<std::size_t>(i); }

// A safety factor of one side, or "*****" when its stress is negligible.
std::string SideFactor(double strength, double stress, double k, std::int16_t digits) {
  if (std::fabs(stress) <= kNegligibleStress) return kNoFactor;
  return format::FormatSig(strength / std::fabs(stress) * k, digits);
}

// The factor of a row: on the first and last row that of its one element;
// elsewhere that of the side with the larger stress (the left side on a
// tie, the side that is not negligible when one is). The strength of the
// span to the left is the left one's, that of the span to the right the
// right one's.
std::string SafetyFactor(int r, int rows, double strengthHere, double strengthLeft, double right, double left,
                         double rounding, double k, std::int16_t digits) {
  if (!(strengthHere > 0)) return {};
  if (r == 1) return SideFactor(strengthHere, right, k, digits);
  if (r == rows) return SideFactor(strengthLeft, left, k, digits);
  const bool rightOn = std::fabs(right) > kNegligibleStress;
  const bool leftOn = std::fabs(left) > kNegligibleStress;
  if (rightOn && leftOn) {
    // The ratios with the one strength order as the stresses do: the
    // left side's is not greater unless the right stress is clearly the
    // larger.
    const bool leftNotGreater = !ClearlyLarger(std::fabs(right), std::fabs(left), rounding);
    return leftNotGreater ? SideFactor(strengthLeft, left, k, digits) : SideFactor(strengthHere, right, k, digits);
  }
  if (leftOn) return SideFactor(strengthLeft, left, k, digits);
  if (rightOn) return SideFactor(strengthHere, right, k, digits);
  return kNoFactor;
}

// Integer and decimal characters of a number text (CountNumDigits): those
// before the first point (all without one) and those after it.
struct Digits {
  int integer = 0;
  int decimals = 0;
};
Digits CountNumDigits(const std::string& t) {
  const std::size_t point = t.find('.');
  if (point == std::string::npos) return {static_cast<int>(t.size()), 0};
  return {static_cast<int>(point), static_cast<int>(t.size() - point - 1)};
}

// A text with no point to align on: a whole number. A number in the
// exponent form has none either, but a ".0" after its exponent would make
// it no number at all.
bool TakesPointZero(const std::string& t) {
  return !t.empty() && t.find_first_of(".Ee") == std::string::npos;
}

// The texts are the number formats' own: most read in one pass.
double AbsOfText(const std::string& t) {
  if (t.empty()) return 0.0;
  double v = 0;
  if (!basic::ParsePlainNumber(t, v)) v = basic::Val(t);
  return std::fabs(v);
}

std::string Blanks(int n) { return std::string(static_cast<std::size_t>(std::max(n, 0)), ' '); }

}  // namespace

ResultGridRow ResultHeadings(const BeamUnitCaptions& c) {
  ResultGridRow h;
  CellOf(h, ResultColumn::Node) = "節点";
  CellOf(h, ResultColumn::Condition) = "条件";
  CellOf(h, ResultColumn::X) = "Ｘ座標" + c.Length;
  CellOf(h, ResultColumn::Deflection) = "たわみ" + c.Deflection;
  CellOf(h, ResultColumn::Rotation) = "たわみ角" + c.Angle;
  CellOf(h, ResultColumn::Reaction) = "支持点反力" + c.Force;
  CellOf(h, ResultColumn::Moment) = "曲げﾓｰﾒﾝﾄ" + c.Moment;
  CellOf(h, ResultColumn::BendingStress) = "曲げ応力" + c.Stress;
  CellOf(h, ResultColumn::BendingSafety) = "曲げ応力安全率";
  CellOf(h, ResultColumn::ShearForce) = "せん断力" + c.Force;
  CellOf(h, ResultColumn::ShearStress) = "せん断応力" + c.Stress;
  CellOf(h, ResultColumn::ShearSafety) = "せん断応力安全率";
  return h;
}

namespace {

// The values of a row made of its cells to all their digits.
ResultRowValues ShownValuesOf(const RowCells& c) {
  ResultRowValues x;
  x.Deflection = ShownDouble(c.Deflection.Value);
  x.Rotation = ShownDouble(c.Rotation.Value);
  x.HasReaction = c.HasReaction;
  if (c.HasReaction) x.Reaction = ShownDouble(c.Reaction.Value);
  x.Moment = ShownDouble(c.Moment.Value);
  x.BendingStress = ShownDouble(c.BendingStress.Value);
  x.ShearLeft = ShownDouble(c.ShearLeft.Value);
  x.ShearRight = ShownDouble(c.ShearRight.Value);
  x.ShearStress = ShownDouble(c.ShearStress.Value);
  return x;
}

std::string FactorText(const SafetyCell& c, std::int16_t digits) {
  if (!c.Shown) return {};
  if (c.NoFactor) return kNoFactor;
  return format::FormatSig(ShownDouble(c.Factor.Value), digits);
}

// The values of row r, from its cells where the pattern has them.
ResultRowValues ValuesOfRow(const BeamModel& model, const ResultTableSettings& s, int r,
                            const std::optional<RowCells>& cells) {
  if (cells) return ShownValuesOf(*cells);
  const BeamResultTables& results = model.Results;
  const PatternValues v(results.Patterns.at(Row(model.Patterns.Current)));
  const int rows = results.RowCount;
  const int div = results.Divisions;
  const BeamResultRow& row = results.Rows.at(Row(r));
  const int node = (r - 1) * div + 1;
  const int eR = r < rows ? (r - 1) * div + 1 : 0;
  const int eL = r > 1 ? (r - 1) * div : 0;
  ResultRowValues x;
  x.Deflection = v.Disp(node, 2) * s.Factors.Deflection;
  const double theta = -v.Disp(node, 3);
  x.Rotation = s.AngleInRadians ? theta : geometry::RadToDeg(theta);
  if (row.SupportKind != kSupportFree) {
    x.HasReaction = true;
    x.Reaction = v.Reaction(r);
  }
  if (r == 1) {
    x.Moment = v.F(eR, 3);
    x.BendingStress = v.S(eR, 4);
    x.ShearLeft = x.ShearRight = -v.F(eR, 2);
    x.ShearStress = -v.S(eR, 2);
  } else if (r == rows) {
    x.Moment = -v.F(eL, 6);
    x.BendingStress = v.S(eL, 5);
    x.ShearLeft = x.ShearRight = v.F(eL, 5);
    x.ShearStress = -v.S(eL, 3);
  } else {
    // The left side wins a tie, and two sides within the solve's rounding
    // tie.
    const ResultRounding& u = v.Rounding();
    x.Moment = ClearlyLarger(std::fabs(v.F(eR, 3)), std::fabs(v.F(eL, 6)), u.Moment) ? v.F(eR, 3) : -v.F(eL, 6);
    x.BendingStress =
        ClearlyLarger(std::fabs(v.S(eR, 4)), std::fabs(v.S(eL, 5)), u.BendingStress) ? v.S(eR, 4) : v.S(eL, 5);
    x.ShearLeft = v.F(eL, 5);
    x.ShearRight = -v.F(eR, 2);
    x.ShearStress =
        ClearlyLarger(std::fabs(v.S(eR, 2)), std::fabs(v.S(eL, 3)), 3 * u.ShearStress) ? -v.S(eR, 2) : -v.S(eL, 3);
  }
  return x;
}

}  // namespace

ResultRowValues RowValuesOf(const BeamModel& model, const ResultTableSettings& s, int r) {
  return ValuesOfRow(model, s, r, RowCellsOf(model, model.Patterns.Current, r));
}

ResultTable DspGridRes(const BeamModel& model, const ResultTableSettings& s) {
  const int p = model.Patterns.Current;
  const BeamResultTables& results = model.Results;
  const PatternValues v(results.Patterns.at(Row(p)));
  const double k = SafetyClassFactor(model, p);
  const std::int16_t digits = s.SigDigits;
  const int rows = results.RowCount;
  const int div = results.Divisions;
  const auto fmt = [digits](double x) { return format::FormatSig(x, digits); };

  ResultTable t;
  t.Cells.assign(Row(rows) + 1, {});
  t.Cells[0] = ResultHeadings(s.Captions);
  t.Highlight.assign(Row(rows) + 1, {});
  t.Texts.assign(Row(rows) + 1, {});
  t.SafeRates.Bending.assign(Row(rows) + 1, {});
  t.SafeRates.Shear.assign(Row(rows) + 1, {});
  std::array<Digits, kResultTextColumns> most{};
  // The absolute values of the texts the maxima and the highlight read.
  struct TextValues {
    double reaction = 0, bendingStress = 0, shearStress = 0;
  };
  std::vector<TextValues> shownValues(Row(rows) + 1);

  for (int r = 1; r <= rows; ++r) {
    const BeamResultRow& row = results.Rows[Row(r)];
    const int eR = r < rows ? (r - 1) * div + 1 : 0;
    const int eL = r > 1 ? (r - 1) * div : 0;
    const double fbHere = model.Materials.Rec[row.MaterialNo].BendingStrength;
    const double fsHere = model.Materials.Rec[row.MaterialNo].ShearStrength;
    const int leftMaterial = r > 1 ? results.Rows[Row(r) - 1].MaterialNo : row.MaterialNo;
    const double fbLeft = model.Materials.Rec[leftMaterial].BendingStrength;
    const double fsLeft = model.Materials.Rec[leftMaterial].ShearStrength;
    const std::optional<RowCells> cells = RowCellsOf(model, p, r);
    const ResultRowValues values = ValuesOfRow(model, s, r, cells);
    ResultTextRow& x = t.Texts[Row(r)];
    using C = ResultColumn;

    TextOf(x, C::X) = " " + basic::CStr(row.X);
    TextOf(x, C::Deflection) = fmt(values.Deflection);
    TextOf(x, C::Rotation) = fmt(values.Rotation);
    if (values.HasReaction) TextOf(x, C::Reaction) = fmt(values.Reaction);
    TextOf(x, C::Moment) = fmt(values.Moment);
    TextOf(x, C::BendingStress) = fmt(values.BendingStress);
    TextOf(x, C::ShearForce) = fmt(values.ShearLeft);
    if (r != 1 && r != rows) {
      std::string right = fmt(values.ShearRight);
      if (right != TextOf(x, C::ShearForce)) x[kShearRightText] = std::move(right);
    }
    TextOf(x, C::ShearStress) = fmt(values.ShearStress);
    const ResultRounding& u = v.Rounding();
    if (cells) {
      TextOf(x, C::BendingSafety) = FactorText(cells->BendingSafety, digits);
      TextOf(x, C::ShearSafety) = FactorText(cells->ShearSafety, digits);
    } else {
      TextOf(x, C::BendingSafety) =
          SafetyFactor(r, rows, fbHere, fbLeft, v.S(eR, 4), v.S(eL, 5), u.BendingStress, k, digits);
      TextOf(x, C::ShearSafety) =
          SafetyFactor(r, rows, fsHere, fsLeft, v.S(eR, 2), v.S(eL, 3), 3 * u.ShearStress, k, digits);
    }
    t.SafeRates.Bending[Row(r)] = TextOf(x, C::BendingSafety);
    t.SafeRates.Shear[Row(r)] = TextOf(x, C::ShearSafety);
    for (std::size_t c = TextColumn(C::X); c < kResultTextColumns; ++c) {
      const Digits d = CountNumDigits(x[c]);
      most[c].integer = std::max(most[c].integer, d.integer);
      most[c].decimals = std::max(most[c].decimals, d.decimals);
    }

    ResultMaxima& m = t.Maxima;
    TextValues& shown = shownValues[Row(r)];
    shown = {AbsOfText(TextOf(x, C::Reaction)), AbsOfText(TextOf(x, C::BendingStress)),
             AbsOfText(TextOf(x, C::ShearStress))};
    m.Reaction = std::max(m.Reaction, shown.reaction);
    m.Moment = std::max(m.Moment, AbsOfText(TextOf(x, C::Moment)));
    m.BendingStress = std::max(m.BendingStress, shown.bendingStress);
    m.ShearStress = std::max(m.ShearStress, shown.shearStress);
    if (r > 1) m.ShearForce = std::max(m.ShearForce, std::fabs(v.F(eL, 5)));
    if (r < rows) m.ShearForce = std::max(m.ShearForce, std::fabs(v.F(eR, 2)));
  }

  // A text aligned on its point within its text column: ".0" added where
  // the column has decimals, blanks before it up to the column's widest
  // integer part.
  const auto aligned = [&most](std::string text, std::size_t column, bool noFactorRule) {
    const Digits d = CountNumDigits(text);
    if (TakesPointZero(text) && most[column].decimals > 0) {
      text += ".0";
      if (noFactorRule && text == std::string(kNoFactor) + ".0") text = kNoFactor;
    }
    return Blanks(most[column].integer - d.integer) + text;
  };
  using C = ResultColumn;
  const std::size_t shearLeft = TextColumn(C::ShearForce);
  for (int r = 1; r <= rows; ++r) {
    const BeamResultRow& row = results.Rows[Row(r)];
    ResultTextRow& x = t.Texts[Row(r)];
    ResultGridRow& cell = t.Cells[Row(r)];
    CellOf(cell, C::Node) = s.ShowFlags ? row.Flag + row.Label : row.Label;
    CellOf(cell, C::Condition) = row.ConditionCode;
    for (const C c : {C::X, C::Deflection, C::Rotation, C::Reaction, C::Moment, C::BendingStress, C::BendingSafety,
                      C::ShearStress, C::ShearSafety}) {
      CellOf(cell, c) = aligned(TextOf(x, c), TextColumn(c), true);
    }
    std::string left = aligned(x[shearLeft], shearLeft, false);
    if (x[kShearRightText].empty()) {
      CellOf(cell, C::ShearForce) = left;
    } else {
      const int decimals = most[shearLeft].decimals;
      const std::size_t point = left.find('.');
      left += point == std::string::npos ? Blanks(decimals + 1)
                                         : Blanks(decimals - static_cast<int>(left.size() - point - 1));
      std::string right = x[kShearRightText];
      const Digits d = CountNumDigits(right);
      if (TakesPointZero(right) && decimals > 0) {
        right += ".0";
        x[kShearRightText] = right;
      }
      CellOf(cell, C::ShearForce) = left + ":" + Blanks(most[kShearRightText].integer - d.integer) + right;
    }
    if (s.HighlightMaxima) {
      const TextValues& shown = shownValues[Row(r)];
      auto& marked = t.Highlight[Row(r)];
      marked[GridColumn(C::Reaction)] = shown.reaction == t.Maxima.Reaction;
      marked[GridColumn(C::BendingStress)] = shown.bendingStress == t.Maxima.BendingStress;
      marked[GridColumn(C::ShearStress)] = shown.shearStress == t.Maxima.ShearStress;
    }
  }
  return t;
}

}  // namespace beam

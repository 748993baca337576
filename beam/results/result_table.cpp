#include "beam/results/result_table.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "common/basic/number_text.h"
#include "common/format/number_format.h"
#include "common/geometry/plane_geometry.h"

namespace beam {
namespace {

constexpr double kNegligibleStress = 1e-8;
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
                         double k, std::int16_t digits) {
  if (!(strengthHere > 0)) return {};
  if (r == 1) return SideFactor(strengthHere, right, k, digits);
  if (r == rows) return SideFactor(strengthLeft, left, k, digits);
  const bool rightOn = std::fabs(right) > kNegligibleStress;
  const bool leftOn = std::fabs(left) > kNegligibleStress;
  if (rightOn && leftOn) {
    const bool leftNotGreater = strengthHere / std::fabs(left) <= strengthHere / std::fabs(right);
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

double AbsOfText(const std::string& t) { return t.empty() ? 0.0 : std::fabs(basic::Val(t)); }

std::string Blanks(int n) { return std::string(static_cast<std::size_t>(std::max(n, 0)), ' '); }

}  // namespace

ResultGridRow ResultHeadings(const BeamUnitCaptions& c) {
  return {"節点",
          "条件",
          "Ｘ座標" + c.Length,
          "たわみ" + c.Deflection,
          "たわみ角" + c.Angle,
          "支持点反力" + c.Force,
          "曲げﾓｰﾒﾝﾄ" + c.Moment,
          "曲げ応力" + c.Stress,
          "曲げ応力安全率",
          "せん断力" + c.Force,
          "せん断応力" + c.Stress,
          "せん断応力安全率"};
}

ResultRowValues RowValuesOf(const BeamModel& model, const ResultTableSettings& s, int r) {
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
    x.Moment = std::fabs(v.F(eR, 3)) > std::fabs(v.F(eL, 6)) ? v.F(eR, 3) : -v.F(eL, 6);
    x.BendingStress = std::fabs(v.S(eL, 5)) >= std::fabs(v.S(eR, 4)) ? v.S(eL, 5) : v.S(eR, 4);
    x.ShearLeft = v.F(eL, 5);
    x.ShearRight = -v.F(eR, 2);
    x.ShearStress = std::fabs(v.S(eL, 3)) >= std::fabs(v.S(eR, 2)) ? -v.S(eL, 3) : -v.S(eR, 2);
  }
  return x;
}

ResultTable DspGridRes(const BeamModel& model, const ResultTableSettings& s) {
  const int p = model.Patterns.Current;
  const BeamResultTables& results = model.Results;
  const PatternValues v(results.Patterns.at(Row(p)));
  const double k = model.Patterns.Rec[p].SafetyClass == 1 ? 1.5 : 1.0;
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
    const ResultRowValues values = RowValuesOf(model, s, r);
    ResultTextRow& x = t.Texts[Row(r)];

    x[2] = " " + basic::CStr(row.X);
    x[3] = fmt(values.Deflection);
    x[4] = fmt(values.Rotation);
    if (values.HasReaction) x[5] = fmt(values.Reaction);
    x[6] = fmt(values.Moment);
    x[7] = fmt(values.BendingStress);
    x[9] = fmt(values.ShearLeft);
    if (r != 1 && r != rows) {
      std::string right = fmt(values.ShearRight);
      if (right != x[9]) x[10] = std::move(right);
    }
    x[11] = fmt(values.ShearStress);
    x[8] = SafetyFactor(r, rows, fbHere, fbLeft, v.S(eR, 4), v.S(eL, 5), k, digits);
    x[12] = SafetyFactor(r, rows, fsHere, fsLeft, v.S(eR, 2), v.S(eL, 3), k, digits);
    t.SafeRates.Bending[Row(r)] = x[8];
    t.SafeRates.Shear[Row(r)] = x[12];
    for (int c = 2; c < kResultTextColumns; ++c) {
      const Digits d = CountNumDigits(x[Row(c)]);
      most[Row(c)].integer = std::max(most[Row(c)].integer, d.integer);
      most[Row(c)].decimals = std::max(most[Row(c)].decimals, d.decimals);
    }

    ResultMaxima& m = t.Maxima;
    TextValues& shown = shownValues[Row(r)];
    shown = {AbsOfText(x[5]), AbsOfText(x[7]), AbsOfText(x[11])};
    m.Reaction = std::max(m.Reaction, shown.reaction);
    m.Moment = std::max(m.Moment, AbsOfText(x[6]));
    m.BendingStress = std::max(m.BendingStress, shown.bendingStress);
    m.ShearStress = std::max(m.ShearStress, shown.shearStress);
    if (r > 1) m.ShearForce = std::max(m.ShearForce, std::fabs(v.F(eL, 5)));
    if (r < rows) m.ShearForce = std::max(m.ShearForce, std::fabs(v.F(eR, 2)));
  }

  // A text aligned on its point within its text column: ".0" added where
  // the column has decimals, blanks before it up to the column's widest
  // integer part.
  const auto aligned = [&most](std::string text, int column, bool noFactorRule) {
    const Digits d = CountNumDigits(text);
    if (text.find('.') == std::string::npos && most[Row(column)].decimals > 0 && !text.empty()) {
      text += ".0";
      if (noFactorRule && text == std::string(kNoFactor) + ".0") text = kNoFactor;
    }
    return Blanks(most[Row(column)].integer - d.integer) + text;
  };
  for (int r = 1; r <= rows; ++r) {
    const BeamResultRow& row = results.Rows[Row(r)];
    ResultTextRow& x = t.Texts[Row(r)];
    ResultGridRow& cell = t.Cells[Row(r)];
    cell[0] = s.ShowFlags ? row.Flag + row.Label : row.Label;
    cell[1] = row.ConditionCode;
    for (int c = 2; c <= 8; ++c) cell[Row(c)] = aligned(x[Row(c)], c, true);
    cell[10] = aligned(x[11], 11, true);
    cell[11] = aligned(x[12], 12, true);
    std::string left = aligned(x[9], 9, false);
    if (x[10].empty()) {
      cell[9] = left;
    } else {
      const int decimals = most[9].decimals;
      const std::size_t point = left.find('.');
      left += point == std::string::npos ? Blanks(decimals + 1)
                                         : Blanks(decimals - static_cast<int>(left.size() - point - 1));
      std::string right = x[10];
      const Digits d = CountNumDigits(right);
      if (right.find('.') == std::string::npos && decimals > 0) {
        right += ".0";
        x[10] = right;
      }
      cell[9] = left + ":" + Blanks(most[10].integer - d.integer) + right;
    }
    if (s.HighlightMaxima) {
      const TextValues& shown = shownValues[Row(r)];
      t.Highlight[Row(r)][5] = shown.reaction == t.Maxima.Reaction;
      t.Highlight[Row(r)][7] = shown.bendingStress == t.Maxima.BendingStress;
      t.Highlight[Row(r)][10] = shown.shearStress == t.Maxima.ShearStress;
    }
  }
  return t;
}

}  // namespace beam

#include "beam/drawing/result_diagrams.h"

#include <cmath>
#include <optional>

#include "beam/analysis/double_double.h"
#include "beam/analysis/row_cells.h"
#include "beam/analysis/shown_values.h"
#include "common/basic/string_functions.h"
#include "common/format/number_format.h"

namespace beam {
namespace {

constexpr double kStart = -999;
constexpr double kNegligible = 1e-8;
// Two sides of an inner node closer than this are not joined by a jump.
constexpr double kJump = 0.1;

const BeamPatternResults& ResultsOf(const BeamModel& model, int pattern) {
  const auto& patterns = model.Results.Patterns;
  static const BeamPatternResults kNone;
  return pattern >= 0 && static_cast<std::size_t>(pattern) < patterns.size()
             ? patterns[static_cast<std::size_t>(pattern)]
             : kNone;
}

// The search of a largest value: the first of equal ones stays, and so
// does the first of values the solve cannot tell apart (within its
// rounding).
class Largest {
 public:
  explicit Largest(double rounding) : rounding_(rounding) {}
  void Offer(double v, int at, bool second) {
    if (ClearlyLarger(std::fabs(v), best_.Value, rounding_)) best_ = {std::fabs(v), at, second};
  }
  LargestValue Result() const {
    LargestValue r = best_;
    if (r.Value < kNegligible) r.Value = 0;
    return r;
  }

 private:
  double rounding_;
  LargestValue best_{kStart, 0, false};
};

}  // namespace

AnalysisView::AnalysisView(const BeamModel& model, int pattern)
    : model_(model), v_(ResultsOf(model, pattern)) {
  const BeamResultTables& r = model.Results;
  rows_ = std::max<int>(0, std::min<int>(r.RowCount, static_cast<int>(r.Rows.size()) - 1));
  divisions_ = std::max<int>(1, r.Divisions);
  nodes_ = rows_ >= 1 ? (rows_ - 1) * divisions_ + 1 : 0;
}

double AnalysisView::XA(int n) const {
  if (n < 1 || rows_ < 1) return 0;
  const auto& rows = model_.Results.Rows;
  const int i = std::min((n - 1) / divisions_ + 1, rows_);
  const int k = n - NodeOfRow(i);
  double x = rows[static_cast<std::size_t>(i)].X;
  if (k == 0 || i >= rows_) return x;
  // The nodes inside a span lie as the calculation placed them: k v-ths of
  // the span from its start.
  const DoubleDouble step = (DoubleDouble(rows[static_cast<std::size_t>(i) + 1].X) - x) / static_cast<double>(divisions_);
  return (step * static_cast<double>(k) + x).Value();
}

LargestValue LargestDeflection(const AnalysisView& a) {
  Largest l(a.InsideRounding().Deflection);
  for (int n = 1; n <= a.Nodes(); ++n) l.Offer(a.Deflection(n), n, false);
  return l.Result();
}

LargestValue LargestMoment(const AnalysisView& a) {
  Largest l(a.InsideRounding().Moment);
  for (int e = 1; e <= a.Elements(); ++e) {
    l.Offer(a.M1(e), e, false);
    l.Offer(a.M2(e), e, true);
  }
  return l.Result();
}

LargestValue LargestShear(const AnalysisView& a) {
  // The shears at the nodes are made of three of the solve's.
  Largest l(3 * a.InsideRounding().Shear);
  for (int e = 1; e <= a.Elements(); ++e) {
    l.Offer(a.Q1(e), e, false);
    l.Offer(a.Q2(e), e, true);
  }
  return l.Result();
}

LargestValue LargestBendingStress(const AnalysisView& a) {
  Largest l(a.InsideRounding().BendingStress);
  for (int e = 1; e <= a.Elements(); ++e) {
    l.Offer(a.Sigma1(e), e, false);
    l.Offer(a.Sigma2(e), e, true);
  }
  return l.Result();
}

SmallestSafety SmallestBendingSafety(const AnalysisView& a, const BeamModel& model, int pattern) {
  constexpr double kNone = 9999999;
  double best = kNone;
  double x = 0;
  int bestElement = 0;
  bool bestSecond = false;
  const auto& rows = model.Results.Rows;
  for (int e = 1; e <= a.Elements(); ++e) {
    const int row = a.RowOfElement(e);
    const int material = rows.at(static_cast<std::size_t>(row)).MaterialNo;
    const double fb = material >= 1 && material <= kMaxMaterials ? model.Materials.Rec[material].BendingStrength : 0;
    for (const bool second : {false, true}) {
      const double s = std::fabs(second ? a.Sigma2(e) : a.Sigma1(e));
      if (!(s > 1e-7)) continue;
      const double factor = fb / s;
      // A factor within what the stress's rounding makes of it ties, and
      // the first stays.
      if (best == kNone ? factor < best : ClearlyLarger(best, factor, factor * a.InsideRounding().BendingStress / s)) {
        best = factor;
        x = a.XA(second ? e + 1 : e);
        bestElement = e;
        bestSecond = second;
      }
    }
  }
  SmallestSafety r;
  if (!(best < kNone)) return r;
  if (best < kNegligible) best = 0;
  const bool shortTerm = pattern >= 1 && pattern <= kMaxLoadPatterns && model.Patterns.Rec[pattern].SafetyClass == 1;
  r.Found = true;
  r.X = x;
  // The strength over the stored stress, times the class's factor, to the
  // digits of a DoubleDouble and then stored as the double that shows it,
  // as the result table makes a row's factor: each rounding of a double on
  // the way would move the last digit shown.
  const double stress = std::fabs(bestSecond ? a.Sigma2(bestElement) : a.Sigma1(bestElement));
  const int bestRow = a.RowOfElement(bestElement);
  const int material = rows.at(static_cast<std::size_t>(bestRow)).MaterialNo;
  const double strength =
      material >= 1 && material <= kMaxMaterials ? model.Materials.Rec[material].BendingStrength : 0;
  r.Value = best > 0 ? ShownDouble(DoubleDouble(strength) * (shortTerm ? 1.5 : 1.0) / DoubleDouble(stress)) : 0.0;
  // An end at a calculation row shows the factor the result table makes
  // of that side, to all its digits.
  const int node = bestSecond ? bestElement + 1 : bestElement;
  if (best > 0 && (node - 1) % a.Divisions() == 0 && pattern >= 1 && pattern <= kMaxLoadPatterns) {
    const std::optional<SafetyCell> side = BendingSafetyOfSide(model, pattern, a.RowOfElement(node), bestSecond);
    if (side && side->Shown && !side->NoFactor) r.Value = ShownDouble(side->Factor.Value);
  }
  return r;
}

std::vector<DiagramLine> DeflectionLines(const AnalysisView& a, double scale) {
  std::vector<DiagramLine> lines;
  for (int n = 1; n < a.Nodes(); ++n) {
    lines.push_back({a.XA(n), -a.Deflection(n) * scale, a.XA(n + 1), -a.Deflection(n + 1) * scale});
  }
  return lines;
}

std::vector<DiagramLine> MomentLines(const AnalysisView& a, double scale) {
  std::vector<DiagramLine> lines;
  const int ne = a.Elements();
  for (int e = 1; e <= ne; ++e) lines.push_back({a.XA(e), a.M1(e) * scale, a.XA(e + 1), -a.M2(e) * scale});
  for (int e = 2; e <= ne; ++e) {
    const double left = -a.M2(e - 1) * scale, right = a.M1(e) * scale;
    if (std::fabs(left - right) > kJump) lines.push_back({a.XA(e), right, a.XA(e), left});
  }
  return lines;
}

std::vector<DiagramLine> ShearLines(const AnalysisView& a, double scale) {
  std::vector<DiagramLine> lines;
  const int ne = a.Elements();
  for (int e = 1; e <= ne; ++e) {
    const double d1 = -a.Q1(e) * scale, d2 = a.Q2(e) * scale;
    lines.push_back({a.XA(e), d1, a.XA(e + 1), d2});
    if (e == 1) lines.push_back({a.XA(1), d1, a.XA(1), 0});
    if (e == ne) lines.push_back({a.XA(e + 1), d2, a.XA(e + 1), 0});
  }
  for (int e = 2; e <= ne; ++e) {
    const double left = a.Q2(e - 1) * scale, right = -a.Q1(e) * scale;
    if (std::fabs(left - right) > kJump) lines.push_back({a.XA(e), left, a.XA(e), right});
  }
  return lines;
}

ReactionShade ReactionShadeOf(double r, double rmax) {
  if (!(rmax > 1e-8) || r == 0 || !std::isfinite(r)) return {};
  const double q = std::min(1.0, std::fabs(r) / rmax);
  if (q < 1e-7) return {};
  const double warm = 100 + 155 * std::sqrt(q), green = 255 * std::sqrt(1 - q);
  return r > 0 ? ReactionShade{warm, green, 0} : ReactionShade{0, green, warm};
}

platform::VbColor ReactionColor(double r, double rmax) {
  const ReactionShade c = ReactionShadeOf(r, rmax);
  auto whole = [](double v) { return static_cast<int>(std::nearbyint(v)); };
  return platform::RGB(whole(c.Red), whole(c.Green), whole(c.Blue));
}

std::string ResultLabel(double value, std::int16_t digits, bool withUnit, const std::string& unit, bool withMark,
                        const std::string& prefix) {
  std::int16_t n = digits;
  std::string text = format::FormatSigN(value, n);
  if (withUnit) text += unit;
  if (withMark) text = prefix + basic::Trim(text);
  return text;
}

}  // namespace beam

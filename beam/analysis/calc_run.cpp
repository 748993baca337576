#include "beam/analysis/calc_run.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <type_traits>
#include <utility>
#include <vector>

#include "beam/analysis/row_cells.h"
#include "beam/analysis/shown_values.h"
#include "beam/document/beam_model_ops.h"
#include "common/basic/number_text.h"

namespace beam {
namespace {

using platform::MsgButtons;
using platform::MsgIcon;

constexpr char kDataCheck[] = "データチェック";
constexpr char kFemError[] = "ＦＥＭ計算エラー";
constexpr char kNewLine[] = "\r\n";

std::size_t Row(int i) { return static_cast<std::size_t>(i); }

CalcMessage Message(MsgIcon icon, MsgButtons buttons, std::string title, std::string text, int page = -1) {
  return {platform::MakeMsg(icon, buttons, std::move(title), std::move(text)), page};
}

CalcMessage DataFault(const std::string& text, int page) {
  return Message(MsgIcon::Error, MsgButtons::Ok, kDataCheck, text, page);
}

// A number as the messages write it: no blanks.
std::string N(int value) { return std::to_string(value); }

// The first fault of a span's material. A section value or modulus below
// zero would be calculated with every deflection or stress of its sign
// turned over: it is refused as a zero is. A modulus of zero leaves the
// span without stiffness, which the solve would blame on the supports.
std::optional<CalcMessage> MaterialFault(const BeamMaterial& mat, int m, bool useShearArea) {
  const struct {
    double value;
    bool checked;
    const char* zero;
    const char* negative;
  } values[] = {
      {mat.A, true, "の断面積が０になっています.", "の断面積がマイナスになっています."},
      {mat.I, true, "の断面２次モーメントが０になっています.", "の断面２次モーメントがマイナスになっています."},
      {mat.Z, true, "の断面係数が０になっています.", "の断面係数がマイナスになっています."},
      {mat.As, useShearArea, "のせん断有効断面積が０になっています.", "のせん断有効断面積がマイナスになっています."},
      {mat.E, true, "の縦弾性係数が０になっています.", "の縦弾性係数がマイナスになっています."},
  };
  const std::string material = "材料" + N(m);
  for (const auto& v : values) {
    if (!v.checked) continue;
    if (v.value == 0) return DataFault(material + v.zero, 1);
    if (v.value < 0) return DataFault(material + v.negative, 1);
  }
  return std::nullopt;
}

// The first fault of the nodes and the materials of their spans, then of
// the spring constants of the nodes and the moving conditions: a spring
// that pushes the beam away as it deflects is no support.
std::optional<CalcMessage> NodeAndMaterialFault(const BeamModel& model, bool useShearArea) {
  const BeamNodeTable& nodes = model.Nodes;
  for (int i = 1; i <= nodes.Count - 1; ++i) {
    const double x = nodes.Rec[i].X;
    if (x == 0 && i > 1) return DataFault("節点(" + N(i) + ")の距離が０になっています.", 0);
    if (nodes.Rec[i + 1].X - x <= 0)
      return DataFault("節点間(" + N(i) + "-" + N(i + 1) + ")の距離が０かマイナスになっています.", 0);
    const int m = nodes.Rec[i].MaterialNo;
    if (std::optional<CalcMessage> fault = MaterialFault(model.Materials.Rec[m], m, useShearArea)) return fault;
  }
  for (int i = 1; i <= nodes.Count; ++i) {
    if (IsSpringKind(nodes.Rec[i].SupportKind) && nodes.Rec[i].SpringK < 0)
      return DataFault("節点(" + N(i) + ")のばね定数がマイナスになっています.", 0);
  }
  const MoveNodeTable& move = model.MoveNodes;
  for (int k = 1; k <= move.Count; ++k) {
    if (IsSpringKind(move.Rec[k].SupportKind) && move.Rec[k].SpringK < 0)
      return DataFault("可動節点No" + N(k) + "のばね定数がマイナスになっています.", 3);
  }
  return std::nullopt;
}

bool Overlap(const TrapSpan& l, const TrapSpan& m) {
  return (l.StartX <= m.StartX && m.StartX < l.EndX) || (l.StartX < m.EndX && m.EndX <= l.EndX);
}

bool WithinLimits(const std::array<double, 3>& d) {
  // A value that is no number is over every limit.
  return std::fabs(d[0]) <= kDisplacementLimit && std::fabs(d[1]) <= kDisplacementLimit &&
         std::fabs(d[2]) <= kRotationLimit;
}

CalcOutcome Failed(BeamModel& model, FemResultState state, CalcMessage message) {
  const int p = model.Patterns.Current;
  ClearClcFlag(model, p);
  model.Results.Patterns.at(Row(p)) = BeamPatternResults{};
  return {state, CalcRunState::Failed, std::move(message)};
}

// The number of digits a value is shown with: 3 at least.
int ShownDigits(int sigDigits) { return std::max(sigDigits, 3); }

// The model build and the engine's solve of the current pattern; the
// counts then leave the springs' nodes and elements out.
FemResultState SolvePattern(BeamModel& model, FemModel& fem, const CalcSettings& s) {
  fem.MomentSign = s.InvertMoment ? -1 : 1;
  BuildCalcModel(model, fem, {s.Divisions, s.UseShearArea, s.GV, s.Factors.Force, s.Factors.Length});
  const FemResultState state = ClcBeamFem(fem, model.Results, model.Patterns, model.Patterns.Current);
  fem.NodeCount -= fem.SpringCount;
  fem.ElemCount -= fem.SpringCount;
  return state;
}

// The forces at the rows made of the solve: the reactions, then the shears
// refined to the nodes.
void StoreRowForces(BeamModel& model, const FemModel& fem) {
  const int p = model.Patterns.Current;
  StoreReactions(fem, model.Results, p);
  RefineShear(model.Results, p, &fem);
}

// Whether the pattern calculated again with two elements a span shows its
// numbers at `digits`; the model and the results of every pattern stay as
// they are.
bool FewerDivisionsHelp(const BeamModel& model, const CalcSettings& s, int digits) {
  if (s.Divisions <= 2) return false;
  BeamModel probe;
  probe.Units = model.Units;
  probe.Nodes = model.Nodes;
  probe.Materials = model.Materials;
  probe.Patterns = model.Patterns;
  probe.LoadWork = model.LoadWork;
  probe.MoveNodes = model.MoveNodes;
  FemModel fem;
  CalcSettings fewer = s;
  fewer.Divisions = 2;
  if (SolvePattern(probe, fem, fewer) != FemResultState::Solved || !fem.JointsSolved) return false;
  StoreRowForces(probe, fem);
  return PreciseEnough(probe, fem, probe.Patterns.Current, digits);
}

}  // namespace

CalcChecks CheckCalcData(const BeamModel& model, const CalcSettings& s) {
  CalcChecks c;
  if (model.Nodes.Count == 0) {
    c.Refusal = DataFault("節点データがありません.", -1);
    return c;
  }
  if ((c.Refusal = NodeAndMaterialFault(model, s.UseShearArea))) return c;

  const BeamLoadWork& work = model.LoadWork;
  std::vector<TrapSpan> spans;
  for (int k = 1; k <= work.TrapCount; ++k) {
    TrapSpan span;
    if (!TrapSpanOf(model.Nodes, work.Trap[k], span)) {
      c.Refusal = DataFault("分布荷重No" + N(k) + "の節点が未選択です.", 2);
      return c;
    }
    spans.push_back(span);
  }
  bool overlap = false;
  for (std::size_t l = 0; l < spans.size() && !overlap; ++l)
    for (std::size_t m = 0; m < spans.size() && !overlap; ++m) overlap = l != m && Overlap(spans[l], spans[m]);
  if (overlap)
    c.OverlapQuestion = Message(MsgIcon::Question, MsgButtons::YesNo, "分布荷重チェック",
                                std::string("分布荷重の範囲設定に重なりがあります。") + kNewLine +
                                    "計算を開始してもよろしいですか？");

  const BeamNodeTable& nodes = model.Nodes;
  for (int i = 1; i <= nodes.Count - 2; ++i) {
    const double a = nodes.Rec[i + 1].X - nodes.Rec[i].X;
    const double b = nodes.Rec[i + 2].X - nodes.Rec[i + 1].X;
    if (a / b > 1500 || b / a > 1500) {
      c.RatioWarning = Message(MsgIcon::Warning, MsgButtons::Ok, kDataCheck,
                               "節点" + N(i + 1) + "前後の要素の長さに差がありすぎ計算結果が信頼できない可能性があります.");
      break;
    }
  }

  c.Divisions = s.Divisions;
  if (c.Divisions < 2) {
    c.Divisions = 2;
    c.RaiseSetting = true;
  }
  if (c.Divisions > 16)
    c.DivisionsQuestion = Message(MsgIcon::Question, MsgButtons::YesNo, "計算精度チェック",
                                  std::string("計算精度が高いので計算時間がかかります。") + kNewLine +
                                      "計算を開始してもよろしいですか？");
  return c;
}

CalcOutcome RunCalculation(BeamModel& model, FemModel& fem, const CalcSettings& s) {
  const int p = model.Patterns.Current;
  const FemResultState state = SolvePattern(model, fem, s);
  if (state == FemResultState::ZeroLength)
    return Failed(model, state, DataFault("要素の長さが０のものがありましたので計算を中止します．", -1));
  const auto singular = [] {
    return Message(MsgIcon::Error, MsgButtons::Ok, kFemError,
                   std::string("剛性マトリックスに異常がありましたので計算を中止します．") + kNewLine +
                       "支持条件に問題があると思われますのでチェックしてみてください．");
  };
  if (state == FemResultState::Singular) return Failed(model, state, singular());
  const BeamResultTables& results = model.Results;
  const BeamPatternResults& r = results.Patterns.at(Row(p));
  for (int i = 1; i <= results.RowCount; ++i) {
    if (WithinLimits(r.Disp.at(Row((i - 1) * results.Divisions + 1)))) continue;
    fem.State = FemResultState::Abnormal;
    return Failed(model, fem.State,
                  Message(MsgIcon::Error, MsgButtons::Ok, kFemError,
                          std::string("異常な変位がありましたので計算を中止します．") + kNewLine +
                              "荷重が過大か材料の強度が弱すぎると思われますのでチェックしてみてください．"));
  }
  // A mechanism the band's round-off held: the joints have no usable pivot.
  if (!fem.JointsSolved) {
    fem.State = FemResultState::Singular;
    return Failed(model, fem.State, singular());
  }
  StoreRowForces(model, fem);
  const int digits = ShownDigits(s.SigDigits);
  if (!PreciseEnough(model, fem, p, digits)) {
    fem.State = FemResultState::Imprecise;
    return Failed(model, fem.State, PrecisionRefusal(model, fem, s, digits));
  }
  return {state, CalcRunState::Passed, std::nullopt};
}

CalcMessage PrecisionRefusal(const BeamModel& model, const FemModel& fem, const CalcSettings& s, int digits) {
  const auto message = [](const std::string& first, const std::string& second) {
    return Message(MsgIcon::Error, MsgButtons::Ok, kFemError, first + kNewLine + second);
  };
  if (FewerDivisionsHelp(model, s, digits))
    return message("要素の分割数が多すぎて計算結果を有効桁数" + N(digits) + "桁まで求められませんので計算を中止します．",
                   "計算精度の分割数を小さくしてください．");
  int fewer = digits - 1;
  while (fewer >= 3 && !PreciseEnough(model, fem, model.Patterns.Current, fewer)) --fewer;
  const std::string first = "この梁の計算結果は有効桁数" + N(digits) + "桁まで求められませんので計算を中止します．";
  if (fewer < 3) return message(first, "支持条件と断面をチェックしてみてください．");
  return message(first, "計算設定の有効桁数を" + N(fewer) + "桁以下にしてください．");
}


void StoreReactions(const FemModel& fem, BeamResultTables& results, int pattern) {
  BeamPatternResults& r = results.Patterns.at(Row(pattern));
  const int rows = results.RowCount;
  const int n = results.Divisions;
  // The element shears to all their digits where the solve kept them.
  const bool exact = !fem.ElemShear.empty();
  const auto shear = [&](int e, std::size_t c) -> DoubleDouble {
    if (e < 1 || Row(e) >= r.EndForce.size()) return {};
    if (exact && Row(e) < fem.ElemShear.size()) return c == 1 ? fem.ElemShear[Row(e)] : -fem.ElemShear[Row(e)];
    return r.EndForce[Row(e)][c];
  };
  const auto spanErr = [&](int span) {
    return Row(span) < fem.SpanShearErr.size() ? fem.SpanShearErr[Row(span)] : r.Rounding.Shear;
  };
  r.Reaction.assign(Row(rows) + 1, 0.0);
  for (int i = 1; i <= rows; ++i) {
    const int node = (i - 1) * n + 1;
    const int right = i < rows ? node : 0;
    const int left = i > 1 ? node - 1 : 0;
    DoubleDouble load;
    if (exact && Row(node) < fem.ExactLoadY.size()) {
      load = fem.ExactLoadY[Row(node)];
    } else if (Row(node) < fem.NodeLoad.size()) {
      load = fem.NodeLoad[Row(node)][2];
    }
    DoubleDouble reaction = load - shear(right, 1) - shear(left, 4);
    // Two shears and the load: within their bounds it is 0.
    const double err = (i < rows ? spanErr(i) : 0.0) + (i > 1 ? spanErr(i - 1) : 0.0) + 4 * kDdRounding * Abs(load);
    if (Abs(reaction) <= err) reaction = {};
    r.Reaction[Row(i)] = ShownDouble(reaction);
    if (Row(i) < r.RowValues.size()) r.RowValues[Row(i)].Reaction = {reaction.hi, reaction.lo, err};
  }
}

namespace {

// The shear refinement of one span on values of type T: the engine's shear
// q(e) of each of its elements (its f2; its f5 is -f2) turned into values
// at the nodes, handed to store(e, f2, f5, sigma3 As) element by element;
// the last element's sigma3 is made as the stresses' own rule makes it,
// 2 sigma2(e) - sigma2(e - 1) with both refined, and given as a force
// (times As); the others' is -f5 / As.
template <class T, class Q, class Store>
void RefineSpan(int first, int last, const Q& q, Store&& store) {
  T f5Before{}, f2Before{};
  for (int e = first; e <= last; ++e) {
    T f2, f5;
    if (e == first) {
      f5 = -(q(e) + q(e + 1)) * 0.5;
      f2 = q(e) - (q(e + 1) - q(e)) * 0.5;
    } else if (e < last) {
      f5 = -(q(e) + q(e + 1)) * 0.5;
      f2 = -f5Before;
    } else {
      f2 = -f5Before;
      f5 = -q(e) * 2.0 + f2;
      store(e, f2, f5, f2 * 2.0 - f2Before, true);
      return;
    }
    store(e, f2, f5, -f5, false);
    f5Before = f5;
    f2Before = f2;
  }
}

double ValueOf(double v) { return v; }

// The shear refinement of span i from the solve's element shears to all
// their digits (the extrapolation to the span's ends takes the small
// difference of two of them), each value and its stress stored as the
// double that shows as it does, and the span's ends kept to all their
// digits for the result table. Each value is made of at most three of the
// solve's, weighed 3 in all: it is uncertain by three times their bound.
void RefineSpanExactly(const FemModel& fem, int i, int n, BeamPatternResults& r,
                       std::vector<std::array<DoubleDouble, 4>>& exact) {
  const int first = (i - 1) * n + 1, last = i * n;
  const double within = 3 * (Row(i) < fem.SpanShearErr.size() ? fem.SpanShearErr[Row(i)] : r.Rounding.Shear);
  const DoubleDouble as = Row(i) < fem.Sections.size() ? fem.Sections[Row(i)].As : DoubleDouble(fem.As[Row(first)]);
  const bool hasAs = as.hi != 0;
  const DoubleDouble invAs = hasAs ? DoubleDouble(1.0) / as : DoubleDouble();
  const double withinStress = hasAs ? within / Abs(as) * (1 + 1e-15) : 0.0;
  const auto q = [&fem](int e) { return fem.ElemShear[Row(e)]; };
  const auto zero = [](DoubleDouble v, double err) { return Abs(v) <= err ? DoubleDouble() : v; };
  const auto store = [&](int e, DoubleDouble f2, DoubleDouble f5, DoubleDouble endValue, bool isLast) {
    auto& f = r.EndForce[Row(e)];
    auto& st = r.Stress[Row(e)];
    f2 = zero(f2, within);
    f5 = zero(f5, within);
    const DoubleDouble s2 = hasAs && f2.hi != 0 ? zero(f2 * invAs, withinStress) : DoubleDouble();
    const DoubleDouble s3 = hasAs && f5.hi != 0 ? zero((isLast ? endValue : -f5) * invAs, withinStress) : DoubleDouble();
    // The span's ends show in the table and the labels; inside it only the
    // largest shear can (ShowShownShears).
    if (e == first || isLast) {
      f = {f[0], ShownDouble(f2), f[2], f[3], ShownDouble(f5), f[5]};
      st[1] = ShownDouble(s2);
      st[2] = ShownDouble(s3);
    } else {
      f[1] = f2.Value();
      f[4] = f5.Value();
      st[1] = s2.Value();
      st[2] = s3.Value();
      exact[Row(e)] = {f2, f5, s2, s3};
    }
    if (e == first && Row(i) < r.RowValues.size()) {
      r.RowValues[Row(i)].ShearRight = {f2.hi, f2.lo, within};
      r.RowValues[Row(i)].ShearStressRight = {s2.hi, s2.lo, withinStress};
    }
    if (isLast && Row(i) + 1 < r.RowValues.size()) {
      r.RowValues[Row(i) + 1].ShearLeft = {f5.hi, f5.lo, within};
      r.RowValues[Row(i) + 1].ShearStressLeft = {s3.hi, s3.lo, withinStress};
    }
  };
  RefineSpan<DoubleDouble>(first, last, q, store);
}

// The shears inside the spans among which the picture's search for the
// largest shear can end stored as their shown doubles (ShowShownOfKind;
// the spans' ends are already); the others keep the doubles nearest to
// them.
void ShowShownShears(int spans, int n, const std::vector<std::array<DoubleDouble, 4>>& exact, BeamPatternResults& r) {
  thread_local std::vector<double> sizes;
  // Value i: element i / 2 + 1, its end i % 2 (its f2 or f5).
  const auto element = [](std::size_t i) { return Row(static_cast<int>(i / 2) + 1); };
  const auto force = [](std::size_t i) { return i % 2 == 0 ? std::size_t{1} : std::size_t{4}; };
  ShowShownOfKind(
      sizes, 2 * Row(spans * n), 3 * r.InsideRounding.Shear,
      [&](std::size_t i) { return std::fabs(r.EndForce[element(i)][force(i)]); }, [](std::size_t) { return false; },
      [&](std::size_t i) {
        const int e = static_cast<int>(element(i));
        if ((e - 1) % n == 0 || e % n == 0) return;  // a span's end: shown already
        r.EndForce[element(i)][force(i)] = ShownDouble(exact[element(i)][i % 2]);
      });
}

}  // namespace

bool PreciseEnough(const BeamModel& model, const FemModel& fem, int pattern, int digits) {
  const BeamResultTables& results = model.Results;
  const auto shown = static_cast<std::int16_t>(digits);
  const auto ok = [shown](const RowCell& c) { return Decided(c.Value, c.Err, shown); };
  const auto okFactor = [&ok](const SafetyCell& c) { return !c.Shown || c.NoFactor || ok(c.Factor); };
  for (int i = 1; i <= results.RowCount; ++i) {
    const std::optional<RowCells> c = RowCellsOf(model, pattern, i);
    if (!c) return true;
    if (!ok(c->Deflection) || !ok(c->Rotation) || (c->HasReaction && !ok(c->Reaction)) || !ok(c->Moment) ||
        !ok(c->BendingStress) || !ok(c->ShearLeft) || !ok(c->ShearRight) || !ok(c->ShearStress) ||
        !okFactor(c->BendingSafety) || !okFactor(c->ShearSafety))
      return false;
  }
  // The largest values beside the picture, wherever they stand.
  const ResultRounding& inside = results.Patterns.at(Row(pattern)).InsideRounding;
  const FemModel::Largest& top = fem.LargestValues;
  const DoubleDouble fd = ExactDecimal(UnitFactorsOf(model.Units).Deflection);
  return Decided(top.Deflection * fd, inside.Deflection * std::fabs(fd.Value()) * (1 + 1e-15), shown) &&
         Decided(top.Moment, inside.Moment, shown) && Decided(top.BendingStress, inside.BendingStress, shown);
}

void RefineShear(BeamResultTables& results, int pattern, const FemModel* fem) {
  BeamPatternResults& r = results.Patterns.at(Row(pattern));
  const int n = results.Divisions;
  const int spans = results.RowCount - 1;
  if (spans < 1 || n < 2 || r.EndForce.size() <= Row(spans * n)) return;
  const std::size_t size = Row(spans * n) + 2;
  // Each value is made of at most three of the engine's, weighed 3 in all:
  // it keeps three times their rounding.
  const double within = 3 * r.Rounding.Shear, withinStress = 3 * r.Rounding.ShearStress;
  // The shear stresses are sigma2 = f2 / As and sigma3 = -f5 / As of the
  // refined forces (As is the span's), but for the last element's sigma3.
  const auto store = [&](int e, const auto& f2Value, const auto& f5Value, const auto& endValue, bool last) {
    auto& f = r.EndForce[Row(e)];
    auto& st = r.Stress[Row(e)];
    const double as = fem != nullptr ? fem->As[Row(e)] : st[1] != 0 ? f[1] / st[1] : 0.0;
    const double f2 = ValueOf(f2Value), f5 = ValueOf(f5Value);
    f[1] = std::fabs(f2) <= within ? 0.0 : f2;
    f[4] = std::fabs(f5) <= within ? 0.0 : f5;
    const double s2 = as != 0 ? f[1] / as : 0.0;
    const double s3 = as != 0 ? (last ? ValueOf(endValue) : -f[4]) / as : 0.0;
    st[1] = f[1] == 0 || std::fabs(s2) <= withinStress ? 0.0 : s2;
    st[2] = f[4] == 0 || std::fabs(s3) <= withinStress ? 0.0 : s3;
  };
  if (fem != nullptr && fem->ElemShear.size() >= size) {
    thread_local std::vector<std::array<DoubleDouble, 4>> exact;
    exact.resize(size);
    for (int i = 1; i <= spans; ++i) RefineSpanExactly(*fem, i, n, r, exact);
    ShowShownShears(spans, n, exact, r);
    return;
  }
  std::vector<double> engine(size);
  for (int e = 1; e <= spans * n; ++e) engine[Row(e)] = r.EndForce[Row(e)][1];
  const auto q = [&engine](int e) { return engine[Row(e)]; };
  for (int i = 1; i <= spans; ++i) RefineSpan<double>((i - 1) * n + 1, i * n, q, store);
}

StepStartPositions RecordStepStart(const MoveNodeTable& move) { return move.BaseX; }

bool StepButtonsEnabled(const MoveNodeTable& move) {
  for (int c = 1; c <= move.Count; ++c) {
    const int base = move.Rec[c].BaseNo;
    if (base >= 1 && base <= kBasePoints && basic::ValOrZero(move.StepText[Row(base)]) != 0) return true;
  }
  return false;
}

std::array<std::string, kBasePoints + 1> StepBasePoints(BeamModel& model, int index, const StepStartPositions& start) {
  MoveNodeTable& move = model.MoveNodes;
  std::array<std::string, kBasePoints + 1> texts;
  for (std::size_t b = 1; b <= kBasePoints; ++b) {
    double& x = move.BaseX[b];
    if (index == 0) {
      x = x - basic::ValOrZero(move.StepText[b]);
    } else if (index == 1) {
      x = x + basic::ValOrZero(move.StepText[b]);
    } else if (index == 2) {
      x = start[b];
    }
    texts[b] = basic::CStr(x);
  }
  ClearClcFlag(model, 0);
  return texts;
}

std::string SafetyClassName(const std::string& name, bool shortTerm) {
  static const std::string kMark = "(短期)";
  const bool marked = name.size() >= kMark.size() && name.compare(name.size() - kMark.size(), kMark.size(), kMark) == 0;
  if (shortTerm) return name.find("短期") == std::string::npos ? name + kMark : name;
  return marked ? name.substr(0, name.size() - kMark.size()) : name;
}

SafetyClassUndo ApplySafetyClass(BeamModel& model, bool shortTerm) {
  const int p = model.Patterns.Current;
  BeamLoadPattern& pattern = model.Patterns.Rec[p];
  pattern.Name = SafetyClassName(pattern.Name, shortTerm);
  pattern.SafetyClass = shortTerm ? 1 : 0;
  ClearClcFlag(model, p);
  return {27, p, shortTerm ? "0" : "1", shortTerm ? "1" : "0"};
}

}  // namespace beam

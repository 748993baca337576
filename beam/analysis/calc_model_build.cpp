#include "beam/analysis/calc_model_build.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "beam/analysis/double_double.h"
#include "beam/analysis/shown_values.h"
#include "common/engineering/unit_texts.h"

namespace beam {
namespace {

std::size_t Row(int i) { return static_cast<std::size_t>(i); }

std::string ConditionLabel(int condition) { return "m" + std::to_string(condition); }

// Restraints of a support kind: x, y, rotation (1 free, 0 restrained). A
// pinned support holds x too, at every pin; an unknown kind holds all.
std::array<std::int32_t, 4> CodesOf(const std::string& kind) {
  if (kind == kSupportFree) return {0, 1, 1, 1};
  if (kind == kSupportPinned) return {0, 0, 0, 1};
  if (IsSpringKind(kind)) return {0, 0, 1, 1};
  return {0, 0, 0, 0};
}

// A mass as the rows hold it, in kg.
double MassInKg(double mass, MassUnit unit) { return unit == MassUnit::N ? mass / engineering::kGravity : mass; }

// The calculation row that stands exactly at x, 0 for none.
int RowAt(const BeamResultTables& results, double x) {
  for (int r = 1; r <= results.RowCount; ++r)
    if (results.Rows[Row(r)].X == x) return r;
  return 0;
}

// A distributed load lumped on the analysis nodes: each node takes the
// integral of the load over the half element on either side of it,
// length / 2 x (3 w(k) + w(neighbour)) / 4. The load runs from one
// calculation row to another and is linear over each span between them,
// whose nodes are equally spaced by h: an inner node takes h w(x_k), the
// span's first row h (3 w(x_0) + w(x_1)) / 8 and its last one
// h (3 w(x_n) + w(x_n-1)) / 8, to all the digits of the nodes' exact
// positions.
void LumpDistributedLoad(FemModel& fem, const BeamResultTables& results, const TrapSpan& span) {
  const int n = results.Divisions;
  const DoubleDouble slope = (DoubleDouble(span.EndValue) - span.StartValue) / (DoubleDouble(span.EndX) - span.StartX);
  for (int i = 1; i < results.RowCount; ++i) {
    const double x0 = results.Rows[Row(i)].X, x1 = results.Rows[Row(i) + 1].X;
    if (x0 < span.StartX || x1 > span.EndX) continue;
    const int f = (i - 1) * n + 1;
    const DoubleDouble step = (DoubleDouble(x1) - x0) / static_cast<double>(n);
    const DoubleDouble w0 = slope * (DoubleDouble(x0) - span.StartX) + span.StartValue;
    const DoubleDouble dw = slope * step;
    fem.ExactLoadY[Row(f)] += Scaled((Scaled(w0, 4) + dw) * step, 0.125);
    DoubleDouble w = w0;
    for (int k = 1; k < n; ++k) {
      w += dw;
      fem.ExactLoadY[Row(f + k)] += w * step;
    }
    w += dw;
    fem.ExactLoadY[Row(f + n)] += Scaled((Scaled(w, 4) - dw) * step, 0.125);
  }
}

}  // namespace

double MoveNodePosition(const MoveNodeTable& move, int condition) {
  const MoveNode& c = move.Rec[condition];
  const int base = c.BaseNo;
  const double baseX = base >= 1 && base <= kBasePoints ? move.BaseX[Row(base)] : 0.0;
  return baseX + c.Distance;
}

bool MoveNodeActive(const MoveNode& c) {
  return !(c.SupportKind == kSupportFree && c.P == 0 && c.M == 0 && c.Mass == 0);
}

bool TrapSpanOf(const BeamNodeTable& nodes, const BeamTrapLoad& load, TrapSpan& span) {
  const auto onBeam = [&nodes](int n) { return n >= 1 && n <= nodes.Count; };
  if (!onBeam(load.StartNode) || !onBeam(load.EndNode)) return false;
  span = {nodes.Rec[load.StartNode].X, nodes.Rec[load.EndNode].X, load.StartValue, load.EndValue};
  if (span.EndX < span.StartX) span = {span.EndX, span.StartX, span.EndValue, span.StartValue};
  return true;
}

void BuildCalcRows(const BeamModel& model, BeamResultTables& results) {
  const BeamNodeTable& nodes = model.Nodes;
  const BeamLoadWork& work = model.LoadWork;
  const MoveNodeTable& move = model.MoveNodes;
  std::vector<BeamResultRow> rows(1);
  for (int i = 1; i <= nodes.Count; ++i) {
    const BeamNode& node = nodes.Rec[i];
    BeamResultRow r;
    r.X = node.X;
    r.SupportKind = node.SupportKind;
    r.SpringK = node.SpringK;
    r.P = work.P[i];
    r.M = work.M[i];
    r.MaterialNo = node.MaterialNo;
    r.Label = std::to_string(i);
    r.Mass = MassInKg(node.Mass, nodes.Mass);
    r.Flag = node.Flag;
    rows.push_back(std::move(r));
  }
  // Conditions strictly between two rows get rows of their own, which
  // carry nothing yet: the loads and masses of every condition are added
  // below, at whichever row stands at its position.
  for (bool inserted = true; inserted;) {
    inserted = false;
    for (int k = 1; k <= move.Count; ++k) {
      const MoveNode& c = move.Rec[k];
      if (!MoveNodeActive(c)) continue;
      const double x = MoveNodePosition(move, k);
      for (std::size_t j = 1; j + 1 < rows.size(); ++j) {
        if (!(rows[j].X < x && x < rows[j + 1].X)) continue;
        BeamResultRow r;
        r.X = x;
        r.SupportKind = c.SupportKind;
        r.SpringK = c.SpringK;
        r.Label = ConditionLabel(k);
        r.MaterialNo = rows[j].MaterialNo;
        rows.insert(rows.begin() + static_cast<std::ptrdiff_t>(j) + 1, std::move(r));
        inserted = true;
        break;
      }
    }
  }
  results.Rows = std::move(rows);
  results.RowCount = static_cast<std::int16_t>(results.Rows.size() - 1);

  for (int k = 1; k <= move.Count; ++k) {
    const MoveNode& c = move.Rec[k];
    if (c.SupportKind == kSupportFree) continue;
    const int r = RowAt(results, MoveNodePosition(move, k));
    if (r == 0) continue;
    BeamResultRow& row = results.Rows[Row(r)];
    row.SupportKind = c.SupportKind;
    row.SpringK = c.SpringK;
    row.Label = ConditionLabel(k);
  }
  for (int k = 1; k <= move.Count; ++k) {
    const MoveNode& c = move.Rec[k];
    if (c.P == 0 && c.M == 0) continue;
    const int r = RowAt(results, MoveNodePosition(move, k));
    if (r == 0) continue;
    BeamResultRow& row = results.Rows[Row(r)];
    row.P += c.P;
    row.M += c.M;
    row.Label = ConditionLabel(k);
  }
  for (int k = 1; k <= move.Count; ++k) {
    const MoveNode& c = move.Rec[k];
    if (!(c.Mass > 0)) continue;
    const int r = RowAt(results, MoveNodePosition(move, k));
    if (r == 0) continue;
    BeamResultRow& row = results.Rows[Row(r)];
    row.Mass += MassInKg(c.Mass, nodes.Mass);
    row.Label = ConditionLabel(k);
  }

  // The places where a distributed load starts or ends, each looked up
  // once.
  std::vector<double> loadEnds;
  for (int t = 1; t <= work.TrapCount; ++t) {
    TrapSpan span;
    if (!TrapSpanOf(nodes, work.Trap[t], span)) continue;
    loadEnds.push_back(span.StartX);
    loadEnds.push_back(span.EndX);
  }
  for (int r = 1; r <= results.RowCount; ++r) {
    BeamResultRow& row = results.Rows[Row(r)];
    std::string code;
    code += row.SupportKind != kSupportFree ? "S" : " ";
    code += row.P != 0 ? "L" : " ";
    code += row.M != 0 ? "M" : " ";
    if (std::find(loadEnds.begin(), loadEnds.end(), row.X) != loadEnds.end()) code += "D";
    row.ConditionCode = code;
  }
}

void BuildCalcModel(BeamModel& model, FemModel& fem, const CalcBuildSettings& s) {
  if (s.Divisions < 2) throw std::invalid_argument("fewer than two elements per span");
  BeamResultTables& results = model.Results;
  BuildCalcRows(model, results);
  const int rows = results.RowCount;
  const int n = s.Divisions;
  results.Divisions = static_cast<std::int16_t>(n);
  const int nodes = rows >= 1 ? (rows - 1) * n + 1 : 0;
  const int elems = rows >= 1 ? (rows - 1) * n : 0;
  int springs = 0;
  for (int r = 1; r <= rows; ++r) springs += IsSpringKind(results.Rows[Row(r)].SupportKind) ? 1 : 0;
  RedimFemArrays(fem, nodes, elems, springs, results, model.Patterns);

  const double fF = s.ForceFactor;
  const double fL = s.LengthFactor;
  // The factors are decimals (0.001 m to the mm, 9.80665 N to the kgf):
  // what is made of them takes them to all their digits.
  const DoubleDouble exactF = ExactDecimal(fF), exactL = ExactDecimal(fL);
  // The beam nodes' y loads to more digits than a double holds: the
  // engine solves the beam to them; NodeLoad holds their nearest doubles.
  // The nodes inside a span stand k n-ths of it from its start, the
  // nearest doubles of those places.
  fem.SpanDivisions = n;
  fem.ExactLoadY.assign(Row(fem.RowBound) + 1, DoubleDouble());
  std::vector<std::pair<double, int>> springList;  // constant and node
  DoubleDouble grams;
  for (int i = 1; i <= rows; ++i) {
    const BeamResultRow& row = results.Rows[Row(i)];
    const int f = (i - 1) * n + 1;
    fem.EqCode[Row(f)] = CodesOf(row.SupportKind);
    if (IsSpringKind(row.SupportKind)) springList.emplace_back(row.SpringK, f);
    fem.NodeX[Row(f)] = row.X;
    fem.NodeY[Row(f)] = 0;
    if (row.P != 0 || row.Mass > 0) fem.ExactLoadY[Row(f)] += exactF * s.GV * row.Mass + row.P;
    if (row.M != 0) fem.NodeLoad[Row(f)][3] = -row.M;
    grams += DoubleDouble(row.Mass) * 1000.0;
    if (i < rows) {
      // Each node inside a span one n-th of the span further, from the
      // span's start: no step's rounding adds up along the span.
      const DoubleDouble step = (DoubleDouble(results.Rows[Row(i) + 1].X) - row.X) / static_cast<double>(n);
      for (int k = 1; k < n; ++k) {
        fem.EqCode[Row(f + k)] = {0, 1, 1, 1};
        fem.NodeY[Row(f + k)] = 0;
        fem.NodeX[Row(f + k)] = (step * static_cast<double>(k) + row.X).Value();
      }
    }
  }

  const BeamLoadWork& work = model.LoadWork;
  for (int t = 1; t <= work.TrapCount; ++t) {
    TrapSpan span;
    if (TrapSpanOf(model.Nodes, work.Trap[t], span) && span.EndX > span.StartX)
      LumpDistributedLoad(fem, results, span);
  }

  for (int e = 1; e <= elems; ++e) fem.ElemNode[Row(e)] = {0, e, e + 1};
  // Per span, the grams of a length unit of it: A (mm²) times the density
  // (g/cm³ = 1/1000 g/mm³) and the added mass (kg/m = g/mm), over the
  // length unit in mm; each end of its equal elements takes the mass of
  // half of one.
  const DoubleDouble perMm = DoubleDouble(1.0) / exactL;
  const DoubleDouble weightFactor = exactF * s.GV / 1000.0;
  const DoubleDouble l2 = exactL * exactL, l3 = l2 * exactL, l4 = l2 * l2;
  fem.Sections.assign(Row(std::max(rows, 1)), {});
  DoubleDouble before;  // the half mass of the span before's elements, in grams
  for (int i = 1; i < rows; ++i) {
    const BeamMaterial& mat = model.Materials.Rec[results.Rows[Row(i)].MaterialNo];
    fem.Sections[Row(i)] = {l4 * mat.I * mat.E, l3 * mat.Z, l2 * (s.UseShearArea ? mat.As : mat.A)};
    const int first = (i - 1) * n + 1;
    const DoubleDouble step =
        (DoubleDouble(results.Rows[Row(i) + 1].X) - results.Rows[Row(i)].X) / static_cast<double>(n);
    const DoubleDouble half =
        step * Scaled((DoubleDouble(mat.A) * mat.Density / 1000.0 + mat.AddedMass) * perMm, 0.5);
    const DoubleDouble inner = Scaled(half, 2) * weightFactor;
    for (int e = first; e <= i * n; ++e) {
      const std::size_t k = Row(e);
      fem.A[k] = fL * fL * mat.A;
      fem.As[k] = fL * fL * (s.UseShearArea ? mat.As : mat.A);
      fem.I[k] = fL * fL * fL * fL * mat.I;
      fem.Z[k] = fL * fL * fL * mat.Z;
      fem.E[k] = mat.E;
      fem.BendingStrength[k] = mat.BendingStrength;
      fem.DensityFactor[k] = mat.Density / 1000;
      fem.ExactLoadY[k] += e == first ? (before + half) * weightFactor : inner;
    }
    grams += before + half + half * (2.0 * (n - 1));
    before = half;
  }
  if (elems >= 1) {
    grams += before;
    fem.ExactLoadY[Row(nodes)] += before * weightFactor;
  }
  results.TotalMass = (grams / 1000.0).Value();
  for (int f = 1; f <= nodes; ++f) fem.NodeLoad[Row(f)][2] = fem.ExactLoadY[Row(f)].Value();

  // Each spring: a vertical element of length 100 down to a node held in
  // every direction, whose EA/L is the spring constant.
  for (int sp = 1; sp <= springs; ++sp) {
    const auto& [k, f] = springList[Row(sp) - 1];
    const std::size_t node = Row(nodes + sp);
    const std::size_t elem = Row(elems + sp);
    fem.EqCode[node] = {0, 0, 0, 0};
    fem.NodeX[node] = fem.NodeX[Row(f)];
    fem.NodeY[node] = -100;
    fem.ElemNode[elem] = {0, f, nodes + sp};
    fem.A[elem] = 100;
    fem.As[elem] = 100;
    fem.I[elem] = 0;
    fem.Z[elem] = 0;
    fem.E[elem] = k;
  }
  fem.NodeCount = nodes + springs;
  fem.ElemCount = elems + springs;
}

}  // namespace beam

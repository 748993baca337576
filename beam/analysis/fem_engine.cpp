#include "beam/analysis/fem_engine.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <stdexcept>
#include <string>

namespace beam {
namespace {

std::size_t Row(int i) { return static_cast<std::size_t>(i); }

// The solution entry of an equation, 0 for a restrained degree of freedom.
double Solution(const FemModel& fem, std::int32_t eq) { return eq == 0 ? 0.0 : fem.Rhs[Row(eq)]; }

// The band's columns: the widest reach between two equations one element
// couples, the diagonal included. The spring elements end at nodes that
// are restrained throughout, so they widen nothing.
int HalfBandOf(const FemModel& fem) {
  int widest = 1;
  for (int e = 1; e <= fem.ElemCount; ++e) {
    std::int32_t low = 0, high = 0;
    for (int t = 1; t <= 6; ++t) {
      const std::int32_t eq = fem.ElemEq[Row(e)][static_cast<std::size_t>(t)];
      if (eq == 0) continue;
      low = low == 0 ? eq : std::min(low, eq);
      high = std::max(high, eq);
    }
    if (high != 0) widest = std::max(widest, high - low + 1);
  }
  return widest;
}

// Adds the lower-half terms K(t, u) of an element, whose equation w = map(t)
// is not below v = map(u), into the band's upper half at (v, w): the terms
// the band holds, taken in element order and local order.
void Assemble(FemModel& fem, int e, const ElemMatrix& k) {
  const auto& map = fem.ElemEq[Row(e)];
  for (std::size_t t = 1; t <= 6; ++t) {
    const std::int32_t w = map[t];
    if (w == 0) continue;
    for (std::size_t u = 1; u <= 6; ++u) {
      const std::int32_t v = map[u];
      if (v == 0 || w < v) continue;
      fem.Band.Row(v)[w - v + 1] += k[t][u];
    }
  }
}

// The end forces of an element from the solution (f = k T u, local), and
// beside each the size of the six products it is the sum of: what its
// rounding is measured by.
struct ElementForces {
  ElemVector F{};
  ElemVector Terms{};
};
ElementForces EndForcesOf(const FemModel& fem, int e) {
  const ElemMatrix& t = fem.ElemT[Row(e)];
  const ElemMatrix& k = fem.ElemK[Row(e)];
  const auto& map = fem.ElemEq[Row(e)];
  ElemVector global{}, local{};
  for (std::size_t i = 1; i <= 6; ++i) global[i] = Solution(fem, map[i]);
  for (std::size_t i = 1; i <= 6; ++i) {
    double s = 0;
    for (std::size_t j = 1; j <= 6; ++j) s += t[i][j] * global[j];
    local[i] = s;
  }
  ElementForces out;
  for (std::size_t i = 1; i <= 6; ++i) {
    double s = 0, size = 0;
    for (std::size_t j = 1; j <= 6; ++j) {
      s += k[i][j] * local[j];
      size += std::fabs(k[i][j] * local[j]);
    }
    out.F[i] = s;
    out.Terms[i] = size;
  }
  return out;
}

// What the solve cannot tell from 0 in the end forces of a pattern. The
// band elimination gives displacements that satisfy the equations of a
// stiffness changed by at most gamma(b + 1) of its terms (b the band's
// columns), and every end force adds six products: an end force is known
// to gamma(b + 7) times the size of the products it is made of, and the
// largest such size of the pattern bounds what is left of a force whose
// true value is 0 (a free end's moment, the shear where it changes sign).
// That share grows with the square of the divisions for the moments, with
// the cube for the shears, as the elements get shorter.
struct ForceRounding {
  double Moment = 0, Shear = 0;
};
ForceRounding RoundingOf(const std::vector<ElementForces>& forces, int halfBand) {
  constexpr double kUnitRoundoff = std::numeric_limits<double>::epsilon() / 2;
  const double n = halfBand + 7;
  const double gamma = n * kUnitRoundoff / (1 - n * kUnitRoundoff);
  ForceRounding r;
  for (const ElementForces& f : forces) {
    r.Moment = std::max({r.Moment, f.Terms[3], f.Terms[6]});
    r.Shear = std::max({r.Shear, f.Terms[2], f.Terms[5]});
  }
  r.Moment *= gamma;
  r.Shear *= gamma;
  return r;
}

// Stores an element's end forces, those within the solve's rounding as 0,
// and the stresses they give.
void StoreElement(const FemModel& fem, int e, ElemVector f, const ForceRounding& rounding,
                  BeamPatternResults& out) {
  for (std::size_t i : {std::size_t{2}, std::size_t{5}})
    if (std::fabs(f[i]) <= rounding.Shear) f[i] = 0;
  for (std::size_t i : {std::size_t{3}, std::size_t{6}})
    if (std::fabs(f[i]) <= rounding.Moment) f[i] = 0;
  f[3] *= fem.MomentSign;
  f[6] *= fem.MomentSign;
  auto& force = out.EndForce[Row(e)];
  for (std::size_t i = 0; i < 6; ++i) force[i] = f[i + 1];
  auto& stress = out.Stress[Row(e)];
  stress.fill(0);
  const double a = fem.A[Row(e)];
  const double z = fem.Z[Row(e)];
  if (a != 0) {
    const double sign = f[1] > f[4] ? -1.0 : 1.0;  // positive in tension
    stress[0] = sign * std::fabs(f[1] / a);
    stress[1] = f[2] / fem.As[Row(e)];
    stress[2] = -f[5] / fem.As[Row(e)];
  }
  if (z != 0) {
    stress[3] = f[3] / z;
    stress[4] = -f[6] / z;
  }
}

// The equations' residual f - K u at the solution, each sum taken in
// extended precision from the elements' stiffnesses, so that it is not
// lost in the rounding of its own products.
std::vector<double> Residual(const FemModel& fem) {
  std::vector<long double> r(Row(fem.EqCount) + 1, 0.0L);
  for (int n = 1; n <= fem.NodeCount; ++n)
    for (std::size_t dof = 1; dof <= 3; ++dof) {
      const std::int32_t eq = fem.EqCode[Row(n)][dof];
      if (eq != 0) r[Row(eq)] = fem.NodeLoad[Row(n)][dof];
    }
  for (int e = 1; e <= fem.ElemCount; ++e) {
    const ElemMatrix k = TransElemStiff(fem.ElemT[Row(e)], fem.ElemK[Row(e)]);
    const auto& map = fem.ElemEq[Row(e)];
    for (std::size_t i = 1; i <= 6; ++i) {
      if (map[i] == 0) continue;
      long double s = 0;
      for (std::size_t j = 1; j <= 6; ++j) s += static_cast<long double>(k[i][j]) * Solution(fem, map[j]);
      r[Row(map[i])] -= s;
    }
  }
  return {r.begin(), r.end()};
}

double LargestOf(const std::vector<double>& v) {
  double m = 0;
  for (std::size_t i = 1; i < v.size(); ++i) m = std::max(m, std::fabs(v[i]));
  return m;
}

// The elimination's solution corrected by the solution of its residual, with
// the same factors, while that correction shrinks and the solution still
// takes it. The elimination loses about as many digits as the stiffness's
// condition has (it grows with the fourth power of the divisions); while it
// keeps some, each correction gains them again. Returns the size of the
// last correction over the largest displacement: what is left uncertain of
// the displacements (about 1e-16 once nothing is left to correct, near 1 when
// the elimination kept no digit).
double RefineSolution(FemModel& fem) {
  constexpr double kUnitRoundoff = std::numeric_limits<double>::epsilon() / 2;
  constexpr int kMostCorrections = 10;
  double previous = std::numeric_limits<double>::infinity();
  double error = 0;
  for (int step = 0; step < kMostCorrections; ++step) {
    std::vector<double> d = Residual(fem);
    solver::SolveWithFactors(fem.Band, d);
    const double size = LargestOf(d);
    const double scale = LargestOf(fem.Rhs);
    error = scale > 0 ? size / scale : (size > 0 ? 1.0 : 0.0);
    if (!std::isfinite(error)) return 1.0;
    // A correction that does not halve the last one is rounding itself,
    // or the elimination has no digit left to build on.
    if (!(size < previous / 2)) break;
    for (std::size_t i = 1; i < d.size(); ++i) fem.Rhs[i] += d[i];
    previous = size;
    if (error <= 4 * kUnitRoundoff) break;
  }
  return error;
}

}  // namespace

void RedimFemArrays(FemModel& fem, int nodeCount, int elemCount, int springCount, BeamResultTables& results,
                    BeamLoadPatternTable& patterns) {
  if (nodeCount < 0 || elemCount < 0 || springCount < 0) throw std::invalid_argument("negative analysis counts");
  const int d = std::max(nodeCount, elemCount) + 10 + springCount;
  const std::size_t rows = Row(d) + 1;
  fem.NodeCount = nodeCount;
  fem.ElemCount = elemCount;
  fem.SpringCount = springCount;
  fem.RowBound = d;
  fem.EqCode.assign(rows, {});
  fem.NodeX.assign(rows, 0.0);
  fem.NodeY.assign(rows, 0.0);
  fem.NodeLoad.assign(rows, {});
  fem.ElemNode.assign(rows, {});
  for (auto* v : {&fem.A, &fem.As, &fem.I, &fem.E, &fem.Z, &fem.Length, &fem.BendingStrength, &fem.DensityFactor})
    v->assign(rows, 0.0);
  fem.ElemEq.assign(rows, {});
  // Each element's matrices are made before they are read.
  fem.ElemT.resize(rows);
  fem.ElemK.resize(rows);
  // The results of another node set, or arrays too short for the spring
  // nodes and elements that follow the beam's, are given up with the
  // flags that said they were there.
  const bool fits = results.RowBound >= std::max(nodeCount, elemCount) + springCount;
  if (nodeCount != fem.RecordedNodeCount || !fits) {
    for (BeamPatternResults& r : results.Patterns) r = BeamPatternResults{};
    for (int p = 1; p <= kMaxLoadPatterns; ++p) patterns.Rec[p].ClcFlag = 0;
    results.RowBound = d;
  }
}

bool ClcElemLenCos(double x1, double y1, double x2, double y2, double& length, ElemMatrix& t) {
  length = std::sqrt((y2 - y1) * (y2 - y1) + (x2 - x1) * (x2 - x1));
  if (length == 0) return false;
  const double c = (x2 - x1) / length;
  const double s = (y2 - y1) / length;
  t = ElemMatrix{};
  for (std::size_t o : {std::size_t{0}, std::size_t{3}}) {
    t[o + 1][o + 1] = c;
    t[o + 1][o + 2] = s;
    t[o + 2][o + 1] = -s;
    t[o + 2][o + 2] = c;
    t[o + 3][o + 3] = 1;
  }
  return true;
}

ElemMatrix MakeElemStiff(double a, double length, double e, double i) {
  const double l = length;
  const double axial = a * e / l;
  const double shear = e * 12 * i / l / l / l;
  const double couple = e * 6 * i / l / l;
  const double bending = e * 4 * i / l;
  ElemMatrix k{};
  k[1][1] = k[4][4] = axial;
  k[4][1] = -axial;
  k[2][2] = k[5][5] = shear;
  k[5][2] = -shear;
  k[3][2] = k[6][2] = couple;
  k[5][3] = k[6][5] = -couple;
  k[3][3] = k[6][6] = bending;
  k[6][3] = k[3][3] / 2;
  for (std::size_t r = 1; r <= 6; ++r)
    for (std::size_t c = r + 1; c <= 6; ++c) k[r][c] = k[c][r];
  return k;
}

ElemMatrix TransElemStiff(const ElemMatrix& t, const ElemMatrix& k) {
  // An element along x, as every element of the beam is, keeps its local
  // stiffness: the products with the ones and zeros of T give its terms
  // back exactly.
  if (t[1][1] == 1 && t[1][2] == 0 && t[4][4] == 1 && t[4][5] == 0) return k;
  ElemMatrix kt{}, g{};
  for (std::size_t r = 1; r <= 6; ++r)
    for (std::size_t c = 1; c <= 6; ++c) {
      double s = 0;
      for (std::size_t m = 1; m <= 6; ++m) s += k[r][m] * t[m][c];
      kt[r][c] = s;
    }
  for (std::size_t r = 1; r <= 6; ++r)
    for (std::size_t c = 1; c <= 6; ++c) {
      double s = 0;
      for (std::size_t m = 1; m <= 6; ++m) s += t[m][r] * kt[m][c];
      g[r][c] = s;
    }
  return g;
}

FemResultState ClcBeamFem(FemModel& fem, BeamResultTables& results, BeamLoadPatternTable& patterns, int pattern) {
  const int nn = fem.NodeCount;
  const int ne = fem.ElemCount;
  if (nn > fem.RowBound || ne > fem.RowBound || results.RowBound < std::max(nn, ne))
    throw std::logic_error("the analysis model outgrows the arrays sized for it");
  BeamPatternResults& out = results.Patterns.at(Row(pattern));
  BeamLoadPattern& target = patterns.Rec[pattern];

  // Equations node by node, x, y, rotation, skipping restrained ones.
  int neq = 0;
  for (int n = 1; n <= nn; ++n)
    for (std::size_t dof = 1; dof <= 3; ++dof) {
      std::int32_t& code = fem.EqCode[Row(n)][dof];
      if (code != 0) code = ++neq;
    }
  fem.EqCount = neq;
  for (int e = 1; e <= ne; ++e) {
    const auto& ends = fem.ElemNode[Row(e)];
    for (std::size_t end = 1; end <= 2; ++end)
      if (ends[end] < 1 || ends[end] > nn)
        throw std::out_of_range("element " + std::to_string(e) + " names node " + std::to_string(ends[end]));
    auto& map = fem.ElemEq[Row(e)];
    for (std::size_t dof = 1; dof <= 3; ++dof) {
      map[dof] = fem.EqCode[Row(ends[1])][dof];
      map[dof + 3] = fem.EqCode[Row(ends[2])][dof];
    }
  }
  fem.HalfBand = HalfBandOf(fem);
  fem.SolutionError = 0;
  solver::ClearBand(fem.Band, neq, fem.HalfBand, 1);
  fem.Rhs.assign(Row(neq) + 1, 0.0);

  for (int e = 1; e <= ne; ++e) {
    const auto& ends = fem.ElemNode[Row(e)];
    const std::size_t a = Row(ends[1]), b = Row(ends[2]);
    ElemMatrix& t = fem.ElemT[Row(e)];
    double& length = fem.Length[Row(e)];
    if (!ClcElemLenCos(fem.NodeX[a], fem.NodeY[a], fem.NodeX[b], fem.NodeY[b], length, t)) {
      fem.State = FemResultState::ZeroLength;
      return fem.State;
    }
    fem.ElemK[Row(e)] = MakeElemStiff(fem.A[Row(e)], length, fem.E[Row(e)], fem.I[Row(e)]);
    Assemble(fem, e, TransElemStiff(t, fem.ElemK[Row(e)]));
  }
  for (int n = 1; n <= nn; ++n)
    for (std::size_t dof = 1; dof <= 3; ++dof) {
      const std::int32_t eq = fem.EqCode[Row(n)][dof];
      if (eq != 0) fem.Rhs[Row(eq)] = fem.NodeLoad[Row(n)][dof];
    }

  if (neq > 0) {
    const std::int64_t failed = solver::EliminateRowByRow(fem.Band, fem.PivotRow, {}, kSmallestPivot);
    if (failed != 0 || !solver::UsablePivot(fem.Band.At(neq, 1), kSmallestPivot)) {
      fem.State = FemResultState::Singular;
      return fem.State;
    }
    solver::SolveWithFactors(fem.Band, fem.Rhs);
    fem.SolutionError = RefineSolution(fem);
  }
  fem.State = FemResultState::Solved;

  const std::size_t rows = Row(results.RowBound) + 1;
  out.Disp.assign(rows, {});
  out.EndForce.assign(rows, {});
  out.Stress.assign(rows, {});
  for (int n = 1; n <= nn; ++n)
    for (std::size_t dof = 1; dof <= 3; ++dof) out.Disp[Row(n)][dof - 1] = Solution(fem, fem.EqCode[Row(n)][dof]);
  std::vector<ElementForces> forces(Row(ne) + 1);
  for (int e = 1; e <= ne; ++e) forces[Row(e)] = EndForcesOf(fem, e);
  const ForceRounding rounding = RoundingOf(forces, fem.HalfBand);
  fem.MomentRounding = rounding.Moment;
  fem.ShearRounding = rounding.Shear;
  for (int e = 1; e <= ne; ++e) StoreElement(fem, e, forces[Row(e)].F, rounding, out);
  fem.RecordedNodeCount = nn - fem.SpringCount;
  target.ClcFlag = 1;
  return fem.State;
}

}  // namespace beam

#include "beam/analysis/fem_engine.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "beam/analysis/shown_values.h"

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
// the band holds, taken in element order and local order. A term that is
// +0 is left out: adding it changes no entry (the band, cleared to +0,
// never holds a -0, which alone it would change).
void Assemble(FemModel& fem, int e, const ElemMatrix& k) {
  const auto& map = fem.ElemEq[Row(e)];
  for (std::size_t t = 1; t <= 6; ++t) {
    const std::int32_t w = map[t];
    if (w == 0) continue;
    for (std::size_t u = 1; u <= 6; ++u) {
      const std::int32_t v = map[u];
      if (v == 0 || w < v || std::bit_cast<std::uint64_t>(k[t][u]) == 0) continue;
      fem.Band.Row(v)[w - v + 1] += k[t][u];
    }
  }
}

// Whether an element's transformation is that of an element along x,
// whose global stiffness is its local one (TransElemStiff).
bool AlongX(const ElemMatrix& t) { return t[1][1] == 1 && t[1][2] == 0 && t[4][4] == 1 && t[4][5] == 0; }

// The end forces of an element from the solution (f = k T u, local).
ElemVector EndForcesOf(const FemModel& fem, int e, const ElemMatrix& t, const ElemMatrix& k) {
  const auto& map = fem.ElemEq[Row(e)];
  ElemVector global{}, local{}, f{};
  for (std::size_t i = 1; i <= 6; ++i) global[i] = Solution(fem, map[i]);
  for (std::size_t i = 1; i <= 6; ++i) {
    double s = 0;
    for (std::size_t j = 1; j <= 6; ++j) s += t[i][j] * global[j];
    local[i] = s;
  }
  for (std::size_t i = 1; i <= 6; ++i) {
    double s = 0;
    for (std::size_t j = 1; j <= 6; ++j) s += k[i][j] * local[j];
    f[i] = s;
  }
  return f;
}

// Stores an element's end forces and the stresses they give.
void StoreElement(const FemModel& fem, int e, ElemVector f, BeamPatternResults& out) {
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

// ---- The beam from its joints ------------------------------------------------

using DD = DoubleDouble;

// The beam's part of the model: nodes 1..nodes along x joined by elements
// 1..nodes - 1, node e to node e + 1, and after them the springs, each an
// element from a beam node to a node held in every direction below it.
struct BeamChain {
  int Nodes = 0;
  // By beam node: the constant of the spring hanging from it, EA/L of its
  // element to all its digits (the build's A and L of 100 give back the
  // constant itself, which a product and a quotient in doubles may not).
  std::vector<DD> Spring;
};

// The beam part of `fem`, or nothing when the model is no such beam: an
// element out of the chain, a node off the axis or loaded along it, a
// span without bending stiffness, a spring that is not a vertical element
// without bending stiffness down to a held node.
std::optional<BeamChain> BeamChainOf(const FemModel& fem) {
  BeamChain c;
  c.Nodes = fem.NodeCount - fem.SpringCount;
  if (c.Nodes < 2 || fem.ElemCount - fem.SpringCount != c.Nodes - 1) return std::nullopt;
  for (int n = 1; n <= c.Nodes; ++n) {
    if (fem.NodeY[Row(n)] != 0 || fem.NodeLoad[Row(n)][1] != 0) return std::nullopt;
    if (n > 1 && !(fem.NodeX[Row(n)] > fem.NodeX[Row(n) - 1])) return std::nullopt;
  }
  for (int e = 1; e < c.Nodes; ++e) {
    const auto& ends = fem.ElemNode[Row(e)];
    if (ends[1] != e || ends[2] != e + 1) return std::nullopt;
    if (!(fem.E[Row(e)] > 0) || !(fem.I[Row(e)] > 0)) return std::nullopt;
  }
  c.Spring.assign(Row(c.Nodes) + 1, DD());
  for (int s = 1; s <= fem.SpringCount; ++s) {
    const std::size_t e = Row(c.Nodes - 1 + s);
    const auto& ends = fem.ElemNode[e];
    const int top = ends[1], held = ends[2];
    if (top < 1 || top > c.Nodes || held <= c.Nodes || held > fem.NodeCount) return std::nullopt;
    const auto& code = fem.EqCode[Row(held)];
    if (code[1] != 0 || code[2] != 0 || code[3] != 0 || fem.I[e] != 0) return std::nullopt;
    if (fem.NodeX[Row(held)] != fem.NodeX[Row(top)] || !(fem.NodeY[Row(held)] < 0)) return std::nullopt;
    c.Spring[Row(top)] += DD(fem.E[e]) * fem.A[e] / -fem.NodeY[Row(held)];
  }
  return c;
}

DD ExactX(const FemModel& fem, int n) { return fem.NodeX[Row(n)]; }
DD ExactLoad(const FemModel& fem, int n) {
  return fem.ExactLoadY.size() > Row(n) ? fem.ExactLoadY[Row(n)] : DD(fem.NodeLoad[Row(n)][2]);
}

PreciseValue Precise(DD v, double err) { return {v.hi, v.lo, err}; }

// The joints, and the unknowns of each: its deflection and its rotation
// where they are free (-1 where held). A joint is a node where a span
// starts or ends, a support, a spring or a moment acts or the section
// changes: between two joints the beam is one beam of one section loaded
// at its nodes only.
struct Joints {
  std::vector<int> Node;
  std::vector<std::array<int, 2>> Unknown;
  int Count = 0;
};

Joints JointsOf(const FemModel& fem, const BeamChain& chain) {
  const int nodes = chain.Nodes;
  const auto free = [&fem](int n, std::size_t dof) { return fem.EqCode[Row(n)][dof] != 0; };
  const auto sameSection = [&fem](int a, int b) {
    return fem.E[Row(a)] == fem.E[Row(b)] && fem.I[Row(a)] == fem.I[Row(b)];
  };
  Joints j;
  for (int n = 1; n <= nodes; ++n) {
    const bool row = fem.SpanDivisions > 0 && (n - 1) % fem.SpanDivisions == 0;
    const bool inner = n > 1 && n < nodes && !row && free(n, 2) && free(n, 3) && chain.Spring[Row(n)].hi == 0 &&
                       fem.NodeLoad[Row(n)][3] == 0 && sameSection(n - 1, n);
    if (!inner) j.Node.push_back(n);
  }
  j.Unknown.resize(j.Node.size());
  for (std::size_t k = 0; k < j.Node.size(); ++k) {
    j.Unknown[k][0] = free(j.Node[k], 2) ? j.Count++ : -1;
    j.Unknown[k][1] = free(j.Node[k], 3) ? j.Count++ : -1;
  }
  return j;
}

// One beam between two joints: elements First..Last of one section.
struct Segment {
  int First = 0, Last = 0;  // elements; the joints are nodes First and Last + 1
  DD EI, L, InvL, Z, As;    // Z and As 0 where the section has none
  DD K[4];                  // 12EI/L³, 6EI/L², 4EI/L, 2EI/L
  DD Load[4];               // the fixed-end forces of the inner nodes' loads on v_A, θ_A, v_B, θ_B
  double LoadSize = 0;      // the sum of the inner loads' sizes
};

// The section of the span element e lies in, to all its digits.
FemModel::SpanSection SectionOf(const FemModel& fem, int e) {
  if (fem.SpanDivisions > 0) {
    const std::size_t span = Row((e - 1) / fem.SpanDivisions + 1);
    if (span < fem.Sections.size()) return fem.Sections[span];
  }
  return {DD(fem.E[Row(e)]) * fem.I[Row(e)], DD(fem.Z[Row(e)]), DD(fem.As[Row(e)])};
}

bool EqualElements(const FemModel& fem, const Segment& g) { return fem.SpanDivisions == g.Last - g.First + 1; }

// The sums of P ξ^k (k = 0..3) over the segment's inner nodes, ξ the
// node's place along it as a part of its length.
void InnerLoadSums(const FemModel& fem, Segment& g, DD sum[4]) {
  const int elements = g.Last - g.First + 1;
  if (EqualElements(fem, g)) {
    // A span of the build: its nodes lie k / n of it from its start.
    // Running sums from its end give sum P k, sum P k(k+1)/2 and
    // sum P k(k+1)(k+2)/6 by additions alone.
    DD s1, s2, s3;
    for (int k = elements - 1; k >= 1; --k) {
      const DD p = ExactLoad(fem, g.First + k);
      sum[0] += p;
      s1 += sum[0];
      s2 += s1;
      s3 += s2;
      g.LoadSize += std::fabs(p.hi);
    }
    const DD k2 = Scaled(s2, 2) - s1;                   // sum P k²
    const DD k3 = s3 * 6.0 - k2 * 3.0 - Scaled(s1, 2);  // sum P k³
    const DD perN = DD(1.0) / static_cast<double>(elements);
    const DD perN2 = perN * perN;
    sum[1] = s1 * perN;
    sum[2] = k2 * perN2;
    sum[3] = k3 * perN2 * perN;
    return;
  }
  const DD xa = ExactX(fem, g.First);
  for (int n = g.First + 1; n <= g.Last; ++n) {
    const DD p = ExactLoad(fem, n);
    if (p.hi == 0) continue;
    const DD xi = (ExactX(fem, n) - xa) * g.InvL;
    const DD p1 = p * xi, p2 = p1 * xi, p3 = p2 * xi;
    sum[0] += p;
    sum[1] += p1;
    sum[2] += p2;
    sum[3] += p3;
    g.LoadSize += std::fabs(p.hi);
  }
}

// Each span's stiffness and the fixed-end forces of the loads on its
// inner nodes: a load P at x = ξL from the left joint holds the ends with
// P (1 - 3ξ² + 2ξ³), P L (ξ - 2ξ² + ξ³), P (3ξ² - 2ξ³), P L (ξ³ - ξ²).
Segment SegmentOf(const FemModel& fem, int from, int to) {
  Segment g;
  g.First = from;
  g.Last = to - 1;
  const FemModel::SpanSection section = SectionOf(fem, g.First);
  g.EI = section.EI;
  g.Z = section.Z;
  g.As = section.As;
  g.L = ExactX(fem, to) - ExactX(fem, from);
  g.InvL = DD(1.0) / g.L;
  const DD invL2 = g.InvL * g.InvL;
  g.K[0] = g.EI * invL2 * g.InvL * 12.0;
  g.K[1] = g.EI * invL2 * 6.0;
  g.K[2] = g.EI * g.InvL * 4.0;
  g.K[3] = g.EI * g.InvL * 2.0;
  DD sum[4];
  InnerLoadSums(fem, g, sum);
  g.Load[0] = sum[0] - sum[2] * 3.0 + Scaled(sum[3], 2);
  g.Load[1] = (sum[1] - Scaled(sum[2], 2) + sum[3]) * g.L;
  g.Load[2] = sum[2] * 3.0 - Scaled(sum[3], 2);
  g.Load[3] = (sum[3] - sum[2]) * g.L;
  return g;
}

// The symmetric system of the joints' deflections and rotations, in a band
// of four columns (each unknown meets those of its own joint and the next).
class JointSystem {
 public:
  static constexpr int kWidth = 4;
  explicit JointSystem(int n) : n_(n), k_(Row(n) * kWidth), f_(Row(n)) {}
  int Size() const { return n_; }
  void Add(int i, int j, DD v) {
    if (i < 0 || j < 0) return;
    if (j < i) std::swap(i, j);
    k_[Row(i) * kWidth + Row(j - i)] += v;
  }
  void Load(int i, DD v) {
    if (i >= 0) f_[Row(i)] += v;
  }
  const std::vector<DD>& Loads() const { return f_; }
  DD At(int i, int j) const {
    if (j < i) std::swap(i, j);
    return j - i < kWidth ? k_[Row(i) * kWidth + Row(j - i)] : DD();
  }
  // The factors K = L D Lt; false when a pivot is negligible beside its
  // diagonal or not positive (a mechanism).
  bool Factor() {
    l_ = k_;  // row i holds 1 / d_i and l_{i+k, i}
    for (int i = 0; i < n_; ++i) {
      const DD pivot = l_[Row(i) * kWidth];
      const double diagonal = Abs(k_[Row(i) * kWidth]);
      if (!(Abs(pivot) > 1e-24 * diagonal) || !(pivot.hi > 0)) return false;
      const DD inverse = DD(1.0) / pivot;
      for (int a = 1; a < kWidth && i + a < n_; ++a) {
        const DD lia = l_[Row(i) * kWidth + Row(a)] * inverse;
        for (int b = a; b < kWidth && i + b < n_; ++b)
          l_[Row(i + a) * kWidth + Row(b - a)] -= lia * l_[Row(i) * kWidth + Row(b)];
      }
      for (int a = 1; a < kWidth && i + a < n_; ++a) l_[Row(i) * kWidth + Row(a)] = l_[Row(i) * kWidth + Row(a)] * inverse;
      l_[Row(i) * kWidth] = inverse;
    }
    return true;
  }
  // x = K^-1 x by the factors.
  void Substitute(std::vector<DD>& x) const {
    for (int i = 0; i < n_; ++i)
      for (int a = 1; a < kWidth && i + a < n_; ++a) x[Row(i + a)] -= l_[Row(i) * kWidth + Row(a)] * x[Row(i)];
    for (int i = 0; i < n_; ++i) x[Row(i)] = x[Row(i)] * l_[Row(i) * kWidth];
    for (int i = n_ - 1; i >= 0; --i)
      for (int a = 1; a < kWidth && i + a < n_; ++a) x[Row(i)] -= l_[Row(i) * kWidth + Row(a)] * x[Row(i + a)];
  }
  // f - K u.
  std::vector<DD> Residual(const std::vector<DD>& u) const {
    std::vector<DD> r = f_;
    for (int i = 0; i < n_; ++i)
      for (int j = std::max(0, i - kWidth + 1); j < std::min(n_, i + kWidth); ++j) r[Row(i)] -= At(i, j) * u[Row(j)];
    return r;
  }

 private:
  int n_;
  std::vector<DD> k_, f_, l_;
};

// The stiffness of a segment on v_A, θ_A, v_B, θ_B.
using SegmentMatrix = std::array<std::array<DD, 4>, 4>;
SegmentMatrix StiffnessOf(const Segment& g) {
  return {{{g.K[0], g.K[1], -g.K[0], g.K[1]},
           {g.K[1], g.K[2], -g.K[1], g.K[3]},
           {-g.K[0], -g.K[1], g.K[0], -g.K[1]},
           {g.K[1], g.K[3], -g.K[1], g.K[2]}}};
}

// The unknowns of the joints at either end of segment s.
std::array<int, 4> EndUnknowns(const Joints& j, std::size_t s) {
  return {j.Unknown[s][0], j.Unknown[s][1], j.Unknown[s + 1][0], j.Unknown[s + 1][1]};
}

// The joint system: every segment's stiffness and fixed-end forces, the
// loads and moments at the joints and the springs under them.
JointSystem JointSystemOf(const FemModel& fem, const BeamChain& chain, const Joints& j,
                          const std::vector<Segment>& segments) {
  JointSystem system(j.Count);
  for (std::size_t s = 0; s < segments.size(); ++s) {
    const Segment& g = segments[s];
    const std::array<int, 4> ids = EndUnknowns(j, s);
    const SegmentMatrix k = StiffnessOf(g);
    for (std::size_t a = 0; a < 4; ++a) {
      system.Load(ids[a], g.Load[a]);
      for (std::size_t b = a; b < 4; ++b)
        if (ids[a] >= 0 && ids[b] >= 0) system.Add(ids[a], ids[b], k[a][b]);
    }
  }
  for (std::size_t k = 0; k < j.Node.size(); ++k) {
    const int n = j.Node[k];
    system.Load(j.Unknown[k][0], ExactLoad(fem, n));
    system.Load(j.Unknown[k][1], DD(fem.NodeLoad[Row(n)][3]));
    if (chain.Spring[Row(n)].hi != 0) system.Add(j.Unknown[k][0], j.Unknown[k][0], chain.Spring[Row(n)]);
  }
  return system;
}

// The joints' deflections and rotations, and what each is uncertain by.
struct JointSolution {
  std::vector<DD> U;
  // By how much one correction by the residual moved each unknown: what
  // the first solution was off by, far more than what the corrected one
  // is; its effect on every value made of the unknowns bounds theirs.
  std::vector<DD> Correction;
  std::vector<double> Err;
};

// The joint system solved by its factors and corrected once by its
// residual, both in double-double; false when it has no usable pivot.
// kinds: 0 for a deflection, 1 for a rotation, by unknown.
bool SolveJoints(JointSystem& system, const std::vector<std::size_t>& kinds, JointSolution& s) {
  if (!system.Factor()) return false;
  s.U = system.Loads();
  system.Substitute(s.U);
  s.Correction = system.Residual(s.U);
  system.Substitute(s.Correction);
  // The corrected solution is off by far less than the correction: twice
  // the largest correction of each kind of unknown (deflections,
  // rotations) bounds it, with some units of its own rounding.
  double largest[2] = {0, 0};
  for (std::size_t i = 0; i < s.U.size(); ++i) {
    s.U[i] += s.Correction[i];
    if (!std::isfinite(s.U[i].hi)) return false;
    const std::size_t kind = kinds[i];
    largest[kind] = std::max(largest[kind], Abs(s.Correction[i]));
  }
  s.Err.assign(s.U.size(), 0.0);
  for (std::size_t i = 0; i < s.U.size(); ++i) s.Err[i] = 2 * largest[kinds[i]] + 16 * kDdRounding * Abs(s.U[i]);
  return true;
}

// The values at the ends of a segment from the joint solution, and what
// they are uncertain by.
struct SegmentEnds {
  DD V[2], Theta[2];  // at the left and the right joint
  double ErrV[2] = {0, 0}, ErrTheta[2] = {0, 0};
  // The end forces at the left joint (the stiffness's less the fixed-end
  // forces of the loads) and the moment at the right one, turned as the
  // left one's.
  DD Shear, Moment, MomentB;
  double ErrShear = 0, ErrMoment = 0;
};

// Each element's end forces start from the segment's: those at its left
// joint, with the moment at its right one.
SegmentEnds EndForcesOf(const Segment& g, const Joints& j, std::size_t s, const JointSolution& solution) {
  const std::array<int, 4> ids = EndUnknowns(j, s);
  DD u[4], d[4];
  double err[4] = {0, 0, 0, 0};
  for (std::size_t a = 0; a < 4; ++a) {
    if (ids[a] < 0) continue;
    u[a] = solution.U[Row(ids[a])];
    d[a] = solution.Correction[Row(ids[a])];
    err[a] = solution.Err[Row(ids[a])];
  }
  SegmentEnds e;
  e.V[0] = u[0], e.Theta[0] = u[1], e.V[1] = u[2], e.Theta[1] = u[3];
  e.ErrV[0] = err[0], e.ErrTheta[0] = err[1], e.ErrV[1] = err[2], e.ErrTheta[1] = err[3];
  const auto shear = [&g](const DD* x) { return g.K[0] * (x[0] - x[2]) + g.K[1] * (x[1] + x[3]); };
  const auto momentA = [&g](const DD* x) { return g.K[1] * (x[0] - x[2]) + g.K[2] * x[1] + g.K[3] * x[3]; };
  const auto momentB = [&g](const DD* x) { return g.K[1] * (x[0] - x[2]) + g.K[3] * x[1] + g.K[2] * x[3]; };
  e.Shear = shear(u) - g.Load[0];
  e.Moment = momentA(u) - g.Load[1];
  e.MomentB = momentB(u) - g.Load[3];
  // The correction's effect on them bounds what the joints leave; the
  // terms' rounding adds a few units of theirs.
  const double shearTerms = Abs(g.K[0] * (u[0] - u[2])) + Abs(g.K[1] * (u[1] + u[3])) + Abs(g.Load[0]);
  const double momentTerms = Abs(g.K[1] * (u[0] - u[2])) + Abs(g.K[2] * u[1]) + Abs(g.K[3] * u[1]) +
                             Abs(g.K[2] * u[3]) + Abs(g.K[3] * u[3]) + Abs(g.Load[1]) + Abs(g.Load[3]);
  e.ErrShear = 2 * Abs(shear(d)) + 16 * kDdRounding * (shearTerms + g.LoadSize);
  e.ErrMoment = 2 * std::max(Abs(momentA(d)), Abs(momentB(d))) + 16 * kDdRounding * momentTerms;
  return e;
}

// The shown double of a value within its bound of 0 is 0: the value is
// taken for the 0 it is within the rounding of.
DD ZeroWithin(DD v, double err) { return Abs(v) <= err ? DD() : v; }

// What the values inside a segment are uncertain by.
struct InsideErr {
  double Shear = 0, Moment = 0, Rotation = 0, Deflection = 0;
};

// The values inside a segment, element by element from its left joint:
// the shear steps by each inner node's load, the moment by the shear over
// each element, the rotation and deflection of each element's end follow
// from its start and its end forces, all to all their digits, so that
// what they are uncertain by does not grow with the divisions. The last
// element's end takes the right joint's values; how far the steps land
// from them measures the steps. Each value is stored as the double
// nearest to it and kept to all its digits (FemModel::ExactInside) for
// ShowShownValues.
InsideErr ValuesInside(FemModel& fem, const Segment& g, const SegmentEnds& ends, BeamPatternResults& out) {
  const double sign = fem.MomentSign;
  const int elements = g.Last - g.First + 1;
  const bool equal = EqualElements(fem, g);
  const DD step = g.L / static_cast<double>(elements);
  const DD stepSquared = step * step;
  const DD invEI = DD(1.0) / g.EI;
  static const DD third = DD(1.0) / 3.0;
  const bool hasAs = g.As.hi != 0, hasZ = g.Z.hi != 0;
  const DD invAs = hasAs ? DD(1.0) / g.As : DD(), invZ = hasZ ? DD(1.0) / g.Z : DD();
  DD v = ends.V[0], theta = ends.Theta[0], q = ends.Shear, m = ends.Moment;
  DD x = ExactX(fem, g.First);
  // The moment and bending stress at an element's end are those at the
  // next one's start.
  DD sigma = hasZ ? m * invZ : DD();
  double shearSize = 0, momentSize = 0, slopeSize = 0, deflectionSize = 0;
  for (int e = g.First; e <= g.Last; ++e) {
    DD h = step;
    if (!equal) {
      const DD next = ExactX(fem, e + 1);
      h = next - x;
      x = next;
    }
    const bool last = e == g.Last;
    const DD qh = q * h, hh = equal ? stepSquared : h * h;
    const DD mEnd = last ? -ends.MomentB : m - qh;
    fem.ElemShear[Row(e)] = q;
    // The nearest doubles for now: ShowShownValues stores those a table
    // or label shows as their shown doubles.
    const DD sigmaEnd = hasZ ? mEnd * invZ : DD();
    fem.ExactInside[Row(e)] = {v, theta, m, mEnd, sigma, sigmaEnd};
    out.Disp[Row(e)] = {0, v.Value(), theta.Value()};
    // The shears and shear stresses as the elements carry them, which the
    // calculation then turns into values at the nodes from ElemShear.
    const double qd = q.Value();
    out.EndForce[Row(e)] = {0, qd, sign * m.Value(), 0, -qd, -sign * mEnd.Value()};
    const double shearStress = hasAs ? (q * invAs).Value() : 0.0;
    out.Stress[Row(e)] = {0, shearStress, shearStress, sign * sigma.Value(), sign * sigmaEnd.Value()};
    shearSize += Abs(q);
    momentSize += Abs(m) + Abs(qh);
    FemModel::Largest& top = fem.LargestValues;
    if (Abs(v) > Abs(top.Deflection)) {
      top.Deflection = v;
      top.DeflectionNode = e;
    }
    if (Abs(m) > Abs(top.Moment)) top.Moment = m;
    if (hasZ && Abs(sigma) > Abs(top.BendingStress)) top.BendingStress = sigma;
    if (Abs(mEnd) > Abs(top.Moment)) top.Moment = mEnd;
    if (hasZ && Abs(sigmaEnd) > Abs(top.BendingStress)) top.BendingStress = sigmaEnd;
    sigma = sigmaEnd;
    // θ2 = θ1 - (M h - Q h²/2) / EI, v2 = v1 + h (2θ1 + θ2) / 3 - h² M / 6EI.
    const DD dTheta = -(m * h - Scaled(qh * h, 0.5)) * invEI;
    const DD t2 = theta + dTheta;
    const DD dV = (h * (Scaled(theta, 2) + t2) - Scaled(hh * m * invEI, 0.5)) * third;
    slopeSize += Abs(theta) + Abs(dTheta);
    deflectionSize += Abs(v) + Abs(dV);
    theta = t2;
    v = v + dV;
    m = mEnd;
    if (!last) q = q + ExactLoad(fem, e + 1);
  }
  // The steps' own rounding (a few units of 2^-104 of each step's terms),
  // the joints' bounds carried along the segment, and how far the steps
  // landed from the right joint's values.
  const double l = g.L.Value(), invEi = invEI.Value();
  const double round = 16 * kDdRounding;
  InsideErr err;
  err.Shear = ends.ErrShear + round * shearSize;
  err.Moment = ends.ErrMoment + l * err.Shear + round * momentSize;
  const double jointTheta = std::max(ends.ErrTheta[0], ends.ErrTheta[1]);
  const double jointV = std::max(ends.ErrV[0], ends.ErrV[1]);
  err.Rotation = jointTheta + l * invEi * err.Moment + round * slopeSize + 2 * Abs(theta - ends.Theta[1]);
  err.Deflection = jointV + l * err.Rotation + round * deflectionSize + 2 * Abs(v - ends.V[1]);
  return err;
}

// The values a table or label shows stored as their shown doubles: those
// of the elements at the calculation rows, and those among which the
// picture's searches for the largest deflection, moment and bending
// stress can end (ShowShownOfKind). The others (the diagrams' inner
// points) keep the doubles nearest to them.
void ShowShownValues(FemModel& fem, const std::vector<Segment>& segments, const ResultRounding& inside,
                     BeamPatternResults& out) {
  const double sign = fem.MomentSign;
  const int div = std::max(fem.SpanDivisions, 1);
  // By element: whether its values stand at a calculation row (a
  // segment's first or last element, or a span's), and whether its
  // section has bending stresses.
  constexpr unsigned char kAtRow = 1, kHasZ = 2;
  std::vector<unsigned char> kind(out.Disp.size(), 0);
  std::size_t elements = 0;
  for (const Segment& g : segments) {
    for (int e = g.First; e <= g.Last; ++e) {
      const bool atRow = e == g.First || e == g.Last || (e - 1) % div == 0 || e % div == 0;
      kind[Row(e)] = static_cast<unsigned char>((atRow ? kAtRow : 0) | (g.Z.hi != 0 ? kHasZ : 0));
    }
    elements = Row(g.Last);
  }
  // Value i of a kind with two at each element: element i / 2 + 1, its
  // end i % 2.
  const auto element = [](std::size_t i) { return Row(static_cast<int>(i / 2) + 1); };
  const auto atRow = [&kind](std::size_t e) { return (kind[e] & kAtRow) != 0; };
  const std::vector<std::array<DD, 6>>& x = fem.ExactInside;
  std::vector<double>& sizes = fem.SizeBuffer;
  ShowShownOfKind(
      sizes, elements, inside.Deflection, [&](std::size_t i) { return std::fabs(out.Disp[i + 1][1]); },
      [&](std::size_t i) { return atRow(i + 1); }, [&](std::size_t i) { out.Disp[i + 1][1] = ShownDouble(x[i + 1][0]); });
  for (std::size_t e = 1; e <= elements; ++e)
    if (atRow(e)) out.Disp[e][2] = ShownDouble(x[e][1]);
  ShowShownOfKind(
      sizes, 2 * elements, inside.Moment,
      [&](std::size_t i) { return std::fabs(out.EndForce[element(i)][i % 2 == 0 ? 2 : 5]); },
      [&](std::size_t i) { return atRow(element(i)); },
      [&](std::size_t i) {
        if (i % 2 == 0) {
          out.EndForce[element(i)][2] = sign * ShownDouble(x[element(i)][2]);
        } else {
          out.EndForce[element(i)][5] = -sign * ShownDouble(x[element(i)][3]);
        }
      });
  ShowShownOfKind(
      sizes, 2 * elements, inside.BendingStress,
      [&](std::size_t i) { return std::fabs(out.Stress[element(i)][i % 2 == 0 ? 3 : 4]); },
      [&](std::size_t i) { return atRow(element(i)); },
      [&](std::size_t i) {
        if ((kind[element(i)] & kHasZ) == 0) return;
        out.Stress[element(i)][i % 2 == 0 ? 3 : 4] = sign * ShownDouble(x[element(i)][i % 2 == 0 ? 4 : 5]);
      });
}

// The values within their bounds are 0: at the segment's joints (and the
// element ends there) the joint solution's, inside the larger ones of the
// steps along it.
void ZeroWithinBounds(const Segment& g, const SegmentEnds& ends, const InsideErr& inside, BeamPatternResults& out) {
  for (int e = g.First; e <= g.Last; ++e) {
    auto& d = out.Disp[Row(e)];
    const bool joint = e == g.First;
    if (std::fabs(d[1]) <= (joint ? ends.ErrV[0] : inside.Deflection)) d[1] = 0;
    if (std::fabs(d[2]) <= (joint ? ends.ErrTheta[0] : inside.Rotation)) d[2] = 0;
    auto& f = out.EndForce[Row(e)];
    auto& st = out.Stress[Row(e)];
    if (std::fabs(f[1]) <= inside.Shear) f[1] = f[4] = st[1] = st[2] = 0;
    if (std::fabs(f[2]) <= (joint ? ends.ErrMoment : inside.Moment)) f[2] = st[3] = 0;
    if (std::fabs(f[5]) <= (e == g.Last ? ends.ErrMoment : inside.Moment)) f[5] = st[4] = 0;
  }
}

// The values of the calculation rows at either end of a segment that is a
// span of the build, to all their digits with their bounds: the joint's
// deflection and rotation, and the moments and bending stresses of the
// span's ends (its shears and the reactions follow from the refined
// shears).
void StoreRowEnds(const FemModel& fem, const Segment& g, const SegmentEnds& ends, BeamPatternResults& out) {
  if (!EqualElements(fem, g)) return;
  const std::size_t left = Row((g.First - 1) / fem.SpanDivisions + 1);
  if (left + 1 >= out.RowValues.size()) return;
  const double sign = fem.MomentSign;
  const auto stress = [&g](DD moment, double err) {
    if (g.Z.hi == 0) return PreciseValue{};
    const DD sigma = moment / g.Z;
    return Precise(sigma, err / Abs(g.Z) + 4 * kDdRounding * Abs(sigma));
  };
  for (std::size_t side = 0; side < 2; ++side) {
    RowResults& r = out.RowValues[left + side];
    r.Deflection = Precise(ZeroWithin(ends.V[side], ends.ErrV[side]), ends.ErrV[side]);
    r.Rotation = Precise(ZeroWithin(ends.Theta[side], ends.ErrTheta[side]), ends.ErrTheta[side]);
  }
  const DD mA = ZeroWithin(ends.Moment, ends.ErrMoment) * sign;
  const DD mB = ZeroWithin(-ends.MomentB, ends.ErrMoment) * sign;
  RowResults& a = out.RowValues[left];
  a.MomentRight = Precise(mA, ends.ErrMoment);
  a.BendingRight = stress(mA, ends.ErrMoment);
  RowResults& b = out.RowValues[left + 1];
  b.MomentLeft = Precise(-mB, ends.ErrMoment);
  b.BendingLeft = stress(mB, ends.ErrMoment);
}

// Whether each unknown of the joints is a deflection (0) or a rotation (1).
std::vector<std::size_t> UnknownKinds(const Joints& joints) {
  std::vector<std::size_t> kinds(Row(joints.Count));
  for (const std::array<int, 2>& id : joints.Unknown)
    for (std::size_t kind = 0; kind < 2; ++kind)
      if (id[kind] >= 0) kinds[Row(id[kind])] = kind;
  return kinds;
}

// The joints (the last node among them) take the joint solution's values.
// Their deflections stand clear of their places' edges: the picture labels
// them in the deflection's unit (mm of a beam in m), and their products
// with the unit's factor must show as they do.
void StoreJointValues(const Joints& joints, const JointSolution& solution, BeamPatternResults& out) {
  const auto value = [&solution](int id) { return id >= 0 ? solution.U[Row(id)] : DD(); };
  const auto err = [&solution](int id) { return id >= 0 ? solution.Err[Row(id)] : 0.0; };
  for (std::size_t k = 0; k < joints.Node.size(); ++k) {
    const std::array<int, 2>& id = joints.Unknown[k];
    out.Disp[Row(joints.Node[k])] = {0, ShownDouble(ZeroWithin(value(id[0]), err(id[0])), true),
                                     ShownDouble(ZeroWithin(value(id[1]), err(id[1])))};
  }
}

// So does the largest deflection inside a span, which the picture labels
// too.
void KeepLargestDeflectionClear(const FemModel& fem, const Joints& joints, BeamPatternResults& out) {
  const FemModel::Largest& top = fem.LargestValues;
  if (top.DeflectionNode < 1 || std::binary_search(joints.Node.begin(), joints.Node.end(), top.DeflectionNode)) return;
  double& largest = out.Disp[Row(top.DeflectionNode)][1];
  if (largest != 0) largest = ShownDouble(top.Deflection, true);
}

// The pattern's bounds of each kind of value, at the rows and inside the
// spans, grown by a segment's: what the table's ties and the picture's
// largest values go by.
void AddBounds(const Segment& g, const SegmentEnds& ends, const InsideErr& err, ResultRounding& rounding,
               ResultRounding& inside) {
  rounding.Shear = std::max(rounding.Shear, err.Shear);
  rounding.Moment = std::max(rounding.Moment, ends.ErrMoment);
  rounding.Rotation = std::max({rounding.Rotation, ends.ErrTheta[0], ends.ErrTheta[1]});
  rounding.Deflection = std::max({rounding.Deflection, ends.ErrV[0], ends.ErrV[1]});
  inside.Shear = rounding.Shear;
  inside.Moment = std::max(inside.Moment, err.Moment);
  inside.Rotation = std::max(inside.Rotation, err.Rotation);
  inside.Deflection = std::max(inside.Deflection, err.Deflection);
  const double as = Abs(g.As), z = Abs(g.Z);
  if (as > 0) rounding.ShearStress = std::max(rounding.ShearStress, err.Shear / as * (1 + 1e-15));
  if (z > 0) {
    rounding.BendingStress = std::max(rounding.BendingStress, ends.ErrMoment / z * (1 + 1e-15));
    inside.BendingStress = std::max(inside.BendingStress, err.Moment / z * (1 + 1e-15));
  }
  inside.ShearStress = rounding.ShearStress;
}

// The beam solved from its joints (see the header): the joints and their
// unknowns, each span's fixed-end forces, the joint system and its
// solution, each segment's end forces, the values inside the spans; its
// displacements, end forces, stresses, element shears, row values and the
// bounds of each kind of value stored. False, with nothing stored, when
// its joint system has no usable pivot.
bool SolveFromJoints(FemModel& fem, const BeamChain& chain, BeamPatternResults& out) {
  const Joints joints = JointsOf(fem, chain);
  std::vector<Segment> segments;
  for (std::size_t s = 0; s + 1 < joints.Node.size(); ++s)
    segments.push_back(SegmentOf(fem, joints.Node[s], joints.Node[s + 1]));
  JointSystem system = JointSystemOf(fem, chain, joints, segments);
  JointSolution solution;
  if (!SolveJoints(system, UnknownKinds(joints), solution)) return false;

  fem.ElemShear.assign(out.Disp.size(), DD());
  fem.ExactInside.resize(out.Disp.size());
  fem.LargestValues = {};
  fem.SpanShearErr.assign(out.RowValues.size(), 0.0);
  ResultRounding rounding, inside;
  std::vector<SegmentEnds> segmentEnds(segments.size());
  std::vector<InsideErr> segmentErr(segments.size());
  for (std::size_t s = 0; s < segments.size(); ++s) {
    const Segment& g = segments[s];
    const SegmentEnds& ends = segmentEnds[s] = EndForcesOf(g, joints, s, solution);
    const InsideErr& err = segmentErr[s] = ValuesInside(fem, g, ends, out);
    StoreRowEnds(fem, g, ends, out);
    if (EqualElements(fem, g)) {
      const std::size_t span = Row((g.First - 1) / fem.SpanDivisions + 1);
      if (span < fem.SpanShearErr.size()) fem.SpanShearErr[span] = err.Shear;
    }
    AddBounds(g, ends, err, rounding, inside);
  }
  ShowShownValues(fem, segments, inside, out);
  for (std::size_t s = 0; s < segments.size(); ++s) ZeroWithinBounds(segments[s], segmentEnds[s], segmentErr[s], out);
  StoreJointValues(joints, solution, out);
  KeepLargestDeflectionClear(fem, joints, out);
  out.Rounding = rounding;
  out.InsideRounding = inside;
  return true;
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

namespace {

// An element's length and its direction's cosine and sine (0 and 0 for
// length 0).
struct Direction {
  double Length = 0, Cos = 0, Sin = 0;
  bool AlongX() const { return Cos == 1 && Sin == 0; }
};

double LengthOf(double x1, double y1, double x2, double y2) {
  return std::sqrt((y2 - y1) * (y2 - y1) + (x2 - x1) * (x2 - x1));
}

Direction DirectionOf(double x1, double y1, double x2, double y2) {
  Direction d;
  d.Length = LengthOf(x1, y1, x2, y2);
  if (d.Length == 0) return d;
  d.Cos = (x2 - x1) / d.Length;
  d.Sin = (y2 - y1) / d.Length;
  return d;
}

ElemMatrix TransformationOf(const Direction& d) {
  const double c = d.Cos, s = d.Sin;
  ElemMatrix t{};
  for (std::size_t o : {std::size_t{0}, std::size_t{3}}) {
    t[o + 1][o + 1] = c;
    t[o + 1][o + 2] = s;
    t[o + 2][o + 1] = -s;
    t[o + 2][o + 2] = c;
    t[o + 3][o + 3] = 1;
  }
  return t;
}

}  // namespace

bool ClcElemLenCos(double x1, double y1, double x2, double y2, double& length, ElemMatrix& t) {
  const Direction d = DirectionOf(x1, y1, x2, y2);
  length = d.Length;
  if (length == 0) return false;
  t = TransformationOf(d);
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
  if (AlongX(t)) return k;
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

namespace {

// Equations node by node, x, y, rotation, skipping restrained ones, and
// each element's six equation numbers.
void NumberEquations(FemModel& fem) {
  int neq = 0;
  for (int n = 1; n <= fem.NodeCount; ++n)
    for (std::size_t dof = 1; dof <= 3; ++dof) {
      std::int32_t& code = fem.EqCode[Row(n)][dof];
      if (code != 0) code = ++neq;
    }
  fem.EqCount = neq;
  for (int e = 1; e <= fem.ElemCount; ++e) {
    const auto& ends = fem.ElemNode[Row(e)];
    for (std::size_t end = 1; end <= 2; ++end)
      if (ends[end] < 1 || ends[end] > fem.NodeCount)
        throw std::out_of_range("element " + std::to_string(e) + " names node " + std::to_string(ends[end]));
    auto& map = fem.ElemEq[Row(e)];
    for (std::size_t dof = 1; dof <= 3; ++dof) {
      map[dof] = fem.EqCode[Row(ends[1])][dof];
      map[dof + 3] = fem.EqCode[Row(ends[2])][dof];
    }
  }
}

// The loads of the free degrees of freedom into the right-hand side.
void AssembleLoads(FemModel& fem) {
  for (int n = 1; n <= fem.NodeCount; ++n)
    for (std::size_t dof = 1; dof <= 3; ++dof) {
      const std::int32_t eq = fem.EqCode[Row(n)][dof];
      if (eq != 0) fem.Rhs[Row(eq)] = fem.NodeLoad[Row(n)][dof];
    }
}

// Every element's stiffness into the band, and the loads of the free
// degrees of freedom into the right-hand side; false for an element of
// length 0. A model that is no beam of the build keeps each element's
// matrices for its end forces.
bool AssembleBand(FemModel& fem, bool keepMatrices) {
  for (int e = 1; e <= fem.ElemCount; ++e) {
    const auto& ends = fem.ElemNode[Row(e)];
    const std::size_t a = Row(ends[1]), b = Row(ends[2]);
    // The transformation of an element along x, which leaves its
    // stiffness as it is, is made only where it is kept.
    const Direction d = DirectionOf(fem.NodeX[a], fem.NodeY[a], fem.NodeX[b], fem.NodeY[b]);
    const double length = fem.Length[Row(e)] = d.Length;
    if (length == 0) return false;
    const ElemMatrix k = MakeElemStiff(fem.A[Row(e)], length, fem.E[Row(e)], fem.I[Row(e)]);
    if (d.AlongX()) {
      Assemble(fem, e, k);
    } else {
      Assemble(fem, e, TransElemStiff(TransformationOf(d), k));
    }
    if (keepMatrices) {
      fem.ElemT[Row(e)] = TransformationOf(d);
      fem.ElemK[Row(e)] = k;
    }
  }
  AssembleLoads(fem);
  return true;
}

// What the band is made of, bit for bit, into `inputs`: the counts, each
// node's place and equation numbers, each element's ends and section.
// True when they are those `inputs` held.
bool RecordBandInputs(const FemModel& fem, std::vector<std::uint64_t>& inputs) {
  const std::size_t count = 2 + 4 * Row(fem.NodeCount) + 4 * Row(fem.ElemCount);
  bool same = inputs.size() == count;
  if (!same) inputs.assign(count, 0);
  std::uint64_t* at = inputs.data();
  std::uint64_t differs = 0;
  const auto put = [&at, &differs](std::uint64_t v) {
    differs |= *at ^ v;
    *at++ = v;
  };
  const auto bits = [](double v) { return std::bit_cast<std::uint64_t>(v); };
  const auto pair = [](std::int32_t a, std::int32_t b) {
    return static_cast<std::uint64_t>(static_cast<std::uint32_t>(a)) << 32 | static_cast<std::uint32_t>(b);
  };
  put(pair(fem.NodeCount, fem.ElemCount));
  put(pair(fem.EqCount, fem.HalfBand));
  for (int n = 1; n <= fem.NodeCount; ++n) {
    const auto& code = fem.EqCode[Row(n)];
    put(bits(fem.NodeX[Row(n)]));
    put(bits(fem.NodeY[Row(n)]));
    put(pair(code[1], code[2]));
    put(static_cast<std::uint32_t>(code[3]));
  }
  for (int e = 1; e <= fem.ElemCount; ++e) {
    put(pair(fem.ElemNode[Row(e)][1], fem.ElemNode[Row(e)][2]));
    put(bits(fem.A[Row(e)]));
    put(bits(fem.E[Row(e)]));
    put(bits(fem.I[Row(e)]));
  }
  return same && differs == 0;
}

// The element lengths of a band made before, as its assembly made them;
// false for an element of length 0.
bool TakeLengths(FemModel& fem) {
  for (int e = 1; e <= fem.ElemCount; ++e) {
    const auto& ends = fem.ElemNode[Row(e)];
    const std::size_t a = Row(ends[1]), b = Row(ends[2]);
    fem.Length[Row(e)] = LengthOf(fem.NodeX[a], fem.NodeY[a], fem.NodeX[b], fem.NodeY[b]);
    if (fem.Length[Row(e)] == 0) return false;
  }
  return true;
}

// The band eliminated; false when a pivot is below kSmallestPivot.
bool EliminateBand(FemModel& fem) {
  if (fem.EqCount == 0) return true;
  const std::int64_t failed = solver::EliminateRowByRow(fem.Band, fem.PivotRow, {}, kSmallestPivot);
  return failed == 0 && solver::UsablePivot(fem.Band.At(fem.EqCount, 1), kSmallestPivot);
}

// The band's solution and each element's k T u: any other model than a
// beam of the build, or a beam whose joints the band's round-off alone
// held.
void StoreBandSolution(FemModel& fem, bool chain, BeamPatternResults& out) {
  if (fem.EqCount > 0) solver::SolveWithFactors(fem.Band, fem.Rhs);
  for (int n = 1; n <= fem.NodeCount; ++n)
    for (std::size_t dof = 1; dof <= 3; ++dof) out.Disp[Row(n)][dof - 1] = Solution(fem, fem.EqCode[Row(n)][dof]);
  for (int e = 1; e <= fem.ElemCount; ++e) {
    ElemMatrix t{};
    double length = 0;
    const auto& ends = fem.ElemNode[Row(e)];
    ClcElemLenCos(fem.NodeX[Row(ends[1])], fem.NodeY[Row(ends[1])], fem.NodeX[Row(ends[2])],
                  fem.NodeY[Row(ends[2])], length, t);
    const ElemMatrix k = chain ? MakeElemStiff(fem.A[Row(e)], length, fem.E[Row(e)], fem.I[Row(e)]) : fem.ElemK[Row(e)];
    StoreElement(fem, e, EndForcesOf(fem, e, chain ? t : fem.ElemT[Row(e)], k), out);
  }
}

// The pattern's result arrays, cleared, for the rows of `results`.
void ClearPatternResults(const FemModel& fem, const BeamResultTables& results, BeamPatternResults& out) {
  const std::size_t rows = Row(results.RowBound) + 1;
  out.Disp.assign(rows, {});
  out.EndForce.assign(rows, {});
  out.Stress.assign(rows, {});
  out.Reaction.clear();
  out.Rounding = {};
  out.InsideRounding = {};
  const int beamNodes = fem.NodeCount - fem.SpringCount;
  const int calcRows = fem.SpanDivisions > 0 ? (beamNodes - 1) / fem.SpanDivisions + 1 : 0;
  out.RowValues.assign(calcRows > 0 ? Row(calcRows) + 1 : 0, {});
}

}  // namespace

FemResultState ClcBeamFem(FemModel& fem, BeamResultTables& results, BeamLoadPatternTable& patterns, int pattern) {
  const int nn = fem.NodeCount;
  const int ne = fem.ElemCount;
  if (nn > fem.RowBound || ne > fem.RowBound || results.RowBound < std::max(nn, ne))
    throw std::logic_error("the analysis model outgrows the arrays sized for it");
  BeamPatternResults& out = results.Patterns.at(Row(pattern));

  NumberEquations(fem);
  fem.HalfBand = HalfBandOf(fem);
  fem.JointsSolved = false;
  fem.ElemShear.clear();
  fem.Rhs.assign(Row(fem.EqCount) + 1, 0.0);
  // A beam of the build needs no element's matrices after assembly.
  const std::optional<BeamChain> chain = BeamChainOf(fem);
  if (chain) {
    fem.ElemT.clear();
    fem.ElemK.clear();
  } else {
    fem.ElemT.resize(Row(fem.RowBound) + 1);
    fem.ElemK.resize(Row(fem.RowBound) + 1);
  }
  const bool sameBand = RecordBandInputs(fem, fem.BandInputs) && fem.BandMade;
  if (chain && sameBand) {
    // The band of the last solve, assembled and eliminated from the same
    // numbers: the same lengths, the same end.
    if (!TakeLengths(fem)) return fem.State = FemResultState::ZeroLength;
    if (fem.BandState != FemResultState::Solved) return fem.State = fem.BandState;
    AssembleLoads(fem);
  } else {
    // A band given up half made (an allocation that failed) is made anew.
    fem.BandMade = false;
    solver::ClearBand(fem.Band, fem.EqCount, fem.HalfBand, 1);
    fem.BandState = !AssembleBand(fem, !chain) ? FemResultState::ZeroLength
                    : !EliminateBand(fem)      ? FemResultState::Singular
                                               : FemResultState::Solved;
    fem.BandMade = true;
    if (fem.BandState != FemResultState::Solved) return fem.State = fem.BandState;
  }
  fem.State = FemResultState::Solved;

  ClearPatternResults(fem, results, out);
  fem.JointsSolved = chain && SolveFromJoints(fem, *chain, out);
  if (!fem.JointsSolved) {
    out.RowValues.clear();
    StoreBandSolution(fem, chain.has_value(), out);
  }
  fem.RecordedNodeCount = nn - fem.SpringCount;
  patterns.Rec[pattern].ClcFlag = 1;
  return fem.State;
}

}  // namespace beam

#include "beam/analysis/fem_engine.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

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

// A little above the relative rounding of one double-double operation
// (2^-104), for the bounds of what the statics leave uncertain.
constexpr double kDdRounding = 1.0e-31;

// The beam's part of the model: nodes 1..nodes along x joined by elements
// 1..nodes - 1, node e to node e + 1, and after them the springs, each an
// element from a beam node to a node held in every direction below it.
struct BeamChain {
  int Nodes = 0;
  std::vector<double> Spring;  // by beam node: the constant of the spring hanging from it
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
  c.Spring.assign(Row(c.Nodes) + 1, 0.0);
  for (int s = 1; s <= fem.SpringCount; ++s) {
    const std::size_t e = Row(c.Nodes - 1 + s);
    const auto& ends = fem.ElemNode[e];
    const int top = ends[1], held = ends[2];
    if (top < 1 || top > c.Nodes || held <= c.Nodes || held > fem.NodeCount) return std::nullopt;
    const auto& code = fem.EqCode[Row(held)];
    if (code[1] != 0 || code[2] != 0 || code[3] != 0 || fem.I[e] != 0) return std::nullopt;
    if (fem.NodeX[Row(held)] != fem.NodeX[Row(top)] || !(fem.NodeY[Row(held)] < 0)) return std::nullopt;
    c.Spring[Row(top)] += fem.E[e] * fem.A[e] / -fem.NodeY[Row(held)];
  }
  return c;
}

DD ExactX(const FemModel& fem, int n) { return fem.NodeX[Row(n)]; }
DD ExactLoad(const FemModel& fem, int n) {
  return fem.ExactLoadY.size() > Row(n) ? fem.ExactLoadY[Row(n)] : DD(fem.NodeLoad[Row(n)][2]);
}

// One beam between two joints: elements First..Last of one section.
struct Segment {
  int First = 0, Last = 0;  // elements; the joints are nodes First and Last + 1
  DD EI, L, InvL;
  DD K[4];                  // 12EI/L³, 6EI/L², 4EI/L, 2EI/L
  DD Load[4];               // the loads of the inner nodes on v_A, θ_A, v_B, θ_B
  double LoadSize = 0;      // the sum of their sizes
};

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
  DD At(int i, int j) const {
    if (j < i) std::swap(i, j);
    return j - i < kWidth ? k_[Row(i) * kWidth + Row(j - i)] : DD();
  }
  // Solves K u = f by LDLt; false when a pivot is negligible beside its
  // diagonal (a mechanism). `condition` gets the largest diagonal over the
  // smallest pivot, by which the solution's rounding grows.
  bool Solve(std::vector<DD>& u, double& condition) const {
    std::vector<DD> l = k_;  // the factors in place: row i holds 1 / d_i and l_{i+k, i}
    double largestDiagonal = 0, smallestPivot = std::numeric_limits<double>::infinity();
    for (int i = 0; i < n_; ++i) {
      const DD pivot = l[Row(i) * kWidth];
      const double diagonal = Abs(k_[Row(i) * kWidth]);
      if (!(Abs(pivot) > 1e-24 * diagonal) || !(pivot.hi > 0)) return false;
      largestDiagonal = std::max(largestDiagonal, diagonal);
      smallestPivot = std::min(smallestPivot, Abs(pivot));
      // The pivot's column 0 keeps its inverse from here on.
      const DD inverse = DD(1.0) / pivot;
      for (int a = 1; a < kWidth && i + a < n_; ++a) {
        const DD lia = l[Row(i) * kWidth + Row(a)] * inverse;
        for (int b = a; b < kWidth && i + b < n_; ++b)
          l[Row(i + a) * kWidth + Row(b - a)] -= lia * l[Row(i) * kWidth + Row(b)];
      }
      for (int a = 1; a < kWidth && i + a < n_; ++a) l[Row(i) * kWidth + Row(a)] = l[Row(i) * kWidth + Row(a)] * inverse;
      l[Row(i) * kWidth] = inverse;
    }
    const auto substitute = [this, &l](std::vector<DD>& x) {
      for (int i = 0; i < n_; ++i)
        for (int a = 1; a < kWidth && i + a < n_; ++a) x[Row(i + a)] -= l[Row(i) * kWidth + Row(a)] * x[Row(i)];
      for (int i = 0; i < n_; ++i) x[Row(i)] = x[Row(i)] * l[Row(i) * kWidth];
      for (int i = n_ - 1; i >= 0; --i)
        for (int a = 1; a < kWidth && i + a < n_; ++a) x[Row(i)] -= l[Row(i) * kWidth + Row(a)] * x[Row(i + a)];
    };
    condition = n_ > 0 ? std::max(1.0, largestDiagonal / smallestPivot) : 1.0;
    u = f_;
    substitute(u);
    for (int i = 0; i < n_; ++i)
      if (!std::isfinite(u[Row(i)].hi)) return false;
    return true;
  }

 private:
  int n_;
  std::vector<DD> k_, f_;
};

double Largest(double a, double b) { return std::max(a, b); }

// The beam solved from its joints (see the header), its displacements, end
// forces, stresses, element shears and the rounding of each kind of value
// stored; false, with nothing stored, when its joint system has no usable
// pivot.
bool SolveFromJoints(FemModel& fem, const BeamChain& chain, BeamPatternResults& out) {
  const int nodes = chain.Nodes;
  const auto free = [&fem](int n, std::size_t dof) { return fem.EqCode[Row(n)][dof] != 0; };
  const auto sameSection = [&fem](int a, int b) {
    return fem.E[Row(a)] == fem.E[Row(b)] && fem.I[Row(a)] == fem.I[Row(b)];
  };
  // The joints and the unknowns of each: v, then θ, where free.
  std::vector<int> joint;
  for (int n = 1; n <= nodes; ++n) {
    const bool row = fem.SpanDivisions > 0 && (n - 1) % fem.SpanDivisions == 0;
    const bool inner = n > 1 && n < nodes && !row && free(n, 2) && free(n, 3) && chain.Spring[Row(n)] == 0 &&
                       fem.NodeLoad[Row(n)][3] == 0 && sameSection(n - 1, n);
    if (!inner) joint.push_back(n);
  }
  std::vector<std::array<int, 2>> unknown(joint.size());
  int count = 0;
  for (std::size_t j = 0; j < joint.size(); ++j) {
    unknown[j][0] = free(joint[j], 2) ? count++ : -1;
    unknown[j][1] = free(joint[j], 3) ? count++ : -1;
  }

  std::vector<Segment> segments(joint.size() - 1);
  JointSystem system(count);
  for (std::size_t s = 0; s + 1 < joint.size(); ++s) {
    Segment& g = segments[s];
    g.First = joint[s];
    g.Last = joint[s + 1] - 1;
    const DD xa = ExactX(fem, joint[s]);
    g.L = ExactX(fem, joint[s + 1]) - xa;
    g.EI = DD(fem.E[Row(g.First)]) * fem.I[Row(g.First)];
    g.InvL = DD(1.0) / g.L;
    const DD invL2 = g.InvL * g.InvL;
    g.K[0] = g.EI * invL2 * g.InvL * 12.0;
    g.K[1] = g.EI * invL2 * 6.0;
    g.K[2] = g.EI * g.InvL * 4.0;
    g.K[3] = g.EI * g.InvL * 2.0;
    // A load P at x = ξL from the left joint: its fixed-end forces are
    // P (1 - 3ξ² + 2ξ³), P L (ξ - 2ξ² + ξ³), P (3ξ² - 2ξ³), P L (ξ³ - ξ²),
    // from the sums of P ξ^k over the inner nodes.
    DD sum[4];
    const int elements = g.Last - g.First + 1;
    if (fem.SpanDivisions == elements) {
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
      const DD k2 = Scaled(s2, 2) - s1;                    // sum P k²
      const DD k3 = s3 * 6.0 - k2 * 3.0 - Scaled(s1, 2);   // sum P k³
      const DD perN = DD(1.0) / static_cast<double>(elements);
      const DD perN2 = perN * perN;
      sum[1] = s1 * perN;
      sum[2] = k2 * perN2;
      sum[3] = k3 * perN2 * perN;
    } else {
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
    g.Load[0] = sum[0] - sum[2] * 3.0 + Scaled(sum[3], 2);
    g.Load[1] = (sum[1] - Scaled(sum[2], 2) + sum[3]) * g.L;
    g.Load[2] = sum[2] * 3.0 - Scaled(sum[3], 2);
    g.Load[3] = (sum[3] - sum[2]) * g.L;
    const int ids[4] = {unknown[s][0], unknown[s][1], unknown[s + 1][0], unknown[s + 1][1]};
    // The stiffness of the segment on v_A, θ_A, v_B, θ_B.
    const DD k[4][4] = {{g.K[0], g.K[1], -g.K[0], g.K[1]},
                        {g.K[1], g.K[2], -g.K[1], g.K[3]},
                        {-g.K[0], -g.K[1], g.K[0], -g.K[1]},
                        {g.K[1], g.K[3], -g.K[1], g.K[2]}};
    for (int a = 0; a < 4; ++a) {
      system.Load(ids[a], g.Load[a]);
      for (int b = a; b < 4; ++b)
        if (ids[a] >= 0 && ids[b] >= 0) system.Add(ids[a], ids[b], k[a][b]);
    }
  }
  for (std::size_t j = 0; j < joint.size(); ++j) {
    const int n = joint[j];
    system.Load(unknown[j][0], ExactLoad(fem, n));
    system.Load(unknown[j][1], DD(fem.NodeLoad[Row(n)][3]));
    if (chain.Spring[Row(n)] != 0) system.Add(unknown[j][0], unknown[j][0], DD(chain.Spring[Row(n)]));
  }
  std::vector<DD> u;
  double condition = 1;
  if (!system.Solve(u, condition)) return false;

  // What the joint solution leaves uncertain: the rounding of the loads'
  // sums and of the elimination, which reaches the solution through the
  // system's flexibility; its condition does not wholly measure that, and
  // a thousand units of the double-double rounding grown by it cover it
  // (still some 1e-28 of the largest value).
  double largestV = 0, largestTheta = 0;
  for (std::size_t j = 0; j < joint.size(); ++j) {
    if (unknown[j][0] >= 0) largestV = Largest(largestV, Abs(u[Row(unknown[j][0])]));
    if (unknown[j][1] >= 0) largestTheta = Largest(largestTheta, Abs(u[Row(unknown[j][1])]));
  }
  const double errV = 1024 * kDdRounding * condition * largestV;
  const double errTheta = 1024 * kDdRounding * condition * largestTheta;
  const auto value = [&u](int id) { return id >= 0 ? u[Row(id)] : DD(); };

  const std::size_t rows = out.Disp.size();
  fem.ElemShear.assign(rows, DD());
  ResultRounding rounding, inside;
  const double sign = fem.MomentSign;
  for (std::size_t s = 0; s < segments.size(); ++s) {
    const Segment& g = segments[s];
    const DD end[4] = {value(unknown[s][0]), value(unknown[s][1]), value(unknown[s + 1][0]),
                       value(unknown[s + 1][1])};
    // The end forces at the left joint: the stiffness's less the fixed-end
    // forces of the loads.
    const DD shear = g.K[0] * (end[0] - end[2]) + g.K[1] * (end[1] + end[3]) - g.Load[0];
    const DD moment = g.K[1] * (end[0] - end[2]) + g.K[2] * end[1] + g.K[3] * end[3] - g.Load[1];
    const double shearTerms = Abs(g.K[0] * (end[0] - end[2])) + Abs(g.K[1] * (end[1] + end[3])) + Abs(g.Load[0]);
    const double momentTerms = Abs(g.K[1] * (end[0] - end[2])) + Abs(g.K[2] * end[1]) + Abs(g.K[3] * end[3]) +
                               Abs(g.Load[1]);
    const double l = g.L.Value();
    const double ei = g.EI.Value();
    const double errShear = 2 * g.K[0].Value() * errV + 2 * g.K[1].Value() * errTheta +
                            8 * kDdRounding * (shearTerms + g.LoadSize);
    double errMoment = 2 * g.K[1].Value() * errV + (g.K[2].Value() + g.K[3].Value()) * errTheta +
                       8 * kDdRounding * momentTerms + l * errShear;
    // Along the segment: the shear steps by each inner node's load, the
    // moment by the shear over each element; the rotation and deflection
    // of each element's end follow from its start and its end forces. The
    // shears are summed to all their digits (the reactions and the shear
    // values at the nodes are made of them); the moments, rotations and
    // deflections inside take each step in doubles into sums kept to all
    // their digits, so that what they are uncertain by does not grow with
    // the divisions.
    DD v = end[0], theta = end[1], q = shear, m = moment;
    // The moment at the right joint, from the joint solution as the left
    // one's.
    const DD momentB = g.K[1] * (end[0] - end[2]) + g.K[3] * end[1] + g.K[2] * end[3] - g.Load[3];
    const double invEI = 1 / ei;
    double shearSize = Abs(q), momentSteps = 0, rotationSteps = 0, deflectionSteps = 0;
    // The build's spans are cut into equal elements.
    const bool equal = fem.SpanDivisions == g.Last - g.First + 1;
    const double step = (g.L / static_cast<double>(g.Last - g.First + 1)).Value();
    DD x = ExactX(fem, g.First);
    for (int e = g.First; e <= g.Last; ++e) {
      double h = step;
      if (!equal) {
        const DD next = ExactX(fem, e + 1);
        h = (next - x).Value();
        x = next;
      }
      const double qd = q.Value(), md = m.Value();
      const double qh = qd * h;
      // The moment at the element's end, turned as the start's.
      const DD mEnd = e < g.Last ? m - qh : -momentB;
      const double mEndD = mEnd.Value();
      auto& disp = out.Disp[Row(e)];
      disp = {0, v.Value(), theta.Value()};
      fem.ElemShear[Row(e)] = q;
      auto& force = out.EndForce[Row(e)];
      force = {0, qd, sign * md, 0, -qd, -sign * mEndD};
      // Each stress from its force's double, one rounding more.
      const double as = fem.As[Row(e)], z = fem.Z[Row(e)];
      const double shearStress = as != 0 ? qd / as : 0.0;
      out.Stress[Row(e)] = {0, shearStress, shearStress, z != 0 ? sign * md / z : 0.0, z != 0 ? sign * mEndD / z : 0.0};
      if (e < g.Last) {
        // θ2 = θ1 - (2 M h - Q h²) / 2EI, v2 = v1 - (h² M / EI - h (4θ1 + 2θ2)) / 6.
        const double t1 = theta.Value();
        const double dTheta = -(2 * md * h - qh * h) * 0.5 * invEI;
        const double t2 = t1 + dTheta;
        const double dV = -(md * h * h * invEI - h * (4 * t1 + 2 * t2)) / 6;
        theta = theta + dTheta;
        v = v + dV;
        m = mEnd;
        q = q + ExactLoad(fem, e + 1);
        shearSize += Abs(q);
        momentSteps += std::fabs(qh);
        rotationSteps += std::fabs(dTheta);
        deflectionSteps += std::fabs(dV) + std::fabs(h * t1);
      }
    }
    const double errShearAll = errShear + 8 * kDdRounding * shearSize;
    // The shears and the values at the joints are known to the joint
    // solution's bounds; the moments, rotations and deflections inside
    // also to the rounding of each double step, and to the moments' over
    // the span.
    constexpr double kStep = 4 * std::numeric_limits<double>::epsilon();
    const double errMomentInside = errMoment + kStep * momentSteps;
    const double errRotationInside = errTheta + l * invEI * errMomentInside + kStep * rotationSteps;
    const double errDeflectionInside =
        errV + l * errRotationInside + l * l * invEI * errMomentInside + kStep * deflectionSteps;
    rounding.Shear = Largest(rounding.Shear, errShearAll);
    rounding.Moment = Largest(rounding.Moment, errMoment);
    rounding.Rotation = Largest(rounding.Rotation, errTheta);
    rounding.Deflection = Largest(rounding.Deflection, errV);
    inside.Shear = rounding.Shear;
    inside.Moment = Largest(inside.Moment, errMomentInside);
    inside.Rotation = Largest(inside.Rotation, errRotationInside);
    inside.Deflection = Largest(inside.Deflection, errDeflectionInside);
    for (int e = g.First; e <= g.Last; ++e) {
      const double as = std::fabs(fem.As[Row(e)]), z = std::fabs(fem.Z[Row(e)]);
      if (as > 0) rounding.ShearStress = Largest(rounding.ShearStress, errShearAll / as);
      if (z > 0) {
        rounding.BendingStress = Largest(rounding.BendingStress, errMoment / z);
        inside.BendingStress = Largest(inside.BendingStress, errMomentInside / z);
      }
    }
    inside.ShearStress = rounding.ShearStress;
  }
  // The joints take the joint system's values themselves.
  for (std::size_t j = 0; j < joint.size(); ++j) {
    out.Disp[Row(joint[j])] = {0, value(unknown[j][0]).Value(), value(unknown[j][1]).Value()};
  }
  // Values within the rounding are 0: at the joints (and the ends of the
  // elements there) that of the joint solution, inside the spans the
  // larger one of the steps along them.
  std::vector<char> isJoint(Row(nodes) + 2, 0);
  for (const int n : joint) isJoint[Row(n)] = 1;
  for (int n = 1; n <= nodes; ++n) {
    const ResultRounding& u = isJoint[Row(n)] ? rounding : inside;
    auto& d = out.Disp[Row(n)];
    if (std::fabs(d[1]) <= u.Deflection) d[1] = 0;
    if (std::fabs(d[2]) <= u.Rotation) d[2] = 0;
  }
  for (int e = 1; e < nodes; ++e) {
    auto& f = out.EndForce[Row(e)];
    auto& st = out.Stress[Row(e)];
    if (std::fabs(f[1]) <= rounding.Shear) f[1] = f[4] = st[1] = st[2] = 0;
    if (std::fabs(f[2]) <= (isJoint[Row(e)] ? rounding : inside).Moment) f[2] = st[3] = 0;
    if (std::fabs(f[5]) <= (isJoint[Row(e) + 1] ? rounding : inside).Moment) f[5] = st[4] = 0;
  }
  out.Rounding = rounding;
  out.InsideRounding = inside;

  // The springs: the force along each is its constant times the
  // deflection it holds.
  for (int s = 1; s <= fem.SpringCount; ++s) {
    const int e = nodes - 1 + s;
    const int top = fem.ElemNode[Row(e)][1];
    ElemMatrix t{};
    double length = 0;
    ClcElemLenCos(fem.NodeX[Row(top)], 0, fem.NodeX[Row(top)], fem.NodeY[Row(fem.ElemNode[Row(e)][2])], length, t);
    const double k = fem.E[Row(e)] * fem.A[Row(e)] / length;
    // Local x runs down the spring: the beam's deflection v moves its top
    // end by t12 v along it, its other end is held.
    ElemVector f{};
    f[1] = k * (t[1][2] * out.Disp[Row(top)][1]);
    f[4] = -f[1];
    StoreElement(fem, e, f, out);
    fem.Length[Row(e)] = length;
  }
  for (int n = nodes + 1; n <= fem.NodeCount; ++n) out.Disp[Row(n)] = {};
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
  fem.JointsSolved = false;
  fem.ElemShear.clear();
  solver::ClearBand(fem.Band, neq, fem.HalfBand, 1);
  fem.Rhs.assign(Row(neq) + 1, 0.0);
  // A beam of the build needs no element's matrices after assembly.
  const std::optional<BeamChain> chain = BeamChainOf(fem);
  if (chain) {
    fem.ElemT.clear();
    fem.ElemK.clear();
  } else {
    fem.ElemT.resize(Row(fem.RowBound) + 1);
    fem.ElemK.resize(Row(fem.RowBound) + 1);
  }

  for (int e = 1; e <= ne; ++e) {
    const auto& ends = fem.ElemNode[Row(e)];
    const std::size_t a = Row(ends[1]), b = Row(ends[2]);
    ElemMatrix t{};
    double& length = fem.Length[Row(e)];
    if (!ClcElemLenCos(fem.NodeX[a], fem.NodeY[a], fem.NodeX[b], fem.NodeY[b], length, t)) {
      fem.State = FemResultState::ZeroLength;
      return fem.State;
    }
    const ElemMatrix k = MakeElemStiff(fem.A[Row(e)], length, fem.E[Row(e)], fem.I[Row(e)]);
    Assemble(fem, e, TransElemStiff(t, k));
    if (!chain) {
      fem.ElemT[Row(e)] = t;
      fem.ElemK[Row(e)] = k;
    }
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
  }
  fem.State = FemResultState::Solved;

  const std::size_t rows = Row(results.RowBound) + 1;
  out.Disp.assign(rows, {});
  out.EndForce.assign(rows, {});
  out.Stress.assign(rows, {});
  out.Rounding = {};
  out.InsideRounding = {};
  fem.JointsSolved = chain && SolveFromJoints(fem, *chain, out);
  if (!fem.JointsSolved) {
    // Any other model, or a beam whose joints the band's round-off alone
    // held: the band's solution and k T u.
    if (neq > 0) solver::SolveWithFactors(fem.Band, fem.Rhs);
    for (int n = 1; n <= nn; ++n)
      for (std::size_t dof = 1; dof <= 3; ++dof) out.Disp[Row(n)][dof - 1] = Solution(fem, fem.EqCode[Row(n)][dof]);
    for (int e = 1; e <= ne; ++e) {
      ElemMatrix t{};
      double length = 0;
      const auto& ends = fem.ElemNode[Row(e)];
      ClcElemLenCos(fem.NodeX[Row(ends[1])], fem.NodeY[Row(ends[1])], fem.NodeX[Row(ends[2])],
                    fem.NodeY[Row(ends[2])], length, t);
      const ElemMatrix k = chain ? MakeElemStiff(fem.A[Row(e)], length, fem.E[Row(e)], fem.I[Row(e)]) : fem.ElemK[Row(e)];
      StoreElement(fem, e, EndForcesOf(fem, e, chain ? t : fem.ElemT[Row(e)], k), out);
    }
  }
  fem.RecordedNodeCount = nn - fem.SpringCount;
  target.ClcFlag = 1;
  return fem.State;
}

}  // namespace beam

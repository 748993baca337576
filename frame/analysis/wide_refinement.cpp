#include "frame/analysis/wide_refinement.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>
#include <utility>

#include "common/engineering/local_axes.h"
#include "frame/analysis/mechanism_check.h"
#include "frame/analysis/zenk3d_engine.h"

namespace frame::Zenk3D_Engine {
// Named, not anonymous: the library is compiled in batches of files.
namespace wide {

using Index = std::int64_t;

std::size_t At(Index i) { return static_cast<std::size_t>(i); }

// The exact sum and product of two doubles as a pair (Knuth, Dekker).
Wide TwoSum(double a, double b) {
  const double s = a + b;
  const double bb = s - a;
  return {s, (a - (s - bb)) + (b - bb)};
}
Wide FastTwoSum(double a, double b) {
  const double s = a + b;
  return {s, b - (s - a)};
}
Wide TwoProduct(double a, double b) {
  const double p = a * b;
  return {p, std::fma(a, b, -p)};
}

// A correction this share of the displacements is all the pairs hold.
constexpr double kWideRounding = 1e-30;

double Largest(const std::vector<double>& v) {
  double m = 0;
  for (std::size_t i = 1; i < v.size(); ++i) m = std::max(m, std::fabs(v[i]));
  return m;
}

double LargestHi(const WideVector& v) {
  double m = 0;
  for (std::size_t i = 1; i < v.size(); ++i) m = std::max(m, std::fabs(v[i].hi));
  return m;
}

std::vector<double> Part(const WideVector& v, double Wide::*part) {
  std::vector<double> out(v.size(), 0.0);
  for (std::size_t i = 1; i < v.size(); ++i) out[i] = v[i].*part;
  return out;
}

// A term that no longer shrinks and is this share of the displacements or
// less is the rounding of the products, whatever the first term was.
constexpr double kTokenRounding = 1e-14;

// Two terms that differ by this share of their size or less are mostly the
// same.
constexpr double kSameTerm = 0.5;

std::vector<double> Difference(const std::vector<double>& a, const std::vector<double>& b) {
  std::vector<double> d(a.size(), 0.0);
  for (std::size_t i = 1; i < a.size() && i < b.size(); ++i) d[i] = a[i] - b[i];
  return d;
}

// u + times x, in pairs.
void Add(WideVector& u, const WideVector& x, int times) {
  for (std::size_t i = 1; i < u.size() && i < x.size(); ++i) u[i] = u[i] + Times(x[i], times);
}

// The error left after the refinement `r` and a further term `tail` not
// made, bounded by `factor` times it (0: no bound known).
WideRefinement WithTail(WideRefinement r, const std::vector<double>& tail, double factor) {
  if (factor == 0 || r.remaining.size() != tail.size()) {
    r.remaining = tail;
    r.errorFactor = 0;
    return r;
  }
  // Both bounds as one: the larger factor on the sum of the estimates.
  for (std::size_t i = 1; i < tail.size(); ++i) r.remaining[i] += tail[i];
  r.errorFactor = std::max(r.errorFactor, factor);
  return r;
}

// Corrections that shrink by a share q each step leave an error of at most
// the next one over 1 - q; only a shrink by half or more is trusted. Once
// they have shrunk so by this share of the first, a correction that no
// longer shrinks is the rounding of the residual; one that grows by more
// than this is no rounding.
constexpr double kSteadyShrink = 0.5;
constexpr double kConverged = 1e-6;
constexpr double kRoundingGrowth = 16;

}  // namespace wide

using wide::At;
using wide::Index;
using wide::TwoSum;
using wide::FastTwoSum;
using wide::TwoProduct;
using wide::Largest;
using wide::LargestHi;
using wide::kSteadyShrink;
using wide::kConverged;
using wide::kRoundingGrowth;
using wide::kWideRounding;

Wide operator+(Wide a, Wide b) {
  Wide s = TwoSum(a.hi, b.hi);
  const Wide t = TwoSum(a.lo, b.lo);
  s.lo += t.hi;
  s = FastTwoSum(s.hi, s.lo);
  s.lo += t.lo;
  return FastTwoSum(s.hi, s.lo);
}

Wide operator-(Wide a, Wide b) { return a + Wide{-b.hi, -b.lo}; }

Wide Times(Wide a, Wide b) {
  Wide p = TwoProduct(a.hi, b.hi);
  p.lo += a.hi * b.lo + a.lo * b.hi;
  return FastTwoSum(p.hi, p.lo);
}

Wide Over(Wide a, Wide b) {
  const double q = a.hi / b.hi;
  const Wide r = a - Times(b, q);
  return FastTwoSum(q, (r.hi + r.lo) / b.hi);
}

Wide Times(Wide a, double b) {
  Wide p = TwoProduct(a.hi, b);
  p.lo += a.lo * b;
  return FastTwoSum(p.hi, p.lo);
}

// The second moments of truss members and links and the area of the
// torsion link are 0, as the true hinges, pins and truss joints they stand
// for have.
SectionRows RowsWithoutTokens(const SectionRows& rows) {
  const SectionRows token = TokenRows(rows);
  SectionRows free = rows;
  for (std::size_t r = 0; r < free.secRow.size(); ++r) {
    SectionRow& s = free.secRow[r];
    const SectionRow& t = token.secRow[r];
    if (t.A != 0) s.A = 0;
    if (t.Iz != 0) s.Iz = 0;
    if (t.Iy != 0) s.Iy = 0;
    if (t.J != 0) s.J = 0;
  }
  return free;
}

namespace wide {

// EA / L, GJ / L, EIz / L and EIy / L of a section row over the length L,
// in pairs: stiffnesses rounded to doubles by some 1e-16 each share the
// forces of a structure and move its displacements by some 1e-15.
std::array<Wide, 4> StiffnessesOf(const SectionRow& s, Wide L) {
  const Wide G = Over({s.E, 0}, Times(TwoSum(s.Poisson, 1), 2.0));
  return {Over(TwoProduct(s.E, s.A), L), Over(Times(G, s.J), L), Over(TwoProduct(s.E, s.Iz), L),
          Over(TwoProduct(s.E, s.Iy), L)};
}

}  // namespace wide

WideStiffness::WideStiffness(const AnalysisModel& an, const SectionRows& rows, const std::vector<double>& elemLengths)
    : an_(an), lengths_(elemLengths) {
  // A segment's stiffness is of its share of its member's length (the
  // length between its rounded nodes is off by some 1e-13), its token terms
  // too.
  SetSegmentGeometry();
  for (std::size_t e = 1; e < geometry_.size() && e < lengths_.size(); ++e)
    if (geometry_[e].exact) lengths_[e] = geometry_[e].length.hi;
  const SectionRows free = RowsWithoutTokens(rows);
  const auto count = static_cast<std::size_t>(std::max(an.anElemCount, 0)) + 1;
  members_.reserve(count);
  members_.emplace_back();
  withoutTokens_.reserve(count);
  withoutTokens_.emplace_back();
  stiffnesses_.assign(count, {});
  for (std::int32_t e = 1; e <= an.anElemCount; ++e) {
    const double L = lengths_[static_cast<std::size_t>(e)];
    members_.push_back(MemberMatricesOf(an, rows, e, L));
    const std::int32_t row = an.anElemSection[static_cast<std::size_t>(e)];
    const bool tokens = row >= 0 && row < kSectionRowCount &&
                        !(free.secRow[static_cast<std::size_t>(row)] == rows.secRow[static_cast<std::size_t>(row)]);
    withoutTokens_.push_back(tokens ? LocalMemberStiffness(free.secRow[static_cast<std::size_t>(row)], L) : members_.back().k);
    if (tokens) tokenElements_.push_back(e);
    // In pairs for every element, the links too: the joints' springs that
    // rounding made stiffer by a unit of their last digit would move what
    // their slip alone sets (a piece between hinges that nothing loads) by
    // as much. The solve checked every element's row before.
    const SegmentGeometry& g = geometry_[static_cast<std::size_t>(e)];
    const Wide length = g.exact ? g.length : Wide{L, 0};
    stiffnesses_[static_cast<std::size_t>(e)] = {
        wide::StiffnessesOf(rows.secRow.at(static_cast<std::size_t>(row)), length),
        wide::StiffnessesOf(free.secRow.at(static_cast<std::size_t>(row)), length)};
  }
  prescribed_.assign(At(Index{an.anNodeCount} * 6) + 1, false);
  for (std::int32_t s = 1; s <= an.SupportCount(); ++s) {
    const auto k = static_cast<std::size_t>(s);
    for (std::size_t j = 1; j <= 6; ++j)
      if (an.anSupportFlag[k][j] > 0) prescribed_[At((Index{an.anSupportNode[k]} - 1) * 6) + j] = true;
  }
}

namespace wide {

Wide Sqrt(Wide a) {
  const double s = std::sqrt(a.hi);
  if (!(s > 0)) return {s, 0};
  const Wide r = a - TwoProduct(s, s);
  return FastTwoSum(s, (r.hi + r.lo) / (2 * s));
}

Wide Dot(const std::array<Wide, 3>& a, const std::array<Wide, 3>& b) {
  return Times(a[0], b[0]) + Times(a[1], b[1]) + Times(a[2], b[2]);
}

using Axes = std::array<std::array<Wide, 3>, 3>;

// The rows x, y, z: x the member's axis, y the section axis the solve makes
// for it, made square to it, z completing them.
Axes SquareAxes(const std::array<Wide, 3>& x, const std::array<double, 3>& solveY) {
  std::array<Wide, 3> y{};
  for (std::size_t c = 0; c < 3; ++c) y[c] = {solveY[c], 0};
  const Wide along = Dot(y, x);
  for (std::size_t c = 0; c < 3; ++c) y[c] = y[c] - Times(x[c], along);
  const Wide size = Sqrt(Dot(y, y));
  for (std::size_t c = 0; c < 3; ++c) y[c] = Over(y[c], size);
  return {x, y,
          {Times(x[1], y[2]) - Times(x[2], y[1]), Times(x[2], y[0]) - Times(x[0], y[2]),
           Times(x[0], y[1]) - Times(x[1], y[0])}};
}

}  // namespace wide

// The segments of a member cut into parts lie on its straight line, but
// their nodes are rounded to doubles: a segment of a member far from the
// origin is turned off that line by the rounding of its ends, some 1e-14
// of a radian, and section axes in doubles are square to it only to some
// 1e-16. Carried far as a rigid body by the members before it, a member so
// turned strains by that rounding times its motion; where soft members
// beside stiff ones let the stiff ones turn far, such strains move their
// moments in the seventh digit. Each segment takes its member's axis from
// the member's end nodes and its share of the member's length, and all of
// them one set of section axes made square to that axis, in pairs, so that
// a rigid motion strains no segment and the refined displacements are
// those of the straight member.
void WideStiffness::SetSegmentGeometry() {
  geometry_.assign(static_cast<std::size_t>(std::max(an_.anElemCount, 0)) + 1, {});
  auto sourceOf = [this](std::int32_t e) {
    return static_cast<std::size_t>(e) < an_.anElemSource.size() ? an_.anElemSource[static_cast<std::size_t>(e)] : 0;
  };
  // A member's segments follow each other, each starting where the one
  // before ends.
  for (std::int32_t first = 1, last = 1; first <= an_.anElemCount; first = last + 1) {
    const std::int32_t source = sourceOf(first);
    last = first;
    while (last < an_.anElemCount && sourceOf(last + 1) == source &&
           an_.anElemNode[static_cast<std::size_t>(last + 1)][0] == an_.anElemNode[static_cast<std::size_t>(last)][1])
      ++last;
    if (source >= 1) SetMemberGeometry(first, last);
  }
}

// The segments first..last of one member. A segment whose end lies in the
// axes of another element, or whose axes the solve turned otherwise, keeps
// the axes of the elimination.
void WideStiffness::SetMemberGeometry(std::int32_t first, std::int32_t last) {
  const auto a = static_cast<std::size_t>(an_.anElemNode[static_cast<std::size_t>(first)][0]);
  const auto b = static_cast<std::size_t>(an_.anElemNode[static_cast<std::size_t>(last)][1]);
  const std::array<Wide, 3> d{TwoSum(an_.anNodeX[b], -an_.anNodeX[a]), TwoSum(an_.anNodeY[b], -an_.anNodeY[a]),
                              TwoSum(an_.anNodeZ[b], -an_.anNodeZ[a])};
  const Wide length = wide::Sqrt(wide::Dot(d, d));
  if (!(length.hi > 0)) return;
  std::array<Wide, 3> x{};
  for (std::size_t c = 0; c < 3; ++c) x[c] = Over(d[c], length);
  const Wide part = Over(length, {static_cast<double>(last - first + 1), 0});
  // One set of axes for all the segments: the section's y axis as the
  // solve makes it for the member's own axis. Each segment's own, made from
  // its rounded nodes, is turned about the axis by some 1e-14, which would
  // pass that share of one bending moment into the other at every cut.
  double ex = x[0].hi;
  const geometry::Vec3 y = engineering::CalcLocalAxes(ex, x[1].hi, x[2].hi,
                                                      an_.anElemAngle[static_cast<std::size_t>(first)] - 90);
  const wide::Axes axes = wide::SquareAxes(x, {y.x, y.y, y.z});
  auto global = [this](std::int32_t n) {
    return static_cast<std::size_t>(n) >= an_.anNodeFrame.size() || an_.anNodeFrame[static_cast<std::size_t>(n)] == 0;
  };
  for (std::int32_t e = first; e <= last; ++e) {
    const auto k = static_cast<std::size_t>(e);
    if (!global(an_.anElemNode[k][0]) || !global(an_.anElemNode[k][1])) continue;
    double same = 0;
    for (std::size_t c = 0; c < 3; ++c) same += axes[2][c].hi * an_.anAxisZ[k][c];
    if (!(same > 0.5)) continue;
    geometry_[k] = {true, axes, part};
  }
}

namespace wide {

// The end moments of bending in one plane from the end rotations and the
// turn of the chord, EI / L given, and the shear that balances them over
// the length, in pairs: over a length held as a double each element would
// leave some 1e-16 of its moments unbalanced, which along a chain of large
// moments moves the small ones near its tip in the thirteenth digit.
struct Bending {
  Wide start, end, shear;
};
Bending Bend(Wide rotation1, Wide rotation2, Wide chord, Wide eiPerL, Wide length) {
  const Wide a = rotation1 - chord, b = rotation2 - chord;
  Bending out;
  out.start = Times(Times(a, 4) + Times(b, 2), eiPerL);
  out.end = Times(Times(a, 2) + Times(b, 4), eiPerL);
  out.shear = Over(out.start + out.end, length);
  return out;
}

}  // namespace wide

using wide::Bend;
using wide::Bending;

// T.u turned onto the element's axes, every product and sum in pairs (T
// holds few numbers other than zero; the zeros are skipped). The forces are
// those of k, written through the element's own deformations: its
// elongation, its twist and the rotations of its ends against its chord.
// A rigid motion of the element, however large, gives exactly none of
// these, so a stiff member that is carried far by the members before it
// has the forces of its own deformation alone; k times the displacements
// would leave the rounding of its large terms times that motion.
std::array<Wide, 13> WideStiffness::EndForces(std::int32_t e, const WideVector& u, Tokens tokens) const {
  const MemberMatrices& m = members_[static_cast<std::size_t>(e)];
  const SegmentGeometry& g = geometry_[static_cast<std::size_t>(e)];
  std::array<Wide, 13> l{}, f{};
  if (g.exact) {
    for (std::size_t base = 1; base <= 12; base += 3)
      for (std::size_t r = 0; r < 3; ++r)
        for (std::size_t c = 0; c < 3; ++c) l[base + r] = l[base + r] + Times(u[At(m.eq[base + c])], g.axes[r][c]);
  } else {
    for (std::size_t a = 1; a <= 12; ++a)
      for (std::size_t b = 1; b <= 12; ++b)
        if (m.t[a][b] != 0) l[a] = l[a] + Times(u[At(m.eq[b])], m.t[a][b]);
  }
  const Wide L = g.exact ? g.length : Wide{lengths_[static_cast<std::size_t>(e)], 0};
  auto chord = [&](Wide across) { return Over(across, L); };
  const Stiffnesses& s = stiffnesses_[static_cast<std::size_t>(e)];
  const std::array<Wide, 4>& c = tokens == Tokens::Kept ? s.kept : s.left;  // EA / L, GJ / L, EIz / L, EIy / L
  // Along and about the axis.
  const Wide elongation = l[7] - l[1], twist = l[10] - l[4];
  f[7] = Times(elongation, c[0]);
  f[1] = Wide{-f[7].hi, -f[7].lo};
  f[10] = Times(twist, c[1]);
  f[4] = Wide{-f[10].hi, -f[10].lo};
  // Bending in the x-y plane: the chord turns by (v2 - v1) / L about z;
  // in the x-z plane by -(w2 - w1) / L about y.
  const Bending z = Bend(l[6], l[12], chord(l[8] - l[2]), c[2], L);
  f[6] = z.start;
  f[12] = z.end;
  f[2] = z.shear;
  f[8] = Wide{-z.shear.hi, -z.shear.lo};
  const Bending y = Bend(l[5], l[11], chord(l[3] - l[9]), c[3], L);
  f[5] = y.start;
  f[11] = y.end;
  f[9] = y.shear;
  f[3] = Wide{-y.shear.hi, -y.shear.lo};
  return f;
}

WideVector WideStiffness::ElementProduct(const WideVector& u, Tokens tokens) const {
  WideVector ku(prescribed_.size());
  for (std::int32_t e = 1; e <= an_.anElemCount; ++e) {
    const std::array<Wide, 13> force = EndForces(e, u, tokens);
    const MemberMatrices& m = members_[static_cast<std::size_t>(e)];
    const SegmentGeometry& g = geometry_[static_cast<std::size_t>(e)];
    if (g.exact) {
      // Turned back by the same axes: a twisting moment does not change
      // along a straight member however large its bending moments.
      for (std::size_t base = 1; base <= 12; base += 3)
        for (std::size_t c = 0; c < 3; ++c) {
          Wide s;
          for (std::size_t r = 0; r < 3; ++r) s = s + Times(force[base + r], g.axes[r][c]);
          ku[At(m.eq[base + c])] = ku[At(m.eq[base + c])] + s;
        }
      continue;
    }
    for (std::size_t b = 1; b <= 12; ++b) {
      Wide s;
      for (std::size_t a = 1; a <= 12; ++a)
        if (m.t[a][b] != 0) s = s + Times(force[a], m.t[a][b]);
      ku[At(m.eq[b])] = ku[At(m.eq[b])] + s;
    }
  }
  return ku;
}

std::vector<double> WideStiffness::Residual(const std::vector<double>& load, const WideVector& u, Tokens tokens) const {
  WideVector ku = ElementProduct(u, tokens);
  // The table holds each spring constant negated.
  for (std::int32_t s = 1; s <= an_.SpringCount(); ++s) {
    const auto k = static_cast<std::size_t>(s);
    for (std::size_t j = 1; j <= 6; ++j) {
      const std::size_t i = At((Index{an_.anSpringNode[k]} - 1) * 6) + j;
      ku[i] = ku[i] - Times(u[i], an_.anSpringK[k][j]);
    }
  }
  for (const AnalysisModel::SpinRestraint& h : an_.anSpinRestraint) {
    const std::size_t first = At((Index{h.node} - 1) * 6) + 4;
    Wide turn;
    for (std::size_t c = 0; c < 3; ++c) turn = turn + Times(u[first + c], h.axis[c]);
    for (std::size_t c = 0; c < 3; ++c) ku[first + c] = ku[first + c] + Times(turn, h.k * h.axis[c]);
  }
  std::vector<double> r(prescribed_.size(), 0.0);
  for (std::size_t i = 1; i < r.size(); ++i) {
    if (prescribed_[i]) continue;
    const Wide d = Wide{load[i], 0} - ku[i];
    r[i] = d.hi + d.lo;
  }
  return r;
}

std::vector<double> WideStiffness::TokenProduct(const std::vector<double>& x) const {
  std::vector<long double> tx(prescribed_.size(), 0.0L);
  std::array<long double, 13> local{}, force{};
  for (const std::int32_t e : tokenElements_) {
    const MemberMatrices& m = members_[static_cast<std::size_t>(e)];
    const MemberMatrix& free = withoutTokens_[static_cast<std::size_t>(e)];
    for (std::size_t a = 1; a <= 12; ++a) {
      long double sum = 0;
      for (std::size_t b = 1; b <= 12; ++b)
        if (m.t[a][b] != 0) sum += static_cast<long double>(m.t[a][b]) * x[At(m.eq[b])];
      local[a] = sum;
    }
    // The token terms: what the stiffness holds beyond the one without them
    // (the same numbers elsewhere, so that the difference is exact).
    for (std::size_t a = 1; a <= 12; ++a) {
      long double sum = 0;
      for (std::size_t b = 1; b <= 12; ++b) sum += static_cast<long double>(m.k[a][b] - free[a][b]) * local[b];
      force[a] = sum;
    }
    for (std::size_t b = 1; b <= 12; ++b) {
      long double sum = 0;
      for (std::size_t a = 1; a <= 12; ++a)
        if (m.t[a][b] != 0) sum += static_cast<long double>(m.t[a][b]) * force[a];
      tx[At(m.eq[b])] += sum;
    }
  }
  std::vector<double> out(tx.size(), 0.0);
  for (std::size_t i = 1; i < out.size(); ++i)
    if (!prescribed_[i]) out[i] = static_cast<double>(tx[i]);
  return out;
}

namespace wide {

WideRefinement Refine(const solver::BandFactors& factors, const WideStiffness& k, const std::vector<double>& load,
                      WideVector u, Tokens tokens, double scale = 0) {
  WideRefinement out;
  out.u = std::move(u);
  double first = 0, last = std::numeric_limits<double>::infinity();
  double steadiest = 1;  // the smallest share by which a correction shrank the one before
  WideVector before;
  std::vector<double> made;  // the last correction made
  for (;;) {
    std::vector<double> d = k.Residual(load, out.u, tokens);
    solver::SolveWithFactors(factors, d);
    const double size = Largest(d);
    const bool number = std::isfinite(size);
    if (out.steps > 0 && !(number && size < last)) {
      // No smaller than the one before. After corrections that shrank
      // steadily by many orders of magnitude this is the rounding of the
      // residual, and it is the error left; otherwise the steps do not
      // converge: the last correction is taken back, and no bound is known.
      if (number && steadiest <= kSteadyShrink && last <= kConverged * first) {
        out.errorFactor = size <= kRoundingGrowth * last ? 2 : 0;
        out.remaining = std::move(d);
      } else {
        out.u = std::move(before);
        out.remaining = std::move(made);
        --out.steps;
      }
      return out;
    }
    // Done: nothing the pairs could still hold, no number, or the steps
    // used up; the correction not made is the estimate of the error left.
    const bool held = number && size <= kWideRounding * std::max(scale, LargestHi(out.u));
    if (held || !number || out.steps == kMaxWideSteps) {
      if (held) {
        out.errorFactor = 2;
      } else if (number && out.steps >= 1 && size / last <= kSteadyShrink) {
        out.errorFactor = 1 / (1 - size / last);
      }
      out.remaining = std::move(d);
      return out;
    }
    if (out.steps == 0) first = size;
    if (out.steps >= 1) steadiest = std::min(steadiest, size / last);
    before = out.u;
    for (std::size_t i = 1; i < out.u.size(); ++i) out.u[i] = out.u[i] + Wide{d[i], 0};
    last = size;
    made = std::move(d);
    ++out.steps;
  }
}

// K^-1 T x, refined in pairs against K until what is left is below what
// the pairs hold of displacements of size `scale`. T of both parts of the
// pairs: T of the doubles nearest alone would leave their rounding in the
// turns only tokens hold. Empty when the refinement does not converge.
WideVector TokenTerm(const solver::BandFactors& factors, const WideStiffness& k, const WideVector& x, double scale) {
  std::vector<double> b = k.TokenProduct(Part(x, &Wide::hi));
  const std::vector<double> low = k.TokenProduct(Part(x, &Wide::lo));
  for (std::size_t i = 1; i < b.size(); ++i) b[i] += low[i];
  if (Largest(b) == 0) return WideVector(b.size());  // no tokens, or none that x strains
  std::vector<double> d = b;
  solver::SolveWithFactors(factors, d);
  if (!std::isfinite(Largest(d))) return {};
  WideVector start(d.size());
  for (std::size_t i = 1; i < d.size(); ++i) start[i] = {d[i], 0};
  WideRefinement r = Refine(factors, k, b, std::move(start), Tokens::Kept, scale);
  if (r.errorFactor == 0) return {};
  return std::move(r.u);
}

// The error left where a term `next` came back as the one before it,
// `change` apart, and was taken out `added` times with what it holds. The
// change is mostly the real share of the term before, which was added:
// the term after next tells. Where it changes from next by half of
// `change` or less, the real shares shrink so, and what is left of them
// (the terms not made and next's own share taken out `added` times) is at
// most added + 2 times that last change. Otherwise the change is the
// rounding of the terms, taken out as often as the term.
std::vector<double> SameTermError(const solver::BandFactors& factors, const WideStiffness& k, const WideVector& next,
                                  const std::vector<double>& change, int added, double scale) {
  const WideVector after = TokenTerm(factors, k, next, scale);
  std::vector<double> error = change;
  double times = added;
  if (!after.empty()) {
    const std::vector<double> last = Difference(Part(after, &Wide::hi), Part(next, &Wide::hi));
    if (Largest(last) <= kSteadyShrink * Largest(change)) {
      error = last;
      times = added + 2;
    }
  }
  for (double& e : error) e *= times;
  return error;
}

// The displacements of the structure without the token stiffnesses, from
// those `kept` of the one with them: K0 = K - T, so that
// u0 = u + K^-1 T u + (K^-1 T)^2 u + ..., each term the last solved
// with the factors of K for the token forces T of it. Only token terms
// enter these products, and their rounding is that of the tokens: formed
// as f - K0.u instead, the rounding of the stiff terms would come back
// divided by a token wherever only tokens hold a turn. The terms shrink
// by about the share of the work that the tokens take; where they do not
// shrink by half each step the tokens hold a real share of the structure,
// no token-free result is had, and the error left is not bounded.
WideRefinement WithoutTokens(const solver::BandFactors& factors, const WideStiffness& k, WideRefinement kept) {
  const double scale = LargestHi(kept.u);
  WideVector d = TokenTerm(factors, k, kept.u, scale);
  const double first = d.empty() ? 0 : LargestHi(d);
  if (d.empty() || !(first > kWideRounding * scale)) return WithTail(std::move(kept), Part(d, &Wide::hi), d.empty() ? 0 : 2);
  const std::vector<double> firstTerm = Part(d, &Wide::hi);
  WideRefinement out = kept;
  double last = first;
  int added = 1;
  Add(out.u, d, 1);
  for (;;) {
    WideVector next = TokenTerm(factors, k, d, scale);
    if (next.empty()) return WithTail(std::move(kept), firstTerm, 0);
    const double size = LargestHi(next);
    if (size <= kSteadyShrink * last) {
      // Done: nothing the pairs could still hold.
      if (size <= kWideRounding * scale) return WithTail(std::move(out), Part(next, &Wide::hi), 2);
      if (out.steps - kept.steps == kMaxWideSteps)
        return WithTail(std::move(out), Part(next, &Wide::hi), 1 / (1 - size / last));
      Add(out.u, next, 1);
      ++added;
      ++out.steps;
      last = size;
      d = std::move(next);
      continue;
    }
    // A term that comes back as it was lies where only tokens hold the
    // structure (the side of a link node, the spin of a member hinged at
    // both ends): in the structure without them no stiffness sets it, and
    // it is left as the tokens set it. Every term made holds it once.
    const std::vector<double> change = Difference(Part(next, &Wide::hi), Part(d, &Wide::hi));
    if (Largest(change) <= kSameTerm * size) {
      Add(out.u, next, -added);
      return WithTail(std::move(out), SameTermError(factors, k, next, change, added, scale), 2);
    }
    // Terms that shrank by many orders and now stay: their rounding.
    if (size <= kRoundingGrowth * last && (last <= kConverged * first || size <= kTokenRounding * scale))
      return WithTail(std::move(out), Part(next, &Wide::hi), 2);
    // Terms that shrink slowly or grow: the tokens hold a real share of the
    // structure, and no result without them is had. The displacements
    // with them stay; what the tokens change in them is the error, with no
    // bound known.
    return WithTail(std::move(kept), firstTerm, 0);
  }
}

}  // namespace wide

WideRefinement RefineWide(const solver::BandFactors& factors, const WideStiffness& k, const std::vector<double>& load,
                          const std::vector<double>& u) {
  WideVector start(u.size());
  for (std::size_t i = 1; i < u.size(); ++i) start[i] = {u[i], 0};
  WideRefinement kept = wide::Refine(factors, k, load, std::move(start), Tokens::Kept);
  if (kept.errorFactor == 0) return kept;
  return wide::WithoutTokens(factors, k, std::move(kept));
}

}  // namespace frame::Zenk3D_Engine


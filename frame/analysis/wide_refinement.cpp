#include "frame/analysis/wide_refinement.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>
#include <utility>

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

Wide Times(Wide a, double b) {
  Wide p = TwoProduct(a.hi, b);
  p.lo += a.lo * b;
  return FastTwoSum(p.hi, p.lo);
}

WideStiffness::WideStiffness(const AnalysisModel& an, const SectionRows& rows, const std::vector<double>& elemLengths)
    : an_(an), lengths_(elemLengths) {
  members_.reserve(static_cast<std::size_t>(std::max(an.anElemCount, 0)) + 1);
  members_.emplace_back();
  for (std::int32_t e = 1; e <= an.anElemCount; ++e)
    members_.push_back(MemberMatricesOf(an, rows, e, elemLengths[static_cast<std::size_t>(e)]));
  prescribed_.assign(At(Index{an.anNodeCount} * 6) + 1, false);
  for (std::int32_t s = 1; s <= an.SupportCount(); ++s) {
    const auto k = static_cast<std::size_t>(s);
    for (std::size_t j = 1; j <= 6; ++j)
      if (an.anSupportFlag[k][j] > 0) prescribed_[At((Index{an.anSupportNode[k]} - 1) * 6) + j] = true;
  }
}

namespace wide {

// The end moments of bending in one plane from the end rotations and the
// turn of the chord, EI / L given, and the shear that balances them.
struct Bending {
  Wide start, end, shear;
};
Bending Bend(Wide rotation1, Wide rotation2, Wide chord, double eiPerL, double perL) {
  const Wide a = rotation1 - chord, b = rotation2 - chord;
  Bending out;
  out.start = Times(Times(a, 4) + Times(b, 2), eiPerL);
  out.end = Times(Times(a, 2) + Times(b, 4), eiPerL);
  out.shear = Times(out.start + out.end, perL);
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
std::array<Wide, 13> WideStiffness::EndForces(std::int32_t e, const WideVector& u) const {
  const MemberMatrices& m = members_[static_cast<std::size_t>(e)];
  std::array<Wide, 13> l{}, f{};
  for (std::size_t a = 1; a <= 12; ++a)
    for (std::size_t b = 1; b <= 12; ++b)
      if (m.t[a][b] != 0) l[a] = l[a] + Times(u[At(m.eq[b])], m.t[a][b]);
  const double L = lengths_[static_cast<std::size_t>(e)], perL = 1 / L;
  const auto& k = m.k;
  // Along and about the axis.
  const Wide elongation = l[7] - l[1], twist = l[10] - l[4];
  f[7] = Times(elongation, k[1][1]);
  f[1] = Wide{-f[7].hi, -f[7].lo};
  f[10] = Times(twist, k[4][4]);
  f[4] = Wide{-f[10].hi, -f[10].lo};
  // Bending in the x-y plane: the chord turns by (v2 - v1) / L about z;
  // in the x-z plane by -(w2 - w1) / L about y.
  const Bending z = Bend(l[6], l[12], Times(l[8] - l[2], perL), k[6][12] / 2, perL);
  f[6] = z.start;
  f[12] = z.end;
  f[2] = z.shear;
  f[8] = Wide{-z.shear.hi, -z.shear.lo};
  const Bending y = Bend(l[5], l[11], Times(l[3] - l[9], perL), k[5][11] / 2, perL);
  f[5] = y.start;
  f[11] = y.end;
  f[9] = y.shear;
  f[3] = Wide{-y.shear.hi, -y.shear.lo};
  return f;
}

WideVector WideStiffness::ElementProduct(const WideVector& u) const {
  WideVector ku(prescribed_.size());
  for (std::int32_t e = 1; e <= an_.anElemCount; ++e) {
    const std::array<Wide, 13> force = EndForces(e, u);
    const MemberMatrices& m = members_[static_cast<std::size_t>(e)];
    for (std::size_t b = 1; b <= 12; ++b) {
      Wide s;
      for (std::size_t a = 1; a <= 12; ++a)
        if (m.t[a][b] != 0) s = s + Times(force[a], m.t[a][b]);
      ku[At(m.eq[b])] = ku[At(m.eq[b])] + s;
    }
  }
  return ku;
}

std::vector<double> WideStiffness::Residual(const std::vector<double>& load, const WideVector& u) const {
  WideVector ku = ElementProduct(u);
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

WideRefinement RefineWide(const solver::BandFactors& factors, const WideStiffness& k, const std::vector<double>& load,
                          const std::vector<double>& u) {
  WideRefinement out;
  out.u.resize(u.size());
  for (std::size_t i = 1; i < u.size(); ++i) out.u[i] = {u[i], 0};
  double first = 0, last = std::numeric_limits<double>::infinity();
  double steadiest = 1;  // the smallest share by which a correction shrank the one before
  WideVector before;
  std::vector<double> made;  // the last correction made
  for (;;) {
    std::vector<double> d = k.Residual(load, out.u);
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
    const bool held = number && size <= kWideRounding * LargestHi(out.u);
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

}  // namespace frame::Zenk3D_Engine

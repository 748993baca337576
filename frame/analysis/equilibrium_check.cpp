#include "frame/analysis/equilibrium_check.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>
#include <vector>

namespace frame {
namespace {

using Vec3 = std::array<double, 3>;
// Six components at a node: X, Y, Z forces, then moments about X, Y, Z.
using Six = std::array<double, 6>;

std::size_t Idx(std::int32_t i) { return static_cast<std::size_t>(i); }

double Norm(const Vec3& v) { return std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]); }
Vec3 Cross(const Vec3& a, const Vec3& b) {
  return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}
Vec3 Forces(const Six& s) { return {s[0], s[1], s[2]}; }
Vec3 Moments(const Six& s) { return {s[3], s[4], s[5]}; }

// A share of a scale. An unbalanced value against nothing at all, or one
// that is no number, is no balance.
double Share(double value, double scale) {
  if (value == 0) return 0;
  const double share = std::fabs(value) / scale;
  return share >= 0 ? share : std::numeric_limits<double>::infinity();
}

class Balance {
 public:
  Balance(const AnalysisModel& an, const PatternResults& results, const AnalysisRunState& run)
      : an_(an), p_(results), run_(run), nodes_(Idx(an.anNodeCount) + 1) {}

  EquilibriumCheck Run() {
    AddMemberForces();
    AddSupportsSpringsAndLoads();
    SumExternalForces();
    EquilibriumCheck c;
    FindNodeResiduals(c);
    c.TotalForce = Share(Norm(totalForce_), forceScale_);
    c.TotalMoment = Share(Norm(totalMoment_), momentScale_);
    return c;
  }

 private:
  struct NodeSums {
    Six members{};  // what the member ends take from the node, global axes
    Six load{};     // the loads applied at the node
    Six springs{};  // what its springs give it
    std::array<bool, 6> held{};
    bool supported = false;  // a support or spring entry: its nodal force less its load is a reaction
  };

  Vec3 At(std::int32_t n) const { return {an_.anNodeX[Idx(n)], an_.anNodeY[Idx(n)], an_.anNodeZ[Idx(n)]}; }

  // The end forces of every element, out of its axes into global ones and
  // without the sign factors of the results.
  void AddMemberForces() {
    const std::array<double, 7> sign{1, double(run_.runAxialSign), 1, 1, 1, double(run_.runMySign),
                                     double(run_.runMzSign)};
    for (std::int32_t e = 1; e <= an_.anElemCount && Idx(e) < p_.Elem.size(); ++e) {
      const std::array<Vec3, 3> axes{an_.anAxisX[Idx(e)], an_.anAxisY[Idx(e)], an_.anAxisZ[Idx(e)]};
      for (std::size_t end = 0; end < 2; ++end) {
        const auto& f = p_.Elem[Idx(e)][end + 1].EndForce;
        Six& sum = nodes_[Idx(an_.anElemNode[Idx(e)][end])].members;
        for (std::size_t half = 0; half < 2; ++half) {
          for (std::size_t c = 0; c < 3; ++c) {
            double g = 0;
            for (std::size_t r = 0; r < 3; ++r) g += axes[r][c] * f[half * 3 + r + 1] * sign[half * 3 + r + 1];
            sum[half * 3 + c] += g;
          }
        }
      }
    }
  }

  void AddSupportsSpringsAndLoads() {
    for (std::int32_t s = 1; s <= an_.SupportCount(); ++s) {
      NodeSums& n = nodes_[Idx(an_.anSupportNode[Idx(s)])];
      n.supported = true;
      for (std::size_t j = 0; j < 6; ++j) n.held[j] = n.held[j] || an_.anSupportFlag[Idx(s)][j + 1] > 0;
    }
    for (std::int32_t s = 1; s <= an_.SpringCount(); ++s) {
      const std::int32_t node = an_.anSpringNode[Idx(s)];
      NodeSums& n = nodes_[Idx(node)];
      n.supported = true;
      const NodeResult& d = p_.Node[Idx(node)];
      const Six u{d.Dx, d.Dy, d.Dz, d.Rx, d.Ry, d.Rz};
      // The table holds each spring constant negated.
      for (std::size_t j = 0; j < 6; ++j)
        n.springs[j] += an_.anSpringRhs[Idx(s)][j + 1] + an_.anSpringK[Idx(s)][j + 1] * u[j];
    }
    for (std::int32_t l = 1; l <= an_.LoadEntryCount(); ++l) {
      Six& load = nodes_[Idx(an_.anLoadEntryNode[Idx(l)])].load;
      for (std::size_t j = 0; j < 6; ++j) load[j] += an_.anLoadEntryValue[Idx(l)][j + 1];
    }
  }

  // The loads and the reactions (at a supported node, its nodal force K.d
  // less its load), their sums with the moments about the centre of the
  // nodes, and the scales the shares are taken of.
  void SumExternalForces() {
    Vec3 centre{};
    for (std::int32_t n = 1; n <= an_.anNodeCount; ++n)
      for (std::size_t c = 0; c < 3; ++c) centre[c] += At(n)[c] / an_.anNodeCount;
    double extent = 0, forces = 0, moments = 0, arms = 0;
    for (std::int32_t n = 1; n <= an_.anNodeCount; ++n) {
      const NodeSums& s = nodes_[Idx(n)];
      const auto& kd = p_.Node[Idx(n)].Reaction;
      Six reaction{};
      if (s.supported)
        for (std::size_t j = 0; j < 6; ++j) reaction[j] = kd[j + 1] - s.load[j];
      const Vec3 x = At(n);
      const Vec3 arm{x[0] - centre[0], x[1] - centre[1], x[2] - centre[2]};
      extent = std::max(extent, Norm(arm));
      Six external{};
      for (std::size_t j = 0; j < 6; ++j) external[j] = s.load[j] + reaction[j];
      const Vec3 m = Cross(arm, Forces(external));
      for (std::size_t c = 0; c < 3; ++c) {
        totalForce_[c] += external[c];
        totalMoment_[c] += m[c] + external[c + 3];
      }
      const double f = Norm(Forces(s.load)) + Norm(Forces(reaction));
      forces += f;
      arms += Norm(arm) * f;
      moments += Norm(Moments(s.load)) + Norm(Moments(reaction));
    }
    // A structure loaded by moments alone has forces only through its arms,
    // and one whose forces act at a point moments only through them.
    forceScale_ = forces + (extent > 0 ? (moments + arms) / extent : 0);
    momentScale_ = moments + arms + forces * extent;
  }

  void FindNodeResiduals(EquilibriumCheck& c) const {
    double worst = 0;
    for (std::int32_t n = 1; n <= an_.anNodeCount; ++n) {
      const NodeSums& s = nodes_[Idx(n)];
      for (std::size_t j = 0; j < 6; ++j) {
        if (s.held[j]) continue;
        const double share = Share(s.load[j] + s.springs[j] - s.members[j], j < 3 ? forceScale_ : momentScale_);
        double& largest = j < 3 ? c.NodeForce : c.NodeMoment;
        largest = std::max(largest, share);
        if (share > worst) {
          worst = share;
          c.WorstNode = n;
          c.WorstDof = static_cast<int>(j) + 1;
        }
      }
    }
  }

  const AnalysisModel& an_;
  const PatternResults& p_;
  const AnalysisRunState& run_;
  std::vector<NodeSums> nodes_;
  Vec3 totalForce_{}, totalMoment_{};
  double forceScale_ = 0, momentScale_ = 0;
};

double Length(const AnalysisModel& an, std::int32_t e) {
  const auto [a, b] = an.anElemNode[Idx(e)];
  return Norm({an.anNodeX[Idx(b)] - an.anNodeX[Idx(a)], an.anNodeY[Idx(b)] - an.anNodeY[Idx(a)],
               an.anNodeZ[Idx(b)] - an.anNodeZ[Idx(a)]});
}

double Stiffness(const AnalysisModel& an, const SectionRows& rows, std::int32_t e) {
  const std::int32_t row = an.anElemSection[Idx(e)];
  if (row < 1 || row >= kSectionRowCount) return 0;
  const SectionRow& s = rows.secRow[Idx(row)];
  const double L = Length(an, e);
  if (!(L > 0)) return 0;
  return std::max({s.E * s.A / L, 12 * s.E * s.Iz / (L * L * L), 12 * s.E * s.Iy / (L * L * L)});
}

}  // namespace

bool EquilibriumCheck::Balanced() const {
  return NodeForce <= kNodeBalanceTolerance && NodeMoment <= kNodeBalanceTolerance &&
         TotalForce <= kTotalBalanceTolerance && TotalMoment <= kTotalBalanceTolerance;
}

EquilibriumCheck CheckEquilibrium(const AnalysisModel& an, const PatternResults& results, const AnalysisRunState& run) {
  return Balance(an, results, run).Run();
}

StiffestAtNode StiffestElementAt(const AnalysisModel& an, const SectionRows& rows, std::int32_t node) {
  double softest = std::numeric_limits<double>::infinity();
  StiffestAtNode found;
  double stiffest = 0;
  for (std::int32_t e = 1; e <= an.anElemCount; ++e) {
    const double k = Stiffness(an, rows, e);
    if (k > 0 && Idx(e) < an.anElemSource.size() && an.anElemSource[Idx(e)] >= 1) softest = std::min(softest, k);
    const auto& ends = an.anElemNode[Idx(e)];
    if ((ends[0] == node || ends[1] == node) && k > stiffest) {
      stiffest = k;
      found.Element = e;
    }
  }
  if (found.Element != 0 && softest < std::numeric_limits<double>::infinity()) found.Ratio = stiffest / softest;
  return found;
}

}  // namespace frame

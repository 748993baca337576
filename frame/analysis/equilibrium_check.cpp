#include "frame/analysis/equilibrium_check.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>
#include <vector>

#include "frame/analysis/vector3.h"
#include "frame/analysis/zenk3d_engine.h"

namespace frame {
namespace {

using vec3::Cross;
using vec3::Norm;
using vec3::Vec3;
// Six components at a node: X, Y, Z forces, then moments about X, Y, Z.
using Six = std::array<double, 6>;

std::size_t Idx(std::int32_t i) { return static_cast<std::size_t>(i); }

// The unit of rounding of a double.
constexpr double kUnitRoundoff = std::numeric_limits<double>::epsilon();

Vec3 Forces(const Six& s) { return {s[0], s[1], s[2]}; }
Vec3 Moments(const Six& s) { return {s[3], s[4], s[5]}; }

// A share of a scale. An unbalanced value against nothing at all, or one
// that is no number, is no balance.
double Share(double value, double scale) {
  if (value == 0) return 0;
  const double share = std::fabs(value) / scale;
  return share >= 0 ? share : std::numeric_limits<double>::infinity();
}

double Length(const AnalysisModel& an, std::int32_t e) {
  const auto [a, b] = an.anElemNode[Idx(e)];
  return Norm({an.anNodeX[Idx(b)] - an.anNodeX[Idx(a)], an.anNodeY[Idx(b)] - an.anNodeY[Idx(a)],
               an.anNodeZ[Idx(b)] - an.anNodeZ[Idx(a)]});
}

class Balance {
 public:
  Balance(const AnalysisModel& an, const SectionRows& rows, const PatternResults& results, const AnalysisRunState& run,
          const std::vector<double>& remaining)
      : an_(an), rows_(rows), p_(results), run_(run), remaining_(remaining), nodes_(Idx(an.anNodeCount) + 1) {}

  EquilibriumCheck Run() {
    AddMemberForces();
    AddMemberTerms();
    AddSupportsSpringsAndLoads();
    SumExternalForces();
    EquilibriumCheck c;
    FindNodeResiduals(c);
    c.TotalForce = Share(Norm(totalForce_), forceScale_);
    c.TotalMoment = Share(Norm(totalMoment_), momentScale_);
    FindTotalExcess(c);
    FindRemainingCorrection(c);
    return c;
  }

 private:
  struct NodeSums {
    Six members{};  // what the member ends take from the node, global axes
    Six load{};     // the loads applied at the node
    Six springs{};  // what its springs give it
    Six terms{};    // the magnitudes of every term summed into the node's forces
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
      const std::array<Vec3, 3> axes = Axes(e);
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

  Six Displacements(std::int32_t n) const {
    const NodeResult& d = p_.Node[Idx(n)];
    return {d.Dx, d.Dy, d.Dz, d.Rx, d.Ry, d.Rz};
  }

  // The element's x, y and z axes.
  std::array<Vec3, 3> Axes(std::int32_t e) const {
    return {an_.anAxisX[Idx(e)], an_.anAxisY[Idx(e)], an_.anAxisZ[Idx(e)]};
  }

  // The correction the solve would still make at node n.
  Six Remaining(std::int32_t n) const {
    const double* d = remaining_.data() + (Idx(n) - 1) * 6 + 1;
    return {d[0], d[1], d[2], d[3], d[4], d[5]};
  }

  // The translations and rotations of both ends of an element, global axes,
  // turned onto its axes; with `magnitudes`, |axes| . |v|.
  static std::array<double, 12> OntoAxes(const std::array<Vec3, 3>& axes, const std::array<Six, 2>& ends,
                                         bool magnitudes) {
    std::array<double, 12> along{};
    for (std::size_t end = 0; end < 2; ++end)
      for (std::size_t half = 0; half < 2; ++half)
        for (std::size_t r = 0; r < 3; ++r)
          for (std::size_t c = 0; c < 3; ++c) {
            const double a = axes[r][c], v = ends[end][half * 3 + c];
            along[end * 6 + half * 3 + r] += magnitudes ? std::fabs(a) * std::fabs(v) : a * v;
          }
    return along;
  }

  // The magnitudes of the terms each end force of every element sums, k
  // times the displacements along the element's axes, turned onto the global
  // axes of its nodes: what the rounding of the end forces, of the nodal
  // forces K.d and of the solve's residual is made of.
  void AddMemberTerms() {
    for (std::int32_t e = 1; e <= an_.anElemCount; ++e) {
      const std::int32_t row = an_.anElemSection[Idx(e)];
      if (row < 0 || row >= kSectionRowCount) continue;
      const std::array<Vec3, 3> axes = Axes(e);
      const auto& ends = an_.anElemNode[Idx(e)];
      const std::array<double, 12> along = OntoAxes(axes, {Displacements(ends[0]), Displacements(ends[1])}, true);
      const std::array<double, 12> terms = StiffnessTimes(rows_.secRow[Idx(row)], Length(an_, e), along, true);
      for (std::size_t end = 0; end < 2; ++end) {
        Six& sum = nodes_[Idx(ends[end])].terms;
        for (std::size_t half = 0; half < 2; ++half)
          for (std::size_t c = 0; c < 3; ++c)
            for (std::size_t r = 0; r < 3; ++r) sum[half * 3 + c] += std::fabs(axes[r][c]) * terms[end * 6 + half * 3 + r];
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
      const Six u = Displacements(node);
      // The table holds each spring constant negated.
      for (std::size_t j = 0; j < 6; ++j) {
        n.springs[j] += an_.anSpringRhs[Idx(s)][j + 1] + an_.anSpringK[Idx(s)][j + 1] * u[j];
        n.terms[j] += std::fabs(an_.anSpringRhs[Idx(s)][j + 1]) + std::fabs(an_.anSpringK[Idx(s)][j + 1] * u[j]);
      }
    }
    for (const AnalysisModel::SpinRestraint& h : an_.anSpinRestraint) {
      NodeSums& n = nodes_[Idx(h.node)];
      n.supported = true;
      const Six u = Displacements(h.node);
      double turn = 0, turnTerms = 0;
      for (std::size_t c = 0; c < 3; ++c) {
        turn += h.axis[c] * u[3 + c];
        turnTerms += std::fabs(h.axis[c] * u[3 + c]);
      }
      for (std::size_t c = 0; c < 3; ++c) {
        n.springs[3 + c] -= h.k * h.axis[c] * turn;
        n.terms[3 + c] += std::fabs(h.k * h.axis[c]) * turnTerms;
      }
    }
    for (std::int32_t l = 1; l <= an_.LoadEntryCount(); ++l) {
      NodeSums& n = nodes_[Idx(an_.anLoadEntryNode[Idx(l)])];
      for (std::size_t j = 0; j < 6; ++j) {
        n.load[j] += an_.anLoadEntryValue[Idx(l)][j + 1];
        n.terms[j] += std::fabs(an_.anLoadEntryValue[Idx(l)][j + 1]);
      }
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
      // Every node's terms reach the whole: a reaction is its nodal force
      // K.d, and a free node's residual is what the whole misses by.
      const Six& t = s.terms;
      const Vec3 a{std::fabs(arm[0]), std::fabs(arm[1]), std::fabs(arm[2])};
      const Vec3 armTerms{a[1] * t[2] + a[2] * t[1], a[2] * t[0] + a[0] * t[2], a[0] * t[1] + a[1] * t[0]};
      for (std::size_t c = 0; c < 3; ++c) {
        totalTerms_[c] += t[c];
        totalTerms_[c + 3] += armTerms[c] + t[c + 3];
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
    for (std::int32_t n = 1; n <= an_.anNodeCount; ++n) {
      const NodeSums& s = nodes_[Idx(n)];
      for (std::size_t j = 0; j < 6; ++j) {
        if (s.held[j]) continue;
        const double unbalanced = s.load[j] + s.springs[j] - s.members[j];
        const double share = Share(unbalanced, j < 3 ? forceScale_ : momentScale_);
        double& largest = j < 3 ? c.NodeForce : c.NodeMoment;
        if (share > std::max(c.NodeForce, c.NodeMoment)) {
          c.WorstShareNode = n;
          c.WorstShareDof = static_cast<int>(j) + 1;
        }
        largest = std::max(largest, share);
        const double excess = Share(unbalanced, Rounding(s.terms[j] + (j < 3 ? forceScale_ : momentScale_)));
        if (excess > c.NodeExcess) {
          c.NodeExcess = excess;
          c.WorstNode = n;
          c.WorstDof = static_cast<int>(j) + 1;
        }
      }
    }
  }

  void FindTotalExcess(EquilibriumCheck& c) const {
    for (std::size_t j = 0; j < 6; ++j) {
      const double unbalanced = j < 3 ? totalForce_[j] : totalMoment_[j - 3];
      const double excess = Share(unbalanced, Rounding(totalTerms_[j] + (j < 3 ? forceScale_ : momentScale_)));
      if (excess > c.TotalExcess) {
        c.TotalExcess = excess;
        c.WorstTotalDof = static_cast<int>(j) + 1;
      }
    }
  }

  // The correction the solve's refinement would still make: the largest
  // translation it corrects, as a share of the largest translation, and the
  // largest change it makes to a member end force, as a share of the forces
  // (or moments) of the structure. The refinement ends once its corrections
  // fall below the rounding of the displacements or stop shrinking; beside
  // a member far stiffer than its neighbours they stop shrinking where the
  // rounding of the stiff member's terms hides the soft members' share, and
  // what is left is the error of the displacements and of the forces with
  // them. A degree of freedom held by next to nothing (across a plane truss
  // turned in plan) may be corrected at will: it moves no force.
  void FindRemainingCorrection(EquilibriumCheck& c) const {
    if (remaining_.size() < Idx(an_.anNodeCount) * 6 + 1) return;
    double largest = 0, left = 0;
    for (std::int32_t n = 1; n <= an_.anNodeCount; ++n) {
      const Six u = Displacements(n);
      const Six d = Remaining(n);
      for (std::size_t j = 0; j < 3; ++j) {
        largest = std::max(largest, std::fabs(u[j]));
        if (!(std::fabs(d[j]) <= left)) left = std::fabs(d[j]);
      }
    }
    c.RemainingCorrection = Share(left, largest);
    for (std::int32_t e = 1; e <= an_.anElemCount; ++e) {
      const std::int32_t row = an_.anElemSection[Idx(e)];
      if (row < 0 || row >= kSectionRowCount) continue;
      const std::array<Vec3, 3> axes = Axes(e);
      const auto& ends = an_.anElemNode[Idx(e)];
      const std::array<double, 12> change = OntoAxes(axes, {Remaining(ends[0]), Remaining(ends[1])}, false);
      const std::array<double, 12> forces = StiffnessTimes(rows_.secRow[Idx(row)], Length(an_, e), change);
      for (std::size_t r = 0; r < 12; ++r) {
        const double share = Share(forces[r], r % 6 >= 3 ? momentScale_ : forceScale_);
        if (share > c.RemainingForceChange) {
          c.RemainingForceChange = share;
          c.RemainingElement = e;
        }
      }
    }
  }

  // k . v for the local stiffness k of a space beam of length L, as the
  // solve makes it; with `magnitudes`, |k| . v: for v the magnitudes of the
  // displacements, those of the terms each of its twelve end forces sums.
  static std::array<double, 12> StiffnessTimes(const SectionRow& s, double L, const std::array<double, 12>& v,
                                               bool magnitudes = false) {
    std::array<double, 12> f{};
    if (!(L > 0)) return f;
    const Zenk3D_Engine::MemberMatrix k = Zenk3D_Engine::LocalMemberStiffness(s, L);
    for (std::size_t a = 0; a < 12; ++a)
      for (std::size_t c = 0; c < 12; ++c) {
        const double term = k[a + 1][c + 1];
        if (term != 0) f[a] += (magnitudes ? std::fabs(term) : term) * v[c];
      }
    return f;
  }

  // What a sum of terms of these magnitudes may miss by in doubles.
  static double Rounding(double terms) { return kRoundingMultiple * kUnitRoundoff * terms; }

  const AnalysisModel& an_;
  const SectionRows& rows_;
  const PatternResults& p_;
  const AnalysisRunState& run_;
  const std::vector<double>& remaining_;
  std::vector<NodeSums> nodes_;
  Vec3 totalForce_{}, totalMoment_{};
  Six totalTerms_{};
  double forceScale_ = 0, momentScale_ = 0;
};

double Stiffness(const AnalysisModel& an, const SectionRows& rows, std::int32_t e) {
  const std::int32_t row = an.anElemSection[Idx(e)];
  if (row < 1 || row >= kSectionRowCount) return 0;
  const SectionRow& s = rows.secRow[Idx(row)];
  const double L = Length(an, e);
  if (!(L > 0)) return 0;
  // The stiffest of its translations alone: along it and across it.
  const Zenk3D_Engine::MemberMatrix k = Zenk3D_Engine::LocalMemberStiffness(s, L);
  return std::max({k[1][1], k[2][2], k[3][3]});
}

}  // namespace

bool EquilibriumCheck::Balanced() const {
  return NodeExcess <= 1 && TotalExcess <= 1 && NodeForce <= kNodeShareLimit && NodeMoment <= kNodeShareLimit &&
         !SolveUnfinished();
}

bool EquilibriumCheck::SolveUnfinished() const {
  return RemainingCorrection > kSolvePrecision && RemainingForceChange > kSolvePrecision;
}

bool EquilibriumCheck::TotalFails() const { return TotalExcess > 1 && TotalExcess >= NodeExcess; }

EquilibriumCheck CheckEquilibrium(const AnalysisModel& an, const SectionRows& rows, const PatternResults& results,
                                  const AnalysisRunState& run, const std::vector<double>& remaining) {
  return Balance(an, rows, results, run, remaining).Run();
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

#include "frame/analysis/shown_digits_check.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <limits>

#include "frame/analysis/equilibrium_check.h"
#include "frame/analysis/run_fault.h"
#include "frame/analysis/wide_refinement.h"
#include "frame/analysis/zenk3d_engine.h"
#include "frame/document/unit_factors.h"

namespace frame {
// Named, not anonymous: the library is compiled in batches of files.
namespace shown_digits {

using Vec3 = std::array<double, 3>;
using Twelve = std::array<double, 12>;

std::size_t Idx(std::int32_t i) { return static_cast<std::size_t>(i); }

constexpr double kInfinite = std::numeric_limits<double>::infinity();
constexpr double kNoSafetyValue = 999999;

double Pow10(int e) { return std::pow(10.0, e); }

// The bound on an error whose estimate is `estimate`, as a multiple of it.
double Bound(double estimate, double factor) { return factor * std::fabs(estimate); }

// The multiple of a force's estimate taken where the refinement did not
// converge. Its corrections then lie where the factors of the elimination
// hold nothing: in a direction that no member resists but by a token
// stiffness, which moves no force. A correction that moves forces there
// is refused by the forces it moves. How far such a node moves is no
// matter of the digits of the solve: nothing but the token holds it. A
// smaller correction of a displacement is judged like any other.
constexpr double kUnconvergedForceFactor = 2;
constexpr double kHeldByNothing = 1e-6;

class DigitsCheck {
 public:
  DigitsCheck(const ModelTables& model, const AnalysisModel& an, const SectionRows& rows, const PatternResults& p,
              const std::vector<double>& remaining, double factor, int sigDigits)
      : model_(model), an_(an), rows_(Zenk3D_Engine::RowsWithoutTokens(rows)), p_(p), remaining_(remaining),
        factor_(factor > 0 ? factor : kUnconvergedForceFactor), displacements_(factor > 0), digits_(sigDigits) {}

  ShownDigitsCheck Run() {
    const std::int32_t total = std::min<std::int32_t>(an_.anElemTotal, static_cast<std::int32_t>(p_.Elem.size()) - 1);
    if (remaining_.size() < Idx(an_.anNodeTotal) * 6 + 1) {
      out_.WorstShare = kInfinite;
      return out_;
    }
    forceChange_.assign(Idx(total) + 1, {});
    nodalChange_.assign(Idx(an_.anNodeTotal) + 1, {});
    for (std::int32_t e = 1; e <= total; ++e) ElementChange(e);
    CheckNodes();
    const std::vector<std::array<double, 2>> shear = ExtrapolatedShearBounds();
    for (std::int32_t e = 1; e <= total; ++e) CheckElement(e, shear);
    return out_;
  }

 private:
  void Judge(double value, double bound, std::int32_t element, std::int32_t node) {
    const double share = bound == 0 ? 0 : bound / ShownUnit(value, digits_);
    if (!(share <= out_.WorstShare)) {
      out_.WorstShare = std::isnan(share) ? kInfinite : share;
      out_.WorstElement = element;
      out_.WorstNode = node;
    }
  }

  const double* Remaining(std::int32_t n) const { return remaining_.data() + (Idx(n) - 1) * 6 + 1; }

  // What the remaining correction changes in element e's end forces, in
  // its axes, and through them in the nodal forces of its ends.
  void ElementChange(std::int32_t e) {
    const std::int32_t row = an_.anElemSection[Idx(e)];
    const auto [a, b] = an_.anElemNode[Idx(e)];
    const std::array<Vec3, 3> axes{an_.anAxisX[Idx(e)], an_.anAxisY[Idx(e)], an_.anAxisZ[Idx(e)]};
    const Vec3 d{an_.anNodeX[Idx(b)] - an_.anNodeX[Idx(a)], an_.anNodeY[Idx(b)] - an_.anNodeY[Idx(a)],
                 an_.anNodeZ[Idx(b)] - an_.anNodeZ[Idx(a)]};
    const double L = std::sqrt(d[0] * d[0] + d[1] * d[1] + d[2] * d[2]);
    if (row < 0 || row >= kSectionRowCount || !(L > 0)) return;
    Twelve local{};
    for (std::size_t end = 0; end < 2; ++end) {
      const double* u = Remaining(end == 0 ? a : b);
      for (std::size_t half = 0; half < 2; ++half)
        for (std::size_t r = 0; r < 3; ++r)
          for (std::size_t c = 0; c < 3; ++c) local[end * 6 + half * 3 + r] += axes[r][c] * u[half * 3 + c];
    }
    const Zenk3D_Engine::MemberMatrix k = Zenk3D_Engine::LocalMemberStiffness(rows_.secRow[Idx(row)], L);
    Twelve& f = forceChange_[Idx(e)];
    for (std::size_t r = 0; r < 12; ++r)
      for (std::size_t c = 0; c < 12; ++c) f[r] += k[r + 1][c + 1] * local[c];
    for (std::size_t end = 0; end < 2; ++end) {
      std::array<double, 6>& sum = nodalChange_[Idx(end == 0 ? a : b)];
      for (std::size_t half = 0; half < 2; ++half)
        for (std::size_t c = 0; c < 3; ++c)
          for (std::size_t r = 0; r < 3; ++r) sum[half * 3 + c] += axes[r][c] * f[end * 6 + half * 3 + r];
    }
  }

  bool Supported(std::int32_t n) const {
    for (std::int32_t s = 1; s <= an_.SupportCount(); ++s)
      if (an_.anSupportNode[Idx(s)] == n) return true;
    for (std::int32_t s = 1; s <= an_.SpringCount(); ++s)
      if (an_.anSpringNode[Idx(s)] == n) return true;
    return false;
  }

  // The largest translation and rotation of the members' nodes.
  std::array<double, 2> LargestMotion() const {
    std::array<double, 2> largest{};
    for (std::int32_t n = 1; n <= an_.anNodeCount && Idx(n) < p_.Node.size(); ++n) {
      const NodeResult& r = p_.Node[Idx(n)];
      largest[0] = std::max({largest[0], std::fabs(r.Dx), std::fabs(r.Dy), std::fabs(r.Dz)});
      largest[1] = std::max({largest[1], std::fabs(r.Rx), std::fabs(r.Ry), std::fabs(r.Rz)});
    }
    return largest;
  }

  void CheckNodes() {
    const double disp = DispFactor(model_.Units), rot = RotFactor(model_.Units);
    const std::array<double, 2> largest = LargestMotion();
    for (std::int32_t n = 1; n <= an_.anNodeCount && Idx(n) < p_.Node.size(); ++n) {
      const NodeResult& r = p_.Node[Idx(n)];
      const double* u = Remaining(n);
      const std::array<double, 6> value{r.Dx * disp, r.Dy * disp, r.Dz * disp, r.Rx * rot, r.Ry * rot, r.Rz * rot};
      double total = 0;
      for (std::size_t j = 0; j < 6; ++j) {
        // Where the refinement did not converge, a correction as large as
        // the structure's own motion is no error of the solve but a
        // direction nothing but a token stiffness holds.
        if (!displacements_ && !(std::fabs(u[j]) <= kHeldByNothing * largest[j < 3 ? 0 : 1])) continue;
        const double bound = Bound(u[j], factor_) * (j < 3 ? disp : rot);
        if (j < 3) total += bound * bound;
        Judge(value[j], bound, 0, n);
      }
      Judge(r.Dabs * disp, std::sqrt(total), 0, n);
      if (!Supported(n)) continue;
      for (std::size_t j = 0; j < 6; ++j) Judge(r.Reaction[j + 1], Bound(nodalChange_[Idx(n)][j], factor_), 0, n);
    }
  }

  // The shears of a member cut into segments are extrapolated from the
  // neighbouring segment: each takes up to twice the largest error of the
  // member's segments.
  std::vector<std::array<double, 2>> ExtrapolatedShearBounds() const {
    std::vector<std::array<double, 2>> largest(static_cast<std::size_t>(model_.Elems.Count) + 1, {0, 0});
    std::vector<int> segments(largest.size(), 0);
    for (std::int32_t e = 1; e <= an_.anElemCount; ++e) {
      const std::int32_t m = Idx(e) < an_.anElemSource.size() ? an_.anElemSource[Idx(e)] : 0;
      if (m < 1 || Idx(m) >= largest.size()) continue;
      ++segments[Idx(m)];
      for (std::size_t q = 0; q < 2; ++q)
        for (std::size_t end = 0; end < 2; ++end)
          largest[Idx(m)][q] = std::max(largest[Idx(m)][q], Bound(forceChange_[Idx(e)][end * 6 + 1 + q], factor_));
    }
    std::vector<std::array<double, 2>> bound(Idx(an_.anElemCount) + 1, {-1, -1});
    for (std::int32_t e = 1; e <= an_.anElemCount; ++e) {
      const std::int32_t m = Idx(e) < an_.anElemSource.size() ? an_.anElemSource[Idx(e)] : 0;
      if (m >= 1 && Idx(m) < largest.size() && segments[Idx(m)] >= 2)
        bound[Idx(e)] = {2 * largest[Idx(m)][0], 2 * largest[Idx(m)][1]};
    }
    return bound;
  }

  // A member of a truss material, or any member of an all-truss model.
  bool Truss(std::int32_t e) const {
    const std::int32_t m = an_.anElemSection[Idx(e)];
    if (model_.Materials.AllTruss != 0) return true;
    return m >= 1 && m <= kMaxMaterials && model_.Materials.Rec[m].TrussKind != 0;
  }

  // A stress of a force: its bound in the ratio of the stress to the force.
  static double StressBound(double stress, double force, double forceBound) {
    if (stress == 0) return 0;
    return force == 0 ? kInfinite : forceBound * std::fabs(stress / force);
  }

  void CheckElement(std::int32_t e, const std::vector<std::array<double, 2>>& shear) {
    const bool member = e <= an_.anElemCount;
    std::array<std::array<double, 7>, 3> stressBound{};  // per end 1, 2: the bounds of the six stresses
    for (std::size_t end = 1; end <= 2; ++end) {
      const ElemEndResult& r = p_.Elem[Idx(e)][end];
      std::array<double, 7> force{};
      for (std::size_t c = 1; c <= 6; ++c) force[c] = Bound(forceChange_[Idx(e)][(end - 1) * 6 + c - 1], factor_);
      if (member && shear[Idx(e)][0] >= 0) {
        force[2] = shear[Idx(e)][0];
        force[3] = shear[Idx(e)][1];
      }
      if (!member) {
        // A link shows its axial force and torsion as a joint's transfer.
        Judge(r.EndForce[1], force[1], e, 0);
        Judge(r.EndForce[4], force[4], e, 0);
        continue;
      }
      if (Truss(e)) {
        // A truss member shows its axial force, stress and safety factor
        // alone.
        Judge(r.EndForce[1], force[1], e, 0);
        const double axial = StressBound(r.Stress[1], r.EndForce[1], force[1]);
        Judge(r.Stress[1], axial, e, 0);
        Judge(r.Safety[1], SafetyBound(r.Safety[1], r.Stress[1], axial), e, 0);
        continue;
      }
      for (std::size_t c = 1; c <= 6; ++c) Judge(r.EndForce[c], force[c], e, 0);
      if (an_.anElemSection[Idx(e)] <= 0) continue;
      std::array<double, 7>& s = stressBound[end];
      for (std::size_t c = 1; c <= 6; ++c) s[c] = StressBound(r.Stress[c], r.EndForce[c], force[c]);
      const std::array<double, 4> momentBound{0, force[4] + force[5] + force[6], force[5] + 0.5 * force[4],
                                              force[6] + 0.5 * force[4]};
      std::array<double, 4> eq{};
      for (std::size_t c = 1; c <= 3; ++c) {
        Judge(r.EqMoment[c], momentBound[c], e, 0);
        eq[c] = StressBound(r.EqStress[c], r.EqMoment[c], momentBound[c]);
      }
      const std::array<double, 4> comb{0, stressBound[1][1] + std::max(s[5], eq[2]) + std::max(s[6], eq[3]),
                                       stressBound[1][1] + std::max(s[5], eq[2]) + std::max(s[6], eq[3]),
                                       std::max(s[4], eq[1]) + s[2] + s[3]};
      const std::array<double, 13> stress{0, r.Stress[1], r.Stress[2], r.Stress[3], r.Stress[4], r.Stress[5],
                                          r.Stress[6], r.EqStress[1], r.EqStress[2], r.EqStress[3],
                                          r.CombStress[1], r.CombStress[2], r.CombStress[3]};
      const std::array<double, 13> bound{0, s[1], s[2], s[3], s[4], s[5], s[6], eq[1], eq[2], eq[3],
                                         comb[1], comb[2], comb[3]};
      for (std::size_t k = 1; k <= 12; ++k) {
        Judge(stress[k], bound[k], e, 0);
        Judge(r.Safety[k], SafetyBound(r.Safety[k], stress[k], bound[k]), e, 0);
      }
    }
  }

  // A safety factor R / |s| moves by its share of what s may move by.
  static double SafetyBound(double safety, double stress, double stressBound) {
    if (safety == 0 || safety >= kNoSafetyValue || stress == 0 || stressBound == 0) return 0;
    const double a = std::fabs(stress);
    return stressBound < a / 2 ? safety * stressBound / (a - stressBound) : kInfinite;
  }

  const ModelTables& model_;
  const AnalysisModel& an_;
  const SectionRows rows_;  // without the token stiffnesses, as the end forces are formed
  const PatternResults& p_;
  const std::vector<double>& remaining_;
  const double factor_;
  const bool displacements_;  // the displacements' bound is known
  const int digits_;
  std::vector<Twelve> forceChange_;
  std::vector<std::array<double, 6>> nodalChange_;
  ShownDigitsCheck out_;
};

}  // namespace shown_digits


using shown_digits::kInfinite;

double ShownUnit(double v, int sigDigits) {
  const double a = std::fabs(v);
  if (sigDigits <= 0) {
    // Decimals 7 - k for k digits before the point, one from six digits up.
    const int k = a < 1 ? 1 : static_cast<int>(std::floor(std::log10(a))) + 1;
    return k < 6 ? shown_digits::Pow10(k - 7) : 0.1;
  }
  const int m = std::max(sigDigits, 3);
  const double decimals = shown_digits::Pow10(-sigDigits);
  if (!(a > 0) || !std::isfinite(a)) return decimals;
  return std::max(decimals, shown_digits::Pow10(static_cast<int>(std::floor(std::log10(a))) - m + 1));
}

ShownDigitsCheck CheckShownDigits(const ModelTables& model, const AnalysisModel& an, const SectionRows& rows,
                                  const PatternResults& results, const std::vector<double>& remaining,
                                  double errorFactor, int sigDigits) {
  return shown_digits::DigitsCheck(model, an, rows, results, remaining, errorFactor, sigDigits).Run();
}

namespace shown_digits {

// The member far stiffer than the softest, where one stands out: the solve
// loses the digits of the others beside it. 0 when none does.
constexpr double kStandsOut = 100;
std::int32_t StiffestMember(const AnalysisModel& an, const SectionRows& rows) {
  double softest = kInfinite, stiffest = 0;
  std::int32_t found = 0;
  for (std::int32_t e = 1; e <= an.anElemCount; ++e) {
    const std::int32_t row = an.anElemSection[Idx(e)];
    if (row < 1 || row >= kSectionRowCount || Idx(e) >= an.anElemSource.size() || an.anElemSource[Idx(e)] < 1) continue;
    const auto [a, b] = an.anElemNode[Idx(e)];
    const double dx = an.anNodeX[Idx(b)] - an.anNodeX[Idx(a)], dy = an.anNodeY[Idx(b)] - an.anNodeY[Idx(a)],
                 dz = an.anNodeZ[Idx(b)] - an.anNodeZ[Idx(a)];
    const Zenk3D_Engine::MemberMatrix k =
        Zenk3D_Engine::LocalMemberStiffness(rows.secRow[Idx(row)], std::sqrt(dx * dx + dy * dy + dz * dz));
    const double s = std::max({k[1][1], k[2][2], k[3][3]});
    if (!(s > 0)) continue;
    softest = std::min(softest, s);
    if (s > stiffest) {
      stiffest = s;
      found = e;
    }
  }
  return stiffest >= kStandsOut * softest ? found : 0;
}

}  // namespace shown_digits

RunFault UnfinishedSolveFault(const ModelTables& m, const CalcInputs& in, const CalcRun& state, const AnalysisModel& an,
                              const SectionRows& rows, std::int32_t element) {
  const std::int32_t stiff = shown_digits::StiffestMember(an, rows);
  // The refusal of a solve whose error moves its results: the one the
  // balance check words for what its refinement left.
  EquilibriumCheck unfinished;
  unfinished.RemainingCorrection = unfinished.RemainingForceChange = kInfinite;
  unfinished.RemainingElement = stiff != 0 ? stiff : element;
  return UnbalancedFault(m, in, state, an, rows, unfinished);
}

RunFault ShownDigitsFault(const ModelTables& m, const CalcInputs& in, const CalcRun& state, const AnalysisModel& an,
                          const SectionRows& rows, const ShownDigitsCheck& check) {
  std::int32_t element = check.WorstElement;
  for (std::int32_t e = 1; element == 0 && e <= an.anElemCount; ++e) {
    const auto [a, b] = an.anElemNode[static_cast<std::size_t>(e)];
    if (a == check.WorstNode || b == check.WorstNode) element = e;
  }
  RunFault f = UnfinishedSolveFault(m, in, state, an, rows, element);
  // With no member to blame, what falls short is the digits asked for.
  if (f.StiffMember == 0 && in.sigDigits > 0) f.ShownDigits = in.sigDigits;
  return f;
}

}  // namespace frame

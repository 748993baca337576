#include "frame/analysis/spin_hold.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <stdexcept>
#include <string>

#include "frame/analysis/section_rows.h"
#include "frame/analysis/vector3.h"

namespace frame {
namespace spin_internal {

using vec3::Cross;
using vec3::Dot;
using vec3::Norm;
using vec3::Vec3;

std::size_t SpinSlot(std::int32_t i) { return static_cast<std::size_t>(i); }

// Directions within this angle (in radians) of each other are one: the
// nodes of a cut member lie on its line to the rounding of their
// coordinates, and a member this near the axis bends, when the node turns
// about it, by less than a token holds.
constexpr double kParallel = 1e-9;

// A stiffness value that stands for something: above 0 and not the token
// that stands for nothing.
bool Real(double v, double token) { return std::isfinite(v) && v > 0 && v != token; }

bool Along(const Vec3& d, const Vec3& axis) { return Norm(Cross(d, axis)) <= kParallel * Norm(d); }
bool Across(const Vec3& d, const Vec3& axis) { return std::fabs(Dot(d, axis)) <= kParallel * Norm(d); }

// The unit vector of d, turned so that its largest component is positive.
Vec3 UnitAxis(const Vec3& d) {
  const double n = Norm(d);
  Vec3 a{d[0] / n, d[1] / n, d[2] / n};
  const auto largest = std::max_element(a.begin(), a.end(), [](double x, double y) { return std::fabs(x) < std::fabs(y); });
  if (*largest < 0)
    for (double& c : a) c = -c;
  return a;
}

// An axis with no component across a global axis: a support entry names
// the turn about it.
int GlobalAxisOf(const Vec3& a) {
  for (int c = 0; c < 3; ++c)
    if (a[SpinSlot((c + 1) % 3)] == 0 && a[SpinSlot((c + 2) % 3)] == 0) return c;
  return -1;
}

Vec3 Direction(const AnalysisModel& an, std::int32_t e) {
  const auto [a, b] = an.anElemNode.at(SpinSlot(e));
  return {an.anNodeX.at(SpinSlot(b)) - an.anNodeX.at(SpinSlot(a)), an.anNodeY.at(SpinSlot(b)) - an.anNodeY.at(SpinSlot(a)),
          an.anNodeZ.at(SpinSlot(b)) - an.anNodeZ.at(SpinSlot(a))};
}

const SectionRow& RowOf(const AnalysisModel& an, const SectionRows& rows, std::int32_t e) {
  const std::int32_t row = an.anElemSection.at(SpinSlot(e));
  if (row < 0 || SpinSlot(row) >= rows.secRow.size()) throw std::out_of_range("element " + std::to_string(e) + " has no section row");
  return rows.secRow[SpinSlot(row)];
}

double TokenOf(const SectionRows& rows) { return rows.secRow[kAxialLinkRow].Iz; }

bool BendsReally(const SectionRow& s, double token) { return s.E > 0 && (Real(s.Iy, token) || Real(s.Iz, token)); }

bool Framed(const AnalysisModel& an, std::int32_t n) { return SpinSlot(n) < an.anNodeFrame.size() && an.anNodeFrame[SpinSlot(n)] != 0; }

// The axes a spin may turn about: those of the nodes in global axes whose
// members with real bending all lie along one line, once each.
std::vector<Vec3> CandidateAxes(const AnalysisModel& an, const SectionRows& rows) {
  const double token = TokenOf(rows);
  std::vector<bool> mixed(SpinSlot(an.anNodeCount) + 1, false), seen(mixed.size(), false);
  std::vector<Vec3> first(mixed.size());
  for (std::int32_t e = 1; e <= an.anElemCount; ++e) {
    if (!BendsReally(RowOf(an, rows, e), token)) continue;
    const Vec3 d = Direction(an, e);
    if (!(Norm(d) > 0)) continue;
    for (const std::int32_t n : an.anElemNode.at(SpinSlot(e))) {
      if (!seen[SpinSlot(n)]) {
        seen[SpinSlot(n)] = true;
        first[SpinSlot(n)] = UnitAxis(d);
      } else if (!Along(d, first[SpinSlot(n)])) {
        mixed[SpinSlot(n)] = true;
      }
    }
  }
  std::vector<Vec3> axes;
  for (std::int32_t n = 1; n <= an.anNodeCount; ++n) {
    if (!seen[SpinSlot(n)] || mixed[SpinSlot(n)] || Framed(an, n)) continue;
    const Vec3& a = first[SpinSlot(n)];
    if (std::none_of(axes.begin(), axes.end(), [&a](const Vec3& b) { return Along(a, b); })) axes.push_back(a);
  }
  return axes;
}

// What one element does to the turns about the axis at its ends.
struct ElementRole {
  bool bends = false;     // it has a real bending stiffness
  bool twists = false;    // it passes a real torsion
  bool tokenBends = false, tokenTwists = false;  // the same as tokens
  bool along = false;     // it lies along the axis
  bool across = false;    // it lies in a plane across the axis
  double turnStiffness = 0;  // 4EI/L of its larger second moment
};

class SpinSearch {
 public:
  SpinSearch(const AnalysisModel& an, const SectionRows& rows, const Vec3& axis) : an_(an), rows_(rows), axis_(axis) {
    const std::size_t n = SpinSlot(an.anNodeCount) + 1;
    held_.assign(n, false);
    byToken_.assign(n, false);
    seed_.assign(n, false);
    edges_.assign(n, {});
    supported_.assign(n, false);
    holdStiffness_.assign(n, 0);
    elementsAt_.assign(n, {});
    for (std::int32_t e = 1; e <= an.anElemCount; ++e)
      for (const std::int32_t m : an.anElemNode.at(SpinSlot(e))) elementsAt_[SpinSlot(m)].push_back(e);
    for (std::int32_t s = 1; s <= an.SupportCount(); ++s) {
      const std::int32_t node = an.anSupportNode.at(SpinSlot(s));
      if (node < 1 || node > an.anNodeCount) continue;
      supported_[SpinSlot(node)] = true;
      for (std::size_t c = 0; c < 3; ++c)
        if (an.anSupportFlag.at(SpinSlot(s))[4 + c] > 0 && Turns(c)) held_[SpinSlot(node)] = true;
    }
    for (std::int32_t s = 1; s <= an.SpringCount(); ++s) {
      const std::int32_t node = an.anSpringNode.at(SpinSlot(s));
      if (node < 1 || node > an.anNodeCount) continue;
      supported_[SpinSlot(node)] = true;
      for (std::size_t c = 0; c < 3; ++c)
        if (an.anSpringK.at(SpinSlot(s))[4 + c] != 0 && Turns(c)) held_[SpinSlot(node)] = true;
    }
    for (std::int32_t e = 1; e <= an.anElemCount; ++e) AddElement(e);
  }

  void Collect(std::vector<SpinInPlace>& spins) {
    std::vector<bool> seen(held_.size(), false);
    for (std::int32_t n = 1; n <= an_.anNodeCount; ++n) {
      if (seen[SpinSlot(n)] || !seed_[SpinSlot(n)]) continue;
      SpinInPlace spin;
      spin.axis = axis_;
      if (Component(n, seen, spin.nodes)) continue;
      if (std::none_of(spin.nodes.begin(), spin.nodes.end(), [this](std::int32_t m) { return byToken_[SpinSlot(m)]; }))
        continue;
      std::sort(spin.nodes.begin(), spin.nodes.end());
      spin.holdAt = HoldNode(spin.nodes);
      spin.driven = Driven(spin.nodes);
      if (spin.holdAt == 0) continue;
      spin.holdStiffness = holdStiffness_[SpinSlot(spin.holdAt)];
      spins.push_back(std::move(spin));
    }
  }

 private:
  // Whether a turn about the axis has a component about global axis c.
  bool Turns(std::size_t c) const { return std::fabs(axis_[c]) > kParallel; }

  ElementRole RoleOf(std::int32_t e) const {
    const SectionRow& s = RowOf(an_, rows_, e);
    const double token = TokenOf(rows_);
    ElementRole r;
    if (!(s.E > 0)) return r;
    r.bends = BendsReally(s, token);
    r.twists = Real(s.J, token);
    r.tokenBends = s.Iy == token || s.Iz == token;
    r.tokenTwists = s.J == token;
    const Vec3 d = Direction(an_, e);
    r.along = Along(d, axis_);
    r.across = Across(d, axis_);
    const double L = Norm(d);
    if (L > 0) r.turnStiffness = 4 * s.E * std::max(s.Iy, s.Iz) / L;
    return r;
  }

  void AddElement(std::int32_t e) {
    const ElementRole r = RoleOf(e);
    const auto [a, b] = an_.anElemNode.at(SpinSlot(e));
    for (const std::int32_t n : {a, b}) {
      // A member across the axis, or aslant to it, bends when the node
      // turns about the axis; one along it does not.
      if (r.bends && !r.along) held_[SpinSlot(n)] = true;
      if (r.bends && r.along && !Framed(an_, n)) {
        seed_[SpinSlot(n)] = true;
        holdStiffness_[SpinSlot(n)] = std::max(holdStiffness_[SpinSlot(n)], r.turnStiffness);
      }
      // Torsion about an axis aslant to this one ties the turn to turns
      // this search does not follow, unless it only carries the turn to a
      // node that nothing else holds (the link node of a joint, reached
      // across the joint by tokens alone).
      if (r.twists && !r.along && !r.across && !Loose(e, n == a ? b : a)) held_[SpinSlot(n)] = true;
      // Where tokens alone hold the turn the solve sets it by their ratio;
      // where not even a token does, the stiffness is singular there.
      if ((r.tokenBends && !r.along) || (r.tokenTwists && r.along)) byToken_[SpinSlot(n)] = true;
    }
    if (r.twists && r.along) {
      edges_[SpinSlot(a)].push_back(b);
      edges_[SpinSlot(b)].push_back(a);
    }
  }

  // Whether node m, an end of element e, has no support or spring and no
  // element but e with a real bending or torsion stiffness.
  bool Loose(std::int32_t e, std::int32_t m) const {
    if (supported_[SpinSlot(m)]) return false;
    const double token = TokenOf(rows_);
    for (const std::int32_t f : elementsAt_[SpinSlot(m)]) {
      if (f == e) continue;
      const SectionRow& s = RowOf(an_, rows_, f);
      if (s.E > 0 && (BendsReally(s, token) || Real(s.J, token))) return false;
    }
    return true;
  }

  // Gathers the nodes that torsion along the axis joins to `start`; true
  // when one of them holds the turn.
  bool Component(std::int32_t start, std::vector<bool>& seen, std::vector<std::int32_t>& nodes) const {
    bool held = false;
    std::vector<std::int32_t> open{start};
    seen[SpinSlot(start)] = true;
    while (!open.empty()) {
      const std::int32_t n = open.back();
      open.pop_back();
      nodes.push_back(n);
      held = held || held_[SpinSlot(n)];
      for (const std::int32_t m : edges_[SpinSlot(n)]) {
        if (seen[SpinSlot(m)]) continue;
        seen[SpinSlot(m)] = true;
        open.push_back(m);
      }
    }
    return held;
  }

  // A node of the structure in global axes, one with a support or spring
  // of its own first: its reaction takes what the tokens carried.
  std::int32_t HoldNode(const std::vector<std::int32_t>& nodes) const {
    std::int32_t first = 0;
    for (const std::int32_t n : nodes) {
      if (Framed(an_, n) || !seed_[SpinSlot(n)]) continue;
      if (supported_[SpinSlot(n)]) return n;
      if (first == 0) first = n;
    }
    return first;
  }

  // Whether the moments of the loads about the axis at the nodes do work on
  // the spin: their sum is more than the rounding of its terms.
  bool Driven(const std::vector<std::int32_t>& nodes) const {
    std::vector<bool> in(held_.size(), false);
    for (const std::int32_t n : nodes) in[SpinSlot(n)] = true;
    double sum = 0, terms = 0;
    for (std::int32_t l = 1; l <= an_.LoadEntryCount(); ++l) {
      const std::int32_t n = an_.anLoadEntryNode.at(SpinSlot(l));
      if (n < 1 || n > an_.anNodeCount || !in[SpinSlot(n)]) continue;
      for (std::size_t c = 0; c < 3; ++c) {
        const double m = an_.anLoadEntryValue.at(SpinSlot(l))[4 + c] * axis_[c];
        sum += m;
        terms += std::fabs(m);
      }
    }
    return std::fabs(sum) > 1e-9 * terms;
  }

  const AnalysisModel& an_;
  const SectionRows& rows_;
  const Vec3 axis_;
  std::vector<bool> held_, seed_, supported_, byToken_;
  std::vector<double> holdStiffness_;
  std::vector<std::vector<std::int32_t>> elementsAt_;
  std::vector<std::vector<std::int32_t>> edges_;
};

void AppendSupportEntry(AnalysisModel& an, std::int32_t node, int axis) {
  if (an.anSupportNode.empty()) {
    an.anSupportNode.push_back(0);
    an.anSupportFlag.push_back({});
    an.anSupportValue.push_back({});
  }
  std::array<std::int32_t, 7> flags{};
  flags[SpinSlot(4 + axis)] = 1;
  an.anSupportNode.push_back(node);
  an.anSupportFlag.push_back(flags);
  an.anSupportValue.push_back({});
}

}  // namespace spin_internal

std::vector<SpinInPlace> FindSpinsInPlace(const AnalysisModel& an, const SectionRows& rows) {
  std::vector<SpinInPlace> spins;
  for (const spin_internal::Vec3& axis : spin_internal::CandidateAxes(an, rows))
    spin_internal::SpinSearch(an, rows, axis).Collect(spins);
  return spins;
}

int HoldSpinsInPlace(AnalysisModel& an, const SectionRows& rows) {
  an.anSpinRestraint.clear();
  int added = 0;
  for (const SpinInPlace& s : FindSpinsInPlace(an, rows)) {
    if (s.driven) continue;
    const int global = spin_internal::GlobalAxisOf(s.axis);
    if (global >= 0) {
      spin_internal::AppendSupportEntry(an, s.holdAt, global);
    } else {
      an.anSpinRestraint.push_back({.node = s.holdAt, .axis = s.axis, .k = s.holdStiffness});
    }
    ++added;
  }
  return added;
}

}  // namespace frame

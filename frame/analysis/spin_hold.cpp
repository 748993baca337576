#include "frame/analysis/spin_hold.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <stdexcept>

#include "frame/analysis/section_rows.h"

namespace frame {
namespace spin_internal {

std::size_t SpinSlot(std::int32_t i) { return static_cast<std::size_t>(i); }

// A stiffness value that stands for something: above 0 and not the token
// that stands for nothing.
bool Real(double v, double token) { return std::isfinite(v) && v > 0 && v != token; }

// What one element does to the turns about the axis at its ends.
struct ElementRole {
  bool bends = false;     // it has a real bending stiffness
  bool twists = false;    // it passes a real torsion
  bool tokenBends = false, tokenTwists = false;  // the same as tokens
  bool along = false;     // it lies along the axis
  bool across = false;    // it lies in a plane across the axis
};

class SpinSearch {
 public:
  SpinSearch(const AnalysisModel& an, const SectionRows& rows, int axis) : an_(an), rows_(rows), axis_(axis) {
    const std::size_t n = SpinSlot(an.anNodeCount) + 1;
    held_.assign(n, false);
    byToken_.assign(n, false);
    seed_.assign(n, false);
    edges_.assign(n, {});
    supported_.assign(n, false);
    for (std::int32_t e = 1; e <= an.anElemCount; ++e) AddElement(e);
    for (std::int32_t s = 1; s <= an.SupportCount(); ++s) {
      const std::int32_t node = an.anSupportNode.at(SpinSlot(s));
      if (node < 1 || node > an.anNodeCount) continue;
      supported_[SpinSlot(node)] = true;
      if (an.anSupportFlag.at(SpinSlot(s))[SpinSlot(4 + axis)] > 0) held_[SpinSlot(node)] = true;
    }
    for (std::int32_t s = 1; s <= an.SpringCount(); ++s) {
      const std::int32_t node = an.anSpringNode.at(SpinSlot(s));
      if (node < 1 || node > an.anNodeCount) continue;
      supported_[SpinSlot(node)] = true;
      if (an.anSpringK.at(SpinSlot(s))[SpinSlot(4 + axis)] != 0) held_[SpinSlot(node)] = true;
    }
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
      if (spin.holdAt != 0) spins.push_back(std::move(spin));
    }
  }

 private:
  ElementRole RoleOf(std::int32_t e) const {
    const std::int32_t row = an_.anElemSection.at(SpinSlot(e));
    if (row < 0 || SpinSlot(row) >= rows_.secRow.size()) throw std::out_of_range("element " + std::to_string(e) + " has no section row");
    const SectionRow& s = rows_.secRow[SpinSlot(row)];
    const double token = rows_.secRow[kAxialLinkRow].Iz;
    ElementRole r;
    if (!(s.E > 0)) return r;
    r.bends = Real(s.Iy, token) || Real(s.Iz, token);
    r.twists = Real(s.J, token);
    r.tokenBends = s.Iy == token || s.Iz == token;
    r.tokenTwists = s.J == token;
    const auto [a, b] = an_.anElemNode.at(SpinSlot(e));
    const std::array<double, 3> d{an_.anNodeX.at(SpinSlot(b)) - an_.anNodeX.at(SpinSlot(a)), an_.anNodeY.at(SpinSlot(b)) - an_.anNodeY.at(SpinSlot(a)),
                                  an_.anNodeZ.at(SpinSlot(b)) - an_.anNodeZ.at(SpinSlot(a))};
    r.along = true;
    for (int c = 0; c < 3; ++c)
      if (c != axis_ && d[SpinSlot(c)] != 0) r.along = false;
    r.across = d[SpinSlot(axis_)] == 0;
    return r;
  }

  void AddElement(std::int32_t e) {
    const ElementRole r = RoleOf(e);
    const auto [a, b] = an_.anElemNode.at(SpinSlot(e));
    for (const std::int32_t n : {a, b}) {
      // A member across the axis, or aslant to it, bends when the node
      // turns about the axis; one along it does not.
      if (r.bends && !r.along) held_[SpinSlot(n)] = true;
      if (r.bends && r.along && !Framed(n)) seed_[SpinSlot(n)] = true;
      // Torsion about an axis aslant to this one ties the turn to turns
      // this search does not follow.
      if (r.twists && !r.along && !r.across) held_[SpinSlot(n)] = true;
      // Where tokens alone hold the turn the solve sets it by their ratio;
      // where not even a token does, the stiffness is singular there.
      if ((r.tokenBends && !r.along) || (r.tokenTwists && r.along)) byToken_[SpinSlot(n)] = true;
    }
    if (r.twists && r.along) {
      edges_[SpinSlot(a)].push_back(b);
      edges_[SpinSlot(b)].push_back(a);
    }
  }

  bool Framed(std::int32_t n) const { return SpinSlot(n) < an_.anNodeFrame.size() && an_.anNodeFrame[SpinSlot(n)] != 0; }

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
      if (Framed(n) || !seed_[SpinSlot(n)]) continue;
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
      const double m = an_.anLoadEntryValue.at(SpinSlot(l))[SpinSlot(4 + axis_)];
      sum += m;
      terms += std::fabs(m);
    }
    return std::fabs(sum) > 1e-9 * terms;
  }

  const AnalysisModel& an_;
  const SectionRows& rows_;
  const int axis_;
  std::vector<bool> held_, seed_, supported_, byToken_;
  std::vector<std::vector<std::int32_t>> edges_;
};

}  // namespace spin_internal

std::vector<SpinInPlace> FindSpinsInPlace(const AnalysisModel& an, const SectionRows& rows) {
  std::vector<SpinInPlace> spins;
  for (int axis = 0; axis < 3; ++axis) spin_internal::SpinSearch(an, rows, axis).Collect(spins);
  return spins;
}

int HoldSpinsInPlace(AnalysisModel& an, const SectionRows& rows) {
  int added = 0;
  for (const SpinInPlace& s : FindSpinsInPlace(an, rows)) {
    if (s.driven) continue;
    if (an.anSupportNode.empty()) {
      an.anSupportNode.push_back(0);
      an.anSupportFlag.push_back({});
      an.anSupportValue.push_back({});
    }
    std::array<std::int32_t, 7> flags{};
    flags[spin_internal::SpinSlot(4 + s.axis)] = 1;
    an.anSupportNode.push_back(s.holdAt);
    an.anSupportFlag.push_back(flags);
    an.anSupportValue.push_back({});
    ++added;
  }
  return added;
}

}  // namespace frame

/*
 * Rates each input member by its stiffness over that of the softest member it shares a node with,
 * and picks the one that stands out nearest a given node. The elements give each member its
 * stiffness and each node the list of members meeting there; the ratios come from those lists. The
 * search then walks outwards from the node over the elements, or scans all members when the node
 * is not one of the model's. The model is only read, and slot 0 of the member and node tables
 * stays unused.
 */
#include "frame/analysis/stiff_member.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>
#include <utility>
#include <vector>

#include "frame/analysis/zenk3d_engine.h"

namespace frame {
namespace stiff_member_internal {

std::size_t MemberSlot(std::int32_t i) { return static_cast<std::size_t>(i); }

double SegmentStiffness(const AnalysisModel& an, const SectionRows& rows, std::int32_t e) {
  const std::int32_t row = an.anElemSection[MemberSlot(e)];
  if (row < 1 || row >= kSectionRowCount) return 0;
  const auto [a, b] = an.anElemNode[MemberSlot(e)];
  const double L = std::hypot(an.anNodeX[MemberSlot(b)] - an.anNodeX[MemberSlot(a)], an.anNodeY[MemberSlot(b)] - an.anNodeY[MemberSlot(a)],
                              an.anNodeZ[MemberSlot(b)] - an.anNodeZ[MemberSlot(a)]);
  // Written so that a length that is not a number returns 0 as well.
  if (!(L > 0)) return 0;
  const Zenk3D_Engine::MemberMatrix k = Zenk3D_Engine::LocalMemberStiffness(rows.secRow[MemberSlot(row)], L);
  return std::max({k[1][1], k[2][2], k[3][3]});
}

// 0 means no input member: such elements get no rating, but the search still passes through them.
std::int32_t SourceOf(const AnalysisModel& an, std::int32_t e) {
  return MemberSlot(e) < an.anElemSource.size() ? an.anElemSource[MemberSlot(e)] : 0;
}

// The largest node number the elements reach: a member may end at a node
// that a joint's links add beyond the members' own.
std::int32_t LastNodeOfElements(const AnalysisModel& an) {
  // Starting at the node count gives every node of the model a slot, even one that no element
  // reaches.
  std::int32_t last = an.anNodeCount;
  for (std::int32_t e = 1; e <= an.anElemCount; ++e)
    for (const std::int32_t n : an.anElemNode[MemberSlot(e)]) last = std::max(last, n);
  return last;
}

// Per input member, its stiffness over that of the softest member it joins
// (0 when it joins none, or has no stiffness).
std::vector<double> RatiosToNeighbours(const AnalysisModel& an, const SectionRows& rows) {
  std::int32_t members = 0;
  for (std::int32_t e = 1; e <= an.anElemCount; ++e) members = std::max(members, SourceOf(an, e));
  std::vector<double> stiffness(MemberSlot(members) + 1, 0.0);
  std::vector<std::vector<std::int32_t>> atNode(MemberSlot(LastNodeOfElements(an)) + 1);
  for (std::int32_t e = 1; e <= an.anElemCount; ++e) {
    const std::int32_t m = SourceOf(an, e);
    if (m < 1) continue;
    // The shortest segment governs: half the length doubles EA/L and makes 12EI/L^3 eight times as
    // large.
    stiffness[MemberSlot(m)] = std::max(stiffness[MemberSlot(m)], SegmentStiffness(an, rows, e));
    for (const std::int32_t n : an.anElemNode[MemberSlot(e)]) atNode[MemberSlot(n)].push_back(m);
  }
  std::vector<double> softestNeighbour(stiffness.size(), std::numeric_limits<double>::infinity());
  // Neighbours without stiffness are passed over, so the division below never meets a zero. A
  // member of 4e6 beside ones of 200 and 400 gets 4e6 / 200 = 20000.
  for (const std::vector<std::int32_t>& ms : atNode)
    for (const std::int32_t a : ms)
      for (const std::int32_t b : ms)
        if (a != b && stiffness[MemberSlot(b)] > 0) softestNeighbour[MemberSlot(a)] = std::min(softestNeighbour[MemberSlot(a)], stiffness[MemberSlot(b)]);
  std::vector<double> ratio(stiffness.size(), 0.0);
  for (std::size_t m = 1; m < ratio.size(); ++m)
    if (stiffness[m] > 0 && std::isfinite(softestNeighbour[m])) ratio[m] = stiffness[m] / softestNeighbour[m];
  return ratio;
}

// On equal ratios the member offered first stays.
void TakeIfMore(StandingOut& best, std::int32_t member, double ratio) {
  if (ratio >= kStandsOutRatio && ratio > best.Ratio) best = {member, ratio};
}

}  // namespace stiff_member_internal

using namespace stiff_member_internal;

StandingOut StiffMemberNear(const AnalysisModel& an, const SectionRows& rows, std::int32_t node) {
  const std::vector<double> ratio = RatiosToNeighbours(an, rows);
  StandingOut best;
  if (node < 1 || node > an.anNodeCount) {
    for (std::size_t m = 1; m < ratio.size(); ++m) TakeIfMore(best, static_cast<std::int32_t>(m), ratio[m]);
    return best;
  }
  // Outwards from the node, element by element, one ring of nodes at a time.
  std::vector<std::vector<std::int32_t>> elemsAt(MemberSlot(LastNodeOfElements(an)) + 1);
  for (std::int32_t e = 1; e <= an.anElemCount; ++e)
    for (const std::int32_t n : an.anElemNode[MemberSlot(e)]) elemsAt[MemberSlot(n)].push_back(e);
  std::vector<bool> seen(elemsAt.size(), false);
  std::vector<std::int32_t> ring{node};
  seen[MemberSlot(node)] = true;
  // The result is tested only between rings, so the largest ratio within a ring wins. An empty
  // ring means that everything connected to the node was searched, and the member may still be 0.
  while (!ring.empty() && best.Member == 0) {
    std::vector<std::int32_t> next;
    for (const std::int32_t n : ring)
      for (const std::int32_t e : elemsAt[MemberSlot(n)]) {
        const std::int32_t m = SourceOf(an, e);
        if (m >= 1) TakeIfMore(best, m, ratio[MemberSlot(m)]);
        for (const std::int32_t other : an.anElemNode[MemberSlot(e)])
          if (!seen[MemberSlot(other)]) {
            // Marked when queued, so closed loops of elements cannot bring a node back.
            seen[MemberSlot(other)] = true;
            next.push_back(other);
          }
      }
    ring = std::move(next);
  }
  return best;
}

}  // namespace frame

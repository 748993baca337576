#pragma once
// The member whose stiffness stands out against the members it joins: the
// one a refusal of results that do not balance names. A member far stiffer
// than its neighbours makes the elimination lose the digits of theirs; one
// merely stiffer than the softest member somewhere (a short member beside
// long ones) costs nothing, and is not to blame.

#include <cstdint>

#include "frame/document/analysis_tables.h"

namespace frame {

// A stiffness this many times that of every member it joins stands out:
// the solve loses four of its sixteen digits there.
inline constexpr double kStandsOutRatio = 1e4;

struct StandingOut {
  std::int32_t Member = 0;  // input member; 0 when no member stands out
  double Ratio = 0;         // its stiffness over that of the softest member it joins
};

// The member that stands out nearest to solver node `node` (counted in
// elements between them; of two as near, the one that stands out more), or
// the one that stands out most when `node` is 0. Stiffness of a member: the
// largest of EA/L and 12EI/L^3 of its segments; members join where their
// segments share a node.
StandingOut StiffMemberNear(const AnalysisModel& an, const SectionRows& rows, std::int32_t node);

}  // namespace frame

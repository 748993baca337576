#pragma once
// Turns in place that nothing holds and no load drives: a member pinned or
// hinged at both ends spinning about its own axis. Statics leaves the spin
// open and gives it no force; the elimination would set it by the ratio of
// the token stiffnesses around it (the links' second moments, the pin
// link's torsion), a value that means nothing. Held at one of its nodes,
// the spin is 0 in every output, and every
// result, reaction and balance of the solve is that of one displacement
// vector: the hold takes what the tokens carried, a token-sized moment.
//
// A spin is found from what the stiffness of the model holds, not from a
// solve: about the axis of a member, the nodes whose members (those with
// real bending stiffness) all lie along that axis, joined by the members
// and links that pass torsion along it, where no support, spring or other
// member holds the turn, and some token does. A spin that a load drives is
// left alone: it is a mechanism, and the solve refuses it as one; so is a
// spin that not even a token holds (a member typed without a torsion
// constant), which the elimination meets as a zero pivot.
//
// About a global axis the hold is a support entry on that turn. About any
// other axis no support entry can name the turn, and the hold is a
// rotational restraint k a a^t on the hold node's turns, k the bending
// stiffness 4EI/L of its member: it holds the spin and nothing else, since
// no real stiffness at those nodes moves with a turn about the axis.

#include <array>
#include <cstdint>
#include <vector>

#include "frame/document/analysis_tables.h"

namespace frame {

// A turn in place about the unit axis `axis` (global components) of the
// nodes `nodes` (solver numbers, ascending), and the node chosen to hold it.
struct SpinInPlace {
  std::array<double, 3> axis{};
  // The stiffness of a restraint at the hold node: the largest 4EI/L of
  // the members along the axis there.
  double holdStiffness = 0;
  std::vector<std::int32_t> nodes;
  std::int32_t holdAt = 0;
  bool driven = false;  // the loads of the model do work on it
};

// The spins of the model as it is (renumbered, link elements and support
// entries in place, loaded-node entries of the pattern built).
std::vector<SpinInPlace> FindSpinsInPlace(const AnalysisModel& an, const SectionRows& rows);

// Holds every spin that no load drives at its hold node: a support entry
// about a global axis, a rotational restraint about any other (the
// restraints of an earlier call are dropped). Returns how many it added.
int HoldSpinsInPlace(AnalysisModel& an, const SectionRows& rows);

}  // namespace frame

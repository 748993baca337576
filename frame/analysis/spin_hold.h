#pragma once
// Turns in place that nothing holds and no load drives: a member pinned or
// hinged at both ends spinning about its own axis. Statics leaves the spin
// open and gives it no force; the elimination would set it by the ratio of
// the token stiffnesses around it (the links' second moments, the pin
// link's torsion), a value that means nothing. Held at one of its nodes by
// a support entry of its own, the spin is 0 in every output, and every
// result, reaction and balance of the solve is that of one displacement
// vector: the hold takes what the tokens carried, a token-sized moment.
//
// A spin is found from what the stiffness of the model holds, not from a
// solve: about a global axis, the nodes whose members (those with real
// bending stiffness) all lie along that axis, joined by the members and
// links that pass torsion along it, where no support, spring or other
// member holds the turn, and some token does. A spin that a load drives is
// left alone: it is a mechanism, and the solve refuses it as one; so is a
// spin that not even a token holds (a member typed without a torsion
// constant), which the elimination meets as a zero pivot.

#include <cstdint>
#include <vector>

#include "frame/document/analysis_tables.h"

namespace frame {

// A turn in place about global axis `axis` (0 X, 1 Y, 2 Z) of the nodes
// `nodes` (solver numbers, ascending), and the node chosen to hold it.
struct SpinInPlace {
  int axis = 0;
  std::vector<std::int32_t> nodes;
  std::int32_t holdAt = 0;
  bool driven = false;  // the loads of the model do work on it
};

// The spins of the model as it is (renumbered, link elements and support
// entries in place, loaded-node entries of the pattern built).
std::vector<SpinInPlace> FindSpinsInPlace(const AnalysisModel& an, const SectionRows& rows);

// Appends a support entry holding the turn of every spin that no load
// drives at its hold node. Returns how many it appended.
int HoldSpinsInPlace(AnalysisModel& an, const SectionRows& rows);

}  // namespace frame

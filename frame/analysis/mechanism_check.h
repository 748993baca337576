#pragma once
// Whether a solved structure is a mechanism that only the solver's token
// stiffnesses hold.
//
// Truss members bend with a second moment of 1e-7 (in mm^4, scaled), the
// links of joints and pin supports likewise, and the torsion link carries a
// token area: stiffnesses so small that they stand for nothing the
// structure has. They keep the elimination from meeting a pivot of exactly
// zero where a pin-ended member leaves its node free to turn, and there
// they do what they are meant to: the turn of a node that only truss
// members reach, or of a link node, is set by the ratio of token terms
// alone and does not change when all of them change together. Anywhere
// else a displacement that the tokens hold is a mechanism: the frame on two
// pins that turns about the line through them, the plane truss that falls
// out of its plane, the node between two collinear truss members that
// moves across them. Its displacement is whatever the load, or the
// rounding of the stiff terms, divided by the token gives.
//
// A mode that only tokens hold has its energy in the token terms: a
// displacement u of a sound structure, even one whose stiffnesses span
// eight orders of magnitude, puts some 1e-12 of its energy u.K.u into them;
// a displacement held by tokens alone puts all of it there. The energies
// are formed element by element, so that they tell what holds the
// displacement whatever the rounding of the elimination made of its pivot.
//
// Three tests, made with the factors of the solve:
// - the rigid motions of the whole structure that no support or spring
//   resists, which nothing at all holds: those the elimination may leave
//   to the rounding of its pivots;
// - a probe load across every free translation of every node (links left
//   out) finds every mode that moves a node and that the tokens alone
//   hold, whatever the loads of the pattern are;
// - the loads of the pattern: when the token terms take more than a small
//   share of their work, a load turns what only tokens hold (a moment at a
//   node that only truss members reach).
// What remains are turns in place that no load drives, as a member hinged
// at both ends spinning about its own axis: statics leaves them open, and
// the tokens set them.

#include <cstdint>
#include <vector>

#include "common/solver/band_elimination.h"
#include "frame/document/analysis_tables.h"

namespace frame::Zenk3D_Engine {

// The share of the work on a displacement that token terms may take in a
// sound structure: they take some 1e-12 of it beside ordinary members, and
// less than 1e-3 beside a member 1e8 times softer than the others.
inline constexpr double kTokenWorkShare = 1e-2;

// The section rows with their token values alone (second moments and
// torsion constants equal to that of the links, the area of the torsion
// link), every other value 0.
SectionRows TokenRows(const SectionRows& rows);

// Looks for a mechanism of the solved structure. `factors`: the eliminated
// stiffness; `elemLengths`: the element lengths of the solve; `u`: its
// displacements (equation order, node axes). Returns the equation of the
// degree of freedom that nothing holds (the node that moves most in the
// mode, in global axes), or 0 when there is none.
std::int64_t FindMechanism(const AnalysisModel& an, const SectionRows& rows, const std::vector<double>& elemLengths,
                           const solver::BandFactors& factors, const std::vector<double>& u);

// Looks for a mechanism by the rank of the structure's stiffness with the
// token terms left out. Which modes a structure leaves free depends on
// which stiffnesses its elements have, never on their size; so every
// element gets stiffnesses of one size (axial, bending and torsion of unit
// stiffness over its length), and the elimination, in extended precision,
// meets a pivot that is rounding of its diagonal only where a mode is free.
// A mode that moves a node, or that the loads turn, is a mechanism. For a
// run about to be refused for what its results show: beside members a
// million times softer than the links, the solve's own rounding may hold a
// mechanism as firmly as those members hold anything, and the tests of
// FindMechanism cannot tell them apart. `an` as the solve left it
// (renumbered, every node and element, links included). Returns the
// equation of the degree of freedom that moves most in the mode, or 0.
std::int64_t FindMechanismByRank(const AnalysisModel& an, const SectionRows& rows);

}  // namespace frame::Zenk3D_Engine

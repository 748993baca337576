#pragma once
// The banded static solver: assembles the stiffness of every analysis element
// (space beams, six degrees of freedom per node) into the upper half of a
// symmetric band, adds the springs, imposes the prescribed degrees of
// freedom, solves one load case by Gauss elimination without pivoting,
// refines the solution in twice the digits of a double against the element
// stiffnesses (wide_refinement.h) and stores the node displacements, the
// member end forces and the nodal forces K.d of the current load pattern,
// the forces formed from the refined displacements.
//
// A singular stiffness is only a pivot of exactly zero (or one that is not a
// number): joints, pin supports and truss members are modelled by elements
// whose stiffnesses differ by some sixteen orders of magnitude on purpose,
// so a pivot that is tiny against its diagonal is no sign of a mechanism.
// A mechanism that only those tokens hold, or that only the rounding of a
// rigid motion of the whole holds, is found after the solve from what holds
// its displacements (mechanism_check.h) and is singular as well.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "common/solver/band_elimination.h"
#include "frame/analysis/run_state.h"
#include "frame/analysis/solver_workspace.h"
#include "frame/document/analysis_tables.h"

namespace frame::Zenk3D_Engine {

// Largest rotation in radians a node may have.
constexpr double kRotationLimit = 3.14;
struct SolveCaseOutcome {
  // The case was solved and every result of the pattern written (runState 0,
  // not stopped). The engine does not touch the solved flags: the caller
  // marks the pattern solved once its own post-processing is done.
  bool solved = false;
  // The node or element count differed from the last completed solve (or
  // from the dimensions of the result tables): the results of every pattern
  // were dropped and the caller must clear every solved flag.
  bool allPatternsCleared = false;
  // After a solve over the displacement or rotation limit (runState 3, 6):
  // the displacements and rotations of every node (solver numbers 1..N,
  // slot 0 unused), to show where the structure moves. They are no results:
  // the pattern itself is left without any.
  std::vector<NodeResult> overLimitNodes;
  // Why the run ended with state 4 (empty otherwise).
  std::string error;
};

// Solves load pattern curPattern (1..50) of the analysis model. Writes the
// local axes and lengths of the elements into `an`, reports through
// run.runState / run.runBadNode (state 1 names the node of the failing
// equation, 3 and 6 the node over a limit), calls `progress` at the progress
// points 10, 15..95 (elimination), 90 and 95 and leaves when
// run.runStopFlag is 1 afterwards. Unless the outcome says solved, the
// pattern is left without results.
//
// The band and vectors are those of `workspace`; when it holds the factors
// of the same stiffness (SolverWorkspace), the loads are solved with them
// and the elimination, with its progress points 15..95, is left out.
SolveCaseOutcome SolveCase(AnalysisModel& an, const SectionRows& rows, int curPattern,
                           AnalysisRunState& run, ResultTables& results,
                           const ProgressPoint& progress, SolverWorkspace& workspace);
// The same with a workspace of its own, given back afterwards.
SolveCaseOutcome SolveCase(AnalysisModel& an, const SectionRows& rows, int curPattern,
                           AnalysisRunState& run, ResultTables& results,
                           const ProgressPoint& progress);

// ---- The pieces of a solve --------------------------------------------
//
// Equation numbers are 1-based: degree of freedom d (1..6) of node n is
// equation (n - 1) x 6 + d; entry 0 of every vector is unused.

// 12 x 12 member matrices, 1-based like the degrees of freedom they hold:
// ux, uy, uz, rx, ry, rz of the start node, then of the end node.
using MemberMatrix = std::array<std::array<double, 13>, 13>;

// The stiffness k of a space beam of section `sec` and length L in its own
// axes (x along it, bending about z in the x-y plane, about y in the x-z
// plane), as the solve assembles it.
MemberMatrix LocalMemberStiffness(const SectionRow& sec, double L);

// The equation numbers of element e (ux .. rz of its start node, then of
// its end node), its stiffness k in its own axes and T, the rotation from
// its nodes' axes into its own, as the solve makes them for its length L.
struct MemberMatrices {
  std::array<std::int64_t, 13> eq{};
  MemberMatrix k{};
  MemberMatrix t{};
};
MemberMatrices MemberMatricesOf(const AnalysisModel& an, const SectionRows& rows, std::int64_t e, double L);

}  // namespace frame::Zenk3D_Engine

#pragma once
// The banded static solver: assembles the stiffness of every analysis element
// (space beams, six degrees of freedom per node) into the upper half of a
// symmetric band, adds the springs, imposes the prescribed degrees of
// freedom, solves one load case by Gauss elimination without pivoting and
// stores the node displacements, the member end forces and the nodal forces
// K.d of the current load pattern.

#include <string>

#include "frame/document/analysis_tables.h"
#include "frame/analysis/run_state.h"

namespace frame::Zenk3D_Engine {

// A pivot this small against the diagonal its equation had before the
// elimination is rounding noise of a mechanism, not a stiffness.
constexpr double kMechanismPivotRatio = 1e-12;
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
SolveCaseOutcome SolveCase(AnalysisModel& an, const SectionRows& rows, int curPattern,
                           AnalysisRunState& run, ResultTables& results,
                           const ProgressPoint& progress);

}  // namespace frame::Zenk3D_Engine

#pragma once
// The middle of an analysis run: the nodes are renumbered so that the two
// ends of every element get close numbers (the solver's band follows the
// largest difference), the current load pattern is solved, and it is
// solved again while one-way supports pull the wrong way or braces carry
// compression, releasing those supports and switching those braces off.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "frame/document/analysis_tables.h"
#include "frame/analysis/calc_run.h"
#include "frame/analysis/run_state.h"
#include "frame/analysis/solver_workspace.h"
#include "frame/document/model_tables.h"

namespace frame {

constexpr int kMaxReSolvePasses = 10;
// Reactions and brace forces within this of zero are taken as zero.
constexpr double kReSolveTolerance = 0.001;

// Reports progress value v and tells whether the user asked to stop
// (runStopFlag = 1), in which case the run leaves at once.
bool Checkpoint(int v, const AnalysisRunState& run, const ProgressPoint& progress);

// The coordinate keys of the three node sorts, 0 = X, 1 = Y, 2 = Z, in the
// order they are applied: the axis with most elements parallel to it is
// sorted last and so becomes the primary order.
std::array<int, 3> SortAxes(const AnalysisModel& an);

// Renumbers nodes 1..anNodeCount: orders them by the three sort keys
// (stable, so nodes equal in all keys keep their order), then takes the
// reverse Cuthill-McKee order of the elements (node_order.h) instead when
// its band is narrower, as it is for most frames and for every model whose
// joints link nodes far apart in the coordinate order. Moves the
// coordinates and node frames, fills anRenumOld / anRenumNew and replaces
// the node numbers of the elements and of the support, load and spring
// entries. Equation (n - 1) x 6 + d stays degree of freedom d of solver
// node n, the node anRenumOld[n] before renumbering. Reports progress 4, 6
// and 8 after the sorts; when the user stops at one of them it leaves at
// once, the model half renumbered, and the caller, seeing runStopFlag = 1,
// ends the run.
void RenumberNodes(AnalysisModel& an, const AnalysisRunState& run, const ProgressPoint& progress);

struct SolveSequenceOutcome {
  // The last solve succeeded and its results are the pattern's: the caller
  // goes on to the member results. False after a stop, a solver failure
  // (runState 1, 2, 4) or a solve over a limit (runState 3, 6; runBadNode
  // then holds the node's number before renumbering).
  bool solved = false;
  // A solve dropped the results of every pattern (the counts changed): the
  // caller clears every solved flag.
  bool allPatternsCleared = false;
  // After a solve over a limit: the displacements of every node (solver
  // numbers), to show where the structure moves; no results.
  std::vector<NodeResult> overLimitNodes;
  std::string error;  // why a solve ended with runState 4
};

// Solves pattern in.curPattern, re-solves at most ten times when
// state.reSolveNeeded, records in the pattern's results which elements
// ended switched off and reports progress 100. Decisions are taken only
// from a solve that has just succeeded; a support is judged by its true
// reaction (nodal force K.d less the load applied at the node).
// state.reSolvePasses counts the re-solves; state.reSolveConverged is false
// when the passes ended with something still to release or switch off, or
// a re-solve failed. Support kinds and the node count come from
// model.Nodes, truss kinds from model.Materials.
//
// Every solve uses the workspace's band and vectors, and the factors it
// keeps from an earlier solve of the same stiffness (SolveCase).
SolveSequenceOutcome SolveWithReSolves(const ModelTables& model, const CalcInputs& in, CalcRun& state,
                                       AnalysisModel& an, const SectionRows& rows, AnalysisRunState& run,
                                       ResultTables& results, const ProgressPoint& progress,
                                       Zenk3D_Engine::SolverWorkspace& workspace);
// The same with a workspace of its own.
SolveSequenceOutcome SolveWithReSolves(const ModelTables& model, const CalcInputs& in, CalcRun& state,
                                       AnalysisModel& an, const SectionRows& rows, AnalysisRunState& run,
                                       ResultTables& results, const ProgressPoint& progress);

}  // namespace frame

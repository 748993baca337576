#include "frame/analysis/solve_sequence.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <exception>
#include <new>
#include <numeric>
#include <stdexcept>
#include <vector>

#include "common/solver/run_shortage.h"
#include "frame/analysis/equilibrium_check.h"
#include "frame/analysis/node_order.h"
#include "frame/analysis/section_rows.h"
#include "frame/analysis/spin_hold.h"
#include "frame/analysis/zenk3d_engine.h"
#include "platform/core/message_text.h"

namespace frame {
namespace {

std::size_t Idx(std::int32_t i) { return static_cast<std::size_t>(i); }

std::string Text(std::int32_t i) { return std::to_string(i); }

void RequireSize(std::size_t size, std::int32_t count, const char* name) {
  if (count < 0 || size < Idx(count) + 1)
    throw std::out_of_range(std::string(name) + " holds " + std::to_string(size) + " entries, " + Text(count) +
                            " + 1 needed");
}

void RequireNode(std::int32_t node, std::int32_t nodeCount, const std::string& what) {
  if (node < 1 || node > nodeCount)
    throw std::out_of_range(what + " names node " + Text(node) + ", outside 1.." + Text(nodeCount));
}

const std::vector<double>& Coordinate(const AnalysisModel& an, int axis) {
  return axis == 0 ? an.anNodeX : axis == 1 ? an.anNodeY : an.anNodeZ;
}

// Puts entries 1..n of a node-indexed vector in the new order: entry i takes
// the old entry order[i - 1]. A vector not held for all n nodes is left.
template <typename T>
void Reorder(std::vector<T>& v, const std::vector<std::int32_t>& order) {
  if (v.size() <= order.size()) return;
  const std::vector<T> old(v);
  for (std::size_t i = 1; i <= order.size(); ++i) v[i] = old[Idx(order[i - 1])];
}

// Replaces the node numbers 1..count of an entry list through anRenumNew.
void RenumberEntries(std::vector<std::int32_t>& nodes, const std::vector<std::int32_t>& renumNew,
                     std::int32_t nodeCount, const char* what) {
  for (std::size_t s = 1; s < nodes.size(); ++s) {
    RequireNode(nodes[s], nodeCount, std::string(what) + " " + std::to_string(s));
    nodes[s] = renumNew[Idx(nodes[s])];
  }
}

void FillRenumNew(AnalysisModel& an) {
  an.anRenumNew.assign(Idx(an.anNodeCount) + 1, 0);
  for (std::int32_t i = 1; i <= an.anNodeCount; ++i) an.anRenumNew[Idx(an.anRenumOld[Idx(i)])] = i;
}

// Puts the nodes, in coordinate order so far (anRenumOld, anRenumNew), in
// reverse Cuthill-McKee order instead when that order has the narrower band.
// Ties in it go by the coordinate order.
void TakeNarrowerOrder(AnalysisModel& an) {
  const std::int32_t n = an.anNodeCount;
  ElemEnds sorted(Idx(an.anElemCount) + 1);
  for (std::int32_t e = 1; e <= an.anElemCount; ++e)
    for (std::size_t end = 0; end < 2; ++end) sorted[Idx(e)][end] = an.anRenumNew[Idx(an.anElemNode[Idx(e)][end])];
  std::vector<std::int32_t> number(Idx(n) + 1);
  std::iota(number.begin(), number.end(), 0);
  const std::int32_t sortedSpan = LargestNodeSpan(sorted, an.anElemCount, number);
  const std::vector<std::int32_t> order = ReverseCuthillMcKee(n, sorted, an.anElemCount);
  for (std::int32_t i = 1; i <= n; ++i) number[Idx(order[Idx(i - 1)])] = i;
  if (LargestNodeSpan(sorted, an.anElemCount, number) >= sortedSpan) return;
  for (auto* v : {&an.anNodeX, &an.anNodeY, &an.anNodeZ}) Reorder(*v, order);
  for (auto* v : {&an.anRenumOld, &an.anNodeFrame}) Reorder(*v, order);
  FillRenumNew(an);
}

// ---- One-way supports -------------------------------------------------

// How a one-way support kind is judged: the component of its reaction,
// the sign of a reaction that releases it, and whether it is a "自由" kind
// (transverse restraints first, its own axis once the guard flag is free)
// or a "固定" kind (freed in one pass).
struct OneWayRule {
  int component = 0;  // 1 X, 2 Y, 3 Z; 0 not a one-way kind
  int releaseSign = 0;  // +1: released when r > tol; -1: when r < -tol
  bool freeKind = false;
  int guard = 0;  // flag that must already be 0 before the own axis of a "自由" kind goes
};

OneWayRule RuleOf(const std::string& kind) {
  struct Named {
    const char* name;
    OneWayRule rule;
  };
  static const Named kRules[] = {
      {"Ｘ＋自由", {1, -1, true, 2}}, {"Ｘ－自由", {1, +1, true, 2}}, {"Ｙ＋自由", {2, -1, true, 1}},
      {"Ｙ－自由", {2, +1, true, 1}}, {"Ｚ＋自由", {3, -1, true, 2}}, {"Ｚ－自由", {3, +1, true, 2}},
      {"Ｘ＋固定", {1, +1, false, 0}}, {"Ｘ－固定", {1, -1, false, 0}}, {"Ｙ＋固定", {2, +1, false, 0}},
      {"Ｙ－固定", {2, -1, false, 0}}, {"Ｚ＋固定", {3, +1, false, 0}}, {"Ｚ－固定", {3, -1, false, 0}},
  };
  for (const Named& n : kRules)
    if (kind == n.name) return n.rule;
  return {};
}

bool Releases(const OneWayRule& rule, double r) {
  return rule.releaseSign > 0 ? r > kReSolveTolerance : r < -kReSolveTolerance;
}

void Release(const OneWayRule& rule, std::array<std::int32_t, 7>& flags) {
  if (!rule.freeKind) {
    flags[1] = flags[2] = flags[3] = 0;
    return;
  }
  const bool guardFree = flags[Idx(rule.guard)] == 0;
  for (int c = 1; c <= 3; ++c)
    if (c != rule.component) flags[Idx(c)] = 0;
  if (guardFree) flags[Idx(rule.component)] = 0;
}

// ---- Re-solve pass ------------------------------------------------------

class ReSolvePass {
 public:
  ReSolvePass(const ModelTables& model, int pattern, AnalysisModel& an, const AnalysisRunState& run,
              const ResultTables& results)
      : model_(model), pattern_(pattern), an_(an), run_(run), results_(results) {}

  // Judges the results of the solve just done. With apply, releases the
  // supports and switches off the braces the rules name. Returns whether
  // anything was (or, without apply, would be) changed.
  bool Run(bool apply) {
    double braceMax = 0, braceMin = 0;
    for (std::int32_t e = 1; e <= an_.anElemCount; ++e) {
      if (!IsActiveBrace(e)) continue;
      const double v = RawAxial(e);
      if (v > braceMax) braceMax = v;
      if (v < braceMin) braceMin = v;
    }
    if (ReleaseSupports(apply)) braceMax = 1.0;
    if (braceMax <= kReSolveTolerance) return false;
    if (!apply) return true;
    const double t = braceMin == 0 ? braceMax * 0.999 : braceMax * 0.4;
    for (std::int32_t e = 1; e <= an_.anElemCount; ++e)
      if (IsActiveBrace(e) && RawAxial(e) >= t) an_.anElemSection[Idx(e)] = kSwitchedOffRow;
    return true;
  }

 private:
  bool IsActiveBrace(std::int32_t e) const {
    const std::int32_t row = an_.anElemSection.at(Idx(e));
    return row >= 1 && row <= kMaxMaterials && model_.Materials.Rec[row].TrussKind == 2;
  }

  // The solver's own member-end force at end 1, positive in compression:
  // the stored force carries the axial sign factor once.
  double RawAxial(std::int32_t e) const { return run_.runAxialSign * results_.ElemAt(pattern_, e, 1).EndForce[1]; }

  bool ReleaseSupports(bool apply) {
    const std::vector<std::array<double, 7>> applied = AppliedLoads();
    bool released = false;
    // Only a node's own entry, its first, is its support kind's: the plane
    // build holds the node across its plane with an entry of its own,
    // which no reaction in the plane lets go.
    std::vector<bool> seen(Idx(an_.anNodeCount) + 1, false);
    for (std::int32_t s = 1; s <= an_.SupportCount(); ++s) {
      const std::int32_t node = an_.anSupportNode.at(Idx(s));
      RequireNode(node, an_.anNodeCount, "support entry " + Text(s));
      if (seen[Idx(node)]) continue;
      seen[Idx(node)] = true;
      const std::int32_t input = an_.anRenumOld.at(Idx(node));
      if (input < 1 || input > model_.Nodes.Count) continue;
      const OneWayRule rule = RuleOf(model_.Nodes.Rec[input].SupportKind);
      if (rule.component == 0) continue;
      // The nodal force K.d holds the load applied at the node as well; the
      // support itself carries only the rest.
      const auto c = Idx(rule.component);
      const double reaction = results_.NodeAt(pattern_, node).Reaction[c] - applied[Idx(node)][c];
      if (!Releases(rule, reaction)) continue;
      released = true;
      if (apply) Release(rule, an_.anSupportFlag.at(Idx(s)));
    }
    return released;
  }

  std::vector<std::array<double, 7>> AppliedLoads() const {
    std::vector<std::array<double, 7>> applied(Idx(an_.anNodeCount) + 1);
    for (std::int32_t l = 1; l <= an_.LoadEntryCount(); ++l) {
      const std::int32_t node = an_.anLoadEntryNode[Idx(l)];
      RequireNode(node, an_.anNodeCount, "load entry " + Text(l));
      for (std::size_t c = 1; c <= 6; ++c) applied[Idx(node)][c] += an_.anLoadEntryValue.at(Idx(l))[c];
    }
    return applied;
  }

  const ModelTables& model_;
  const int pattern_;
  AnalysisModel& an_;
  const AnalysisRunState& run_;
  const ResultTables& results_;
};

void ClearPattern(ResultTables& results, int pattern) {
  if (results.Holds(pattern)) results.Writable(pattern) = PatternResults{};
}

}  // namespace

bool Checkpoint(int v, const AnalysisRunState& run, const ProgressPoint& progress) {
  if (progress) progress(v);
  return run.runStopFlag == 1;
}

std::array<int, 3> SortAxes(const AnalysisModel& an) {
  RequireSize(an.anElemNode.size(), an.anElemCount, "anElemNode");
  std::int32_t px = 0, py = 0, pz = 0;
  for (std::int32_t e = 1; e <= an.anElemCount; ++e) {
    const auto [a, b] = an.anElemNode[Idx(e)];
    RequireNode(a, an.anNodeCount, "element " + Text(e));
    RequireNode(b, an.anNodeCount, "element " + Text(e));
    const bool sameX = an.anNodeX[Idx(a)] == an.anNodeX[Idx(b)];
    const bool sameY = an.anNodeY[Idx(a)] == an.anNodeY[Idx(b)];
    const bool sameZ = an.anNodeZ[Idx(a)] == an.anNodeZ[Idx(b)];
    if (sameY && sameZ) ++px;
    if (sameX && sameZ) ++py;
    if (sameX && sameY) ++pz;
  }
  // Every test that holds overrides the ones before it.
  std::array<int, 3> axes{0, 1, 2};
  if (px >= py && py >= pz) axes = {2, 1, 0};
  if (px >= pz && pz >= py) axes = {1, 2, 0};
  if (py >= px && px >= pz) axes = {2, 0, 1};
  if (py >= pz && pz >= px) axes = {0, 2, 1};
  if (pz >= px && px >= py) axes = {1, 0, 2};
  if (pz >= py && py >= px) axes = {0, 1, 2};
  return axes;
}

void RenumberNodes(AnalysisModel& an, const AnalysisRunState& run, const ProgressPoint& progress) {
  const std::int32_t n = an.anNodeCount;
  RequireSize(an.anNodeX.size(), n, "anNodeX");
  RequireSize(an.anNodeY.size(), n, "anNodeY");
  RequireSize(an.anNodeZ.size(), n, "anNodeZ");
  // A coordinate that is not a number has no place in an order.
  for (std::int32_t i = 1; i <= n; ++i)
    for (int axis = 0; axis < 3; ++axis)
      if (!std::isfinite(Coordinate(an, axis)[Idx(i)]))
        throw std::invalid_argument("a coordinate of node " + Text(i) + " is not a finite number");
  const std::array<int, 3> axes = SortAxes(an);

  an.anRenumOld.assign(Idx(n) + 1, 0);
  std::iota(an.anRenumOld.begin() + 1, an.anRenumOld.end(), 1);
  std::vector<std::int32_t> order(Idx(n));
  for (int k = 0; k < 3; ++k) {
    const std::vector<double>& key = Coordinate(an, axes[Idx(k)]);
    std::iota(order.begin(), order.end(), 1);
    std::stable_sort(order.begin(), order.end(),
                     [&key](std::int32_t a, std::int32_t b) { return key[Idx(a)] < key[Idx(b)]; });
    for (auto* v : {&an.anNodeX, &an.anNodeY, &an.anNodeZ}) Reorder(*v, order);
    // Without node frames every node is in global axes, and stays so.
    for (auto* v : {&an.anRenumOld, &an.anNodeFrame}) Reorder(*v, order);
    if (Checkpoint(2 * (k + 1) + 2, run, progress)) return;
  }

  FillRenumNew(an);
  TakeNarrowerOrder(an);
  for (std::int32_t e = 1; e <= an.anElemCount; ++e)
    for (auto& node : an.anElemNode[Idx(e)]) node = an.anRenumNew[Idx(node)];  // checked by SortAxes
  RenumberEntries(an.anSupportNode, an.anRenumNew, n, "support entry");
  RenumberEntries(an.anLoadEntryNode, an.anRenumNew, n, "load entry");
  RenumberEntries(an.anSpringNode, an.anRenumNew, n, "spring entry");
}

SolveSequenceOutcome SolveWithReSolves(const ModelTables& model, const CalcInputs& in, CalcRun& state,
                                       AnalysisModel& an, const SectionRows& rows, AnalysisRunState& run,
                                       ResultTables& results, const ProgressPoint& progress,
                                       Zenk3D_Engine::SolverWorkspace& workspace) {
  SolveSequenceOutcome out;
  state.reSolvePasses = 0;
  state.reSolveConverged = true;

  // Solves once; true when the solve succeeded and its results stand.
  auto solve = [&]() {
    Zenk3D_Engine::SolveCaseOutcome o =
        Zenk3D_Engine::SolveCase(an, rows, in.curPattern, run, results, progress, workspace);
    out.allPatternsCleared = out.allPatternsCleared || o.allPatternsCleared;
    if (!o.error.empty()) out.error = o.error;
    out.overLimitNodes = std::move(o.overLimitNodes);
    if ((IsOverLimit(run.runState) || run.runState == RunStateCode::Singular) && run.runBadNode >= 1 &&
        run.runBadNode <= an.anNodeCount)
      run.runBadNode = an.anRenumOld.at(Idx(run.runBadNode));
    return o.solved && run.runStopFlag != 1;
  };

  try {
    // Neither the one-way supports nor the braces that a re-solve lets go
    // hold a turn: the spins are those of the first solve.
    HoldSpinsInPlace(an, rows);
    if (!solve()) {
      state.reSolveConverged = !state.reSolveNeeded;
      return out;
    }
    if (state.reSolveNeeded) {
      // Converged only once a check of a successful solve finds nothing to
      // change; after the last allowed re-solve that check is made but
      // acted on no more.
      state.reSolveConverged = false;
      ReSolvePass pass(model, in.curPattern, an, run, results);
      for (int p = 1;; ++p) {
        // The reactions of a solve whose results do not balance (a
        // mechanism that only the solve's rounding held) are not the
        // structure's: nothing is let go on their strength, and the run is
        // refused as those results are, not told that its re-solves did not
        // converge.
        if (run.runState == RunStateCode::Success &&
            !CheckEquilibrium(an, rows, results.Of(in.curPattern), run, workspace.remaining).Balanced()) {
          state.reSolveConverged = true;
          break;
        }
        const bool act = p <= kMaxReSolvePasses;
        if (!pass.Run(act)) {
          state.reSolveConverged = true;
          break;
        }
        if (!act) break;
        ++state.reSolvePasses;
        if (!solve()) return out;
      }
    }

    PatternResults& mine = results.Writable(in.curPattern);
    for (std::int32_t e = 1; e <= an.anElemCount; ++e) mine.ElemSection.at(Idx(e)) = an.anElemSection.at(Idx(e));
  } catch (const std::bad_alloc&) {
    run.runState = RunStateCode::OutOfMemory;
    ClearPattern(results, in.curPattern);
    return out;
  } catch (const std::exception& e) {
    run.runState = solver::IsShortOfResources(e) ? RunStateCode::OutOfMemory : RunStateCode::Error;
    out.error = platform::MessageText(e);
    ClearPattern(results, in.curPattern);
    return out;
  }
  if (Checkpoint(100, run, progress)) {
    ClearPattern(results, in.curPattern);
    return out;
  }
  out.solved = true;
  return out;
}

SolveSequenceOutcome SolveWithReSolves(const ModelTables& model, const CalcInputs& in, CalcRun& state,
                                       AnalysisModel& an, const SectionRows& rows, AnalysisRunState& run,
                                       ResultTables& results, const ProgressPoint& progress) {
  Zenk3D_Engine::SolverWorkspace workspace;
  return SolveWithReSolves(model, in, state, an, rows, run, results, progress, workspace);
}

}  // namespace frame

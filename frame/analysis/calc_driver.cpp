#include "frame/analysis/calc_driver.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <exception>
#include <new>
#include <string>
#include <vector>

#include "common/solver/run_shortage.h"
#include "frame/analysis/analysis_build.h"
#include "frame/analysis/analysis_supports.h"
#include "frame/analysis/equilibrium_check.h"
#include "frame/analysis/mechanism_refusal.h"
#include "frame/analysis/member_results.h"
#include "frame/analysis/run_fault.h"
#include "frame/analysis/section_rows.h"
#include "frame/analysis/shown_digits_check.h"
#include "frame/analysis/solve_sequence.h"
#include "frame/analysis/solver_workspace.h"
#include "frame/document/frame_model.h"
#include "platform/core/message_text.h"

namespace frame {
namespace {

std::size_t Idx(std::int32_t i) { return static_cast<std::size_t>(i); }

// The member segments of the run in their place and with the displacements
// of a solve over a limit (solver node numbers), and the model they belong to.
OverLimitShape MakeOverLimitShape(const ModelTables& model, const AnalysisModel& an, int pattern,
                                  const std::vector<NodeResult>& nodes) {
  OverLimitShape shape;
  shape.Pattern = pattern;
  for (std::int32_t e = 1; e <= an.anElemCount; ++e) {
    const std::int32_t member = an.anElemSource.at(Idx(e));
    if (member < 1 || an.anElemSection.at(Idx(e)) <= 0) continue;  // a link, or a brace switched off
    OverLimitShape::Segment s;
    s.Member = member;
    for (std::size_t end = 0; end < 2; ++end) {
      const std::int32_t node = an.anElemNode.at(Idx(e))[end];
      const std::int32_t input = an.anRenumOld.at(Idx(node));
      s.Node[end] = input <= model.Nodes.Count ? input : 0;
      s.At[end] = {an.anNodeX.at(Idx(node)), an.anNodeY.at(Idx(node)), an.anNodeZ.at(Idx(node))};
      const NodeResult& d = nodes.at(Idx(node));
      s.Moved[end] = {d.Dx, d.Dy, d.Dz};
      shape.LargestDisplacement = std::max(shape.LargestDisplacement, d.Dabs);
    }
    shape.Segments.push_back(s);
  }
  shape.Outline = OutlineOf(model);
  return shape;
}

// The first coordinate, nodal load or spring of the built analysis model
// that is not a finite number, said for the user with the input node it
// belongs to; empty when all are. The data check keeps every input far
// inside the range of numbers; what it cannot see (accelerations typed
// since, products of several large inputs) is caught here, before the
// solver takes it.
std::string FirstNonFiniteInput(const ModelTables& model, const CalcInputs& in, const CalcRun& state,
                                const AnalysisModel& an) {
  auto finite = [](const auto& values) {
    for (const double v : values) {
      if (!std::isfinite(v)) return false;
    }
    return true;
  };
  auto nodeName = [&](std::int32_t n) {
    const int input = InputNodeOf(model, in, state, n);
    return input >= 1 ? "節点No" + std::to_string(input) : "解析節点" + std::to_string(n);
  };
  for (std::int32_t n = 1; n <= an.anNodeCount; ++n) {
    const std::size_t at = Idx(n);
    if (at >= an.anNodeX.size() || at >= an.anNodeLoad.size()) break;
    if (!finite(std::array<double, 3>{an.anNodeX[at], an.anNodeY[at], an.anNodeZ[at]})) {
      return nodeName(n) + "の座標が数値の範囲を超えました．座標を確認してください．";
    }
    if (!finite(an.anNodeLoad[at])) {
      return nodeName(n) + "の荷重が数値の範囲を超えました．荷重・質量・密度と加速度(ＧＸ，ＧＹ，ＧＺ)を確認してください．";
    }
  }
  for (std::int32_t i = 1; i <= an.SpringCount(); ++i) {
    if (!finite(an.anSpringK[Idx(i)])) {
      return nodeName(an.anSpringNode[Idx(i)]) + "のバネ定数が数値の範囲を超えました．";
    }
  }
  return {};
}

// Whether every value the pattern shows is right to its last digit; a run
// whose solve could not make them so is refused, naming where it fell short.
bool ShownDigitsHeld(FrameModel& doc, AnalysisRunState& run, const CalcInputs& in, const CalcRun& state,
                     const SectionRows& rows) {
  const Zenk3D_Engine::SolverWorkspace& ws = Zenk3D_Engine::WorkspaceOf(doc);
  const ShownDigitsCheck digits = CheckShownDigits(doc.Model, doc.Analysis, rows, doc.Results.Of(in.curPattern),
                                                   ws.remaining, ws.remainingFactor, in.sigDigits);
  if (digits.Held()) return true;
  run.runState = RunStateCode::Unbalanced;
  doc.Fault = ShownDigitsFault(doc.Model, in, state, doc.Analysis, rows, digits);
  return false;
}

// A displacement over a limit is the structure's only where the solve found
// its displacements: one whose refinement found no bound on their error (a
// member far softer than the others beside them, say) can be off by orders
// of magnitude, and the run is refused as the unfinished solve it is.
void RefuseUnfoundOverLimit(FrameModel& doc, AnalysisRunState& run, const CalcInputs& in, const CalcRun& state) {
  if (!IsOverLimit(run.runState) || Zenk3D_Engine::WorkspaceOf(doc).remainingFactor > 0) return;
  const SectionRows rows = BuildSectionRows(doc.Model);
  run.runState = RunStateCode::Unbalanced;
  doc.Fault = UnfinishedSolveFault(doc.Model, in, state, doc.Analysis, rows, 0);
  doc.OverLimit = OverLimitShape{};
}

// Steps 10 and 11 onwards: loaded-node entries, section rows, link
// elements, renumbering, solve with re-solves and the member results.
// Returns true when the pattern's results are complete.
bool SolveAndFinish(FrameModel& doc, AnalysisRunState& run, const CalcInputs& in, CalcRun& state,
                    const ProgressPoint& progress) {
  ModelTables& model = doc.Model;
  AnalysisModel& an = doc.Analysis;
  BuildLoadEntries(an);
  const SectionRows rows = BuildSectionRows(model, state);
  const std::vector<std::int32_t> firstLink = BuildLinkElements(an, model.Joints, state);
  for (int j = 1; j <= model.Joints.Count && j < static_cast<int>(firstLink.size()); ++j) {
    model.Joints.Rec[j].FirstLinkElem = firstLink[static_cast<std::size_t>(j)];
  }
  HoldOutOfPlane(an, doc.FramePlane);
  if (std::string fault = FirstNonFiniteInput(model, in, state, an); !fault.empty()) {
    run.runState = RunStateCode::NotFinite;
    state.error = std::move(fault);
    return false;
  }
  if (Checkpoint(2, run, progress)) return false;
  RenumberNodes(an, run, progress);
  if (run.runStopFlag == 1) return false;
  // The solver's band and the factors of an earlier pattern of the same
  // structure are kept with the model.
  SolveSequenceOutcome solved =
      SolveWithReSolves(model, in, state, an, rows, run, doc.Results, progress, Zenk3D_Engine::WorkspaceOf(doc));
  if (IsOverLimit(run.runState) && !solved.overLimitNodes.empty()) {
    doc.OverLimit = MakeOverLimitShape(model, an, in.curPattern, solved.overLimitNodes);
  }
  if (solved.allPatternsCleared) {
    for (int p = 1; p <= kMaxLoadPatterns; ++p) model.Patterns.Rec[p].Solved = 0;
  }
  if (!solved.error.empty()) state.error = solved.error;
  if (run.runState == RunStateCode::Singular) {
    doc.Fault = SingularFault(model, in, state, an, run.runBadNode, run.runBadDof);
  }
  if (!solved.solved) return false;
  // A solve that lost the digits of its softer members ends without a sign
  // of trouble; its results do not balance, and are never shown.
  const EquilibriumCheck balance =
      CheckEquilibrium(an, rows, doc.Results.Of(in.curPattern), run, Zenk3D_Engine::WorkspaceOf(doc).remaining);
  if (!balance.Balanced()) {
    run.runState = RunStateCode::Unbalanced;
    doc.Fault = balance.SolveUnfinished() ? UnfinishedSolveFault(model, in, state, an, rows, balance.RemainingElement)
                                          : UnbalancedFault(model, in, state, an, rows, balance);
    return false;
  }
  const MemberResultsEnd end = CalcMemberResults(model, doc.ClcSet, in, state, an, run, doc.Results, progress);
  // A result out of the range of numbers ends the run abnormally: it is
  // never shown or kept as a result.
  if (end == MemberResultsEnd::NotFinite) run.runState = RunStateCode::NotFinite;
  if (end != MemberResultsEnd::Completed) return false;
  return ShownDigitsHeld(doc, run, in, state, rows);
}

}  // namespace

void Calc_Zenk_Model(FrameModel& doc, AnalysisRunState& run, const CalcInputs& in, CalcRun& state,
                     const ProgressPoint& progress) {
  const int p = in.curPattern;
  if (p < 1 || p > kMaxLoadPatterns) {
    run.runState = RunStateCode::Error;
    state.error = "荷重パターン番号が範囲外です";
    return;
  }
  // The pattern is not solved while it is calculated; it is marked solved
  // only when everything below completed.
  doc.Model.Patterns.Rec[p].Solved = 0;
  doc.OverLimit = OverLimitShape{};
  doc.Fault = RunFault{};
  state = CalcRun{};
  // The other patterns' results are read through the analysis model they
  // were computed with; a run that does not complete must leave it to them.
  AnalysisModel previous = doc.Analysis;
  try {
    // Without supports (state 5) the build ends the run; it falls through to
    // the clean-up below like every other end.
    if (BuildAnalysisModel(doc.Model, in, state, doc.Analysis, run)) {
      NormalizePinSupportNames(doc.Model.Nodes);
      if (SolveAndFinish(doc, run, in, state, progress) && run.runState == RunStateCode::Success && run.runStopFlag != 1) {
        doc.Model.Patterns.Rec[p].Solved = 1;
        doc.Results.Writable(p).Basis = ResultBasis{doc.Model.Units, run.runAxialSign};
      }
      if (!RefuseAsMechanism(doc, run, in, state)) RefuseUnfoundOverLimit(doc, run, in, state);
      // A node inside a member or a link node is named by the input node it
      // stands for.
      if (IsOverLimit(run.runState) || run.runState == RunStateCode::Singular) {
        run.runBadNode = InputNodeOf(doc.Model, in, state, run.runBadNode);
      }
    }
  } catch (const std::bad_alloc&) {
    run.runState = RunStateCode::OutOfMemory;
    state.error.clear();
  } catch (const std::exception& e) {
    run.runState = solver::IsShortOfResources(e) ? RunStateCode::OutOfMemory : RunStateCode::Error;
    state.error = platform::MessageText(e);
  }
  doc.StructureMass = state.totalMass;
  // A pattern that did not complete keeps no results of this or an earlier run.
  if (doc.Model.Patterns.Rec[p].Solved != 1) {
    doc.Results.Clear(p);
    bool othersSolved = false;
    for (int q = 1; q <= kMaxLoadPatterns; ++q) othersSolved = othersSolved || doc.Model.Patterns.Rec[q].Solved == 1;
    doc.Analysis = othersSolved ? std::move(previous) : AnalysisModel{};
  }
}

}  // namespace frame

#include "frame/analysis/calc_driver.h"

#include <exception>

#include "frame/analysis/analysis_build.h"
#include "frame/analysis/analysis_supports.h"
#include "frame/analysis/member_results.h"
#include "frame/analysis/section_rows.h"
#include "frame/analysis/solve_sequence.h"
#include "frame/document/frame_model.h"
#include "frame/document/unit_factors.h"

namespace frame {
namespace {

// Steps 10 and 11 onwards: loaded-node entries, section rows, link
// elements, renumbering, solve with re-solves and the member results.
// Returns true when the pattern's results are complete.
bool SolveAndFinish(FrameModel& doc, AnalysisRunState& run, const CalcInputs& in, CalcRun& state,
                    const ProgressPoint& progress) {
  ModelTables& model = doc.Model;
  AnalysisModel& an = doc.Analysis;
  BuildLoadEntries(an);
  const SectionRows rows = BuildSectionRows(model.Materials, LengthFactor(model.Units.Length),
                                            ForceFactor(model.Units.Force), state);
  const std::vector<std::int32_t> firstLink = BuildLinkElements(an, model.Joints, state);
  for (int j = 1; j <= model.Joints.Count && j < static_cast<int>(firstLink.size()); ++j) {
    model.Joints.Rec[j].FirstLinkElem = firstLink[static_cast<std::size_t>(j)];
  }
  if (Checkpoint(2, run, progress)) return false;
  RenumberNodes(an, run, progress);
  if (run.runStopFlag == 1) return false;
  const SolveSequenceOutcome solved = SolveWithReSolves(model, in, state, an, rows, run, doc.Results, progress);
  if (solved.allPatternsCleared) {
    for (int p = 1; p <= kMaxLoadPatterns; ++p) model.Patterns.Rec[p].Solved = 0;
  }
  if (!solved.error.empty()) state.error = solved.error;
  if (!solved.solved) return false;
  return CalcMemberResults(model, doc.ClcSet, in, state, an, run, doc.Results, progress) ==
         MemberResultsEnd::Completed;
}

}  // namespace

void Calc_Zenk_Model(FrameModel& doc, AnalysisRunState& run, const CalcInputs& in, CalcRun& state,
                     const ProgressPoint& progress) {
  const int p = in.curPattern;
  if (p < 1 || p > kMaxLoadPatterns) {
    run.runState = kRunError;
    state.error = "荷重パターン番号が範囲外です";
    return;
  }
  // The pattern is not solved while it is calculated; it is marked solved
  // only when everything below completed.
  doc.Model.Patterns.Rec[p].Solved = 0;
  state = CalcRun{};
  // The other patterns' results are read through the analysis model they
  // were computed with; a run that does not complete must leave it to them.
  AnalysisModel previous = doc.Analysis;
  try {
    // Without supports (state 5) the build ends the run; it falls through to
    // the clean-up below like every other end.
    if (BuildAnalysisModel(doc.Model, in, state, doc.Analysis, run)) {
      NormalizePinSupportNames(doc.Model.Nodes);
      if (SolveAndFinish(doc, run, in, state, progress) && run.runState == kRunSuccess && run.runStopFlag != 1) {
        doc.Model.Patterns.Rec[p].Solved = 1;
        doc.Results.Writable(p).Basis = ResultBasis{doc.Model.Units, run.runAxialSign};
      }
    }
  } catch (const std::exception& e) {
    run.runState = kRunError;
    state.error = e.what();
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

/*
 * Runs the calculation driver on a small cantilever and checks what a run that does not finish
 * leaves behind. Cantilever builds the document, and RunPattern takes one pattern through data
 * check, run inputs and Calc_Zenk_Model. The tests then read the pattern's Solved flag, the stored
 * results and the analysis model, which all live in the same document, so a second run can disturb
 * what the first one left.
 */
#include "frame/analysis/calc_driver.h"

#include <gtest/gtest.h>

#include <memory>

#include "frame/analysis/calc_command.h"
#include "frame/document/frame_doc.h"
#include "tests/frame/analysis/cantilever_model.h"

namespace frame {
namespace {

// A cantilever along Z, fixed at node 1, loaded at its tip in patterns 1
// and 2.
std::unique_ptr<FrameDoc> Cantilever() {
  auto doc = std::make_unique<FrameDoc>();
  ModelTables& m = doc->Model.Model;
  m.Units = {0, 2, 0, 0};  // mm:deg, N, mm
  testsupport::MakeCantilever(m);
  MaterialRecord& mat = m.Materials.Rec[1];
  mat.Strength = {235, 235, 235, 135, 135};
  for (int p : {1, 2}) m.Patterns.Rec[p].Loads.PointLoad[2] = {1000.0 * p, 0, 0};
  doc->Model.ClcSet.TxtBunkatu = 4;
  return doc;
}

// False means either a refused data check or a run that left the pattern unsolved, so a test that
// needs the cause must also look at run.runState.
bool RunPattern(FrameDoc& doc, int pattern, const ProgressPoint& progress, AnalysisRunState& run) {
  doc.Model.Model.Patterns.Current = static_cast<std::int16_t>(pattern);
  doc.Model.Model.PLoadWork.Loads = doc.Model.Model.Patterns.Rec[pattern].Loads;
  const CalcDataCheck check = CheckCalcData(doc.Model.Model, doc.Model.ClcSet);
  if (!check.Passed) return false;
  CalcInputs in = MakeCalcInputs(doc.Model.Model, check, 4);
  in.curPattern = pattern;
  CalcRun state;
  // The caller's run state may carry a stop request from an earlier run, so it is cleared first.
  run.runStopFlag = 0;
  Calc_Zenk_Model(doc.Model, run, in, state, progress);
  return doc.Model.Model.Patterns.Rec[pattern].Solved == 1;
}

TEST(CalcDriver, AStoppedRunLeavesTheOtherPatternsAndTheirAnalysisModel) {
  auto doc = Cantilever();
  AnalysisRunState run;
  ASSERT_TRUE(RunPattern(*doc, 1, {}, run));
  // Both are copies, so the comparisons below see any change the second run makes to the document.
  const AnalysisModel solvedWith = doc->Model.Analysis;
  const NodeResult tip = doc->Model.Results.NodeAt(1, doc->Model.Analysis.anRenumNew.at(2));
  // PL^3 / 3EI for the tip load of pattern 1.
  EXPECT_NEAR(tip.Dx, 1000.0 * 27e9 / (3 * 205000 * 1e8), 1e-9);

  EXPECT_FALSE(RunPattern(*doc, 2, [&run](int) { run.runStopFlag = 1; }, run));
  EXPECT_EQ(doc->Model.Model.Patterns.Rec[1].Solved, 1);
  EXPECT_FALSE(doc->Model.Results.Holds(2));
  EXPECT_TRUE(doc->Model.Analysis == solvedWith);
  EXPECT_EQ(doc->Model.Results.NodeAt(1, doc->Model.Analysis.anRenumNew.at(2)), tip);
}

TEST(CalcDriver, AFailedRunWithNothingElseSolvedLeavesNoAnalysisModel) {
  auto doc = Cantilever();
  // Node 1 is freed and node 2 held along X only, which leaves nothing against movement in Y or Z.
  doc->Model.Model.Nodes.Rec[1].SupportKind = "自由";
  doc->Model.Model.Nodes.Rec[2].SupportKind = "Ｘ固定";  // a mechanism
  AnalysisRunState run;
  EXPECT_FALSE(RunPattern(*doc, 1, {}, run));
  EXPECT_EQ(run.runState, RunStateCode::Singular);
  EXPECT_EQ(doc->Model.Analysis.anNodeCount, 0);
  EXPECT_FALSE(doc->Model.Results.Holds(1));
}

}  // namespace
}  // namespace frame

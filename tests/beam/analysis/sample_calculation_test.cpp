// The sample beam the program folder ships, read as the open command reads
// it and calculated as the continuous calculation runs it: every pattern
// passes the checks and the solve, keeps its results while the others are
// calculated, and fills the result table; the moving loads step across the
// beam and back.

#include <gtest/gtest.h>

#include <string>

#include "beam/analysis/calc_run.h"
#include "beam/document/beam_model_ops.h"
#include "beam/files/beam_files.h"
#include "beam/results/result_table.h"
#include "tests/support/test_paths.h"

namespace beam {
namespace {

CalcSettings SampleSettings(const BeamModel& m) {
  CalcSettings s;
  s.Divisions = 4;
  s.UseShearArea = true;
  s.GV = m.Patterns.Rec[m.Patterns.Current].GV;
  s.Factors = UnitFactorsOf(m.Units);
  return s;
}

// The patterns the sample fills: those with a name or loads.
bool Used(const BeamLoadPattern& p) {
  return !p.Name.empty() || p.Loads.TrapCount > 0;
}

TEST(SampleCalculation, EveryPatternOfTheSampleCalculates) {
  BeamModel m = ReadBeamFile(testsupport::ProgramDir() + "/Sample/sample.ZB12", {}).Model;
  ASSERT_GT(m.Nodes.Count, 0);
  FemModel fem;
  int calculated = 0;
  for (int p = 1; p <= kMaxLoadPatterns; ++p) {
    if (!Used(m.Patterns.Rec[p])) continue;
    SCOPED_TRACE("pattern " + std::to_string(p));
    StoreLoadWork(m);
    m.Patterns.Current = static_cast<std::int16_t>(p);
    LoadLoadWork(m);
    const CalcSettings s = SampleSettings(m);
    const CalcChecks checks = CheckCalcData(m, s);
    ASSERT_FALSE(checks.Refusal) << checks.Refusal->Box.text;
    const CalcOutcome o = RunCalculation(m, fem, s);
    ASSERT_EQ(o.RunState, CalcRunState::Passed) << (o.Failure ? o.Failure->Box.text : "");
    ++calculated;
    ResultTableSettings t;
    t.Factors = s.Factors;
    t.Captions = UnitCaptionsOf(m.Units);
    const ResultTable table = DspGridRes(m, t);
    EXPECT_EQ(static_cast<int>(table.Cells.size()), m.Results.RowCount + 1);
    EXPECT_GT(table.Maxima.Reaction, 0);
    EXPECT_GT(table.Maxima.Moment, 0);
  }
  EXPECT_GE(calculated, 3);
  for (int p = 1; p <= kMaxLoadPatterns; ++p)
    EXPECT_EQ(m.Patterns.Rec[p].ClcFlag > 0, Used(m.Patterns.Rec[p])) << p;

  // The moving loads step forward a few times and return to the start.
  ASSERT_TRUE(StepButtonsEnabled(m.MoveNodes));
  const StepStartPositions start = RecordStepStart(m.MoveNodes);
  for (int step = 0; step < 4; ++step) {
    StepBasePoints(m, 1, start);
    EXPECT_EQ(RunCalculation(m, fem, SampleSettings(m)).RunState, CalcRunState::Passed) << step;
  }
  StepBasePoints(m, 2, start);
  EXPECT_EQ(m.MoveNodes.BaseX, start);
  EXPECT_EQ(RunCalculation(m, fem, SampleSettings(m)).RunState, CalcRunState::Passed);
}

}  // namespace
}  // namespace beam

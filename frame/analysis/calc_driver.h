#pragma once
// Calc_Zenk_Model: one analysis run of the current load pattern, from the
// model tables to the result tables.

#include "frame/analysis/calc_run.h"
#include "frame/analysis/run_state.h"

namespace frame {

struct FrameModel;

// Builds the analysis model from model.Model, solves the pattern in.curPattern
// with its re-solves and computes the member results. run.runState tells how
// it ended; the pattern is marked solved (Solved = 1) only when everything
// completed. Reports progress through progress and honours run.runStopFlag.
void Calc_Zenk_Model(FrameModel& model, AnalysisRunState& run, const CalcInputs& in, CalcRun& state,
                     const ProgressPoint& progress);

}  // namespace frame

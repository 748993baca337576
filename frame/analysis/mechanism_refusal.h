#pragma once
// A run about to be refused for what its results show (a displacement or
// turn over its limit, forces that do not balance, digits the solve could
// not carry) is refused as a mechanism instead when the structure has a
// mode that only the token stiffnesses, or the rounding of the solve, hold:
// then its results say nothing of loads or strength, and the user is told
// the node and the direction that nothing holds.

#include "frame/analysis/calc_run.h"
#include "frame/analysis/run_state.h"
#include "frame/document/frame_model.h"

namespace frame {

// After the solve and the checks of its results, before the bad node is
// turned into an input node: turns a refusal of state 3, 6 or of the
// balance into state 1 with the fault of the mechanism. Returns whether it
// did.
bool RefuseAsMechanism(FrameModel& doc, AnalysisRunState& run, const CalcInputs& in, CalcRun& state);

}  // namespace frame

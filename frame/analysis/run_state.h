#pragma once
// The state one analysis run shares between the Calculate command, the
// analysis driver, the solver and the centre-of-gravity command, and the
// progress protocol through which a run reports how far it has come and
// learns that the user stopped it.

#include <cstdint>
#include <functional>

namespace frame {

// How a run ended. The numbers are the state codes the analysis has always
// reported, and stay so for anything that reads a state as a number.
enum class RunStateCode : std::int32_t {
  Success = 0,
  Singular = 1,           // singular stiffness: missing support or mechanism
  ZeroLength = 2,         // an element of length zero
  DispOverLimit = 3,      // total displacement of runBadNode over runDispLimit
  Error = 4,              // run-time error (the cause in CalcRun::error)
  NoSupports = 5,
  RotationOverLimit = 6,  // a rotation of runBadNode over 3.14 rad
  OutOfMemory = 7,        // an allocation of the run failed
  NotFinite = 8,          // a value of the run left the range of numbers (where, in CalcRun::error)
  Stopped = 9,
  Unbalanced = 10,        // the results do not balance: a stiffness far beyond the others lost the solve its digits
};

// A run that found the structure unsound at a place of the model, which
// the picture marks: a mechanism (the node and direction of the zero
// pivot) or results that do not balance (the node where they fail most).
constexpr bool MarksFault(RunStateCode state) {
  return state == RunStateCode::Singular || state == RunStateCode::Unbalanced;
}

// A run whose state is above success: the picture marks it as abnormal.
constexpr bool IsAbnormal(RunStateCode state) { return state != RunStateCode::Success; }

// A run that ended with a displacement or rotation over its limit: the
// structure was solved, but moves too far for its results to be used.
constexpr bool IsOverLimit(RunStateCode state) {
  return state == RunStateCode::DispOverLimit || state == RunStateCode::RotationOverLimit;
}

struct AnalysisRunState {
  RunStateCode runState = RunStateCode::Success;
  std::int32_t runBadNode = 0;
  std::int32_t runBadDof = 0;  // of state 1: the degree of freedom 1..6 of runBadNode whose pivot is zero
  std::int32_t runDispLimit = 100000;  // the integer nearest to length factor x 100000
  std::int16_t runAxialSign = 1;
  std::int32_t runMySign = 1;
  std::int32_t runMzSign = 1;
  std::int16_t runStopFlag = 0;  // 0 running, 1 stopped, 2 cancelled before the run
  std::int16_t batchMode = 0;    // -1 during a continuous calculation
  std::int16_t batchStep = 1;
  std::int16_t batchCount = 1;
  double runGX = 0, runGY = 0, runGZ = 0;
  std::int32_t lastSolveNodeCount = 0;
  std::int32_t lastSolveElemCount = 0;
};

// Called at each progress point with the step value 0..100 (the step bar;
// the overall bar is that value + (batchStep - 1) x 120). It lets pending
// user-interface events run; afterwards the run reads runStopFlag and leaves
// when it is 1. An empty callback reports nothing.
using ProgressPoint = std::function<void(int stepValue)>;

}  // namespace frame

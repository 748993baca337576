#pragma once
// The logic of the Calculate command: the data check that refuses a model
// the analysis cannot take, the questions before a slow or unreliable run,
// the run inputs, and the messages that tell the user how a run ended. The
// window's handler shows what these return; nothing here opens a box.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "frame/analysis/calc_run.h"
#include "frame/analysis/run_state.h"
#include "frame/document/analysis_tables.h"
#include "frame/document/frame_settings.h"
#include "frame/document/model_settings.h"
#include "frame/document/model_tables.h"
#include "platform/core/message_box.h"

namespace frame {

// The 30 support kinds a node may carry, in the order of the support list.
const std::vector<std::string>& SupportKindNames();
// True for one of the 30 names, or the half-width pin name of older files
// that the analysis turns into "ピン支持".
bool IsKnownSupportKind(const std::string& kind);

// Pages the window turns to with a refusal; -1 leaves a tab as it is.
struct CalcCheckPages {
  int TabMain = -1;
  int TabPre = -1;
  int TabLoad = -1;
  bool BeforeMessage = false;  // the material refusals turn the page first
};

struct CalcDataCheck {
  bool Passed = false;
  platform::MsgShown Refusal;  // when not passed
  CalcCheckPages Pages;
  std::int16_t StopFlag = 2;  // what runStopFlag becomes after a refusal
  // The length of every member 1..count (slot 0 unused) and one tenth of the
  // shortest of them; complete only when the check passed.
  std::vector<double> MemberLengths;
  double LinkOffset = 99999999;
};

// The data check before a run, in the order the user meets the faults:
// nodes and members present; each member's nodes, material number, length
// and section; each node's support kind and its spring, column-base or
// forced-displacement values; the joints' nodes and reference members; the
// trapezoid sets of the current pattern's working loads. The first fault is
// refused with a message that names its row.
CalcDataCheck CheckCalcData(const ModelTables& m, const ClcSettings& clc);

// The question asked before a run with the lowest accuracy on a small
// model; nothing when no question is due.
std::optional<platform::MsgShown> AccuracyQuestion(const ClcSettings& clc, int elemCount);

// The subdivision limit: K = divisions x member count above 4000 refuses,
// above 1000 asks (only on the first pattern of a continuous calculation).
enum class SubdivisionCheck { Run, Ask, Refuse };
struct SubdivisionOutcome {
  SubdivisionCheck Check = SubdivisionCheck::Run;
  platform::MsgShown Message;
};
SubdivisionOutcome CheckSubdivision(int divisions, int elemCount, const AnalysisRunState& run);

// Divisions in use: the setting, raised to 1 when smaller.
int DivisionsInUse(std::int16_t setting);

// The integer nearest to length factor x 100000.
std::int32_t DisplacementLimit(std::int16_t lengthCode);

// The run inputs of the current pattern from a passed data check. The sign
// switches are left off; the command takes them from the settings
// (SignSwitchesOf).
CalcInputs MakeCalcInputs(const ModelTables& m, const CalcDataCheck& check, int divisions);

// The sign switches of the options and image settings.
SignSwitches SignSwitchesOf(const FrameSettings& settings);

// The message shown right after the run for the states that leave no
// results (1, 2, 4, 5, 7, 8, 10; any state this program does not know is
// reported as the run-time error, followed by its cause when the run gave
// one). A singular stiffness names the place and direction where it was
// found, results that did not balance the member whose stiffness is to
// blame, when the run's fault knows them. Nothing for 0, 3, 6 and 9.
std::optional<platform::MsgShown> RunStateMessage(RunStateCode runState, const std::string& error = "",
                                                  const RunFault& fault = {});

// True for the states whose results are shown: only a completed run (0).
bool RunHasResults(RunStateCode runState);

// The message of states 3 and 6: the results are not shown, the picture
// shows where the structure moves.
std::optional<platform::MsgShown> ResultWarning(const AnalysisRunState& run);

// The message shown after the results when the re-solves of one-way
// supports and braces ended without settling.
std::optional<platform::MsgShown> ReSolveWarning(const CalcRun& state);

// The message of a run stopped by the user.
platform::MsgShown StoppedMessage();

}  // namespace frame

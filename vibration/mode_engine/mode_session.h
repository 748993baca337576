#pragma once
// The rules of the mode window around its results, without the window:
// when results are shown, unsaved or held back from drawing, how many
// modes the engine computes, and what Calculate and the critical damping
// say when there is nothing to calculate.
//
// Results and the conditions they were computed on always go together: a
// change of a condition drops them, a run that was stopped or failed leaves
// the previous ones, a run that found no mode drops them, and the critical
// damping, which computes into tables of its own, leaves them as they are
// (it only makes the window unsaved, as the result file keeps its
// coefficients).

#include <optional>
#include <string>

#include "vibration/mode_engine/mode_engine.h"

namespace vibration::mode {

// The calculation method's name that every output shows under "計算方法".
inline constexpr char kCalcMethodName[] = "標準";

struct ModeResultFlags {
  bool Present = false;  // the mode list and the mode shapes belong to the current conditions
  bool Unsaved = false;
  bool Held = true;      // no drawing (while a structure or a result is being read)
};

void OnConditionChanged(ModeResultFlags& f);
// A Calculate that ran: stopped leaves everything; otherwise the window is
// unsaved and the results are present when the run gave modes.
void OnCalculated(ModeResultFlags& f, bool stopped, const EngineRun& run, int modesKept);
void OnCriticalDamping(ModeResultFlags& f, bool found);
void OnResultOpened(ModeResultFlags& f);
void OnSaved(ModeResultFlags& f);

// Modes the engine computes for a requested count: twice as many with the
// omit switch (room for the ones it leaves out), at most the rows.
int EngineModeCount(int requested, bool omitSwitch, int rows);

// The message of Calculate or of the critical damping when no structure
// was handed over; nothing when there is one.
std::optional<std::string> NoStructureMessage(bool hasStructure);
inline constexpr char kNoStructureMessage[] = "構造データがありません。構造解析プログラムから振動解析を起動してください。";

}  // namespace vibration::mode

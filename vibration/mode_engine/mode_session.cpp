/*
 * Keeps the flags of the mode window in step with its events; the functions hold no state and
 * change only the flags passed in.
 */
#include "vibration/mode_engine/mode_session.h"

#include <algorithm>

namespace vibration::mode {

void OnConditionChanged(ModeResultFlags& f) {
  f.Present = false;
  f.Unsaved = true;
}

void OnCalculated(ModeResultFlags& f, bool stopped, const EngineRun& run, int modesKept) {
  if (stopped) return;
  f.Unsaved = true;
  f.Present = run.Status == EngineStatus::Solved && modesKept > 0;
}

void OnCriticalDamping(ModeResultFlags& f, bool found) {
  if (found) f.Unsaved = true;
}

void OnResultOpened(ModeResultFlags& f) {
  f.Present = true;
  f.Unsaved = false;
  f.Held = false;
}

void OnSaved(ModeResultFlags& f) { f.Unsaved = false; }

int EngineModeCount(int requested, bool omitSwitch, int rows) {
  // For 10 modes with the omit switch and 15 rows, 20 is cut to 15; a negative request gives 0.
  return std::max(0, std::min(omitSwitch ? 2 * requested : requested, rows));
}

std::optional<std::string> NoStructureMessage(bool hasStructure) {
  if (hasStructure) return std::nullopt;
  return std::string(kNoStructureMessage);
}

}  // namespace vibration::mode

/*
 * Shifts a fixed array by one on each push and pop, and judges emptiness by entry 0 alone.
 */
#include "common/drawing/view_history.h"

#include <algorithm>

namespace drawing {

void Push_View_Rireki(ViewHistory& history, const ViewRirekiEntry& current) {
  std::move_backward(history.begin(), history.end() - 1, history.end());
  history[0] = current;
}

bool HasPreviousView(const ViewHistory& history) { return history[0].Zoom > 0; }

std::optional<ViewRirekiEntry> PopPreviousView(ViewHistory& history) {
  if (!HasPreviousView(history)) return std::nullopt;
  const ViewRirekiEntry e = history[0];
  std::move(history.begin() + 1, history.end(), history.begin());
  // The shift leaves a duplicate in the last slot; uncleared, repeated pops would never empty the
  // history.
  history.back() = {};
  return e;
}

}  // namespace drawing

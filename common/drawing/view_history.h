#pragma once
// The history of views that the previous-view button walks back through.
// Eleven entries, the newest first; there is no forward history. Every
// command that is about to change the view by a mouse operation pushes the
// current view first; fit all, the presets and the wheel never push.
//
// The previous-view button is enabled exactly while HasPreviousView holds;
// the picture refreshes it on every redraw, so a caller that pushes and then
// redraws needs to do nothing more.

#include <array>
#include <optional>

namespace drawing {

// One remembered view: pan, zoom and the two angles. A zoom of 0 marks an
// empty entry (a drawn view always has a zoom above 0).
struct ViewRirekiEntry {
  double PanX = 0, PanY = 0, Zoom = 0, Elevation = 0, Azimuth = 0;
  bool operator==(const ViewRirekiEntry&) const = default;
};
constexpr int kViewRirekiSize = 11;  // entries 0 (newest) to 10
using ViewHistory = std::array<ViewRirekiEntry, kViewRirekiSize>;

// Pushes `current` on the history; the oldest of eleven entries is dropped.
void Push_View_Rireki(ViewHistory& history, const ViewRirekiEntry& current);

// Takes the newest entry off the history. Nothing (and no change) when the
// history is empty.
std::optional<ViewRirekiEntry> PopPreviousView(ViewHistory& history);

// The history has an entry to go back to.
bool HasPreviousView(const ViewHistory& history);

}  // namespace drawing

#pragma once
// The history of views that the previous-view button walks back through.
// Eleven entries, the newest first; there is no forward history. Every
// command that is about to change the view by a mouse operation pushes the
// current view first; fit all, the presets and the wheel never push.
//
// The previous-view button is enabled exactly while HasPreviousView holds;
// the picture refreshes it on every redraw, so a caller that pushes and then
// redraws needs to do nothing more.

#include "frame/document/frame_settings.h"

namespace frame {

// Pushes the current pan, zoom and angles of `view` on its history; the
// oldest of eleven entries is dropped.
void Push_View_Rireki(ViewState& view);

// Restores the newest entry into the view and drops it. Returns false and
// changes nothing when the history is empty.
bool PopPreviousView(ViewState& view);

// The history has an entry to go back to.
bool HasPreviousView(const ViewState& view);

}  // namespace frame

#pragma once
// The frame's view on the suite's history of views: an entry is the pan,
// zoom and angles of the picture's view state.

#include "common/drawing/view_history.h"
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

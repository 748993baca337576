#pragma once
// Switching the display group off.

#include "frame/document/frame_settings.h"

namespace frame {

// Sets the display group's active flag and the seven settings the group
// dialog writes with it to 0, so that the picture shows the whole model
// again. The membership flags of nodes and elements are left as they are:
// with the group off nothing reads them.
void ResetDspGroup(frame::ViewState& view);

}  // namespace frame

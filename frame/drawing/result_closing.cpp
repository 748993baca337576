// Not drawn yet: each layer here draws nothing for now.

#include "frame/drawing/layers.h"

namespace frame {

// Will redraw the frame-plane members and print the displacement values.
void DrawResultClosingSteps(DrawContext&) {}

}  // namespace frame

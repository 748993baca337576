// Not drawn yet: each layer here draws nothing for now.

#include "frame/drawing/layers.h"

namespace frame {

// Will draw the bands of the member loads.
void DrawDistributedLoads(DrawContext&) {}

// Will draw the bands of the trapezoid sets.
void DrawTrapezoidLoads(DrawContext&) {}

}  // namespace frame

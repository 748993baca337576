// Not drawn yet: each layer here draws nothing for now.

#include "frame/drawing/layers.h"

namespace frame {

// Will compute the load unit, the pen factor and the point, moment and distributed load maxima.
void ComputeLoadScale(DrawContext&) {}

// Will draw the point-load arrows with their values.
void DrawPointLoads(DrawContext&) {}

// Will draw the couples of the moment loads.
void DrawMomentLoads(DrawContext&) {}

}  // namespace frame

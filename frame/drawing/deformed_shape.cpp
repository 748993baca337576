// Not drawn yet: each layer here draws nothing for now.

#include "frame/drawing/layers.h"

namespace frame {

// Will draw the deformed and coloured members and set the deformation scale.
void DrawDeformedShape(DrawContext&) {}

}  // namespace frame

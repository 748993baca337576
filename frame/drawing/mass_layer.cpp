// Not drawn yet: each layer here draws nothing for now.

#include "frame/drawing/layers.h"

namespace frame {

// Will draw the mass dots or the mass × acceleration arrows.
void DrawMasses(DrawContext&) {}

}  // namespace frame

// Not drawn yet: each layer here draws nothing for now.

#include "frame/drawing/layers.h"

namespace frame {

// Will draw the moment and shear diagrams and set their scales.
void DrawMemberForceDiagrams(DrawContext&) {}

}  // namespace frame

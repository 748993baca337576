// Not drawn yet: each layer here draws nothing for now.

#include "frame/drawing/layers.h"

namespace frame {

// Will print the element and material numbers beside the members.
void DrawMemberLabels(DrawContext&) {}

// Will draw the three local axes of every member from its midpoint.
void DrawMemberAxes(DrawContext&) {}

}  // namespace frame

// Not drawn yet: each layer here draws nothing for now.

#include "frame/drawing/layers.h"

namespace frame {

// Will draw the member lines in their colours and the highlighted members.
void DrawMembers(DrawContext&) {}

}  // namespace frame

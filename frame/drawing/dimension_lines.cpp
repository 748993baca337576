// Not drawn yet: each layer here draws nothing for now.

#include "frame/drawing/layers.h"

namespace frame {

// Will draw the dimension lines with their extension lines and values.
void DrawDimensionLines(DrawContext&) {}

// Will draw the attention-flag pennants of the nodes.
void DrawAttentionFlags(DrawContext&) {}

}  // namespace frame

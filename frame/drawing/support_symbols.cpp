// Not drawn yet: each layer here draws nothing for now.

#include "frame/drawing/layers.h"

namespace frame {

// Will draw the support symbol of the node's support kind.
void Dsp_Pic_SupType(DrawContext&, int) {}

}  // namespace frame

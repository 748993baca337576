// Not drawn yet: each layer here draws nothing for now.

#include "frame/drawing/layers.h"

namespace frame {

// Will draw the node dots, the highlight circles and the node numbers.
void DrawNodes(DrawContext&) {}

// Will call Dsp_Pic_SupType for every supported node shown.
void DrawSupports(DrawContext&) {}

}  // namespace frame

// Not drawn yet: each layer here draws nothing for now.

#include "frame/drawing/layers.h"

namespace frame {

// Will raise the result digits to 3 and call the result steps below in order.
void Dsp_Pic_Result(DrawContext&) {}

// Will draw the reaction force arrows with their values.
void DrawReactionForces(DrawContext&) {}

// Will draw the reaction moment couples with their values.
void DrawReactionMoments(DrawContext&) {}

}  // namespace frame

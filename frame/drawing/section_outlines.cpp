// Not drawn yet: each layer here draws nothing for now.

#include "frame/drawing/layers.h"

namespace frame {

// Will find and read the section outlines after a reload request and size them on every pass.
void PrepareSectionOutlines(DrawContext&) {}

// Will draw each member's section outline at its midpoint.
void DrawSectionOutlines(DrawContext&) {}

// Will set the red dot of the last centre of gravity.
void DrawCentreOfGravity(DrawContext&) {}

}  // namespace frame

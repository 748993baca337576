#pragma once
// The two sketches of the singular-point types' help: for type A a
// rectangle with rounded corners crossed by the grid lines through its
// arcs' end points, for type B a circle crossed by the grid lines through
// its quadrant points; vertical lines red, horizontal lines blue, the
// outline black. Drawn into a canvas scaled 0..100 across and down.

#include "platform/core/canvas.h"

namespace section {

enum class SingularSketch { TypeA, TypeB };

void DrawSingularSketch(platform::Canvas& pic, SingularSketch kind);

}  // namespace section

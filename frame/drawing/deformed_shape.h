#pragma once
// The deformed shape of the result overlay, with the state code of the run
// whose results are shown: a state above 0 (an abnormal run) draws the
// displacements ten times larger in red and numbers the nodes.

#include <cstdint>

#include "frame/drawing/draw_context.h"

namespace frame {

// Colour scales of the member lines, r within 0..1, each channel rounded to
// the nearest integer: stress green to red, the two axial scales from
// yellow-green to red and from blue-green to blue.
platform::VbColor StressScaleColor(double r);
platform::VbColor RedScaleColor(double r);
platform::VbColor BlueScaleColor(double r);

void DrawDeformedShape(DrawContext& ctx, RunStateCode runState);

}  // namespace frame

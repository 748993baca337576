#pragma once
// The preview of the built-up dialog: the plates of the current template
// (and the bulb profile of B1 and B2) drawn to scale in a square picture,
// y upwards, in black when the dimensions make a shape and in red when its
// parts overlap or stand out; nothing when they make none.

#include "platform/core/canvas.h"
#include "section/buildup/buildup_templates.h"

namespace section {

// Clears the picture to white and draws the template; the check it drew
// by (OK is offered only for a usable one).
// ink: the colour of a usable shape (the sample pictures draw in blue).
BuildUpCheck DrawBuildUpPreview(platform::Canvas& canvas, BuildUpKind kind, const std::vector<double>& values,
                                platform::VbColor ink = platform::RGB(0, 0, 0));

// An arc of the preview from the start point counter-clockwise to the end
// point about the centre, in the pieces the picture's arc takes (angles
// 0 to 2π).
void DrawPreviewArc(platform::Canvas& canvas, double xs, double ys, double xc, double yc, double xe, double ye);

}  // namespace section

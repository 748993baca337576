#pragma once
// The two pictures of a registration, which the frame and beam programs show
// beside the section's sizes: the outline in black, fitted about the centre
// of its extent with room around it, over the background marks of each
// picture (the shape image: the member axes ZB upwards and YB to the left;
// the second image: the letters X with its arrow down and Y with its arrow
// to the right).

#include "platform/core/canvas.h"
#include "section/document/shape_tables.h"

namespace section {

// The pictures' size in pixels (2415 x 3375 twips).
inline constexpr int kRegistrationImageWidth = 161;
inline constexpr int kRegistrationImageHeight = 225;

enum class RegistrationImage { Shape, Second };

// Clears the picture to white, draws the background marks, sets the scale
// of the outline (left top (cx - 1.43 h, cy + 2 h), right bottom
// (cx + 1.43 h, cy - 2 h), h = 0.6 x the longer side of the extent) and
// draws every line, arc and circle of the outline.
void DrawRegistrationImage(platform::Canvas& canvas, const ShapeElemTable& shape, RegistrationImage which);

}  // namespace section

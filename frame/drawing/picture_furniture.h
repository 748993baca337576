#pragma once
// The furniture of the model picture, drawn before the model itself: the box
// of the drawing region on the node page, the name of the current load
// pattern, the global axis mark in a corner with the working-plane mark of
// the node edit modes and the arrows of the pattern's accelerations.

#include "frame/drawing/draw_context.h"

namespace frame {

// The pattern's entry stands this far below the picture's top, in twips of
// the picture on screen; a report lays it out as the picture's title line.
inline constexpr double kPatternLabelTopTwips = 63.105;

// PictureView::MaxAcceleration: the largest of |GX|, |GY|, |GZ| read from
// the texts of the acceleration boxes (a text without a number counts 0).
void ComputeMaxAcceleration(DrawContext& ctx);

// Twelve grey lines between the region corners' picture positions, while the
// region box is shown (RegionBoxShown).
void DrawRegionBox(DrawContext& ctx);

// The current pattern's entry near the picture's top left, with ChkPloadName.
void DrawPatternLabel(DrawContext& ctx);

// The axis mark at the corner chosen by OptAxisG, the working-plane mark in
// a node edit mode and the acceleration arrows at the mark's origin.
void DrawAxisMark(DrawContext& ctx);

}  // namespace frame

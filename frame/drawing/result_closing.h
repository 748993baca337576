#pragma once
// Values the result overlay writes into the picture besides its diagrams.

#include <cstdint>

#include "frame/drawing/draw_context.h"
#include "frame/results/result_source.h"

namespace frame {

// The axial force of analysis element `elem` written on its drawn segment
// p1 → p2, in black with its top left at the segment's middle: only while
// the members are coloured by axial force with the values switched on, and
// only on the side (positive or negative) that has an extreme beyond
// 1e-8. The deformed-shape step calls it for each segment it draws.
void DrawAxialForceValue(DrawContext& ctx, const ResultSource& src, std::int32_t elem, const PicturePoint& p1,
                         const PicturePoint& p2);

}  // namespace frame

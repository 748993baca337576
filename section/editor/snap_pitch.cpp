/*
 * Picks the snap pitch from the larger side of a shape's extent: twice the whole hundreds of the
 * span, lowered to a round step, or from 1000 up used as it is.
 */
#include "section/editor/snap_pitch.h"

#include <algorithm>
#include <cmath>

namespace section {

std::int32_t SnapPitchFor(double span) {
  // In 32 bits: a span of kilometres does not wrap the step as 16 bits did.
  const double steps = 2 * std::floor(span / 100);
  if (steps < 0) return 2;
  if (steps >= 1000) return static_cast<std::int32_t>(std::min(steps, 2147483647.0));
  const int n = static_cast<int>(steps);
  struct Band {
    int from, pitch;
  };
  // Largest first, because the first band reached wins: a span of 700 gives n = 14, which misses
  // 20 and takes 10.
  static constexpr Band kBands[] = {{500, 500}, {200, 200}, {100, 100}, {50, 50}, {20, 20},
                                    {10, 10},   {5, 5},     {1, 2},     {0, 1}};
  for (const Band& b : kBands) {
    if (n >= b.from) return b.pitch;
  }
  return 1;
}

std::int32_t SetSnapPit(const ShapeElemTable& shape, ShapeEditState& edit) {
  const ShapeExtent& e = shape.Extent;
  const std::int32_t pitch = SnapPitchFor(std::max(e.XMax - e.XMin, e.YMax - e.YMin));
  edit.SnapPitch = pitch;
  return pitch;
}

}  // namespace section

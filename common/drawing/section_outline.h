#pragma once
// A section's normalised outline (common/sections) drawn in a picture: its
// sizes for the display mode from the second moments of area the two axes
// of the outline stand for, and its segments laid into a model plane at a
// model point and projected.

#include <vector>

#include "common/drawing/projection.h"
#include "common/geometry/space_geometry.h"
#include "common/sections/section_library.h"
#include "platform/core/canvas.h"
#include "platform/core/color.h"

namespace drawing {

// The display modes of the outlines: hidden, each section sized by its own
// second moments against the largest, every section the same size.
inline constexpr int kOutlineHidden = 0, kOutlineAutomaticScale = 1, kOutlineNoScale = 2;

// The picture sizes of an outline along its horizontal (A) and vertical (B)
// coordinate: what +1 of each stands for.
struct OutlineSize {
  double A = 0, B = 0;
  bool operator==(const OutlineSize&) const = default;
};

// The sizes of an outline whose A and B follow the second moments ia and
// ib, from the base sizes, for the display mode: automatic scale sizes each
// by (its moment / most)^0.4, so that large sections look larger without
// dwarfing the small ones; no scale keeps the base size along the stiffer
// axis and flattens the other by (the smaller / the larger moment)^0.4,
// when both are above 0. Any other mode gives the base. A negative ratio
// has no such power: std::domain_error.
OutlineSize ScaledOutlineSize(int mode, const OutlineSize& base, double ia, double ib, double most);

// The outline's segments at the model point centre in the plane of the
// model directions across and up: its horizontal coordinate, mirrored,
// along across times size.A, its vertical one along up times size.B;
// projected with the view's terms and drawn in color.
void DrawOutlineInPlane(platform::Canvas& pic, const ViewTerms& terms,
                        const std::vector<sections::OutlineSegment>& segments, const geometry::Vec3& centre,
                        const geometry::Vec3& across, const geometry::Vec3& up, const OutlineSize& size,
                        platform::VbColor color);

}  // namespace drawing

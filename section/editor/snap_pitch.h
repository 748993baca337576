#pragma once
// The snap pitch that fits a shape: from the larger span of its extent, a
// step of 1, 2, 5, 10, 20, 50, 100, 200 or 500 mm, or twice the hundreds of
// the span for the largest shapes.

#include <cstdint>

#include "section/document/section_view.h"
#include "section/document/shape_tables.h"

namespace section {

// The pitch for a shape whose larger span is `span` mm (80 gives 1, 250
// gives 2, 300 gives 5, 1000 gives 20, 60 000 gives 1200); an extent that is
// inverted (no shape) gives 2.
std::int32_t SnapPitchFor(double span);

// Set_SnapPit: the edit state's pitch from the shape's extent; the text of
// the pitch box ("2") is returned for the window to show.
std::int32_t SetSnapPit(const ShapeElemTable& shape, ShapeEditState& edit);

}  // namespace section

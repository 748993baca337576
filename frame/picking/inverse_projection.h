#pragma once
// From a picture point back to the model: the inverse of the parallel
// projection for a point whose one model coordinate is known (it lies on
// the plane x, y or z = that value).

#include <optional>

#include "frame/document/picture_view.h"

namespace frame {

enum class KnownAxis { X, Y, Z };

// The model point that projects onto (xp, yp) and has the given coordinate
// along `axis`; the other two are solved for. No point when a view term is
// exactly 0 (the view looks straight along an axis, azimuth or elevation 0):
// the solution would divide by it.
std::optional<ModelPoint> Pic_To_Zahyo(const ViewTerms& t, KnownAxis axis, double xp, double yp, double known);

}  // namespace frame

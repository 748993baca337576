/*
 * Turns the node coordinates into a box, scanning nodes 1 to Count for the extremes on each axis
 * and then rounding them.
 */
#include "frame/input/work_region.h"

#include <algorithm>
#include <cmath>

#include "frame/document/model_tables.h"

namespace frame {

std::optional<RegionBox> RegionFromNodes(const NodeTable& nodes) {
  if (nodes.Count <= 1) return std::nullopt;
  const auto coordinates = [&](int n) -> std::array<double, 3> {
    const NodeRecord& r = nodes.Rec[n];
    return {r.X, r.Y, r.Z};
  };
  std::array<double, 3> lo = coordinates(1), hi = lo;
  for (int n = 2; n <= nodes.Count; ++n) {
    const std::array<double, 3> c = coordinates(n);
    for (std::size_t i = 0; i < 3; ++i) {
      lo[i] = std::min(lo[i], c[i]);
      hi[i] = std::max(hi[i], c[i]);
    }
  }
  RegionBox box;
  for (std::size_t i = 0; i < 3; ++i) {
    // Both corners are rounded before the subtraction, so Len is whole too: 0.4 and 2.6 give Base
    // 0 and Len 3.
    const double low = std::floor(lo[i] + 0.5), high = std::floor(hi[i] + 0.5);
    box.Base[i] = low;
    box.Len[i] = high - low;
  }
  return box;
}

}  // namespace frame

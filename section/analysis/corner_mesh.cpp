/*
 * Sums the cross products of successive corners, looked up through the element's node indices.
 */
#include "section/analysis/corner_mesh.h"

#include <cstddef>

namespace section {

double TwiceElementArea(const CornerMesh& mesh, const std::array<std::int32_t, 4>& e) {
  double a = 0;
  for (std::size_t i = 0; i < 4; ++i) {
    const IntPoint p = mesh.nodes[static_cast<std::size_t>(e[i])], q = mesh.nodes[static_cast<std::size_t>(e[(i + 1) % 4])];
    // A triangle's repeated corner adds p × p = 0, so triangles need no case of their own.
    a += static_cast<double>(p.x) * static_cast<double>(q.y) - static_cast<double>(q.x) * static_cast<double>(p.y);
  }
  return a;
}

}  // namespace section

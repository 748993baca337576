#pragma once
// A four-corner mesh as the calculation takes it from the mesh tables:
// the live nodes (0-based, boundary nodes first) and the elements' corners
// counter-clockwise; a triangle repeats its third corner as its fourth.

#include <array>
#include <cstdint>
#include <vector>

#include "section/document/section_mesh.h"

namespace section {

struct IntPoint {
  std::int64_t x = 0, y = 0;
  friend bool operator==(const IntPoint&, const IntPoint&) = default;
};

struct CornerMesh {
  std::vector<IntPoint> nodes;                        // 0-based
  std::vector<std::array<std::int32_t, 4>> elements;  // corners counter-clockwise
};

// Twice the signed area of an element's corners (counter-clockwise
// positive), in internal units squared.
double TwiceElementArea(const CornerMesh& mesh, const std::array<std::int32_t, 4>& e);

}  // namespace section

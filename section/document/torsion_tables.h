#pragma once
// The solver mesh of the last finite-element calculation and its nodal
// shear stresses, which the stress picture and the pointer read-out show:
// elements with their eight solver nodes (corner 1, mid-side 1-2, corner 2,
// mid-side 2-3, corner 3, mid-side 3-4, corner 4, mid-side 4-1), and per
// solver node the mesh node it stands for, its place in mm and its
// resultant shear stress under the torsional moment. Records are 1-based.

#include <array>
#include <cstdint>

#include "common/basic/bounded_table.h"
#include "section/document/section_mesh.h"

namespace section {

struct TorsionTables {
  std::int32_t TorsElemCnt = 0;
  std::int32_t TorsNodeCnt = 0;
  basic::BoundedTable<std::array<std::int32_t, 9>, kMaxMeshElems> TorsElemNode;  // [e][1..8]
  basic::BoundedTable<std::int32_t, kMaxMeshNodes> TorsNodeOrg;  // mesh node of solver node j
  basic::BoundedTable<double, kMaxMeshNodes> TorsNodeX;
  basic::BoundedTable<double, kMaxMeshNodes> TorsNodeY;
  basic::BoundedTable<double, kMaxMeshNodes> TorsTau;

  bool Empty() const { return TorsElemCnt == 0; }
  void Clear() { TorsElemCnt = TorsNodeCnt = 0; }
  bool operator==(const TorsionTables&) const = default;
};

}  // namespace section

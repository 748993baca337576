#pragma once
// The local axes of a member as the picture shows them: x along the member,
// y at the code angle and z at the code angle − 90°, the code angle turned
// over by the material table's angle reversal as the analysis turns it.

#include "common/geometry/space_geometry.h"
#include "frame/document/model_tables.h"

namespace frame {

struct MemberFrame {
  geometry::Vec3 ex, ey, ez;  // unit vectors; ex is zero when the end nodes coincide
};

// The frame of el, whose end nodes must be nodes of m.
MemberFrame MemberFrameOf(const ModelTables& m, const ElemRecord& el);

}  // namespace frame

// Not drawn yet: each layer here draws nothing for now.

#include "frame/drawing/layers.h"

namespace frame {

// Will rebuild the joints from coincident nodes, keeping the conditions of pairs that stay joints.
void RebuildJointTable(DrawContext&) {}

// Will print each joint's label, chained with the joints at the same place.
void DrawJointLabels(DrawContext&) {}

}  // namespace frame

/*
 * Looks up a member's two end nodes and hands their coordinates, the member's angle and the
 * reversal setting to the shared axis routine.
 */
#include "frame/drawing/member_frame.h"

#include "common/drawing/member_axes.h"

namespace frame {

MemberFrame MemberFrameOf(const ModelTables& m, const ElemRecord& el) {
  const NodeRecord& a = m.Nodes.Rec[el.StartNode];
  const NodeRecord& b = m.Nodes.Rec[el.EndNode];
  const drawing::MemberAxes f =
      drawing::MemberAxesOf({a.X, a.Y, a.Z}, {b.X, b.Y, b.Z}, el.Angle, m.Materials.AngleReversal == 1);
  return {f.ex, f.ey, f.ez};
}

}  // namespace frame

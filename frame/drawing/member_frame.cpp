#include "frame/drawing/member_frame.h"

#include "common/engineering/local_axes.h"

namespace frame {

MemberFrame MemberFrameOf(const ModelTables& m, const ElemRecord& el) {
  const double theta = m.Materials.AngleReversal == 1 ? -el.Angle : el.Angle;
  const NodeRecord& a = m.Nodes.Rec[el.StartNode];
  const NodeRecord& b = m.Nodes.Rec[el.EndNode];
  MemberFrame f;
  f.ex = geometry::NormalizeVec3({b.X - a.X, b.Y - a.Y, b.Z - a.Z});
  // CalcLocalAxes may clean the x component in its argument; the frame keeps
  // the normalised one.
  double x = f.ex.x;
  f.ey = engineering::CalcLocalAxes(x, f.ex.y, f.ex.z, theta);
  x = f.ex.x;
  f.ez = engineering::CalcLocalAxes(x, f.ex.y, f.ex.z, theta - 90);
  return f;
}

}  // namespace frame

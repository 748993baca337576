/*
 * Builds a member's three local axes from its end points and code angle, then draws them as
 * coloured strokes from one picture point. Because the projection is linear, each scaled axis is
 * projected as an offset and added to that point.
 */
#include "common/drawing/member_axes.h"

#include "common/engineering/local_axes.h"

namespace drawing {

MemberAxes MemberAxesOf(const geometry::Vec3& a, const geometry::Vec3& b, double theta, bool reversed) {
  if (reversed) theta = -theta;
  MemberAxes f;
  f.ex = geometry::NormalizeVec3({b.x - a.x, b.y - a.y, b.z - a.z});
  // CalcLocalAxes may clean the x component in its argument; the axes keep
  // the normalised one.
  double x = f.ex.x;
  f.ey = engineering::CalcLocalAxes(x, f.ex.y, f.ex.z, theta);
  // Restored because the first call may have altered x; ez has to start from the same direction as
  // ey.
  x = f.ex.x;
  f.ez = engineering::CalcLocalAxes(x, f.ex.y, f.ex.z, theta - 90);
  return f;
}

void DrawMemberAxisStrokes(platform::Canvas& pic, const ViewTerms& terms, const PicturePoint& from,
                           const MemberAxes& axes, const AxisStrokeStyle& style) {
  const auto stroke = [&](const geometry::Vec3& dir, platform::VbColor color) {
    const PicturePoint d = Zahyo_To_Pic(terms, dir.x * style.Length, dir.y * style.Length, dir.z * style.Length);
    pic.Line(from.X, from.Y, from.X + d.X, from.Y + d.Y, color);
  };
  pic.SetDrawWidth(style.StrongThick ? style.Thin : style.Plain);
  stroke(axes.ex, platform::RGB(0, 255, 0));
  if (style.StrongThick) pic.SetDrawWidth(style.IzB > style.IyB ? style.Thick : style.Thin);
  stroke(axes.ey, platform::RGB(255, 0, 0));
  // Both comparisons are strict, so with equal moments ey and ez are both Thin.
  if (style.StrongThick) pic.SetDrawWidth(style.IzB < style.IyB ? style.Thick : style.Thin);
  stroke(axes.ez, platform::RGB(0, 0, 255));
}

}  // namespace drawing

/*
 * Turns a pair of picture points into changes of the pan, zoom, azimuth and elevation held in
 * ViewState. The click functions leave both points alone and work from the whole drag, while
 * real-time zoom and rotation may write the press point back, so the caller has to keep it between
 * moves. Both rotations use FoldedDragAngle to choose the one angle a drag changes.
 */
#include "frame/picking/view_drag.h"

#include <algorithm>
#include <cmath>

#include "common/geometry/plane_geometry.h"

namespace frame {

namespace {
constexpr double kClickPanDivisor = 50;
constexpr double kRealTimeDivisor = 80;
constexpr double kRealTimeTurn = 0.02;
constexpr double kMinZoom = 0.01;
}  // namespace

// Opposite and mirrored directions fold to the same value: 200 becomes 20, and 300 becomes 120 and
// then 60.
double FoldedDragAngle(const PicturePoint& from, const PicturePoint& to) {
  double a = geometry::GetAngleXY(to.X - from.X, to.Y - from.Y);
  if (a < 0) a += 360;
  if (a > 180) a -= 180;
  if (a > 90) a = 180 - a;
  return a;
}

void ClickPan(ViewState& view, const PicturePoint& from, const PicturePoint& to, double s) {
  view.ViewPanX += (from.X - to.X) / kClickPanDivisor / s;
  view.ViewPanY += (from.Y - to.Y) / kClickPanDivisor / s;
}

void ZoomWindow(ViewState& view, const PicturePoint& from, const PicturePoint& to, const ViewWindow& w, double s) {
  const double px = from.X, py = from.Y, x = to.X, y = to.Y;
  const double width = w.Right - w.Left, height = w.Bottom - w.Top;
  // Written as a negated test so that a NaN, as from 0 / 0 with a window of no width, also
  // returns.
  if (!(std::abs((px - x) / width) > 0.05)) return;
  view.ViewPanX += ((x + px) / 2 - (w.Left + w.Right) / 2) / kClickPanDivisor / s;
  view.ViewPanY += ((y + py) / 2 - (w.Top + w.Bottom) / 2) / kClickPanDivisor / s;
  if (static_cast<float>(px) == static_cast<float>(x)) return;
  double ratio;
  // The longer side sets the ratio, and it cannot be zero because the X values differ here. In a
  // window 100 wide, a mostly horizontal drag of 25 multiplies ViewZoom by 4 toward smaller X and
  // by 0.25 toward larger X.
  if (std::abs(py - y) >= std::abs(px - x)) {
    ratio = px > x ? height / (py - y) : (py - y) / height;
  } else {
    ratio = px > x ? width / (px - x) : (px - x) / width;
  }
  view.ViewZoom = std::abs(ratio) * view.ViewZoom;
}

void ClickRotate(ViewState& view, const PicturePoint& from, const PicturePoint& to, const ViewWindow& w,
                 double clickAngle) {
  if (FoldedDragAngle(from, to) >= 45) {
    const double f = std::abs((from.Y - to.Y) / (w.Bottom - w.Top));
    view.ViewElevation += (to.Y - from.Y > 0 ? -f : f) * clickAngle;
    view.ViewElevation = std::clamp(view.ViewElevation, 0.0, 90.0);
  } else {
    const double f = std::abs((from.X - to.X) / (w.Right - w.Left));
    view.ViewAzimuth += (to.X - from.X > 0 ? f : -f) * clickAngle;
    // The azimuth wraps where the elevation stops at its limits: 170 plus 30 gives 200, stored as
    // -160.
    if (view.ViewAzimuth > 180) view.ViewAzimuth -= 360;
    if (view.ViewAzimuth < -180) view.ViewAzimuth += 360;
  }
}

void RealTimePan(ViewState& view, const PicturePoint& from, const PicturePoint& to, double s) {
  view.ViewPanX -= (to.X - from.X) / kRealTimeDivisor / s;
  view.ViewPanY -= (to.Y - from.Y) / kRealTimeDivisor / s;
}

void RealTimeZoom(ViewState& view, PicturePoint& from, const PicturePoint& to, double s) {
  view.ViewZoom -= (to.Y - from.Y) / kRealTimeDivisor / s;
  // Moving the press point along makes each call apply just the step since the previous one.
  from.Y = to.Y;
  if (view.ViewZoom < kMinZoom) view.ViewZoom = kMinZoom;
}

void RealTimeRotate(ViewState& view, PicturePoint& from, const PicturePoint& to, double s) {
  if (FoldedDragAngle(from, to) < 45) {
    view.ViewAzimuth += (to.X - from.X) * kRealTimeTurn / s;
    if (view.ViewAzimuth > 270 || view.ViewAzimuth < -180) {
      view.ViewAzimuth = std::clamp(view.ViewAzimuth, -180.0, 270.0);
      // Away from the limits the press point stays, so each call adds the whole offset from it. At
      // a limit it moves to the pointer; otherwise a reversed drag would keep pushing against the
      // limit until it had come back past the press point.
      from.X = to.X;
    }
  } else {
    view.ViewElevation -= (to.Y - from.Y) * kRealTimeTurn / s;
    if (view.ViewElevation > 90 || view.ViewElevation < 0) {
      view.ViewElevation = std::clamp(view.ViewElevation, 0.0, 90.0);
      from.Y = to.Y;
    }
  }
}

}  // namespace frame

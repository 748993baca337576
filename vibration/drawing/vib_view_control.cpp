/*
 * Turns mouse and wheel events into changes of one view: pan, zoom, elevation and azimuth.
 * MouseDown saves the view in the history and notes the press point; MouseMove then changes the
 * view during a real-time drag, while in click style it only reports a rubber band and MouseUp
 * applies the drag. WheelStep relies on the pointer position that MouseMove stored. The returned
 * ViewReaction tells the caller what to redraw. A smaller Zoom magnifies.
 */
#include "vibration/drawing/vib_view_control.h"

#include <algorithm>
#include <cmath>

#include "common/geometry/plane_geometry.h"

namespace vibration::picture {
namespace {

// The share of a drag a real-time move or zoom takes per pointer event, and
// the degrees per picture unit of a real-time rotation (both over the unit).
constexpr double kRealTimeDivisor = 80;
constexpr double kRealTimeDegrees = 0.02;
// A click-style move or a wheel step moves the pan by the drag over 50 units.
constexpr double kClickDivisor = 50;
// The floor keeps Zoom above 0; the box and wheel steps multiply it and could never bring it back
// from 0.
constexpr double kMinZoom = 0.01;

void Push(VibViewControl& c) {
  drawing::Push_View_Rireki(c.History, {c.View.Pan.PanX, c.View.Pan.PanY, c.View.Pan.Zoom, c.View.Elevation,
                                        c.View.Azimuth});
}

double Clamped(double v, double lo, double hi) { return std::min(std::max(v, lo), hi); }

}  // namespace

// Folds the angle of a drag into 0..90 degrees, so opposite directions count alike: 300 becomes
// 120, then 60. Callers take 45 and above as a vertical drag.
double DragDirection(double dx, double dy) {
  double d = geometry::GetAngleXY(dx, dy);
  if (d < 0) d += 360;
  if (d > 180) d -= 180;
  if (d > 90) d = 180 - d;
  return d;
}

// The view is saved before the drag changes it, so PreviousView can return to it.
ViewReaction MouseDown(VibViewControl& c, int button, double x, double y) {
  ViewReaction r;
  Push(c);
  r.HistoryChanged = true;
  if (button == kRightButton) {
    c.Mode = MouseMode::None;
    r.ClearModeOptions = true;
    return r;
  }
  c.PressX = x;
  c.PressY = y;
  if (button == kMiddleButton) {
    Push(c);
    c.PressX = x;
    c.PressY = y;
  }
  return r;
}

ViewReaction MouseMove(VibViewControl& c, const DrawnView& drawn, int buttons, double x, double y) {
  ViewReaction r;
  c.PointerX = x;
  c.PointerY = y;
  c.WheelOverPicture = true;
  // The steps below divide by the unit. The pointer is stored before this test, so WheelStep has
  // it even when nothing is drawn yet.
  if (!(drawn.Unit > 0)) return r;
  const double u = drawn.Unit;
  drawing::PanZoom& p = c.View.Pan;
  if (buttons == kLeftButton && c.Style == ZoomStyle::RealTime) {
    switch (c.Mode) {
      case MouseMode::Move:
        // The press point stays, so each event adds the whole offset again: 8 units away at unit 1
        // shifts the pan by 0.1 per event.
        p.PanX -= (x - c.PressX) / kRealTimeDivisor / u;
        p.PanY -= (y - c.PressY) / kRealTimeDivisor / u;
        r.Redraw = true;
        break;
      case MouseMode::Zoom:
        p.Zoom -= (y - c.PressY) / kRealTimeDivisor / u;
        // Here the press point follows the pointer, so only new travel counts.
        c.PressY = y;
        p.Zoom = std::max(p.Zoom, kMinZoom);
        r.Redraw = true;
        break;
      case MouseMode::Rotate:
        if (DragDirection(x - c.PressX, y - c.PressY) >= 45) {
          c.View.Elevation -= (y - c.PressY) * kRealTimeDegrees / u;
          if (c.View.Elevation > 90 || c.View.Elevation < 0) {
            c.View.Elevation = Clamped(c.View.Elevation, 0, 90);
            // At a limit the drag starts anew from here, so turning back acts at once instead of
            // first undoing the overshoot.
            c.PressY = y;
          }
        } else {
          c.View.Azimuth += (x - c.PressX) * kRealTimeDegrees / u;
          if (c.View.Azimuth > 270 || c.View.Azimuth < -180) {
            c.View.Azimuth = Clamped(c.View.Azimuth, -180, 270);
            c.PressX = x;
          }
        }
        r.Redraw = true;
        break;
      case MouseMode::None:
        break;
    }
  } else if (buttons == kLeftButton && c.Style == ZoomStyle::Click && c.Mode != MouseMode::None) {
    r.Band = RubberBand{c.Mode == MouseMode::Zoom, c.PressX, c.PressY, x, y};
  }
  if (buttons == kMiddleButton) {
    p.PanX -= (x - c.PressX) / kRealTimeDivisor / u;
    p.PanY -= (y - c.PressY) / kRealTimeDivisor / u;
    r.Redraw = true;
  }
  return r;
}

ViewReaction MouseUp(VibViewControl& c, const DrawnView& drawn, int /*button*/, double x, double y) {
  ViewReaction r;
  r.Redraw = true;
  if (c.Style != ZoomStyle::Click || !(drawn.Unit > 0)) return r;
  const double u = drawn.Unit;
  const drawing::ViewWindow& w = drawn.Window;
  const double width = w.Right - w.Left, height = w.Bottom - w.Top;
  drawing::PanZoom& p = c.View.Pan;
  switch (c.Mode) {
    case MouseMode::Move:
      p.PanX += (c.PressX - x) / kClickDivisor / u;
      p.PanY += (c.PressY - y) / kClickDivisor / u;
      break;
    case MouseMode::Zoom: {
      // A click or a box of at most 5 % of the window's width leaves the zoom alone. Only the
      // width is tested, so a tall narrow box is dropped too.
      if (!(std::abs(c.PressX - x) / std::abs(width) > 0.05)) break;
      p.PanX += ((x + c.PressX) / 2 - (w.Left + w.Right) / 2) / kClickDivisor / u;
      p.PanY += ((y + c.PressY) / 2 - (w.Top + w.Bottom) / 2) / kClickDivisor / u;
      // The longer side sets the ratio. A box 40 wide and 20 high in a window 100 wide gives 0.4:
      // Zoom 1 becomes 0.4 drawn left to right, 2.5 drawn right to left.
      const bool byHeight = std::abs(c.PressY - y) >= std::abs(c.PressX - x);
      const double ratio = byHeight ? std::abs((c.PressY - y) / height) : std::abs((c.PressX - x) / width);
      // Left to right: the box fills the window; right to left: the window
      // shrinks into the box.
      if (x > c.PressX) {
        p.Zoom *= ratio;
      } else if (ratio > 0) {
        p.Zoom /= ratio;
      }
      p.Zoom = std::max(p.Zoom, kMinZoom);
      break;
    }
    case MouseMode::Rotate:
      if (DragDirection(x - c.PressX, y - c.PressY) >= 45) {
        const double h = std::abs((c.PressY - y) / height);
        // With a step of 90, a drag over half the window's height tilts by 45 degrees.
        c.View.Elevation += (y > c.PressY ? -h : h) * c.ClickRotateStep;
        c.View.Elevation = Clamped(c.View.Elevation, 0, 90);
      } else {
        const double h = std::abs((c.PressX - x) / width);
        c.View.Azimuth += (x > c.PressX ? h : -h) * c.ClickRotateStep;
        // The azimuth wraps here, 200 becoming -160, while the real-time drag and the wheel stop
        // at -180 and 270.
        if (c.View.Azimuth > 180) c.View.Azimuth -= 360;
        if (c.View.Azimuth < -180) c.View.Azimuth += 360;
      }
      break;
    case MouseMode::None:
      break;
  }
  return r;
}

ViewReaction WheelStep(VibViewControl& c, const DrawnView& drawn, bool towardUser) {
  ViewReaction r;
  if (!c.WheelOverPicture || !(drawn.Unit > 0)) return r;
  const double u = drawn.Unit;
  const drawing::ViewWindow& w = drawn.Window;
  drawing::PanZoom& p = c.View.Pan;
  if (c.Mode == MouseMode::None) {
    const bool magnify = towardUser == c.WheelZoomIn;
    // The fifth matches the zoom change of 0.8 or 1.2. A step in and one out do not cancel: 1 goes
    // to 0.8, then 0.96.
    const double dx = (c.PointerX - (w.Left + w.Right) / 2) / 5 / kClickDivisor / u;
    const double dy = (c.PointerY - (w.Top + w.Bottom) / 2) / 5 / kClickDivisor / u;
    if (magnify) {
      p.Zoom = std::max(p.Zoom * 0.8, kMinZoom);
      p.PanX += dx;
      p.PanY += dy;
    } else {
      p.Zoom *= 1.2;
      p.PanX -= dx;
      p.PanY -= dy;
    }
  } else if (c.Mode == MouseMode::Rotate) {
    const double step = (towardUser == c.WheelRotateClockwise) ? -5 : 5;
    c.View.Azimuth = Clamped(c.View.Azimuth + step, -180, 270);
  }
  r.Redraw = true;
  return r;
}

// With no earlier entry the view stays untouched and the result is false.
bool PreviousView(VibViewControl& c) {
  const std::optional<drawing::ViewRirekiEntry> e = drawing::PopPreviousView(c.History);
  if (!e) return false;
  c.View.Pan = {e->PanX, e->PanY, e->Zoom};
  c.View.Elevation = e->Elevation;
  c.View.Azimuth = e->Azimuth;
  return true;
}

// The history gets no entry here. An offset of 90 gives an azimuth of 135.
void ShowAll(VibViewControl& c, int azimuthOffset) {
  c.AzimuthOffset = azimuthOffset;
  c.View.Elevation = kIsometricElevation;
  c.View.Pan = {};
  c.View.Azimuth = 45 + azimuthOffset;
}

}  // namespace vibration::picture

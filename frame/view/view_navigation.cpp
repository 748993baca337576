/*
 * Changes the angles, pan and zoom of a view state and leaves the drawing to the next redraw.
 * Presets and fit all finish by centring the picture, while a wheel step measures the pointer
 * against the window that the last drawing left in PictureView. The current preset is not stored
 * but recognised from the angles, so cycling from a freely turned view starts at preset 0.
 */
#include "frame/view/view_navigation.h"

#include <algorithm>
#include <cmath>

#include "common/basic/number_text.h"

namespace frame {

namespace {

constexpr double kWheelGrow = 1.2;
constexpr double kWheelShrink = 0.8;
constexpr double kMinZoom = 0.01;
// The zoom step moves the window centre by a fifth of the pointer's
// distance from it: 250 symbol units are five fit half-sizes at the
// designed picture height.
constexpr double kWheelPanUnits = 250;
constexpr double kWheelTurn = 5;
constexpr double kMinAzimuth = -180, kMaxAzimuth = 270;

void Centre(ViewState& view) {
  view.ViewPanX = 0;
  view.ViewPanY = 0;
  view.ViewZoom = 1;
}

}  // namespace

bool ApplyViewPreset(ViewState& view, int index) {
  if (index < 0 || index >= kViewPresetCount) return false;
  const ViewPreset& p = kViewPresets[static_cast<std::size_t>(index)];
  view.ViewElevation = p.Elevation;
  view.ViewAzimuth = p.Azimuth;
  Centre(view);
  return true;
}

int CurrentViewPreset(const ViewState& view) {
  for (int i = 0; i < kViewPresetCount; ++i) {
    const ViewPreset& p = kViewPresets[static_cast<std::size_t>(i)];
    if (view.ViewElevation == p.Elevation && view.ViewAzimuth == p.Azimuth) return i;
  }
  return 0;
}

int NextViewPreset(const ViewState& view, bool forward) {
  const int current = CurrentViewPreset(view);
  // Adding 11 instead of subtracting 1 keeps the remainder from going negative: back from preset 0
  // gives 11 % 12 = 11.
  return (current + (forward ? 1 : kViewPresetCount - 1)) % kViewPresetCount;
}

void FitAllView(ViewState& view, std::string_view offsetText) {
  view.ViewFitOffset = basic::CInt(basic::Val(offsetText));
  if (view.ViewFitPreset >= 0 && view.ViewFitPreset < kViewPresetCount) {
    const ViewPreset& p = kViewPresets[static_cast<std::size_t>(view.ViewFitPreset)];
    view.ViewElevation = p.Elevation;
    view.ViewAzimuth = p.Azimuth;
  }
  view.ViewAzimuth += view.ViewFitOffset;
  Centre(view);
}

bool WheelStep(ViewState& view, PictureView& drawn, WheelMode mode, bool towardUser, bool pointerOnPicture,
               double pointerX, double pointerY) {
  // The symbol unit becomes a divisor below, so zero has to leave here.
  if (!pointerOnPicture || drawn.ViewSymbolUnit == 0) return false;
  if (mode == WheelMode::Zoom) {
    // With WheelZoomDir 0 a turn toward the user enlarges; with another value it shrinks.
    const bool grow = towardUser == (view.WheelZoomDir == 0);
    const ViewWindow& w = drawn.PictureScale;
    const double d = kWheelPanUnits * drawn.ViewSymbolUnit;
    const double dx = (pointerX - (w.Left + w.Right) / 2) / d;
    const double dy = (pointerY - (w.Top + w.Bottom) / 2) / d;
    if (grow) {
      view.ViewZoom *= kWheelGrow;
      view.ViewPanX -= dx;
      view.ViewPanY -= dy;
    } else {
      view.ViewZoom = std::max(view.ViewZoom * kWheelShrink, kMinZoom);
      view.ViewPanX += dx;
      view.ViewPanY += dy;
    }
  } else if (mode == WheelMode::Rotate) {
    const bool forward = towardUser == (view.WheelRotDir == 0);
    // The turn stops at the limits instead of wrapping: 268 forward gives 270, and a further step
    // stays there.
    view.ViewAzimuth = std::clamp(view.ViewAzimuth + (forward ? kWheelTurn : -kWheelTurn), kMinAzimuth, kMaxAzimuth);
  }
  drawn.WindowFixedFlg = 0;
  return true;
}

}  // namespace frame

/*
 * Grows a box around projected points, fits a square to it, and turns that into a window by pan,
 * zoom and aspect.
 */
#include "common/drawing/view_window.h"

#include <algorithm>

namespace drawing {
namespace {

// The fitted half-size leaves a fifth of margin around the points.
constexpr double kFitMargin = 1.2;

}  // namespace

void FitBox::Grow(const PicturePoint& p) {
  // The bound stands first because std::max and std::min return their first argument when a
  // comparison with NaN is false.
  MaxX = std::max(MaxX, p.X);
  MinX = std::min(MinX, p.X);
  MaxY = std::max(MaxY, p.Y);
  MinY = std::min(MinY, p.Y);
}

SquareFit FitSquare(const FitBox& box) {
  SquareFit f;
  double halfWidth = 0, halfHeight = 0;
  if (!(box.MaxX - box.MinX == 0 && box.MaxY - box.MinY == 0)) {
    f.CentreX = (box.MaxX + box.MinX) / 2;
    f.CentreY = (box.MaxY + box.MinY) / 2;
    halfWidth = (box.MaxX - box.MinX) / 2 * kFitMargin;
    halfHeight = (box.MaxY - box.MinY) / 2 * kFitMargin;
  }
  f.Half = std::max(halfWidth, halfHeight);
  return f;
}

ViewWindow PannedWindow(double cx, double cy, double hx, double hy, const PanZoom& view, double aspect) {
  const double fw = aspect >= 1 ? aspect : 1;
  // Aspect 2 gives fw = 2 and fh = 1; aspect 0.5 gives fw = 1 and fh = 2.
  const double fh = aspect >= 1 ? 1 : 1 / aspect;
  const double z = view.Zoom;
  const double x = hx * view.PanX + cx;
  const double y = hx * view.PanY + cy;
  return {x - hx * z * fw, y + hy * z * fh, x + hx * z * fw, y - hy * z * fh};
}

}  // namespace drawing

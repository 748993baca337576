#pragma once
// The picture's window onto a projected model: the square the projected
// points are fitted into, and the window of that square as the view's pan
// and zoom move and scale it, widened along the picture's longer side.

#include "common/drawing/projection.h"

namespace drawing {

// Picture coordinates of the edges; Top is above Bottom (Top > Bottom).
struct ViewWindow {
  double Left = 0, Top = 0, Right = 0, Bottom = 0;
  bool operator==(const ViewWindow&) const = default;
};

// The bounds of the projected points. It starts inside out, so that the
// first point sets both bounds; a point that is not a number moves none.
struct FitBox {
  static constexpr double kStart = 99999999;
  double MaxX = -kStart, MaxY = -kStart, MinX = kStart, MinY = kStart;
  void Grow(const PicturePoint& p);
  // No point was taken in.
  bool Empty() const { return MaxX < MinX || MaxY < MinY; }
};

// The square the points are fitted into: the middle of the box and half the
// square's side, a fifth more than the box's larger half-extent. A box of
// one point (no extent either way) gives all 0; the points of an empty box
// are not looked at (the caller tells an empty box apart).
struct SquareFit {
  double CentreX = 0, CentreY = 0, Half = 0;
};
SquareFit FitSquare(const FitBox& box);

// The view's pan offsets (in half-sizes of the fitted square) and its zoom
// (the window's half-size over the fitted one: 1 fitted, smaller magnified).
struct PanZoom {
  double PanX = 0, PanY = 0, Zoom = 1;
};

// The window of a picture whose width over height is aspect, around the
// fitted centre (cx, cy) with the half-sizes hx, hy, moved by the pan
// offsets (both in units of hx) and scaled by the zoom, widened along the
// picture's longer side.
ViewWindow PannedWindow(double cx, double cy, double hx, double hy, const PanZoom& view, double aspect);

}  // namespace drawing

/*
 * Draws the support and load symbols of the beam picture as plain lines and one circle, on a
 * canvas whose user scale must already be the frame's window. Each function takes the units that
 * SymbolUnitsOf derived, multiplies them by the frame's zoom and measures from BeamY, mostly
 * through a small helper that turns unit offsets into canvas coordinates. DrawSupportOfKind is the
 * dispatcher for supports, while the load functions are called directly with a signed factor or
 * with ordinates. Nothing is kept between calls.
 */
#include "beam/drawing/beam_symbols.h"

#include <array>
#include <cmath>

#include "beam/document/beam_tables.h"

namespace beam {
namespace {

// Lines between offsets from the symbol's point: horizontally in units of
// w, vertically in units of h (both already times the zoom).
class Strokes {
 public:
  Strokes(platform::Canvas& pic, double x, double y, double w, double h) : pic_(pic), x_(x), y_(y), w_(w), h_(h) {}
  void Line(double dx1, double dy1, double dx2, double dy2) {
    pic_.Line(x_ + dx1 * w_, y_ + dy1 * h_, x_ + dx2 * w_, y_ + dy2 * h_);
  }

 private:
  platform::Canvas& pic_;
  double x_, y_, w_, h_;
};

}  // namespace

// The exact comparison works because FitBeamPicture copies XMin and XMax unchanged from node
// coordinates, so x has to be a node's own X and not a recomputed one.
FixedPlace FixedPlaceOf(double x, const PictureFrame& frame) {
  if (x == frame.XMax) return FixedPlace::RightEnd;
  if (x == frame.XMin) return FixedPlace::LeftEnd;
  return FixedPlace::Inner;
}

void DrawFixedSupport(platform::Canvas& pic, double x, const PictureFrame& frame, const SymbolUnits& u,
                      FixedPlace place) {
  const double z = frame.Zoom;
  Strokes s(pic, x, frame.BeamY, u.SupW * z, u.SupH * z);
  switch (place) {
    case FixedPlace::Inner:
      // The circle's height goes through frame.Y and so depends on the zoom alone, while its
      // radius and the cross also grow with the support size.
      pic.Circle(x, frame.Y(0.2), 1.4 * u.SupW * z);
      s.Line(-1, -0.08, 1, 0.12);
      s.Line(-1, 0.12, 1, -0.08);
      return;
    case FixedPlace::RightEnd:
      s.Line(0, -1, 0, 1);
      s.Line(0, 0, 5, 0);
      // Each hatch rises 0.3 going outwards: k = 0.6 runs from 0.6 to 0.9 and k = -0.9 from -0.9
      // to -0.6, so the hatching stays within the wall's -1 to 1.
      for (double k : {0.6, 0.3, 0.0, -0.3, -0.6, -0.9}) s.Line(0, k, 3, k + 0.3);
      return;
    case FixedPlace::LeftEnd:
      s.Line(0, -1, 0, 1);
      s.Line(0, 0, -5, 0);
      for (double k : {0.8, 0.5, 0.2, -0.1, -0.4, -0.7}) s.Line(0, k, -3, k - 0.3);
      return;
  }
}

void DrawPinnedSupport(platform::Canvas& pic, double x, const PictureFrame& frame, const SymbolUnits& u) {
  Strokes s(pic, x, frame.BeamY, u.SupW * frame.Zoom, u.SupH * frame.Zoom);
  s.Line(0, 0, 2, -0.34);
  s.Line(0, 0, -2, -0.34);
  s.Line(-2, -0.34, 2, -0.34);
}

void DrawSpringSupport(platform::Canvas& pic, double x, const PictureFrame& frame, const SymbolUnits& u) {
  Strokes s(pic, x, frame.BeamY, u.SupW * frame.Zoom, u.SupH * frame.Zoom);
  constexpr std::array<std::array<double, 2>, 8> kZigzag{
      {{0, 0}, {0, -0.2}, {-1, -0.25}, {1, -0.35}, {-1, -0.45}, {1, -0.55}, {0, -0.6}, {0, -0.8}}};
  // Each stroke joins a point to the one before it, hence the start at 1: eight points give seven
  // lines, and the last point at -0.8 meets the base line.
  for (std::size_t i = 1; i < kZigzag.size(); ++i) {
    s.Line(kZigzag[i - 1][0], kZigzag[i - 1][1], kZigzag[i][0], kZigzag[i][1]);
  }
  s.Line(-2, -0.8, 2, -0.8);
}

void DrawSupportOfKind(platform::Canvas& pic, const std::string& kind, double x, const PictureFrame& frame,
                       const SymbolUnits& u, bool fixedAsInner) {
  if (kind == kSupportFixed) {
    DrawFixedSupport(pic, x, frame, u, fixedAsInner ? FixedPlace::Inner : FixedPlaceOf(x, frame));
  } else if (kind == kSupportPinned) {
    DrawPinnedSupport(pic, x, frame, u);
  } else if (IsSpringKind(kind)) {
    DrawSpringSupport(pic, x, frame, u);
  }
}

// The signed factor scales both units, so a negative one turns the whole arrow over: with LoadH
// 10, zoom 1 and a = -0.5 the shaft ends 5 below the beam and the head at 1.5 below.
void DrawPointLoadArrow(platform::Canvas& pic, double x, double a, const PictureFrame& frame, const SymbolUnits& u) {
  Strokes s(pic, x, frame.BeamY, u.LoadW * a * frame.Zoom, u.LoadH * a * frame.Zoom);
  s.Line(0, 0, 0, 1);
  s.Line(0, 0, -1, 0.3);
  s.Line(0, 0, 1, 0.3);
}

void DrawMomentCouple(platform::Canvas& pic, double x, double a, const PictureFrame& frame, const SymbolUnits& u) {
  const double z = frame.Zoom;
  const double w = u.LoadW * a * z;       // the arms point by the sign
  const double h = u.LoadH * std::fabs(a) * z;  // and stay above and below the beam
  const double y = frame.BeamY;
  // The stem may use the signed height because swapping its two ends gives the same line.
  pic.Line(x, y - 0.5 * u.LoadH * a * z, x, y + 0.5 * u.LoadH * a * z);
  pic.Line(x, y + 0.5 * h, x - 4 * w, y + 0.5 * h);
  pic.Line(x - 4 * w, y + 0.5 * h, x - 2 * w, y + 0.4 * h);
  pic.Line(x - 4 * w, y + 0.5 * h, x - 2 * w, y + 0.6 * h);
  pic.Line(x, y - 0.5 * h, x + 4 * w, y - 0.5 * h);
  pic.Line(x + 4 * w, y - 0.5 * h, x + 2 * w, y - 0.4 * h);
  pic.Line(x + 4 * w, y - 0.5 * h, x + 2 * w, y - 0.6 * h);
}

// The ordinates are scaled by the zoom only, not by LoadH. The heads have a fixed height of 2
// picture units, so they appear even where an ordinate is 0.
void DrawTrapezoid(platform::Canvas& pic, double xs, double xe, double hs, double he, const PictureFrame& frame,
                   const SymbolUnits& u) {
  const double z = frame.Zoom;
  const double y = frame.BeamY;
  const double w = u.LoadW * z;
  pic.Line(xs, y, xs, y + hs * z);
  pic.Line(xs, y, xs - w, y + 2 * z);
  pic.Line(xs, y, xs + w, y + 2 * z);
  pic.Line(xe, y + he * z, xs, y + hs * z);
  pic.Line(xe, y, xe, y + he * z);
  pic.Line(xe, y, xe - w, y + 2 * z);
  pic.Line(xe, y, xe + w, y + 2 * z);
}

}  // namespace beam

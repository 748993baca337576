#include "section/registration/registration_images.h"

#include <algorithm>

#include "section/drawing/shape_picture.h"

namespace section {
namespace {

// A line in pixels of the picture, whatever its scale.
void PixelLine(platform::Canvas& c, double x1, double y1, double x2, double y2) {
  c.Line(c.PixelToUserX(x1), c.PixelToUserY(y1), c.PixelToUserX(x2), c.PixelToUserY(y2));
}

void PixelText(platform::Canvas& c, double x, double y, const char* text) {
  c.SetCurrentX(c.PixelToUserX(x));
  c.SetCurrentY(c.PixelToUserY(y));
  c.Print(text);
}

void Marks(platform::Canvas& c, RegistrationImage which) {
  const platform::VbColor ink = c.ForeColor();
  c.SetForeColor(platform::RGB(128, 128, 128));
  if (which == RegistrationImage::Shape) {
    // The member axes from one point near the middle: ZB up, YB to the left.
    const double x = 96, y = 80;
    PixelLine(c, x, y, x, y - 60);
    PixelLine(c, x, y - 60, x - 4, y - 52);
    PixelLine(c, x, y - 60, x + 4, y - 52);
    PixelText(c, x + 6, y - 66, "ZB");
    PixelLine(c, x, y, x - 70, y);
    PixelLine(c, x - 70, y, x - 62, y - 4);
    PixelLine(c, x - 70, y, x - 62, y + 4);
    PixelText(c, x - 78, y + 4, "YB");
  } else {
    // X with a short arrow down near the top, Y with one to the right at
    // the left edge.
    PixelText(c, 86, 4, "X");
    PixelLine(c, 80, 6, 80, 26);
    PixelLine(c, 80, 26, 76, 20);
    PixelLine(c, 80, 26, 84, 20);
    PixelText(c, 4, 96, "Y");
    PixelLine(c, 4, 116, 24, 116);
    PixelLine(c, 24, 116, 18, 112);
    PixelLine(c, 24, 116, 18, 120);
  }
  c.SetForeColor(ink);
}

}  // namespace

void DrawRegistrationImage(platform::Canvas& canvas, const ShapeElemTable& shape, RegistrationImage which) {
  canvas.Scale();
  canvas.SetBackColor(platform::RGB(255, 255, 255));
  canvas.SetForeColor(platform::RGB(0, 0, 0));
  Marks(canvas, which);
  const ShapeExtent& e = shape.Extent;
  const double side = std::max(e.XMax - e.XMin, e.YMax - e.YMin);
  if (shape.Empty() || !(side > 0)) return;
  const double cx = (e.XMax + e.XMin) / 2, cy = (e.YMax + e.YMin) / 2, h = 0.6 * side;
  canvas.Scale(cx - 1.43 * h, cy + 2 * h, cx + 1.43 * h, cy - 2 * h);
  for (int i = 1; i <= shape.LineCount; ++i) {
    const ShapeLine& l = shape.Lines[i];
    canvas.Line(l.x1, l.y1, l.x2, l.y2);
  }
  for (int i = 1; i <= shape.ArcCount; ++i) {
    const ShapeArc& a = shape.Arcs[i];
    DrawArcElem(canvas, a.x1, a.y1, a.cx, a.cy, a.x2, a.y2);
  }
  for (int i = 1; i <= shape.CircleCount; ++i) {
    const ShapeCircle& c = shape.Circles[i];
    canvas.Circle(c.cx, c.cy, c.r);
  }
}

}  // namespace section

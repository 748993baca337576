/*
 * Checks a template's points and draws them, plates as straight segments and a bulb profile as
 * segments joined by arcs. The check comes first because it supplies both the window to scale to
 * and the choice of colour, and it is returned even when nothing is drawn.
 */
#include "section/buildup/buildup_preview.h"

#include <cmath>
#include <numbers>

#include "section/geometry/section_geometry.h"

namespace section {
namespace {

double Rad(double degrees) { return degrees * std::numbers::pi / 180.0; }

}  // namespace

void DrawPreviewArc(platform::Canvas& canvas, double xs, double ys, double xc, double yc, double xe, double ye) {
  const ArcPieces pieces = ArcDrawPieces(xs, ys, xc, yc, xe, ye);
  for (int i = 0; i < pieces.count; ++i) {
    const auto& p = pieces.piece[static_cast<std::size_t>(i)];
    // The pieces hold degrees and are turned to radians here. No colour is passed, so callers set
    // the fore colour first.
    canvas.Circle(xc, yc, pieces.r, std::nullopt, Rad(p[0]), Rad(p[1]));
  }
}

BuildUpCheck DrawBuildUpPreview(platform::Canvas& canvas, BuildUpKind kind, const std::vector<double>& values,
                                platform::VbColor ink) {
  const BuildUpPoints points = BuildUpPointsOf(kind, values);
  const BuildUpCheck check = CheckBuildUp(kind, values, points);
  canvas.SetBackColor(platform::RGB(255, 255, 255));
  canvas.SetForeColor(platform::RGB(0, 0, 0));
  if (!check.Drawn()) return check;
  canvas.SetForeColor(ink);
  if (check.state == BuildUpState::Inconsistent) canvas.SetForeColor(platform::RGB(255, 0, 0));
  // The top is given larger than the bottom so that y grows upwards: cx 50, cy 100, half 120 give
  // left -70, top 220, right 170, bottom -20.
  canvas.Scale(check.cx - check.half, check.cy + check.half, check.cx + check.half, check.cy - check.half);
  const auto at = [&](int n) { return points.points[static_cast<std::size_t>(n - 1)]; };
  const auto line = [&](BuildUpPoint a, BuildUpPoint b) { canvas.Line(a.x, a.y, b.x, b.y); };
  const int plates = IsBulbKind(kind) ? 1 : points.plates;
  for (int p = 0; p < plates; ++p) {
    // Plate p runs through five points numbered from 1, so plate 1 takes 6 to 10.
    const int c = p * 5;
    line(at(c + 1), at(c + 2));
    line(at(c + 2), at(c + 3));
    line(at(c + 3), at(c + 4));
    line(at(c + 4), at(c + 5));
  }
  if (IsBulbKind(kind)) {
    line(points.Profile(11), points.Profile(12));
    line(points.Profile(14), points.Profile(15));
    line(points.Profile(17), points.Profile(18));
    line(points.Profile(20), points.Profile(21));
    const auto arcOf = [&](int s, int c, int e) {
      const BuildUpPoint a = points.Profile(s), m = points.Profile(c), b = points.Profile(e);
      DrawPreviewArc(canvas, a.x, a.y, m.x, m.y, b.x, b.y);
    };
    arcOf(12, 13, 14);
    arcOf(15, 16, 17);
    // Passed from 20 back to 18 because an arc is drawn counter-clockwise from its start.
    arcOf(20, 19, 18);
  }
  return check;
}

}  // namespace section

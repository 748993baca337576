/*
 * Draws rolled steel outlines into a shape table as lines and arcs. The functions for the single
 * shapes just work out corner lists; AddRoundedPolygon does the drawing. It first finds where the
 * sides at a corner are cut back, adding the arc there, and then joins neighbouring cuts with
 * lines, so the arcs enter the table before the lines.
 */
#include "section/document/rolled_outlines.h"

#include <cmath>
#include <cstdlib>

namespace section {

void AddRoundedPolygon(ShapeElemTable& shape, const std::vector<RoundedCorner>& corners) {
  const std::size_t n = corners.size();
  struct Cut {
    double inX, inY, outX, outY;  // where the side arriving and the side leaving end
  };
  std::vector<Cut> cuts(n);
  for (std::size_t i = 0; i < n; ++i) {
    // Adding n before the modulo keeps the unsigned index from wrapping at i = 0, where the
    // previous corner is the last one.
    const RoundedCorner& p = corners[(i + n - 1) % n];
    const RoundedCorner& c = corners[i];
    const RoundedCorner& q = corners[(i + 1) % n];
    // Neighbouring corners must not coincide, because the side vectors are divided by their
    // lengths.
    double ax = c.x - p.x, ay = c.y - p.y, bx = q.x - c.x, by = q.y - c.y;
    const double la = std::hypot(ax, ay), lb = std::hypot(bx, by);
    ax /= la, ay /= la, bx /= lb, by /= lb;
    if (c.r <= 0) {
      cuts[i] = {c.x, c.y, c.x, c.y};
      continue;
    }
    const double turn = std::atan2(ax * by - ay * bx, ax * bx + ay * by);
    // Distance from the corner to the tangent points: a 90 degree turn with r = 10 gives 10 x tan
    // 45 = 10.
    const double k = c.r * std::tan(std::abs(turn) / 2);
    cuts[i] = {c.x - ax * k, c.y - ay * k, c.x + bx * k, c.y + by * k};
    // The centre lies to the left of the arriving side at a left turn (a
    // convex corner), to its right at a right turn; the arc runs
    // counter-clockwise from its first end to its second.
    const double side = turn > 0 ? 1 : -1;
    const double cx = cuts[i].inX - side * ay * c.r, cy = cuts[i].inY + side * ax * c.r;
    if (turn > 0) {
      shape.AddArc(CompleteArc(cuts[i].inX, cuts[i].inY, cx, cy, cuts[i].outX, cuts[i].outY));
    } else {
      shape.AddArc(CompleteArc(cuts[i].outX, cuts[i].outY, cx, cy, cuts[i].inX, cuts[i].inY));
    }
  }
  for (std::size_t i = 0; i < n; ++i) {
    const Cut& a = cuts[i];
    const Cut& b = cuts[(i + 1) % n];
    shape.AddLine(a.outX, a.outY, b.inX, b.inY);
  }
}

void AddIShape(ShapeElemTable& s, double h, double b, double tw, double tf, double r) {
  const double wl = (b - tw) / 2, wr = (b + tw) / 2;
  // With b = 150 and tw = 6.5 the web runs from x = 71.75 to 78.25.
  AddRoundedPolygon(s, {{0, 0}, {b, 0}, {b, tf}, {wr, tf, r}, {wr, h - tf, r}, {b, h - tf}, {b, h}, {0, h},
                        {0, h - tf}, {wl, h - tf, r}, {wl, tf, r}, {0, tf}});
}

void AddChannel(ShapeElemTable& s, double h, double b, double tw, double tf, double r) {
  AddRoundedPolygon(s, {{0, 0}, {b, 0}, {b, tf}, {tw, tf, r}, {tw, h - tf, r}, {b, h - tf}, {b, h}, {0, h}});
}

void AddAngle(ShapeElemTable& s, double a, double b, double t, double r) {
  AddRoundedPolygon(s, {{0, 0}, {b, 0}, {b, t}, {t, t, r}, {t, a}, {0, a}});
}

void AddTube(ShapeElemTable& s, double a, double b, double t) {
  // Both arcs of a tube corner share one centre, (2t, 2t) at the lower left, so the wall stays t
  // thick round the bend.
  const double ro = 2 * t, ri = t;
  AddRoundedPolygon(s, {{0, 0, ro}, {b, 0, ro}, {b, a, ro}, {0, a, ro}});
  AddRoundedPolygon(s, {{t, t, ri}, {b - t, t, ri}, {b - t, a - t, ri}, {t, a - t, ri}});
}

}  // namespace section

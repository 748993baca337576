/*
 * Flattens one traced loop into polygon corners in walking order: each piece adds its start but
 * not its end, which the next piece supplies, so the last corner closes back to the first.
 */
#pragma once
// The template of LoopPolyline (included by outline_loops.h).

#include <cmath>

#include "common/geometry/plane_geometry.h"

namespace section {

template <typename ArcPieces, typename CirclePieces>
std::vector<LoopPoint> LoopPolyline(const Outline& outline, const OutlineLoop& loop, ArcPieces piecesOf,
                                    CirclePieces circlePiecesOf) {
  std::vector<LoopPoint> pts;
  const OutlineShape& s = outline.shape;
  for (const LoopPiece& p : loop.pieces) {
    if (p.kind == PieceKind::Line) {
      pts.push_back(PieceStart(s, p));
    } else if (p.kind == PieceKind::Arc) {
      const OutlineArc& a = s.arcs[static_cast<std::size_t>(p.index)];
      // The cast drops fractions, so 2.9 gives 2; the floor of 1 keeps the arc's start corner even
      // for a count of 0.
      const int n = std::max(1, static_cast<int>(piecesOf(PieceLength(s, p))));
      for (int j = 0; j < n; ++j) {
        const double t = static_cast<double>(j) / n;
        // For an arc from 0 to 90 with n = 3: 0, 30, 60 forwards, 90, 60, 30 reversed.
        const double ang = p.reversed ? a.ang2 - (a.ang2 - a.ang1) * t : a.ang1 + (a.ang2 - a.ang1) * t;
        pts.push_back({a.cx + a.r * geometry::CosDeg(ang), a.cy + a.r * geometry::SinDeg(ang)});
      }
    } else {
      const OutlineCircle& c = s.circles[static_cast<std::size_t>(p.index)];
      // Below three corners a circle would enclose no area.
      const int n = std::max(4, static_cast<int>(circlePiecesOf(PieceLength(s, p))));
      for (int j = 0; j < n; ++j) {
        // With n = 4: -90, 0, 90, 180, or -90, -180, -270, -360 when reversed, as for a hole.
        const double ang = -90.0 + (p.reversed ? -360.0 : 360.0) * j / n;
        pts.push_back({c.cx + c.r * geometry::CosDeg(ang), c.cy + c.r * geometry::SinDeg(ang)});
      }
    }
  }
  return pts;
}

}  // namespace section

#pragma once
// The outlines of the standard rolled steel shapes drawn into a shape
// table as lines and arcs, each loop counter-clockwise from its lower left:
// what the build tool of the section library calculates, and what the
// tests mesh. All lengths in mm.

#include <vector>

#include "section/document/shape_tables.h"

namespace section {

// A corner of a closed outline taken counter-clockwise, rounded with radius r
// (0: a sharp corner).
struct RoundedCorner {
  double x, y, r = 0;
};

// The outline through the corners, each rounded corner an arc tangent to
// both of its sides.
void AddRoundedPolygon(ShapeElemTable& shape, const std::vector<RoundedCorner>& corners);
// An I-shaped section of depth h and width b, web thickness tw centred,
// flanges tf, root fillets r.
void AddIShape(ShapeElemTable& s, double h, double b, double tw, double tf, double r);
// A channel of depth h and width b, the web tw on the left, flanges tf,
// root fillets r.
void AddChannel(ShapeElemTable& s, double h, double b, double tw, double tf, double r);
// An angle of vertical leg a and horizontal leg b, thickness t, root fillet r.
void AddAngle(ShapeElemTable& s, double a, double b, double t, double r);
// A tube of depth a and width b, wall t; the corners rounded to 2t outside
// and t inside, as the standard tables take them.
void AddTube(ShapeElemTable& s, double a, double b, double t);

}  // namespace section

#pragma once
// The symbols of the beam picture, drawn through a Canvas around a point of
// the beam line in the picture's mapping (beam/drawing/picture_frame.h):
// widths in multiples of the symbol units' horizontal unit, heights in
// picture units, both times the zoom, offsets measured from the beam line
// upwards. Colour and pen width are the caller's unless a symbol says.
//
// The supports: a fixed end as a wall with hatching outside the beam, a
// fixed inner node as a circle with a cross, a pinned support as a
// triangle under the node, a spring as a zigzag with its base. The loads: a
// point load as an arrow onto the beam, a moment as a couple of two arms
// with their heads, a trapezoidal load as its two ordinates with their
// heads and the line joining their tops.

#include <string>

#include "beam/drawing/picture_frame.h"
#include "platform/core/canvas.h"

namespace beam {

// Where a fixed support stands: the walls of the ends face outwards.
enum class FixedPlace { Inner, LeftEnd, RightEnd };
FixedPlace FixedPlaceOf(double x, const PictureFrame& frame);

void DrawFixedSupport(platform::Canvas& pic, double x, const PictureFrame& frame, const SymbolUnits& u,
                      FixedPlace place);
void DrawPinnedSupport(platform::Canvas& pic, double x, const PictureFrame& frame, const SymbolUnits& u);
void DrawSpringSupport(platform::Canvas& pic, double x, const PictureFrame& frame, const SymbolUnits& u);
// The symbol of a support kind at x: "固定" by its place (or always as at an
// inner node, for a moving condition), "支持" and the springs; "自由" and
// any other kind draw nothing.
void DrawSupportOfKind(platform::Canvas& pic, const std::string& kind, double x, const PictureFrame& frame,
                       const SymbolUnits& u, bool fixedAsInner = false);

// The loads take their arrow factor a from drawing::GetArrowRatio: with
// automatic scaling the value over the largest of its kind, lifted to at
// least a tenth of the full length, else a full arrow of the value's sign.

// A point load of arrow factor a: a positive load comes down from above
// onto the beam, a negative one up from below.
void DrawPointLoadArrow(platform::Canvas& pic, double x, double a, const PictureFrame& frame, const SymbolUnits& u);
// A moment of arrow factor a: the upper arrow points left and the lower one
// right for a positive moment, mirrored for a negative one.
void DrawMomentCouple(platform::Canvas& pic, double x, double a, const PictureFrame& frame, const SymbolUnits& u);
// A trapezoidal load from xs to xe whose ordinates are hs and he picture
// units high; the heads always open upwards.
void DrawTrapezoid(platform::Canvas& pic, double xs, double xe, double hs, double he, const PictureFrame& frame,
                   const SymbolUnits& u);

}  // namespace beam

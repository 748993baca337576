#pragma once
// The strokes of the load symbols, drawn through a Canvas in the pen in
// force: arrows with their tips at a loaded point or leaving it, the couple
// of a moment, the arrows of a load along a line (uniform or trapezoidal),
// and the dot that stands for a vertical load in a plan view. Lengths are
// multiples of a load unit u times the load's signed display ratio r; arrows
// along X and Y lie in model space and are projected with the view's terms,
// arrows along Z stand upright in the picture whatever the view.

#include <functional>

#include "common/drawing/projection.h"
#include "platform/core/canvas.h"

namespace drawing {

// A point-load arrow along X (axis 0) or Y (axis 1) with its tip at tip: two
// barbs 4.5ru back and 1.5ru aside along Z, then the shaft 9ru long, so that
// a positive ru puts the arrow on the negative side of its axis. The
// current point is left at the shaft's far end.
void TipArrow(platform::Canvas& pic, const ViewTerms& terms, const PicturePoint& tip, int axis, double ru);

// The vertical point-load arrow, upright in the picture with its tip at tip
// and two thirds the size of the others: barbs to tip + (∓ru, -3ru), shaft
// to tip + (0, -6ru). The current point is left at the shaft's far end.
void UprightTipArrow(platform::Canvas& pic, const PicturePoint& tip, double ru);

// A point-load arrow leaving from along X (axis 0) or Y (axis 1), the size
// of TipArrow: its tip 9ru along the axis, the two barbs from the tip, then
// the shaft from `from`. Returns the tip.
PicturePoint LeavingArrow(platform::Canvas& pic, const ViewTerms& terms, const PicturePoint& from, int axis,
                          double ru);
// The upright one, the size of UprightTipArrow; returns its tip.
PicturePoint UprightLeavingArrow(platform::Canvas& pic, const PicturePoint& from, double ru);

// A couple about X (axis 0), Y (1) or Z (2) at n for the signed ratio r, in
// load units u: a stem through n and two arms 4|r|u long pointing in
// opposite directions, each with a head, turning by the right-hand rule
// about the axis for a positive r. Drawn in this order: stem, arm 1 and its
// two barbs, then `label` with the current point at the tip of arm 1, then
// arm 2 and its barbs. With labelBeforeSecondBarb the label comes between
// the two barbs of arm 1 (the barb ends at the tip, so the label sits there
// all the same).
void DrawCouple(platform::Canvas& pic, const ViewTerms& terms, const PicturePoint& n, int axis, double r, double u,
                bool labelBeforeSecondBarb, const std::function<void()>& label);

// A vertical load in a plan view: a dot at p with a pen dotWidth wide, after
// which the pen width is layerWidth again. The current point is left at p.
void PlanViewDot(platform::Canvas& pic, const PicturePoint& p, int dotWidth, int layerWidth);

// A load along a line from P1 to P2 along X, Y or Z (Axis 0, 1, 2) with the
// signed ratios R1 at P1 and R2 at P2, in load units Unit: an arrow with its
// tip at each end, two thirds the size of a point-load arrow (along Z:
// shaft 4, barbs 2 back and 0.7 aside), and the back line joining their
// tails. For a positive ratio the band lies on the negative side of its axis
// and the arrows point toward the line.
struct LoadBand {
  PicturePoint P1, P2;
  int Axis = 0;
  double R1 = 0, R2 = 0;
  double Unit = 0;
};

// The tail of the band's arrow at end 1 (P1) or 2 (P2).
PicturePoint BandTail(const ViewTerms& terms, const LoadBand& band, int end);

// A uniform load's band: the arrows at both ends, then the back line; along
// Z the barbs of both ends first, then both shafts and the back line.
void UniformBandArrows(platform::Canvas& pic, const ViewTerms& terms, const LoadBand& band);

// A trapezoidal load's band, end by end: the arrow at P1 and its label, the
// arrow at P2, the back line and the label of P2. label (when given) is
// called with the end (1, 2) and its arrow's tail.
using BandLabel = std::function<void(int end, const PicturePoint& tail)>;
void TrapezoidBandArrows(platform::Canvas& pic, const ViewTerms& terms, const LoadBand& band,
                         const BandLabel& label = {});

}  // namespace drawing

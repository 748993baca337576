#pragma once
// What the load layers of the model picture share: the pen and colour of a
// layer, the display ratio of a load, the dot that stands for a vertical
// component in a plan view, the value labels, the force of a mass under an
// acceleration, and the point-load arrow and the moment couple, which the
// reaction symbols of the result overlay repeat.
//
// Every load symbol is drawn in the picture's foreground colour, so a layer
// calls SetLoadPen first; its labels then come out in the layer's colour.

#include <functional>
#include <string>

#include "frame/drawing/draw_context.h"

namespace frame {

// Sets the layer's pen: width in pixels and the colour of its colour setting.
void SetLoadPen(DrawContext& ctx, int width, const ColorTexts& color);

// Display ratio r of a load against the maximum of its kind, following the
// image setting of automatic scaling. Arrow lengths are multiples of r·u.
double LoadRatio(const DrawContext& ctx, double value, double maximum);

// A vertical component in a plan view: a dot at p with a pen of 5 × the line
// width factor, after which the layer's pen width is set again. The current
// drawing point is left at p.
void PlanViewDot(DrawContext& ctx, const PicturePoint& p, int layerWidth);

// Text of a value label: the plain number form with a blank in place of a
// plus sign ("-12.5", " 12.5"), followed directly by the unit caption when
// withUnit.
std::string LoadLabelText(double value, bool withUnit, const std::string& unitCaption);

// Prints the label of a value with its top left at the current drawing
// point, in the foreground colour; nothing when showValue is false.
void PrintLoadLabel(DrawContext& ctx, double value, bool showValue, bool withUnit, const std::string& unitCaption);

// Unit captions of the load grids' labels for the model's unit system:
// force ("(N)"), force per length ("(N/mm)") and moment ("(N･mm)").
struct LoadUnitCaptions {
  std::string Force, PerLength, Moment;
};
LoadUnitCaptions LoadCaptions(const FrameModel& model, const FrameSettings& settings);

// The force of a node's mass under an acceleration g (in G), in the model's
// force unit; a mass held as a weight in N is turned back into kg first.
double MassForce(const ModelTables& model, double mass, double g);

// An arrow along X (axis 0) or Y (axis 1) with its tip at the node n: two
// barbs 4.5ru back and 1.5ru aside along Z, then the shaft 9ru long (r the
// signed ratio, u the load unit), so that a positive r puts the arrow on the
// negative side of its axis. The current point is left at the shaft's far
// end.
void TipArrow(DrawContext& ctx, const PicturePoint& n, int axis, double ru);

// The vertical arrow, upright in the picture with its tip at n and two
// thirds the size of the others: barbs to n + (±ru, -3ru), shaft to
// n + (0, -6ru). The current point is left at the shaft's far end.
void UprightTipArrow(platform::Canvas& pic, const PicturePoint& n, double ru);

// A couple about X (axis 0), Y (1) or Z (2) at the node n for the signed
// ratio r, in load units: a stem through the node and two arms pointing in
// opposite directions, each with a head, turning by the right-hand rule
// about the axis for a positive r. Drawn in this order: stem, arm 1 and its
// two barbs, then `label` with the current point at the tip of arm 1, then
// arm 2 and its barbs. With labelBeforeSecondBarb the label comes between
// the two barbs of arm 1 (the barb ends at the tip, so the label sits there
// all the same).
void DrawCouple(DrawContext& ctx, const PicturePoint& n, int axis, double r, bool labelBeforeSecondBarb,
                const std::function<void()>& label);

}  // namespace frame

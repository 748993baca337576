#pragma once
// What the load layers of the model picture share: the pen and colour of a
// layer, the display ratio of a load, the dot that stands for a vertical
// component in a plan view, the value labels and the force of a mass under
// an acceleration. The strokes of the symbols are the suite's
// (common/drawing/load_symbols.h), which the reaction symbols of the result
// overlay repeat.
//
// Every load symbol is drawn in the picture's foreground colour, so a layer
// calls SetLoadPen first; its labels then come out in the layer's colour.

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

}  // namespace frame

/*
 * Gives the load layers one way to set their pen, scale a value and print its label. SetLoadPen
 * has to come before the printing because labels take the foreground colour it sets; LoadCaptions
 * supplies the unit text that LoadLabelText appends.
 */
#include "frame/drawing/load_pens.h"

#include "common/basic/number_text.h"
#include "common/drawing/arrow_ratio.h"
#include "common/drawing/load_symbols.h"
#include "frame/document/unit_factors.h"
#include "frame/document/unit_labels.h"

namespace frame {
namespace {

// A plan-view dot is this many line widths wide.
constexpr int kPlanDotWidths = 5;

}  // namespace

void SetLoadPen(DrawContext& ctx, int width, const ColorTexts& color) {
  ctx.Pic.SetDrawWidth(width);
  ctx.Pic.SetForeColor(ColorOfTexts(color));
}

double LoadRatio(const DrawContext& ctx, double value, double maximum) {
  return drawing::GetArrowRatio(value, maximum, ctx.Img().ChkLoadScale == 1);
}

void PlanViewDot(DrawContext& ctx, const PicturePoint& p, int layerWidth) {
  drawing::PlanViewDot(ctx.Pic, p, kPlanDotWidths * ctx.LineWidth(), layerWidth);
}

std::string LoadLabelText(double value, bool withUnit, const std::string& unitCaption) {
  std::string text = basic::Str(value);
  if (withUnit) text += unitCaption;
  return text;
}

void PrintLoadLabel(DrawContext& ctx, double value, bool showValue, bool withUnit, const std::string& unitCaption) {
  if (!showValue) return;
  ctx.Pic.Print(LoadLabelText(value, withUnit, unitCaption));
}

LoadUnitCaptions LoadCaptions(const FrameModel& model, const FrameSettings& settings) {
  const UnitLabels u = MakeUnitLabels(model.Model.Units, MassUnitLabel(model.Model), settings.SectionUnitLabels);
  return {u.Force, u.PerLength, u.Moment};
}

double MassForce(const ModelTables& model, double mass, double g) {
  // A weight of 3 × kGravity becomes a mass of 3, and at g = 0.2 the result is 0.6 times the force
  // factor. For a positive mass the sign follows g, so a negative acceleration gives a negative
  // force.
  const double kg = model.MassInNewton ? mass / kGravity : mass;
  return kg * g * ForceFactor(model.Units.Force);
}

}  // namespace frame

#include "frame/drawing/load_pens.h"

#include "common/basic/number_text.h"
#include "frame/document/unit_labels.h"
#include "frame/drawing/arrow_ratio.h"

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
  return GetArrowRatio(value, maximum, ctx.Img().ChkLoadScale == 1);
}

void PlanViewDot(DrawContext& ctx, const PicturePoint& p, int layerWidth) {
  ctx.Pic.SetDrawWidth(kPlanDotWidths * ctx.LineWidth());
  ctx.Pic.PSet(p.X, p.Y);
  ctx.Pic.SetDrawWidth(layerWidth);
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

LoadUnitCaptions LoadCaptions(const FrameDoc& doc) {
  const UnitLabels u = MakeUnitLabels(doc.Model.Units, MassUnitLabel(doc.Model), doc.Settings.SectionUnitLabels);
  return {u.Force, u.PerLength, u.Moment};
}

}  // namespace frame

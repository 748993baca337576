#include "frame/drawing/load_pens.h"

#include <cmath>

#include "common/basic/number_text.h"
#include "frame/document/unit_factors.h"
#include "frame/document/unit_labels.h"
#include "frame/drawing/arrow_ratio.h"

namespace frame {
namespace {

// A plan-view dot is this many line widths wide.
constexpr int kPlanDotWidths = 5;

// Point-load arrow: shaft 9, barbs 4.5 back with a half-width of 1.5; the
// upright one: shaft 6, barbs 3 back with a half-width of 1 (times ru).
constexpr double kShaft = 9, kBarbBack = 4.5, kBarbHalf = 1.5;
constexpr double kUpShaft = 6, kUpBarbBack = 3, kUpBarbHalf = 1;

// A model offset in load units: (x, y, z) × u.
struct Offset {
  double x, y, z;
};

// The points of a couple in load units, for a = |r| and the signed r.
struct Couple {
  Offset stemFrom, stemTo;
  Offset arm1From, arm1Tip, arm1Barb1, arm1Barb2;
  Offset arm2From, arm2Tip, arm2Barb1, arm2Barb2;
};

Couple CoupleAbout(int axis, double r) {
  const double a = std::fabs(r);
  switch (axis) {
    case 0:  // about X: in the Y-Z plane
      return {{0, 0, 4 * a},      {0, 0, -4 * a},     {0, 0, 4 * r},      {0, -4 * a, 4 * r},
              {0, -2 * a, 5 * r}, {0, -2 * a, 3 * r}, {0, 0, -4 * r},     {0, 4 * a, -4 * r},
              {0, 2 * a, -3 * r}, {0, 2 * a, -5 * r}};
    case 1:  // about Y: in the X-Z plane
      return {{0, 0, 4 * a},      {0, 0, -4 * a},     {0, 0, 4 * r},       {4 * a, 0, 4 * r},
              {2 * a, 0, 5 * r},  {2 * a, 0, 3 * r},  {0, 0, -4 * r},      {-4 * a, 0, -4 * r},
              {-2 * a, 0, -3 * r}, {-2 * a, 0, -5 * r}};
    default:  // about Z: in the horizontal plane
      return {{0, 4 * a, 0},      {0, -4 * a, 0},     {0, -4 * r, 0},      {4 * a, -4 * r, 0},
              {2 * a, -5 * r, 0}, {2 * a, -3 * r, 0}, {0, 4 * r, 0},       {-4 * a, 4 * r, 0},
              {-2 * a, 3 * r, 0}, {-2 * a, 5 * r, 0}};
  }
}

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

LoadUnitCaptions LoadCaptions(const FrameModel& model, const FrameSettings& settings) {
  const UnitLabels u = MakeUnitLabels(model.Model.Units, MassUnitLabel(model.Model), settings.SectionUnitLabels);
  return {u.Force, u.PerLength, u.Moment};
}

double MassForce(const ModelTables& model, double mass, double g) {
  const double kg = model.MassInNewton ? mass / kGravity : mass;
  return kg * g * ForceFactor(model.Units.Force);
}

void TipArrow(DrawContext& ctx, const PicturePoint& n, int axis, double ru) {
  const auto along = [&](double a, double z) { return axis == 0 ? ctx.P(a, 0, z) : ctx.P(0, a, z); };
  Line(ctx.Pic, n, n + along(-kBarbBack * ru, kBarbHalf * ru));
  Line(ctx.Pic, n, n + along(-kBarbBack * ru, -kBarbHalf * ru));
  Line(ctx.Pic, n, n + along(-kShaft * ru, 0));
}

void UprightTipArrow(platform::Canvas& pic, const PicturePoint& n, double ru) {
  Line(pic, n, {n.X - kUpBarbHalf * ru, n.Y - kUpBarbBack * ru});
  Line(pic, n, {n.X + kUpBarbHalf * ru, n.Y - kUpBarbBack * ru});
  Line(pic, n, {n.X, n.Y - kUpShaft * ru});
}

void DrawCouple(DrawContext& ctx, const PicturePoint& n, int axis, double r, bool labelBeforeSecondBarb,
                const std::function<void()>& label) {
  const double u = ctx.View().LoadUnit;
  const Couple c = CoupleAbout(axis, r);
  const auto at = [&](const Offset& o) { return n + ctx.P(o.x * u, o.y * u, o.z * u); };
  platform::Canvas& pic = ctx.Pic;
  Line(pic, at(c.stemFrom), at(c.stemTo));
  Line(pic, at(c.arm1From), at(c.arm1Tip));
  Line(pic, at(c.arm1Barb1), at(c.arm1Tip));
  if (labelBeforeSecondBarb) label();
  Line(pic, at(c.arm1Barb2), at(c.arm1Tip));
  if (!labelBeforeSecondBarb) label();
  Line(pic, at(c.arm2From), at(c.arm2Tip));
  Line(pic, at(c.arm2Barb1), at(c.arm2Tip));
  Line(pic, at(c.arm2Barb2), at(c.arm2Tip));
}

}  // namespace frame

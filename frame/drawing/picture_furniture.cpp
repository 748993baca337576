#include "frame/drawing/picture_furniture.h"

#include <array>
#include <cmath>
#include <string>
#include <utility>

#include "common/basic/number_text.h"
#include "frame/drawing/projection.h"

namespace frame {
namespace {

using platform::RGB;
using platform::VbColor;

constexpr VbColor kRegionColor = RGB(200, 200, 200);
// Axis colours: X green, Y blue, Z red, for the axis mark, the working-plane
// mark and the acceleration arrows alike.
constexpr VbColor kXColor = RGB(0, 255, 0);
constexpr VbColor kYColor = RGB(0, 0, 255);
constexpr VbColor kZColor = RGB(255, 0, 0);

// The region box's edges as pairs of corners, in drawing order.
constexpr std::array<std::pair<int, int>, 12> kRegionEdges{{
    {1, 2}, {3, 4}, {1, 3}, {2, 4}, {5, 6}, {7, 8}, {5, 7}, {6, 8}, {1, 5}, {2, 6}, {3, 7}, {4, 8}}};

// Placement of the pattern label, in twips from the picture's top left: the
// text starts right of the pattern buttons while they are shown.
constexpr double kLabelLeftBesideButtonsTwips = 959.175;
constexpr double kLabelLeftTwips = 63.945;
constexpr const char* kPatternPrefix = "荷重パターン:";

// Origin of the axis mark as fractions of the scale width and height, for
// OptAxisG 1 右下, 2 左下, 3 左上, 4 右上.
constexpr std::array<std::pair<double, double>, 5> kAxisOrigin{{{0, 0}, {0.88, 0.95}, {0.12, 0.95}, {0.12, 0.12}, {0.88, 0.12}}};

struct AxisDir {
  double x, y, z;
  VbColor color;
};
constexpr AxisDir kAxisX{1, 0, 0, kXColor};
constexpr AxisDir kAxisY{0, 1, 0, kYColor};
constexpr AxisDir kAxisZ{0, 0, 1, kZColor};

// The square of the working plane: from the tip of each axis a line parallel
// to the other, in the other axis's colour.
void DrawWorkingPlaneMark(DrawContext& ctx, const PicturePoint& o, double len) {
  const std::string& plane = ctx.Doc.Ryoiki.RegionPlane;
  const AxisDir* a = nullptr;
  const AxisDir* b = nullptr;
  if (plane == "XY") {
    a = &kAxisX, b = &kAxisY;
  } else if (plane == "XZ") {
    a = &kAxisX, b = &kAxisZ;
  } else if (plane == "YZ") {
    a = &kAxisY, b = &kAxisZ;
  } else {
    return;
  }
  ctx.Pic.SetDrawWidth(1);
  const PicturePoint p1 = o + ctx.P(len * a->x, len * a->y, len * a->z);
  const PicturePoint p2 = o + ctx.P(len * b->x, len * b->y, len * b->z);
  const PicturePoint p3 = p1 + ctx.P(len * b->x, len * b->y, len * b->z);
  Line(ctx.Pic, p1, p3, b->color);
  Line(ctx.Pic, p2, p3, a->color);
}

// Arrows of the accelerations, each with its tip at the axis origin and a
// size in proportion to the largest acceleration, drawn with a pen of 3.
constexpr int kArrowWidth = 3;
void DrawAccelerationArrows(DrawContext& ctx, const PicturePoint& o, double len) {
  const double most = ctx.View().MaxAcceleration;
  if (!(most > 0) || ctx.Img().ChkAcce != 1) return;
  platform::Canvas& pic = ctx.Pic;
  pic.SetDrawWidth(kArrowWidth);
  const double size = basic::Val(ctx.Img().TxtAcceMax);
  const auto unit = [&](double g) { return g * len / most / 12 * size / 5; };

  const double gx = basic::Val(ctx.In.AccelerationTexts[0]);
  if (gx != 0) {
    const double a = unit(gx);
    Line(pic, o, o + ctx.P(-4.5 * a, 0, 1.5 * a), kXColor);
    Line(pic, o, o + ctx.P(-4.5 * a, 0, -1.5 * a), kXColor);
    Line(pic, o, o + ctx.P(-9 * a, 0, 0), kXColor);
  }
  const double gy = basic::Val(ctx.In.AccelerationTexts[1]);
  if (gy != 0) {
    const double a = unit(gy);
    Line(pic, o, o + ctx.P(0, -4.5 * a, 1.5 * a), kYColor);
    Line(pic, o, o + ctx.P(0, -4.5 * a, -1.5 * a), kYColor);
    Line(pic, o, o + ctx.P(0, -9 * a, 0), kYColor);
  }
  const double gz = basic::Val(ctx.In.AccelerationTexts[2]);
  if (gz != 0) {
    const double a = unit(gz);
    if (ctx.PlanView()) {
      // A dot, after which the arrows' pen is set again.
      pic.SetDrawWidth(5 * ctx.LineWidth());
      pic.PSet(o.X, o.Y, kZColor);
      pic.SetDrawWidth(kArrowWidth);
    } else {
      // Upright in the picture whatever the view: a positive GZ points up.
      Line(pic, o, {o.X - a, o.Y - 3 * a}, kZColor);
      Line(pic, o, {o.X + a, o.Y - 3 * a}, kZColor);
      Line(pic, o, {o.X, o.Y - 6 * a}, kZColor);
    }
  }
}

}  // namespace

void ComputeMaxAcceleration(DrawContext& ctx) {
  double most = 0;
  for (const std::string& text : ctx.In.AccelerationTexts) {
    const double g = std::fabs(basic::Val(text));
    if (g > most) most = g;
  }
  ctx.View().MaxAcceleration = most;
}

void DrawRegionBox(DrawContext& ctx) {
  // The box takes part in a report's fit all the same, so that the report
  // shows the view of the screen.
  if (!RegionBoxShown(ctx) || ctx.ForReport()) return;
  const auto& corner = ctx.View().RegionPic;
  for (const auto& [from, to] : kRegionEdges) Line(ctx.Pic, corner[from], corner[to], kRegionColor);
}

void DrawPatternLabel(DrawContext& ctx) {
  if (ctx.Img().ChkPloadName != 1) return;
  platform::Canvas& pic = ctx.Pic;
  const bool besideButtons = ctx.In.PatternScrollButtonsShown;
  const double leftTwips = besideButtons ? kLabelLeftBesideButtonsTwips : kLabelLeftTwips;
  pic.SetForeColor(kBlack);
  pic.SetCurrentX(pic.ScaleLeft() + leftTwips * pic.ScaleWidth() / ctx.In.PicWidthTwips);
  pic.SetCurrentY(pic.ScaleTop() + kPatternLabelTopTwips * pic.ScaleHeight() / ctx.In.PicHeightTwips);
  pic.Print(besideButtons ? ctx.In.PatternEntryText : kPatternPrefix + ctx.In.PatternEntryText);
}

void DrawAxisMark(DrawContext& ctx) {
  const int position = ctx.Img().OptAxisG;
  if (position < 1 || position > 4) return;
  platform::Canvas& pic = ctx.Pic;
  const double len = 0.1 * pic.ScaleWidth() * basic::Val(ctx.Img().TxtAxisGMax) / 5;
  const auto [f, g] = kAxisOrigin[static_cast<std::size_t>(position)];
  const PicturePoint o{pic.ScaleLeft() + f * pic.ScaleWidth(), pic.ScaleTop() + g * pic.ScaleHeight()};

  // Each axis, then its letter with the text's top left at the axis's end,
  // in the current foreground colour.
  pic.SetDrawWidth(1);
  for (const auto& [axis, letter] : {std::pair{kAxisZ, "Z"}, std::pair{kAxisX, "X"}, std::pair{kAxisY, "Y"}}) {
    Line(pic, o, o + ctx.P(len * axis.x, len * axis.y, len * axis.z), axis.color);
    pic.Print(letter);
  }

  if (ctx.Shown.Pick.NodePickMode >= 1 && !ctx.ForReport()) DrawWorkingPlaneMark(ctx, o, len);
  DrawAccelerationArrows(ctx, o, len);
}

}  // namespace frame

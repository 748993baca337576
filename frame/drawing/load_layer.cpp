// The load scale of a pass, the point-load arrows and the moment couples.

#include <array>
#include <cmath>
#include <string>

#include "common/basic/number_text.h"
#include "frame/document/unit_factors.h"
#include "frame/drawing/layers.h"
#include "frame/drawing/load_pens.h"

namespace frame {
namespace {

// TxtLoadMax as designed: this size gives a load unit equal to V.
constexpr double kDesignedLoadSize = 5;
// From this size on the arrows get the thick pen.
constexpr double kThickPenLoadSize = 4;

void Grow(double& maximum, double value) {
  const double m = std::fabs(value);
  if (m > maximum) maximum = m;
}

// A line in the foreground colour; the drawing point moves to its end.
void LineTo(DrawContext& ctx, const PicturePoint& from, const PicturePoint& to) {
  ctx.Pic.Line(from.X, from.Y, to.X, to.Y);
}

int ArrowPenWidth(const DrawContext& ctx) { return ctx.View().LoadPenFactor * ctx.LineWidth(); }

// An arrow along X or Y with its tip at the node: two barbs offset along Z,
// then the shaft. (dx, dy) is the unit direction of the shaft.
void HorizontalArrow(DrawContext& ctx, const PicturePoint& n, double dx, double dy, double ru) {
  LineTo(ctx, n, n + ctx.P(-4.5 * ru * dx, -4.5 * ru * dy, 1.5 * ru));
  LineTo(ctx, n, n + ctx.P(-4.5 * ru * dx, -4.5 * ru * dy, -1.5 * ru));
  LineTo(ctx, n, n + ctx.P(-9 * ru * dx, -9 * ru * dy, 0));
}

// A vertical arrow upright in the picture, two thirds the size of the
// others, or a dot in a plan view.
void VerticalArrow(DrawContext& ctx, const PicturePoint& n, double ru) {
  if (ctx.PlanView()) {
    PlanViewDot(ctx, n, ArrowPenWidth(ctx));
    return;
  }
  LineTo(ctx, n, {n.X - ru, n.Y - 3 * ru});
  LineTo(ctx, n, {n.X + ru, n.Y - 3 * ru});
  LineTo(ctx, n, {n.X, n.Y - 6 * ru});
}

// A model offset in load units: (x, y, z) × u.
struct Offset {
  double x, y, z;
};

// A couple: the stem through the node, and two arms with their heads. The
// points are in load units, for a = |r| and the signed r.
struct Couple {
  Offset stemFrom, stemTo;
  Offset arm1From, arm1Tip, arm1Barb1, arm1Barb2;
  Offset arm2From, arm2Tip, arm2Barb1, arm2Barb2;
};

Couple CoupleAbout(int axis, double r) {
  const double a = std::fabs(r);
  switch (axis) {
    case 0:  // Mx: in the Y-Z plane
      return {{0, 0, 4 * a},      {0, 0, -4 * a},     {0, 0, 4 * r},      {0, -4 * a, 4 * r},
              {0, -2 * a, 5 * r}, {0, -2 * a, 3 * r}, {0, 0, -4 * r},     {0, 4 * a, -4 * r},
              {0, 2 * a, -3 * r}, {0, 2 * a, -5 * r}};
    case 1:  // My: in the X-Z plane
      return {{0, 0, 4 * a},      {0, 0, -4 * a},     {0, 0, 4 * r},       {4 * a, 0, 4 * r},
              {2 * a, 0, 5 * r},  {2 * a, 0, 3 * r},  {0, 0, -4 * r},      {-4 * a, 0, -4 * r},
              {-2 * a, 0, -3 * r}, {-2 * a, 0, -5 * r}};
    default:  // Mz: in the horizontal plane
      return {{0, 4 * a, 0},      {0, -4 * a, 0},     {0, -4 * r, 0},      {4 * a, -4 * r, 0},
              {2 * a, -5 * r, 0}, {2 * a, -3 * r, 0}, {0, 4 * r, 0},       {-4 * a, 4 * r, 0},
              {-2 * a, 3 * r, 0}, {-2 * a, 5 * r, 0}};
  }
}

void DrawCouple(DrawContext& ctx, const PicturePoint& n, int axis, double value, double r,
                const std::string& unitCaption) {
  const double u = ctx.View().LoadUnit;
  const Couple c = CoupleAbout(axis, r);
  const auto at = [&](const Offset& o) { return n + ctx.P(o.x * u, o.y * u, o.z * u); };
  LineTo(ctx, at(c.stemFrom), at(c.stemTo));
  LineTo(ctx, at(c.arm1From), at(c.arm1Tip));
  LineTo(ctx, at(c.arm1Barb1), at(c.arm1Tip));
  LineTo(ctx, at(c.arm1Barb2), at(c.arm1Tip));
  const ImgSetSettings& img = ctx.Img();
  PrintLoadLabel(ctx, value, img.ChkLoadValDsp == 1, img.ChkLoadTanDsp == 1, unitCaption);
  LineTo(ctx, at(c.arm2From), at(c.arm2Tip));
  LineTo(ctx, at(c.arm2Barb1), at(c.arm2Tip));
  LineTo(ctx, at(c.arm2Barb2), at(c.arm2Tip));
}

}  // namespace

void ComputeLoadScale(DrawContext& ctx) {
  PictureView& v = ctx.View();
  const ModelTables& m = ctx.Doc.Model;
  const PatternLoads& loads = m.PLoadWork.Loads;

  double size = basic::Val(ctx.Img().TxtLoadMax);
  if (size < 1) size = 1;
  v.LoadPenFactor = size < kThickPenLoadSize ? 1 : 2;
  v.LoadUnit = v.ViewSymbolUnit * size / kDesignedLoadSize;

  // The maxima look at every load, shown or not: a hidden group or a layer
  // switched off does not change the size of the arrows that are shown.
  v.MaxPointLoad = v.MaxMomentLoad = v.MaxDistLoad = 0;
  std::array<double, 3> g{};
  for (std::size_t c = 0; c < 3; ++c) g[c] = basic::Val(ctx.In.AccelerationTexts[c]);
  const double forceFactor = ForceFactor(m.Units.Force);
  for (int n = 1; n <= m.Nodes.Count; ++n) {
    for (double f : loads.PointLoad[n]) Grow(v.MaxPointLoad, f);
    for (double mo : loads.MomentLoad[n]) Grow(v.MaxMomentLoad, mo);
    const double mass = m.MassInNewton ? m.Nodes.Rec[n].Mass / kGravity : m.Nodes.Rec[n].Mass;
    for (double gc : g) Grow(v.MaxPointLoad, mass * gc * forceFactor);
  }
  for (int e = 1; e <= m.Elems.Count; ++e) {
    for (double w : loads.DistLoad[e]) Grow(v.MaxDistLoad, w);
  }
  for (int t = 1; t <= loads.TrapCount; ++t) {
    for (double w : loads.TrapValues[t]) Grow(v.MaxDistLoad, w);
  }
}

void DrawPointLoads(DrawContext& ctx) {
  const ImgSetSettings& img = ctx.Img();
  if (img.ChkLoad != 1) return;
  SetLoadPen(ctx, ArrowPenWidth(ctx), img.TxtLoadFDspCol);
  const std::string unit = img.ChkLoadValDsp == 1 && img.ChkLoadTanDsp == 1 ? LoadCaptions(ctx.Doc).Force : "";
  const ModelTables& m = ctx.Doc.Model;
  const double u = ctx.View().LoadUnit;
  for (int n = 1; n <= m.Nodes.Count; ++n) {
    if (!ctx.NodeShown(n)) continue;
    const PicturePoint at = ctx.NodePic(n);
    const std::array<double, 3>& f = m.PLoadWork.Loads.PointLoad[n];
    for (int c = 0; c < 3; ++c) {
      const double value = f[static_cast<std::size_t>(c)];
      if (value == 0) continue;
      const double ru = LoadRatio(ctx, value, ctx.View().MaxPointLoad) * u;
      if (c == 0) HorizontalArrow(ctx, at, 1, 0, ru);
      if (c == 1) HorizontalArrow(ctx, at, 0, 1, ru);
      if (c == 2) VerticalArrow(ctx, at, ru);
      PrintLoadLabel(ctx, value, img.ChkLoadValDsp == 1, img.ChkLoadTanDsp == 1, unit);
    }
  }
}

void DrawMomentLoads(DrawContext& ctx) {
  const ImgSetSettings& img = ctx.Img();
  if (img.ChkLoadM != 1) return;
  SetLoadPen(ctx, ArrowPenWidth(ctx), img.TxtLoadMDspCol);
  const std::string unit = img.ChkLoadValDsp == 1 && img.ChkLoadTanDsp == 1 ? LoadCaptions(ctx.Doc).Moment : "";
  const ModelTables& m = ctx.Doc.Model;
  for (int n = 1; n <= m.Nodes.Count; ++n) {
    if (!ctx.NodeShown(n)) continue;
    const PicturePoint at = ctx.NodePic(n);
    const std::array<double, 3>& mo = m.PLoadWork.Loads.MomentLoad[n];
    for (int c = 0; c < 3; ++c) {
      const double value = mo[static_cast<std::size_t>(c)];
      if (value == 0) continue;
      DrawCouple(ctx, at, c, value, LoadRatio(ctx, value, ctx.View().MaxMomentLoad), unit);
    }
  }
}

}  // namespace frame

// The load scale of a pass, the point-load arrows and the moment couples.

#include <array>
#include <cmath>
#include <string>

#include "common/basic/number_text.h"
#include "common/drawing/load_symbols.h"
#include "frame/drawing/layers.h"
#include "frame/drawing/load_pens.h"

namespace frame {
namespace {

// TxtLoadMax as designed: this size gives a load unit equal to V.
constexpr double kDesignedLoadSize = 5;
// From this size on the arrows get the thick pen.
constexpr double kThickPenLoadSize = 4;

// Compares magnitudes, so -8 against a maximum of 5 gives 8; a NaN fails the comparison and leaves
// the maximum as it was.
void Grow(double& maximum, double value) {
  const double m = std::fabs(value);
  if (m > maximum) maximum = m;
}

// Reads the factor that ComputeLoadScale stores in the view, so that function has to run earlier
// in the pass.
int ArrowPenWidth(const DrawContext& ctx) { return ctx.View().LoadPenFactor * ctx.LineWidth(); }

}  // namespace

void ComputeLoadScale(DrawContext& ctx) {
  PictureView& v = ctx.View();
  const ModelTables& m = ctx.Doc.Model;
  const PatternLoads& loads = m.PLoadWork.Loads;

  // The floor of 1 keeps a zero or negative setting from collapsing the arrows or turning them
  // round.
  double size = basic::Val(ctx.Img().TxtLoadMax);
  if (size < 1) size = 1;
  v.LoadPenFactor = size < kThickPenLoadSize ? 1 : 2;
  // Size 3 gives 0.6 of ViewSymbolUnit with the single pen, size 4 gives 0.8 with the double one.
  v.LoadUnit = v.ViewSymbolUnit * size / kDesignedLoadSize;

  // The maxima look at every load, shown or not: a hidden group or a layer
  // switched off does not change the size of the arrows that are shown.
  v.MaxPointLoad = v.MaxMomentLoad = v.MaxDistLoad = 0;
  std::array<double, 3> g{};
  for (std::size_t c = 0; c < 3; ++c) g[c] = basic::Val(ctx.In.AccelerationTexts[c]);
  for (int n = 1; n <= m.Nodes.Count; ++n) {
    for (double f : loads.PointLoad[n]) Grow(v.MaxPointLoad, f);
    for (double mo : loads.MomentLoad[n]) Grow(v.MaxMomentLoad, mo);
    // Mass forces count towards the point-load maximum because the mass layer scales its arrows
    // against the same value.
    for (double gc : g) Grow(v.MaxPointLoad, MassForce(m, m.Nodes.Rec[n].Mass, gc));
  }
  for (int e = 1; e <= m.Elems.Count; ++e) {
    for (double w : loads.DistLoad[e]) Grow(v.MaxDistLoad, w);
  }
  // Trapezoid values feed the same maximum as the distributed loads: a trapezoid value of 12
  // beside a distributed 7 leaves MaxDistLoad at 12.
  for (int t = 1; t <= loads.TrapCount; ++t) {
    for (double w : loads.TrapValues[t]) Grow(v.MaxDistLoad, w);
  }
}

void DrawPointLoads(DrawContext& ctx) {
  const ImgSetSettings& img = ctx.Img();
  if (img.ChkLoad != 1) return;
  const int pen = ArrowPenWidth(ctx);
  SetLoadPen(ctx, pen, img.TxtLoadFDspCol);
  const std::string unit =
      img.ChkLoadValDsp == 1 && img.ChkLoadTanDsp == 1 ? LoadCaptions(ctx.Doc, ctx.Session.Settings).Force : "";
  const ModelTables& m = ctx.Doc.Model;
  const double u = ctx.View().LoadUnit;
  for (int n = 1; n <= m.Nodes.Count; ++n) {
    if (!ctx.NodeShown(n)) continue;
    const PicturePoint at = ctx.NodePic(n);
    const std::array<double, 3>& f = m.PLoadWork.Loads.PointLoad[n];
    for (int c = 0; c < 3; ++c) {
      const double value = f[static_cast<std::size_t>(c)];
      // A zero component gets neither symbol nor label. Any other number was already counted by
      // ComputeLoadScale, so the maximum passed to LoadRatio is above zero.
      if (value == 0) continue;
      const double ru = LoadRatio(ctx, value, ctx.View().MaxPointLoad) * u;
      if (c < 2) {
        drawing::TipArrow(ctx.Pic, ctx.View().Terms, at, c, ru);
      } else if (ctx.PlanView()) {
        PlanViewDot(ctx, at, pen);
      } else {
        drawing::UprightTipArrow(ctx.Pic, at, ru);
      }
      // Prints at the current drawing point, so nothing may move that point between the symbol's
      // strokes and this call.
      PrintLoadLabel(ctx, value, img.ChkLoadValDsp == 1, img.ChkLoadTanDsp == 1, unit);
    }
  }
}

void DrawMomentLoads(DrawContext& ctx) {
  const ImgSetSettings& img = ctx.Img();
  if (img.ChkLoadM != 1) return;
  SetLoadPen(ctx, ArrowPenWidth(ctx), img.TxtLoadMDspCol);
  const std::string unit =
      img.ChkLoadValDsp == 1 && img.ChkLoadTanDsp == 1 ? LoadCaptions(ctx.Doc, ctx.Session.Settings).Moment : "";
  const ModelTables& m = ctx.Doc.Model;
  for (int n = 1; n <= m.Nodes.Count; ++n) {
    if (!ctx.NodeShown(n)) continue;
    const PicturePoint at = ctx.NodePic(n);
    const std::array<double, 3>& mo = m.PLoadWork.Loads.MomentLoad[n];
    for (int c = 0; c < 3; ++c) {
      const double value = mo[static_cast<std::size_t>(c)];
      if (value == 0) continue;
      const double r = LoadRatio(ctx, value, ctx.View().MaxMomentLoad);
      // The label goes in as a callback, so DrawCouple sets the moment of printing and with it the
      // drawing point. Ratio and unit length are passed separately here, not multiplied as for
      // point loads.
      drawing::DrawCouple(ctx.Pic, ctx.View().Terms, at, c, r, ctx.View().LoadUnit, false, [&] {
        PrintLoadLabel(ctx, value, img.ChkLoadValDsp == 1, img.ChkLoadTanDsp == 1, unit);
      });
    }
  }
}

}  // namespace frame

// The bands of the member loads and of the trapezoid sets. A load along a
// line is drawn as an arrow at each end and a back line joining the two
// arrow tails; no arrows are drawn in between. For a positive ratio the
// band lies on the negative side of its axis and the arrows point toward
// the member.

#include <string>

#include "common/drawing/load_symbols.h"
#include "frame/drawing/layers.h"
#include "frame/drawing/load_pens.h"

namespace frame {
namespace {

// A vertical member-load label sits this many ru below the member's middle.
constexpr double kUpLabelDrop = 5;

// What the two band layers share: load unit, pen width, unit caption,
// ratio and labels; the strokes are the suite's.
struct Band {
  DrawContext& ctx;
  platform::Canvas& pic = ctx.Pic;
  const ViewTerms& terms = ctx.View().Terms;
  double u = ctx.View().LoadUnit;
  int width = ctx.LineWidth();
  std::string unit;

  explicit Band(DrawContext& c) : ctx(c) {
    if (ctx.Img().ChkLoadTanDsp == 1) unit = LoadCaptions(ctx.Doc, ctx.Session.Settings).PerLength;
  }

  double Ratio(double w) const { return LoadRatio(ctx, w, ctx.View().MaxDistLoad); }

  void PlanDot(const PicturePoint& p) const { PlanViewDot(ctx, p, width); }

  void Label(double value, const PicturePoint& at) const {
    pic.SetCurrentX(at.X);
    pic.SetCurrentY(at.Y);
    PrintLoadLabel(ctx, value, ctx.Img().ChkLoadValDsp == 1, ctx.Img().ChkLoadTanDsp == 1, unit);
  }
};

void MemberBand(const Band& b, const PicturePoint& p1, const PicturePoint& p2, int axis, double w) {
  const double r = b.Ratio(w);
  const drawing::LoadBand band{p1, p2, axis, r, r, b.u};
  if (axis < 2) {
    drawing::UniformBandArrows(b.pic, b.terms, band);
    b.Label(w, Mid(drawing::BandTail(b.terms, band, 1), drawing::BandTail(b.terms, band, 2)));
    return;
  }
  if (b.ctx.PlanView()) {
    b.PlanDot(p1);
    b.PlanDot(p2);
    Line(b.pic, p1, p2);
  } else {
    drawing::UniformBandArrows(b.pic, b.terms, band);
  }
  const PicturePoint m = Mid(p1, p2);
  b.Label(w, {m.X, m.Y - kUpLabelDrop * r * b.u});
}

// Start value w1 at p1, end value w2 at p2: a 0 at one end collapses that
// arrow onto its node, and the back line slants.
void TrapezoidBand(const Band& b, const PicturePoint& p1, const PicturePoint& p2, int axis, double w1, double w2) {
  if (axis == 2 && b.ctx.PlanView()) {
    b.PlanDot(p1);
    b.Label(w1, p1);
    b.PlanDot(p2);
    b.Label(w2, p2);
    Line(b.pic, p1, p2);
    return;
  }
  const drawing::LoadBand band{p1, p2, axis, b.Ratio(w1), b.Ratio(w2), b.u};
  drawing::TrapezoidBandArrows(b.pic, b.terms, band,
                               [&](int end, const PicturePoint& tail) { b.Label(end == 1 ? w1 : w2, tail); });
}

}  // namespace

void DrawDistributedLoads(DrawContext& ctx) {
  if (ctx.Img().ChkDistLoad != 1) return;
  const Band band(ctx);
  SetLoadPen(ctx, band.width, ctx.Img().TxtLoadDDspCol);
  const ModelTables& m = ctx.Doc.Model;
  for (int e = 1; e <= m.Elems.Count; ++e) {
    if (!ctx.ElemShown(e)) continue;
    const ElemRecord& rec = m.Elems.Rec[e];
    if (rec.Material <= 0 || !ctx.EndsInModel(rec)) continue;
    const PicturePoint p1 = ctx.NodePic(rec.StartNode);
    const PicturePoint p2 = ctx.NodePic(rec.EndNode);
    const std::array<double, 3>& w = m.PLoadWork.Loads.DistLoad[e];
    for (int axis = 0; axis < 3; ++axis) {
      if (w[static_cast<std::size_t>(axis)] != 0) MemberBand(band, p1, p2, axis, w[static_cast<std::size_t>(axis)]);
    }
  }
}

void DrawTrapezoidLoads(DrawContext& ctx) {
  if (ctx.Img().ChkDistLoad != 1) return;
  const Band band(ctx);
  SetLoadPen(ctx, band.width, ctx.Img().TxtLoadTDDspCol);
  const ModelTables& m = ctx.Doc.Model;
  const PatternLoads& loads = m.PLoadWork.Loads;
  for (int t = 1; t <= loads.TrapCount; ++t) {
    const auto [n1, n2] = loads.TrapNodes[t];
    if (!ctx.NodeInModel(n1) || !ctx.NodeInModel(n2)) continue;
    if (!ctx.NodeShown(n1) || !ctx.NodeShown(n2)) continue;
    const std::array<double, 6>& q = loads.TrapValues[t];  // start X, Y, Z, end X, Y, Z
    for (std::size_t axis = 0; axis < 3; ++axis) {
      if (q[axis] == 0 && q[axis + 3] == 0) continue;
      TrapezoidBand(band, ctx.NodePic(n1), ctx.NodePic(n2), static_cast<int>(axis), q[axis], q[axis + 3]);
    }
  }
}

}  // namespace frame

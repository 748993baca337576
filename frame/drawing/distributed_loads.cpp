// The bands of the member loads and of the trapezoid sets. A load along a
// line is drawn as an arrow at each end and a back line joining the two
// arrow tails; no arrows are drawn in between. For a positive ratio the
// band lies on the negative side of its axis and the arrows point toward
// the member.

#include <string>

#include "frame/drawing/layers.h"
#include "frame/drawing/load_pens.h"

namespace frame {
namespace {

// Member-load arrows are two thirds of a point-load arrow: shaft 6u, barbs
// 3u back with a half-width of u. Vertical ones are smaller again: shaft
// 4u, barbs 2u back with a half-width of 0.7u.
constexpr double kShaft = 6, kBarbBack = 3, kBarbHalf = 1;
constexpr double kUpShaft = 4, kUpBarbBack = 2, kUpBarbHalf = 0.7;
// A vertical member-load label sits this many ru below the member's middle.
constexpr double kUpLabelDrop = 5;


// What the two band layers share: load unit, pen width, unit caption,
// ratio, arrow geometry and labels.
struct Band {
  DrawContext& ctx;
  platform::Canvas& pic = ctx.Pic;
  double u = ctx.View().LoadUnit;
  int width = ctx.LineWidth();
  std::string unit;

  explicit Band(DrawContext& c) : ctx(c) {
    if (ctx.Img().ChkLoadTanDsp == 1) unit = LoadCaptions(ctx.Doc, ctx.Session.Settings).PerLength;
  }

  double Ratio(double w) const { return LoadRatio(ctx, w, ctx.View().MaxDistLoad); }

  // A world offset of length a along X (axis 0) or Y (axis 1), lifted by z.
  PicturePoint Along(int axis, double a, double z) const { return axis == 0 ? ctx.P(a, 0, z) : ctx.P(0, a, z); }

  // Tail of the X or Y arrow of ratio r.
  PicturePoint Tail(int axis, double r) const { return Along(axis, -kShaft * r * u, 0); }

  // An X or Y arrow with its tip at pk: the two barbs, then the shaft.
  void Arrow(const PicturePoint& pk, int axis, double r) const {
    const double ru = r * u;
    Line(pic, pk, pk + Along(axis, -kBarbBack * ru, kBarbHalf * ru));
    Line(pic, pk, pk + Along(axis, -kBarbBack * ru, -kBarbHalf * ru));
    Line(pic, pk, pk + Tail(axis, r));
  }

  // The two barbs of an upright arrow with its tip at pk.
  void UpBarbs(const PicturePoint& pk, double r) const {
    const double ru = r * u;
    Line(pic, pk, {pk.X + kUpBarbHalf * ru, pk.Y - kUpBarbBack * ru});
    Line(pic, pk, {pk.X - kUpBarbHalf * ru, pk.Y - kUpBarbBack * ru});
  }

  PicturePoint UpTail(const PicturePoint& pk, double r) const { return {pk.X, pk.Y - kUpShaft * r * u}; }

  void PlanDot(const PicturePoint& p) const { PlanViewDot(ctx, p, width); }

  void Label(double value, const PicturePoint& at) const {
    pic.SetCurrentX(at.X);
    pic.SetCurrentY(at.Y);
    PrintLoadLabel(ctx, value, ctx.Img().ChkLoadValDsp == 1, ctx.Img().ChkLoadTanDsp == 1, unit);
  }
};

void MemberBand(const Band& b, const PicturePoint& p1, const PicturePoint& p2, int axis, double w) {
  const double r = b.Ratio(w);
  if (axis < 2) {
    b.Arrow(p1, axis, r);
    b.Arrow(p2, axis, r);
    const PicturePoint t = b.Tail(axis, r);
    Line(b.pic, p1 + t, p2 + t);
    b.Label(w, Mid(p1 + t, p2 + t));
    return;
  }
  if (b.ctx.PlanView()) {
    b.PlanDot(p1);
    b.PlanDot(p2);
    Line(b.pic, p1, p2);
  } else {
    b.UpBarbs(p1, r);
    b.UpBarbs(p2, r);
    Line(b.pic, p1, b.UpTail(p1, r));
    Line(b.pic, p2, b.UpTail(p2, r));
    Line(b.pic, b.UpTail(p1, r), b.UpTail(p2, r));
  }
  const PicturePoint m = Mid(p1, p2);
  b.Label(w, {m.X, m.Y - kUpLabelDrop * r * b.u});
}

// Start value w1 at p1, end value w2 at p2: a 0 at one end collapses that
// arrow onto its node, and the back line slants.
void TrapezoidBand(const Band& b, const PicturePoint& p1, const PicturePoint& p2, int axis, double w1, double w2) {
  const double r1 = b.Ratio(w1);
  const double r2 = b.Ratio(w2);
  if (axis < 2) {
    b.Arrow(p1, axis, r1);
    b.Label(w1, p1 + b.Tail(axis, r1));
    b.Arrow(p2, axis, r2);
    Line(b.pic, p1 + b.Tail(axis, r1), p2 + b.Tail(axis, r2));
    b.Label(w2, p2 + b.Tail(axis, r2));
    return;
  }
  if (b.ctx.PlanView()) {
    b.PlanDot(p1);
    b.Label(w1, p1);
    b.PlanDot(p2);
    b.Label(w2, p2);
    Line(b.pic, p1, p2);
    return;
  }
  b.UpBarbs(p1, r1);
  Line(b.pic, p1, b.UpTail(p1, r1));
  b.Label(w1, b.UpTail(p1, r1));
  b.UpBarbs(p2, r2);
  Line(b.pic, p2, b.UpTail(p2, r2));
  Line(b.pic, b.UpTail(p1, r1), b.UpTail(p2, r2));
  b.Label(w2, b.UpTail(p2, r2));
}

}  // namespace

void DrawLoadBandArrows(DrawContext& ctx, const PicturePoint& p1, const PicturePoint& p2, int axis, double r1,
                        double r2) {
  const Band b(ctx);
  if (axis < 2) {
    b.Arrow(p1, axis, r1);
    b.Arrow(p2, axis, r2);
    Line(b.pic, p1 + b.Tail(axis, r1), p2 + b.Tail(axis, r2));
    return;
  }
  b.UpBarbs(p1, r1);
  Line(b.pic, p1, b.UpTail(p1, r1));
  b.UpBarbs(p2, r2);
  Line(b.pic, p2, b.UpTail(p2, r2));
  Line(b.pic, b.UpTail(p1, r1), b.UpTail(p2, r2));
}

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

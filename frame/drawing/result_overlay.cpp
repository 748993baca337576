#include <cmath>
#include <cstdint>
#include <string>

#include "frame/drawing/arrow_ratio.h"
#include "frame/drawing/layers.h"
#include "frame/drawing/result_value_text.h"
#include "frame/results/result_source.h"

namespace frame {
namespace {

using platform::RGB;
using platform::VbColor;

constexpr const char* kFreeSupport = "自由";
// A reaction component this small is not drawn at all.
constexpr double kReactionTolerance = 1e-6;
// Fixed colours of the reversed display (the action on the support).
constexpr VbColor kReversedForceColor = RGB(255, 0, 255);
constexpr VbColor kReversedMomentColor = RGB(0, 0, 255);
// The Rfy label sits this many font heights below its arrow's tail.
constexpr double kRfyLabelDrop = 0.23;

enum class Pass { Force, Moment };

// One reaction component about to be drawn: its ratio r (signed, reversed
// with the display) and the value its label shows.
struct Component {
  int dof = 0;  // 1 Rfx .. 6 Rmz
  double r = 0;
  double value = 0;
};

constexpr const char* kSymbols[7] = {"", "Rfx=", "Rfy=", "Rfz=", "Rmx=", "Rmy=", "Rmz="};

// Points of one node's symbols: N the node's picture position, u the load
// symbol unit.
struct SymbolFrame {
  const DrawContext& ctx;
  PicturePoint N;
  double u;

  // The node plus the projected model offset (ex, ey, ez) in units of u.
  PicturePoint m(double ex, double ey, double ez) const {
    const PicturePoint d = ctx.P(ex * u, ey * u, ez * u);
    return {N.X + d.X, N.Y + d.Y};
  }
  // The node plus an offset in the picture plane in units of u.
  PicturePoint p(double dx, double dy) const { return {N.X + dx * u, N.Y + dy * u}; }
};

void PrintValue(DrawContext& ctx, const Component& c, const UnitLabels& labels) {
  const ImgSetSettings& img = ctx.Img();
  const bool force = c.dof <= 3;
  const bool shown = force ? img.ChkReForceValDsp == 1 : img.ChkReMomentValDsp == 1;
  if (!shown) return;
  const bool withUnit = force ? img.ChkReForceTanDsp == 1 : img.ChkReMomentTanDsp == 1;
  ctx.Pic.Print(ResultValueText(img, c.value, kSymbols[c.dof], withUnit, force ? labels.Force : labels.Moment));
}

// Arrows with their tip at the node and the shaft on the negative side of
// the axis for a positive r; the vertical one stands upright in the
// picture, and is a thick dot in a plan view.
void DrawForceSymbol(DrawContext& ctx, const SymbolFrame& f, const Component& c, const UnitLabels& labels) {
  platform::Canvas& pic = ctx.Pic;
  const double r = c.r;
  switch (c.dof) {
    case 1:
      Line(pic, f.N, f.m(-4.5 * r, 0, 1.5 * r));
      Line(pic, f.N, f.m(-4.5 * r, 0, -1.5 * r));
      Line(pic, f.N, f.m(-9 * r, 0, 0));
      break;
    case 2: {
      Line(pic, f.N, f.m(0, -4.5 * r, 1.5 * r));
      Line(pic, f.N, f.m(0, -4.5 * r, -1.5 * r));
      const PicturePoint tail = f.m(0, -9 * r, 0);
      Line(pic, f.N, tail);
      pic.SetCurrentX(tail.X);
      pic.SetCurrentY(tail.Y + kRfyLabelDrop * ctx.Zoom() * pic.FontSize() * ctx.View().ViewSymbolUnit);
      break;
    }
    default:
      if (ctx.PlanView()) {
        pic.SetDrawWidth(5 * ctx.LineWidth());
        pic.PSet(f.N.X, f.N.Y);
      } else {
        Line(pic, f.N, f.p(-r, -3 * r));
        Line(pic, f.N, f.p(r, -3 * r));
        Line(pic, f.N, f.p(0, -6 * r));
      }
      break;
  }
  PrintValue(ctx, c, labels);
}

// A couple: a stem through the node and two opposite arms with arrowheads,
// turning by the right-hand rule about the positive axis for a positive r.
// The label goes at the tip of the first arm.
void DrawMomentSymbol(DrawContext& ctx, const SymbolFrame& f, const Component& c, const UnitLabels& labels) {
  platform::Canvas& pic = ctx.Pic;
  const double r = c.r;
  const double a = std::fabs(r);
  switch (c.dof) {
    case 4: {
      Line(pic, f.m(0, 0, 4 * a), f.m(0, 0, -4 * a));
      const PicturePoint tip1 = f.m(0, -4 * a, 4 * r);
      Line(pic, f.m(0, 0, 4 * r), tip1);
      Line(pic, f.m(0, -2 * a, 5 * r), tip1);
      Line(pic, f.m(0, -2 * a, 3 * r), tip1);
      PrintValue(ctx, c, labels);
      const PicturePoint tip2 = f.m(0, 4 * a, -4 * r);
      Line(pic, f.m(0, 0, -4 * r), tip2);
      Line(pic, f.m(0, 2 * a, -3 * r), tip2);
      Line(pic, f.m(0, 2 * a, -5 * r), tip2);
      break;
    }
    case 5: {
      Line(pic, f.m(0, 0, 4 * a), f.m(0, 0, -4 * a));
      const PicturePoint tip1 = f.m(4 * a, 0, 4 * r);
      Line(pic, f.m(0, 0, 4 * r), tip1);
      Line(pic, f.m(2 * a, 0, 5 * r), tip1);
      Line(pic, f.m(2 * a, 0, 3 * r), tip1);
      PrintValue(ctx, c, labels);
      const PicturePoint tip2 = f.m(-4 * a, 0, -4 * r);
      Line(pic, f.m(0, 0, -4 * r), tip2);
      Line(pic, f.m(-2 * a, 0, -3 * r), tip2);
      Line(pic, f.m(-2 * a, 0, -5 * r), tip2);
      break;
    }
    default: {
      Line(pic, f.m(0, 4 * a, 0), f.m(0, -4 * a, 0));
      const PicturePoint tip1 = f.m(4 * a, -4 * r, 0);
      Line(pic, f.m(0, -4 * r, 0), tip1);
      Line(pic, f.m(2 * a, -5 * r, 0), tip1);
      // The label comes before the second barb; the barb ends at the tip.
      PrintValue(ctx, c, labels);
      Line(pic, f.m(2 * a, -3 * r, 0), tip1);
      const PicturePoint tip2 = f.m(-4 * a, 4 * r, 0);
      Line(pic, f.m(0, 4 * r, 0), tip2);
      Line(pic, f.m(-2 * a, 3 * r, 0), tip2);
      Line(pic, f.m(-2 * a, 5 * r, 0), tip2);
      break;
    }
  }
}

// The reactions of every supported node shown, one pass for the forces or
// the moments.
void DrawReactions(DrawContext& ctx, Pass pass) {
  const auto src = MakeResultSource(ctx.Doc, ctx.Doc.Model.Patterns.Current).Source;
  if (!src) return;
  const ImgSetSettings& img = ctx.Img();
  const PictureView& view = ctx.View();
  const ResultMaxima& maxima = ctx.Doc.ResultPages.Maxima;
  const bool forces = pass == Pass::Force;
  // The largest resultant force and the largest resultant moment of the
  // pattern, as the node grid found them.
  const double reference = forces ? maxima.reactionMax[2] : maxima.reactionMax[6];
  const bool reversed = img.ChkReForceRev == 1;
  const VbColor color = reversed ? (forces ? kReversedForceColor : kReversedMomentColor)
                                 : ColorOfTexts(forces ? img.TxtReForceDspCol : img.TxtReMomentDspCol);
  const int width = img.ChkReforceLine == 1 ? view.LoadPenFactor * ctx.LineWidth() : ctx.LineWidth();
  const int firstDof = forces ? 1 : 4;

  const NodeTable& nodes = ctx.Doc.Model.Nodes;
  for (int i = 1; i <= nodes.Count; ++i) {
    const NodeRecord& node = nodes.Rec[i];
    if (!ctx.NodeShown(i) || node.SupportKind == kFreeSupport) continue;
    const NodeResult& result = src->NodeOfInput(i);
    ctx.Pic.SetDrawWidth(width);
    ctx.Pic.SetForeColor(color);
    const SymbolFrame frame{ctx, ctx.NodePic(i), view.LoadUnit};
    for (int dof = firstDof; dof < firstDof + 3; ++dof) {
      const double R = result.Reaction.at(static_cast<std::size_t>(dof));
      if (std::fabs(R) <= kReactionTolerance) continue;
      Component c{dof, GetArrowRatioResult(R, reference), R};
      if (reversed) {
        c.r = -c.r;
        c.value = -R;
      }
      if (forces) {
        DrawForceSymbol(ctx, frame, c, src->Units.Labels);
      } else {
        DrawMomentSymbol(ctx, frame, c, src->Units.Labels);
      }
    }
  }
}

}  // namespace

void Dsp_Pic_Result(DrawContext& ctx) {
  ImgSetSettings& img = ctx.Doc.Settings.ImgSet;
  if (img.TxtValDspValYuko < 3) img.TxtValDspValYuko = 3;
  // Results the pages refuse to show are not drawn either.
  if (!MakeResultSource(ctx.Doc, ctx.Doc.Model.Patterns.Current).Source) return;
  if (img.ChkReForce == 1) DrawReactionForces(ctx);
  if (img.ChkReMoment == 1) DrawReactionMoments(ctx);
  DrawDeformedShape(ctx);
  DrawMemberForceDiagrams(ctx);
  DrawResultClosingSteps(ctx);
}

void DrawReactionForces(DrawContext& ctx) { DrawReactions(ctx, Pass::Force); }

void DrawReactionMoments(DrawContext& ctx) { DrawReactions(ctx, Pass::Moment); }

}  // namespace frame

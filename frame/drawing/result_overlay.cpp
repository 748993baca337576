#include <cmath>
#include <cstdint>
#include <string>

#include "common/drawing/arrow_ratio.h"
#include "common/drawing/load_symbols.h"
#include "frame/drawing/layers.h"
#include "frame/drawing/load_pens.h"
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

void PrintValue(DrawContext& ctx, const Component& c, const UnitLabels& labels) {
  const ImgSetSettings& img = ctx.Img();
  const bool force = c.dof <= 3;
  const bool shown = force ? img.ChkReForceValDsp == 1 : img.ChkReMomentValDsp == 1;
  if (!shown) return;
  const bool withUnit = force ? img.ChkReForceTanDsp == 1 : img.ChkReMomentTanDsp == 1;
  ctx.Pic.Print(ResultValueText(img, c.value, kSymbols[c.dof], withUnit, force ? labels.Force : labels.Moment));
}

// Arrows with their tip at the node and the shaft on the negative side of
// the axis for a positive r, as the point loads draw them; the vertical one
// stands upright in the picture, and is a thick dot in a plan view, after
// which the layer's pen (width) is set again. The label of Rfy sits below
// its arrow's tail.
void DrawForceSymbol(DrawContext& ctx, const PicturePoint& n, const Component& c, const UnitLabels& labels,
                     int width) {
  platform::Canvas& pic = ctx.Pic;
  const double ru = c.r * ctx.View().LoadUnit;
  if (c.dof <= 2) {
    drawing::TipArrow(pic, ctx.View().Terms, n, c.dof - 1, ru);
    if (c.dof == 2) {
      pic.SetCurrentY(pic.CurrentY() + kRfyLabelDrop * ctx.Zoom() * pic.FontSize() * ctx.View().ViewSymbolUnit);
    }
  } else if (ctx.PlanView()) {
    PlanViewDot(ctx, n, width);
  } else {
    drawing::UprightTipArrow(pic, n, ru);
  }
  PrintValue(ctx, c, labels);
}

// A couple turning by the right-hand rule about the positive axis for a
// positive r, as the moment loads draw it; the label goes at the tip of the
// first arm, for Rmz before that arm's second barb.
void DrawMomentSymbol(DrawContext& ctx, const PicturePoint& n, const Component& c, const UnitLabels& labels) {
  drawing::DrawCouple(ctx.Pic, ctx.View().Terms, n, c.dof - 4, c.r, ctx.View().LoadUnit, c.dof == 6,
                      [&] { PrintValue(ctx, c, labels); });
}

// The reactions of every supported node shown, one pass for the forces or
// the moments.
void DrawReactions(DrawContext& ctx, Pass pass) {
  const auto src = MakeResultSource(ctx.Doc, ctx.Session, ctx.Doc.Model.Patterns.Current).Source;
  if (!src) return;
  const ImgSetSettings& img = ctx.Img();
  const PictureView& view = ctx.View();
  const ResultMaxima& maxima = ctx.Shown.ResultPages.Maxima;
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
    for (int dof = firstDof; dof < firstDof + 3; ++dof) {
      const double R = result.Reaction.at(static_cast<std::size_t>(dof));
      if (std::fabs(R) <= kReactionTolerance) continue;
      Component c{dof, drawing::GetArrowRatioResult(R, reference), R};
      if (reversed) {
        c.r = -c.r;
        c.value = -R;
      }
      if (forces) {
        DrawForceSymbol(ctx, ctx.NodePic(i), c, src->Units.Labels, width);
      } else {
        DrawMomentSymbol(ctx, ctx.NodePic(i), c, src->Units.Labels);
      }
    }
  }
}

}  // namespace

void Dsp_Pic_Result(DrawContext& ctx) {
  if (ctx.KeepsSession && ctx.KeepsSession->Settings.ImgSet.TxtValDspValYuko < kFewestDigits) {
    ctx.KeepsSession->Settings.ImgSet.TxtValDspValYuko = kFewestDigits;
  }
  const ImgSetSettings& img = ctx.Img();
  // Results the pages refuse to show are not drawn either.
  if (!MakeResultSource(ctx.Doc, ctx.Session, ctx.Doc.Model.Patterns.Current).Source) return;
  if (img.ChkReForce == 1) DrawReactionForces(ctx);
  if (img.ChkReMoment == 1) DrawReactionMoments(ctx);
  DrawDeformedShape(ctx);
  DrawMemberForceDiagrams(ctx);
  DrawResultClosingSteps(ctx);
}

void DrawReactionForces(DrawContext& ctx) { DrawReactions(ctx, Pass::Force); }

void DrawReactionMoments(DrawContext& ctx) { DrawReactions(ctx, Pass::Moment); }

}  // namespace frame

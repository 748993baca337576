// The members of the analysis model in their displaced position, one
// straight line per analysis element between its two displaced nodes,
// coloured by axial force or bending stress when the colour mode asks for
// it. It also sets the deformation scale that the displacement values, the
// animation and the exports reuse.

#include "frame/drawing/deformed_shape.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <utility>

#include "common/basic/number_text.h"
#include "frame/analysis/run_state.h"
#include "frame/drawing/layers.h"
#include "frame/drawing/result_closing.h"
#include "frame/results/result_source.h"

namespace frame {
namespace {

using platform::RGB;
using platform::VbColor;

constexpr VbColor kRed = RGB(255, 0, 0);
constexpr VbColor kGreen = RGB(0, 255, 0);
constexpr VbColor kGrey = RGB(200, 200, 200);

// An abnormal run draws its displacements this much larger.
constexpr double kAbnormalMagnify = 10;
// The most stressed members are drawn this many line widths thick.
constexpr int kThickFactor = 3;
// A bending-stress ratio above this counts as the largest one.
constexpr double kFullStressRatio = 0.99;
// An axial force this close to an extreme counts as the extreme.
constexpr double kExtremeMatch = 0.01;
// Extremes not beyond this are no extremes; forces below this share of
// their extreme are drawn as no force.
constexpr double kNoExtreme = 1e-8;
constexpr double kNoForceShare = 1e-7;
// Node numbers sit this many symbol units left of and above their node.
constexpr double kNumberShift = 0.3;

enum ColourMode { kNoColour = 0, kAxialColour = 1, kBendingColour = 2 };

int Channel(double v) { return static_cast<int>(std::nearbyint(v)); }

struct Stroke {
  VbColor color = kBlack;
  bool thick = false;
};

Stroke BendingStroke(const DrawContext& ctx, const ResultSource& src, std::int32_t e) {
  const double most = ctx.Shown.ResultPages.Maxima.maxBendStress;
  double r = 0;
  if (most > 0) {
    double largest = 0;
    for (int end = 1; end <= 2; ++end) {
      const ElemEndResult& er = src.Elem(e, end);
      largest = std::max({largest, std::fabs(er.Stress[5]), std::fabs(er.Stress[6])});
    }
    r = std::min(largest / most, 1.0);
  }
  return {StressScaleColor(r), ctx.Img().ChkDMax == 1 && r > kFullStressRatio};
}

// With both sign options off a positive (compressive) force runs along the
// red scale and a negative one along the blue scale; the colour option
// swaps the scales, and the sign option keeps their meaning because the
// stored sign changes with it.
Stroke AxialStroke(const DrawContext& ctx, const ResultSource& src, std::int32_t e) {
  const ResultMaxima& m = ctx.Shown.ResultPages.Maxima;
  const double f = src.Elem(e, 1).EndForce[1];
  const double a = m.maxFxB.Value;
  const double b = m.minFxB.Value;
  const int colourSign = ctx.Session.Settings.OptionSet.ChkForceXSet[1] == 1 ? -1 : 1;
  const bool redForPositive = src.AxialSign * colourSign == 1;

  Stroke s;
  s.thick = ctx.Img().ChkDMax == 1 &&
            ((a > 0 && std::fabs(f - a) < kExtremeMatch) || (b < 0 && std::fabs(f - b) < kExtremeMatch));
  s.color = kGreen;
  if (f > 0 && a > kNoExtreme) {
    if (!(std::fabs(f / a) < kNoForceShare)) {
      const double r = std::clamp(f / a, 0.0, 1.0);
      s.color = redForPositive ? RedScaleColor(r) : BlueScaleColor(r);
    }
  } else if (f < 0 && b < -kNoExtreme) {
    if (!(std::fabs(f / b) < kNoForceShare)) {
      const double r = std::clamp(f / b, 0.0, 1.0);
      s.color = redForPositive ? BlueScaleColor(r) : RedScaleColor(r);
    }
  }
  return s;
}

Stroke StrokeOf(const DrawContext& ctx, const ResultSource& src, std::int32_t e) {
  switch (ctx.Img().OptDspCol) {
    case kAxialColour:
      return AxialStroke(ctx, src, e);
    case kBendingColour:
      return BendingStroke(ctx, src, e);
    default:
      return {};
  }
}

// A node number as the picture prints numbers: a blank for the sign, the
// digits and a trailing blank, left of and above the node.
void PrintNodeNumber(DrawContext& ctx, const PicturePoint& at, std::int32_t number) {
  platform::Canvas& pic = ctx.Pic;
  const double v = ctx.View().ViewSymbolUnit;
  pic.SetCurrentX(at.X - kNumberShift * ctx.Zoom() * v);
  pic.SetCurrentY(at.Y + kNumberShift * ctx.Zoom() * pic.FontSize() * v);
  pic.Print(basic::Str(number) + " ");
}

PicturePoint DisplacedNode(const DrawContext& ctx, const ResultSource& src, std::int32_t solverNode, double s) {
  const auto i = static_cast<std::size_t>(solverNode);
  const NodeResult& d = src.NodeAtSolver(solverNode);
  return ctx.P(src.An->anNodeX.at(i) + s * d.Dx, src.An->anNodeY.at(i) + s * d.Dy, src.An->anNodeZ.at(i) + s * d.Dz);
}

void DrawElements(DrawContext& ctx, const ResultSource& src, double s, bool abnormal) {
  platform::Canvas& pic = ctx.Pic;
  const int w = ctx.LineWidth();
  const int inputNodes = ctx.Doc.Model.Nodes.Count;
  for (std::int32_t e = 1; e <= src.An->anElemCount; ++e) {
    if (!ctx.ElemShown(src.Source(e)) || src.Section(e) <= 0) continue;
    pic.SetDrawWidth(w);
    const std::int32_t a = src.ElemNode(e, 1);
    const std::int32_t b = src.ElemNode(e, 2);
    const PicturePoint p1 = DisplacedNode(ctx, src, a, s);
    const PicturePoint p2 = DisplacedNode(ctx, src, b, s);
    const Stroke stroke = StrokeOf(ctx, src, e);
    if (stroke.thick) pic.SetDrawWidth(kThickFactor * w);
    pic.Line(p1.X, p1.Y, p2.X, p2.Y, stroke.color);
    if (ctx.Img().OptDspCol == kAxialColour) {
      pic.SetForeColor(kBlack);
      DrawAxialForceValue(ctx, src, e, p1, p2);
    }
    if (!abnormal) continue;
    // Only the model's own nodes are numbered, not the nodes that cut a
    // member into segments.
    for (const auto& [node, at] : {std::pair{a, p1}, std::pair{b, p2}}) {
      const std::int32_t number = src.OldNumber(node);
      if (number <= inputNodes) PrintNodeNumber(ctx, at, number);
    }
    pic.Line(p1.X, p1.Y, p2.X, p2.Y, kRed);
  }
}

// After an abnormal run the undeformed model is drawn on top with every node
// numbered, so that the node named by the message can be found.
void DrawUndeformedModel(DrawContext& ctx) {
  platform::Canvas& pic = ctx.Pic;
  const ModelTables& m = ctx.Doc.Model;
  pic.SetForeColor(kBlack);
  for (int i = 1; i <= m.Nodes.Count; ++i) PrintNodeNumber(ctx, ctx.NodePic(i), i);
  for (int e = 1; e <= m.Elems.Count; ++e) {
    const ElemRecord& r = m.Elems.Rec[e];
    if (!ctx.EndsInModel(r)) continue;
    pic.SetDrawWidth(ctx.LineWidth());
    Line(pic, ctx.NodePic(r.StartNode), ctx.NodePic(r.EndNode), r.Material > 0 ? kBlack : kGrey);
  }
}


}  // namespace

VbColor StressScaleColor(double r) { return RGB(Channel(255 * std::sqrt(r)), Channel(255 * std::sqrt(1 - r)), 0); }

VbColor RedScaleColor(double r) {
  return RGB(Channel(155 * std::sqrt(r) + 100), Channel(255 * std::sqrt(1 - r)), 0);
}

VbColor BlueScaleColor(double r) {
  return RGB(0, Channel(255 * std::sqrt(1 - r)), Channel(155 * std::sqrt(r) + 100));
}

void DrawDeformedShape(DrawContext& ctx, RunStateCode runState) {
  const ImgSetSettings& img = ctx.Img();
  const bool abnormal = IsAbnormal(runState);
  double shown = basic::Val(img.txtDMax);  // largest displacement, in view symbol units
  if (abnormal) {
    shown *= kAbnormalMagnify;
    ctx.Pic.SetForeColor(kRed);
  }

  const ResultSourceCheck check = MakeResultSource(ctx.Doc, ctx.Session, ctx.Doc.Model.Patterns.Current);
  const double maxDisp = ctx.Shown.ResultPages.Maxima.maxDisp;
  const bool drawn = img.ChkDisp != 0 || img.OptDspCol != kNoColour;
  if (check.Source && maxDisp > 0 && drawn) {
    const double allPatterns = ctx.Shown.ResultPages.AllPatternsMaxDisp;
    const double reference = img.ChkDspPloadMax == 1 && allPatterns > 0 ? allPatterns : maxDisp;
    const double s = img.ChkDisp == 0 ? 0 : shown * ctx.View().ViewSymbolUnit / reference;
    ctx.View().DeformationScale = s;
    DrawElements(ctx, *check.Source, s, abnormal);
  }

  if (abnormal) DrawUndeformedModel(ctx);
}

void DrawOverLimitShape(DrawContext& ctx) {
  const OverLimitShape& shape = ctx.Doc.OverLimit;
  const ModelTables& m = ctx.Doc.Model;
  if (!shape.Holds(m.Patterns.Current) || !OutlineFitsModel(shape.Outline, m)) return;
  platform::Canvas& pic = ctx.Pic;
  pic.SetForeColor(kRed);
  // Drawn displaced whatever the display settings say: the picture is there
  // to show where the structure moves. The deformation scale of the results
  // is left as the last results set it.
  const double shown = kAbnormalMagnify * basic::Val(ctx.Img().txtDMax);
  if (shape.LargestDisplacement > 0) {
    const double s = shown * ctx.View().ViewSymbolUnit / shape.LargestDisplacement;
    for (const OverLimitShape::Segment& seg : shape.Segments) {
      if (!ctx.ElemShown(seg.Member)) continue;
      std::array<PicturePoint, 2> p;
      for (std::size_t end = 0; end < 2; ++end) {
        const auto& at = seg.At[end];
        const auto& d = seg.Moved[end];
        p[end] = ctx.P(at[0] + s * d[0], at[1] + s * d[1], at[2] + s * d[2]);
      }
      pic.SetDrawWidth(ctx.LineWidth());
      Line(pic, p[0], p[1], kRed);
      for (std::size_t end = 0; end < 2; ++end) {
        if (seg.Node[end] >= 1) PrintNodeNumber(ctx, p[end], seg.Node[end]);
      }
    }
  }
  DrawUndeformedModel(ctx);
}

// The overlay is only reached with the results of a successful run: the
// window shows no results after a run that failed.
void DrawDeformedShape(DrawContext& ctx) { DrawDeformedShape(ctx, RunStateCode::Success); }

}  // namespace frame

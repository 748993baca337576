#include <algorithm>
#include <array>
#include <cstdint>
#include <string>

#include "common/basic/number_text.h"
#include "frame/analysis/analysis_build.h"
#include "frame/drawing/layers.h"
#include "frame/drawing/result_value_text.h"
#include "frame/results/result_source.h"

namespace frame {
namespace {

using platform::RGB;
using platform::VbColor;

constexpr VbColor kRed = RGB(255, 0, 0);
constexpr VbColor kBlue = RGB(0, 0, 255);
constexpr VbColor kMomentLine = RGB(255, 0, 255);
constexpr VbColor kShearLine = RGB(0, 200, 200);
constexpr VbColor kClosingLine = RGB(255, 0, 255);
// A maximum mark is drawn only for a record above this magnitude.
constexpr double kMarkThreshold = 1e-7;
constexpr double kMarkRadius = 1.5;  // in view symbol units

// End forces of ElemEndResult::EndForce.
constexpr int kFy = 2, kFz = 3, kMy = 5, kMz = 6;

// Result pages of TabPost.
constexpr int kPageMemberForces = 1, kPageDetail = 2, kPageMaterial = 3;

// One of the four diagrams and the settings it draws with.
struct Diagram {
  bool on = false;      // its largest magnitude is above 0 and its switch is on
  int force = 0;        // end force drawn
  bool alongZ = false;  // ordinates along the local z axis (else y)
  double scale = 0;     // picture length per unit of force, sign included
  VbColor line = 0;
  VbColor valueColor = 0;
  bool endValues = false, interiorValues = false;
  bool withUnit = false;
  std::string unit;
  const char* symbol = "";
};

std::size_t Idx(std::int32_t i) { return static_cast<std::size_t>(i); }

// The member the open result page emphasises, or every shown member.
bool Highlighted(const DrawContext& ctx, int m) {
  const MainPageSettings& page = ctx.Session.Settings.MainPage;
  switch (ctx.In.Pages.TabPost) {
    case kPageMemberForces:
      return page.ChkForceImg != 1 || m == ctx.Shown.ForceSelElemNo;
    case kPageDetail:
      return m == ctx.Shown.ShosaiElemNo;
    case kPageMaterial:
      return page.ChkForce3Img != 1 || m == ctx.Shown.ResultPages.Sel.selForce3ElemNo;
    default:
      return true;
  }
}

PicturePoint Project(const DrawContext& ctx, const ModelPoint& q) { return ctx.P(q.X, q.Y, q.Z); }

void PrintValue(DrawContext& ctx, const Diagram& d, double value) {
  ctx.Pic.Print(ResultValueText(ctx.Img(), value, d.symbol, d.withUnit, d.unit));
}

void PrintValueAt(DrawContext& ctx, const Diagram& d, const PicturePoint& at, double value) {
  ctx.Pic.SetCurrentX(at.X);
  ctx.Pic.SetCurrentY(at.Y);
  PrintValue(ctx, d, value);
}

// Segment k of n of a member, analysis element c.
void DrawSegment(DrawContext& ctx, const ResultSource& src, const Diagram& d, std::int32_t c, int k, int n) {
  const AnalysisModel& an = *src.An;
  const double v1 = src.Elem(c, 1).EndForce[Idx(d.force)];
  const double v2 = src.Elem(c, 2).EndForce[Idx(d.force)];
  const std::int32_t n1 = src.ElemNode(c, 1);
  const std::int32_t n2 = src.ElemNode(c, 2);
  const std::array<double, 3>& e = d.alongZ ? an.anAxisZ.at(Idx(c)) : an.anAxisY.at(Idx(c));
  const ModelPoint p1{an.anNodeX.at(Idx(n1)), an.anNodeY.at(Idx(n1)), an.anNodeZ.at(Idx(n1))};
  const ModelPoint p2{an.anNodeX.at(Idx(n2)), an.anNodeY.at(Idx(n2)), an.anNodeZ.at(Idx(n2))};
  // The value at the segment's start is its end-1 force, at its end the
  // end-2 force negated.
  const double r1 = d.scale * v1;
  const double r2 = -d.scale * v2;
  const PicturePoint q1 = Project(ctx, {p1.X + r1 * e[0], p1.Y + r1 * e[1], p1.Z + r1 * e[2]});
  const PicturePoint q2 = Project(ctx, {p2.X + r2 * e[0], p2.Y + r2 * e[1], p2.Z + r2 * e[2]});

  platform::Canvas& pic = ctx.Pic;
  Line(pic, q1, q2, d.line);
  // The member's start closes the diagram on its first segment, its end on
  // its last; a member of one segment gets both.
  if (k == 1) {
    Line(pic, Project(ctx, p1), q1, kClosingLine);
    if (d.endValues && v1 != 0) PrintValue(ctx, d, v1);
  }
  if (k == n) {
    Line(pic, Project(ctx, p2), q2, kClosingLine);
    if (d.endValues && v2 != 0) PrintValue(ctx, d, -v2);
  }
  if (k >= 2 && d.interiorValues && v1 != 0) PrintValueAt(ctx, d, q1, v1);
}

void DrawDiagram(DrawContext& ctx, const ResultSource& src, const Diagram& d) {
  if (!d.on) return;
  ctx.Pic.SetDrawWidth(ctx.LineWidth());
  ctx.Pic.SetForeColor(ctx.Img().ChkValAxisCol == 1 ? d.valueColor : kBlack);
  const ModelTables& model = ctx.Doc.Model;
  std::int32_t next = 1;
  for (int m = 1; m <= model.Elems.Count; ++m) {
    const auto [first, n] = src.ElementsOfMember(m, next);
    next = first + n;
    // Only the members the analysis cuts into segments get diagrams.
    if (!IsSubdividedMember(model, m) || !ctx.ElemShown(m) || !Highlighted(ctx, m)) continue;
    for (int k = 1; k <= n; ++k) DrawSegment(ctx, src, d, first + k - 1, k, n);
  }
}

void MarkCircle(DrawContext& ctx, double x, double y, double z, VbColor color) {
  ctx.Pic.SetDrawWidth(ctx.LineWidth());
  const PicturePoint p = ctx.P(x, y, z);
  ctx.Pic.Circle(p.X, p.Y, kMarkRadius * ctx.View().ViewSymbolUnit, color);
}

// The larger of two records; the second one on a tie.
const ExtremeRecord& Larger(const ExtremeRecord& a, const ExtremeRecord& b) { return a.AbsMax > b.AbsMax ? a : b; }

// Where the largest moment (or bending stress) occurs: the pattern's record
// on the first three pages, the material's on the material page.
void DrawMaximumMark(DrawContext& ctx, bool on, const ExtremeRecord& a, const ExtremeRecord& b,
                     const std::array<double, 4>& materialPos, VbColor color) {
  if (!on) return;
  const int page = ctx.In.Pages.TabPost;
  if (page >= 0 && page <= kPageDetail) {
    const ExtremeRecord& rec = Larger(a, b);
    if (rec.AbsMax > kMarkThreshold && ctx.ElemShown(rec.Member)) MarkCircle(ctx, rec.X, rec.Y, rec.Z, color);
  } else if (page == kPageMaterial && materialPos[0] > 0) {
    MarkCircle(ctx, materialPos[1], materialPos[2], materialPos[3], color);
  }
}

Diagram MakeDiagram(bool on, int force, bool alongZ, double scale, VbColor line, VbColor valueColor,
                    std::int16_t endValues, std::int16_t interiorValues, std::int16_t withUnit,
                    const std::string& unit, const char* symbol) {
  return Diagram{on, force, alongZ, scale, line, valueColor, endValues == 1, interiorValues == 1, withUnit == 1,
                 unit, symbol};
}

}  // namespace

void DrawMemberForceDiagrams(DrawContext& ctx) {
  const auto src = MakeResultSource(ctx.Doc, ctx.Session, ctx.Doc.Model.Patterns.Current).Source;
  if (!src) return;
  const ImgSetSettings& img = ctx.Img();
  const ResultMaxima& mx = ctx.Shown.ResultPages.Maxima;
  const ResultView& pages = ctx.Shown.ResultPages;
  PictureView& view = ctx.View();
  const double u = view.ViewSymbolUnit;
  const UnitLabels& labels = src->Units.Labels;

  view.DiagramMomentMax = std::max(mx.maxMyB.AbsMax, mx.maxMzB.AbsMax);
  const double momentScale =
      view.DiagramMomentMax > 0
          ? view.MomentDiagramSign / view.DiagramMomentMax * basic::Val(img.txtMMax) * u
          : 0;
  DrawMaximumMark(ctx, img.ChkMMax == 1, mx.maxMyB, mx.maxMzB, pages.ZaiBetuMaxMomentPos, kRed);
  DrawDiagram(ctx, *src,
              MakeDiagram(mx.maxMyB.AbsMax > 0 && img.ChkMoY == 1, kMy, true, momentScale, kMomentLine, kBlue,
                          img.ChkMoYValDsp, img.ChkMoYValDspShosai, img.ChkMoYTanDsp, labels.Moment, "My="));
  DrawDiagram(ctx, *src,
              MakeDiagram(mx.maxMzB.AbsMax > 0 && img.ChkMoZ == 1, kMz, false, momentScale, kMomentLine, kRed,
                          img.ChkMoZValDsp, img.ChkMoZValDspShosai, img.ChkMoZTanDsp, labels.Moment, "Mz="));
  DrawMaximumMark(ctx, img.ChkSMax == 1, mx.maxSigmaYB, mx.maxSigmaZB, pages.ZaiBetuMaxStressPos, kBlue);

  view.DiagramShearMax = std::max(mx.maxFyB.AbsMax, mx.maxFzB.AbsMax);
  const double shearScale =
      view.DiagramShearMax > 0 ? 1 / view.DiagramShearMax * basic::Val(img.TxtSFMax) * u : 0;
  DrawDiagram(ctx, *src,
              MakeDiagram(mx.maxFyB.AbsMax > 0 && img.ChkSFY == 1, kFy, false, shearScale, kShearLine, kBlue,
                          img.ChkSFYValDsp, img.ChkSFYValDspShosai, img.ChkSFYTanDsp, labels.Force, "Sy="));
  DrawDiagram(ctx, *src,
              MakeDiagram(mx.maxFzB.AbsMax > 0 && img.ChkSFZ == 1, kFz, true, shearScale, kShearLine, kRed,
                          img.ChkSFZValDsp, img.ChkSFZValDspShosai, img.ChkSFZTanDsp, labels.Force, "Sz="));
}

}  // namespace frame

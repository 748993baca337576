#include "frame/drawing/result_closing.h"

#include <cstdint>
#include <string>

#include "common/format/number_format.h"
#include "frame/drawing/layers.h"
#include "frame/drawing/result_value_text.h"

namespace frame {
namespace {

using platform::RGB;
using platform::VbColor;

constexpr VbColor kNoMaterial = RGB(200, 200, 200);
// An extreme of the axial force counts only beyond this.
constexpr double kAxialFloor = 1e-8;

// The grid-line detail view of the results shows the chosen frame plane.
bool FramePlaneShown(const ShownPages& pages) { return pages.TabMain == 1 && pages.TabPost == 2 && pages.TabShosai == 1; }

// The members of the chosen frame plane drawn again over the result layers.
void DrawFramePlaneMembers(DrawContext& ctx) {
  if (!FramePlaneShown(ctx.In.Pages)) return;
  const ModelTables& m = ctx.Doc.Model;
  const auto& onPlane = ctx.Shown.ResultPages.ToriElemFlag;
  platform::Canvas& pic = ctx.Pic;
  for (int e = 1; e <= m.Elems.Count; ++e) {
    const ElemRecord& r = m.Elems.Rec[e];
    if (!ctx.ElemShown(e) || onPlane.at(static_cast<std::size_t>(e)) != 1) continue;
    if (!ctx.EndsInModel(r)) continue;
    pic.SetDrawWidth(ctx.LineWidth());
    Line(pic, ctx.NodePic(r.StartNode), ctx.NodePic(r.EndNode), r.Material >= 1 ? kBlack : kNoMaterial);
  }
}

// A node of the results is shown when it is an input node of the shown
// group, or a node of a subdivided member while no group is active or its
// number is marked in the group's table.
bool ResultNodeShown(const DrawContext& ctx, std::int32_t node) {
  if (node < 1) return false;
  const auto& in = ctx.Session.Settings.View.GroupNodeIn;
  if (ctx.Session.Settings.View.GroupDspOn == 0) return true;
  return static_cast<std::size_t>(node) < in.size() && in[static_cast<std::size_t>(node)] == 1;
}

// The total displacement at each node's place in the drawn deformed shape.
void DrawDisplacementValues(DrawContext& ctx, const ResultSource& src) {
  const ImgSetSettings& img = ctx.Img();
  if (!(ctx.Shown.ResultPages.Maxima.maxDisp > 0) || img.ChkHenniValDsp != 1) return;
  const AnalysisModel& an = *src.An;
  const double scale = ctx.View().DeformationScale;
  const int inputNodes = ctx.Doc.Model.Nodes.Count;
  for (std::int32_t i = 1; i <= an.anNodeCount; ++i) {
    const std::int32_t k = src.OldNumber(i);
    if (!ResultNodeShown(ctx, k)) continue;
    if (k > inputNodes && img.ChkHenniValDspShosai != 1) continue;
    const NodeResult& d = src.NodeAtSolver(i);
    const auto at = static_cast<std::size_t>(i);
    const PicturePoint p =
        ctx.P(an.anNodeX.at(at) + scale * d.Dx, an.anNodeY.at(at) + scale * d.Dy, an.anNodeZ.at(at) + scale * d.Dz);
    const std::string text = ResultValueText(img, d.Dabs * src.Units.DispFactor, "δ=", img.ChkHenniTanDsp == 1,
                                             src.Units.Labels.Displacement);
    PrintAt(ctx.Pic, p, text);
  }
}

}  // namespace

void DrawAxialForceValue(DrawContext& ctx, const ResultSource& src, std::int32_t elem, const PicturePoint& p1,
                         const PicturePoint& p2) {
  const ImgSetSettings& img = ctx.Img();
  if (img.OptDspCol != 1 || img.ChkForceXValDsp != 1) return;
  const double fx = src.Elem(elem, 1).EndForce[1];
  const ResultMaxima& m = ctx.Shown.ResultPages.Maxima;
  const bool positive = fx > 0 && m.maxFxB.Value > kAxialFloor;
  const bool negative = fx < 0 && m.minFxB.Value < -kAxialFloor;
  if (!positive && !negative) return;
  ctx.Pic.SetForeColor(kBlack);
  PrintAt(ctx.Pic, Mid(p1, p2), ResultValueText(img, fx, "Fx=", img.ChkForceXTanDsp == 1, src.Units.Labels.Force));
}

void DrawResultClosingSteps(DrawContext& ctx) {
  DrawFramePlaneMembers(ctx);
  ctx.Pic.SetForeColor(kBlack);
  const ResultSourceCheck check = MakeResultSource(ctx.Doc, ctx.Session, ctx.Doc.Model.Patterns.Current);
  if (check.Source) DrawDisplacementValues(ctx, *check.Source);
  ctx.View().LblJuryo = format::FormatAutoTrim(ctx.Doc.StructureMass);
}

}  // namespace frame

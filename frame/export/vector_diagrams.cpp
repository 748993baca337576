// The results of the current pattern in the vector drawing: the deformed
// shape and the moment and shear diagrams, as the last calculation and the
// last redraw of the picture left them.

#include <array>
#include <cstdint>
#include <optional>

#include "common/basic/number_text.h"
#include "frame/analysis/analysis_build.h"
#include "frame/export/vector_drawing.h"
#include "frame/results/result_source.h"

namespace frame {
namespace {

// End forces of ElemEndResult::EndForce.
constexpr int kFy = 2, kFz = 3, kMy = 5, kMz = 6;

std::size_t Idx(std::int32_t i) { return static_cast<std::size_t>(i); }

// The results the drawing shows: those of the current pattern while the
// result pages show them.
std::optional<ResultSource> ShownResults(const FrameModel& model, const FrameSession& session) {
  if (!session.ResultShown) return std::nullopt;
  return MakeResultSource(model, session, model.Model.Patterns.Current).Source;
}

ModelPoint AnalysisNode(const ResultSource& src, std::int32_t node) {
  const AnalysisModel& an = *src.An;
  return {an.anNodeX.at(Idx(node)), an.anNodeY.at(Idx(node)), an.anNodeZ.at(Idx(node))};
}

struct Diagram {
  bool on = false;
  int force = 0;
  bool alongZ = false;  // ordinates along the local z axis, else y
  double scale = 0;     // ordinate per unit of force at the start; the end gets its negative
};

void DrawSegment(VectorPass& p, const ResultSource& src, const Diagram& d, std::int32_t c, int k, int n) {
  const std::array<double, 3>& w = d.alongZ ? src.An->anAxisZ.at(Idx(c)) : src.An->anAxisY.at(Idx(c));
  const ModelPoint p1 = AnalysisNode(src, src.ElemNode(c, 1));
  const ModelPoint p2 = AnalysisNode(src, src.ElemNode(c, 2));
  const double o1 = d.scale * src.Elem(c, 1).EndForce[Idx(d.force)];
  const double o2 = -d.scale * src.Elem(c, 2).EndForce[Idx(d.force)];
  const PicturePoint q1 = p.P(p1.X + o1 * w[0], p1.Y + o1 * w[1], p1.Z + o1 * w[2]);
  const PicturePoint q2 = p.P(p2.X + o2 * w[0], p2.Y + o2 * w[1], p2.Z + o2 * w[2]);
  p.Out.Line(q1, q2);
  // The diagram is closed to the member at the member's start and end; a
  // member of one segment gets both closing lines.
  if (k == 1) p.Out.Line(p.P(p1.X, p1.Y, p1.Z), q1);
  if (k == n) p.Out.Line(p.P(p2.X, p2.Y, p2.Z), q2);
}

void DrawDiagram(VectorPass& p, const ResultSource& src, const Diagram& d) {
  if (!d.on) return;
  const ModelTables& m = p.Doc.Model;
  std::int32_t next = 1;
  for (int member = 1; member <= m.Elems.Count; ++member) {
    const auto [first, n] = src.ElementsOfMember(member, next);
    next = first + n;
    if (!IsSubdividedMember(m, member)) continue;
    for (int k = 1; k <= n; ++k) DrawSegment(p, src, d, first + k - 1, k, n);
  }
}

}  // namespace

void DrawVectorDeformedShape(VectorPass& p) {
  p.Out.SelectLayer(VectorItem::Displacement);
  const std::optional<ResultSource> src = ShownResults(p.Doc, p.Session);
  if (!src || !(p.Shown.ResultPages.Maxima.maxDisp > 0)) return;
  const double f = p.View().DeformationScale;
  const auto moved = [&](std::int32_t node) {
    const ModelPoint at = AnalysisNode(*src, node);
    const NodeResult& d = src->NodeAtSolver(node);
    return p.P(at.X + f * d.Dx, at.Y + f * d.Dy, at.Z + f * d.Dz);
  };
  for (std::int32_t e = 1; e <= src->An->anElemCount; ++e) {
    if (src->Section(e) <= 0) continue;
    p.Out.Line(moved(src->ElemNode(e, 1)), moved(src->ElemNode(e, 2)));
  }
}

void DrawVectorDiagrams(VectorPass& p) {
  const std::optional<ResultSource> src = ShownResults(p.Doc, p.Session);
  const ResultMaxima& mx = p.Shown.ResultPages.Maxima;
  const ImgSetSettings& img = p.Img();
  const double u = p.Set.Base;
  const PictureView& view = p.View();

  p.Out.SelectLayer(VectorItem::MomentDiagram);
  if (src && view.DiagramMomentMax > 0) {
    const double scale = p.Set.MomentSign / view.DiagramMomentMax * basic::Val(img.txtMMax) * u;
    DrawDiagram(p, *src, {mx.maxMyB.AbsMax > 0 && img.ChkMoY == 1, kMy, true, scale});
    DrawDiagram(p, *src, {mx.maxMzB.AbsMax > 0 && img.ChkMoZ == 1, kMz, false, scale});
  }
  p.Out.SelectLayer(VectorItem::ShearDiagram);
  if (src && view.DiagramShearMax > 0) {
    const double scale = 1 / view.DiagramShearMax * basic::Val(img.TxtSFMax) * u;
    DrawDiagram(p, *src, {mx.maxFyB.AbsMax > 0 && img.ChkSFY == 1, kFy, false, scale});
    DrawDiagram(p, *src, {mx.maxFzB.AbsMax > 0 && img.ChkSFZ == 1, kFz, true, scale});
  }
}

}  // namespace frame

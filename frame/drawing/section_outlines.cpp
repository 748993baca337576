// The section outline of every member at its midpoint, in the member's
// cross-section plane, and the dot of the last centre of gravity.

#include <algorithm>

#include "common/basic/number_text.h"
#include "common/drawing/section_outline.h"
#include "frame/drawing/layers.h"
#include "frame/drawing/member_frame.h"
#include "frame/files/material_outlines.h"

namespace frame {
namespace {

using geometry::Vec3;
using platform::RGB;
using platform::VbColor;

constexpr VbColor kCentreOfGravityColor = RGB(255, 0, 0);
constexpr int kCentreOfGravityPen = 8;
// The designed value of TxtVesDspMax, at which an outline is 2 V across.
constexpr double kDesignedSize = 5;

// Largest IyB or IzB of the materials 1..200 that members use.
double LargestUsedSecondMoment(const ModelTables& m) {
  double most = 0;
  for (int e = 1; e <= m.Elems.Count; ++e) {
    const int mat = m.Elems.Rec[e].Material;
    if (mat < 1 || mat > kMaxMaterials) continue;
    const MaterialRecord& r = m.Materials.Rec[mat];
    most = std::max({most, r.IyB, r.IzB});
  }
  return most;
}

void ComputeOutlineSizes(DrawContext& ctx) {
  PictureView& v = ctx.View();
  const int mode = ctx.Img().OptVesDsp;
  const double base = 2 * v.ViewSymbolUnit * basic::Val(ctx.Img().TxtVesDspMax) / kDesignedSize;
  for (int i = 1; i <= kMaxMaterials; ++i) {
    const MaterialRecord& r = ctx.Doc.Model.Materials.Rec[i];
    const auto k = static_cast<std::size_t>(i);
    // The outline's horizontal coordinate stands for IzB, its vertical one
    // for IyB.
    const drawing::OutlineSize size = drawing::ScaledOutlineSize(mode, {base, base}, r.IzB, r.IyB, v.SecOutlineMaxI);
    v.SecOutlineSizeIz[k] = size.A;
    v.SecOutlineSizeIy[k] = size.B;
  }
}

}  // namespace

void PrepareSectionOutlines(DrawContext& ctx) {
  // A report draws the outlines the last screen pass read.
  if (ctx.Keeps && ctx.Keeps->Model.SectionOutlineRefresh == 1) {
    // An outline drawing that cannot be read leaves its material without an
    // outline; the picture is drawn without it.
    RefreshSectionOutlines(*ctx.Keeps, *ctx.KeepsSession, ctx.Img().OptVesDsp);
    ctx.View().SecOutlineMaxI = LargestUsedSecondMoment(ctx.Doc.Model);
  }
  // Otherwise the sizes stay as the last pass that computed them left them.
  if (ctx.Img().OptVesDsp > drawing::kOutlineHidden && ctx.View().SecOutlineMaxI > 0) ComputeOutlineSizes(ctx);
}

void DrawSectionOutlines(DrawContext& ctx) {
  if (ctx.Img().OptVesDsp < drawing::kOutlineAutomaticScale) return;
  const ModelTables& m = ctx.Doc.Model;
  const PictureView& v = ctx.View();
  platform::Canvas& pic = ctx.Pic;
  pic.SetDrawWidth(ctx.LineWidth());
  const VbColor color = ColorOfTexts(ctx.Img().TxtVesDspCol);
  for (int e = 1; e <= m.Elems.Count; ++e) {
    if (!ctx.ElemShown(e)) continue;
    const ElemRecord& el = m.Elems.Rec[e];
    if (el.StartNode < 1 || el.StartNode > m.Nodes.Count || el.EndNode < 1 || el.EndNode > m.Nodes.Count) continue;
    const int mat = el.Material;
    if (mat < 1) continue;  // no material, no outline
    const auto k = static_cast<std::size_t>(mat);
    const SectionOutline& outline = ctx.Session.Outlines.Material.at(k);
    if (outline.Segments.empty()) continue;

    const NodeRecord& a = m.Nodes.Rec[el.StartNode];
    const NodeRecord& b = m.Nodes.Rec[el.EndNode];
    const MemberFrame f = MemberFrameOf(m, el);
    const Vec3 c{(a.X + b.X) / 2, (a.Y + b.Y) / 2, (a.Z + b.Z) / 2};
    // The outline's horizontal coordinate is mirrored and laid along the
    // axis at θ − 90°, its vertical one along the axis at θ.
    drawing::DrawOutlineInPlane(pic, v.Terms, outline.Segments, c, f.ez, f.ey,
                                {v.SecOutlineSizeIz.at(k), v.SecOutlineSizeIy.at(k)}, color);
  }
}

void DrawCentreOfGravity(DrawContext& ctx) {
  const JuusinResult& g = ctx.Doc.Juusin;
  if (g.Valid != 1 || g.Show != 1) return;
  const PicturePoint p = ctx.P(g.X, g.Y, g.Z);
  platform::Canvas& pic = ctx.Pic;
  pic.SetDrawWidth(kCentreOfGravityPen);
  pic.SetForeColor(kCentreOfGravityColor);
  pic.PSet(p.X, p.Y);
}

}  // namespace frame

// The section outline of every member at its midpoint, in the member's
// cross-section plane, and the dot of the last centre of gravity.

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "common/basic/number_text.h"
#include "frame/drawing/layers.h"
#include "frame/drawing/member_frame.h"
#include "frame/files/section_outline_dxf.h"

namespace frame {
namespace {

using platform::RGB;
using platform::VbColor;
using geometry::Vec3;

constexpr VbColor kCentreOfGravityColor = RGB(255, 0, 0);
constexpr int kCentreOfGravityPen = 8;
// Outline sizes grow with the 0.4th power of the second moment of area, so
// that large sections look larger without dwarfing the small ones.
constexpr double kSizeExponent = 0.4;
// The designed value of TxtVesDspMax, at which an outline is 2 V across.
constexpr double kDesignedSize = 5;

constexpr int kHidden = 0, kAutomaticScale = 1, kNoScale = 2;

Vec3 operator+(const Vec3& a, const Vec3& b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
Vec3 operator*(double s, const Vec3& v) { return {s * v.x, s * v.y, s * v.z}; }

// (i / most)^0.4; a negative ratio has no such power and fails the pass.
double SizeRatio(double i, double most) {
  const double r = i / most;
  if (r < 0) throw std::domain_error("negative second moment of area: " + std::to_string(i));
  return std::pow(r, kSizeExponent);
}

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
    double& sizeIz = v.SecOutlineSizeIz[k];
    double& sizeIy = v.SecOutlineSizeIy[k];
    sizeIz = sizeIy = base;
    if (mode == kAutomaticScale) {
      sizeIz = SizeRatio(r.IzB, v.SecOutlineMaxI) * base;
      sizeIy = SizeRatio(r.IyB, v.SecOutlineMaxI) * base;
    } else if (mode == kNoScale && r.IzB > 0 && r.IyB > 0) {
      // Same size for every section, flattened along its weaker axis.
      if (r.IzB > r.IyB) {
        sizeIy = SizeRatio(r.IyB, r.IzB) * base;
      } else {
        sizeIz = SizeRatio(r.IzB, r.IyB) * base;
      }
    }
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
  if (ctx.Img().OptVesDsp > kHidden && ctx.View().SecOutlineMaxI > 0) ComputeOutlineSizes(ctx);
}

void DrawSectionOutlines(DrawContext& ctx) {
  if (ctx.Img().OptVesDsp < kAutomaticScale) return;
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
    const double sizeIz = v.SecOutlineSizeIz.at(k), sizeIy = v.SecOutlineSizeIy.at(k);
    // The outline's horizontal coordinate is mirrored and laid along the
    // axis at θ − 90°, its vertical one along the axis at θ.
    const auto place = [&](double h, double kv) {
      const Vec3 q = c + (-h * sizeIz) * f.ez + (kv * sizeIy) * f.ey;
      return ctx.P(q.x, q.y, q.z);
    };
    for (const OutlineSegment& s : outline.Segments) {
      const PicturePoint q1 = place(s.X1, s.Y1);
      const PicturePoint q2 = place(s.X2, s.Y2);
      pic.Line(q1.X, q1.Y, q2.X, q2.Y, color);
    }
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

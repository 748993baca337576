// Dimension lines with their extension lines and values, and the attention
// flags of the nodes.

#include <array>
#include <cmath>
#include <string>

#include "common/basic/number_text.h"
#include "common/basic/string_functions.h"
#include "common/format/number_format.h"
#include "common/geometry/plane_geometry.h"
#include "frame/document/unit_labels.h"
#include "frame/drawing/layers.h"

namespace frame {
namespace {

using platform::RGB;

// The extension lines run this many view symbol units past the dimension
// line.
constexpr double kOverrun = 0.7;
// Two blocks in white blank the line under the start of the value.
constexpr const char* kMask = "■■";

// Unit vector at `deg` degrees; exactly upright at ±90.
PicturePoint Direction(double deg) { return {geometry::CosDeg(deg), geometry::SinDeg(deg)}; }
PicturePoint Scaled(const PicturePoint& p, double f) { return {p.X * f, p.Y * f}; }

PicturePoint Project(const DrawContext& ctx, const std::array<double, 12>& p, int i) {
  const std::size_t at = static_cast<std::size_t>(3 * i);
  return ctx.P(p[at], p[at + 1], p[at + 2]);
}

// The text of the measured value, with the length unit when asked for.
std::string DimensionText(const DrawContext& ctx, double value) {
  std::string text = format::FormatSig(value, ctx.Session.Paths.SigDigits);
  if (ctx.Img().ChkDimTanDsp == 1) {
    text += MakeUnitLabels(ctx.Doc.Model.Units, MassUnitLabel(ctx.Doc.Model), ctx.Session.Settings.SectionUnitLabels)
                .Length;
  }
  return text;
}

void DrawDimensionLine(DrawContext& ctx, const DimLineRecord& dim) {
  platform::Canvas& pic = ctx.Pic;
  const double v = ctx.View().ViewSymbolUnit;
  const double z = ctx.Zoom();
  const double fs = pic.FontSize();

  // A measured line of the first types follows its model points; the others
  // keep their offset in the picture plane whatever the view.
  const PicturePoint p1 = Project(ctx, dim.P, 0);
  const PicturePoint p2 = Project(ctx, dim.P, 1);
  PicturePoint p3, p4;
  if (dim.Type < 3 && dim.Val != 0) {
    p3 = Project(ctx, dim.P, 2);
    p4 = Project(ctx, dim.P, 3);
  } else {
    const double alpha = geometry::GetAngleXY(p2.X - p1.X, p2.Y - p1.Y);
    const PicturePoint offset = Scaled(Direction(alpha + 90), dim.Len);
    p3 = p1 + offset;
    p4 = p2 + offset;
  }

  pic.SetDrawWidth(1);
  pic.SetForeColor(ColorOfTexts(ctx.Img().TxtDimLineDspCol));
  const double beta = geometry::GetAngleXY(p3.X - p1.X, p3.Y - p1.Y);
  const PicturePoint overrun = Scaled(Direction(beta), kOverrun * v);
  Line(pic, p1, p3 + overrun);
  Line(pic, p2, p4 + overrun);
  Line(pic, p3, p4);

  const std::string text = DimensionText(ctx, dim.Val);
  const double n = static_cast<double>(basic::Len(text));
  const double x = (p3.X + p4.X) / 2 - z * 0.06 * fs * n * v;
  const double y = (p3.Y + p4.Y) / 2 + z * 0.04 * fs * v;
  pic.SetForeColor(kWhite);
  PrintAt(pic, {x, y}, kMask);
  PrintAt(pic, {x + z * 0.8 * v, y}, kMask);
  pic.SetForeColor(ColorOfTexts(ctx.Img().TxtDimValDspCol));
  PrintAt(pic, {x, y}, text);
}

}  // namespace

void DrawDimensionLines(DrawContext& ctx) {
  if (ctx.Img().ChkDim != 1) return;
  const DimLineSet& dims = ctx.Doc.Model.DimLines.Lines;
  for (int k = 1; k <= dims.Count; ++k) DrawDimensionLine(ctx, dims.Rec[k]);
}

void DrawAttentionFlags(DrawContext& ctx) {
  if (ctx.Img().ChkFlag != 1) return;
  platform::Canvas& pic = ctx.Pic;
  const NodeTable& nodes = ctx.Doc.Model.Nodes;
  const double f = basic::Val(ctx.Img().TxtFlagMax) / 5 * ctx.View().ViewSymbolUnit;
  pic.SetDrawWidth(1);
  pic.SetForeColor(ColorOfTexts(ctx.Img().TxtFlagDspCol));
  for (int i = 1; i <= nodes.Count; ++i) {
    const NodeRecord& n = nodes.Rec[i];
    if (!ctx.NodeShown(i) || n.Flag.empty()) continue;
    const double x = ctx.NodePic(i).X, y = ctx.NodePic(i).Y;
    pic.Line(x, y, x + 0.75 * f, y + 6 * f);  // pole
    pic.Line(x + 0.5 * f, y + 4 * f, x + 3 * f, y + 5 * f);
    pic.Line(x + 0.75 * f, y + 6 * f, x + 3 * f, y + 5 * f);
    PrintAt(pic, {x + 3 * f, y + 6.5 * f}, n.Flag);
  }
}

}  // namespace frame

// Element and material numbers beside the members, and the three local
// axes of every member drawn from its midpoint.

#include <string>

#include "common/basic/number_text.h"
#include "common/drawing/member_axes.h"
#include "frame/drawing/layers.h"
#include "frame/drawing/member_frame.h"

namespace frame {
namespace {

using platform::RGB;
using platform::VbColor;

constexpr VbColor kElemNoColor = RGB(255, 0, 255);
constexpr VbColor kMatNoColor = RGB(0, 0, 255);
constexpr VbColor kAnchorColor = RGB(255, 255, 255);

// Labels sit a tenth of the member beyond its middle: the element number
// towards the end node, the material number towards the start node.
constexpr double kLabelShift = 1.0 / 20;
// The anchor of a label, in view symbol units: left of the point, and up by
// the font size at the current zoom.
constexpr double kLabelOffset = 0.3;
// Axis strokes are 5 % of the picture width at the designed size "5".
constexpr double kAxisShare = 0.05;
constexpr double kDesignedAxisSize = 5;

constexpr int kDataTab = 0;
constexpr int kDisplacementPage = 0, kForcePage = 1, kDetailPage = 2, kPerMaterialPage = 3;
constexpr int kMemberView = 0, kFramePlaneView = 1;

// Whether the page shown lets member e carry its labels: every member on the
// data tab and the displacement page; on the other result pages the member
// the page is about when its "emphasise" box is on. The result page counts
// whatever the main tab shows.
bool LabelsShownOnPage(const DrawContext& ctx, int e) {
  const ShownPages& p = ctx.In.Pages;
  const ShownView& shown = ctx.Shown;
  const MainPageSettings& main = ctx.Session.Settings.MainPage;
  if (p.TabMain == kDataTab || p.TabPost == kDisplacementPage) return true;
  switch (p.TabPost) {
    case kForcePage:
      return main.ChkForceImg != 1 || e == shown.ForceSelElemNo;
    case kPerMaterialPage:
      return main.ChkForce3Img != 1 || e == shown.ResultPages.Sel.selForce3ElemNo;
    case kDetailPage:
      if (p.TabShosai == kMemberView) return ctx.In.ChkShosaiImg != 1 || e == shown.ShosaiElemNo;
      if (p.TabShosai == kFramePlaneView) return shown.ResultPages.ToriElemFlag.at(static_cast<std::size_t>(e)) == 1;
      return false;
    default:
      return false;
  }
}

// "T" before the number of a truss member, "B" before a brace, when the
// truss colouring is on.
std::string ElemLabel(const DrawContext& ctx, int e, int mat) {
  std::string mark;
  if (ctx.In.ChkZaiImg1 == 1 && mat >= 1) {
    const ModelTables& m = ctx.Doc.Model;
    const std::int16_t kind = m.Materials.Rec[mat].TrussKind;
    if (kind == 1) mark = "T";
    if (kind == 2) mark = "B";
  }
  return mark + std::to_string(e);
}

// A white dot at the anchor left of and above point p, which also puts the
// text there.
void PrintLabel(DrawContext& ctx, const PicturePoint& p, const std::string& text, VbColor color) {
  platform::Canvas& pic = ctx.Pic;
  const double v = ctx.View().ViewSymbolUnit;
  pic.SetForeColor(color);
  pic.PSet(p.X - kLabelOffset * v, p.Y + kLabelOffset * ctx.Zoom() * v * pic.FontSize(), kAnchorColor);
  pic.Print(text);
}

}  // namespace

void DrawMemberLabels(DrawContext& ctx) {
  const ModelTables& m = ctx.Doc.Model;
  const ImgSetSettings& img = ctx.Img();
  platform::Canvas& pic = ctx.Pic;
  pic.SetDrawWidth(ctx.LineWidth());
  for (int e = 1; e <= m.Elems.Count; ++e) {
    if (!ctx.ElemShown(e)) continue;
    const ElemRecord& el = m.Elems.Rec[e];
    if (!ctx.EndsInModel(el)) continue;
    if (LabelsShownOnPage(ctx, e)) {
      const PicturePoint a = ctx.NodePic(el.StartNode), b = ctx.NodePic(el.EndNode);
      const PicturePoint mid = Mid(a, b);
      const double dx = (a.X - b.X) * kLabelShift, dy = (a.Y - b.Y) * kLabelShift;
      if (img.ChkElemNo == 1) PrintLabel(ctx, {mid.X - dx, mid.Y - dy}, ElemLabel(ctx, e, el.Material), kElemNoColor);
      if (img.ChkZaiNo == 1) {
        PrintLabel(ctx, {mid.X + dx, mid.Y + dy}, basic::Str(std::int32_t{el.Material}) + " ", kMatNoColor);
      }
    }
    pic.SetForeColor(kBlack);
  }
}

void DrawMemberAxes(DrawContext& ctx) {
  const ImgSetSettings& img = ctx.Img();
  if (img.ChkAxisB != 1) return;
  const ModelTables& m = ctx.Doc.Model;
  platform::Canvas& pic = ctx.Pic;
  const int lw = ctx.LineWidth();
  drawing::AxisStrokeStyle style;
  style.StrongThick = img.ChkAxisBS == 1;
  style.Plain = 2 * lw;
  style.Thin = lw;
  style.Thick = 3 * lw;
  style.Length = pic.ScaleWidth() * kAxisShare * basic::Val(img.TxtAxisBMax) / kDesignedAxisSize;
  pic.SetDrawWidth(style.Plain);
  for (int e = 1; e <= m.Elems.Count; ++e) {
    if (!ctx.ElemShown(e)) continue;
    const ElemRecord& el = m.Elems.Rec[e];
    if (!ctx.EndsInModel(el)) continue;
    const PicturePoint mid = Mid(ctx.NodePic(el.StartNode), ctx.NodePic(el.EndNode));
    const MemberFrame f = MemberFrameOf(m, el);
    // A member without material (0 or below) has no strong axis.
    style.IzB = style.IyB = 0;
    if (el.Material >= 1) {
      const MaterialRecord& r = m.Materials.Rec[el.Material];
      style.IzB = r.IzB;
      style.IyB = r.IyB;
    }
    drawing::DrawMemberAxisStrokes(pic, ctx.View().Terms, mid, {f.ex, f.ey, f.ez}, style);
  }
}

}  // namespace frame

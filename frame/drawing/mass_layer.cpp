// Mass dots, and the loads the masses produce under the current pattern's
// accelerations. A mass load leaves its node (a point load pushes onto its
// node), with the size of a point-load arrow.

#include <array>
#include <cmath>
#include <string>

#include "common/basic/number_text.h"
#include "common/drawing/load_symbols.h"
#include "frame/drawing/layers.h"
#include "frame/drawing/load_pens.h"

namespace frame {
namespace {

// The mass dot is this many pixels wider than line width × TxtMassMax.
constexpr double kDotExtra = 2;

// An arrow of ratio r leaving n along X (axis 0), Y (axis 1) or upright in
// the picture (axis 2), the size of a point-load arrow; returns its tip,
// where the label goes.
PicturePoint ForceArrow(DrawContext& ctx, const PicturePoint& n, int axis, double r) {
  const double ru = r * ctx.View().LoadUnit;
  if (axis < 2) return drawing::LeavingArrow(ctx.Pic, ctx.View().Terms, n, axis, ru);
  if (!ctx.PlanView()) return drawing::UprightLeavingArrow(ctx.Pic, n, ru);
  PlanViewDot(ctx, n, ctx.View().LoadPenFactor * ctx.LineWidth());
  return n;
}

void MassLoads(DrawContext& ctx, const PicturePoint& n, double mass, const std::string& forceUnit) {
  platform::Canvas& pic = ctx.Pic;
  const ImgSetSettings& img = ctx.Img();
  pic.SetDrawWidth(ctx.View().LoadPenFactor * ctx.LineWidth());
  bool any = false;
  for (int axis = 0; axis < 3; ++axis) {
    const double g = basic::Val(ctx.In.AccelerationTexts[static_cast<std::size_t>(axis)]);
    const double f = MassForce(ctx.Doc.Model, mass, g);
    if (f == 0) continue;
    any = true;
    const PicturePoint tip = ForceArrow(ctx, n, axis, LoadRatio(ctx, f, ctx.View().MaxPointLoad));
    // The force made whole: the largest whole number not above F + 0.5.
    if (img.ChkMassValDsp == 1) PrintAt(pic, tip, LoadLabelText(std::floor(f + 0.5), true, forceUnit));
  }
  if (!any && img.ChkMassValDsp == 1) PrintAt(pic, n, LoadLabelText(0, true, forceUnit));
}

}  // namespace

void DrawMasses(DrawContext& ctx) {
  const ImgSetSettings& img = ctx.Img();
  if (img.ChkMass != 1) return;
  platform::Canvas& pic = ctx.Pic;
  const ModelTables& m = ctx.Doc.Model;
  const bool asLoads = img.ChkMassLoad != 0;
  const bool withUnit = img.ChkMassTanDsp == 1;
  const std::string forceUnit = withUnit ? LoadCaptions(ctx.Doc, ctx.Session.Settings).Force : "";
  const std::string massUnit = withUnit ? MassUnitLabel(m) : "";
  // A whole pen width, halves to the even neighbour; a size too large for
  // a pen width overflows.
  const int dotWidth = basic::CInt(ctx.LineWidth() * basic::Val(img.TxtMassMax) + kDotExtra);
  const platform::VbColor color = ColorOfTexts(img.TxtMassDspCol);

  for (int i = 1; i <= m.Nodes.Count; ++i) {
    const NodeRecord& rec = m.Nodes.Rec[i];
    if (!ctx.NodeShown(i) || !(rec.Mass > 0)) continue;
    const PicturePoint n = ctx.NodePic(i);
    pic.SetDrawWidth(dotWidth);
    pic.SetForeColor(color);
    pic.PSet(n.X, n.Y);
    if (asLoads) {
      MassLoads(ctx, n, rec.Mass, forceUnit);
    } else if (img.ChkMassValDsp == 1) {
      PrintAt(pic, n, LoadLabelText(rec.Mass, true, massUnit));
    }
  }
}

}  // namespace frame

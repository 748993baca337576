#include "frame/drawing/projection.h"

#include <algorithm>

#include "common/basic/number_text.h"

namespace frame {
namespace {

// V is a hundredth of the fitted size scaled to a picture 9015 twips high,
// so that with zoom 1 it measures 90.15 twips on a picture at least as wide
// as it is high.
constexpr double kSymbolTwips = 9015;
// The pick tolerance in symbol units.
constexpr double kPickUnits = 1.5;

// A node takes part in the fit when it is in the active display group, no
// group is active, or members outside the group are drawn faintly.
bool TakesPartInFit(const DrawContext& ctx, int n) { return ctx.NodeShown(n) || ctx.In.ChkGroup3 == 1; }

}  // namespace

void SetRegionCorners(PictureView& view, const RyoikiRecord& region) {
  const auto& b = region.Kijun;
  const auto& len = region.Len;
  auto& c = view.RegionCorner;
  c[1] = {b[0], b[1], b[2]};
  c[2] = {b[0] + len[0], b[1], b[2]};
  c[3] = {b[0], b[1] + len[1], b[2]};
  c[4] = {b[0] + len[0], b[1] + len[1], b[2]};
  for (int i = 1; i <= 4; ++i) c[i + 4] = {c[i].X, c[i].Y, c[i].Z + len[2]};
}

bool RegionBoxShown(const DrawContext& ctx) {
  return ctx.In.Pages.TabMain == 0 && ctx.In.Pages.TabPre == 0 && ctx.Doc.Ryoiki.RegionShown == 1;
}

bool FitModel(DrawContext& ctx) {
  PictureView& v = ctx.View();
  v.Terms = drawing::MakeViewTerms(ctx.Session.Settings.View.ViewAzimuth, ctx.Session.Settings.View.ViewElevation);

  drawing::FitBox box;
  const NodeTable& nodes = ctx.Doc.Model.Nodes;
  for (int n = 1; n <= nodes.Count; ++n) {
    if (!TakesPartInFit(ctx, n)) continue;  // keeps its old picture position
    const NodeRecord& r = nodes.Rec[n];
    const PicturePoint p = drawing::Zahyo_To_Pic(v.Terms, r.X, r.Y, r.Z);
    v.NodePic[static_cast<std::size_t>(n)] = p;
    box.Grow(p);
  }
  if (nodes.Count < 2) box = drawing::FitBox{};  // a single node is never fitted
  if (RegionBoxShown(ctx)) {
    for (int c = 1; c <= 8; ++c) {
      const ModelPoint& m = v.RegionCorner[c];
      v.RegionPic[c] = drawing::Zahyo_To_Pic(v.Terms, m.X, m.Y, m.Z);
      box.Grow(v.RegionPic[c]);
    }
  }

  const drawing::SquareFit square = drawing::FitSquare(box);
  PassFit f;
  f.CentreX = square.CentreX;
  f.CentreY = square.CentreY;
  f.Half = square.Half;
  f.SymbolUnit = 2 * f.Half / 100 * kSymbolTwips / ctx.In.PicHeightTwips;
  ctx.Fit = f;

  // Nothing to fit: no node and no region box, or every point in one place.
  if (f.SymbolUnit == 0 || box.Empty()) return false;
  v.ViewSymbolUnit = f.SymbolUnit;
  return true;
}

void SetSupportSymbolUnit(DrawContext& ctx) {
  PictureView& v = ctx.View();
  const double s = std::max(1.0, basic::Val(ctx.Img().TxtSupMax));
  const bool heavy = s >= 4;
  v.SupportHeavyFactor = heavy ? 3 : 1;
  v.SupportRailFactor = heavy ? 2 : 1;
  v.SupportSymbolUnit = v.ViewSymbolUnit * s / 5;
}

void SetViewWindow(DrawContext& ctx) {
  PictureView& v = ctx.View();
  const ViewState& view = ctx.Session.Settings.View;
  const double h = ctx.Fit.Half;
  v.Window = drawing::PannedWindow(ctx.Fit.CentreX, ctx.Fit.CentreY, h, h, PanZoomOf(view),
                                   ctx.In.PicWidthTwips / ctx.In.PicHeightTwips);
  const double z = view.ViewZoom;

  if (ctx.Shown.Pick.NodePickMode == 0 || v.WindowFixedFlg == 0) {
    ctx.Pic.Scale(v.Window.Left, v.Window.Top, v.Window.Right, v.Window.Bottom);
    v.PictureScale = v.Window;
    v.WindowSymbolUnit = ctx.Fit.SymbolUnit;
    v.PickTolerance = kPickUnits * ctx.Fit.SymbolUnit * z;
    v.WindowFixedFlg = 1;
  } else {
    // A node edit mode keeps the picture steady while nodes are added or
    // moved on it, until a wheel zoom clears WindowFixedFlg.
    const ViewWindow& s = v.PictureScale;
    ctx.Pic.Scale(s.Left, s.Top, s.Right, s.Bottom);
  }
}

drawing::PanZoom PanZoomOf(const ViewState& view) { return {view.ViewPanX, view.ViewPanY, view.ViewZoom}; }

void StoreFitRecord(DrawContext& ctx) {
  const PassFit& f = ctx.Fit;
  ctx.View().Fit = {f.CentreX, f.CentreY, f.Half, f.Half, f.SymbolUnit};
}

}  // namespace frame

// The support symbol of a node of the model picture: the suite's symbol of
// the node's support kind, in the style the pass keeps in PictureView.

#include "common/drawing/support_symbols.h"
#include "frame/drawing/layers.h"

namespace frame {

drawing::SupportStyle ModelViewSupportStyle(const DrawContext& ctx) {
  const PictureView& v = ctx.View();
  const int w = v.LineWidthFactor;
  drawing::SupportStyle style;
  style.Unit = v.SupportSymbolUnit;
  style.ThinWidth = w;
  style.HeavyWidth = v.SupportHeavyFactor * w;
  style.RailWidth = v.SupportRailFactor * w;
  style.HighAbove = v.Fit.CentreY + 0.5 * v.Fit.HalfHeight;
  style.KeepBelow = ctx.Img().ChkSupInRev == 1;
  style.LabelZoom = ctx.Zoom();
  return style;
}

void Dsp_Pic_SupType(DrawContext& ctx, int node) {
  const NodeRecord& r = ctx.Doc.Model.Nodes.Rec[node];  // throws outside 0..999
  drawing::DrawSupportSymbol(ctx.Pic, ctx.View().Terms, ctx.NodePic(node), r.SupportKind, ModelViewSupportStyle(ctx));
}

}  // namespace frame

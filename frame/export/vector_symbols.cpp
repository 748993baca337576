// The node symbols of the vector drawing: the suite's support symbol of
// every support kind in multiples of the support size s, with the label of a
// rotation-free kind as a text of the drawing's own height.

#include <string>

#include "common/drawing/support_symbols.h"
#include "frame/export/vector_drawing.h"

namespace frame {
namespace {

// A label above a reversed symbol rises by this many font sizes (in s and
// zoom); the label is 2 s high.
constexpr double kReversedLabelFactor = 0.4;
constexpr double kLabelHeight = 2;

}  // namespace

void DrawNodeSymbols(VectorPass& p) {
  p.Out.SelectLayer(VectorItem::Supports);
  const NodeTable& nodes = p.Doc.Model.Nodes;
  const double upper = p.Set.CentreHeight + 0.5 * p.Set.ViewRadius;
  const bool noReverse = p.Img().ChkSupInRev != 0;
  drawing::SupportStyle style;
  style.Unit = p.Set.SupportSize;
  style.ReversedLabelFactor = kReversedLabelFactor;
  style.LabelZoom = p.Session.Settings.View.ViewZoom;
  for (int n = 1; n <= nodes.Count; ++n) {
    const PicturePoint& at = p.NodePic(n);
    // Every reversible symbol, the column base too, stands above a node high
    // in the drawing unless any value of the switch keeps it below.
    const bool up = !(at.Y <= upper || noReverse);
    const std::string& kind = nodes.Rec[n].SupportKind;
    drawing::DrawSupportFigure(p.Out.Canvas(), p.View().Terms, at, kind, style, {up, up});
    if (!drawing::IsRotationKind(kind)) continue;
    const PicturePoint corner = drawing::RotationLabelCorner(at, up, p.Options.PictureFontSize, style);
    p.Out.Text(corner, kLabelHeight * style.Unit, drawing::RotationLabelText(kind));
  }
}

}  // namespace frame

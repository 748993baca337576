// Node dots, the circles around nodes selected elsewhere in the window, node
// numbers that move up out of each other's way, and the support symbols.

#include <cmath>
#include <string>

#include "common/basic/number_text.h"
#include "frame/drawing/layers.h"

namespace frame {
namespace {

using platform::RGB;
using platform::VbColor;

constexpr VbColor kFaint = RGB(200, 200, 200);

// Nodes closer than this many symbol units in both directions crowd each
// other's numbers.
constexpr double kCrowdUnits = 4;
// Each earlier crowding node lifts a number by this many font-size units.
constexpr double kEscapeStep = 0.16;

// The grid-line detail view: 計算結果, 個別要素･通り別, 通り別詳細.
bool GridLineDetailView(const ShownPages& p) { return p.TabMain == 1 && p.TabPost == 2 && p.TabShosai == 1; }

bool InAnyJoint(const SetugouTable& joints, int n) {
  for (int j = 1; j <= joints.Count; ++j) {
    const JointRecord& r = joints.Rec[j];
    if (r.Node1 == n || r.Node2 == n) return true;
  }
  return false;
}

// The conditions that circle node n, in their order; each that holds draws
// one circle, so a node selected in two ways may be circled twice. The
// circles show a selection on the screen; a report has none.
int HighlightCircles(const DrawContext& ctx, int n) {
  if (ctx.ForReport()) return 0;
  const DrawInputs& in = ctx.In;
  const ResultSelection& sel = ctx.Doc.ResultPages.Sel;
  const bool nodeResultPage = in.Pages.TabPost == 0 && in.Pages.TabMain == 1;
  int circles = 0;

  if ((nodeResultPage && n == sel.selNodeNo && ctx.Doc.Settings.MainPage.ChkNodeImg == 1) ||
      (nodeResultPage && n == sel.selSetuNodeNo && sel.setuLoadImgOn == 1) || n == in.MassFlagGridRowNode ||
      n == in.LoadMGridRowNode || n == in.LoadFGridRowNode || n == in.NodeGridRowNode) {
    ++circles;
  }
  const SetugouTable& joints = ctx.Doc.Model.Joints;
  const int row = in.SetugouGridRow;
  if (in.Pages.TabPre == 3 && in.Pages.TabMain == 0 && row >= 1 && row <= joints.Count &&
      (joints.Rec[row].Node1 == n || joints.Rec[row].Node2 == n)) {
    ++circles;
  }
  if (in.GridWallPickStep > 0) {
    for (int k = 1; k <= 4; ++k) {
      if (in.GridWallCornerNode[static_cast<std::size_t>(k)] == n) {
        ++circles;
        break;
      }
    }
  }
  if (in.GroupPickState > 0 && (in.GroupPickNode[1] == n || in.GroupPickNode[2] == n)) ++circles;
  if (in.MultiNodeSelCount > 0 && in.MultiNodeSelFlag.at(static_cast<std::size_t>(n)) == 1) ++circles;
  return circles;
}

// How many earlier nodes (shown or not) crowd node n's number.
int EscapeCount(const std::array<PicturePoint, kMaxNodes + 1>& pics, int n, double near) {
  const PicturePoint& r = pics[static_cast<std::size_t>(n)];
  int c = 0;
  for (int m = 1; m < n; ++m) {
    const PicturePoint& o = pics[static_cast<std::size_t>(m)];
    if (std::fabs(r.X - o.X) < near && std::fabs(r.Y - o.Y) < near) ++c;
  }
  return c;
}

void DrawNode(DrawContext& ctx, int n, bool faded) {
  platform::Canvas& pic = ctx.Pic;
  const PictureView& v = ctx.View();
  const ImgSetSettings& img = ctx.Img();
  const PicturePoint& r = ctx.NodePic(n);
  const int w = v.LineWidthFactor;

  if (!faded) {
    // A size that is no number reads as 0: the smallest dot the pen has.
    const int dot = basic::CInt(w * basic::Val(img.TxtNodePntDsp));
    pic.SetDrawWidth(dot < 1 ? 1 : dot);
    if (img.ChkNodePntDsp == 1) pic.PSet(r.X, r.Y, img.ChkElemCol == 1 ? kFaint : kBlack);
    const int circles = HighlightCircles(ctx, n);
    if (circles > 0) pic.SetDrawWidth(3 * w);
    for (int k = 0; k < circles; ++k) pic.Circle(r.X, r.Y, v.PickTolerance, v.HighlightColor);
  }

  pic.SetDrawWidth(w);
  pic.SetForeColor(faded ? kFaint : kBlack);
  // A node of a joint is named by the joint labels.
  if (img.ChkNodeNo != 1 || InAnyJoint(ctx.Doc.Model.Joints, n)) return;
  const double zv = ctx.Zoom() * v.ViewSymbolUnit;
  // After an abnormal run the numbers stay at their nodes.
  const bool escape = img.ChkAutoNodeNo == 1 && !IsAbnormal(ctx.In.RunState);
  const int c = escape ? EscapeCount(v.NodePic, n, kCrowdUnits * zv) : 0;
  const double x = r.X - 0.3 * zv;
  const double y = r.Y + zv * pic.FontSize() * (0.3 + kEscapeStep * c);
  pic.PSet(x, y, kWhite);  // also moves the text position to the anchor
  pic.Print(basic::Str(static_cast<std::int32_t>(n)) + " ");
}

}  // namespace

void DrawNodes(DrawContext& ctx) {
  const NodeTable& nodes = ctx.Doc.Model.Nodes;
  const bool detail = GridLineDetailView(ctx.In.Pages);
  const auto& onPlane = ctx.Doc.ResultPages.ToriNodeFlag;
  for (int n = 1; n <= nodes.Count; ++n) {
    if (!ctx.NodeShown(n)) continue;
    DrawNode(ctx, n, detail && onPlane.at(static_cast<std::size_t>(n)) != 1);
  }
  ctx.Pic.SetForeColor(kBlack);
}

void DrawSupports(DrawContext& ctx) {
  const NodeTable& nodes = ctx.Doc.Model.Nodes;
  for (int n = 1; n <= nodes.Count; ++n) {
    if (ctx.NodeShown(n) && nodes.Rec[n].SupportKind != "自由") Dsp_Pic_SupType(ctx, n);
  }
}

}  // namespace frame

// Node dots, the circles around nodes selected elsewhere in the window, node
// numbers that move up out of each other's way, and the support symbols.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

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

// Nodes named by a joint: marked once per pass, since a look through every
// joint for every node costs a million comparisons at the table bounds.
std::vector<char> JointNodes(const SetugouTable& joints) {
  std::vector<char> named(kMaxNodes + 1, 0);
  for (int j = 1; j <= joints.Count; ++j) {
    const JointRecord& r = joints.Rec[j];
    for (int n : {int{r.Node1}, int{r.Node2}}) {
      if (n >= 1 && n <= kMaxNodes) named[static_cast<std::size_t>(n)] = 1;
    }
  }
  return named;
}

// The conditions that circle node n, in their order; each that holds draws
// one circle, so a node selected in two ways may be circled twice. The
// circles show a selection on the screen; a report has none.
int HighlightCircles(const DrawContext& ctx, int n) {
  if (ctx.ForReport()) return 0;
  const DrawInputs& in = ctx.In;
  const ResultSelection& sel = ctx.Shown.ResultPages.Sel;
  const bool nodeResultPage = in.Pages.TabPost == 0 && in.Pages.TabMain == 1;
  int circles = 0;

  if ((nodeResultPage && n == sel.selNodeNo && ctx.Session.Settings.MainPage.ChkNodeImg == 1) ||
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

// How many earlier nodes (shown or not) crowd each node's number: the nodes
// m < n less than `near` away from n in both directions. The nodes are
// sorted into square cells of that size, so that only the cells around a
// node are searched instead of every earlier node.
std::vector<int> EscapeCounts(const std::array<PicturePoint, kMaxNodes + 1>& pics, int count, double near) {
  count = std::clamp(count, 0, kMaxNodes);
  std::vector<int> counts(static_cast<std::size_t>(count) + 1, 0);
  if (!(near > 0)) return counts;
  auto crowds = [&](int n, int m) {
    const PicturePoint& r = pics[static_cast<std::size_t>(n)];
    const PicturePoint& o = pics[static_cast<std::size_t>(m)];
    return std::fabs(r.X - o.X) < near && std::fabs(r.Y - o.Y) < near;
  };
  // Cells far out of range (a node thrown far away, a coordinate that is no
  // number) leave the search to the plain comparison.
  constexpr double kMaxCell = 1e9;
  bool cellsFit = true;
  for (int n = 1; n <= count && cellsFit; ++n) {
    const PicturePoint& p = pics[static_cast<std::size_t>(n)];
    cellsFit = std::fabs(p.X / near) < kMaxCell && std::fabs(p.Y / near) < kMaxCell;
  }
  if (!cellsFit) {
    for (int n = 1; n <= count; ++n) {
      for (int m = 1; m < n; ++m) counts[static_cast<std::size_t>(n)] += crowds(n, m) ? 1 : 0;
    }
    return counts;
  }
  auto cellKey = [](std::int64_t cx, std::int64_t cy) { return (cx << 32) ^ (cy & 0xffffffff); };
  std::unordered_map<std::int64_t, std::vector<int>> cells;
  for (int n = 1; n <= count; ++n) {
    const PicturePoint& p = pics[static_cast<std::size_t>(n)];
    const auto cx = static_cast<std::int64_t>(std::floor(p.X / near));
    const auto cy = static_cast<std::int64_t>(std::floor(p.Y / near));
    // Two cells apart, not one: the rounding of the divisions may put two
    // nodes just under `near` apart into cells that are not neighbours.
    int c = 0;
    for (std::int64_t i = cx - 2; i <= cx + 2; ++i) {
      for (std::int64_t k = cy - 2; k <= cy + 2; ++k) {
        const auto found = cells.find(cellKey(i, k));
        if (found == cells.end()) continue;
        for (int m : found->second) c += crowds(n, m) ? 1 : 0;
      }
    }
    counts[static_cast<std::size_t>(n)] = c;
    cells[cellKey(cx, cy)].push_back(n);
  }
  return counts;
}

// What the numbers of one pass share.
struct NodeNumbers {
  std::vector<char> inJoint;   // by node: named by a joint
  std::vector<int> escapes;    // by node: earlier nodes crowding its number; empty when numbers stay put
};

void DrawNode(DrawContext& ctx, const NodeNumbers& numbers, int n, bool faded) {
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
  if (img.ChkNodeNo != 1 || numbers.inJoint[static_cast<std::size_t>(n)] != 0) return;
  const double zv = ctx.Zoom() * v.ViewSymbolUnit;
  const int c = numbers.escapes.empty() ? 0 : numbers.escapes[static_cast<std::size_t>(n)];
  const double x = r.X - 0.3 * zv;
  const double y = r.Y + zv * pic.FontSize() * (0.3 + kEscapeStep * c);
  pic.PSet(x, y, kWhite);  // also moves the text position to the anchor
  pic.Print(basic::Str(static_cast<std::int32_t>(n)) + " ");
}

}  // namespace

void DrawNodes(DrawContext& ctx) {
  const NodeTable& nodes = ctx.Doc.Model.Nodes;
  const bool detail = GridLineDetailView(ctx.In.Pages);
  const auto& onPlane = ctx.Shown.ResultPages.ToriNodeFlag;
  NodeNumbers numbers;
  const ImgSetSettings& img = ctx.Img();
  if (img.ChkNodeNo == 1) {
    numbers.inJoint = JointNodes(ctx.Doc.Model.Joints);
    // After an abnormal run the numbers stay at their nodes.
    if (img.ChkAutoNodeNo == 1 && !IsAbnormal(ctx.In.RunState)) {
      const PictureView& v = ctx.View();
      numbers.escapes = EscapeCounts(v.NodePic, nodes.Count, kCrowdUnits * ctx.Zoom() * v.ViewSymbolUnit);
    }
  }
  for (int n = 1; n <= nodes.Count; ++n) {
    if (!ctx.NodeShown(n)) continue;
    DrawNode(ctx, numbers, n, detail && onPlane.at(static_cast<std::size_t>(n)) != 1);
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

// The mark of the place where the last run found the structure unsound: red
// rings around the node of a zero pivot or of results that did not balance,
// with what failed there written beside them.

#include <cstddef>
#include <string>

#include "frame/analysis/run_fault.h"
#include "frame/drawing/layers.h"

namespace frame {
namespace {

constexpr platform::VbColor kRed = platform::RGB(255, 0, 0);

// Radii of the two rings, in symbol units of the zoomed view.
constexpr double kInnerRing = 3;
constexpr double kOuterRing = 4.5;

// What the label beside the mark says: the direction of a zero pivot, the
// member whose stiffness is to blame for results that did not balance.
std::string MarkLabel(const RunFault& fault) {
  if (fault.StiffMember >= 1) return "構造要素(" + std::to_string(fault.StiffMember) + ")";
  return DirectionText(fault.Direction);
}

}  // namespace

bool OutlineFitsModel(const RunModelOutline& outline, const ModelTables& m) {
  if (outline.NodesAt.size() != static_cast<std::size_t>(m.Nodes.Count) + 1 ||
      outline.MemberEnds.size() != static_cast<std::size_t>(m.Elems.Count) + 1) {
    return false;
  }
  for (int n = 1; n <= m.Nodes.Count; ++n) {
    const NodeRecord& r = m.Nodes.Rec[n];
    if (outline.NodesAt[static_cast<std::size_t>(n)] != std::array<double, 3>{r.X, r.Y, r.Z}) return false;
  }
  for (int e = 1; e <= m.Elems.Count; ++e) {
    const ElemRecord& r = m.Elems.Rec[e];
    if (outline.MemberEnds[static_cast<std::size_t>(e)] != std::array<std::int32_t, 2>{r.StartNode, r.EndNode}) {
      return false;
    }
  }
  return true;
}

void DrawRunFault(DrawContext& ctx) {
  const RunFault& fault = ctx.Doc.Fault;
  const ModelTables& m = ctx.Doc.Model;
  if (!fault.Holds(m.Patterns.Current) || !OutlineFitsModel(fault.Outline, m)) return;
  // A balance of the whole has no place to mark.
  if (fault.Node == 0 && fault.Member == 0 && fault.Joint == 0) return;
  platform::Canvas& pic = ctx.Pic;
  const double unit = ctx.Zoom() * ctx.View().ViewSymbolUnit;
  const PicturePoint at = ctx.P(fault.At[0], fault.At[1], fault.At[2]);
  pic.SetDrawWidth(3 * ctx.LineWidth());
  pic.Circle(at.X, at.Y, kInnerRing * unit, kRed);
  pic.Circle(at.X, at.Y, kOuterRing * unit, kRed);
  pic.SetDrawWidth(ctx.LineWidth());
  const std::string label = MarkLabel(fault);
  if (!label.empty()) {
    pic.SetForeColor(kRed);
    PrintAt(pic, {at.X + kOuterRing * unit, at.Y + kOuterRing * unit}, label);
    pic.SetForeColor(kBlack);
  }
}

}  // namespace frame

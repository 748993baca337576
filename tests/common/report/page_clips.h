#pragma once
// The box each operation of a laid-out page is drawn into: the intersection
// of the clips in force when it comes (the whole paper where none is).

#include <algorithm>
#include <vector>

#include "common/report/report_page.h"

namespace report::test {

struct ClipBox {
  double Left = 0, Top = 0, Right = 0, Bottom = 0;
};

// One box per operation of the page, in the page's order.
inline std::vector<ClipBox> ClipsInForce(const ReportPage& page) {
  std::vector<ClipBox> stack{{0, 0, page.WidthTwips, page.HeightTwips}}, out;
  for (const PageOp& op : page.Ops) {
    if (op.Kind == PageOpKind::Clip) {
      const ClipBox& c = stack.back();
      stack.push_back({std::max(c.Left, op.X), std::max(c.Top, op.Y), std::min(c.Right, op.X + op.W),
                       std::min(c.Bottom, op.Y + op.H)});
    } else if (op.Kind == PageOpKind::Unclip && stack.size() > 1) {
      stack.pop_back();
    }
    out.push_back(stack.back());
  }
  return out;
}

}  // namespace report::test

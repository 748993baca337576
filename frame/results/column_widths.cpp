/*
 * Puts result grids back to preset column widths, in twips, and on some pages to preset alignments
 * too. One switch picks the grids of the page, and two range helpers do the setting. They stop at
 * the grid's last column, so a preset range may be wider than the grid it is applied to.
 */
#include "frame/results/column_widths.h"

#include <algorithm>

#include "frame/document/frame_grids.h"

namespace frame {
namespace {

using platform::FlexAlignment;
using platform::FlexGridModel;

// Both ends of the range count: 3 to 38 on a grid of 30 columns sets columns 3 to 29, and a grid
// of 3 columns or fewer is left as it is.
void Widths(FlexGridModel& g, int first, int last, int twips) {
  for (int c = first; c <= std::min(last, g.Cols() - 1); ++c) g.SetColWidth(c, twips);
}

void Aligned(FlexGridModel& g, int first, int last, FlexAlignment a, int twips) {
  for (int c = first; c <= std::min(last, g.Cols() - 1); ++c) {
    g.SetColAlignment(c, a);
    g.SetColWidth(c, twips);
  }
}

// A grid holding result rows below its header.
bool HasRows(const FlexGridModel& g) { return g.Rows() > 1; }

// The grid-line detail grid takes the columns of its page's grid: count,
// header texts and alignments.
void CopyColumns(FlexGridModel& to, const FlexGridModel& from) {
  // The column count comes first, since the loop writes into columns that must already exist. Only
  // header row 0 is copied; the result rows below stay.
  to.SetCols(from.Cols());
  for (int c = 0; c < from.Cols(); ++c) {
    to.SetTextMatrix(0, c, from.TextMatrix(0, c));
    to.SetColAlignment(c, from.ColAlignment(c));
  }
}

}  // namespace

void ResetResultColumns(FrameGrids& grids, ResultColumnsPage page, bool gridLineDetail) {
  switch (page) {
    case ResultColumnsPage::Members:
      Widths(grids.GridForce, 0, 2, 450);
      Widths(grids.GridForce, 3, 38, 1260);
      break;
    case ResultColumnsPage::Nodes:
      Widths(grids.GridNode, 0, 0, 450);
      Widths(grids.GridNode, 1, 14, 1260);
      Widths(grids.GridSetuLoad, 0, 1, 450);
      Widths(grids.GridSetuLoad, 2, 2, 900);
      Aligned(grids.GridSetuLoad, 3, 10, FlexAlignment::LeftCenter, 1260);
      break;
    case ResultColumnsPage::Detail:
      if (!gridLineDetail) {
        if (HasRows(grids.GridNode2)) {
          Aligned(grids.GridNode2, 0, 0, FlexAlignment::CenterTop, 600);
          Aligned(grids.GridNode2, 1, 10, FlexAlignment::LeftBottom, 1330);
        }
        if (HasRows(grids.GridForce2)) {
          Aligned(grids.GridForce2, 0, 0, FlexAlignment::CenterTop, 600);
          Aligned(grids.GridForce2, 1, 33, FlexAlignment::LeftBottom, 1330);
        }
        break;
      }
      // The node grid takes whatever widths GridNode has at this moment, while the force grid
      // takes fixed widths over however many columns it has just copied.
      if (HasRows(grids.GridNode2)) {
        CopyColumns(grids.GridNode2, grids.GridNode);
        for (int c = 0; c < grids.GridNode.Cols(); ++c) grids.GridNode2.SetColWidth(c, grids.GridNode.ColWidth(c));
      }
      if (HasRows(grids.GridForce2)) {
        CopyColumns(grids.GridForce2, grids.GridForce);
        Widths(grids.GridForce2, 0, 2, 450);
        Widths(grids.GridForce2, 3, grids.GridForce2.Cols() - 1, 1260);
      }
      break;
    case ResultColumnsPage::TakeOff: {
      const int widths[] = {850, 2000, 950, 2000, 1200, 1200, 950, 850, 950};
      for (int c = 0; c < 9 && c < grids.GridShuukei.Cols(); ++c) grids.GridShuukei.SetColWidth(c, widths[c]);
      break;
    }
    // Columns 0 to 2 of this grid keep their present widths.
    case ResultColumnsPage::PerMaterial: Widths(grids.GridForce3, 3, 38, 1260); break;
  }
}

}  // namespace frame

#pragma once
// Start-up preparation of the main window's grids and of three lists of the
// input pages: column alignments and widths, hidden bookkeeping columns,
// the fixed captions of the result grids, the items of the material-number,
// load-pattern and attention-flag lists and the row captions of the
// material grid. The result-column widths are the user's, from the last-run
// settings.

#include <string>
#include <vector>

#include "frame/document/frame_grids.h"
#include "frame/document/frame_settings.h"

namespace frame {

struct GridSetupLists {
  std::vector<std::string> ComboZaiScroll;    // "  1" to "200"; selection unchanged
  std::vector<std::string> ComboPLoadScroll;  // the list emptied, then "  1" to " 50"; selection unchanged
  std::vector<std::string> ComboFlag;         // the list emptied, then "", "A" to "Z"
  int ComboFlagIndex = 0;                     // the empty item
};

// Sets widths, alignments, hidden columns and fixed captions of the grids,
// writes column 0 of the material-grid captions and returns the list items.
// The grids must have the shape FrameGrids gives them. A negative stored
// width leaves the column at its default width.
GridSetupLists SetupGrids(FrameGrids& grids, const GridNodeWidthArray& nodeWidths,
                          const GridForceWidthArray& forceWidths, MatRowCaptionTable& matRowCaptions);

}  // namespace frame

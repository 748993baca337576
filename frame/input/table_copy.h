#pragma once
// The copy of one table of the main window as tab-separated text, for the
// clipboard and the spreadsheet: TAB between the cells, CR LF after every
// line (the last one too), cells as they stand, never quoted or trimmed.
//
// Input tables (copy indexes 0-4, 10-13, 15-18) are written under a heading
// line of fixed captions (frame/input/table_headings.h), in the layout the
// paste of the input tables reads back. Result grids (5-8, 14) are written
// from their own heading row on, as the grids show them. Index 20, the page
// on screen, is chosen by ChooseCopyPage and built by the page builders.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "frame/document/frame_grids.h"
#include "frame/document/frame_model.h"

namespace frame {

// The copy index of the page on screen.
inline constexpr int kCopyPageIndex = 20;

// The copy of table index (0 to 18) as the grids and the model show it now.
// Indexes without a table (9, 19, 20 and any outside 0 to 18) give an empty
// text. The input grids' editors must have been committed before.
// Throws std::invalid_argument when the model's unit codes name no caption.
std::string TableCopyText(const FrameModel& model, const FrameGrids& grids, int index);

// The result grids of the popup copy, by the code its menu was opened with:
// 0 GridNode, 1 GridSetuLoad, 2 GridForce, 3 GridNode2, 4 GridForce2,
// 5 GridForce3.
const platform::FlexGridModel* PopupCopyGrid(const FrameGrids& grids, int callerCode);

// The popup copy of a result grid: its heading row, then the rows from the
// smaller to the larger of row and rowSel, all columns (GridNode without
// its last one). Rows outside the grid are left out; a grid that is not one
// of the six gives an empty text.
std::string PopupCopyText(const FrameGrids& grids, int callerCode, int row, int rowSel);

// The pages index 20 copies, chosen by the tabs of the main window.
enum class CopyPage : std::int8_t { None, FullReport, MemberDetail, GridLineDetail, PerMaterial, Quantity };

// tabMain: 0 input, 1 results, 2 quantities; tabPost: 0 displacements,
// 1 forces, 2 detail, 3 per material; tabShosai: 0 member, 1 grid line.
CopyPage ChooseCopyPage(int tabMain, int tabPost, int tabShosai);

// A builder of one page: appends the page to the text. withTemplate is
// false when the settings say the data outputs ignore the output template.
using PageBuilder = std::function<void(std::string& text, bool withTemplate)>;

struct PageBuilders {
  PageBuilder FullReport, MemberDetail, GridLineDetail, PerMaterial, Quantity;
};

// The page copy: the builder of the chosen page on an empty text; empty
// when no page is chosen or the page has no builder.
std::string PageCopyText(CopyPage page, const PageBuilders& builders, bool withTemplate);

}  // namespace frame

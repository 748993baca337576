#pragma once
// What the result pages share: captions, member-number links, and how
// their grids select the rows of a node or a member.

#include <QCheckBox>
#include <QLabel>
#include <QObject>
#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "platform/qt/flex_grid.h"
#include "platform/qt/form_events.h"
#include "platform/qt/form_values.h"

class QComboBox;
class QRadioButton;

namespace frame {

inline constexpr const char* kHighlightCaption = "ｲﾒｰｼﾞと連動して強調表示";
inline constexpr const char* kMemberNumberTip = "クリックすると発生要素を強調表示します";

// A label that runs its click handler on a click of the left button.
using platform::LabelClick;

// The grid's highlight mode, as the grid's drawing of the selection reads
// it: 1 the selection shows always, 2 only while the grid has the focus.
inline constexpr int kHighlightAlways = 1;
inline constexpr int kHighlightWithFocus = 2;

// The grid's selection shows only while it has the focus until its
// highlight box is ticked.
void HighlightWithFocus(platform::FlexGrid* grid);

void SetCaption(QLabel* label, const std::string& text);
std::string TextOf(const QComboBox* combo);
// The index of the option selected, none when no option is.
int CheckedIndex(const std::array<QRadioButton*, 3>& options, int none);

// The number in column 0 of a data row (0 for a header row or a grid
// without that row).
int RowNumber(const platform::FlexGridModel& grid, int row);
// The current row's selection reaches from the last column to column 0,
// down to the row given.
void SelectRowsAcross(platform::FlexGridModel& grid, int lastRow);
// The selection collapses onto column 0 of the current row.
void CollapseToColumn0(platform::FlexGridModel& grid);
// The block of rows of the member in the current row: its first row becomes
// current (and top, when it lay above), the selection runs to the row
// before the next member or to the last row.
void SelectMemberBlock(platform::FlexGridModel& grid, int member);
// The first row of the member becomes current and top; none leaves the
// current row where it is.
void ShowFirstRowOf(platform::FlexGridModel& grid, int member);

// A click on a member grid records the member of its current row; with the
// page's highlight box ticked it selects the member's block of rows and
// returns true, the picture then showing the member.
bool ClickMemberRow(platform::FlexGrid* grid, const QCheckBox* highlight, int& member);
// A jump to a member's rows: ticks the highlight box first (when it was
// clear, its handler runs and forgets the selection, which is set after
// it), records the member and makes its first row current and top. False
// for a member 0 or below, which jumps nowhere.
bool JumpToMember(platform::FlexGrid* grid, QCheckBox* highlight, int& member, int elem);

// A highlight box's value sets the grid's highlight mode and is kept in its
// copy; the page's selection is forgotten and the grid's selection
// collapses. Of the node and joint boxes at most one is ticked: ticking one
// unticks the other (its partner), whose own handler runs first.
template <class Copy>
void ApplyHighlightBox(const QCheckBox* box, QCheckBox* partner, platform::FlexGrid* grid, Copy& copy, int& selection) {
  const std::int16_t v = platform::BoxValue(box);
  if (v == 1 && partner != nullptr && partner->isChecked()) partner->setChecked(false);
  grid->setProperty("HighLight", v == 1 ? kHighlightAlways : kHighlightWithFocus);
  copy = static_cast<Copy>(v);
  selection = 0;
  CollapseToColumn0(grid->Model());
}

}  // namespace frame

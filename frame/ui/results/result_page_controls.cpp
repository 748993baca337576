/*
 * Builds and places the notice label of a result page and holds the helpers that read and select
 * rows in the pages' grids. RowNumber turns column 0 into a number; the member searches compare
 * that number with the wanted member and then move the grid model's current row, top row and
 * selection. ClickMemberRow goes from the current row to a member, JumpToMember from a member to
 * its row. MakeNotice has to run before ShowNotice, which works with the index and grid stored
 * there.
 */
#include "frame/ui/results/result_page_controls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QMouseEvent>
#include <QRadioButton>
#include <algorithm>
#include <utility>

#include "frame/results/result_text.h"
#include "frame/ui/results/result_page.h"
#include "platform/core/twips.h"
#include "platform/qt/flex_grid.h"

namespace frame {

using platform::FlexGridModel;

QLabel* ResultPage::MakeNotice(QWidget* parent, int index, platform::FlexGrid* grid) {
  QLabel* label = kit_.Make<QLabel>(parent, platform::IndexedName("LblResultNotice", index), {0, 0, 0, 0}, "");
  label->setWordWrap(true);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  label->setStyleSheet("color: rgb(192, 0, 0); background: transparent;");
  label->hide();
  LblResultNotice.at(static_cast<std::size_t>(index)) = label;
  noticeIndex_ = index;
  noticeGrid_ = grid;
  return label;
}

// The notice takes the grid's width and stands below its column headings,
// which the window's layout may have moved or widened since.
void ResultPage::ShowNotice(const QString& text) {
  // at() throws on an index outside the label array instead of reading past it.
  QLabel* label = LblResultNotice.at(static_cast<std::size_t>(noticeIndex_));
  label->setText(text);
  label->setVisible(!text.isEmpty());
  // An empty text only hides the label; its place is worked out again on the next real text.
  if (text.isEmpty()) return;
  constexpr double kGapTwips = 120, kHeightTwips = 600;
  const int gap = platform::TwipsToWholePixels(kGapTwips);
  const QRect grid = noticeGrid_->geometry();
  const int body = grid.top() + noticeGrid_->frameWidth() +
                   platform::TwipsToWholePixels(noticeGrid_->Model().FixedHeight());
  // Both sizes are held to at least 1 pixel: a grid 10 pixels wide with a gap of 8 would otherwise
  // give 10 - 16 = -6.
  label->setGeometry(grid.left() + gap, body + gap, std::max(1, grid.width() - 2 * gap),
                     std::min(platform::TwipsToWholePixels(kHeightTwips), std::max(1, grid.bottom() - body - gap)));
  label->raise();
}

void HighlightWithFocus(platform::FlexGrid* grid) { grid->setProperty("HighLight", kHighlightWithFocus); }

void SetCaption(QLabel* label, const std::string& text) { label->setText(QString::fromStdString(text)); }

std::string TextOf(const QComboBox* combo) { return combo->currentText().toStdString(); }

int CheckedIndex(const std::array<QRadioButton*, 3>& options, int none) {
  for (std::size_t i = 0; i < options.size(); ++i) {
    if (options[i]->isChecked()) return static_cast<int>(i);
  }
  return none;
}

int RowNumber(const FlexGridModel& grid, int row) {
  if (row < grid.FixedRows() || row >= grid.Rows() || grid.Cols() < 1) return 0;
  return ListNumberOfText(grid.TextMatrix(row, 0));
}

void SelectRowsAcross(FlexGridModel& grid, int lastRow) {
  grid.SetCol(grid.Cols() - 1);
  grid.SetColSel(0);
  grid.SetRowSel(lastRow);
}

void CollapseToColumn0(FlexGridModel& grid) {
  if (grid.Rows() < 1 || grid.Cols() < 1) return;
  grid.SetCol(0);
  grid.SetColSel(0);
}

// Relies on member numbers rising down the grid, as the block ends before the first larger number.
// With rows 1 to 4 reading 1, 0, 0, 2, member 1 gets rows 1 to 3. A member that is not found
// leaves the current row, and the selection starts there.
void SelectMemberBlock(FlexGridModel& grid, int member) {
  const int rows = grid.Rows();
  if (rows < 1) return;
  for (int i = 1; i < rows; ++i) {
    if (RowNumber(grid, i) != member) continue;
    grid.SetRow(i);
    if (i < grid.TopRow()) grid.SetTopRow(i);
    break;
  }
  int last = rows - 1;
  for (int j = 1; j < rows; ++j) {
    if (j > grid.Row() && RowNumber(grid, j) > member) {
      last = j - 1;
      break;
    }
  }
  SelectRowsAcross(grid, last);
}

void ShowFirstRowOf(FlexGridModel& grid, int member) {
  for (int r = 1; r < grid.Rows(); ++r) {
    if (RowNumber(grid, r) == member) {
      grid.SetRow(r);
      grid.SetTopRow(r);
      return;
    }
  }
}

bool ClickMemberRow(platform::FlexGrid* grid, const QCheckBox* highlight, int& member) {
  FlexGridModel& model = grid->Model();
  // The member is recorded even when the box is clear and nothing gets selected.
  member = RowNumber(model, model.Row());
  if (!highlight->isChecked()) return false;
  SelectMemberBlock(model, member);
  return true;
}

bool JumpToMember(platform::FlexGrid* grid, QCheckBox* highlight, int& member, int elem) {
  if (elem <= 0) return false;
  highlight->setChecked(true);
  member = elem;
  ShowFirstRowOf(grid->Model(), elem);
  return true;
}

}  // namespace frame

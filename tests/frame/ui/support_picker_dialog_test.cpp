/*
 * Works the support-kind picker with keys, clicks and direct closing, and checks which kind
 * ShowSupSele returns. OpenPicker queues the action, opens the picker on the caller's kind and
 * returns both the kind and the dialog's result code. Kinds count from 0 while their grid rows
 * start at 1, so a kind always sits on row kind + 1. Enter or a click takes the row's kind; any
 * other way out returns the kind passed in.
 */
#include "frame/ui/support_picker_dialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <functional>

#include "platform/qt/flex_grid.h"
#include "platform/core/twips.h"
#include "platform/qt/modal.h"
#include "tests/support/user_input.h"

namespace frame {
namespace {

struct PickerShown {
  int kind;
  int result;
};

// Opens the picker in scripted mode and lets action work it.
PickerShown OpenPicker(int kind, const std::function<void(SupportKindPicker&)>& action) {
  platform::ScriptedModalDialogs script;
  script.Queue([&](QDialog& d) { action(static_cast<SupportKindPicker&>(d)); });
  const int answer = ShowSupSele(kind, nullptr);
  EXPECT_EQ(script.Shown().size(), 1u);
  // -99 is neither Accepted nor Rejected, so a picker that never opened fails the result checks
  // and the empty list is not indexed.
  return {answer, script.Shown().empty() ? -99 : script.Shown()[0].result};
}

void Key(QWidget* w, int key, const QString& text = {}) { testsupport::PressKey(w, key, text); }

// A left click in the middle of a cell of the grid (the whole grid shows).
void ClickCell(SupportKindPicker& d, int row, int col) {
  // The cell rectangle is in twips; the centre is worked out there and then converted to the
  // pixels a mouse event needs.
  const platform::FlexCellRect r = d.GridSup->Model().CellRect(row, col);
  testsupport::LeftClickAt(d.GridSup->viewport(), QPointF(platform::TwipsToWholePixels(r.left + r.width / 2.0),
                                                          platform::TwipsToWholePixels(r.top + r.height / 2.0)));
}

TEST(SupportKindPicker, IsABorderlessPopUpOverTheKindsGrid) {
  OpenPicker(4, [](SupportKindPicker& d) {
    EXPECT_EQ(d.objectName().toStdString(), "SupSele");
    EXPECT_TRUE(d.windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_EQ(d.GridSup->objectName().toStdString(), "GridSup");
    EXPECT_EQ(d.GridSup->Model().TextMatrix(5, 0), "強制変位");
    EXPECT_EQ(d.GridSup->Model().Row(), 5);
    // The selection reaches column 1, so both columns of the row are highlighted.
    EXPECT_EQ(d.GridSup->Model().ColSel(), 1);
  });
}

TEST(SupportKindPicker, ArrowsKeepTheRowHighlightedAndEnterPicksIt) {
  const PickerShown s = OpenPicker(0, [](SupportKindPicker& d) {
    // Kind 0 starts on row 1; two steps down reach row 3, and the later step up leaves row 2,
    // which is kind 1.
    Key(d.GridSup, Qt::Key_Down);
    Key(d.GridSup, Qt::Key_Down);
    Key(d.GridSup, Qt::Key_Right);  // the highlight stays on the whole row
    EXPECT_EQ(d.GridSup->Model().Row(), 3);
    EXPECT_EQ(d.GridSup->Model().Col(), 0);
    EXPECT_EQ(d.GridSup->Model().ColSel(), 1);
    Key(d.GridSup, Qt::Key_Up);
    Key(d.GridSup, Qt::Key_Return, "\r");
  });
  EXPECT_EQ(s.kind, 1);
  EXPECT_EQ(s.result, QDialog::Accepted);
}

TEST(SupportKindPicker, AClickPicksTheRowClicked) {
  const PickerShown s = OpenPicker(0, [](SupportKindPicker& d) {
    ClickCell(d, 30, 1);
  });
  EXPECT_EQ(s.kind, 29);
  EXPECT_EQ(s.result, QDialog::Accepted);
}

TEST(SupportKindPicker, EscAfterAMoveKeepsTheCallersKind) {
  const PickerShown s = OpenPicker(7, [](SupportKindPicker& d) {
    // Moves from row 8 to row 9, which would be kind 8 if the move counted as a pick.
    Key(d.GridSup, Qt::Key_Down);
    Key(d.GridSup, Qt::Key_Escape, QString(QChar(27)));
  });
  EXPECT_EQ(s.kind, 7);
  EXPECT_EQ(s.result, QDialog::Rejected);
}

TEST(SupportKindPicker, ClosingWithoutAPickKeepsTheCallersKind) {
  const PickerShown s = OpenPicker(12, [](SupportKindPicker& d) {
    // Row 2 stands for kind 1, so getting 12 back shows that the grid's current row is ignored on
    // reject.
    d.GridSup->Model().SetRow(2);
    d.reject();
  });
  EXPECT_EQ(s.kind, 12);
}

}  // namespace
}  // namespace frame

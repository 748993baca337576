#include "platform/qt/dialog_fit.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>

namespace platform {
namespace {

// A dialog larger than the screen keeps its controls where they were, on a
// page that scrolls inside the dialog, and becomes no larger than the free
// area less a frame; one that fits is left alone.
TEST(DialogFit, ADialogLargerThanTheScreenScrollsItsControlsAndFits) {
  const QSize area = QGuiApplication::primaryScreen()->availableGeometry().size();
  struct Case {
    QSize designed;
    bool scrolls;
  };
  for (const Case& c : {Case{area + QSize(400, 0), true}, Case{area + QSize(0, 300), true},
                        Case{area * 2, true}, Case{area - QSize(100, 100), false}}) {
    SCOPED_TRACE(std::to_string(c.designed.width()) + " x " + std::to_string(c.designed.height()));
    QDialog dialog;
    dialog.setFixedSize(c.designed);
    auto* corner = new QPushButton("OK", &dialog);
    corner->setGeometry(c.designed.width() - 90, c.designed.height() - 40, 80, 30);
    auto* hidden = new QPushButton("hidden", &dialog);
    hidden->setGeometry(10, 10, 80, 30);
    hidden->hide();
    ScrollWhereLargerThanTheScreen(dialog);
    dialog.show();
    QApplication::processEvents();
    auto* scroll = dialog.findChild<QScrollArea*>();
    ASSERT_EQ(scroll != nullptr, c.scrolls);
    if (!c.scrolls) {
      EXPECT_EQ(dialog.size(), c.designed);
      EXPECT_EQ(corner->parentWidget(), &dialog);
      continue;
    }
    EXPECT_LE(dialog.width(), area.width() - 8);
    EXPECT_LE(dialog.height(), area.height() - 34);
    // The controls keep their places on the page, the hidden ones hidden.
    EXPECT_EQ(corner->parentWidget(), scroll->widget());
    EXPECT_EQ(scroll->widget()->size(), c.designed);
    EXPECT_EQ(corner->geometry().topLeft(), QPoint(c.designed.width() - 90, c.designed.height() - 40));
    EXPECT_TRUE(corner->isVisible());
    EXPECT_TRUE(hidden->isHidden());
    // The last control can be scrolled to and then shows whole.
    scroll->ensureWidgetVisible(corner, 0, 0);
    QApplication::processEvents();
    const QRect shown(corner->mapTo(scroll->viewport(), QPoint(0, 0)), corner->size());
    EXPECT_TRUE(scroll->viewport()->rect().contains(shown));
  }
}

}  // namespace
}  // namespace platform

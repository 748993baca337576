#include "platform/qt/dialog_fit.h"

#include <QDialog>
#include <QGuiApplication>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <algorithm>
#include <vector>

#include "platform/qt/screen.h"

namespace platform {
namespace {

// The frame a manager gives a dialog before it has framed it: the larger of
// the frame it has and a common one (a title bar of 30 pixels and borders
// of 4), so that a dialog sized before it shows leaves room for its frame.
QSize FrameRoom(const QDialog& dialog) {
  const QMargins m = FrameMarginsOf(dialog);
  return {std::max(m.left() + m.right(), 8), std::max(m.top() + m.bottom(), 34)};
}

const QScreen* ScreenFor(const QDialog& dialog) {
  if (const QWidget* parent = dialog.parentWidget(); parent != nullptr && parent->screen() != nullptr) {
    return parent->screen();
  }
  return dialog.screen() != nullptr ? dialog.screen() : QGuiApplication::primaryScreen();
}

}  // namespace

void ScrollWhereLargerThanTheScreen(QDialog& dialog) {
  const QScreen* screen = ScreenFor(dialog);
  if (screen == nullptr) return;
  const QSize room = screen->availableGeometry().size() - FrameRoom(dialog);
  const QSize designed = dialog.size();
  if (designed.width() <= room.width() && designed.height() <= room.height()) return;

  // The page takes the dialog's controls as they stand.
  auto* page = new QWidget;
  page->setFixedSize(designed);
  std::vector<QWidget*> shown;
  const QObjectList children = dialog.children();  // a copy: the loop takes them away
  for (QObject* child : children) {
    auto* w = qobject_cast<QWidget*>(child);
    if (w == nullptr || w->isWindow()) continue;
    const bool visible = !w->isHidden();
    w->setParent(page);
    if (visible) shown.push_back(w);
  }
  for (QWidget* w : shown) w->show();

  auto* area = new QScrollArea(&dialog);
  area->setObjectName("qt_dialog_scroll_area");
  area->setFrameShape(QFrame::NoFrame);
  area->setWidget(page);
  // A bar for the one direction takes room from the other.
  const int bar = dialog.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, area);
  int width = std::min(designed.width(), room.width());
  int height = std::min(designed.height() + (width < designed.width() ? bar : 0), room.height());
  if (height < designed.height()) width = std::min(designed.width() + bar, room.width());
  if (width < designed.width()) height = std::min(designed.height() + bar, room.height());
  dialog.setFixedSize(width, height);
  area->setGeometry(0, 0, width, height);
}

}  // namespace platform

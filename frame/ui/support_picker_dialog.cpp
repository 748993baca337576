#include "frame/ui/support_picker_dialog.h"

#include <QGuiApplication>
#include <QScreen>
#include <algorithm>

#include "platform/qt/flex_grid.h"
#include "platform/qt/modal.h"

namespace frame {

SupportKindPicker::SupportKindPicker(int kind, QWidget* parent) : QDialog(parent), picker_(kind), kit_(this) {
  setObjectName("SupSele");
  setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
  int height = 0;
  for (int r = 0; r < picker_.Grid.Rows(); ++r) height += picker_.Grid.RowHeight(r);
  const int width = picker_.Grid.ColWidth(0) + picker_.Grid.ColWidth(1);
  // Room beyond the cells for the grid's border, so that every cell shows
  // and no scroll bar comes up.
  constexpr double kBorder = 120;
  GridSup = kit_.Make<platform::FlexGrid>(this, "GridSup", {0, 0, width + kBorder, height + kBorder}, picker_.Grid);
  GridSup->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  GridSup->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  connect(GridSup, &platform::FlexGrid::Click, this, [this] { GridSup_Click(); });
  connect(GridSup, &platform::FlexGrid::KeyPress, this, [this](int& keyAscii) { GridSup_KeyPress(keyAscii); });
  connect(GridSup, &platform::FlexGrid::RowColChange, this, [this] { GridSup_RowColChange(); });
  platform::SetFixedTwipsSize(this, width + kBorder, height + kBorder);
  GridSup->setFocus();
}

void SupportKindPicker::GridSup_Click() {
  picker_.Click();
  CloseWhenDone();
}

void SupportKindPicker::GridSup_KeyPress(int keyAscii) {
  picker_.KeyPress(keyAscii);
  CloseWhenDone();
}

void SupportKindPicker::GridSup_RowColChange() { picker_.RowColChange(); }

void SupportKindPicker::CloseWhenDone() {
  if (picker_.Closed()) done(picker_.Picked() ? QDialog::Accepted : QDialog::Rejected);
}

namespace {

// The picker has no frame a window manager would bring onto the screen: its
// place is kept inside the free area of the screen, as near the place asked
// for as its size allows.
QPoint InFreeArea(QPoint at, QSize size, const QWidget* parent) {
  const QScreen* screen = parent != nullptr && parent->screen() != nullptr ? parent->screen()
                                                                           : QGuiApplication::primaryScreen();
  if (screen == nullptr) return at;
  const QRect area = screen->availableGeometry();
  at.setX(std::max(area.left(), std::min(at.x(), area.left() + area.width() - size.width())));
  at.setY(std::max(area.top(), std::min(at.y(), area.top() + area.height() - size.height())));
  return at;
}

}  // namespace

int ShowSupSele(int kind, QWidget* parent, std::optional<QPoint> topLeft) {
  SupportKindPicker dialog(kind, parent);
  if (topLeft) dialog.move(InFreeArea(*topLeft, dialog.size(), parent));
  platform::ExecModal(dialog);
  // The close box or Esc outside the grid rejects: the kind stays.
  return dialog.Picker().Kind();
}

}  // namespace frame

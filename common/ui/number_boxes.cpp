#include "common/ui/number_boxes.h"

#include <QApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <cstdint>
#include <string>

#include "common/basic/number_text.h"
#include "common/format/number_format.h"

namespace ui {

double NumberInBox(const QLineEdit* box) { return basic::ValOrZero(box->text().toStdString()); }

bool RefuseNumericKey(const QLineEdit* box, int keyAscii, int mode) {
  const format::NumKeyCheck check =
      format::CheckNumKey(static_cast<std::int16_t>(keyAscii), mode, box->text().toStdString());
  if (check.Key != 0) return false;
  if (check.Beep) QApplication::beep();
  return true;
}

namespace {

// The watcher a box owns, if it has one.
BoundedBoxes* WatcherOf(const QLineEdit* box) {
  for (QObject* child : box->children())
    if (auto* watcher = dynamic_cast<BoundedBoxes*>(child)) return watcher;
  return nullptr;
}

}  // namespace

BoundedBoxes::BoundedBoxes(QLineEdit* box, double lo, double hi)
    : QObject(box), box_(box), bounds_(lo, hi), accepted_(box->text()) {
  box->installEventFilter(this);
}

void BoundedBoxes::AcceptText() { accepted_ = box_->text(); }

void BoundedBoxes::Settle() {
  const std::optional<std::string> entry =
      format::BoundedEntryText(box_->text().toStdString(), bounds_.first, bounds_.second);
  if (!entry) QApplication::beep();
  const QString settled = entry ? QString::fromStdString(*entry) : accepted_;
  if (settled != box_->text()) {
    box_->setText(settled);
    // The dialog hears the settled text as it hears the user's edits.
    Q_EMIT box_->textEdited(settled);
  }
  accepted_ = settled;
}

bool BoundedBoxes::eventFilter(QObject* watched, QEvent* event) {
  if (watched != box_) return false;
  switch (event->type()) {
    case QEvent::FocusIn: AcceptText(); break;
    case QEvent::FocusOut: {
      // Another window taking the keys, or a popup menu, does not leave the
      // box; the window closing around it neither (its dialog may be
      // half destroyed by then).
      const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
      if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) Settle();
      break;
    }
    case QEvent::KeyPress: {
      // Enter confirms the dialog without the focus leaving the box.
      const int key = static_cast<QKeyEvent*>(event)->key();
      if (key == Qt::Key_Return || key == Qt::Key_Enter) Settle();
      break;
    }
    default: break;
  }
  return false;
}

void HoldToBounds(QLineEdit* box, double lo, double hi) {
  BoundedBoxes* watcher = WatcherOf(box);
  if (watcher == nullptr) {
    watcher = new BoundedBoxes(box, lo, hi);
  } else {
    watcher->SetBounds(lo, hi);
  }
  watcher->AcceptText();
}

std::optional<std::pair<double, double>> BoundsOf(const QLineEdit* box) {
  const BoundedBoxes* watcher = WatcherOf(box);
  if (watcher == nullptr) return std::nullopt;
  return watcher->Bounds();
}

}  // namespace ui

#include "common/ui/number_boxes.h"

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QVariant>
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
constexpr const char* kLowProperty = "boundedLow";
constexpr const char* kHighProperty = "boundedHigh";
}  // namespace

BoundedBoxes::BoundedBoxes(QObject* parent) : QObject(parent) {}

void BoundedBoxes::Bound(QLineEdit* box, double lo, double hi) {
  box->setProperty(kLowProperty, lo);
  box->setProperty(kHighProperty, hi);
  boxes_[box] = {lo, hi, box->text()};
  box->installEventFilter(this);
}

void BoundedBoxes::Settle(QLineEdit* box, Range& range) {
  const std::optional<std::string> entry = format::BoundedEntryText(box->text().toStdString(), range.lo, range.hi);
  if (!entry) QApplication::beep();
  const QString settled = entry ? QString::fromStdString(*entry) : range.accepted;
  if (settled != box->text()) {
    box->setText(settled);
    // The dialog hears the settled text as it hears the user's edits.
    Q_EMIT box->textEdited(settled);
  }
  range.accepted = settled;
}

bool BoundedBoxes::eventFilter(QObject* watched, QEvent* event) {
  auto* box = qobject_cast<QLineEdit*>(watched);
  const auto found = box != nullptr ? boxes_.find(box) : boxes_.end();
  if (found == boxes_.end()) return false;
  switch (event->type()) {
    case QEvent::FocusIn: found->second.accepted = box->text(); break;
    case QEvent::FocusOut: Settle(box, found->second); break;
    case QEvent::KeyPress: {
      // Enter confirms the dialog without the focus leaving the box.
      const int key = static_cast<QKeyEvent*>(event)->key();
      if (key == Qt::Key_Return || key == Qt::Key_Enter) Settle(box, found->second);
      break;
    }
    default: break;
  }
  return false;
}

void HoldToBounds(QLineEdit* box, double lo, double hi) {
  BoundedBoxes* watcher = nullptr;
  for (QObject* child : box->children()) {
    if (watcher == nullptr) watcher = dynamic_cast<BoundedBoxes*>(child);
  }
  if (watcher == nullptr) watcher = new BoundedBoxes(box);
  watcher->Bound(box, lo, hi);
}

std::optional<std::pair<double, double>> BoundsOf(const QLineEdit* box) {
  const QVariant lo = box->property(kLowProperty), hi = box->property(kHighProperty);
  if (!lo.isValid() || !hi.isValid()) return std::nullopt;
  return std::pair{lo.toDouble(), hi.toDouble()};
}

}  // namespace ui

#include "platform/qt/eliding_combo.h"

#include <QHelpEvent>
#include <QStyleOptionComboBox>
#include <QStylePainter>
#include <QToolTip>
#include <algorithm>

namespace platform {

ElidingComboBox::ElidingComboBox(QWidget* parent) : QComboBox(parent) {}

QRect ElidingComboBox::TextRoom() const {
  QStyleOptionComboBox option;
  initStyleOption(&option);
  // The label is drawn one pixel in from each side of the edit field.
  return style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this).adjusted(1, 0, -1, 0);
}

namespace {

// The entry without the blanks that line it up in the list.
QString WithoutLeadingBlanks(const QString& entry) {
  qsizetype first = 0;
  while (first < entry.size() && entry[first] == u' ') ++first;
  return entry.mid(first);
}

// What follows an entry's leading number and its blank ("12 name" →
// "name"); empty for an entry that does not begin with a number.
QString AfterNumber(const QString& entry) {
  qsizetype digits = 0;
  while (digits < entry.size() && entry[digits].isDigit()) ++digits;
  if (digits == 0 || digits >= entry.size() || entry[digits] != u' ') return {};
  return entry.mid(digits + 1);
}

}  // namespace

// A box too narrow for the number with any of the name shows the name
// alone: the number without its name says nothing.
QString ElidingComboBox::ShownText() const {
  const QString entry = WithoutLeadingBlanks(currentText());
  const int room = std::max(0, TextRoom().width());
  const QString shown = fontMetrics().elidedText(entry, Qt::ElideRight, room);
  const QString name = AfterNumber(entry);
  const bool holdsNoName = shown != entry && shown.size() - 1 <= entry.size() - name.size();
  return name.isEmpty() || !holdsNoName ? shown : fontMetrics().elidedText(name, Qt::ElideRight, room);
}

QString ElidingComboBox::TipText() const {
  return ShownText() != WithoutLeadingBlanks(currentText()) ? currentText() : toolTip();
}

bool ElidingComboBox::event(QEvent* event) {
  if (event->type() == QEvent::ToolTip) {
    const QString tip = TipText();
    if (tip.isEmpty()) {
      QToolTip::hideText();
      event->ignore();
    } else {
      QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), tip, this);
    }
    return true;
  }
  return QComboBox::event(event);
}

void ElidingComboBox::paintEvent(QPaintEvent*) {
  QStylePainter painter(this);
  painter.setPen(palette().color(QPalette::Text));
  QStyleOptionComboBox option;
  initStyleOption(&option);
  painter.drawComplexControl(QStyle::CC_ComboBox, option);
  option.currentText = ShownText();
  painter.drawControl(QStyle::CE_ComboBoxLabel, option);
}

}  // namespace platform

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

QString ElidingComboBox::ShownText() const {
  return fontMetrics().elidedText(currentText(), Qt::ElideRight, std::max(0, TextRoom().width()));
}

QString ElidingComboBox::TipText() const { return ShownText() != currentText() ? currentText() : toolTip(); }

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

/*
 * Paints buttons and check boxes whose caption is too wide for one line: the style draws the
 * control without text, then the caption goes over it with word wrap. Captions that fit, and
 * controls with an icon, are left to Qt's own painting.
 */
#include "platform/qt/wrapping_controls.h"

#include <QFontMetrics>
#include <QStyleOptionButton>
#include <QStylePainter>

namespace platform {

namespace {

constexpr int kTextFlags = Qt::TextWordWrap | Qt::TextShowMnemonic;

}  // namespace

bool CaptionNeedsWrap(const QWidget* widget, const QString& text, int width) {
  if (text.isEmpty() || width <= 0) return false;
  // A mnemonic mark takes no width on screen, so "&Open" is measured as "Open".
  return widget->fontMetrics().horizontalAdvance(QString(text).remove('&')) > width;
}

CommandButton::CommandButton(const QString& caption, QWidget* parent) : QPushButton(caption, parent) {
  // Qt makes buttons in a dialog auto-default, and Enter could then press one never set as the
  // default.
  setAutoDefault(false);
}

void CommandButton::paintEvent(QPaintEvent* event) {
  QStyleOptionButton option;
  initStyleOption(&option);
  const QRect textArea = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
  if (!icon().isNull() || !CaptionNeedsWrap(this, text(), textArea.width())) {
    QPushButton::paintEvent(event);
    return;
  }
  QStylePainter p(this);
  // Otherwise the style would draw the caption on one line beneath the wrapped one.
  option.text.clear();
  p.drawControl(QStyle::CE_PushButton, option);
  p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
  p.drawText(textArea, Qt::AlignCenter | kTextFlags, text());
}

CheckBox::CheckBox(const QString& caption, QWidget* parent) : QCheckBox(caption, parent) {}

void CheckBox::paintEvent(QPaintEvent* event) {
  QStyleOptionButton option;
  initStyleOption(&option);
  const QRect textArea = style()->subElementRect(QStyle::SE_CheckBoxContents, &option, this);
  if (!icon().isNull() || !CaptionNeedsWrap(this, text(), textArea.width())) {
    QCheckBox::paintEvent(event);
    return;
  }
  QStylePainter p(this);
  option.text.clear();
  p.drawControl(QStyle::CE_CheckBox, option);
  p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
  p.drawText(textArea, Qt::AlignLeft | Qt::AlignVCenter | kTextFlags, text());
}

}  // namespace platform

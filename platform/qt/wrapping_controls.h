#pragma once
// Command buttons and check boxes whose caption wraps onto further lines
// when it is wider than the control, as the forms were designed: many of
// their captions were laid out on two lines in a box one line too narrow
// for them. A caption that fits stays on one line and is drawn as Qt draws
// it; one with a picture is drawn as Qt draws it too.

#include <QCheckBox>
#include <QPushButton>

namespace platform {

class CommandButton : public QPushButton {
  Q_OBJECT

 public:
  explicit CommandButton(const QString& caption = {}, QWidget* parent = nullptr);
  explicit CommandButton(QWidget* parent) : CommandButton(QString(), parent) {}

 protected:
  void paintEvent(QPaintEvent* event) override;
};

class CheckBox : public QCheckBox {
  Q_OBJECT

 public:
  explicit CheckBox(const QString& caption = {}, QWidget* parent = nullptr);
  explicit CheckBox(QWidget* parent) : CheckBox(QString(), parent) {}

 protected:
  void paintEvent(QPaintEvent* event) override;
};

// True when text in the widget's font is wider than width pixels on one
// line, so that the controls above wrap it.
bool CaptionNeedsWrap(const QWidget* widget, const QString& text, int width);

}  // namespace platform

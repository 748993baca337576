#pragma once
// Wiring a form's controls to its handlers, with the events of the design:
// a button's Click on a press, an option's Click when it becomes the
// selected one, a check box's Click when its value changes, a list's Click
// when an entry is chosen, a text box's Change on every change
// of its text (by the user or in code, for all but the button), a tab
// control's Click with the page shown before when another page is shown.
// The handlers of a control array take the element's Index; elements the
// array does not have are skipped.

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QObject>
#include <QRadioButton>
#include <QTabWidget>
#include <array>
#include <cstddef>
#include <functional>
#include <memory>

namespace platform {

template <class Handler>
void OnClick(QObject* context, QAbstractButton* button, Handler handler) {
  QObject::connect(button, &QAbstractButton::clicked, context, [handler] { handler(); });
}

template <class Handler>
void OnSelect(QObject* context, QRadioButton* option, Handler handler) {
  QObject::connect(option, &QAbstractButton::toggled, context, [handler](bool on) {
    if (on) handler();
  });
}

template <class Handler>
void OnCheck(QObject* context, QCheckBox* box, Handler handler) {
  QObject::connect(box, &QCheckBox::toggled, context, [handler](bool) { handler(); });
}

// A list's Click: when an entry becomes the chosen one, in code or by the
// user, and also when the user chooses the entry already shown. Refills
// that must not run the handler block the list's signals.
void OnChoose(QObject* context, QComboBox* combo, std::function<void()> handler);

template <class Handler>
void OnChange(QObject* context, QLineEdit* box, Handler handler) {
  QObject::connect(box, &QLineEdit::textChanged, context, [handler] { handler(); });
}

// handler(PreviousTab) runs when the tab control shows another page.
template <class Handler>
void OnTabClick(QObject* context, QTabWidget* tab, Handler handler) {
  auto shown = std::make_shared<int>(tab->currentIndex());
  QObject::connect(tab, &QTabWidget::currentChanged, context, [shown, handler](int index) {
    const int previous = *shown;
    *shown = index;
    handler(previous);
  });
}

// Runs a button's click handler as a menu entry or a shortcut key does: a
// disabled button does nothing.
inline void Press(QAbstractButton* button) { button->click(); }

// The same for every element of a control array: handler(Index).
template <class W, std::size_t N, class Handler>
void OnClick(QObject* context, const std::array<W*, N>& controls, Handler handler) {
  for (std::size_t i = 0; i < N; ++i) {
    if (controls[i] != nullptr) OnClick(context, controls[i], [handler, i] { handler(static_cast<int>(i)); });
  }
}

template <class W, std::size_t N, class Handler>
void OnSelect(QObject* context, const std::array<W*, N>& controls, Handler handler) {
  for (std::size_t i = 0; i < N; ++i) {
    if (controls[i] != nullptr) OnSelect(context, controls[i], [handler, i] { handler(static_cast<int>(i)); });
  }
}

template <class W, std::size_t N, class Handler>
void OnCheck(QObject* context, const std::array<W*, N>& controls, Handler handler) {
  for (std::size_t i = 0; i < N; ++i) {
    if (controls[i] != nullptr) OnCheck(context, controls[i], [handler, i] { handler(static_cast<int>(i)); });
  }
}

// A label's Click: the handler runs on a click of the left button, and the
// pointer shows a hand over the label. Made with new on the label, which
// owns it.
class LabelClick : public QObject {
 public:
  LabelClick(QLabel* label, std::function<void()> handler);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  std::function<void()> handler_;
};

}  // namespace platform

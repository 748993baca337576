#include "platform/qt/form_events.h"

#include <QAbstractItemView>
#include <QEvent>
#include <QMouseEvent>
#include <utility>

namespace platform {

namespace {

// A choice the user makes in a list starts with an input on the list or
// with its drop-down opening; then the chosen index changes, unless that
// entry was already shown, and the list reports the choice. The handler
// runs once for it: on the change, or on the report when nothing changed.
// A change made in code runs the handler on the change alone.
class ChoiceWatch : public QObject {
 public:
  ChoiceWatch(QComboBox* combo, std::function<void()> handler) : QObject(combo), handler_(std::move(handler)) {
    combo->installEventFilter(this);
    // The drop-down is the view's window, made with the view.
    combo->view()->window()->installEventFilter(this);
  }

  void Changed(int index) {
    if (index < 0) return;
    ranFor_ = index;
    handler_();
  }

  void Chosen(int index) {
    const bool ran = ranFor_ == index;
    ranFor_ = -1;
    if (!ran) handler_();
  }

 protected:
  // Every input on the list and every opening of its drop-down begins a
  // choice of its own.
  bool eventFilter(QObject* watched, QEvent* event) override {
    switch (event->type()) {
      case QEvent::MouseButtonPress:
      case QEvent::KeyPress:
      case QEvent::Wheel:
      case QEvent::Show: ranFor_ = -1; break;
      default: break;
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  std::function<void()> handler_;
  int ranFor_ = -1;  // the index whose change ran the handler within the current input
};

}  // namespace

void OnChoose(QObject* context, QComboBox* combo, std::function<void()> handler) {
  auto* watch = new ChoiceWatch(combo, std::move(handler));
  QObject::connect(combo, &QComboBox::currentIndexChanged, context, [watch](int index) { watch->Changed(index); });
  QObject::connect(combo, &QComboBox::activated, context, [watch](int index) { watch->Chosen(index); });
}

LabelClick::LabelClick(QLabel* label, std::function<void()> handler) : QObject(label), handler_(std::move(handler)) {
  label->installEventFilter(this);
  label->setCursor(Qt::PointingHandCursor);
}

bool LabelClick::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
    handler_();
    return true;
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace platform

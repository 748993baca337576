#pragma once
// The key handling of the number boxes that take one arithmetic operator
// ("12*3" becomes 36 on Enter; frame/input/operator_entry.h): Ctrl+C copies
// the whole text, Ctrl+V replaces it by the clipboard's text unchecked,
// Ctrl+X copies it and leaves "0"; every other typed key goes through the
// one-operator rule of the box's variant; the whole text is selected when
// the box takes the focus. Esc is left to the dialog.

#include <QObject>
#include <map>

#include "frame/input/operator_entry.h"

class QLineEdit;

namespace frame {

class OperatorBoxKeys : public QObject {
 public:
  explicit OperatorBoxKeys(QObject* parent);
  void Watch(QLineEdit* box, OperatorBox variant);

  // The key (a character code) typed into box; true when it is dropped.
  static bool KeyPress(QLineEdit* box, OperatorBox variant, int keyAscii);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  std::map<QLineEdit*, OperatorBox> boxes_;
};

}  // namespace frame

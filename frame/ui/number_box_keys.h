#pragma once
// The key handling of a number box that stands on its own (no row editor
// over a grid): it selects its whole text when it takes the focus, and
// drops with a beep the typed keys that the numeric key filter refuses for
// its mode. Ctrl+C, Ctrl+V and Ctrl+X are the box's own; a pasted text is
// not filtered.

#include <QObject>
#include <cstdint>

#include "frame/input/operator_entry.h"

class QLineEdit;

namespace frame {

class NumberBoxKeys : public QObject {
 public:
  // mode: the key filter mode of format::CheckNumKey.
  NumberBoxKeys(std::int16_t mode, QObject* parent);
  void Watch(QLineEdit* box);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  std::int16_t mode_;
};

// A key typed into a box of the one-operator entry: a refused key beeps,
// Enter puts the settled text into the box. True when the key is dropped.
bool OperatorBoxKeyPress(QLineEdit* box, int KeyAscii, OperatorBox kind);

}  // namespace frame

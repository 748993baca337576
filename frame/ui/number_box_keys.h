#pragma once
// The key handling of a number box that stands on its own (no row editor
// over a grid): it selects its whole text when it takes the focus, and
// drops with a beep the typed keys that the numeric key filter refuses for
// its mode. Ctrl+C, Ctrl+V and Ctrl+X are the box's own; a pasted text is
// not filtered.

#include <QObject>
#include <cstdint>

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

}  // namespace frame

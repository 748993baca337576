#pragma once
// The key handling of a number box that stands on its own (no row editor
// over a grid): it selects its whole text when it takes the focus, and
// drops with a beep the typed keys that the numeric key filter refuses for
// its mode. Ctrl+C, Ctrl+V and Ctrl+X are the box's own; a pasted text is
// not filtered.

#include <QObject>
#include <cstdint>
#include <map>

class QLineEdit;
class QWidget;

namespace ui {

class NumberBoxKeys : public QObject {
 public:
  // mode: the key filter mode of format::CheckNumKey.
  NumberBoxKeys(std::int16_t mode, QObject* parent);
  void Watch(QLineEdit* box);
  // A watched box whose clipboard keys act on its whole text: Ctrl+C
  // copies it, Ctrl+V replaces it by the clipboard's text, and Ctrl+X
  // (where cutLeavesZero) copies it and leaves "0".
  void WatchWholeText(QLineEdit* box, bool cutLeavesZero);
  // Enter in a watched box moves the focus to `next`.
  void EnterMovesTo(QLineEdit* box, QWidget* next);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  std::int16_t mode_;
  std::map<const QLineEdit*, bool> wholeText_;  // box -> Ctrl+X leaves "0"
  std::map<const QLineEdit*, QWidget*> enterNext_;
};

// The clipboard keys that act on a box's whole text: Ctrl+C copies it,
// Ctrl+V replaces it by the clipboard's text unchecked, Ctrl+X (where
// cutLeavesZero) copies it and leaves "0". True when the key was one of them
// and has been handled.
bool WholeTextClipboardKey(QLineEdit* box, int KeyAscii, bool cutLeavesZero);

}  // namespace ui

#pragma once
// Numbers typed into text boxes, read and filtered as the BASIC runtime
// does. These need the runtime's number texts, which the platform layer
// below does not have; every program's forms use them from here.

#include <QObject>
#include <QString>
#include <optional>
#include <utility>

class QLineEdit;

namespace ui {

// The number in a box: the leading number of its text, 0 when the text
// does not begin with one, and also when that number lies beyond a
// double's range (a pasted "1E+400").
double NumberInBox(const QLineEdit* box);

// The numeric key filter of a box: true when the key (KeyAscii) is refused
// in the filter's mode for the box's text; a refused key beeps when the
// filter says so.
bool RefuseNumericKey(const QLineEdit* box, int keyAscii, int mode);

// The boxes of a dialog that hold a number within bounds. When a box is
// left (the focus moves on, by Tab, a click or Enter), its text becomes
// what format::BoundedEntryText makes of it: a number beyond a bound, or
// beyond the doubles, the bound on its side; one too small for a double
// 0; a text that is no number is refused with a beep, and the box gets back
// the text it had when it took the focus.
class BoundedBoxes : public QObject {
 public:
  // Watches `box`, which owns it, holding it to lo..hi.
  BoundedBoxes(QLineEdit* box, double lo, double hi);
  void SetBounds(double lo, double hi) { bounds_ = {lo, hi}; }
  std::pair<double, double> Bounds() const { return bounds_; }
  // The box's text as it stands is the one a refused text gives back.
  void AcceptText();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Settle();
  QLineEdit* box_;
  std::pair<double, double> bounds_;
  QString accepted_;  // the text when the box took the focus
};

// Holds a box to lo..hi as BoundedBoxes does, through a watcher the box
// owns: the one way every dialog bounds a box, so that each bounded box
// carries its bounds (BoundsOf).
void HoldToBounds(QLineEdit* box, double lo, double hi);

// The bounds a box is held to by BoundedBoxes; none for a box without.
std::optional<std::pair<double, double>> BoundsOf(const QLineEdit* box);

}  // namespace ui

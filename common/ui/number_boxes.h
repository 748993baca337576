#pragma once
// Numbers typed into text boxes, read and filtered as the BASIC runtime
// does. These need the runtime's number texts, which the platform layer
// below does not have; every program's forms use them from here.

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

}  // namespace ui

#pragma once
// The frame's number boxes: the suite's key handling of a box that stands
// on its own (common/ui/number_box_keys.h), and the keys of the boxes of
// the one-operator entry.

#include "common/ui/number_box_keys.h"
#include "frame/input/operator_entry.h"

class QLineEdit;

namespace frame {

using ui::NumberBoxKeys;
using ui::WholeTextClipboardKey;

// A key typed into a box of the one-operator entry: a refused key beeps,
// Enter puts the settled text into the box. True when the key is dropped.
bool OperatorBoxKeyPress(QLineEdit* box, int KeyAscii, OperatorBox kind);

}  // namespace frame

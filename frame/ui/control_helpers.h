#pragma once
// Small helpers that the forms of the frame program share: the names of
// control-array elements, list filling and the numbers typed into boxes.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class QAbstractButton;
class QComboBox;
class QLineEdit;

namespace frame {

// The name of element index of a control array, as the design writes it:
// "OptElemImg(3)".
std::string IndexedName(std::string_view name, int index);

// Replaces a list's items without raising its change events.
void SetComboItems(QComboBox* combo, const std::vector<std::string>& items);
// The items "1" to count of a list of node or member numbers.
std::vector<std::string> NumberItems(int count);

// A check box or option as the settings keep it: 1 when checked, else 0.
std::int16_t BoxValue(const QAbstractButton* box);

// The number in a box as the BASIC runtime reads it: the leading number of
// the text, 0 when the text does not begin with one.
double NumberInBox(const QLineEdit* box);

// The numeric key filter of a box: true when the key (KeyAscii) is refused
// in the filter's mode for the box's text; a refused key beeps when the
// filter says so.
bool RefuseNumericKey(const QLineEdit* box, int keyAscii, int mode);

}  // namespace frame

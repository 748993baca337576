#pragma once
// Digits typed into a drop-down list of whole numbers (a material or node
// number list that cannot be typed into) pick the number typed, as a box
// takes it: "1" on a list showing 1 keeps 1, "1" then "2" within the
// keyboard's input interval picks 12. A list's own key search would jump
// to the next entry that begins with the digit (10 after 1) and give the
// record a number the user never typed. A number the list lacks puts the
// list back to the entry it showed before the number's first digit, with a
// beep (so do the digits typed on without a pause); a digit typed after a
// pause begins a new number.
//
// Lists of other entries keep their own key search.

class QComboBox;

namespace platform {

// Whether every entry of the list is a whole number (blanks around it
// aside), and it has one at least.
bool OffersWholeNumbers(const QComboBox& list);

// Makes the digits typed into the list pick their number while it cannot
// be typed into and offers whole numbers only (looked at at each key, so
// the list may be refilled in between).
void PickTypedNumbers(QComboBox* list);

}  // namespace platform

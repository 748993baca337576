#pragma once
// Digits typed into a list of numbered entries pick the entry of the number
// typed, as a box takes it: "1" on a list showing 1 keeps 1, "1" then "2"
// within the keyboard's input interval picks 12. A list's own key search
// would jump to the next entry that begins with the digit (10 after 1, 100
// after " 99 name") or, for entries lined up with blanks before their
// numbers, find nothing, and give the record a number the user never
// typed. A number the list lacks puts the list back to the entry it showed
// before the number's first digit, with a beep (so do the digits typed on
// without a pause); a digit typed after a pause, after the list showed
// another entry by other means, or after another key begins a new number.
//
// An entry is numbered when, after the blanks that line the entries up, it
// begins with a whole number that ends the entry or stands before a blank,
// a unit or a mark ("  7", " 12 H-300x150", " 3日", "100%"), not before what
// goes on a number or a word ("0.4", "1,000", "1a"). A list is a number list
// when every entry that is not empty is numbered; lists of other entries
// ("kgf", "0.4", "ページの幅") keep their own key search.
//
// The same holds for a drop-down list closed (the digits pick the entry
// shown), for its list while it is open (the digits move the highlight to
// the entry, which Enter takes as the list's own keys do) and for a list
// box. The form kit makes every list of every form so.

#include <QString>

class QAbstractItemView;
class QComboBox;

namespace platform {

// The number an entry begins with, without the blanks before it and its
// leading zeros ("  7 mat" -> "7"); empty for an entry that is not numbered.
QString NumberOfEntry(const QString& entry);

// Whether every entry of the list that is not empty is numbered, and it
// has one at least.
bool OffersWholeNumbers(const QComboBox& list);
bool OffersWholeNumbers(const QAbstractItemView& list);

// Makes the digits typed into the drop-down list, closed or open, pick the
// entry of their number while its entries are numbered (a list that can be
// typed into takes them into its box while it is closed) (looked at at each key, so the list may be refilled in
// between). Once per list, however often it is called.
void PickTypedNumbers(QComboBox* list);
// The same for a list box.
void PickTypedNumbers(QAbstractItemView* list);

}  // namespace platform

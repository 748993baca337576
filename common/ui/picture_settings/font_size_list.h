#pragma once
// The list "イメージ文字フォントサイズ" of an image settings dialog: 24pt
// down to 6pt, kept in the settings as the step from 12pt (12pt is 0, each
// larger size one less, each smaller one more).

#include <cstdint>

class QComboBox;

namespace picture_settings {

// The sizes into the list.
void FillFontSizes(QComboBox* list);
// The stored step shown without running the list's handler; a step beyond
// the list shows no entry.
void ShowFontSize(QComboBox* list, std::int16_t step);
// The entry shown as a step; a list that shows no entry keeps `step`.
void TakeFontSize(const QComboBox* list, std::int16_t& step);

}  // namespace picture_settings

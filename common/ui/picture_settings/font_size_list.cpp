/*
 * Fills, shows and reads a font size list whose position and stored step differ by a fixed offset,
 * so the order of the sizes is part of what a stored step means.
 */
#include "common/ui/picture_settings/font_size_list.h"

#include <QComboBox>
#include <QSignalBlocker>

namespace picture_settings {
namespace {

constexpr const char* kFontSizes[] = {"24pt", "22pt", "20pt", "18pt", "16pt", "14pt",
                                      "12pt", "10pt", "9pt",  "8pt",  "7pt",  "6pt"};
// 24pt at position 0 is step -6 and 6pt at position 11 is step 5; a size added before 12pt moves
// this offset too.
constexpr int kFontSizeOffset = 6;  // list position of 12pt, stored as 0

}  // namespace

void FillFontSizes(QComboBox* list) {
  for (const char* size : kFontSizes) list->addItem(size);
}

void ShowFontSize(QComboBox* list, std::int16_t step) {
  const QSignalBlocker quiet(list);
  list->setCurrentIndex(step + kFontSizeOffset);
}

void TakeFontSize(const QComboBox* list, std::int16_t& step) {
  if (list->currentIndex() >= 0) step = static_cast<std::int16_t>(list->currentIndex() - kFontSizeOffset);
}

}  // namespace picture_settings

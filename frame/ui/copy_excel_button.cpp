/*
 * Builds single elements of the two button arrays through one shared maker, which has the kit
 * create the button under its indexed name and then enters it in the caller's array; a separate
 * function divides one place into two for a pair.
 */
#include "frame/ui/copy_excel_button.h"

#include <QPushButton>

#include "platform/qt/wrapping_controls.h"

namespace frame {

namespace {

QPushButton* MakeIndexedButton(platform::FormKit& kit, QWidget* parent, const char* array, int index,
                               const platform::TwipsRect& rect, const char* caption,
                               std::array<QPushButton*, kCopyExcelButtons>& buttons) {
  QPushButton* button = kit.Make<platform::CommandButton>(parent, platform::IndexedName(array, index), rect, caption);
  // at() throws for an index outside 0 to 18, so a wrong index never writes past the array.
  buttons.at(static_cast<std::size_t>(index)) = button;
  return button;
}

}  // namespace

QPushButton* MakeCopyExcelButton(platform::FormKit& kit, QWidget* parent, int index, const platform::TwipsRect& rect,
                                 CopyExcelButtons& buttons) {
  return MakeIndexedButton(kit, parent, "BtnCopyExcel", index, rect, "ｴｸｾﾙ", buttons);
}

QPushButton* MakeClipCopyButton(platform::FormKit& kit, QWidget* parent, int index, const platform::TwipsRect& rect,
                                ClipCopyButtons& buttons) {
  QPushButton* button = MakeIndexedButton(kit, parent, "BtnClipCopy", index, rect, "ｺﾋﾟｰ", buttons);
  button->setToolTip("クリップボードにコピー");
  return button;
}

CopyButtonPlaces SplitCopyButtonPlace(const platform::TwipsRect& place) {
  // A gap of one pixel (15 twips) between the two.
  constexpr double kGap = 15;
  // A width of 1215 gives two halves of 600, the second starting 615 to the right of Left.
  const double half = (place.Width - kGap) / 2;
  return {{place.Left, place.Top, half, place.Height}, {place.Left + half + kGap, place.Top, half, place.Height}};
}

}  // namespace frame

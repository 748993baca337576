#include "frame/ui/copy_excel_button.h"

#include <QPushButton>

#include "platform/qt/form_events.h"
#include "platform/qt/wrapping_controls.h"

namespace frame {

namespace {

QPushButton* MakeIndexedButton(platform::FormKit& kit, QObject* context, QWidget* parent, const char* array,
                               int index, const platform::TwipsRect& rect, const char* caption,
                               std::array<QPushButton*, kCopyExcelButtons>& buttons,
                               const std::function<void(int)>& click) {
  QPushButton* button = kit.Make<platform::CommandButton>(parent, platform::IndexedName(array, index), rect, caption);
  buttons.at(static_cast<std::size_t>(index)) = button;
  platform::OnClick(context, button, [click, index] { click(index); });
  return button;
}

}  // namespace

QPushButton* MakeCopyExcelButton(platform::FormKit& kit, QObject* context, QWidget* parent, int index,
                                 const platform::TwipsRect& rect, CopyExcelButtons& buttons,
                                 const std::function<void(int)>& click) {
  return MakeIndexedButton(kit, context, parent, "BtnCopyExcel", index, rect, "ｴｸｾﾙ", buttons, click);
}

QPushButton* MakeClipCopyButton(platform::FormKit& kit, QObject* context, QWidget* parent, int index,
                                const platform::TwipsRect& rect, ClipCopyButtons& buttons,
                                const std::function<void(int)>& click) {
  QPushButton* button = MakeIndexedButton(kit, context, parent, "BtnClipCopy", index, rect, "ｺﾋﾟｰ", buttons, click);
  button->setToolTip("クリップボードにコピー");
  return button;
}

CopyButtonPlaces SplitCopyButtonPlace(const platform::TwipsRect& place) {
  // A gap of one pixel (15 twips) between the two.
  constexpr double kGap = 15;
  const double half = (place.Width - kGap) / 2;
  return {{place.Left, place.Top, half, place.Height}, {place.Left + half + kGap, place.Top, half, place.Height}};
}

}  // namespace frame

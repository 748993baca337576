#include "frame/ui/copy_excel_button.h"

#include <QPushButton>

#include "platform/qt/form_events.h"
#include "platform/qt/wrapping_controls.h"

namespace frame {

QPushButton* MakeCopyExcelButton(platform::FormKit& kit, QObject* context, QWidget* parent, int index,
                                 const platform::TwipsRect& rect, CopyExcelButtons& buttons,
                                 const std::function<void(int)>& click) {
  QPushButton* button =
      kit.Make<platform::CommandButton>(parent, platform::IndexedName("BtnCopyExcel", index), rect, "ｴｸｾﾙ");
  buttons.at(static_cast<std::size_t>(index)) = button;
  platform::OnClick(context, button, [click, index] { click(index); });
  return button;
}

}  // namespace frame

#pragma once
// The spreadsheet paste buttons beside the tables: one control array
// BtnCopyExcel(0..18) whose elements stand on many pages. Each page makes
// its own elements; the window reaches the whole array by name.

#include <array>
#include <functional>

#include "platform/qt/form_kit.h"

class QPushButton;

namespace frame {

inline constexpr int kCopyExcelButtons = 19;
// The elements of BtnCopyExcel a part holds; the others are nullptr.
using CopyExcelButtons = std::array<QPushButton*, kCopyExcelButtons>;

// Makes element index ("ｴｸｾﾙ") on parent, keeps it in buttons and runs
// click(index) when it is pressed, while context lives.
QPushButton* MakeCopyExcelButton(platform::FormKit& kit, QObject* context, QWidget* parent, int index,
                                 const platform::TwipsRect& rect, CopyExcelButtons& buttons,
                                 const std::function<void(int)>& click);

}  // namespace frame

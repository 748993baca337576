#pragma once
// The buttons beside the tables: the spreadsheet paste buttons, one control
// array BtnCopyExcel(0..18), and the clipboard copy buttons, one control
// array BtnClipCopy(0..18 without 9), whose elements stand on many pages.
// Each page makes its own elements; each element runs a declared command
// (frame/ui/commands/frame_command_table), which the window binds to it by
// name.

#include <array>

#include "platform/qt/form_kit.h"

class QPushButton;

namespace frame {

inline constexpr int kCopyExcelButtons = 19;
// The elements of BtnCopyExcel a part holds; the others are nullptr.
using CopyExcelButtons = std::array<QPushButton*, kCopyExcelButtons>;

// Makes element index ("ｴｸｾﾙ") on parent and keeps it in buttons.
QPushButton* MakeCopyExcelButton(platform::FormKit& kit, QWidget* parent, int index, const platform::TwipsRect& rect,
                                 CopyExcelButtons& buttons);

// The elements of BtnClipCopy a part holds; the others are nullptr. The
// index is the table's copy index.
using ClipCopyButtons = std::array<QPushButton*, kCopyExcelButtons>;

// Makes element index of BtnClipCopy ("ｺﾋﾟｰ") on parent and keeps it in
// buttons.
QPushButton* MakeClipCopyButton(platform::FormKit& kit, QWidget* parent, int index, const platform::TwipsRect& rect,
                                ClipCopyButtons& buttons);

// A table's copy and spreadsheet buttons share one place beside it: the
// copy button the left half, the spreadsheet button the right half, so the
// copy button keeps its place while the spreadsheet buttons are hidden.
struct CopyButtonPlaces {
  platform::TwipsRect Copy, Excel;
};
CopyButtonPlaces SplitCopyButtonPlace(const platform::TwipsRect& place);

}  // namespace frame

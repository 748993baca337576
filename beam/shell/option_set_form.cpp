#include "beam/shell/option_set_form.h"

#include <algorithm>

#include "common/basic/number_text.h"
#include "common/basic/string_functions.h"
#include "common/picture_settings/sheet_cell.h"

namespace beam {

const std::vector<std::string>& OptionSetForm::ColumnItems() { return picture_settings::SheetColumnItems(); }

OptionSetForm::OptionSetForm(const BeamOptions& current)
    : ChkExcelNotDsp(current.ChkExcelNotDsp == 1),
      ChkExcelSameBook(current.ChkExcelSameBook == 1),
      ChkExlImgPaste(current.ChkExlImgPaste == 1),
      current_(current) {
  StrengthTexts[0] = basic::CStr(current.BendingFactor);
  StrengthTexts[1] = basic::CStr(current.ShearFactor);
  // The column is the letter the cell starts with (" A" for none), the row
  // the number after it ("0" for none).
  const picture_settings::SheetCellBoxes cell = picture_settings::SplitSheetCell(current.ResCell);
  ColumnIndex = cell.ColumnIndex;
  RowText = cell.RowText;
  Page = std::clamp<int>(current.SSTab1, 0, kOptionSetPages - 1);
}

OptionSetForm::Answer OptionSetForm::Ok() const {
  if (basic::ValOrZero(RowText) == 0) {
    return {std::nullopt, "計算結果開始位置の行が０になっています．", "計算結果エクセル出力設定チェック"};
  }
  BeamOptions v = current_;
  v.BendingFactor = basic::ValOrZero(StrengthTexts[0]);
  v.ShearFactor = basic::ValOrZero(StrengthTexts[1]);
  v.ChkExcelNotDsp = ChkExcelNotDsp ? 1 : 0;
  v.ChkExcelSameBook = ChkExcelSameBook ? 1 : 0;
  v.ChkExlImgPaste = ChkExlImgPaste ? 1 : 0;
  v.ResCell = picture_settings::JoinSheetCell(ColumnIndex, RowText);
  v.SSTab1 = static_cast<std::int16_t>(Page);
  return {v, "", ""};
}

TwipsPoint NinniZaiHelpPosition(const platform::WindowRect& mainWindow) {
  return {mainWindow.Left + 6800.0, mainWindow.Top + 2500.0};
}

platform::MsgShown RecentDialogSwitchQuestion(std::int16_t recentDlgHide) {
  return platform::MakeMsg(platform::MsgIcon::Information, platform::MsgButtons::OkCancel, "最近使った…表示切替え",
                           recentDlgHide == 1 ? "最近使った…ダイアログを表示します．"
                                              : "最近使った…ダイアログを非表示にします．");
}

std::int16_t RecentDialogSwitched(std::int16_t recentDlgHide) { return recentDlgHide == 1 ? 0 : 1; }

}  // namespace beam

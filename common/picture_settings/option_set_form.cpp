/*
 * Splits the start cell into a column index and a row text for editing; Ok joins the two again
 * once the row has passed its check. The factors stay texts until Ok reads them as numbers.
 */
#include "common/picture_settings/option_set_form.h"

#include <algorithm>
#include <utility>

#include "common/basic/number_text.h"
#include "common/picture_settings/sheet_cell.h"

namespace picture_settings {

const std::vector<std::string>& OptionSetForm::ColumnItems() { return SheetColumnItems(); }

OptionSetForm::OptionSetForm(std::vector<std::string> factorTexts, std::vector<bool> checks,
                             const std::string& resCell, int page, int pageCount)
    : StrengthTexts(std::move(factorTexts)), Checks(std::move(checks)) {
  // The column is the letter the cell starts with (" A" for none), the row
  // the number after it ("0" for none).
  const SheetCellBoxes cell = SplitSheetCell(resCell);
  ColumnIndex = cell.ColumnIndex;
  RowText = cell.RowText;
  // With 3 pages, page 5 becomes 2 and -1 becomes 0. pageCount must be at least 1, because
  // std::clamp needs an upper bound that is not below the lower.
  Page = std::clamp(page, 0, pageCount - 1);
}

OptionSetForm::Answer OptionSetForm::Ok() const {
  if (basic::ValOrZero(RowText) == 0) {
    return {std::nullopt, "計算結果開始位置の行が０になっています．", "計算結果エクセル出力設定チェック"};
  }
  OptionSetChoice v;
  // A factor box never refuses OK: one without a number goes in as 0.
  for (const std::string& text : StrengthTexts) v.Factors.push_back(basic::ValOrZero(text));
  v.Checks = Checks;
  v.ResCell = JoinSheetCell(ColumnIndex, RowText);
  v.Page = static_cast<std::int16_t>(Page);
  return {v, "", ""};
}

}  // namespace picture_settings

#include "frame/shell/option_set_form.h"

#include <algorithm>
#include <cmath>

#include "common/basic/number_text.h"
#include "common/basic/string_functions.h"
#include "common/picture_settings/sheet_cell.h"

namespace frame {

const std::vector<std::string>& OptionSetForm::ColumnItems() { return picture_settings::SheetColumnItems(); }

OptionSetForm::OptionSetForm(const OptionSetValues& current) : Switches(current) {
  for (std::size_t i = 0; i < StrengthTexts.size(); ++i) {
    StrengthTexts[i] = basic::Trim(basic::Str(current.StrengthRatios[i]));
  }
  // The column is the letter the cell starts with (" A" for none), the row
  // the number after it ("0" for none).
  const picture_settings::SheetCellBoxes cell = picture_settings::SplitSheetCell(current.ResCell);
  ColumnIndex = cell.ColumnIndex;
  RowText = cell.RowText;
  Page = std::clamp<int>(current.SSTab1, 0, kOptionSetPages - 1);
}

OptionSetForm::Answer OptionSetForm::Ok() const {
  if (basic::ValOrZero(RowText) == 0) return {std::nullopt, "計算結果開始位置の行が０になっています．"};
  OptionSetValues v = Switches;
  for (std::size_t i = 0; i < StrengthTexts.size(); ++i) v.StrengthRatios[i] = basic::ValOrZero(StrengthTexts[i]);
  v.ResCell = picture_settings::JoinSheetCell(ColumnIndex, RowText);
  v.SSTab1 = static_cast<std::int16_t>(Page);
  return {v, ""};
}

}  // namespace frame

#include "frame/shell/option_set_form.h"

#include <algorithm>
#include <cmath>

#include "common/basic/number_text.h"
#include "common/basic/string_functions.h"

namespace frame {

namespace {

double NumberOf(const std::string& text) {
  try {
    const double v = basic::Val(text);
    return std::isfinite(v) ? v : 0;
  } catch (...) {
    return 0;
  }
}

}  // namespace

const std::vector<std::string>& OptionSetForm::ColumnItems() {
  static const std::vector<std::string> items = [] {
    std::vector<std::string> v;
    for (char c = 'A'; c <= 'Z'; ++c) v.push_back(std::string(" ") + c);
    return v;
  }();
  return items;
}

OptionSetForm::OptionSetForm(const OptionSetValues& current) : Switches(current) {
  for (std::size_t i = 0; i < StrengthTexts.size(); ++i) {
    StrengthTexts[i] = basic::Trim(basic::Str(current.StrengthRatios[i]));
  }
  // The column is the letter the cell starts with (" A" for none), the row
  // the number after it ("0" for none).
  const std::string& cell = current.ResCell;
  if (!cell.empty()) {
    const auto& items = ColumnItems();
    const auto found = std::find_if(items.begin(), items.end(),
                                    [&](const std::string& item) { return item[1] == cell[0]; });
    if (found != items.end()) ColumnIndex = static_cast<int>(found - items.begin());
  }
  RowText = basic::Trim(basic::Str(cell.size() > 1 ? NumberOf(cell.substr(1)) : 0));
  Page = std::clamp<int>(current.SSTab1, 0, kOptionSetPages - 1);
}

OptionSetForm::Answer OptionSetForm::Ok() const {
  if (NumberOf(RowText) == 0) return {std::nullopt, "計算結果開始位置の行が０になっています．"};
  OptionSetValues v = Switches;
  for (std::size_t i = 0; i < StrengthTexts.size(); ++i) v.StrengthRatios[i] = NumberOf(StrengthTexts[i]);
  const int column = std::clamp(ColumnIndex, 0, static_cast<int>(ColumnItems().size()) - 1);
  v.ResCell = basic::Trim(ColumnItems()[static_cast<std::size_t>(column)]) + basic::Trim(RowText);
  v.SSTab1 = static_cast<std::int16_t>(Page);
  return {v, ""};
}

}  // namespace frame

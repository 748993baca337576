#pragma once
// The options dialog (オプション設定) without its window: the start cell
// split into its column list and row box, the page it opens on, and the
// check of OK. The Qt dialog only shows these values and passes the
// user's edits in.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "frame/shell/settings_values.h"

namespace frame {

inline constexpr int kOptionSetPages = 6;

class OptionSetForm {
 public:
  explicit OptionSetForm(const OptionSetValues& current);

  // The coefficient boxes, the switches and the start cell as the boxes
  // hold them.
  std::array<std::string, 5> StrengthTexts;
  OptionSetValues Switches;  // the check boxes; the coefficients and the cell come from the texts
  int ColumnIndex = 0;       // of ColumnItems()
  std::string RowText;
  int Page = 0;

  // " A" to " Z".
  static const std::vector<std::string>& ColumnItems();

  // OK: the values to apply, or the message that keeps the dialog open.
  struct Answer {
    std::optional<OptionSetValues> Values;
    std::string Refusal;
  };
  Answer Ok() const;
};

}  // namespace frame

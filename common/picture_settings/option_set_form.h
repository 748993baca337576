#pragma once
// The options dialog (オプション設定) of every program without its window:
// the factors that turn the single reference strength of old data files
// into individual ones, as their boxes show them; the check boxes of a
// program's own options, in the program's order; the spreadsheet cell where
// results start, split into its column list and row box; the page the
// dialog opens on; and the check of OK, which refuses a start row of 0 and
// keeps the dialog open. The programs hand over their values and take back
// the choice (frame/shell/option_set_form.h, beam/shell/option_set_form.h).

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace picture_settings {

// What OK hands back.
struct OptionSetChoice {
  std::vector<double> Factors;  // the boxes TxtTuyosa(0..), in order
  std::vector<bool> Checks;     // the program's check boxes, in its order
  std::string ResCell;          // the start cell, "A1"
  std::int16_t Page = 0;        // the page shown, opened at the next opening
  bool operator==(const OptionSetChoice&) const = default;
};

class OptionSetForm {
 public:
  // The factors as the program words them, its check boxes, the start cell
  // and the page last shown (an unknown page opens the last one).
  OptionSetForm(std::vector<std::string> factorTexts, std::vector<bool> checks, const std::string& resCell,
                int page, int pageCount);

  std::vector<std::string> StrengthTexts;
  std::vector<bool> Checks;
  int ColumnIndex = 0;  // of ColumnItems(): ComboResCol
  std::string RowText;  // TxtResRow
  int Page = 0;         // the tab page shown

  // " A" to " Z".
  static const std::vector<std::string>& ColumnItems();

  // OK: the choice, or the message that keeps the dialog open (a start row
  // of 0, an empty or non-numeric row box too) with its title.
  struct Answer {
    std::optional<OptionSetChoice> Values;
    std::string Refusal;
    std::string RefusalTitle;
  };
  Answer Ok() const;
};

}  // namespace picture_settings

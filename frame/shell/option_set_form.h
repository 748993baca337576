#pragma once
// The frame's options dialog (オプション設定) without its window, on the
// suite's form (common/picture_settings/option_set_form.h): its five
// reference-strength factors as the boxes word them, its check boxes in
// the order below, its six pages. The Qt dialog only shows these values
// and passes the user's edits in.

#include <array>
#include <cstddef>
#include <optional>
#include <string>

#include "common/picture_settings/option_set_form.h"
#include "frame/shell/settings_values.h"

namespace frame {

inline constexpr int kOptionSetPages = 6;

// The frame's check boxes, in the order of the form's Checks.
enum OptionSetCheck : std::size_t {
  kChkExcelNotDsp,
  kChkNotRefTmp,
  kChkExcelSameBook,
  kChkEnterMode,
  kChkExlImgPaste,
  kChkForceXSet0,  // then (1) and (2)
  kOptionSetChecks = kChkForceXSet0 + 3,
};
inline constexpr std::array<const char*, kOptionSetChecks> kOptionSetCheckNames{
    "ChkExcelNotDsp", "ChkNotRefTmp",    "ChkExcelSameBook", "ChkEnterMode",
    "ChkExlImgPaste", "ChkForceXSet(0)", "ChkForceXSet(1)",  "ChkForceXSet(2)"};

class OptionSetForm : public picture_settings::OptionSetForm {
 public:
  explicit OptionSetForm(const OptionSetValues& current);

  // OK: the values to apply, or the message that keeps the dialog open.
  struct Answer {
    std::optional<OptionSetValues> Values;
    std::string Refusal;
  };
  Answer Ok() const;

  // The frame's values of the suite's choice.
  static OptionSetValues ValuesOf(const picture_settings::OptionSetChoice& choice);
};

}  // namespace frame

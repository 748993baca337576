/*
 * Translates between the frame's option settings and the lists of texts and checks that the
 * suite's form works on. The constructor fills those lists, the base form holds the edits and
 * decides on OK, and ValuesOf turns an accepted choice back into settings.
 */
#include "frame/shell/option_set_form.h"

#include <vector>

#include "common/basic/number_text.h"
#include "common/basic/string_functions.h"

namespace frame {

namespace {

std::vector<std::string> FactorTexts(const OptionSetValues& v) {
  std::vector<std::string> texts;
  for (double ratio : v.StrengthRatios) texts.push_back(basic::Trim(basic::Str(ratio)));
  return texts;
}

// Only a stored 1 counts as checked. Any other value shows as unchecked and comes back from OK as
// 0.
std::vector<bool> ChecksOf(const OptionSetValues& v) {
  std::vector<bool> checks(kOptionSetChecks);
  checks[kChkExcelNotDsp] = v.ChkExcelNotDsp == 1;
  checks[kChkNotRefTmp] = v.ChkNotRefTmp == 1;
  checks[kChkExcelSameBook] = v.ChkExcelSameBook == 1;
  checks[kChkEnterMode] = v.ChkEnterMode == 1;
  checks[kChkExlImgPaste] = v.ChkExlImgPaste == 1;
  for (std::size_t i = 0; i < v.ChkForceXSet.size(); ++i) checks[kChkForceXSet0 + i] = v.ChkForceXSet[i] == 1;
  return checks;
}

std::int16_t Flag(bool on) { return on ? 1 : 0; }

}  // namespace

OptionSetForm::OptionSetForm(const OptionSetValues& current)
    : picture_settings::OptionSetForm(FactorTexts(current), ChecksOf(current), current.ResCell, current.SSTab1,
                                      kOptionSetPages) {}

// Must use the same positions as FactorTexts and ChecksOf. The indexing has no length check here,
// so the choice needs a factor for each strength ratio and kOptionSetChecks checks.
OptionSetValues OptionSetForm::ValuesOf(const picture_settings::OptionSetChoice& choice) {
  OptionSetValues v;
  for (std::size_t i = 0; i < v.StrengthRatios.size(); ++i) v.StrengthRatios[i] = choice.Factors[i];
  v.ChkExcelNotDsp = Flag(choice.Checks[kChkExcelNotDsp]);
  v.ChkNotRefTmp = Flag(choice.Checks[kChkNotRefTmp]);
  v.ChkExcelSameBook = Flag(choice.Checks[kChkExcelSameBook]);
  v.ChkEnterMode = Flag(choice.Checks[kChkEnterMode]);
  v.ChkExlImgPaste = Flag(choice.Checks[kChkExlImgPaste]);
  for (std::size_t i = 0; i < v.ChkForceXSet.size(); ++i) v.ChkForceXSet[i] = Flag(choice.Checks[kChkForceXSet0 + i]);
  v.ResCell = choice.ResCell;
  v.SSTab1 = choice.Page;
  return v;
}

OptionSetForm::Answer OptionSetForm::Ok() const {
  // The qualified name is needed: this class's Ok hides the base's, and a plain call would call
  // itself.
  const picture_settings::OptionSetForm::Answer answer = picture_settings::OptionSetForm::Ok();
  if (!answer.Values) return {std::nullopt, answer.Refusal};
  return {ValuesOf(*answer.Values), ""};
}

}  // namespace frame

/*
 * Turns the beam's options into the texts and flags that the suite's form edits, and an accepted
 * choice back into options. The form keeps a copy of the options it was opened with, and Ok lays
 * the choice over that copy, so the caller's own options stay as they are until it applies the
 * answer.
 */
#include "beam/shell/option_set_form.h"

#include "common/basic/number_text.h"

namespace beam {

namespace {

// A box is ticked at the value 1 alone: a stored 2 opens unticked, and OK then gives it back as 0.
std::vector<bool> ChecksOf(const BeamOptions& v) {
  std::vector<bool> checks(kOptionSetChecks);
  checks[kChkExcelNotDsp] = v.ChkExcelNotDsp == 1;
  checks[kChkExcelSameBook] = v.ChkExcelSameBook == 1;
  checks[kChkExlImgPaste] = v.ChkExlImgPaste == 1;
  return checks;
}

}  // namespace

OptionSetForm::OptionSetForm(const BeamOptions& current)
    : picture_settings::OptionSetForm({basic::CStr(current.BendingFactor), basic::CStr(current.ShearFactor)},
                                      ChecksOf(current), current.ResCell, current.SSTab1, kOptionSetPages),
      current_(current) {}

// Factors has the constructor's order, bending then shear; changing one side alone would exchange
// the two.
BeamOptions OptionSetForm::ValuesOf(const picture_settings::OptionSetChoice& choice, BeamOptions current) {
  current.BendingFactor = choice.Factors[0];
  current.ShearFactor = choice.Factors[1];
  current.ChkExcelNotDsp = choice.Checks[kChkExcelNotDsp] ? 1 : 0;
  current.ChkExcelSameBook = choice.Checks[kChkExcelSameBook] ? 1 : 0;
  current.ChkExlImgPaste = choice.Checks[kChkExlImgPaste] ? 1 : 0;
  current.ResCell = choice.ResCell;
  current.SSTab1 = choice.Page;
  return current;
}

OptionSetForm::Answer OptionSetForm::Ok() const {
  const picture_settings::OptionSetForm::Answer answer = picture_settings::OptionSetForm::Ok();
  if (!answer.Values) return {std::nullopt, answer.Refusal, answer.RefusalTitle};
  return {ValuesOf(*answer.Values, current_), "", ""};
}

TwipsPoint NinniZaiHelpPosition(const platform::WindowRect& mainWindow) {
  return {mainWindow.Left + 6800.0, mainWindow.Top + 2500.0};
}

platform::MsgShown RecentDialogSwitchQuestion(std::int16_t recentDlgHide) {
  return platform::MakeMsg(platform::MsgIcon::Information, platform::MsgButtons::OkCancel, "最近使った…表示切替え",
                           recentDlgHide == 1 ? "最近使った…ダイアログを表示します．"
                                              : "最近使った…ダイアログを非表示にします．");
}

// Must agree with the question above: at 1 that announces showing and this gives 0; any other
// value announces hiding and gives 1.
std::int16_t RecentDialogSwitched(std::int16_t recentDlgHide) { return recentDlgHide == 1 ? 0 : 1; }

}  // namespace beam

/*
 * Checks the options dialog's logic without a window: a form is built from stored options, its
 * fields are changed as a user would change them, and Ok either returns new options or a refusal
 * with its text and title. The remaining tests cover fixed help texts and the question that
 * switches the recent-files dialog on or off.
 */
#include "beam/shell/option_set_form.h"

#include <gtest/gtest.h>

namespace beam {
namespace {

TEST(OptionSetForm, OpensOnTheOptionsAndTheLastPage) {
  const BeamOptions defaults;
  const OptionSetForm form(defaults);
  EXPECT_EQ(form.StrengthTexts[0], "1");
  EXPECT_EQ(form.StrengthTexts[1], "0.78");
  // Column items carry a leading blank, which the stored cell doesn't have: " C" with row "15"
  // becomes "C15" in the next test.
  EXPECT_EQ(OptionSetForm::ColumnItems()[static_cast<std::size_t>(form.ColumnIndex)], " A");
  EXPECT_EQ(form.RowText, "1");
  EXPECT_EQ(form.Page, 2);
  EXPECT_FALSE(form.Checks[kChkExcelNotDsp]);
  EXPECT_TRUE(form.Checks[kChkExcelSameBook]);
  EXPECT_TRUE(form.Checks[kChkExlImgPaste]);
  EXPECT_EQ(OptionSetForm::ColumnItems().size(), 26u);

  BeamOptions other;
  // A stored page number of 9 is brought down to 2, so options with a page the form doesn't have
  // still open on a valid one.
  other.SSTab1 = 9;
  EXPECT_EQ(OptionSetForm(other).Page, 2);
}

TEST(OptionSetForm, OkStoresTheChoicesAndTheStartCell) {
  OptionSetForm form{BeamOptions{}};
  form.StrengthTexts = {"1.1", "0"};
  form.Checks[kChkExcelNotDsp] = true;
  form.Checks[kChkExlImgPaste] = false;
  form.ColumnIndex = 2;  // " C"
  form.RowText = "15";
  form.Page = 0;
  const OptionSetForm::Answer a = form.Ok();
  // Must stop the test here on a refusal, because the lines below dereference Values.
  ASSERT_TRUE(a.Values);
  EXPECT_EQ(a.Values->ResCell, "C15");
  EXPECT_DOUBLE_EQ(a.Values->BendingFactor, 1.1);
  EXPECT_DOUBLE_EQ(a.Values->ShearFactor, 0);  // any number is taken, 0 too
  EXPECT_EQ(a.Values->ChkExcelNotDsp, 1);
  EXPECT_EQ(a.Values->ChkExcelSameBook, 1);
  EXPECT_EQ(a.Values->ChkExlImgPaste, 0);
  EXPECT_EQ(a.Values->SSTab1, 0);
}

TEST(OptionSetForm, AStartRowOfZeroKeepsTheDialogOpen) {
  // Empty text and text that is no number count as row 0, so all three get the same refusal and no
  // values.
  for (const char* row : {"0", "", "x"}) {
    OptionSetForm form{BeamOptions{}};
    form.RowText = row;
    const OptionSetForm::Answer a = form.Ok();
    EXPECT_FALSE(a.Values) << row;
    EXPECT_EQ(a.Refusal, "計算結果開始位置の行が０になっています．");
    EXPECT_EQ(a.RefusalTitle, "計算結果エクセル出力設定チェック");
  }
}

TEST(SettingsCommands, HelpWindowsAndTheTemplateOnlyOutputSettings) {
  // These are C strings, so STREQ is needed to compare the characters. EXPECT_EQ would compare the
  // pointers.
  EXPECT_STREQ(kHelpNodeConfigCaption, "節点条件記号解説");
  EXPECT_STREQ(kHelpNodeConfigLines[0], " Ｍ ： モーメント荷重が設定されている場合");
  EXPECT_STREQ(kHelpNodeConfigLines[1], " Ｄ ： 分布荷重が設定されている場合");
  EXPECT_STREQ(kHelpNodeConfigLines[2], " Ｌ ： 集中荷重が設定されている場合");
  EXPECT_STREQ(kHelpNodeConfigLines[3], " Ｓ ： 支持の種類が“自由”以外の場合");
  EXPECT_EQ(NinniZaiHelpPosition({1000, 500, 15585, 11085}), (TwipsPoint{7800, 3000}));
  EXPECT_EQ(kPreViewSetTemplateOnlyMode, 1);
}

TEST(SettingsCommands, TheRecentDialogSwitchSaysWhatOkDoes) {
  // The argument is the present hide flag. At 1 the dialog is hidden, so the question offers to
  // show it and the switched flag is 0; at 0 it is the other way round.
  const platform::MsgShown show = RecentDialogSwitchQuestion(1);
  EXPECT_EQ(show.title, "最近使った…表示切替え");
  EXPECT_EQ(show.text, "最近使った…ダイアログを表示します．");
  EXPECT_EQ(show.buttons, platform::MsgButtons::OkCancel);
  EXPECT_EQ(show.icon, platform::MsgIcon::Information);
  EXPECT_EQ(RecentDialogSwitched(1), 0);
  EXPECT_EQ(RecentDialogSwitchQuestion(0).text, "最近使った…ダイアログを非表示にします．");
  EXPECT_EQ(RecentDialogSwitched(0), 1);
}

}  // namespace
}  // namespace beam

// The calculation-settings dialog's form without a program: the lists open
// within their items, the accuracy's fixed levels write their divisions,
// only an enabled switch takes a change, and OK hands back what is shown.

#include "common/engineering/calc_settings_form.h"

#include <gtest/gtest.h>

namespace engineering {
namespace {

CalcSettingsValues TwoListsAndASwitch() {
  CalcSettingsValues v;
  v.Units = {{"ComboA", {"a0", "a1"}, 1}, {"ComboB", {"b0", "b1", "b2"}, 7}};
  v.AccuracyItems = {"粗", "細", "任意"};
  v.FixedDivisions = {"3", "9"};
  v.Accuracy = 5;  // outside the list
  v.DivisionsText = "6";
  v.SigDigitsText = "4";
  v.Switches = {{"ChkOn", true, true}, {"ChkFixed", false, false}};
  return v;
}

TEST(CalcSettingsForm, OpensWithinTheListsAndFixedLevelsWriteTheirDivisions) {
  CalcSettingsForm form(TwoListsAndASwitch(), 1);
  EXPECT_EQ(form.Values().UnitIndex("ComboA"), 1);
  EXPECT_EQ(form.Values().UnitIndex("ComboB"), 0) << "an item outside its list shows the first";
  EXPECT_EQ(form.AccuracyIndex(), 1) << "the fallback level";
  EXPECT_EQ(form.DivisionsText(), "9");
  EXPECT_FALSE(form.DivisionsEnabled());
  form.EditDivisions("12");
  EXPECT_EQ(form.DivisionsText(), "9") << "a fixed level's box takes no edit";
  form.ChooseAccuracy(2);
  EXPECT_TRUE(form.DivisionsEnabled());
  form.EditDivisions("12");
  form.ChooseAccuracy(3);  // no such level
  EXPECT_EQ(form.AccuracyIndex(), 2);

  form.ChooseUnit("ComboB", 2);
  form.ChooseUnit("ComboA", 4);  // beyond the list: kept
  form.ChooseUnit("ComboZ", 0);  // no such list
  form.SetSwitch("ChkOn", false);
  form.SetSwitch("ChkFixed", true);
  form.SetPascal(true);
  form.SetSigDigitsText("7");
  const CalcSettingsValues ok = form.Ok();
  EXPECT_EQ(ok.UnitIndex("ComboA"), 1);
  EXPECT_EQ(ok.UnitIndex("ComboB"), 2);
  EXPECT_EQ(ok.Accuracy, 2);
  EXPECT_EQ(ok.AccuracyName(), "任意");
  EXPECT_EQ(ok.DivisionsText, "12");
  EXPECT_FALSE(ok.SwitchOn("ChkOn"));
  EXPECT_FALSE(ok.SwitchOn("ChkFixed")) << "a switch the user may not change keeps its value";
  EXPECT_TRUE(ok.Pascal);
  EXPECT_EQ(ok.SigDigitsText, "7");
}

}  // namespace
}  // namespace engineering

#include "common/picture_settings/option_set_form.h"

#include <gtest/gtest.h>

namespace picture_settings {
namespace {

// What a program hands in comes back as the user left it: the factors read
// from their boxes, its check boxes in its own order, the joined cell and
// the page; a page beyond the program's pages opens the last one.
TEST(OptionSetFormOfTheSuite, HandsBackTheBoxesInTheProgramsOrder) {
  OptionSetForm form({"1", ".78"}, {true, false, true}, "C12", 9, 3);
  EXPECT_EQ(form.Page, 2);
  EXPECT_EQ(form.ColumnItems()[static_cast<std::size_t>(form.ColumnIndex)], " C");
  EXPECT_EQ(form.RowText, "12");
  form.StrengthTexts[1] = "0.5x";
  form.Checks[1] = true;
  form.ColumnIndex = 7;
  form.RowText = "3";
  form.Page = 0;
  const OptionSetForm::Answer answer = form.Ok();
  ASSERT_TRUE(answer.Values);
  EXPECT_EQ(*answer.Values, (OptionSetChoice{{1, 0.5}, {true, true, true}, "H3", 0}));
  form.RowText = "";
  EXPECT_FALSE(form.Ok().Values);
  EXPECT_EQ(form.Ok().RefusalTitle, "計算結果エクセル出力設定チェック");
}

}  // namespace
}  // namespace picture_settings

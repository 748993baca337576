// The options dialog without its window: the start cell split into column
// and row, the page it opens on, and the refusal of row 0.

#include <gtest/gtest.h>

#include "frame/shell/option_set_form.h"

namespace frame {
namespace {

TEST(OptionSetForm, StartCellOpensAsColumnAndRowAndComesBackJoined) {
  struct Case {
    const char* cell;
    int column;
    const char* row;
  };
  const Case cases[] = {{"A1", 0, "1"}, {"C12", 2, "12"}, {"", 0, "0"}, {"Z", 25, "0"}, {"a5", 0, "5"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cell);
    OptionSetValues v;
    v.ResCell = c.cell;
    const OptionSetForm form(v);
    EXPECT_EQ(form.ColumnIndex, c.column);
    EXPECT_EQ(form.RowText, c.row);
  }
  OptionSetForm form{OptionSetValues{}};
  form.ColumnIndex = 3;
  form.RowText = " 7 ";
  const OptionSetForm::Answer answer = form.Ok();
  ASSERT_TRUE(answer.Values);
  EXPECT_EQ(answer.Values->ResCell, "D7");
}

TEST(OptionSetForm, RowZeroOrEmptyIsRefused) {
  for (const char* row : {"0", "", "abc"}) {
    SCOPED_TRACE(row);
    OptionSetForm form{OptionSetValues{}};
    form.RowText = row;
    const OptionSetForm::Answer answer = form.Ok();
    EXPECT_FALSE(answer.Values);
    EXPECT_EQ(answer.Refusal, "計算結果開始位置の行が０になっています．");
  }
}

TEST(OptionSetForm, OpensOnTheStoredPageWithinThePages) {
  const struct {
    std::int16_t stored;
    int page;
  } cases[] = {{4, 4}, {0, 0}, {9, 5}, {-1, 0}};
  for (const auto& c : cases) {
    OptionSetValues v;
    v.SSTab1 = c.stored;
    EXPECT_EQ(OptionSetForm(v).Page, c.page) << c.stored;
  }
}

TEST(OptionSetForm, CoefficientsRoundTripAndNonNumbersStoreZero) {
  OptionSetValues v;
  v.StrengthRatios = {1, 1, 1, 0.78, 0.67};
  v.ResCell = "A1";
  OptionSetForm form(v);
  EXPECT_EQ(form.StrengthTexts[3], ".78");
  ASSERT_TRUE(form.Ok().Values);
  EXPECT_EQ(form.Ok().Values->StrengthRatios, v.StrengthRatios);
  form.StrengthTexts[4] = "";
  form.StrengthTexts[0] = "1.25";
  EXPECT_EQ(form.Ok().Values->StrengthRatios, (std::array<double, 5>{1.25, 1, 1, 0.78, 0}));
}

}  // namespace
}  // namespace frame

// What the bulk-edit dialogs show and settle: the coordinate boxes a plane
// model locks, the lists, and the expressions still pending on OK.

#include "frame/input/bulk_edit_forms.h"

#include <gtest/gtest.h>

namespace frame {
namespace {

TEST(BulkEditFormsTest, APlaneModelLocksTheAxesOutsideItsPlane) {
  const std::array<std::string, 3> common = {" 1000", "", " 250"};
  struct Case {
    const char* plane;
    std::array<std::string, 3> texts;
  } cases[] = {
      {"", {" 1000", "", " 250"}},   // space build: only the differing Y is locked
      {"XZ", {" 1000", "", " 250"}},
      {"XY", {" 1000", "", ""}},
      {"YZ", {"", "", " 250"}},
      {"2D", {"", "", ""}},          // only the support kind can change
  };
  for (const Case& c : cases) EXPECT_EQ(NodeBulkBoxTexts(common, c.plane), c.texts) << c.plane;
}

TEST(BulkEditFormsTest, Lists) {
  const std::vector<std::string> supports = BulkSupportItems();
  ASSERT_EQ(supports.size(), 31u);
  EXPECT_EQ(supports[0], "修正なし");
  EXPECT_EQ(supports[1], "自由");
  EXPECT_EQ(supports[30], "Ｘ＋固定");
  const std::vector<std::string> flags = BulkFlagItems();
  ASSERT_EQ(flags.size(), 28u);
  EXPECT_EQ(flags[1], "");
  EXPECT_EQ(flags[27], "Z");
  EXPECT_EQ(MassBulkLabel("(N)"), "節点質量(N)");
  EXPECT_EQ(LoadBulkCaption(BulkLoad::Point), "集中荷重一括修正");
  EXPECT_EQ(LoadBulkCaption(BulkLoad::Distributed), "分布荷重一括修正");
  EXPECT_EQ(LoadBulkCaption(BulkLoad::Moment), "モーメント荷重一括修正");
  EXPECT_FALSE(LoadBulkHasWizard(BulkLoad::Moment));
  EXPECT_TRUE(LoadBulkHasWizard(BulkLoad::Distributed));
}

TEST(BulkEditFormsTest, OkSettlesPendingExpressionsAndRefusesOneWithoutAResult) {
  struct Case {
    std::vector<std::string> in, out;
    int refused;
  } cases[] = {
      {{"100+50", "", "7"}, {" 150", "", "7"}, -1},
      {{"12*", "-5-3", "abc"}, {"12*", "-8", "abc"}, -1},  // empty right operand and a pasted text stay
      {{"5-8"}, {"-3"}, -1},                                // a negative result is taken on OK
      {{"1", "4/0", "0/0"}, {"1", "4/0", "0/0"}, 1},        // the first box without a result
  };
  for (const Case& c : cases) {
    const SettledBoxes s = SettlePendingBoxes(c.in);
    EXPECT_EQ(s.Texts, c.out) << c.in[0];
    EXPECT_EQ(s.Refused, c.refused) << c.in[0];
  }
}

}  // namespace
}  // namespace frame

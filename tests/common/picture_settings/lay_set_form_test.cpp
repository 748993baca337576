// The CAD and DXF output dialog without its window.

#include <gtest/gtest.h>

#include "common/picture_settings/lay_set_form.h"

namespace picture_settings {
namespace {

// A program's drawing items, one layer row each.
const std::vector<std::string> kItems{"節点", "支持図形", "構造要素", "集中荷重", "分布荷重", "変位図", "モーメント図"};

LaySetValues Values(std::int16_t index, bool damaged = false) {
  LaySetValues v;
  v.Layers.TxtScale = 1.5;
  v.Layers.TxtLayer = {"1", "", "", "", "", "", ""};
  v.Layers.TxtCol = {"7", "", "", "", "", "", ""};
  v.CadNames = {"作図A", "作図B", "作図C"};
  v.CadIndex = index;
  v.ListDamaged = damaged;
  return v;
}

TEST(LaySetForm, ListStartsWithNotUsedAndSelectsTheStoredChoice) {
  const struct {
    std::int16_t stored;
    int selected;
  } cases[] = {{0, 0}, {3, 3}, {4, -1}, {-1, -1}};
  for (const auto& c : cases) {
    const LaySetForm form(Values(c.stored), kItems);
    EXPECT_EQ(form.CadItems(), (std::vector<std::string>{"使用しない", "作図A", "作図B", "作図C"}));
    EXPECT_EQ(form.CadSelection(), c.selected) << c.stored;
  }
}

TEST(LaySetForm, OkTakesTextsAsTypedAndAnUnselectedListAsNotUsed) {
  LaySetForm form(Values(2), kItems);
  EXPECT_EQ(form.ScaleText, "1.5");
  form.LayerTexts[3] = " 荷重 ";
  form.ColourTexts[3] = " 3";
  form.ColourTexts[4] = "";
  form.ScaleText = "";
  const LaySetForm::OkResult ok = form.Ok(3);
  ASSERT_TRUE(ok.Answer);
  EXPECT_EQ(ok.Answer->CadIndex, 3);
  EXPECT_EQ(ok.Answer->Layers.TxtLayer[3], " 荷重 ");
  EXPECT_EQ(ok.Answer->Layers.TxtCol[3], " 3");
  EXPECT_EQ(ok.Answer->Layers.TxtCol[4], "");
  EXPECT_EQ(ok.Answer->Layers.TxtScale, 0);
  EXPECT_EQ(form.Ok(-1).Answer->CadIndex, 0);
  EXPECT_EQ(form.Ok(9).Answer->CadIndex, 0);
}

// A colour number is a DXF colour, 0 to 256, or empty; anything else is
// refused for the first row that holds it, and nothing is taken.
TEST(LaySetForm, ColourOutsideTheDxfColoursIsRefused) {
  const struct {
    const char* colour;
    bool taken;
  } cases[] = {{"0", true},    {"256", true},  {"", true},     {"赤", false},  {"red", false}, {"-1", false},
               {"257", false}, {"7.5", false}, {"７", false},  {" ", false}};
  for (const auto& c : cases) {
    LaySetForm form(Values(0), kItems);
    form.ColourTexts[2] = c.colour;
    form.ColourTexts[6] = c.taken ? "6" : "赤";  // a later row refused too: the first is named
    const LaySetForm::OkResult ok = form.Ok(0);
    EXPECT_EQ(ok.Answer.has_value(), c.taken) << c.colour;
    if (c.taken) continue;
    EXPECT_EQ(ok.RefusedRow, 2) << c.colour;
    EXPECT_EQ(ok.Refused.title, "CAD・DXF出力設定");
    EXPECT_EQ(ok.Refused.icon, platform::MsgIcon::Warning);
    EXPECT_EQ(ok.Refused.text, "「構造要素」の色番号は0～256の整数で入力してください．\n空欄にすると色を指定しません．");
  }
}

TEST(LaySetForm, ScaleNotAboveZeroShowsAsOne) {
  LaySetValues v = Values(0);
  v.Layers.TxtScale = 0;
  EXPECT_EQ(LaySetForm(v, kItems).ScaleText, "1");
  v.Layers.TxtScale = -2;
  EXPECT_EQ(LaySetForm(v, kItems).ScaleText, "1");
}

TEST(LaySetForm, DamagedListOffersNoChoiceAndKeepsTheStoredOne) {
  LaySetForm form(Values(2, true), kItems);
  EXPECT_FALSE(form.CadChoiceEnabled());
  EXPECT_EQ(form.Ok(1).Answer->CadIndex, 2);
}

// A program's fixed layer settings go into the dialog's rows and come back
// whole; rows beyond its items are left out.
TEST(LayerSettings, RowsCarryEveryItemBothWays) {
  LayerSettings<3> layers;
  layers.TxtScale = 2.5;
  layers.TxtLayer = {"a", "b", "c"};
  layers.TxtCol = {"1", "", "3"};
  LayerRows rows = RowsOf(layers);
  EXPECT_EQ(rows.TxtLayer, (std::vector<std::string>{"a", "b", "c"}));
  EXPECT_EQ(SettingsOf(rows, LayerSettings<3>{}), layers);
  rows.TxtLayer = {"x", "y", "z", "w"};
  rows.TxtCol = {"7"};
  const LayerSettings<3> back = SettingsOf(rows, layers);
  EXPECT_EQ(back.TxtLayer, (std::array<std::string, 3>{"x", "y", "z"}));
  EXPECT_EQ(back.TxtCol, (std::array<std::string, 3>{"7", "", "3"}));
}

}  // namespace
}  // namespace picture_settings

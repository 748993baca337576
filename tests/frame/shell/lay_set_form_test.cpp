// The CAD and DXF output dialog without its window.

#include <gtest/gtest.h>

#include "frame/shell/lay_set_form.h"

namespace frame {
namespace {

LaySetValues Values(std::int16_t index, bool damaged = false) {
  LaySetValues v;
  v.Layers.TxtScale = 1.5;
  v.Layers.TxtLayer[0] = "1";
  v.Layers.TxtCol[0] = "7";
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
    const LaySetForm form(Values(c.stored));
    EXPECT_EQ(form.CadItems(), (std::vector<std::string>{"使用しない", "作図A", "作図B", "作図C"}));
    EXPECT_EQ(form.CadSelection(), c.selected) << c.stored;
  }
}

TEST(LaySetForm, OkTakesTextsAsTypedAndAnUnselectedListAsNotUsed) {
  LaySetForm form(Values(2));
  EXPECT_EQ(form.ScaleText, "1.5");
  form.LayerTexts[3] = " 荷重 ";
  form.ColourTexts[3] = "赤";
  form.ScaleText = "";
  LaySetValues ok = form.Ok(3);
  EXPECT_EQ(ok.CadIndex, 3);
  EXPECT_EQ(ok.Layers.TxtLayer[3], " 荷重 ");
  EXPECT_EQ(ok.Layers.TxtCol[3], "赤");
  EXPECT_EQ(ok.Layers.TxtScale, 0);
  EXPECT_EQ(form.Ok(-1).CadIndex, 0);
  EXPECT_EQ(form.Ok(9).CadIndex, 0);
}

TEST(LaySetForm, ScaleNotAboveZeroShowsAsOne) {
  LaySetValues v = Values(0);
  v.Layers.TxtScale = 0;
  EXPECT_EQ(LaySetForm(v).ScaleText, "1");
  v.Layers.TxtScale = -2;
  EXPECT_EQ(LaySetForm(v).ScaleText, "1");
}

TEST(LaySetForm, DamagedListOffersNoChoiceAndKeepsTheStoredOne) {
  LaySetForm form(Values(2, true));
  EXPECT_FALSE(form.CadChoiceEnabled());
  EXPECT_EQ(form.Ok(1).CadIndex, 2);
}

}  // namespace
}  // namespace frame

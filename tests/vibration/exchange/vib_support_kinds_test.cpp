// The support kinds and units both vibration models read the handed-over
// structure with: which components each kind holds, and the unit factors.

#include "vibration/exchange/vib_support_kinds.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace vibration {
namespace {

TEST(VibSupportKinds, HeldComponentsByKind) {
  using Held = std::array<bool, 6>;
  const std::pair<const char*, Held> kinds[] = {
      {"全固定", {1, 1, 1, 1, 1, 1}},   {"ピン支持", {1, 1, 1, 0, 0, 0}}, {"ﾋﾟﾝ支持", {1, 1, 1, 0, 0, 0}},
      {"Ｘ固定", {1, 0, 0, 0, 0, 0}},   {"Ｚ固定", {0, 0, 1, 0, 0, 0}},   {"Ｘ解除", {0, 1, 1, 0, 0, 0}},
      {"Ｚ解除", {1, 1, 0, 0, 0, 0}},   {"ＸＹ回転", {1, 1, 1, 0, 0, 1}}, {"ＹＺ回転", {1, 1, 1, 1, 0, 0}},
      {"Ｙ回転", {1, 1, 1, 1, 0, 1}},   {"柱脚", {1, 1, 1, 0, 0, 0}},     {"Ｘ－自由", {1, 0, 0, 0, 0, 0}},
      {"Ｙ＋固定", {0, 1, 0, 0, 0, 0}}, {"Ｚ－固定", {0, 0, 1, 0, 0, 0}}, {"Ｚ＋自由", {0, 0, 1, 0, 0, 0}},
  };
  for (const auto& [kind, held] : kinds) {
    const auto got = HeldComponents(kind);
    ASSERT_TRUE(got.has_value()) << kind;
    EXPECT_EQ(*got, held) << kind;
  }
  // Kinds that hold no fixed set of components, and names of other widths.
  for (const char* kind : {"自由", "バネ支持", "強制変位", "", "X固定", "ﾋﾟﾝ", "謎の支持"}) {
    EXPECT_FALSE(HeldComponents(kind).has_value()) << kind;
  }
  EXPECT_EQ(FullWidthSupportName("ﾋﾟﾝ支持"), "ピン支持");
  EXPECT_EQ(FullWidthSupportName("Ｘ＋自由"), "Ｘ＋自由");
}

TEST(VibSupportKinds, UnitFactorsToNewtonAndMetre) {
  EXPECT_DOUBLE_EQ(ForceToNewton(0), 9.80665);
  EXPECT_DOUBLE_EQ(ForceToNewton(1), 9806.65);
  EXPECT_DOUBLE_EQ(ForceToNewton(2), 1);
  EXPECT_DOUBLE_EQ(ForceToNewton(3), 1000);
  EXPECT_DOUBLE_EQ(LengthToMetre(0), 0.001);
  EXPECT_DOUBLE_EQ(LengthToMetre(2), 1);
  EXPECT_THROW(ForceToNewton(4), std::out_of_range);
  EXPECT_THROW(LengthToMetre(3), std::out_of_range);
  EXPECT_THROW(LengthToMetre(-1), std::out_of_range);
}

}  // namespace
}  // namespace vibration

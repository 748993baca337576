/*
 * Checks how a colour set becomes the fixed rows of a picker and how a chosen or typed colour is
 * brought into range. PickerColours takes the set's own colours when its count fits the rows and
 * otherwise switches to a built-in list. PickedRgb then limits the numbers of a chosen row, while
 * ColourBoxText works on the text of a colour box.
 */
#include "common/picture_settings/std_color_picker.h"

#include <gtest/gtest.h>

#include <string>

namespace picture_settings {
namespace {

// Entries are numbered from 1, so colour k lands in picker row k - 1. The components k, 2k and 3k
// differ, so a shifted row or swapped components would show.
StdColorSet SetOf(int count) {
  StdColorSet set;
  set.StdColorCount = static_cast<std::int16_t>(count);
  for (int k = 1; k <= count && k < StdColorSet::kLast; ++k) {
    set.StdColorNames[k] = "色" + std::to_string(k);
    set.StdColors[k] = {static_cast<std::int16_t>(k), static_cast<std::int16_t>(2 * k), static_cast<std::int16_t>(3 * k)};
  }
  return set;
}

TEST(StdColorPicker, ASetOf1To27ColoursFillsTheRowsInOrderAndTheRestBlack) {
  for (int count : {1, 5, 26, 27}) {
    SCOPED_TRACE(count);
    const PickerColourList list = PickerColours(SetOf(count));
    for (int i = 0; i < kPickerColours; ++i) {
      const PickerColour& row = list[static_cast<std::size_t>(i)];
      if (i < count) {
        EXPECT_EQ(row.Name, "色" + std::to_string(i + 1)) << i;
        EXPECT_EQ(row.Rgb, (std::array<std::int16_t, 3>{static_cast<std::int16_t>(i + 1),
                                                        static_cast<std::int16_t>(2 * (i + 1)),
                                                        static_cast<std::int16_t>(3 * (i + 1))}))
            << i;
      } else {
        EXPECT_EQ(row, (PickerColour{"黒", {0, 0, 0}})) << i;
      }
    }
  }
}

// A count of 28 is one more than the rows hold: the whole set is dropped rather than cut to its
// first 27 colours.
TEST(StdColorPicker, AnEmptyOrOverlongSetGivesTheBuiltInColours) {
  for (int count : {0, -1, 28}) {
    SCOPED_TRACE(count);
    StdColorSet set = SetOf(count < 0 ? 0 : count);
    set.StdColorCount = static_cast<std::int16_t>(count);
    const PickerColourList list = PickerColours(set);
    EXPECT_EQ(list[0], (PickerColour{"黒", {0, 0, 0}}));
    EXPECT_EQ(list[1], (PickerColour{"明るい青", {0, 0, 255}}));
    EXPECT_EQ(list[7], (PickerColour{"青", {0, 0, 192}}));
    EXPECT_EQ(list[13], (PickerColour{"暗い灰色", {128, 128, 128}}));
    EXPECT_EQ(list[20], (PickerColour{"薄い灰色", {192, 192, 192}}));
    EXPECT_EQ(list[26], (PickerColour{"薄い黄", {255, 255, 192}}));
  }
}

// A default set has no colours of its own, which brings up the built-in list. Each pair of rows is
// compared once, names and components separately.
TEST(StdColorPicker, TheBuiltInColoursAreDistinctAndWithinRange) {
  const PickerColourList list = PickerColours(StdColorSet{});
  for (std::size_t i = 0; i < list.size(); ++i) {
    for (std::int16_t c : list[i].Rgb) EXPECT_TRUE(c == 0 || c == 128 || c == 192 || c == 255) << i;
    for (std::size_t j = 0; j < i; ++j) {
      EXPECT_NE(list[i].Name, list[j].Name);
      EXPECT_NE(list[i].Rgb, list[j].Rgb) << i << " " << j;
    }
  }
}

// Each component is limited by itself: {256, -1, 300} becomes {255, 0, 255}.
TEST(StdColorPicker, APickedColourIsLimitedTo0To255) {
  struct Case {
    std::array<std::int16_t, 3> listed, picked;
  };
  const Case cases[] = {
      {{0, 128, 255}, {0, 128, 255}},
      {{256, -1, 300}, {255, 0, 255}},
      {{-32768, 32767, 1}, {0, 255, 1}},
  };
  for (const Case& c : cases) EXPECT_EQ(PickedRgb({"x", c.listed}), c.picked);
}

// The text is replaced only when its rounded value exceeds 255, so "07" keeps its zero and
// "255.4", which rounds to 255, keeps its fraction.
TEST(StdColorPicker, ColourBoxesAboveTheTopBecome255) {
  EXPECT_EQ(ColourBoxText("300"), "255");
  EXPECT_EQ(ColourBoxText("256"), "255");
  EXPECT_EQ(ColourBoxText("255.6"), "255") << "rounded, it is above the top";
  EXPECT_EQ(ColourBoxText("255.4"), "255.4");
  EXPECT_EQ(ColourBoxText("255"), "255");
  EXPECT_EQ(ColourBoxText(""), "");
  EXPECT_EQ(ColourBoxText("07"), "07");
  EXPECT_EQ(ColourBoxText("-5"), "-5") << "only a value above the top is changed";
}

}  // namespace
}  // namespace picture_settings

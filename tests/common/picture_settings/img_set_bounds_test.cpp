// The box rules the image settings dialogs of every program share: a size
// reference kept as typed from 0 up to what a 16-bit field holds, colour
// components whole within 0..255, and a section-figure size of 0 offered as
// the usual 5 when the dialog opens.

#include "common/picture_settings/img_set_bounds.h"

#include <gtest/gtest.h>

namespace picture_settings {
namespace {

TEST(ImgSetBounds, BoxTextsAsTheDialogsKeepThem) {
  struct Case {
    const char* text;
    const char* reference;
    const char* colour;
    const char* opening;
  } cases[] = {
      {"5", "5", "5", "5"},
      {"0", "0", "0", "5"},
      {"", "", "0", "5"},
      {"abc", "abc", "0", "5"},
      {"0.0", "0.0", "0", "5"},
      {"12.5mm", "12.5mm", "12", "12.5mm"},
      {"32767", "32767", "255", "32767"},
      {"32767.6", "32767", "255", "32767.6"},
      {"99999", "32767", "255", "99999"},
      {"-3", "0", "0", "-3"},
      {"254.5", "254.5", "254", "254.5"},
      {"1e400", "32767", "255", "1e400"},
      {"-1e400", "0", "0", "-1e400"},
      {"1e-400", "0", "0", "5"},
      {"NaN", "NaN", "0", "5"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(BoundedReferenceText(c.text), c.reference) << c.text;
    EXPECT_EQ(ColourComponentText(c.text), c.colour) << c.text;
    EXPECT_EQ(OpeningFigureSizeText(c.text), c.opening) << c.text;
  }
}

}  // namespace
}  // namespace picture_settings

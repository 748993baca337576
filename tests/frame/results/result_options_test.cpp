// The highlight colour the result grids take from the image settings: each
// component text's number with its fraction cut off, within 0..255,
// whatever a settings file edited by hand holds; and the colours the
// picture takes from its texts, rounded, within 0..255.

#include "frame/results/result_options.h"

#include <gtest/gtest.h>

#include <memory>

#include "frame/document/frame_model.h"
#include "frame/document/frame_settings.h"
#include "frame/drawing/draw_context.h"

namespace frame {
namespace {

// Three component texts and the colour they stand for.
struct ColourCase {
  ColorTexts Texts;
  platform::VbColor Colour;
};

TEST(ResultOptions, TheHighlightColourOfAnyComponentTexts) {
  const auto model = std::make_unique<FrameModel>();
  const auto settings = std::make_unique<FrameSettings>();
  const ColourCase cases[] = {
      {{"255", "200", "200"}, platform::RGB(255, 200, 200)},
      {{"12.9", "-0.5", "abc"}, platform::RGB(12, 0, 0)},
      {{"1E+300", "-1E+300", "NaN"}, platform::RGB(255, 0, 0)},
      // Beyond a double's range: the bound on its side.
      {{"2147483648", "1E+400", "-1E+400"}, platform::RGB(255, 255, 0)},
  };
  for (const ColourCase& c : cases) {
    SCOPED_TRACE(c.Texts[0] + " " + c.Texts[1] + " " + c.Texts[2]);
    settings->ImgSet.TxtMaxCellCol = c.Texts;
    EXPECT_EQ(DisplayOptionsOf(*model, *settings).HighlightColour, c.Colour);
  }
}

TEST(ResultOptions, ThePicturesColourOfAnyComponentTexts) {
  const ColourCase cases[] = {
      {{"255", "200", "7"}, platform::RGB(255, 200, 7)},
      {{"12.5", "13.5", "-3"}, platform::RGB(12, 14, 0)},
      {{"1E+400", "-1E+400", "1D+999"}, platform::RGB(255, 0, 255)},
  };
  for (const ColourCase& c : cases) {
    SCOPED_TRACE(c.Texts[0] + " " + c.Texts[1] + " " + c.Texts[2]);
    EXPECT_EQ(ColorOfTexts(c.Texts), c.Colour);
  }
}

}  // namespace
}  // namespace frame

// The size in pixels of a bitmap of the picture.

#include "common/picture_settings/bitmap_size.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>

namespace picture_settings {
namespace {

// The mode picks the pair that counts: rows with mode 1 leave the millimetres at 0 and rows with
// mode 0 leave the pixels at 0, so a size read from the wrong pair would fail.
TEST(BitmapSize, PositiveAndBoundedSides) {
  struct Case {
    std::int16_t mode;
    int w, h;
    double wmm, hmm;
    std::optional<PixelSize> expected;
  } cases[] = {
      {1, 800, 600, 0, 0, PixelSize{800, 600}},
      {1, 3000, 2000, 0, 0, PixelSize{3000, 2000}},
      {1, kMaxBitmapSide, 1, 0, 0, PixelSize{kMaxBitmapSide, 1}},
      {1, 0, 600, 0, 0, std::nullopt},
      {1, 800, -5, 0, 0, std::nullopt},
      {1, kMaxBitmapSide + 1, 600, 0, 0, std::nullopt},
      // 100 × 75 mm are 5670 × 4252.5 twips: 378 × 284 pixels at 15 twips.
      {0, 0, 0, 100, 75, PixelSize{378, 284}},
      {0, 0, 0, 0, 75, std::nullopt},
      {0, 0, 0, 5000, 75, std::nullopt},
  };
  for (const Case& c : cases) {
    BmpSizeSettings s;
    s.OptBmpMode = c.mode;
    s.TxtW = static_cast<std::int16_t>(c.w);
    s.TxtH = static_cast<std::int16_t>(c.h);
    s.WidthMm = c.wmm;
    s.HeightMm = c.hmm;
    // Both axes use 15 twips per pixel. At 56.7 twips per millimetre, 5000 mm would be 18900
    // pixels and must be refused.
    EXPECT_EQ(BitmapPixelSize(s, 15, 15), c.expected) << c.w << "x" << c.h << " " << c.wmm << "x" << c.hmm;
  }
}

}  // namespace
}  // namespace picture_settings

/*
 * Turns the size settings into whole pixels and gives the matching limits for the size boxes.
 */
#include "common/picture_settings/bitmap_size.h"

#include <cmath>

namespace picture_settings {

std::optional<PixelSize> BitmapPixelSize(const BmpSizeSettings& size, double twipsPerPixelX, double twipsPerPixelY) {
  double w = size.TxtW, h = size.TxtH;
  if (size.OptBmpMode == 0) {
    // Written as negated comparisons so that a NaN is refused as well as zero and negative values.
    if (!(twipsPerPixelX > 0) || !(twipsPerPixelY > 0)) return std::nullopt;
    w = std::round(size.WidthMm * kTwipsPerMm / twipsPerPixelX);
    h = std::round(size.HeightMm * kTwipsPerMm / twipsPerPixelY);
  }
  const auto fits = [](double v) { return v >= 1 && v <= kMaxBitmapSide; };
  if (!fits(w) || !fits(h)) return std::nullopt;
  return PixelSize{static_cast<int>(w), static_cast<int>(h)};
}

SideBounds BitmapSideBounds(int mode, double twipsPerPixel) {
  if (mode != 0) return {0, kMaxBitmapSide};
  // At 15 twips per pixel, 10000 * 15 / 56.7 is 2645.5, so the limit is 2645 mm.
  return {0, std::floor(kMaxBitmapSide * twipsPerPixel / kTwipsPerMm)};
}

}  // namespace picture_settings

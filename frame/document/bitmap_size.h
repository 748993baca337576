#pragma once
// The size in pixels of a bitmap of the picture, from the bitmap size
// settings, and its bounds.

#include <optional>

#include "frame/document/frame_settings.h"

namespace frame {

// Largest side of an exported bitmap, in pixels.
constexpr int kMaxBitmapSide = 10000;
// Twips of a millimetre.
constexpr double kTwipsPerMm = 56.7;

// The bitmap size of the settings in pixels: the pixel sizes as they stand,
// or the millimetre sizes at twipsPerPixel (horizontal, vertical). Empty
// when a side is not positive or above kMaxBitmapSide.
struct PixelSize {
  int Width = 0, Height = 0;
  bool operator==(const PixelSize&) const = default;
};
std::optional<PixelSize> BitmapPixelSize(const BmpSizeSettings& size, double twipsPerPixelX, double twipsPerPixelY);

}  // namespace frame

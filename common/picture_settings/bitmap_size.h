#pragma once
// The size of a bitmap of the picture and the spreadsheet cells its
// outputs paste into (the bitmap size dialog's settings), and the size in
// pixels with its bounds.

#include <cstdint>
#include <optional>
#include <string>

namespace picture_settings {

// Bitmap size and spreadsheet cells (BmpSizeSet).
struct BmpSizeSettings {
  std::int16_t OptBmpMode = 0;
  std::int16_t TxtW = 0, TxtH = 0;     // pixels
  double WidthMm = 0, HeightMm = 0;
  std::string TemplateText;  // text field 2 of the template last applied
  std::int16_t OptUserSet = 0;  // template chosen, 0 none
  std::string ImgCell;  // picture paste cell (ComboImgCol, TxtImgRow)
  std::string ResCell;  // result start cell (ComboResCol, TxtResRow)
  bool operator==(const BmpSizeSettings&) const = default;
};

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

// The bounds of the width and height boxes in the unit of mode (0
// millimetres, 1 pixels): from 0, which OK refuses in its own words, to
// kMaxBitmapSide pixels, or the whole millimetres that stay within it at
// twipsPerPixel.
struct SideBounds {
  double Low = 0, High = 0;
  bool operator==(const SideBounds&) const = default;
};
SideBounds BitmapSideBounds(int mode, double twipsPerPixel);

}  // namespace picture_settings

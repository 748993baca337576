#pragma once
// Twips, the length unit of the window layouts and picture sizes: 1/1440
// inch. The screen is taken at 96 dots per inch, so one pixel is 15 twips.

#include <cmath>
#include <stdexcept>
#include <string>

namespace platform {

inline constexpr int kTwipsPerPixel = 15;
// A point (the unit of font sizes) is 1/72 inch.
inline constexpr int kTwipsPerPoint = 20;

constexpr double TwipsToPixels(double twips) { return twips / kTwipsPerPixel; }
constexpr double PixelsToTwips(double pixels) { return pixels * kTwipsPerPixel; }
constexpr double PointsToPixels(double points) { return TwipsToPixels(points * kTwipsPerPoint); }

// Whole pixels for a length in twips, rounded to the nearest pixel. A length
// that does not fit an int is an error, not a wrapped value.
inline int TwipsToWholePixels(double twips) {
  const double px = std::round(TwipsToPixels(twips));
  if (!(px >= -2147483648.0 && px <= 2147483647.0)) {
    throw std::out_of_range("twips value " + std::to_string(twips) + " does not fit in pixels");
  }
  return static_cast<int>(px);
}

}  // namespace platform

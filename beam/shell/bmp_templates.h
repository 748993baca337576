#pragma once
// The beam program's bitmap size templates (TplBolkBmpSetNN.csv beside the
// other templates) and its bitmap size: the picture keeps its proportions,
// so the dialog derives the height from the width and the bitmap is the
// width by width / 4.167.

#include <optional>

#include "common/picture_settings/bitmap_size.h"
#include "common/picture_settings/bmp_size_form.h"

namespace beam {

const picture_settings::BmpTemplateFormat& BeamBmpTemplates();

// The bitmap of the settings in pixels: the width in pixels, or the
// millimetres at 56.7 twips each on a screen of twipsPerPixel, the height
// the width / 4.167; none when a side is below 1 or above the bound.
std::optional<picture_settings::PixelSize> BeamBitmapSize(const picture_settings::BmpSizeSettings& size,
                                                          double twipsPerPixel);

// The picture the spreadsheet output pastes: the same width, the height
// the width / 4.1638 (the ratio the dialog shows).
std::optional<picture_settings::PixelSize> BeamSheetPictureSize(const picture_settings::BmpSizeSettings& size,
                                                                double twipsPerPixel);

}  // namespace beam

#pragma once
// The beam program's bitmap size templates (TplBolkBmpSetNN.csv beside the
// other templates) and its bitmap size: the picture keeps its proportions,
// so the dialog derives the height from the width and the bitmap is the
// width by width / 4.167.

#include <optional>
#include <string>

#include "common/picture_settings/bitmap_size.h"
#include "common/picture_settings/bmp_size_form.h"

namespace beam {

const picture_settings::BmpTemplateFormat& BeamBmpTemplates();

// The size a bitmap starts with where the settings hold none (no width in
// their unit, as on a fresh installation): that of the initial-values
// template the program folder ships (slot 0 of the template folder), which
// "初期化" loads too; the spreadsheet cells stay. Nothing changes without
// that file, nor where it gives a size the export cannot make.
void TakeInitialBitmapSize(picture_settings::BmpSizeSettings& size, const std::string& templateDir);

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

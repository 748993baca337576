#include "beam/shell/bmp_templates.h"

#include <cmath>

#include "platform/core/twips.h"

namespace beam {

namespace {

// The width of the beam's bitmaps over their height.
constexpr double kBitmapRatio = 4.167;
// The ratio the dialog shows the height at.
constexpr double kDialogRatio = 4.1638;

std::optional<picture_settings::PixelSize> SizeAtRatio(const picture_settings::BmpSizeSettings& size,
                                                       double twipsPerPixel, double ratio) {
  const double width = size.OptBmpMode == 1 ? static_cast<double>(size.TxtW)
                                            : size.WidthMm * picture_settings::kTwipsPerMm / twipsPerPixel;
  // Rounded as doubles: a width beyond every int (or none at all) is
  // refused before it is converted.
  const double w = std::round(width), h = std::round(width / ratio);
  const auto fits = [](double side) { return side >= 1 && side <= picture_settings::kMaxBitmapSide; };
  if (!fits(w) || !fits(h)) return std::nullopt;
  return picture_settings::PixelSize{static_cast<int>(w), static_cast<int>(h)};
}

}  // namespace

const picture_settings::BmpTemplateFormat& BeamBmpTemplates() {
  static const picture_settings::BmpTemplateFormat format{
      "TplBolkBmpSet",
      "はりの計算12 Bmp画像サイズ設定テンプレート",
      "BOLK12",
      {"BOLK10", "BOLK11", "BOLK12"},
      {"", "", "", "", "", "", "", "", "", ""},
      kDialogRatio,
  };
  return format;
}

void TakeInitialBitmapSize(picture_settings::BmpSizeSettings& size, const std::string& templateDir) {
  const bool sized = size.OptBmpMode == 1 ? size.TxtW >= 1 : size.WidthMm > 0;
  if (sized) return;
  const std::optional<picture_settings::BmpTemplate> initial = picture_settings::ReadBmpTemplate(
      BeamBmpTemplates(), templateDir + "/" + picture_settings::BmpTemplateFileName(BeamBmpTemplates(), 0));
  if (!initial) return;
  // A size the export cannot make (a file edited by hand) is not taken: the
  // size stays unset, as without the template.
  picture_settings::BmpSizeSettings taken = size;
  picture_settings::TakeTemplateSize(*initial, taken);
  if (BeamBitmapSize(taken, platform::kTwipsPerPixel)) size = taken;
}

std::optional<picture_settings::PixelSize> BeamBitmapSize(const picture_settings::BmpSizeSettings& size,
                                                          double twipsPerPixel) {
  return SizeAtRatio(size, twipsPerPixel, kBitmapRatio);
}

std::optional<picture_settings::PixelSize> BeamSheetPictureSize(const picture_settings::BmpSizeSettings& size,
                                                                double twipsPerPixel) {
  return SizeAtRatio(size, twipsPerPixel, kDialogRatio);
}

}  // namespace beam

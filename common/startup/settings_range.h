#pragma once
// The range of a number a settings line holds, and what a value read
// beyond it becomes: a size or a position the nearest value the program
// can use, a switch or a choice among options its default (a check box's
// 7 is neither on nor off, and the nearest option is no more the user's
// than the default). A value that is no number of its type keeps its
// default before any range is looked at.

#include <cmath>
#include <cstdint>
#include <optional>
#include <type_traits>

#include "common/picture_settings/bitmap_size.h"
#include "common/picture_settings/img_set_bounds.h"

namespace startup {

enum class Beyond { NearestBound, Default };

template <class T>
struct Range {
  static_assert(std::is_arithmetic_v<T>);
  T Least;
  T Most;
  Beyond Rule = Beyond::NearestBound;
};

// The value a field takes for value read: value itself within the range,
// else the nearest bound, or nothing (the field keeps its default). A
// single or double that is no number at all keeps its default.
template <class T>
std::optional<T> HeldTo(T value, const Range<T>& range) {
  if constexpr (std::is_floating_point_v<T>) {
    if (std::isnan(value)) return std::nullopt;
  }
  if (value >= range.Least && value <= range.Most) return value;
  if (range.Rule == Beyond::Default) return std::nullopt;
  return value < range.Least ? range.Least : range.Most;
}

// A check box: 0 or 1.
inline constexpr Range<std::int16_t> kSwitch{0, 1, Beyond::Default};
// One of count options or list entries: 0 to count - 1.
constexpr Range<std::int16_t> Choice(int count) {
  return {0, static_cast<std::int16_t>(count - 1), Beyond::Default};
}
// A window's edge or size in twips: as far as any screen reaches (a window
// is then placed whole on the screen it opens on).
inline constexpr Range<float> kWindowTwips{-1.0e6f, 1.0e6f};
inline constexpr Range<double> kWindowTwipsDouble{kWindowTwips.Least, kWindowTwips.Most};
// A column width of a report table, as its width boxes take one.
inline constexpr Range<std::int16_t> kReportColumnWidth{0, 32767};
// A grid's column width in twips, as the grids take one: from -1 (the
// grid's default width) to a width no screen is wider than.
inline constexpr Range<std::int32_t> kColumnTwips{-1, 60000};
inline constexpr Range<std::int16_t> kColumnTwips16{-1, 30000};

// The report settings every program's preview panel shows: the type size
// and line spacing in points as its lists offer them, the page margins in
// millimetres as far as the margin spinners go, the picture scale in
// percent as its box keeps it, and the row interval of the repeated item
// rows (one of five list entries).
inline constexpr Range<float> kReportFontPoints{6.0f, 10.5f};
inline constexpr Range<float> kReportLineSpacing{0.0f, 5.0f};
inline constexpr Range<float> kReportMarginMm{0.0f, 100.0f};
inline constexpr Range<std::int16_t> kReportImgScale{10, 100};
inline constexpr Range<std::int16_t> kReportInsRows = Choice(5);
// A count of significant digits, as the image settings boxes hold it: at
// least 3, and no more than a double shows.
inline constexpr Range<std::int16_t> kSigDigits{picture_settings::kMinImgDigits, picture_settings::kMaxImgDigits};
// A picture's text size as its font list's index less 6 (24pt to 6pt).
inline constexpr Range<std::int16_t> kImgFontLevel{picture_settings::kMinImgFontLevel,
                                                   picture_settings::kMaxImgFontLevel, Beyond::Default};
// The number of a picture template (image or bitmap size) chosen last: 1 to
// 10, 0 for none.
inline constexpr Range<std::int16_t> kTemplateNo{0, 10, Beyond::Default};
// A bitmap's side in pixels: 0 until one is typed, at most what a bitmap is
// made with.
inline constexpr Range<std::int16_t> kBitmapPixels{0, picture_settings::kMaxBitmapSide};
// How long the calculation history keeps its copies: one of the eleven ages
// of its list (1 to 30 days).
inline constexpr Range<std::int16_t> kHistKeepDays = Choice(11);
// The picture's turn per click and the full view's offset, in degrees: at
// most one turn either way.
inline constexpr Range<std::int16_t> kClickAngle{0, 360};
inline constexpr Range<std::int16_t> kOffsetAngle{-360, 360};

}  // namespace startup

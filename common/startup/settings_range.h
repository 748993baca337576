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
// A column width of a report table, as its width boxes take one.
inline constexpr Range<std::int16_t> kReportColumnWidth{0, 32767};
// A grid's column width in twips, as the grids take one: from -1 (the
// grid's default width) to a width no screen is wider than.
inline constexpr Range<std::int32_t> kColumnTwips{-1, 60000};
inline constexpr Range<std::int16_t> kColumnTwips16{-1, 30000};

}  // namespace startup

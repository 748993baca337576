#pragma once
// The messages of an outline that cannot be used: the system's own words
// for the check that refused, and on the next line what the outline check
// found and where.

#include <string>

namespace section {

// The topology pass found a valid outline turned open or with an invalid
// island ("形状チェック").
inline constexpr char kShapeCheckWarning[] = "外周形状が閉じていないか不正な島要素が含まれています。";
// The outline's elements could not be traced into loops for the grid
// ("外周要素チェック").
inline constexpr char kOutlineRecognitionFailed[] = "外周要素の認識に不正がありました．同一点許容値を見直してみてください．";
// The line integral met an outline that is open or holds an invalid island.
inline constexpr char kStripOutlineRefused[] = "断面形状が閉じていないか不正な島要素が含まれていますので処理を中止します。";

// The message, and the place of the fault on a line of its own.
inline std::string WithPlace(const char* text, const std::string& place) {
  return place.empty() ? std::string(text) : std::string(text) + "\r\n" + place;
}

}  // namespace section

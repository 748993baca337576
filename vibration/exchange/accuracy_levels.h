#pragma once
// The accuracy list both vibration programs offer: its levels in the list's
// order and the divisions per member each sets; the last level ("任意")
// takes the count of its box.

#include <array>

namespace vibration {

inline constexpr std::array<const char*, 5> kAccuracyLevels = {"最低", "低", "標準", "高", "任意"};
inline constexpr std::array<int, 4> kLevelDivisions = {1, 2, 4, 8};

}  // namespace vibration

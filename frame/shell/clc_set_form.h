#pragma once
// The calculation conditions and units dialog (計算条件・単位設定) without
// its window: the frame's lists, accuracies and switches on the suite's
// form (common/engineering/calc_settings_form.h), what OK hands back, and
// what a change of them leaves stale.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "common/engineering/calc_settings_form.h"
#include "common/picture_settings/sheet_cell.h"
#include "frame/shell/settings_values.h"

namespace frame {

inline constexpr std::array<std::string_view, 4> kDeflectionUnitItems{"mm:deg", "cm:deg", "mm:rad", "cm:rad"};
inline constexpr std::array<std::string_view, 4> kForceUnitItems{"kgf", "t", "N", "kN"};
inline constexpr std::array<std::string_view, 3> kLengthUnitItems{"mm", "cm", "m"};
inline constexpr std::array<std::string_view, 5> kAccuracyItems{"最低", "低", "標準", "高", "任意"};
// Divisions of a member: at least one (the calculation asks before too
// many), at most what the setting's Integer holds.
inline constexpr std::int16_t kMinDivisions = 1, kMaxDivisions = 32767;

// The number of a digits-only box as the dialog stores it.
using picture_settings::DigitsBoxValue;

// The dialog's values of these: the unit lists ComboTanY, ComboTanLoad and
// ComboTanLen, the Pa switch, the accuracy found by its name (a name the
// list does not hold opens on kClcSetFallbackAccuracy, "標準") with its
// divisions, the significant digits and the switches ChkCompStress and
// ChkReForceFlg. planeBuild: the plane frame always includes Z in the
// total reaction, so its switch is shown unticked and cannot be changed.
inline constexpr int kClcSetFallbackAccuracy = 2;
engineering::CalcSettingsValues ClcSetDialogValues(const ClcSetValues& current, bool planeBuild);

// OK's values put back together. Divisions without a number store 0 (the
// calculation takes that as 1); the significant digits are kept within
// the suite's bounds (engineering::kMinSigDigits..kMaxSigDigits).
ClcSetValues ClcSetFromDialog(const engineering::CalcSettingsValues& chosen);

// What an OK changed, for what must be dropped with it: a unit change
// converts the model (its undo snapshots no longer fit), a change of the
// accuracy, the divisions or the stress combination makes the results of
// the patterns stale, the others change only how results read.
struct ClcSetChanges {
  bool Units = false;
  bool Analysis = false;
  bool Display = false;
  bool Any() const { return Units || Analysis || Display; }
};
ClcSetChanges CompareClcSet(const ClcSetValues& before, const ClcSetValues& after);

}  // namespace frame

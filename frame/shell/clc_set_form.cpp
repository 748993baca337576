/*
 * Converts the stored calculation conditions into the values of the dialog, and back after OK.
 * ClcSetDialogValues fills the lists, texts and switches, ClcSetFromDialog reads them again under
 * the same control names, and CompareClcSet sorts the differences into units, analysis and
 * display. Nothing is kept between the calls, so the caller holds the values from before the
 * dialog for the comparison.
 */
#include "frame/shell/clc_set_form.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "common/basic/number_text.h"

namespace frame {

namespace {

// In the order of kAccuracyItems: "標準" at index 2 pairs with "4". "任意", the fifth accuracy, has no
// fixed count here.
constexpr std::array<const char*, 4> kDivisionsOfAccuracy{"1", "2", "4", "8"};

std::int16_t ClampDigits(std::int16_t digits) { return std::clamp(digits, engineering::kMinSigDigits, engineering::kMaxSigDigits); }

template <std::size_t N>
std::vector<std::string> Items(const std::array<std::string_view, N>& items) {
  return {items.begin(), items.end()};
}

}  // namespace

namespace {

// The accuracy is found by its name; a name the list does not hold opens on
// the standard accuracy.
int AccuracyNamed(const std::string& name) {
  const auto named = std::find(kAccuracyItems.begin(), kAccuracyItems.end(), name);
  return named != kAccuracyItems.end() ? static_cast<int>(named - kAccuracyItems.begin()) : kClcSetFallbackAccuracy;
}

}  // namespace

engineering::CalcSettingsValues ClcSetDialogValues(const ClcSetValues& current, bool planeBuild) {
  engineering::CalcSettingsValues v;
  v.Units = {{"ComboTanY", Items(kDeflectionUnitItems), current.Deflection},
             {"ComboTanLoad", Items(kForceUnitItems), current.Force},
             {"ComboTanLen", Items(kLengthUnitItems), current.Length}};
  // Stored flags count as on only when they are exactly 1; ClcSetFromDialog writes back 1 or 0.
  v.Pascal = current.Pascal == 1;
  v.AccuracyItems = Items(kAccuracyItems);
  v.FixedDivisions = {kDivisionsOfAccuracy.begin(), kDivisionsOfAccuracy.end()};
  v.Accuracy = AccuracyNamed(current.AccuracyName);
  v.DivisionsText = std::to_string(current.Divisions);
  v.MinDivisions = kMinDivisions;
  v.MaxDivisions = kMaxDivisions;
  v.SigDigitsText = std::to_string(current.SigDigits);
  v.Switches = {{"ChkCompStress", current.CompStress == 1, true},
                {"ChkReForceFlg", !planeBuild && current.ExcludeZ == 1, !planeBuild}};
  return v;
}

ClcSetValues ClcSetFromDialog(const engineering::CalcSettingsValues& chosen) {
  ClcSetValues v;
  // The control names must match those given in ClcSetDialogValues, as they are the only link
  // between a list and its field.
  v.Deflection = static_cast<std::int16_t>(chosen.UnitIndex("ComboTanY"));
  v.Force = static_cast<std::int16_t>(chosen.UnitIndex("ComboTanLoad"));
  v.Length = static_cast<std::int16_t>(chosen.UnitIndex("ComboTanLen"));
  v.Pascal = chosen.Pascal ? 1 : 0;
  v.Accuracy = static_cast<std::int16_t>(chosen.Accuracy);
  v.AccuracyName = chosen.AccuracyName();
  // A negative count is raised to 0; kMinDivisions is not applied here.
  v.Divisions = std::max<std::int16_t>(DigitsBoxValue(chosen.DivisionsText), 0);
  v.ExcludeZ = chosen.SwitchOn("ChkReForceFlg") ? 1 : 0;
  // A digit count outside the bounds is stored as the nearer bound rather than refused.
  v.SigDigits = ClampDigits(DigitsBoxValue(chosen.SigDigitsText));
  v.CompStress = chosen.SwitchOn("ChkCompStress") ? 1 : 0;
  return v;
}

ClcSetChanges CompareClcSet(const ClcSetValues& before, const ClcSetValues& after) {
  ClcSetChanges c;
  c.Units = before.Deflection != after.Deflection || before.Force != after.Force || before.Length != after.Length;
  // Index and name are compared separately, so a difference in either one marks the results stale.
  c.Analysis = before.Accuracy != after.Accuracy || before.AccuracyName != after.AccuracyName ||
               before.Divisions != after.Divisions || before.CompStress != after.CompStress;
  c.Display = before.Pascal != after.Pascal || before.ExcludeZ != after.ExcludeZ || before.SigDigits != after.SigDigits;
  return c;
}

}  // namespace frame

#include "frame/shell/clc_set_form.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "common/basic/number_text.h"

namespace frame {

namespace {

constexpr std::array<const char*, 4> kDivisionsOfAccuracy{"1", "2", "4", "8"};

std::int16_t ClampDigits(std::int16_t digits) { return std::clamp(digits, kMinSigDigits, kMaxSigDigits); }

}  // namespace

namespace {

// The accuracy is found by its name; a name the list does not hold opens on
// the standard accuracy.
int AccuracyNamed(const std::string& name) {
  const auto named = std::find(kAccuracyItems.begin(), kAccuracyItems.end(), name);
  return named != kAccuracyItems.end() ? static_cast<int>(named - kAccuracyItems.begin()) : 2;
}

}  // namespace

ClcSetForm::ClcSetForm(const ClcSetValues& current, bool planeBuild)
    : Deflection(current.Deflection),
      Force(current.Force),
      Length(current.Length),
      Pascal(current.Pascal == 1),
      CompStress(current.CompStress == 1),
      ExcludeZ(!planeBuild && current.ExcludeZ == 1),
      SigDigitsText(std::to_string(current.SigDigits)),
      accuracy_({kDivisionsOfAccuracy.begin(), kDivisionsOfAccuracy.end()}, AccuracyNamed(current.AccuracyName),
                std::to_string(current.Divisions)),
      planeBuild_(planeBuild) {}

ClcSetValues ClcSetForm::Ok() const {
  ClcSetValues v;
  v.Deflection = Deflection;
  v.Force = Force;
  v.Length = Length;
  v.Pascal = Pascal ? 1 : 0;
  v.Accuracy = static_cast<std::int16_t>(accuracy_.Level());
  v.AccuracyName = std::string(kAccuracyItems[static_cast<std::size_t>(accuracy_.Level())]);
  v.Divisions = std::max<std::int16_t>(DigitsBoxValue(accuracy_.DivisionsText()), 0);
  v.ExcludeZ = ExcludeZ ? 1 : 0;
  v.SigDigits = ClampDigits(DigitsBoxValue(SigDigitsText));
  v.CompStress = CompStress ? 1 : 0;
  return v;
}

ClcSetChanges CompareClcSet(const ClcSetValues& before, const ClcSetValues& after) {
  ClcSetChanges c;
  c.Units = before.Deflection != after.Deflection || before.Force != after.Force || before.Length != after.Length;
  c.Analysis = before.Accuracy != after.Accuracy || before.AccuracyName != after.AccuracyName ||
               before.Divisions != after.Divisions || before.CompStress != after.CompStress;
  c.Display = before.Pascal != after.Pascal || before.ExcludeZ != after.ExcludeZ || before.SigDigits != after.SigDigits;
  return c;
}

}  // namespace frame

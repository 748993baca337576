#pragma once
// The calculation conditions and units dialog (計算条件・単位設定) without
// its window: the lists, the accuracy that writes the divisions, the
// enabling of the boxes, and what OK hands back. The Qt dialog only shows
// these values and passes the user's edits in.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "common/engineering/accuracy_choice.h"
#include "common/picture_settings/sheet_cell.h"
#include "frame/shell/settings_values.h"

namespace frame {

inline constexpr std::array<std::string_view, 4> kDeflectionUnitItems{"mm:deg", "cm:deg", "mm:rad", "cm:rad"};
inline constexpr std::array<std::string_view, 4> kForceUnitItems{"kgf", "t", "N", "kN"};
inline constexpr std::array<std::string_view, 3> kLengthUnitItems{"mm", "cm", "m"};
inline constexpr std::array<std::string_view, 5> kAccuracyItems{"最低", "低", "標準", "高", "任意"};

// The bounds of the significant digits: below 3 the numbers say too
// little, beyond 15 a double has no more digits to show.
inline constexpr std::int16_t kMinSigDigits = 3;
inline constexpr std::int16_t kMaxSigDigits = 15;

// The number of a digits-only box as the dialog stores it.
using picture_settings::DigitsBoxValue;

class ClcSetForm {
 public:
  // planeBuild: the plane frame always includes Z in the total reaction,
  // so its switch is shown unticked and cannot be changed.
  ClcSetForm(const ClcSetValues& current, bool planeBuild);

  std::int16_t Deflection = 0, Force = 0, Length = 0;
  bool Pascal = false;
  bool CompStress = false;
  bool ExcludeZ = false;
  std::string SigDigitsText;

  int AccuracyIndex() const { return accuracy_.Level(); }
  const std::string& DivisionsText() const { return accuracy_.DivisionsText(); }
  bool DivisionsEnabled() const { return accuracy_.DivisionsEnabled(); }
  bool ExcludeZEnabled() const { return !planeBuild_; }

  // Choosing an accuracy writes its divisions into the box; "任意" keeps
  // the box's text and lets the user edit it.
  void ChooseAccuracy(int index) { accuracy_.Choose(index); }
  // The user's text of the divisions box (taken only while it is enabled).
  void EditDivisions(std::string text) { accuracy_.Edit(std::move(text)); }

  // OK: the values to apply. Divisions without a number store 0 (the
  // calculation takes that as 1); the significant digits are kept within
  // kMinSigDigits..kMaxSigDigits.
  ClcSetValues Ok() const;

 private:
  engineering::AccuracyChoice accuracy_;
  bool planeBuild_;
};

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

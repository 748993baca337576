#pragma once
// The calculation-settings and units dialog (計算条件・単位設定, the design's
// form ClcSet) without its window, as every program shows it: its unit
// lists (each a control of the program's layout, its items, the item
// chosen), the Pa display switch ChkPascal, the accuracy ComboSeido whose
// fixed levels write their divisions into TxtBunkatu and disable it while
// "任意" lets the user type them, the significant digits TxtFnYuko, and the
// program's further switches. The program hands in its values taken apart
// into these and puts OK's values back together with its own bounds; the
// dialog only shows the form and passes the user's edits in.

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "common/engineering/accuracy_choice.h"

namespace engineering {

// The bounds of the significant digits TxtFnYuko: below 3 the numbers say
// too little, beyond 15 a double has no more digits to show.
inline constexpr std::int16_t kMinSigDigits = 3;
inline constexpr std::int16_t kMaxSigDigits = 15;

// A list of the dialog: its control's name, its items, the item chosen.
struct CalcSettingsList {
  std::string Name;
  std::vector<std::string> Items;
  int Index = 0;
};

// A switch of the program's own: its control's name, whether it is ticked
// and whether the user may change it.
struct CalcSettingsSwitch {
  std::string Name;
  bool On = false;
  bool Enabled = true;
};

struct CalcSettingsValues {
  std::vector<CalcSettingsList> Units;
  bool Pascal = false;
  // The accuracy levels, "任意" last, and the divisions of the fixed ones.
  std::vector<std::string> AccuracyItems;
  std::vector<std::string> FixedDivisions;
  int Accuracy = 0;
  std::string DivisionsText;
  // The divisions the program can hold: the box takes these bounds.
  std::int16_t MinDivisions = 0, MaxDivisions = 32767;
  std::string SigDigitsText;
  std::vector<CalcSettingsSwitch> Switches;

  // The item chosen in the unit list of that name (0 for a name it lacks),
  // and whether the switch of that name is ticked.
  int UnitIndex(std::string_view name) const;
  bool SwitchOn(std::string_view name) const;
  // The chosen accuracy level's item.
  std::string AccuracyName() const;
};

class CalcSettingsForm {
 public:
  // Opens on the values: an item outside its list shows the list's first
  // one, and an accuracy outside its list the level `fallbackAccuracy`,
  // whose divisions then show when it is a fixed level.
  CalcSettingsForm(CalcSettingsValues values, int fallbackAccuracy);

  const CalcSettingsValues& Values() const { return values_; }

  int AccuracyIndex() const { return accuracy_.Level(); }
  const std::string& DivisionsText() const { return accuracy_.DivisionsText(); }
  bool DivisionsEnabled() const { return accuracy_.DivisionsEnabled(); }

  // Choosing a fixed accuracy writes its divisions into the box and
  // disables it; "任意" keeps the box's text and enables it.
  void ChooseAccuracy(int index) { accuracy_.Choose(index); }
  // The user's text of the divisions box (taken only while it is enabled).
  void EditDivisions(std::string text) { accuracy_.Edit(std::move(text)); }

  // The user's other choices: a unit list's item, the Pa switch, a switch
  // of the program's (one it may not change keeps its value), the
  // significant digits' text.
  void ChooseUnit(std::string_view name, int index);
  void SetPascal(bool on) { values_.Pascal = on; }
  void SetSwitch(std::string_view name, bool on);
  void SetSigDigitsText(std::string text) { values_.SigDigitsText = std::move(text); }

  // OK: what the controls show, for the program to put together.
  CalcSettingsValues Ok() const;

 private:
  CalcSettingsValues values_;
  AccuracyChoice accuracy_;
};

}  // namespace engineering

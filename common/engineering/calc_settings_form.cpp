/*
 * Holds the state of the settings dialog from the opening values to the values OK returns. Unit
 * lists, switches and plain texts are edited in values_, while the accuracy level and its
 * divisions text are edited in accuracy_ alone. Ok joins the two, so until then the copies of
 * those two fields in values_ stay as they were opened.
 */
#include "common/engineering/calc_settings_form.h"

#include <algorithm>
#include <utility>

namespace engineering {

namespace {

int ShownAccuracy(const CalcSettingsValues& v, int fallback) {
  const int levels = static_cast<int>(v.AccuracyItems.size());
  return v.Accuracy >= 0 && v.Accuracy < levels ? v.Accuracy : fallback;
}

CalcSettingsValues ShownValues(CalcSettingsValues v) {
  for (CalcSettingsList& list : v.Units) {
    // An empty list also ends up with index 0, so index 0 does not prove that there is an item.
    if (list.Index < 0 || list.Index >= static_cast<int>(list.Items.size())) list.Index = 0;
  }
  return v;
}

}  // namespace

int CalcSettingsValues::UnitIndex(std::string_view name) const {
  const auto list = std::find_if(Units.begin(), Units.end(), [name](const CalcSettingsList& l) { return l.Name == name; });
  return list != Units.end() ? list->Index : 0;
}

bool CalcSettingsValues::SwitchOn(std::string_view name) const {
  const auto s =
      std::find_if(Switches.begin(), Switches.end(), [name](const CalcSettingsSwitch& w) { return w.Name == name; });
  return s != Switches.end() && s->On;
}

std::string CalcSettingsValues::AccuracyName() const {
  return Accuracy >= 0 && Accuracy < static_cast<int>(AccuracyItems.size())
             ? AccuracyItems[static_cast<std::size_t>(Accuracy)]
             : std::string();
}

// values_ must stay declared before accuracy_: members are initialised in declaration order, and
// accuracy_ is built from values_ after the move.
CalcSettingsForm::CalcSettingsForm(CalcSettingsValues values, int fallbackAccuracy)
    : values_(ShownValues(std::move(values))),
      accuracy_(values_.FixedDivisions, ShownAccuracy(values_, fallbackAccuracy), values_.DivisionsText) {}

void CalcSettingsForm::ChooseUnit(std::string_view name, int index) {
  for (CalcSettingsList& list : values_.Units) {
    if (list.Name == name && index >= 0 && index < static_cast<int>(list.Items.size())) list.Index = index;
  }
}

void CalcSettingsForm::SetSwitch(std::string_view name, bool on) {
  for (CalcSettingsSwitch& s : values_.Switches) {
    if (s.Name == name && s.Enabled) s.On = on;
  }
}

CalcSettingsValues CalcSettingsForm::Ok() const {
  CalcSettingsValues v = values_;
  v.Accuracy = accuracy_.Level();
  v.DivisionsText = accuracy_.DivisionsText();
  return v;
}

}  // namespace engineering

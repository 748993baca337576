#pragma once
// Values of controls as the forms read and write them: check boxes and
// options as 16-bit settings, lists filled without raising their events,
// options switched off.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class QAbstractButton;
class QComboBox;
class QRadioButton;

namespace platform {

// A check box or option as the settings keep it: 1 when checked, else 0.
std::int16_t BoxValue(const QAbstractButton* box);

// Sets an option button on or off. Switching an option off leaves its group
// with none selected, as forms do for modes that the user can leave.
void SetOptionValue(QRadioButton* option, bool on);

// Selects option `index` of a group (0-based) without raising its events;
// an index outside the group selects none, which an exclusive group does not
// allow by itself.
void SelectOption(std::span<QRadioButton* const> options, int index);
// The index of a group's selected option; -1 when none is selected.
int SelectedOption(std::span<QRadioButton* const> options);

// Replaces a list's items without raising its change events.
void SetComboItems(QComboBox* combo, const std::vector<std::string>& items);
// The same from a table of texts.
void SetComboItems(QComboBox* combo, std::span<const std::string_view> items);
// The items "1" to count of a list of node or member numbers.
std::vector<std::string> NumberItems(int count);

}  // namespace platform

#pragma once
// The launcher's own files in the work folder, which no other program reads:
// its state ZENK.MNU (window position and the two check boxes) and the update
// reminder UPDATE.INI (whether it is on, its interval and the date it was
// last shown). Both are one value a line. A file that is missing, cannot be
// read or holds a value that is not one of its values gives the defaults
// for what it lacks, so that no file of the launcher keeps the suite from
// starting.

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/startup/settings_lines.h"

namespace launcher {

inline constexpr const char* kStateFile = "ZENK.MNU";
inline constexpr const char* kUpdateFile = "UPDATE.INI";

struct LauncherState {
  double Left = 0;  // window's left edge, twips
  double Top = 0;   // window's top edge, twips
  std::int16_t ChkEnd = 0;   // 1: the launcher closes after a start
  std::int16_t Spare = 0;    // line 4: written, never used, keeps line 5 in place
  std::int16_t ChkInfo = 1;  // 1: the information pane is shown
  bool operator==(const LauncherState&) const = default;
};

// The state as stored; what the file lacks or holds wrongly (a check value
// other than 0 or 1, a position that is not a finite number) is the default.
// The position is read into the screen's range (ClampToScreen), so that
// what was read can always be written back: a position the file holds
// beyond every screen (the largest double, whose 15-digit text would read
// back as too large) never reaches the writer.
LauncherState ReadLauncherState(const std::string& path, double screenWidthTwips, double screenHeightTwips);
startup::SettingsSaveResult WriteLauncherState(const std::string& path, const LauncherState& state);

// A position left of or above the screen, or beyond its width or height,
// becomes 0 (the window then opens at that screen edge); so does one that
// is not a finite number.
void ClampToScreen(LauncherState& state, double screenWidthTwips, double screenHeightTwips);

using Date = std::chrono::year_month_day;

// The local calendar date of now.
Date Today();
// The date as the files keep it: "2024/11/20".
std::string ShortDateText(const Date& date);
// A date of the files: year, month and day separated by "/" or "-", anything
// from a first "(" on dropped ("2024/11/20(水)"); none for any other text.
std::optional<Date> ParseShortDate(std::string_view text);

// The reminder's intervals (IntervalDays of 0 to 5).
inline constexpr int kIntervalChoices = 6;

struct UpdateSettings {
  std::int16_t AutoUpdate = 0;     // 1: the update reminder is on
  std::int16_t IntervalIndex = 0;  // 0..5: the reminder's interval
  Date LastCheck{};                // when the reminder was last shown
  bool operator==(const UpdateSettings&) const = default;
};

// The interval of index: index × 5 days, 0 giving 1 and more than 20
// giving 30 (1, 5, 10, 15, 20, 30 for 0..5).
int IntervalDays(int index);

struct UpdateFileRead {
  bool Found = false;
  UpdateSettings Settings;
};
// The reminder's settings; values missing or out of their range read as
// off, index 0 and today.
UpdateFileRead ReadUpdateSettings(const std::string& path, const Date& today);
startup::SettingsSaveResult WriteUpdateSettings(const std::string& path, const UpdateSettings& settings);

// Every line of each file with what it holds and its range.
std::vector<startup::SettingsField> LauncherStateFields();
std::vector<startup::SettingsField> UpdateSettingsFields();

// The reminder is on and its interval has passed since the last check.
bool UpdateReminderDue(const UpdateSettings& settings, const Date& today);

}  // namespace launcher

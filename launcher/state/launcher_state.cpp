/*
 * Reads and writes the launcher's two settings files and decides when the update reminder is due.
 * StateLayout and UpdateLayout each name the lines of one file once, and that one list drives the
 * reader, the writer and the field table, so the three cannot disagree on order. Dates go through
 * ShortDateText on the way out and ParseShortDate on the way in.
 */
#include "launcher/state/launcher_state.h"

#include <cstdio>
#include <ctime>
#include <exception>

#include "common/basic/number_text.h"

namespace launcher {

namespace {

// The lines of ZENK.MNU, for the writer and the reader alike.
template <class V>
void StateLayout(LauncherState& s, V& v) {
  // The order of these calls is the order of the lines in the file. Moving or removing one would
  // shift the meaning of later lines in files already saved.
  v(s.Left, startup::kWindowTwipsDouble), v(s.Top, startup::kWindowTwipsDouble);
  v(s.ChkEnd, startup::kSwitch), v(s.Spare), v(s.ChkInfo, startup::kSwitch);
}

// The lines of UPDATE.INI; the date is a text of its own.
template <class V>
void UpdateLayout(UpdateSettings& s, V& v) {
  v(s.AutoUpdate, startup::kSwitch), v(s.IntervalIndex, startup::Choice(kIntervalChoices));
  v(startup::CustomLine{[&s] { return ShortDateText(s.LastCheck); },
                        [&s](const std::string& line) {
                          // A line that is no date leaves LastCheck as the caller set it, which is
                          // today in ReadUpdateSettings.
                          if (const std::optional<Date> date = ParseShortDate(line)) s.LastCheck = *date;
                        }});
}

// A run of digits at text[at], as a number; none when there is none or it is
// too long to be a part of a date.
std::optional<int> DigitsAt(std::string_view text, std::size_t& at) {
  const std::size_t start = at;
  int value = 0;
  while (at < text.size() && text[at] >= '0' && text[at] <= '9' && at - start < 4) {
    value = value * 10 + (text[at] - '0');
    ++at;
  }
  // A fifth digit refuses the whole number instead of splitting it: "12024" stops after 1202, sees
  // the 4 and gives none.
  if (at == start || (at < text.size() && text[at] >= '0' && text[at] <= '9')) return std::nullopt;
  return value;
}

}  // namespace

LauncherState ReadLauncherState(const std::string& path, double screenWidthTwips, double screenHeightTwips) {
  const LauncherState defaults;
  LauncherState read;
  try {
    startup::ReadSettingsFile(path, nullptr, [&](auto& reader) { StateLayout(read, reader); });
  } catch (const std::exception&) {
    // read may be half filled when the exception arrives, so the untouched defaults are returned
    // in its place.
    return defaults;
  }
  ClampToScreen(read, screenWidthTwips, screenHeightTwips);
  return read;
}

startup::SettingsSaveResult WriteLauncherState(const std::string& path, const LauncherState& state) {
  // The layout takes a reference it could change, because the reader shares it, so a const state
  // has to be copied first. WriteUpdateSettings does the same.
  LauncherState copy = state;
  return startup::SaveSettingsFile(path, [&](startup::SettingsFileWriter& w) { StateLayout(copy, w); });
}

void ClampToScreen(LauncherState& state, double screenWidthTwips, double screenHeightTwips) {
  // Written as a negated range so that a NaN, for which every comparison is false, also becomes 0.
  // Both ends are allowed: at a width of 28800, 28800 stays and 28801 becomes 0.
  if (!(state.Left >= 0 && state.Left <= screenWidthTwips)) state.Left = 0;
  if (!(state.Top >= 0 && state.Top <= screenHeightTwips)) state.Top = 0;
}

Date Today() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  // tm_year counts from 1900 and tm_mon from 0, so November 2024 arrives as 124 and 10.
  return Date{std::chrono::year{local.tm_year + 1900}, std::chrono::month{static_cast<unsigned>(local.tm_mon + 1)},
              std::chrono::day{static_cast<unsigned>(local.tm_mday)}};
}

std::string ShortDateText(const Date& date) {
  char text[16];
  std::snprintf(text, sizeof text, "%04d/%02u/%02u", static_cast<int>(date.year()),
                static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()));
  return text;
}

std::optional<Date> ParseShortDate(std::string_view text) {
  // The cut comes before the trimming, so that a space left in front of the "(" is removed as
  // well.
  if (const std::size_t paren = text.find('('); paren != std::string_view::npos) text = text.substr(0, paren);
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  std::size_t at = 0;
  int parts[3] = {};
  char separator = 0;
  for (int i = 0; i < 3; ++i) {
    if (i > 0) {
      if (at >= text.size() || (text[at] != '/' && text[at] != '-')) return std::nullopt;
      // Both separators must be the same: "2024/11-20" is refused.
      if (separator != 0 && text[at] != separator) return std::nullopt;
      separator = text[at++];
    }
    const std::optional<int> part = DigitsAt(text, at);
    if (!part) return std::nullopt;
    parts[i] = *part;
  }
  // Text after the day is refused, and so is a year below 1000: "24/11/20" gives none and not the
  // year 24.
  if (at != text.size() || parts[0] < 1000) return std::nullopt;
  const Date date{std::chrono::year{parts[0]}, std::chrono::month{static_cast<unsigned>(parts[1])},
                  std::chrono::day{static_cast<unsigned>(parts[2])}};
  // The parts are only known to be numbers so far; ok() refuses days the calendar lacks, such as
  // 2023/2/29.
  if (!date.ok()) return std::nullopt;
  return date;
}

int IntervalDays(int index) {
  const int days = index * 5;
  if (days <= 0) return 1;
  if (days > 20) return 30;
  return days;
}

UpdateFileRead ReadUpdateSettings(const std::string& path, const Date& today) {
  UpdateFileRead result;
  UpdateSettings read;
  read.LastCheck = today;
  try {
    result.Found = startup::ReadSettingsFile(path, nullptr, [&](auto& reader) { UpdateLayout(read, reader); }).FileFound;
  } catch (const std::exception&) {
    read = UpdateSettings{};
    // Values read before the exception are dropped, and today is set again because a fresh
    // UpdateSettings does not hold it. Found stays false in this case.
    read.LastCheck = today;
  }
  result.Settings = read;
  return result;
}

startup::SettingsSaveResult WriteUpdateSettings(const std::string& path, const UpdateSettings& settings) {
  UpdateSettings copy = settings;
  return startup::SaveSettingsFile(path, [&](startup::SettingsFileWriter& w) { UpdateLayout(copy, w); });
}

// Runs the layout over a table instead of a file, so a line added to StateLayout shows up here by
// itself. s only gives the layout something to refer to.
std::vector<startup::SettingsField> LauncherStateFields() {
  startup::SettingsFieldTable table;
  LauncherState s;
  StateLayout(s, table);
  return table.Fields();
}

std::vector<startup::SettingsField> UpdateSettingsFields() {
  startup::SettingsFieldTable table;
  UpdateSettings s;
  UpdateLayout(s, table);
  return table.Fields();
}

bool UpdateReminderDue(const UpdateSettings& settings, const Date& today) {
  if (settings.AutoUpdate != 1) return false;
  // Going through sys_days counts real days across month ends: from 2024/11/20 to 2024/12/05 is
  // 15, which is due at index 3. A last check later than today gives a negative count and is not
  // due.
  const auto days = (std::chrono::sys_days{today} - std::chrono::sys_days{settings.LastCheck}).count();
  return days >= IntervalDays(settings.IntervalIndex);
}

}  // namespace launcher

#pragma once
// The history copies that calculations leave in the work folder, as the
// history dialog lists and deletes them (every program of the suite names
// them the same way behind its own prefix). A copy is named program prefix +
// "YYMMDDHHNNSS" + "_" + data file name without extension + ".ct$"; only
// names of that shape that begin with this build's prefix are history
// copies (the undo snapshots and the temporary result file share the
// extension but not the prefix).

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace history {

// The options of the history copies, which each program keeps in its
// settings file and the history dialog changes.
struct HistoryOptions {
  std::int16_t AutoSave = 0;    // ChkAutoSave(0): a copy at every calculation of changed data
  std::int16_t AutoDelete = 0;  // ChkAutoSave(1): copies past the age deleted when the dialog opens
  std::int16_t KeepDays = 0;    // ComboDay: the index of the age
  std::int16_t DateStyle = 0;   // OptTimeDsp: 0 "年月日時分秒", 1 "/：区切り"
  bool operator==(const HistoryOptions&) const = default;
};

inline constexpr std::string_view kHistExtension = ".ct$";

// The ages offered by ComboDay, in days, and their list texts (the number
// right-aligned in two characters, then "日").
inline constexpr int kHistKeepDayChoices[] = {1, 2, 3, 4, 5, 6, 7, 10, 15, 20, 30};
inline constexpr int kHistKeepDaysDefault = 2;  // 3 days
std::vector<std::string> HistKeepDayTexts();

// True when name is a plain file name (no folder part) that begins with
// prefix and ends with ".ct$".
bool IsHistoryCopyName(std::string_view name, std::string_view prefix);

// The copy's date from the six characters after the prefix (20YY, MM, DD);
// nothing when they are not a valid date.
std::optional<std::chrono::year_month_day> HistoryCopyDate(std::string_view name, std::string_view prefix);

// The copy's name without prefix and extension: "YYMMDDHHNNSS_name".
std::string HistoryCopyStem(std::string_view name, std::string_view prefix);

// Date-and-time text of a stamp "YYMMDDHHNNSS": style 0 "YY年MM月DD日 HH時NN分SS秒",
// style 1 "YY/MM/DD  HH:NN:SS".
std::string HistDateText(std::string_view stamp, int style);

// The list entry of copy number: the label ("No" + number, padded or cut to
// six characters), the date-and-time text, two blanks and the data file
// name.
std::string HistEntryText(int number, std::string_view name, std::string_view prefix, int style);

struct CalcHistoryScan {
  std::vector<std::string> HistFiles;  // the listed copies, newest (highest name) first
  std::vector<std::string> Deleted;    // copies left out because of their age
};

// Lists the history copies of workDir. With deleteAfterDays, every copy
// whose date lies at least that many calendar days before today is deleted
// and left out of the list (also when the deletion failed). A copy whose
// name carries no valid date is never deleted for its age. Folder errors
// give an empty list.
CalcHistoryScan ScanCalcHistory(const std::string& workDir, const std::string& prefix,
                                std::optional<int> deleteAfterDays, std::chrono::sys_days today);

// Deletes one copy of the work folder. Refuses (false) a name that is not a
// history copy of this prefix, so no text from elsewhere can name another
// file; false too when the file could not be deleted.
bool DeleteHistoryCopy(const std::string& workDir, std::string_view prefix, std::string_view name);

// Today's date by the local clock.
std::chrono::sys_days LocalToday();

}  // namespace history

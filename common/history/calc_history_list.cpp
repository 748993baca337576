#include "common/history/calc_history_list.h"

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <system_error>

#include "common/basic/string_functions.h"

namespace history {

namespace fs = std::filesystem;

std::vector<std::string> HistKeepDayTexts() {
  std::vector<std::string> texts;
  for (int days : kHistKeepDayChoices) {
    std::string n = std::to_string(days);
    if (n.size() < 2) n.insert(0, 2 - n.size(), ' ');
    texts.push_back(n + "日");
  }
  return texts;
}

bool IsHistoryCopyName(std::string_view name, std::string_view prefix) {
  if (prefix.empty() || name.size() <= prefix.size() + kHistExtension.size()) return false;
  if (name.find('/') != std::string_view::npos || name.find('\\') != std::string_view::npos) return false;
  return name.substr(0, prefix.size()) == prefix && name.substr(name.size() - kHistExtension.size()) == kHistExtension;
}

std::string HistoryCopyStem(std::string_view name, std::string_view prefix) {
  std::string s = basic::Mid(name, basic::Len(prefix) + 1);
  const std::size_t len = basic::Len(s);
  return basic::Left(s, len >= 4 ? len - 4 : 0);
}

std::optional<std::chrono::year_month_day> HistoryCopyDate(std::string_view name, std::string_view prefix) {
  const std::string stem = HistoryCopyStem(name, prefix);
  if (stem.size() < 6 || !std::all_of(stem.begin(), stem.begin() + 6, [](char c) { return c >= '0' && c <= '9'; })) {
    return std::nullopt;
  }
  const auto two = [&](int at) { return (stem[at] - '0') * 10 + (stem[at + 1] - '0'); };
  const std::chrono::year_month_day date{std::chrono::year(2000 + two(0)), std::chrono::month(two(2)),
                                         std::chrono::day(two(4))};
  if (!date.ok()) return std::nullopt;
  return date;
}

std::string HistDateText(std::string_view stamp, int style) {
  const auto part = [&](int start) { return basic::Mid(stamp, start, 2); };
  if (style == 1) {
    return part(1) + "/" + part(3) + "/" + part(5) + "  " + part(7) + ":" + part(9) + ":" + part(11);
  }
  return part(1) + "年" + part(3) + "月" + part(5) + "日 " + part(7) + "時" + part(9) + "分" + part(11) + "秒";
}

std::string HistEntryText(int number, std::string_view name, std::string_view prefix, int style) {
  const std::string label = basic::Left("No" + std::to_string(number) + "     ", 6);
  const std::string s = HistoryCopyStem(name, prefix);
  return label + HistDateText(basic::Left(s, 12), style) + "  " + basic::Mid(s, 14);
}

CalcHistoryScan ScanCalcHistory(const std::string& workDir, const std::string& prefix,
                                std::optional<int> deleteAfterDays, std::chrono::sys_days today) {
  CalcHistoryScan scan;
  std::vector<std::string> names;
  std::error_code ec;
  for (fs::directory_iterator it(workDir, ec), end; !ec && it != end; it.increment(ec)) {
    std::error_code typeError;
    if (!it->is_regular_file(typeError)) continue;
    std::string name = it->path().filename().string();
    if (IsHistoryCopyName(name, prefix)) names.push_back(std::move(name));
  }

  std::vector<std::string> kept;
  for (std::string& name : names) {
    if (deleteAfterDays) {
      const auto date = HistoryCopyDate(name, prefix);
      if (date && (today - std::chrono::sys_days(*date)).count() >= *deleteAfterDays) {
        DeleteHistoryCopy(workDir, prefix, name);
        scan.Deleted.push_back(std::move(name));
        continue;
      }
    }
    kept.push_back(std::move(name));
  }
  std::sort(kept.begin(), kept.end(), std::greater<>());
  scan.HistFiles = std::move(kept);
  std::sort(scan.Deleted.begin(), scan.Deleted.end());
  return scan;
}

bool DeleteHistoryCopy(const std::string& workDir, std::string_view prefix, std::string_view name) {
  if (workDir.empty() || !IsHistoryCopyName(name, prefix)) return false;
  const fs::path target = fs::path(workDir) / fs::path(std::string(name));
  std::error_code ec;
  const fs::file_status status = fs::symlink_status(target, ec);
  if (ec || fs::is_directory(status)) return false;
  return fs::remove(target, ec) && !ec;
}

std::chrono::sys_days LocalToday() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return std::chrono::sys_days(std::chrono::year_month_day(std::chrono::year(local.tm_year + 1900),
                                                           std::chrono::month(local.tm_mon + 1),
                                                           std::chrono::day(local.tm_mday)));
}

}  // namespace history

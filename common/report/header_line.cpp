/*
 * Builds one line of text from a file name, a pattern name and a date that the caller passes in,
 * so the line itself reads no clock.
 */
#include "common/report/header_line.h"

#include "common/text/split_fields.h"

namespace report {

std::tm LocalDate() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return local;
}

std::string MakeFileNameDateLine(const ReportSettings& settings, const std::string& fileName,
                                 const std::string& patternName, const std::tm& today) {
  std::string name = text::CutExtension(fileName);
  if (!patternName.empty()) name += "(" + patternName + ")";
  std::string line;
  if (!name.empty() && settings.ChkFile == 1) line = settings.TxtDeli[0] + name + settings.TxtDeli[1];
  if (settings.Chkdate == 1) {
    if (!line.empty()) line += settings.TxtDeli[2];
    // tm_year counts from 1900 and tm_mon from 0: 124, 2 and day 5 give 2024/3/5.
    line += std::to_string(today.tm_year + 1900) + "/" + std::to_string(today.tm_mon + 1) + "/" +
            std::to_string(today.tm_mday);
  }
  return line;
}

}  // namespace report

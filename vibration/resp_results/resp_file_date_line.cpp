/*
 * Puts the name part together first, then the date, so that either can be absent without leaving a
 * stray delimiter.
 */
#include "vibration/resp_results/resp_file_date_line.h"

namespace vibration {

std::string MakeFileNameDateLine(const FileDateLineSettings& settings, const std::string& resultFileName,
                                 const std::string& dataFileName, const std::tm& today) {
  std::string name = resultFileName;
  if (name.empty() && dataFileName != "NO_NAME") name = dataFileName;
  std::string line;
  if (!name.empty() && settings.HeaderFile == 1) line = settings.Delimiters[0] + name + settings.Delimiters[1];
  if (settings.HeaderDate != 1) return line;
  // Added only between two parts; a date alone starts with its year.
  if (!line.empty()) line += settings.Delimiters[2];
  // tm_mon counts from 0, and nothing is padded: month 2 prints as 3.
  return line + std::to_string(today.tm_year + 1900) + "/" + std::to_string(today.tm_mon + 1) + "/" +
         std::to_string(today.tm_mday);
}

}  // namespace vibration

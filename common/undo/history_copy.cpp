/*
 * Formats a calendar time into the name of a model copy and touches no file.
 */
#include "common/undo/history_copy.h"

#include <cstdio>

#include "common/text/split_fields.h"

namespace undo {

std::string CalcHistoryName(const std::string& programPrefix, const std::string& dataFileName, const std::tm& now) {
  char stamp[64];
  // A tm_year of 126 gives 2026 % 100 = 26; tm_mon counts from 0.
  std::snprintf(stamp, sizeof stamp, "%02d%02d%02d%02d%02d%02d", (now.tm_year + 1900) % 100, now.tm_mon + 1,
                now.tm_mday, now.tm_hour, now.tm_min, now.tm_sec);
  return programPrefix + stamp + "_" + text::CutExtension(dataFileName) + ".ct$";
}

}  // namespace undo

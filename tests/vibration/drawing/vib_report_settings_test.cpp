// The header line both vibration programs' outputs carry
// ("ファイル名，作成日付"): each switch and delimiter, the result file the
// caption names before the structure's data file, and no name for a
// structure handed over without one.

#include <gtest/gtest.h>

#include <ctime>

#include "vibration/drawing/vib_report_settings.h"
#include "vibration/exchange/vib_settings_file.h"

namespace vibration::picture {
namespace {

VibSettingsCommon HeaderSettings(std::int16_t file, std::int16_t date, std::array<std::string, 3> delimiters) {
  VibSettingsCommon s;
  s.HeaderFile = file;
  s.HeaderDate = date;
  s.Delimiters = std::move(delimiters);
  return s;
}

TEST(VibHeaderLine, EachSwitchAndDelimiter) {
  std::tm day{};
  day.tm_year = 2026 - 1900;
  day.tm_mon = 11;
  day.tm_mday = 16;
  std::tm jan{};
  jan.tm_year = 2026 - 1900;
  jan.tm_mon = 0;
  jan.tm_mday = 5;
  const struct {
    VibSettingsCommon s;
    const char *result, *data;
    const std::tm* today;
    const char* line;
  } cases[] = {
      {{}, "Test.ZR12", "Bridge01.ZS12", &day, "[Test.ZR12]-2026/12/16"},
      {{}, "", "Bridge01.ZS12", &day, "[Bridge01.ZS12]-2026/12/16"},
      {{}, "", "NO_NAME", &day, "2026/12/16"},
      {HeaderSettings(0, 1, {"[", "]", "-"}), "Test.ZR12", "", &day, "2026/12/16"},
      {HeaderSettings(1, 0, {"[", "]", "-"}), "Test.ZR12", "", &day, "[Test.ZR12]"},
      {HeaderSettings(0, 0, {"[", "]", "-"}), "Test.ZR12", "", &day, ""},
      {HeaderSettings(1, 1, {"<", ">", " "}), "Test.ZR12", "", &day, "<Test.ZR12> 2026/12/16"},
      {{}, "a - [b].ZM12", "", &jan, "[a - [b].ZM12]-2026/1/5"},
  };
  for (const auto& c : cases) EXPECT_EQ(HeaderLineOf(c.s, c.result, c.data, *c.today), c.line) << c.line;
}

}  // namespace
}  // namespace vibration::picture

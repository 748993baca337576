/*
 * Checks how MakeFileNameDateLine joins a model name without its extension, a pattern in
 * parentheses and a date into one line, and that LocalDate gives a plausible day.
 */
#include "common/report/header_line.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace report {
namespace {

TEST(FileNameDateLine, NamesTheFileThePatternAndTheDate) {
  std::tm today{};
  // std::tm counts years from 1900 and months from 0, so 2026/1/9 is held as 126, 0 and 9.
  today.tm_year = 2026 - 1900;
  today.tm_mon = 0;
  today.tm_mday = 9;
  struct Case {
    const char* name;  // the name the caption gives the model
    const char* pattern;
    int file, date;
    const char* line;
  };
  const Case cases[] = {
      {"門形.ZS12", "長期", 1, 1, "<門形(長期)> 2026/1/9"},
      {"門形.ZS12", "", 1, 0, "<門形>"},
      {"", "長期", 1, 0, "<(長期)>"},
      {"", "", 1, 1, "2026/1/9"},
      {"a.ZS12", "p", 0, 0, ""},
      // Names that a caption read back would have cut wrongly.
      {"a] (読み取り b.csv", "", 1, 0, "<a] (読み取り b>"},
      {"x - [y].ZS12", "", 1, 0, "<x - [y]>"},
      {"frame01", "", 1, 0, "<frame01>"},
  };
  for (const Case& c : cases) {
    ReportSettings s;
    s.ChkFile = static_cast<std::int16_t>(c.file);
    s.Chkdate = static_cast<std::int16_t>(c.date);
    // The third delimiter stands only between two parts: with neither name nor pattern, the date
    // comes out without a leading space.
    s.TxtDeli = {"<", ">", " "};
    EXPECT_EQ(MakeFileNameDateLine(s, c.name, c.pattern, today), c.line) << c.name;
  }
}

TEST(FileNameDateLine, LocalDateIsACalendarDate) {
  const std::tm today = LocalDate();
  EXPECT_GT(today.tm_year, 100);
  EXPECT_GE(today.tm_mday, 1);
  EXPECT_LE(today.tm_mon, 11);
}

}  // namespace
}  // namespace report

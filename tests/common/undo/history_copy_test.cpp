// Names of the calculation history copies.

#include "common/undo/history_copy.h"

#include <gtest/gtest.h>


namespace undo {
namespace {

// std::tm counts years from 1900 and months from 0, so January 2025 is stored as 125 and 0.
// Weekday, day of the year and daylight saving stay zero.
std::tm At(int year, int month, int day, int hour, int minute, int second) {
  std::tm t{};
  t.tm_year = year - 1900;
  t.tm_mon = month - 1;
  t.tm_mday = day;
  t.tm_hour = hour;
  t.tm_min = minute;
  t.tm_sec = second;
  return t;
}

TEST(CalcHistoryName, PrefixStampAndNameWithoutExtension) {
  struct Case {
    const char* prefix;
    const char* file;
    std::tm now;
    const char* expected;
  };
  // The stamp is year, month, day, hour, minute and second at two digits each: 31 January 2025,
  // 14:05:09 gives 250131140509. Only the last extension goes, so a.b.ZS12 keeps a.b, and an empty
  // name leaves the underscore after the stamp.
  const Case cases[] = {
      {"ZENK3D12_", "frame1.ZS12", At(2025, 1, 31, 14, 5, 9), "ZENK3D12_250131140509_frame1.ct$"},
      {"ZENK2D12_", "plane.ZP12", At(2000, 12, 1, 0, 0, 0), "ZENK2D12_001201000000_plane.ct$"},
      {"ZENK3D12_", "", At(2025, 1, 31, 23, 59, 59), "ZENK3D12_250131235959_.ct$"},  // never saved
      {"ZENK3D12_", "old.CSV", At(2025, 1, 31, 14, 5, 9), "ZENK3D12_250131140509_old.ct$"},
      {"ZENK3D12_", "noext", At(2025, 1, 31, 14, 5, 9), "ZENK3D12_250131140509_noext.ct$"},
      {"ZENK3D12_", "a.b.ZS12", At(2025, 1, 31, 14, 5, 9), "ZENK3D12_250131140509_a.b.ct$"},
      {"ZENK3D12_", "架構－ｸﾛｰﾝ.ZS12", At(2025, 1, 31, 14, 5, 9), "ZENK3D12_250131140509_架構－ｸﾛｰﾝ.ct$"},
  };
  for (const Case& c : cases) EXPECT_EQ(CalcHistoryName(c.prefix, c.file, c.now), c.expected);
}

// The stamp is no finer than a second, so two copies of one file within the same second share a
// name; a caller cannot count on a distinct name for each call.
TEST(CalcHistoryName, TheSameSecondGivesTheSameNameTheNextAnother) {
  const std::string a = CalcHistoryName("ZENK3D12_", "f.ZS12", At(2025, 3, 4, 5, 6, 7));
  EXPECT_EQ(a, CalcHistoryName("ZENK3D12_", "f.ZS12", At(2025, 3, 4, 5, 6, 7)));
  EXPECT_NE(a, CalcHistoryName("ZENK3D12_", "f.ZS12", At(2025, 3, 4, 5, 6, 8)));
}

TEST(CalcHistoryName, CurrentFileNameKeepsItsExtension) {
  const std::string current = "frame1.ZS12";
  EXPECT_EQ(CalcHistoryName("ZENK3D12_", current, At(2025, 1, 31, 14, 5, 9)), "ZENK3D12_250131140509_frame1.ct$");
  EXPECT_EQ(current, "frame1.ZS12");
}

}  // namespace
}  // namespace undo

/*
 * Checks how calculation copies are recognised by file name, shown as list entries, sorted, aged
 * and deleted. Everything is read from the name: prefix, twelve digits of date and time, an
 * underscore, the data name and the extension. Each scan gets the current day as an argument, so
 * results do not depend on the clock. The tests that touch files work in a temporary folder and
 * compare its contents afterwards.
 */
#include "common/history/calc_history_list.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "tests/support/temp_folder.h"

namespace history {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono;

constexpr const char* kPrefix = "ZENK3D12_";

// The stream is a temporary and closes at the end of the statement, so the file is complete before
// a scan looks at the folder.
void Touch(const fs::path& path) { std::ofstream(path) << "x"; }

// Directory iteration has no fixed order; the sorted set makes the comparison independent of it.
// Subfolders are included in the names.
std::set<std::string> FilesIn(const fs::path& folder) {
  std::set<std::string> names;
  for (const auto& e : fs::directory_iterator(folder)) names.insert(e.path().filename().string());
  return names;
}

TEST(CalcHistoryListTest, EntryTextsInBothStylesAndLabelWidths) {
  const std::string name = "ZENK3D12_250131140509_frame1.ct$";
  EXPECT_EQ(HistEntryText(1, name, kPrefix, 0), "No1   25年01月31日 14時05分09秒  frame1");
  EXPECT_EQ(HistEntryText(1, name, kPrefix, 1), "No1   25/01/31  14:05:09  frame1");
  EXPECT_EQ(HistEntryText(12, name, kPrefix, 1).substr(0, 6), "No12  ");
  // The number label takes six characters and is cut, not widened: "No1234567" becomes "No1234",
  // and the "25" after it is already the year.
  EXPECT_EQ(HistEntryText(1234567, name, kPrefix, 1).substr(0, 8), "No123425");
  // A data name with Japanese characters and an underscore stays whole.
  EXPECT_EQ(HistEntryText(2, "ZENK3D12_250131140509_門形_2.ct$", kPrefix, 1), "No2   25/01/31  14:05:09  門形_2");

  const std::vector<std::string> days = HistKeepDayTexts();
  ASSERT_EQ(days.size(), 11u);
  EXPECT_EQ(days[0], " 1日");
  // The default is a position in this list, not a number of days.
  EXPECT_EQ(days[kHistKeepDaysDefault], " 3日");
  EXPECT_EQ(days[7], "10日");
  EXPECT_EQ(days[10], "30日");
}

// The two-digit year counts from 2000, and the date must exist in the calendar. Letters among the
// digits or too few digits give no date instead of an error.
TEST(CalcHistoryListTest, DateFromTheName) {
  EXPECT_EQ(HistoryCopyDate("ZENK3D12_250131140509_frame1.ct$", kPrefix), year_month_day(2025y / 1 / 31));
  EXPECT_EQ(HistoryCopyDate("ZENK3D12_240229000000_a.ct$", kPrefix), year_month_day(2024y / 2 / 29));
  EXPECT_FALSE(HistoryCopyDate("ZENK3D12_250229000000_a.ct$", kPrefix));  // no 29 February in 2025
  EXPECT_FALSE(HistoryCopyDate("ZENK3D12_25ab31000000_a.ct$", kPrefix));
  EXPECT_FALSE(HistoryCopyDate("ZENK3D12_2501.ct$", kPrefix));
}

TEST(CalcHistoryListTest, ListsOnlyThisBuildsCopiesNewestFirst) {
  testsupport::TempFolder work("calc_history");
  const fs::path dir = work.Path();
  for (const char* name : {"ZENK3D12_250205090000_a.ct$", "ZENK3D12_250205110000_a.ct$", "ZENK3D12_250205100000_b.ct$",
                           "ZENK3D12_250101000000_old.ct$", "ZENK2D12_250205120000_a.ct$", "TmpResult.ct$",
                           "ZENK3DTMP_1A2BU1.ct$", "ZENK3D12_RECENT.MNU"}) {
    Touch(dir / name);
  }
  // A folder is not listed even when its name fits the pattern completely.
  fs::create_directory(dir / "ZENK3D12_250205130000_dir.ct$");

  // Without a number of days to keep, the scan deletes nothing, so the eight files and the folder
  // are all still there: nine entries.
  const CalcHistoryScan scan = ScanCalcHistory(dir.string(), kPrefix, std::nullopt, sys_days(2025y / 2 / 5));
  EXPECT_EQ(scan.HistFiles, (std::vector<std::string>{"ZENK3D12_250205110000_a.ct$", "ZENK3D12_250205100000_b.ct$",
                                                      "ZENK3D12_250205090000_a.ct$", "ZENK3D12_250101000000_old.ct$"}));
  EXPECT_TRUE(scan.Deleted.empty());
  EXPECT_EQ(FilesIn(dir).size(), 9u);

  // A missing folder gives an empty list, also when a limit is set.
  EXPECT_TRUE(ScanCalcHistory((dir / "missing").string(), kPrefix, 1, sys_days(2025y / 2 / 5)).HistFiles.empty());
}

TEST(CalcHistoryListTest, DeletesByCalendarAgeOnlyMatchingCopies) {
  testsupport::TempFolder work("calc_history");
  const fs::path dir = work.Path();
  // One second before midnight on 7 February is only slightly more than two days before 10
  // February begins, yet it counts as three because dates are compared without the time.
  const char* exactly3 = "ZENK3D12_250207235959_a.ct$";  // 3 calendar days before 10 February
  const char* days2 = "ZENK3D12_250208000000_a.ct$";
  const char* future = "ZENK3D12_250301000000_a.ct$";
  const char* noDate = "ZENK3D12_25xx07000000_a.ct$";
  const char* otherBuild = "ZENK2D12_240101000000_a.ct$";
  for (const char* name : {exactly3, days2, future, noDate, otherBuild, "TmpResult.ct$"}) Touch(dir / name);

  const CalcHistoryScan scan = ScanCalcHistory(dir.string(), kPrefix, 3, sys_days(2025y / 2 / 10));
  EXPECT_EQ(scan.Deleted, std::vector<std::string>{exactly3});
  // The order is that of the names, descending: "25xx" comes before "2503" because letters sort
  // after digits. A copy without a readable date stays listed and is not deleted, and neither is
  // one dated in the future.
  EXPECT_EQ(scan.HistFiles, (std::vector<std::string>{noDate, future, days2}));
  EXPECT_EQ(FilesIn(dir), (std::set<std::string>{days2, future, noDate, otherBuild, "TmpResult.ct$"}));

  // One day later the 2-day-old copy has reached the limit too.
  EXPECT_EQ(ScanCalcHistory(dir.string(), kPrefix, 3, sys_days(2025y / 2 / 11)).Deleted, std::vector<std::string>{days2});
}

TEST(CalcHistoryListTest, DeleteHistoryCopyRefusesAnyOtherName) {
  testsupport::TempFolder work("calc_history");
  const fs::path dir = work.Path();
  fs::create_directory(dir / "sub");
  Touch(dir / "sub" / "ZENK3D12_x.ct$");
  Touch(dir / "TmpResult.ct$");
  Touch(dir / "ZENK3D12_250101000000_a.ct$");
  // Besides a wrong prefix or extension, the refused names include ones with a path separator of
  // either kind and one with nothing between prefix and extension.
  for (const char* name : {"TmpResult.ct$", "sub/ZENK3D12_x.ct$", "ZENK3D12_/../TmpResult.ct$", "ZENK3D12_..\\x.ct$",
                           "ZENK3D12_.ct$", "ZENK3D12_250101000000_a.ct", "ZENK2D12_250101000000_a.ct$", ""}) {
    SCOPED_TRACE(name);
    EXPECT_FALSE(DeleteHistoryCopy(dir.string(), kPrefix, name));
  }
  // An empty prefix would match every name, so it is refused even for a copy that exists.
  EXPECT_FALSE(DeleteHistoryCopy(dir.string(), "", "ZENK3D12_250101000000_a.ct$"));
  EXPECT_EQ(FilesIn(dir).size(), 3u);

  EXPECT_TRUE(DeleteHistoryCopy(dir.string(), kPrefix, "ZENK3D12_250101000000_a.ct$"));
  EXPECT_FALSE(fs::exists(dir / "ZENK3D12_250101000000_a.ct$"));
  EXPECT_FALSE(DeleteHistoryCopy(dir.string(), kPrefix, "ZENK3D12_250101000000_a.ct$"));  // already gone
}

}  // namespace
}  // namespace history

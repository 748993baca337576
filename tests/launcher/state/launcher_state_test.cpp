/*
 * Tests the two small text files the launcher keeps, one for its window state and one for the
 * update reminder, along with the date and screen arithmetic behind them. Both files hold one
 * value a line, and both readers return usable values for whatever they find, replacing bad lines
 * one by one. The tests therefore write a file, either through the writer or as raw bytes, read it
 * back and compare whole structs. Today's date and the screen size are passed in, so the results
 * do not depend on the machine.
 */
#include "launcher/state/launcher_state.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "common/textfile/text_file.h"
#include "tests/support/temp_folder.h"

namespace launcher {
namespace {

namespace fs = std::filesystem;
using std::chrono::day;
using std::chrono::month;
using std::chrono::year;

// Writes the bytes unconverted, so that line ends, NULs and sequences invalid in the code page
// reach the reader exactly as given. An earlier file is replaced.
void WriteBytes(const fs::path& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }

TEST(LauncherStateFileTest, RoundTripWritesOneValueALine) {
  testsupport::TempFolder tmp("zenk_launcher_state");
  const std::string path = (tmp.Path() / kStateFile).string();
  const LauncherState state{1234.5, 600, 1, 0, 0};
  ASSERT_TRUE(WriteLauncherState(path, state).Ok);
  // A blank before a number that is not negative, CR LF after each line.
  EXPECT_EQ(textfile::ReadTextFile(path), " 1234.5\r\n 600\r\n 1\r\n 0\r\n 0\r\n");
  EXPECT_EQ(ReadLauncherState(path, 15360, 11520), state);
  // Writing accepts negative positions as they are; it is the reading that brings -1440 and -30000
  // to 0.
  const LauncherState negative{-1440, -30000, 0, 0, 1};
  ASSERT_TRUE(WriteLauncherState(path, negative).Ok);
  EXPECT_EQ(ReadLauncherState(path, 15360, 11520), (LauncherState{0, 0, 0, 0, 1})) << "read onto the screen";
  EXPECT_EQ(ReadLauncherState(path, 0, 0), (LauncherState{0, 0, 0, 0, 1}));
}

// Whatever the file holds, the launcher starts: what it lacks or cannot be
// one of its values is the default (left and top 0, ChkEnd 0, ChkInfo 1).
TEST(LauncherStateFileTest, MalformedFilesGiveTheDefaults) {
  testsupport::TempFolder tmp("zenk_launcher_state");
  const fs::path path = tmp.Path() / kStateFile;
  struct Case {
    const char* what;
    // A string and not a pointer, because the binary case contains NUL bytes and has to be built
    // with its length of 6.
    std::string bytes;
    LauncherState expected;
  };
  // Each line is judged alone, so good values survive beside bad ones. In "check value 3" the
  // position 300, 450 stays while the 3 becomes 0 and the 2 becomes 1. The fourth value is not
  // held to 0 or 1: a 7 is kept.
  const Case cases[] = {
      {"empty", "", {0, 0, 0, 0, 1}},
      {"two lines", " 300\r\n 450\r\n", {300, 450, 0, 0, 1}},
      {"check value 3", " 300\r\n 450\r\n 3\r\n 0\r\n 2\r\n", {300, 450, 0, 0, 1}},
      {"words", "left\r\ntop\r\nyes\r\n\r\nno\r\n", {0, 0, 0, 0, 1}},
      {"values with commas", "1,2\r\n3\r\n1\r\n7\r\n0\r\n", {0, 3, 1, 7, 0}},
      {"overflowing check", " 0\r\n 0\r\n 99999\r\n 0\r\n 0\r\n", {0, 0, 0, 0, 0}},
      {"overflowing position", "1E+400\r\n 0\r\n", {0, 0, 0, 0, 1}},
      {"not code page 932", "\xff\xfe\x81\r\n\x80\r\n", {0, 0, 0, 0, 1}},
      {"binary", std::string("\0\0\0\r\n\0", 6), {0, 0, 0, 0, 1}},
  };
  for (const Case& c : cases) {
    WriteBytes(path, c.bytes);
    EXPECT_EQ(ReadLauncherState(path.string(), 15360, 11520), c.expected) << c.what;
  }
  fs::remove(path);
  EXPECT_EQ(ReadLauncherState(path.string(), 15360, 11520), LauncherState{}) << "missing";
  fs::create_directory(path);
  EXPECT_EQ(ReadLauncherState(path.string(), 15360, 11520), LauncherState{}) << "a folder in its place";
}

// A position the file holds beyond every screen, up to the largest double
// (whose 15-digit text reads back as too large), is read onto the screen,
// so that the state read can be written back and every later save works.
TEST(LauncherStateFileTest, PositionsAreReadIntoTheScreensRange) {
  testsupport::TempFolder tmp("zenk_launcher_state");
  const std::string path = (tmp.Path() / kStateFile).string();
  // The limits themselves are valid, so 15360 and 11520 are kept, while 20000 is read as 0 and not
  // as 15360. The other coordinate is not touched by this.
  const struct {
    const char* lines;
    double left, top;
  } cases[] = {
      {"1.7976931348623157E+308\r\n-1.7976931348623157E+308\r\n 1\r\n 0\r\n 1\r\n", 0, 0},
      {" 20000\r\n 900\r\n", 0, 900},
      {" 15360\r\n 11520\r\n 1\r\n 0\r\n 1\r\n", 15360, 11520},
  };
  for (const auto& c : cases) {
    WriteBytes(path, c.lines);
    const LauncherState read = ReadLauncherState(path, 15360, 11520);
    EXPECT_EQ(read.Left, c.left) << c.lines;
    EXPECT_EQ(read.Top, c.top) << c.lines;
    ASSERT_TRUE(WriteLauncherState(path, read).Ok) << c.lines;
    // Reading the saved state again must change nothing, or the window would move from one start
    // to the next.
    EXPECT_EQ(ReadLauncherState(path, 15360, 11520), read) << c.lines;
  }
}

TEST(LauncherStateFileTest, PositionsOffTheScreenOpenAtItsEdge) {
  struct Case {
    double left, top;
    double expectedLeft, expectedTop;
  };
  const Case cases[] = {
      {20000, 3000, 0, 3000},  // beyond a 15360-twip wide screen
      {1000, 12000, 1000, 0},  // below an 11520-twip high screen
      {-48000, -48000, 0, 0},  // closed while minimised
      {15360, 11520, 15360, 11520},
  };
  for (const Case& c : cases) {
    LauncherState s;
    s.Left = c.left;
    s.Top = c.top;
    // Each axis is checked by itself. A value below 0 or above its limit becomes 0, so {20000,
    // 3000} opens at {0, 3000}.
    ClampToScreen(s, 15360, 11520);
    EXPECT_EQ(s.Left, c.expectedLeft) << c.left;
    EXPECT_EQ(s.Top, c.expectedTop) << c.top;
  }
}

TEST(UpdateSettingsTest, DatesOfTheFile) {
  struct Case {
    const char* text;
    std::optional<Date> expected;
  };
  // The year needs four digits, month and day may have one, and both separators must be the same.
  // A weekday in brackets and surrounding blanks are ignored, but other trailing text is refused.
  // The day must exist: 2025 is no leap year, so its 29 February fails.
  const Case cases[] = {
      {"2024/11/20(水)", Date{year{2024}, month{11}, day{20}}},
      {"2024/11/20", Date{year{2024}, month{11}, day{20}}},
      {"2024/1/5", Date{year{2024}, month{1}, day{5}}},
      {"2025-02-28", Date{year{2025}, month{2}, day{28}}},
      {" 2024/11/20 ", Date{year{2024}, month{11}, day{20}}},
      {"2025/02/29", std::nullopt},
      {"2024/13/01", std::nullopt},
      {"2024/11-20", std::nullopt},
      {"24/11/20", std::nullopt},
      {"2024/11/20x", std::nullopt},
      {"", std::nullopt},
      {"(2024/11/20)", std::nullopt},
      {"20241120", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(ParseShortDate(c.text), c.expected) << c.text;
  EXPECT_EQ(ShortDateText(Date{year{2024}, month{3}, day{7}}), "2024/03/07");
}

TEST(UpdateSettingsTest, IntervalsAndWhenTheReminderIsDue) {
  const int days[] = {1, 5, 10, 15, 20, 30};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(IntervalDays(i), days[i]) << i;
  const Date today{year{2024}, month{11}, day{20}};
  struct Case {
    std::int16_t flag, index;
    Date last;
    bool due;
  };
  // The reminder is due once the days since the last date reach the interval. From 21 October to
  // 20 November it is 10 + 20 = 30 days, which meets index 5. A date after today gives a negative
  // count, here -11, and is not due.
  const Case cases[] = {
      {1, 2, Date{year{2024}, month{11}, day{11}}, false},  // 9 days of 10
      {1, 2, Date{year{2024}, month{11}, day{10}}, true},   // 10 days
      {1, 0, Date{year{2024}, month{11}, day{19}}, true},
      {1, 0, today, false},
      {1, 5, Date{year{2024}, month{10}, day{21}}, true},  // 30 days across a month
      {0, 0, Date{year{2020}, month{1}, day{1}}, false},  // off: never
      {1, 1, Date{year{2024}, month{12}, day{1}}, false},  // a date after today
  };
  for (const Case& c : cases) {
    EXPECT_EQ(UpdateReminderDue(UpdateSettings{c.flag, c.index, c.last}, today), c.due)
        << c.flag << " " << c.index << " " << ShortDateText(c.last);
  }
}

TEST(UpdateSettingsTest, FileRoundTripAndBadValues) {
  testsupport::TempFolder tmp("zenk_launcher_update");
  const fs::path path = tmp.Path() / kUpdateFile;
  const Date today{year{2024}, month{11}, day{20}};
  EXPECT_FALSE(ReadUpdateSettings(path.string(), today).Found);
  // Without a file the reminder is off and the last date is today, so switching it on starts a
  // full interval.
  EXPECT_EQ(ReadUpdateSettings(path.string(), today).Settings, (UpdateSettings{0, 0, today}));

  const UpdateSettings settings{1, 3, Date{year{2024}, month{9}, day{1}}};
  ASSERT_TRUE(WriteUpdateSettings(path.string(), settings).Ok);
  // The numbers get a leading blank but the date does not, and its month is padded to two digits.
  EXPECT_EQ(textfile::ReadTextFile(path.string()), " 1\r\n 3\r\n2024/09/01\r\n");
  const UpdateFileRead read = ReadUpdateSettings(path.string(), today);
  EXPECT_TRUE(read.Found);
  EXPECT_EQ(read.Settings, settings);

  struct Case {
    const char* bytes;
    UpdateSettings expected;
  };
  // Here too each line falls back alone: flag 3, index 9 and "yesterday" become 0, 0 and today. In
  // the next case the flag 1 is kept although the index is negative and the date line is absent.
  const Case cases[] = {
      {" 1\r\n 2\r\n2024/11/10(日)\r\n", {1, 2, Date{year{2024}, month{11}, day{10}}}},
      {" 3\r\n 9\r\nyesterday\r\n", {0, 0, today}},
      {" 1\r\n-1\r\n", {1, 0, today}},
      {"", {0, 0, today}},
  };
  for (const Case& c : cases) {
    WriteBytes(path, c.bytes);
    EXPECT_EQ(ReadUpdateSettings(path.string(), today).Settings, c.expected) << c.bytes;
  }
}

}  // namespace
}  // namespace launcher

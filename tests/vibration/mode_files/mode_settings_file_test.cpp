// The mode program's last-run settings file: the defaults' lines, a round
// trip of changed settings (a folder and a title with commas, a comment of
// two lines), a file cut after line 45, and a comment longer than 300
// lines.

#include <gtest/gtest.h>

#include "tests/vibration/image_size_lines.h"
#include "vibration/mode_files/mode_settings_file.h"

namespace vibration::mode {
namespace {

TEST(ModeSettingsFile, DefaultsAndTheirLines) {
  const ModeSettings d = DefaultModeSettings("/work", 15360, 11520);
  // The expected size is the arguments less a margin: 15360 - 100 = 15260 across and 11520 - 600 =
  // 10920 down.
  EXPECT_EQ(d.Window[2], 15260);
  EXPECT_EQ(d.Window[3], 10920);
  EXPECT_EQ(d.CsvFolder, "/work/Sample");
  const std::vector<std::string> lines = ModeSettingsLines(d);
  // Indices 0 to 81 hold the values; the comment starts at index 82 and takes one line even when
  // empty.
  ASSERT_EQ(lines.size(), 83u);  // 82 values and an empty comment
  EXPECT_EQ(lines[2], " 15260");
  EXPECT_EQ(lines[8], "/work/Sample");
  // Numbers are written with a leading blank and no zero before the point; text fields such as the
  // "10" below stand as they are.
  EXPECT_EQ(lines[18], " .4");
  EXPECT_EQ(lines[39], "低");
  EXPECT_EQ(lines[44], "10");
  EXPECT_EQ(lines[62], "250");
  EXPECT_EQ(lines[81], "-");
  EXPECT_EQ(lines[82], "");
}

TEST(ModeSettingsFile, PictureSizesAreHeldToTheirBoxesRangesWhereRead) {
  using S = ModeSettings;
  testsupport::ExpectImageSizesHeldWhereRead<S>(
      DefaultModeSettings("/work", 15360, 11520),
      {&S::ModeSize, &S::AxesSize, &S::MemberAxesSize, &S::SupportSize, &S::SectionSize, &S::NodeDotSize, &S::MassSize},
      &S::SectionSize, ModeSettingsLines, [](textfile::LineSource& in, S& s) { ReadModeSettingsLines(in, s); });
}

TEST(ModeSettingsFile, ChangedSettingsComeBack) {
  ModeSettings s = DefaultModeSettings("/work", 15360, 11520);
  // 9000.5 is exact in a float, so the read value can be compared with EXPECT_EQ.
  s.Window = {120, 240, 9000.5f, 7000};
  s.ResultFolder = "/home/a, b/結果";
  s.LineSpacing = 0.6f;
  s.AccuracyIndex = 4;
  s.AccuracyName = "任意";
  s.Divisions = 6;
  s.DampMassRate = "5";
  s.DampStiffRate = "2.5";
  s.FrameDelay = "25";
  s.GlobalAxes = 3;
  s.ModeColour = {"0", "128", "255"};
  s.Title = "門型, 振動";
  s.Delimiters = {"<", ">", "/"};
  s.Comment = "一行目\r\n二行目";
  textfile::LineSource in("QxMode12.MNU", ModeSettingsLines(s));
  // Starts from another folder and screen size, so a value the reader fails to set shows up as a
  // difference.
  ModeSettings r = DefaultModeSettings("/elsewhere", 1000, 1000);
  ReadModeSettingsLines(in, r);
  // Comparing the written lines covers every written setting at once; the checks below catch a
  // value lost alike in both writings.
  EXPECT_EQ(ModeSettingsLines(r), ModeSettingsLines(s));
  EXPECT_EQ(r.Window[2], 9000.5f);
  EXPECT_EQ(r.ResultFolder, "/home/a, b/結果");
  EXPECT_EQ(r.Title, "門型, 振動");
  EXPECT_EQ(r.Comment, "一行目\r\n二行目");
  EXPECT_EQ(r.Divisions, 6);
}

TEST(ModeSettingsFile, ShortFilesAndLongComments) {
  ModeSettings s = DefaultModeSettings("/work", 15360, 11520);
  s.FrameDelay = "40";
  s.ZoomMode = 1;
  s.Title = "題";
  std::vector<std::string> lines = ModeSettingsLines(s);
  // Keeps indices 0 to 44. ZoomMode and Title were changed above, so finding 0 and "" proves they
  // were not read.
  lines.resize(45);
  textfile::LineSource in("QxMode12.MNU", lines);
  ModeSettings r;
  ReadModeSettingsLines(in, r);
  EXPECT_EQ(r.FrameDelay, "40");
  EXPECT_EQ(r.ZoomMode, 0) << "after line 45 the defaults stand";
  EXPECT_EQ(r.Title, "");
  EXPECT_EQ(r.CsvFolder, "/work/Sample");

  std::string comment;
  // The break goes between numbers only, giving exactly 320 lines with none empty at the end.
  for (int i = 1; i <= 320; ++i) comment += (i > 1 ? "\r\n" : "") + std::to_string(i);
  s.Comment = comment;
  textfile::LineSource big("QxMode12.MNU", ModeSettingsLines(s));
  ModeSettings c;
  ReadModeSettingsLines(big, c);
  EXPECT_EQ(c.Comment.substr(c.Comment.size() - 5), "\r\n300");
  EXPECT_EQ(c.Comment.substr(0, 3), "1\r\n");
}

}  // namespace
}  // namespace vibration::mode

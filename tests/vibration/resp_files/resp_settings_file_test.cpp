// The response program's settings file and its conditions.

#include <gtest/gtest.h>

#include "tests/support/temp_folder.h"
#include "tests/vibration/image_size_lines.h"
#include "vibration/resp_files/resp_settings_file.h"

namespace vibration {
namespace {

// Settings moved away from their defaults, with the texts that are hardest to store: commas,
// quotes inside, a quote at the very start and a comment of several lines. The other cases use it
// as the counterpart of DefaultRespSettings.
RespSettings Changed() {
  RespSettings s = DefaultRespSettings("/w", 15360, 11520);
  s.ResultFolder = "/w/結果,その1";
  s.PdfFolder = "\"引用\"で始まる";
  s.LineSpacing = 0.6f;
  s.NodeGridWidths = {800, 900, 1000, 1100, 1200};
  s.AccuracyIndex = 4;
  s.AccuracyName = "任意";
  s.Divisions = 6;
  s.StaticG = {"0.1", "0", "-1"};
  s.DampMass = "0.5";
  s.ExtForceKind = 60;
  s.AccePatternName = "地震波, 東西";
  s.NsAngle = "-30";
  s.Title = "題, \"名\"";
  s.Delimiters = {"<", ">", " "};
  s.Comment = "一行目\r\n二行目, カンマ\r\n三行目";
  return s;
}

TEST(RespSettingsFile, WritesAndReadsEveryValueBack) {
  testsupport::TempFolder dir("resp_settings");
  const std::string path = (dir.Path() / kRespSettingsFileName).string();
  const RespSettings s = Changed();
  ASSERT_TRUE(SaveRespSettings(path, s).Ok);
  // Starts from another folder and other sizes, so a value that the file does not carry would show
  // up as a difference.
  RespSettings back = DefaultRespSettings("/other", 1, 1);
  ASSERT_TRUE(ReadRespSettings(path, back));
  EXPECT_TRUE(back == s);
  // 128 lines of fixed places, then one line for each line of the comment, three here. An empty
  // comment still takes one line, which gives the 129 of the defaults.
  EXPECT_EQ(RespSettingsLines(s).size(), 128u + 3u);
}

TEST(RespSettingsFile, DefaultsAndAFileThatEndsEarly) {
  const RespSettings d = DefaultRespSettings("/w", 15360, 11520);
  const std::vector<std::string> lines = RespSettingsLines(d);
  ASSERT_EQ(lines.size(), 129u);  // one empty comment line
  // Numbers are written with a blank in front and without a zero before the point, as in " .4",
  // while the texts further down stand as they are.
  EXPECT_EQ(lines[2], " 15260");
  EXPECT_EQ(lines[13], " 8");
  EXPECT_EQ(lines[18], " .4");
  EXPECT_EQ(lines[55], " 1");
  EXPECT_EQ(lines[56], "低");
  EXPECT_EQ(lines[62], "-1");
  EXPECT_EQ(lines[71], "10%");
  EXPECT_EQ(lines[128], "");
  // A file of 60 lines: the first 60 values are its own, the rest default.
  std::vector<std::string> early = RespSettingsLines(Changed());
  early.resize(60);
  textfile::LineSource in("QxResp12.MNU", early);
  RespSettings back = d;
  ReadRespSettingsLines(in, back);
  EXPECT_EQ(back.ResultFolder, "/w/結果,その1");
  EXPECT_EQ(back.AccuracyName, "任意");
  EXPECT_EQ(back.StaticG[0], "0") << "line 61 was not in the file";
  EXPECT_EQ(back.DampMass, "0");
  EXPECT_EQ(back.NodeGridWidths[4], 1200);
  EXPECT_EQ(back.AccuracyIndex, 4);
  EXPECT_EQ(back.Title, "");
  // A comment of more lines than are read back keeps its first ones.
  RespSettings longComment = d;
  // The break is put between the numbers only, so the comment has 305 lines and the last one read
  // back shows where reading stopped: at 300.
  for (int i = 1; i <= 305; ++i) longComment.Comment += (i > 1 ? "\r\n" : "") + std::to_string(i);
  textfile::LineSource in2("QxResp12.MNU", RespSettingsLines(longComment));
  RespSettings back2 = d;
  ReadRespSettingsLines(in2, back2);
  EXPECT_EQ(back2.Comment.substr(back2.Comment.rfind('\n') + 1), "300");
}

// A number of its type beyond what its box or list offers is held where
// it is read: a size or a count at the nearest value offered, a list entry
// or a code at its default.
TEST(RespSettingsFile, NumberBeyondItsRangeIsHeldWhereRead) {
  // One line of the file, counted from 1, is replaced by text. The value is fetched through a
  // function returning double, so that one table can hold fields of different types.
  struct Case {
    int line;
    const char* text;
    double expected;
    double (*value)(const RespSettings&);
  };
  // Sizes and counts go to the nearest end: 20 becomes 10.5, 99 becomes 15, 400 becomes 360. List
  // entries and codes go to their default instead, so 5 for SectionShapes becomes 1. For
  // ExtForceKind, 61 is just past the 60 that Changed() writes and reads back, and -2147483648 is
  // the lowest 32-bit number, whose opposite does not fit the type.
  const Case cases[] = {
      {14, "20", 10.5, [](const RespSettings& s) -> double { return s.FontSize; }},
      {15, "-1", 0, [](const RespSettings& s) -> double { return s.Margins[0]; }},
      {19, "6", 5, [](const RespSettings& s) -> double { return s.LineSpacing; }},
      {20, "4", 0, [](const RespSettings& s) -> double { return s.PrintMode; }},
      {22, "0", 10, [](const RespSettings& s) -> double { return s.ImageScale; }},
      {59, "99", 15, [](const RespSettings& s) -> double { return s.SignificantDigits; }},
      {71, "61", 0, [](const RespSettings& s) -> double { return s.ExtForceKind; }},
      {71, "-2147483648", 0, [](const RespSettings& s) -> double { return s.ExtForceKind; }},
      {81, "-30", 0, [](const RespSettings& s) -> double { return s.ClickRotation; }},
      {82, "400", 360, [](const RespSettings& s) -> double { return s.OffsetAngle; }},
      {92, "3", 0, [](const RespSettings& s) -> double { return s.ElemColour; }},
      {95, "-7", 0, [](const RespSettings& s) -> double { return s.FontSizeIndex; }},
      {106, "5", 1, [](const RespSettings& s) -> double { return s.SectionShapes; }},
  };
  const RespSettings d = DefaultRespSettings("/w", 15360, 11520);
  for (const Case& c : cases) {
    // All other lines keep their defaults, so the replaced line alone decides the value that is
    // checked.
    std::vector<std::string> lines = RespSettingsLines(d);
    lines[static_cast<std::size_t>(c.line - 1)] = c.text;
    textfile::LineSource in("QxResp12.MNU", lines);
    RespSettings back = d;
    ReadRespSettingsLines(in, back);
    EXPECT_DOUBLE_EQ(c.value(back), c.expected) << "line " << c.line << " read as " << c.text;
  }
}

TEST(RespSettingsFile, PictureSizesAreHeldToTheirBoxesRangesWhereRead) {
  using S = RespSettings;
  // The shared check receives the fields as member pointers, along with the writer and the reader,
  // so it needs to know nothing else of this settings type.
  testsupport::ExpectImageSizesHeldWhereRead<S>(
      DefaultRespSettings("/w", 15360, 11520),
      {&S::MaxSize, &S::AxesSize, &S::MemberAxesSize, &S::LoadSize, &S::SupportSize, &S::SectionSize, &S::NodeDotSize,
       &S::MassSize, &S::FlagSize},
      &S::SectionSize, RespSettingsLines, [](textfile::LineSource& in, S& s) { ReadRespSettingsLines(in, s); });
}

TEST(RespConditions, FromAndToTheSettings) {
  RespConditions c;
  // Kind 60 in Changed() comes out as the acceleration template page. The three static
  // accelerations move from places 0 to 2 in the settings to places 1 to 3 in the conditions.
  ConditionsFromSettings(Changed(), c);
  EXPECT_EQ(c.AccuracyIndex, 4);
  EXPECT_EQ(c.Divisions, "6");
  EXPECT_EQ(c.Page, ForcePage::AccelTemplate);
  EXPECT_EQ(c.StaticG[1], "0.1");
  EXPECT_EQ(c.StaticG[3], "-1");
  EXPECT_EQ(c.AccePatternName, "地震波, 東西");
  // A round trip through settings with other defaults: whatever the conditions hold must come back
  // from what SettingsFromConditions wrote.
  RespSettings s = DefaultRespSettings("/w", 1, 1);
  SettingsFromConditions(c, s);
  RespConditions again;
  ConditionsFromSettings(s, again);
  EXPECT_TRUE(again == c);
  // A level other than "任意" sets its divisions; the settings' name wins
  // over their index.
  RespSettings level = Changed();
  // Changed() still carries index 4 and 6 divisions here; the name alone turns them into 3 and 8.
  level.AccuracyName = "高";
  ConditionsFromSettings(level, c);
  EXPECT_EQ(c.AccuracyIndex, 3);
  EXPECT_EQ(c.Divisions, "8");
  // A name the list does not hold: "標準", whatever index was kept.
  level.AccuracyName = "超高";
  level.AccuracyIndex = 1;
  ConditionsFromSettings(level, c);
  EXPECT_EQ(c.AccuracyIndex, 2);
  EXPECT_EQ(c.Divisions, "4");

  // What the Calculate command takes from the boxes.
  RespConditions k;
  k.Page = ForcePage::Fixed;
  // Three different boxes; with the Fixed page the first one, 2, is the time that counts.
  k.CalcTime = {"2", "10", "10"};
  k.StepCount = "400";
  k.ForceRatio = "60%";
  k.WaveKind = 5;
  k.DampMass = "0.25";
  // Text that is no number is taken as 0, and a division count of 0 as 4, so neither box stops the
  // command.
  k.DampStiff = "abc";
  k.Divisions = "0";
  const RespCalcSettings run = SettingsOf(k, "/t/LoadPattern1.csv");
  EXPECT_EQ(run.CalcTime, 2);
  EXPECT_EQ(run.StepCountValue, 400);
  EXPECT_EQ(run.ForceRatioPercent, 60);
  EXPECT_EQ(run.FixedWaveKind, 5);
  EXPECT_EQ(run.DampMass, 0.25);
  EXPECT_EQ(run.DampStiff, 0);
  EXPECT_EQ(run.Divisions, 4);
  // The path was handed over, but the Fixed page uses no template, so it is dropped.
  EXPECT_EQ(run.TemplatePath, "");
  EXPECT_EQ(run.Accel.Static[3], -1);
  // 2 s over 400 steps is 0.005 s. With 0 steps there is nothing to divide by and the text stays
  // empty.
  EXPECT_EQ(FixedStepTimeText(k), "0.005");
  k.StepCount = "0";
  EXPECT_EQ(FixedStepTimeText(k), "");
}

}  // namespace
}  // namespace vibration

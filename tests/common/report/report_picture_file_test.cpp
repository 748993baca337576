// The report picture file: its lines and number forms, the round trip of
// every record kind, the colour table, and what the reader refuses.

#include "common/report/report_picture_file.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "common/textfile/file_error.h"
#include "tests/common/report/picture_record.h"
#include "tests/support/temp_folder.h"

namespace report {
namespace {

using K = PictureRecordKind;
using platform::RGB;

using test::Rec;

// One record of every kind, with numbers of every form the writer has to
// print (negative, below one, exponent form, whole) and texts a comma or a
// quote would cut in a field-wise reader.
ReportPicture EveryKind() {
  ReportPicture p;
  p.Records = {
      Rec(K::Scale, {9015, 6765, -1234.5, 2500, 3750.25, -0.5}),
      Rec(K::FontSize, {12}),
      Rec(K::PenColor, {7}),
      Rec(K::RgbColor, {255, 0, 128}),
      Rec(K::PenWidth, {3}),
      Rec(K::Line, {0.5, -0.25, 1e20, -1.5e-7}),
      Rec(K::Circle, {-12.125, 0, 33.3}),
      Rec(K::Point, {123456789012345, 0.001}),
      Rec(K::Text, {1, 2, 30}, "鉛直,長期 \"1\" ﾊﾟﾀｰﾝ"),
      Rec(K::Text, {-1, -2, 30}, ""),
      Rec(K::FontSize, {10.5}),
      Rec(K::Text, {0, 0, 0}, " 12 , 3 "),
  };
  return p;
}

TEST(ReportPictureFile, EveryRecordKindReadsBackAsWritten) {
  testsupport::TempFolder folder("report_picture_file");
  const std::string path = (folder.Path() / "ZN3DIMG.TMP").string();
  const ReportPicture written = EveryKind();
  WriteReportPicture(path, written);
  const ReportPicture read = ReadReportPicture(path);
  ASSERT_EQ(read.Records.size(), written.Records.size());
  for (std::size_t i = 0; i < read.Records.size(); ++i) {
    SCOPED_TRACE("record " + std::to_string(i));
    EXPECT_EQ(read.Records[i], written.Records[i]);
  }
  // Writing what was read gives the same file.
  EXPECT_EQ(ReportPictureLines(read), ReportPictureLines(written));
  EXPECT_EQ(ScaleOf(read).Right, 3750.25);
}

TEST(ReportPictureFile, LinesAreKeywordThenOneNumberALineAsPrintWritesIt) {
  ReportPicture p;
  p.Records = {Rec(K::Line, {0.5, -0.5, 12, -1.5e-7}), Rec(K::RgbColor, {0, 200, 1e20}),
               Rec(K::Text, {100, -100, 2.25}, "X, Y")};
  const std::vector<std::string> expected{"LINE",  " .5 ",    "-.5 ", " 12 ",  "-1.5E-07 ", "RGBCOLOR", " 0 ",
                                          " 200 ", " 1E+20 ", "TEXT", " 100 ", "-100 ",     " 2.25 ",   "X, Y"};
  EXPECT_EQ(ReportPictureLines(p), expected);
}

TEST(ReportPictureFile, TheFileIsCodePage932WithCrLf) {
  testsupport::TempFolder folder("report_picture_file");
  const std::string path = (folder.Path() / "ZN3DIMG.TMP").string();
  ReportPicture p;
  p.Records = {Rec(K::Scale, {10, 20, 0, 1, 1, 0}), Rec(K::Text, {0, 0, 1}, "荷重ｱ")};
  WriteReportPicture(path, p);
  std::ifstream in(path, std::ios::binary);
  const std::string bytes(std::istreambuf_iterator<char>(in), {});
  const std::string expected = std::string("SCALE\r\n 10 \r\n 20 \r\n 0 \r\n 1 \r\n 1 \r\n 0 \r\n") +
                               "TEXT\r\n 0 \r\n 0 \r\n 1 \r\n" + "\x89\xd7\x8f\x64\xb1\r\n";
  EXPECT_EQ(bytes, expected);
}

TEST(ReportPictureFile, PenColourNumbers) {
  struct Case {
    int number;
    platform::VbColor color;
  };
  const Case cases[] = {{1, RGB(255, 0, 0)},     {2, RGB(255, 255, 0)}, {3, RGB(0, 255, 0)}, {4, RGB(0, 255, 255)},
                        {5, RGB(0, 0, 255)},     {6, RGB(255, 0, 255)}, {7, RGB(0, 0, 0)},   {8, RGB(200, 200, 200)},
                        {9, RGB(240, 240, 240)}, {0, RGB(0, 0, 0)},     {10, RGB(0, 0, 0)},  {-1, RGB(0, 0, 0)}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.number);
    EXPECT_EQ(PenColorToRgb(c.number), c.color);
    // Each colour of the table has its number; black is 7.
    if (c.number >= 1 && c.number <= 9) {
      EXPECT_EQ(PenColorNumber(c.color), c.number);
    }
  }
  EXPECT_EQ(PenColorNumber(RGB(0, 0, 0)), 7);
  EXPECT_EQ(PenColorNumber(RGB(255, 0, 1)), 0);
}

// A TEXT value is the whole line, commas and leading blanks included, even
// where a number line is cut at its first comma.
TEST(ReportPictureFile, TextValuesAreWholeLinesAndNumbersEndAtAComma) {
  textfile::LineSource lines("ZN3DIMG.TMP", {"SCALE", "100", "50", "0", "10", "20", "0", "TEXT", " 1,5", "2", "3",
                                             "  注目,フラグ, \"A\"", "PENWIDTH", " 2 "});
  const ReportPicture p = ReadReportPicture(lines);
  ASSERT_EQ(p.Records.size(), 3u);
  EXPECT_EQ(p.Records[1].Kind, K::Text);
  EXPECT_EQ(p.Records[1].Values[0], 1);
  EXPECT_EQ(p.Records[1].Text, "  注目,フラグ, \"A\"");
  EXPECT_EQ(p.Records[2], Rec(K::PenWidth, {2}));
}

TEST(ReportPictureFile, TheReaderRefusesWhatIsNoPictureAtItsLine) {
  struct Case {
    const char* name;
    std::vector<std::string> lines;
    int line;
    const char* cause;
  };
  const std::vector<std::string> scale{"SCALE", "100", "50", "0", "10", "20", "0"};
  const auto after = [&](std::vector<std::string> more) {
    std::vector<std::string> all = scale;
    all.insert(all.end(), more.begin(), more.end());
    return all;
  };
  const Case cases[] = {
      {"empty file", {}, 0, "報告図のレコードがありません"},
      {"no SCALE first", {"FONTSIZE", "12"}, 1, "報告図が SCALE レコードで始まっていません"},
      {"unknown keyword", after({"ARC", "1"}), 8, "\"ARC\" は報告図のレコードではありません"},
      // The old writer's FONTSIZE without its value: the next keyword is no
      // number, so nothing after it is misread.
      {"value missing", after({"FONTSIZE", "PENCOLOR", "7"}), 9, "FONTSIZE の値 \"PENCOLOR\" は数値ではありません"},
      {"cut off", after({"LINE", "1", "2"}), 10, "LINE の値の途中でファイルが終わっています"},
      {"text cut off", after({"TEXT", "1", "2", "3"}), 11, "TEXT の文字列の前でファイルが終わっています"},
      {"overflow", after({"POINT", "1E999", "0"}), 9, "POINT の値 1E999 は数値の範囲外です"},
      // Written with 15 digits, the largest doubles round beyond the range.
      {"largest number", after({"POINT", "1.7976931348623157E+308", "0"}), 9,
       "POINT の値 1.7976931348623157E+308 は数値の範囲外です"},
      {"largest negative number", after({"POINT", "0", "-1.79769313486232E+308"}), 10,
       "POINT の値 -1.79769313486232E+308 は数値の範囲外です"},
      {"empty value", after({"POINT", "", "0"}), 9, "POINT の値 \"\" は数値ではありません"},
      {"second SCALE", after(scale), 14, "SCALE レコードが二つあります"},
      {"no width", {"SCALE", "0", "50", "0", "10", "20", "0"}, 7, "SCALE の図の大きさが正しくありません"},
      {"window upside down", {"SCALE", "100", "50", "0", "0", "20", "10"}, 7, "SCALE の表示範囲が正しくありません"},
      {"window without width", {"SCALE", "100", "50", "5", "10", "5", "0"}, 7, "SCALE の表示範囲が正しくありません"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    textfile::LineSource lines("ZN3DIMG.TMP", c.lines);
    try {
      ReadReportPicture(lines);
      ADD_FAILURE() << "read";
    } catch (const textfile::FileError& e) {
      EXPECT_EQ(e.File(), "ZN3DIMG.TMP");
      EXPECT_EQ(e.Line(), c.line);
      EXPECT_EQ(e.Cause(), c.cause);
    }
  }
}

// The section program's file: its records in any order, with arcs, drawn as
// chords of at most a degree; an arc through 180 degrees (170 to -170) in
// 21 chords of 20/21 degree.
TEST(ReportPictureFile, RecordsWithArcsAndTheirChords) {
  textfile::LineSource lines("VES8IMG.TMP", {"SCALE", " 200 ", " 300 ", "-10 ", " 10 ", "-10 ", " 10 ", "ARC", " 0 ",
                                             " 0 ", " 10 ", " 170 ", "-170 ", "PENCOLOR", " 7 "});
  const std::vector<PictureRecord> records = ReadPictureRecords(lines);
  ASSERT_EQ(records.size(), 3u);
  EXPECT_EQ(records[1], Rec(K::Arc, {0, 0, 10, 170, -170}));
  const std::vector<PictureChord> chords = ArcChords(records[1]);
  ASSERT_EQ(chords.size(), 21u);
  const double deg = std::acos(-1.0) / 180;
  EXPECT_NEAR(chords[0].X1, 10 * std::cos(170 * deg), 1e-9);
  EXPECT_NEAR(chords[0].Y1, 10 * std::sin(170 * deg), 1e-9);
  EXPECT_NEAR(chords[0].X2, 10 * std::cos((170 + 20.0 / 21) * deg), 1e-9);
  EXPECT_NEAR(chords[20].X2, 10 * std::cos(190 * deg), 1e-9);
  EXPECT_NEAR(chords[20].Y2, 10 * std::sin(190 * deg), 1e-9);
  // A quarter counter-clockwise from 0 to 90: 91 chords.
  EXPECT_EQ(ArcChords(Rec(K::Arc, {0, 0, 1, 0, 90})).size(), 91u);
}

// The largest numbers the reader takes write back into lines that read
// again, as they were.
TEST(ReportPictureFile, TheLargestNumbersReadBackAsWritten) {
  const std::vector<std::string> lines{"SCALE", " 100 ", " 50 ", " 0 ", " 10 ", " 20 ", " 0 ",
                                       "POINT", " 1.79769313486231E+308 ", "-1.79769313486231E+308 "};
  textfile::LineSource in("ZN3DIMG.TMP", lines);
  const ReportPicture read = ReadReportPicture(in);
  EXPECT_EQ(ReportPictureLines(read), lines);
  textfile::LineSource again("ZN3DIMG.TMP", ReportPictureLines(read));
  EXPECT_EQ(ReadReportPicture(again).Records, read.Records);
}

TEST(ReportPictureFile, AMissingFileIsRefusedWithItsName) {
  testsupport::TempFolder folder("report_picture_file");
  const std::string path = (folder.Path() / "ZN3DIMG.TMP").string();
  try {
    ReadReportPicture(path);
    ADD_FAILURE() << "read";
  } catch (const textfile::FileError& e) {
    EXPECT_EQ(e.File(), path);
    EXPECT_EQ(e.Line(), 0);
  }
}

}  // namespace
}  // namespace report

#include "common/sections/section_sizes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "common/textfile/file_error.h"
#include "common/textfile/text_file.h"
#include "tests/support/temp_folder.h"

namespace sections {
namespace {

std::string WriteLibrary(const testsupport::TempFolder& dir, const std::vector<std::string>& lines) {
  const std::string path = (dir.Path() / "HBEAM.CSV").string();
  textfile::WriteLines(path, lines);
  return path;
}

TEST(SectionSizes, RowsAfterTheHeadingsWithTheirValuesAndTheBound) {
  testsupport::TempFolder dir("sizes");
  const std::string path = WriteLibrary(dir, {"01:H形鋼", "サイズ,断面積A,IyB", "\"H-100x100\",21.59,378,,",
                                             "H-150x75,17.85,666", "H-200x100,26.67,1810"});
  const std::vector<SectionSizeRow> rows = ReadSectionSizes(path, 2, SectionSizeRules::Checked);
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].Name, "H-100x100");
  EXPECT_EQ(rows[0].Values[0], 21.59);
  EXPECT_EQ(rows[0].Values[1], 378);
  EXPECT_EQ(rows[0].Values[2], 0);  // blank
  EXPECT_EQ(rows[1].Name, "H-150x75");
}

TEST(SectionSizes, ABadNumberIsRefusedAtItsLineWhenChecked) {
  testsupport::TempFolder dir("sizes");
  const std::string path = WriteLibrary(dir, {"01:H形鋼", "サイズ,断面積A,IyB", "H-100x100,21.59,378", "H-150x75,17,8x5,666"});
  try {
    ReadSectionSizes(path, 100, SectionSizeRules::Checked);
    ADD_FAILURE() << "read";
  } catch (const textfile::FileError& e) {
    EXPECT_EQ(e.Line(), 4) << e.what();
    EXPECT_EQ(e.File(), path);
  }
  // Leniently the field reads as its leading number.
  EXPECT_EQ(ReadSectionSizes(path, 100)[1].Values[1], 8);
  // A file that ends before its headings is refused either way.
  const std::string cut = WriteLibrary(dir, {"01:H形鋼"});
  EXPECT_THROW(ReadSectionSizes(cut, 100), textfile::FileError);
}

// The refusal names the field as the user counts the fields of his line
// (the size first): the first value is field 2, the tenth and last field
// 11; a value beyond the doubles is named the same way.
TEST(SectionSizes, ARefusalNamesTheFieldAsItStandsInTheLine) {
  testsupport::TempFolder dir("sizes");
  struct Case {
    std::string row;
    std::string words;
  };
  for (const Case& c : {Case{"H-1,x1,2,3,4,5,6,7,8,9,10", "断面「H-1」の2番目の値「x1」は数値ではありません"},
                        Case{"H-1,1,2,x3,4,5,6,7,8,9,10", "断面「H-1」の4番目の値「x3」は数値ではありません"},
                        Case{"H-1,1,2,3,4,5,6,7,8,9,x10", "断面「H-1」の11番目の値「x10」は数値ではありません"},
                        Case{"H-1,1,2,3,4,5,6,7,8,9,1e999", "断面「H-1」の11番目の値「1e999」は数値の範囲を超えています"}}) {
    SCOPED_TRACE(c.row);
    const std::string path = WriteLibrary(dir, {"01:H形鋼", "サイズ,断面積A,IyB", "H-0,1,2", c.row});
    try {
      ReadSectionSizes(path, 100, SectionSizeRules::Checked);
      ADD_FAILURE() << "read";
    } catch (const textfile::FileError& e) {
      EXPECT_EQ(e.Line(), 4);
      EXPECT_NE(std::string(e.what()).find(c.words), std::string::npos) << e.what();
    }
  }
}

// What the section program writes, read back by the reader beside it: a
// new file, then a row added to it (also to a file whose last line has no
// line end), every value at full precision.
TEST(SectionSizes, WrittenFilesReadBackRowByRow) {
  testsupport::TempFolder dir("sizes");
  const std::string path = (dir.Path() / "TEES.CSV").string();
  const SectionSizeValues first = {61000, 1.0 / 3, 123456789.123456789, 5, 6, 7, 8, 9, 0, 0};
  const SectionSizeValues second = {1e-7, 2.5e15, 3, 4, 5, 6, 7, 8, 25000, 36000};
  textfile::WriteFileAtomic(path, NewSectionFileBytes("ビルドT", SectionSizeLine("T1_500x600", first)));
  EXPECT_EQ(textfile::ReadLines(path)[1], kSectionSizeHeader);
  EXPECT_EQ(SectionSizeLine("s", first), "s, 61000, .333333333333333, 123456789.123457, 5, 6, 7, 8, 9, 0, 0");
  for (const char* end : {"", "\r\n"}) {
    std::string bytes = textfile::ReadFileBytes(path);
    if (bytes.ends_with("\r\n") && *end == 0) bytes.resize(bytes.size() - 2);
    textfile::WriteFileAtomic(path, AppendedSectionFileBytes(bytes, SectionSizeLine("二番目", second)));
  }
  const std::vector<std::string> lines = textfile::ReadLines(path);
  ASSERT_EQ(lines.size(), 5u);
  EXPECT_EQ(lines[0], "ビルドT");
  const std::vector<SectionSizeRow> rows = ReadSectionSizes(path, 100, SectionSizeRules::Checked);
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0].Name, "T1_500x600");
  EXPECT_EQ(rows[2].Name, "二番目");
  for (std::size_t k = 0; k < first.size(); ++k) {
    EXPECT_NEAR(rows[0].Values[k], first[k], 1e-14 * std::abs(first[k])) << k;
    EXPECT_NEAR(rows[2].Values[k], second[k], 1e-14 * std::abs(second[k])) << k;
  }
}

TEST(SectionSizes, NamesBesideAShapeFileAndTheNamesTheReadersKeep) {
  EXPECT_EQ(SectionImageName("Shape.CSV", "100x50", false), "Shape.bmp");
  EXPECT_EQ(SectionImageName("Shape.CSV", "100x50", true), "Shape-100x50.bmp");
  EXPECT_EQ(SecondSectionImageName("Shape-100x50.bmp"), "Znt_Shape-100x50.bmp");
  for (const char* reserved : {"ZNT_MARU.CSV", "znt_hiar.csv", "Znt_Pipe.Csv"}) EXPECT_TRUE(IsReservedSectionFileName(reserved));
  for (const char* free : {"ZNT_MARU2.CSV", "MARU.CSV", "ZNT_PIPE"}) EXPECT_FALSE(IsReservedSectionFileName(free));
  for (const char* reserved : {"丸鋼", "平鋼", "鋼管", "任意"}) EXPECT_TRUE(IsReservedShapeName(reserved));
  for (const char* free : {"円形鋼管", "11:H形鋼", ""}) EXPECT_FALSE(IsReservedShapeName(free));
}

}  // namespace
}  // namespace sections

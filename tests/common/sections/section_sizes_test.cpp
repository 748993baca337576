#include "common/sections/section_sizes.h"

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace sections

/*
 * Checks the table that FillSectionTagTable builds, in which each report section has a row with
 * its start tag, end tag, column count and heading row count. The fixture fills a new table before
 * each test, so no test depends on another. Rows 1 to 41 are in use, and the spare rows tried up
 * to 60 stay empty.
 */
#include "frame/shell/section_tags.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace frame {
namespace {

class SectionTagsTest : public ::testing::Test {
 protected:
  void SetUp() override { FillSectionTagTable(table_); }
  SectionTagTable table_;
};

TEST_F(SectionTagsTest, RowsThatRepeatATagDifferByGroup) {
  struct Case {
    int row;
    const char* tag;
    int columns;
    int headRows;
  };
  // A tag alone does not identify a row: NODE_DATA has 7 columns in row 2 but 4 in row 29.
  const Case cases[] = {
      {1, "BASE_DATA", 5, 1},  {28, "BASE_DATA", 5, 0},   // the detail report's basic data has no heading row
      {2, "NODE_DATA", 7, 1},  {29, "NODE_DATA", 4, 1},
      {19, "RES3_DATA", 9, 2}, {32, "RES3_DATA", 7, 2},
      {27, "COM_DATA", 1, 0},  {38, "COM_DATA", 1, 0},  {40, "COM_DATA", 1, 0},
      {15, "MAX1_DATA", 4, 0}, {39, "SHUUKEI_DATA", 9, 0}, {41, "TRANS_DATA", 9, 2},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(table_.SectionTag[c.row], c.tag) << c.row;
    EXPECT_EQ(table_.SectionColumns[c.row], c.columns) << c.row;
    EXPECT_EQ(table_.SectionHeadRows[c.row], c.headRows) << c.row;
  }
}

TEST_F(SectionTagsTest, EveryUsedRowHasItsEndTagAndTheRestStayEmpty) {
  for (int row = 1; row <= 41; ++row) {
    ASSERT_FALSE(table_.SectionTag[row].empty()) << row;
    EXPECT_EQ(table_.SectionEndTag[row], table_.SectionTag[row] + "_END") << row;
    EXPECT_GE(table_.SectionColumns[row], 1) << row;
    EXPECT_LE(table_.SectionHeadRows[row], 2) << row;
  }
  EXPECT_EQ(table_.SectionEndTag[28], "BASE_DATA_END");
  for (int row : {0, 42, 50, 60}) {
    EXPECT_EQ(table_.SectionTag[row], "") << row;
    EXPECT_EQ(table_.SectionEndTag[row], "") << row;
    EXPECT_EQ(table_.SectionColumns[row], 0) << row;
    EXPECT_EQ(table_.SectionHeadRows[row], 0) << row;
  }
}

TEST_F(SectionTagsTest, RowsOutsideTheTableAreRefused) {
  // Row 60 can be read, as the test above does, so 61 is the first index past the end.
  EXPECT_THROW(table_.SectionTag[61], std::out_of_range);
  EXPECT_THROW(table_.SectionColumns[-1], std::out_of_range);
}

}  // namespace
}  // namespace frame

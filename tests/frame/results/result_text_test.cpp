// Result columns line up on their decimal points after every text of the
// column is measured; marks and member labels keep their own form; cell and
// label texts give back the numbers they stand for.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame/results/result_text.h"

namespace frame {
namespace {

TEST(ResultText, ColumnMeasuredThenAlignedOnItsPoint) {
  const std::vector<std::string> column{" 12.5", "-3.25", " 7"};
  int intWidth = 0, decWidth = 0;
  for (const std::string& t : column) GetNumWidth(t, intWidth, decWidth);
  EXPECT_EQ(intWidth, 3);
  EXPECT_EQ(decWidth, 2);
  EXPECT_EQ(AlignNumText(column[0], intWidth, decWidth), " 12.5");
  EXPECT_EQ(AlignNumText(column[1], intWidth, decWidth), " -3.25");
  EXPECT_EQ(AlignNumText(column[2], intWidth, decWidth), "  7.0");

  // The same through the widths of a table: columns are kept apart.
  ColumnWidths widths(2);
  for (const std::string& t : column) widths.Measure(1, t);
  widths.Measure(0, "無効部材");
  EXPECT_EQ(widths.IntWidth(0), 4);  // characters, not bytes
  EXPECT_EQ(widths.DecWidth(0), 0);
  EXPECT_EQ(widths.Align(1, " 7"), "  7.0");
  widths.Reset(1);
  EXPECT_EQ(widths.IntWidth(1), 0);
  EXPECT_EQ(widths.DecWidth(1), 0);
  EXPECT_THROW(widths.Measure(2, "1"), std::out_of_range);
}

TEST(ResultText, AligningKeepsMarksAndPadsOnlyWhatFits) {
  const struct {
    const char* text;
    int intWidth, decWidth;
    const char* aligned;
  } cases[] = {
      {"-", 6, 2, "-"},
      {"*****", 6, 2, "*****"},
      {"", 6, 2, ""},
      {"無効部材", 4, 2, "無効部材"},
      {"無効部材", 3, 2, "無効部材"},
      {"無効部材", 6, 2, "  無効部材"},
      {"トラス部材", 5, 1, "トラス部材"},
      {"ブレース材", 5, 1, "ブレース材"},
      {" 12*", 5, 2, "  12*"},
      {" 123456.5", 3, 1, " 123456.5"},  // wider than the column: no blanks
      {" 123456", 3, 2, " 123456.0"},
      {" 7", 3, 0, "  7"},  // no decimals in the column: no ".0"
      {"-0.5", 3, 3, " -0.5"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(AlignNumText(c.text, c.intWidth, c.decWidth), c.aligned) << c.text << " " << c.intWidth;
  }
}

TEST(ResultText, NumbersOfCellAndLabelTexts) {
  const struct {
    const char* text;
    double value;
  } numbers[] = {{" 12.5", 12.5},  {"-3.25", -3.25}, {"  7.0", 7},  {"105", 105},      {"12 A", 12},
                 {"", 0},          {"-", 0},         {"*****", 0}, {"無効部材", 0},  {" 1E999", 0}};
  for (const auto& c : numbers) EXPECT_EQ(NumberOfText(c.text), c.value) << c.text;

  const struct {
    const char* label;
    int node;
  } labels[] = {{"[105]", 105}, {"A12", 12}, {"12", 12}, {"注A7", 7}, {"1F12", 12}, {"X1Y12", 12},
                {"A", 0},       {"", 0},     {"[", 0},   {"[]", 0}};
  for (const auto& c : labels) EXPECT_EQ(NodeNumberOfLabel(c.label), c.node) << c.label;

  // List and combo texts name a whole 16-bit number; anything beyond names
  // nothing rather than overflowing.
  const struct {
    const char* text;
    int number;
  } listed[] = {{"12", 12},   {" 7", 7},      {"6.5", 6},     {"7.5", 8},    {"-3", -3},
                {"32767", 32767}, {"32768", 0}, {"-40000", 0}, {"", 0},       {"A12", 0}};
  for (const auto& c : listed) EXPECT_EQ(ListNumberOfText(c.text), c.number) << c.text;
}

}  // namespace
}  // namespace frame

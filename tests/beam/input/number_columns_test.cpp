/*
 * Checks how number texts are lined up on the decimal point: a text is measured, the widest
 * integer part of each column class is kept in a table, and blanks in front fill a text up to a
 * width.
 */
#include "beam/input/number_columns.h"

#include <gtest/gtest.h>

#include <string>

namespace beam {
namespace {

TEST(NumberColumns, ShapesOfNumberTexts) {
  struct Case {
    const char* Text;
    // Length, characters before the point (sign, blank or mark included) and characters after it,
    // the exponent among them: "1.2E+05" is 7, 1, 5.
    NumTextShape Shape;
  } cases[] = {
      {"12.5", {4, 2, 1}},   {"1.2E+05", {7, 1, 5}}, {"-300", {4, 4, 0}},
      {" 0.25", {5, 2, 2}},  {"", {0, 0, 0}},        {"*1.5", {4, 2, 1}},
      {"-0.25", {5, 2, 2}},
  };
  for (const Case& c : cases) EXPECT_EQ(CountNumDigits(c.Text), c.Shape) << c.Text;
}

TEST(NumberColumns, WidestIntegerPartsAndThePaddingOnThePoint) {
  IntWidthTable widths{};
  TrackIntWidth(widths, "12.5", kClassNodeX);
  TrackIntWidth(widths, "12345", kClassNodeX);
  TrackIntWidth(widths, "", kClassNodeX);
  TrackIntWidth(widths, "-1.25", kClassMoment);
  EXPECT_EQ(widths[kClassNodeX], 5);
  EXPECT_EQ(widths[kClassMoment], 2);
  EXPECT_EQ(widths[kClassPointLoad], 0);
  EXPECT_EQ(PadNumStr(5, "12.5"), "   12.5");
  // An integer part wider than the column is left whole, never cut.
  EXPECT_EQ(PadNumStr(2, "12345"), "12345");
  EXPECT_EQ(PadNumStr(3, ""), "   ");
  EXPECT_EQ(PadNumStr(4, "12.5"), "  12.5");
  EXPECT_EQ(PadNumStr(1, "123"), "123");
}

}  // namespace
}  // namespace beam

// The mark and filter rule of the result outputs as a table of values
// against their levels: large strictly above the level, the maximum within
// a relative 0.001 and in place of the large mark, nothing against a
// maximum of 0 while the filter lets any non-zero value through, and the
// axial stress measured against the extreme of its own sign.

#include "frame/report/value_marks.h"

#include <gtest/gtest.h>

#include "frame/report/report_data_sections.h"

namespace frame {
namespace {

LargeValueOption Large(int percent, bool on = true, const char* mark = "L") { return {on, percent, mark}; }
const LargeValueOption kMaximum{true, 0, "M"};
const LargeValueOption kOff{};

TEST(ValueMarks, MarksAgainstTheirLevel) {
  struct Case {
    double v, max;
    LargeValueOption large, maximum;
    ValueMark mark;
    const char* cell;
  } cases[] = {
      {5, 10, Large(50), kOff, ValueMark::None, ""},          // at the level: not above it
      {5.01, 10, Large(50), kOff, ValueMark::Large, "(L)"},
      {-5.01, 10, Large(50), kOff, ValueMark::Large, "(L)"},  // magnitudes are compared
      {9.995, 10, Large(50), kMaximum, ValueMark::Maximum, "(M)"},
      {9.98, 10, Large(50), kMaximum, ValueMark::Large, "(L)"},
      {10.005, 10, kOff, kMaximum, ValueMark::Maximum, "(M)"},
      {9.98, 10, kOff, kMaximum, ValueMark::None, ""},
      {7, 10, Large(50, false), kMaximum, ValueMark::None, ""},  // switch off
      {3, 0, Large(0), kMaximum, ValueMark::None, ""},            // no maximum: no mark
      {0, 0, Large(0), kMaximum, ValueMark::None, ""},
      {6, 10, Large(50, true, ""), kOff, ValueMark::Large, ""},  // an empty mark text: an empty cell
  };
  for (const Case& c : cases) {
    EXPECT_EQ(MarkOf(c.v, c.max, c.large, c.maximum), c.mark) << c.v << " of " << c.max;
    EXPECT_EQ(MarkCell(MarkOf(c.v, c.max, c.large, c.maximum), c.large, c.maximum), c.cell) << c.v;
  }
}

TEST(ValueMarks, TheFilterLetsAnyNonZeroValueThroughAgainstAMaximumOfZero) {
  EXPECT_TRUE(AbovePercent(0.001, 0, 50));
  EXPECT_TRUE(AbovePercent(-3, 0, 100));
  EXPECT_FALSE(AbovePercent(0, 0, 0));
  EXPECT_FALSE(AbovePercent(5, 10, 50));
  EXPECT_TRUE(AbovePercent(5.01, 10, 50));
}

TEST(ValueMarks, StressColumnsAndTheirMaxima) {
  ResultMaxima m;
  for (std::size_t k = 1; k <= 13; ++k) m.stressMax[k] = static_cast<double>(k) * 10;
  m.stressMax[6] = -200;  // the most tensile (negative)
  m.stressMax[7] = 50;    // the most compressive
  struct Case {
    int col;
    double v, max;
  } cases[] = {
      {4, 1, 20},    {7, 1, 30},    {10, -1, 10},  {13, 1, 40},  {16, 1, 50},  {25, 1, 90},
      {28, 1, 100},  {31, 1, 80},   {33, 1, 110},  {35, 1, 120}, {37, 1, 130}, {19, 40, 50},
      {19, -90, 200}, {3, 1, 0},    {5, 1, 0},     {26, 1, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(StressColumnMax(m, c.col, c.v), c.max) << c.col << " " << c.v;
    EXPECT_EQ(IsStressColumn(c.col), c.max != 0) << c.col;
  }
  // The entries swap with the sign convention; the extremes stay.
  m.stressMax[6] = 50;
  m.stressMax[7] = -200;
  EXPECT_EQ(StressColumnMax(m, 19, 40), 50);
  EXPECT_EQ(StressColumnMax(m, 19, -90), 200);
}

// Largest 50, smallest -200 at 50 %: 40 and -200 are large, -90 and 0 not.
TEST(ValueMarks, AxialStressesAgainstTheExtremeOfTheirSign) {
  ResultMaxima m;
  m.stressMax[6] = -200;
  m.stressMax[7] = 50;
  struct Case {
    double v;
    bool large;
    ValueMark mark;
  } cases[] = {
      {40, true, ValueMark::Large}, {-90, false, ValueMark::None}, {-200, true, ValueMark::Maximum},
      {0, false, ValueMark::None},  {25, false, ValueMark::None},  {-100.5, true, ValueMark::Large},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(StressLarge(m, 19, c.v, 50), c.large) << c.v;
    EXPECT_EQ(MarkOf(c.v, StressColumnMax(m, 19, c.v), Large(50), kMaximum), c.mark) << c.v;
  }
  // No tension at all: any tensile value passes the filter, none is marked.
  m.stressMax[6] = 0;
  EXPECT_TRUE(StressLarge(m, 19, -1, 50));
  EXPECT_EQ(MarkOf(-1, StressColumnMax(m, 19, -1), Large(50), kMaximum), ValueMark::None);
}

}  // namespace
}  // namespace frame

/*
 * Checks the buckling results as the texts a user reads, from the length typed in to the finished
 * rows. BucklingLengthOfText turns the text into a number, CalcBucklingRows turns the end
 * condition, section and material into three rows, and DrawBucklingPicture numbers the end
 * conditions on a canvas that records what is printed. Input that cannot be computed gives empty
 * rows or a zero length, not an exception.
 */
#include "common/engineering/column_buckling.h"

#include <gtest/gtest.h>

#include "platform/core/recording_canvas.h"

namespace engineering {
namespace {

struct BucklingCase {
  const char* what;
  double n, L, A, i;
  // 0 is mild steel, 1 wrought iron and 2 hard steel; each has its own limits.
  std::int16_t matClass;
  // Each row pairs the load, rounded to one decimal, with 外 (outside the formula's range) or 内
  // (inside it).
  BucklingRows rows;  // Euler, Rankine, Tetmajer
};

// Loads worked by hand from the three formulas; slenderness L / sqrt(n) / i.
const BucklingCase kCases[] = {
    {"mild steel, pinned, slenderness 100", 1, 1000, 1000, 10, 0,
     {{{"20726.2", "外"}, {"14571.4", "外"}, {"19592.0", "内"}}}},
    {"fixed-free doubles the slenderness (200)", 0.25, 1000, 1000, 10, 0,
     {{{"5181.5", "内"}, {"5368.4", "外"}, {"8184.0", "外"}}}},
    {"fixed-fixed halves it (50)", 4, 1000, 1000, 10, 0,
     {{{"82904.7", "外"}, {"25500.0", "内"}, {"25296.0", "内"}}}},
    {"fixed-pinned (69.91)", 2.046, 1000, 1000, 10, 0,
     {{{"42405.7", "外"}, {"20585.1", "内"}, {"23024.5", "内"}}}},
    {"exactly the Euler limit 107 is outside", 1, 1070, 1000, 10, 0,
     {{{"18103.0", "外"}, {"13457.2", "外"}, {"18793.4", "外"}}}},
    {"exactly the Rankine limit 90 is outside", 1, 900, 1000, 10, 0,
     {{{"25587.9", "外"}, {"16346.2", "外"}, {"20732.8", "内"}}}},
    {"exactly the Tetmajer limit 105 is outside", 1, 1050, 1000, 10, 0,
     {{{"18799.2", "外"}, {"13765.2", "外"}, {"19021.6", "外"}}}},
    {"wrought iron (174.78)", 2.046, 2000, 500, 8, 1,
     {{{"3230.9", "内"}, {"2844.7", "外"}, {"3896.5", "外"}}}},
    {"hard steel at its Euler limit 93", 1, 930, 1000, 10, 2,
     {{{"25104.8", "外"}, {"17950.0", "外"}, {"27736.3", "外"}}}},
    {"hard steel past 1/b: Tetmajer negative, shown as computed", 1, 6000, 1000, 10, 2,
     {{{"603.1", "内"}, {"671.2", "外"}, {"-3685.0", "外"}}}},
};

TEST(ColumnBuckling, RowsMatchHandWorkedLoads) {
  for (const BucklingCase& c : kCases) {
    SCOPED_TRACE(c.what);
    // The section is passed as area, radius, length, which is not the order of the case's fields.
    EXPECT_EQ(CalcBucklingRows(c.n, {c.A, c.i, c.L}, c.matClass), c.rows);
  }
}

TEST(ColumnBuckling, NothingToComputeLeavesTheRowsEmpty) {
  const BucklingRows empty{};
  // CalcBucklingLoads throws std::invalid_argument for n = 0, while the rows here just stay empty.
  EXPECT_EQ(CalcBucklingRows(0, {1000, 10, 1000}, 0), empty);   // no end condition chosen
  EXPECT_EQ(CalcBucklingRows(1, {1000, 0, 1000}, 0), empty);    // no radius
  EXPECT_EQ(CalcBucklingRows(1, {1000, 10, 0}, 0), empty);      // no length
  EXPECT_EQ(CalcBucklingRows(1, {1000, 10, -1000}, 0), empty);  // a pasted minus sign
  EXPECT_EQ(CalcBucklingRows(1, {1000, 1e-300, 1e300}, 0), empty);  // loads beyond a Double
}

TEST(ColumnBuckling, LengthIsTheLeadingNumberOfTheText) {
  EXPECT_EQ(BucklingLengthOfText("1500.5"), 1500.5);
  EXPECT_EQ(BucklingLengthOfText("12abc"), 12);
  // A zero length in turn makes CalcBucklingRows leave its rows empty.
  EXPECT_EQ(BucklingLengthOfText(""), 0);
  EXPECT_EQ(BucklingLengthOfText("1e999"), 0);  // beyond a Double: no length, no error
}

TEST(ColumnBuckling, PictureNumbersTheFourEndConditions) {
  platform::RecordingCanvas canvas(160, 180);
  DrawBucklingPicture(canvas);
  const std::vector<platform::CanvasRecord> prints = canvas.RecordsOf(platform::CanvasOp::Print);
  // Stops the test here if prints are lacking, since the loop indexes the first four; later prints
  // are allowed.
  ASSERT_GE(prints.size(), 4u);
  const double at[4][2] = {{550, 250}, {1650, 250}, {550, 2300}, {1650, 2300}};
  for (int k = 0; k < 4; ++k) {
    EXPECT_EQ(prints[k].text, std::to_string(k + 1));
    EXPECT_EQ(prints[k].x1, at[k][0]);
    EXPECT_EQ(prints[k].y1, at[k][1]);
  }
}

}  // namespace
}  // namespace engineering

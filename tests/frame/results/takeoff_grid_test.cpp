// The take-off grid shows the last take-off by material, by material and
// length, or with subtotals, in the chosen units, with dittos for a repeated
// material and a grand total on request.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame/results/quantity_takeoff.h"
#include "tests/frame/results/result_fixture.h"

namespace frame {
namespace {

using Texts = std::vector<std::string>;

struct TakeOffGrid : ::testing::Test {
  test::ResultFixture f;
  // These two references are bound in the order of declaration, so the fixture has to stand before
  // them and doc before grid.
  FrameDoc& doc = f.doc;
  platform::FlexGridModel& grid = doc.View.Grids.GridShuukei;

  // Rows of materials 5, 5, 5 and 7 (lengths in mm, masses in g) with their
  // material entries and grand totals.
  void SetUp() override {
    // The index into the records is the material number that the rows and entries below refer to.
    MaterialRecord& m5 = doc.Model.Model.Materials.Rec[5];
    m5.Name = "角形鋼管";
    m5.Grade = "BCR 295";
    m5.SectionName = "□-150x150x6";
    m5.Size = "150x150";
    MaterialRecord& m7 = doc.Model.Model.Materials.Rec[7];
    m7.Name = "丸鋼";
    m7.Grade = "SS400";
    m7.SectionName = "φ16";
    m7.Size = "16";
    ShuukeiData& d = doc.View.ResultPages.Shuukei;
    // Row 0 is a blank filler, so the data starts at index 1. A row holds the material, the length
    // of one piece, the count and the mass of all its pieces together.
    d.Rows = {{}, {5, 3000, 2, 200000}, {5, 2000, 1, 50000}, {5, 1000, 1, 25000}, {7, 1500, 1, 785000}};
    // Entry 0 holds the grand total and the others one material each. For material 5 the length is
    // 3000 x 2 + 2000 + 1000 = 9000, the count 2 + 1 + 1 = 4 and the mass 275000; adding material
    // 7 gives 10500, 5 and 1060000.
    d.Entries = {{0, 10500, 5, 1060000}, {5, 9000, 4, 275000}, {7, 1500, 1, 785000}};
  }

  // Starts below the heading row, and runs to the grid's own row count so that leftover rows would
  // show.
  Texts Column(int c) const {
    Texts out;
    for (int r = 1; r < grid.Rows(); ++r) out.push_back(grid.TextMatrix(r, c));
    return out;
  }
  Texts Line(int r) const {
    Texts out;
    for (int c = 0; c < grid.Cols(); ++c) out.push_back(grid.TextMatrix(r, c));
    return out;
  }
};

// Grouping 0 gives one line per material, 1 one line per row, and 2 adds a subtotal after each
// material. Counts that are sums stand in brackets, those of single rows do not.
TEST_F(TakeOffGrid, ThreeGroupingsWithAndWithoutGrandTotal) {
  struct Case {
    int grouping;
    bool total;
    Texts numbers, counts;
  };
  const Case cases[] = {
      {0, true, {"5", "7", "総計"}, {"[4]", "[1]", "[5]"}},
      {1, true, {"5", "〃", "〃", "7", "総計"}, {"2", "1", "1", "1", "[5]"}},
      {2, true, {"5", "〃", "〃", "小計", "7", "小計", "総計"}, {"2", "1", "1", "[4]", "1", "[1]", "[5]"}},
      {0, false, {"5", "7"}, {"[4]", "[1]"}},
      {1, false, {"5", "〃", "〃", "7"}, {"2", "1", "1", "1"}},
      {2, false, {"5", "〃", "〃", "小計", "7", "小計"}, {"2", "1", "1", "[4]", "1", "[1]"}},
  };
  for (const Case& c : cases) {
    // The grid is made larger than any result and marked in its last row, so a fill that did not
    // cut it down would leave "stale" in the column read back.
    grid.SetRows(12);
    grid.SetTextMatrix(11, 0, "stale");
    FillTakeOffGrid(doc.Model, doc.Session.Settings.MainPage, doc.View, TakeOffChoices{c.grouping, c.total, 2, 0, "4"});
    EXPECT_EQ(Column(0), c.numbers) << c.grouping << c.total;
    EXPECT_EQ(Column(7), c.counts) << c.grouping << c.total;
  }
  // The last of them in full: material lines, dittos, subtotals.
  EXPECT_EQ(Line(0), (Texts{"材料番号", "材料名称", "記号", "材質", "断面名称", "サイズ", "長さ(mm)", "数量", "質量(kg)"}));
  // The mass of 200000 g becomes 200 kg and is not multiplied by the count of 2 again.
  EXPECT_EQ(Line(1), (Texts{"5", "角形鋼管", "BCR", "295", "□-150x150x6", "150x150", " 3000", "2", " 200"}));
  EXPECT_EQ(Line(2), (Texts{"〃", "〃", "〃", "〃", "〃", "〃", " 2000", "1", " 50"}));
  // A subtotal repeats the material name as a ditto but leaves the other descriptive columns
  // blank.
  EXPECT_EQ(Line(4), (Texts{"小計", "〃", "", "", "", "", " 9000", "[4]", " 275"}));
  EXPECT_EQ(Line(5), (Texts{"7", "丸鋼", "", "SS400", "φ16", "16", " 1500", "1", " 785"}));
  FillTakeOffGrid(doc.Model, doc.Session.Settings.MainPage, doc.View, TakeOffChoices{2, true, 2, 0, "4"});
  // The grand total is row 7: three rows and a subtotal for material 5, one row and a subtotal for
  // material 7, then the total.
  EXPECT_EQ(Line(7), (Texts{"総計", "", "", "", "", "", " 10500", "[5]", " 1060"}));
}

// Whether a ditto is set is decided column by column. The number column still repeats with dittos,
// while a ditto under an empty name would point at nothing, so those cells and the subtotal's stay
// blank.
TEST_F(TakeOffGrid, EmptyNameLeavesItsDittosAndSubtotalBlank) {
  doc.Model.Model.Materials.Rec[5].Name = "";
  FillTakeOffGrid(doc.Model, doc.Session.Settings.MainPage, doc.View, TakeOffChoices{1, false, 2, 0, "4"});
  EXPECT_EQ(Column(1), (Texts{"", "", "", "丸鋼"}));
  EXPECT_EQ(Column(0), (Texts{"5", "〃", "〃", "7"}));
  FillTakeOffGrid(doc.Model, doc.Session.Settings.MainPage, doc.View, TakeOffChoices{2, false, 2, 0, "4"});
  EXPECT_EQ(Column(1), (Texts{"", "", "", "", "丸鋼", "〃"}));
}

// The part before the first blank is the symbol and the rest, trimmed at both ends, is the grade;
// later blanks inside it stay. Text without a blank goes to the grade column whole, as with SS400.
TEST_F(TakeOffGrid, GradeSplitsAtItsFirstBlank) {
  const struct {
    const char* grade;
    const char* symbol;
    const char* part;
  } cases[] = {{"BCR 295", "BCR", "295"}, {"SS400", "", "SS400"}, {"STK  400 B ", "STK", "400 B"}, {"", "", ""}};
  for (const auto& c : cases) {
    doc.Model.Model.Materials.Rec[5].Grade = c.grade;
    FillTakeOffGrid(doc.Model, doc.Session.Settings.MainPage, doc.View, TakeOffChoices{0, false, 2, 0, "4"});
    EXPECT_EQ(grid.TextMatrix(1, 2), c.symbol) << c.grade;
    EXPECT_EQ(grid.TextMatrix(1, 3), c.part) << c.grade;
  }
}

TEST_F(TakeOffGrid, UnitsChooseHeadingsAndDivisorsAndAreKept) {
  // Row 2 of grouping 0 is material 7 with 1500 mm and 785000 g. Metres divide by 1000 to give
  // 1.5, and tonnes divide by 1000000 to give 0.785.
  const struct {
    int length, mass;
    const char *lengthHead, *massHead, *lengthText, *massText;
  } cases[] = {
      {0, 0, "長さ(m)", "質量(kg)", " 1.5", " 785"},
      {1, 1, "長さ(cm)", "質量(t)", " 150", " 0.785"},
      {2, 0, "長さ(mm)", "質量(kg)", " 1500", " 785"},
      {9, 4, "", "", " 1500", " 785"},  // no unit chosen: mm and kg under blank headings
  };
  for (const auto& c : cases) {
    FillTakeOffGrid(doc.Model, doc.Session.Settings.MainPage, doc.View, TakeOffChoices{0, false, c.length, c.mass, "4"});
    EXPECT_EQ(grid.TextMatrix(0, 6), c.lengthHead) << c.length;
    EXPECT_EQ(grid.TextMatrix(0, 8), c.massHead) << c.mass;
    EXPECT_EQ(grid.TextMatrix(2, 6), c.lengthText) << c.length;
    EXPECT_EQ(grid.TextMatrix(2, 8), c.massText) << c.mass;
    // The choice is stored as it was given, even the 9 and 4 that match no unit.
    EXPECT_EQ(doc.Session.Settings.MainPage.ComboSumLen, c.length);
    EXPECT_EQ(doc.Session.Settings.MainPage.ComboSumJuryo, c.mass);
  }
}

TEST_F(TakeOffGrid, DigitsAsTheFormatterTakesThem) {
  // Only the row is changed and not the entry with its sum, which is enough because grouping 1
  // without a total shows the rows.
  doc.View.ResultPages.Shuukei.Rows[1].Length = 1234.5678;
  // Typed digits from 1 up are held within 3 to 15, so "1" is kept as 3 and 1234.5678 shows as
  // 1230. Empty, unreadable or negative text is kept as 0, which shows 1234.568.
  const struct {
    const char* typed;
    int kept;
    const char* text;
  } cases[] = {
      {"4", 4, " 1235"}, {"1", 3, " 1230"}, {"2", 3, " 1230"}, {"6", 6, " 1234.57"},
      {"", 0, " 1234.568"}, {"abc", 0, " 1234.568"}, {"-3", 0, " 1234.568"},
      // Beyond the digits a double holds: 15, and the rows stay.
      {"15", 15, " 1234.5678"}, {"16", 15, " 1234.5678"}, {"400", 15, " 1234.5678"}, {"99999", 15, " 1234.5678"},
      {"1E+400", 15, " 1234.5678"},
  };
  for (const auto& c : cases) {
    FillTakeOffGrid(doc.Model, doc.Session.Settings.MainPage, doc.View, TakeOffChoices{1, false, 2, 0, c.typed});
    EXPECT_EQ(grid.TextMatrix(1, 6), c.text) << c.typed;
    EXPECT_EQ(doc.Session.Settings.MainPage.TxtSumYuko, c.kept) << c.typed;
  }
}

// A good check and fill come first, so that the failed check has both rows to remove and stored
// choices to leave alone.
TEST_F(TakeOffGrid, AfterAFailedCheckTheGridKeepsItsHeadingAlone) {
  f.Node(0, 0, 0);
  f.Node(3000, 0, 0);
  f.Member(1, 2);
  doc.Model.Model.Units.Length = 0;
  CheckTakeOffData(doc.Model, doc.Session.Settings.MainPage, doc.View, [](const platform::MsgShown&) { return platform::MsgAnswer::Yes; });
  FillTakeOffGrid(doc.Model, doc.Session.Settings.MainPage, doc.View, TakeOffChoices{1, true, 0, 0, "4"});
  // Heading, one member row and the grand total. The assertion stops the test here if row 1 does
  // not exist, since it is read next.
  ASSERT_EQ(grid.Rows(), 3);
  EXPECT_EQ(grid.TextMatrix(1, 6), " 3");

  // A member with the same node at both ends makes the check fail.
  f.Member(1, 1);
  CheckTakeOffData(doc.Model, doc.Session.Settings.MainPage, doc.View, [](const platform::MsgShown&) { return platform::MsgAnswer::Ok; });
  EXPECT_EQ(grid.Rows(), 1);
  const MainPageSettings before = doc.Session.Settings.MainPage;
  for (int grouping = 0; grouping < 3; ++grouping) {
    // Length, mass and digits all differ from those of the earlier fill, so storing any of them
    // would show in the comparison below.
    FillTakeOffGrid(doc.Model, doc.Session.Settings.MainPage, doc.View, TakeOffChoices{grouping, true, 2, 1, "7"});
    EXPECT_EQ(grid.Rows(), 1);
  }
  EXPECT_EQ(doc.Session.Settings.MainPage, before);
}

}  // namespace
}  // namespace frame

#include "common/report/page_composer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace report {
namespace {

using platform::RGB;

// The texts of a page, in drawing order.
std::vector<std::string> Texts(const ReportPage& page) {
  std::vector<std::string> out;
  for (const PageOp& op : page.Ops)
    if (op.Kind == PageOpKind::Text) out.push_back(op.Text);
  return out;
}

int Count(const std::vector<std::string>& texts, const std::string& text) {
  return static_cast<int>(std::count(texts.begin(), texts.end(), text));
}

// A table of two 20 mm columns and `rows` rows "r1", "r2", ...
PageTable TwoColumns(int rows) {
  PageTable t;
  t.Columns = 2;
  t.Geometry.Width = {0, 20, 20, 0};
  t.Geometry.Left.assign(4, 0);
  PlaceColumns(t.Geometry, 2);
  t.Heading = "見出し";
  t.Captions = {{"番号", "値"}};
  for (int r = 1; r <= rows; ++r) t.Rows.push_back({"r" + std::to_string(r), "v"});
  return t;
}

TEST(PageComposer, ColumnsStartAMillimetreAfterTheOneBefore) {
  ColumnGeometry g;
  g.Width = {0, 20, 30, 0};
  g.Left.assign(4, 0);
  PlaceColumns(g, 2);
  EXPECT_EQ(g.Left, (std::vector<double>{0, 1, 22, 53}));
}

TEST(PageComposer, LongTableBreaksAndRepeatsItsCaptionsWhenAsked) {
  PageSettings s;  // A4, 10 mm margins, 8 pt with 0.4 pt spacing
  const double line = (8 + 0.4) * 0.3528 * 56.7;
  const double top = 10 * 56.7 + 283;                 // below the header line
  const double footer = 16833.6 - 10 * 56.7 - 283;    // the footer's top
  const int firstPage = static_cast<int>(std::floor((footer + 0.01 - top) / line)) - 2;  // heading, caption
  for (const bool repeat : {true, false}) {
    PageComposer c(s);
    c.Begin({"題名", "a.ZS12 2026/5/7"}, std::nullopt, 0);
    PageTable t = TwoColumns(firstPage + 3);
    t.RepeatCaptions = repeat;
    ASSERT_TRUE(c.Table(t));
    const ReportPages pages = c.Finish();
    ASSERT_EQ(pages.Pages.size(), 2u);
    const std::vector<std::string> one = Texts(pages.Pages[0]), two = Texts(pages.Pages[1]);
    EXPECT_EQ(Count(one, "r" + std::to_string(firstPage)), 1) << repeat;
    EXPECT_EQ(Count(one, "r" + std::to_string(firstPage + 1)), 0) << repeat;
    EXPECT_EQ(Count(two, "r" + std::to_string(firstPage + 3)), 1) << repeat;
    EXPECT_EQ(Count(two, "番号"), repeat ? 1 : 0);
    EXPECT_EQ(Count(two, "見出し"), repeat ? 1 : 0);
    // The footers know the total: "1" "/" "2" and "2" "/" "2".
    EXPECT_EQ(Count(one, "1"), 1);
    EXPECT_EQ(Count(one, "2"), 1);
    EXPECT_EQ(Count(two, "2"), 2);
    EXPECT_EQ(Count(one, "/"), 1);
    EXPECT_EQ(pages.FontName, kReportFontName);
  }
}

TEST(PageComposer, MarksColourTheirCellAndAreNotPrinted) {
  const struct {
    platform::VbColor large, max;
  } colours{RGB(255, 200, 200), RGB(200, 200, 255)};
  for (const bool plain : {false, true}) {
    PageComposer c(PageSettings{});
    c.Begin({}, std::nullopt, 0);
    PageTable t = TwoColumns(0);
    t.Rows = {{"1", "5.0 CBIG"}, {"2", "9.0 CMAX"}};
    t.Marks = {{" CBIG", colours.large}, {" CMAX", colours.max}};
    t.Plain = plain;
    ASSERT_TRUE(c.Table(t));
    const ReportPage page = c.Finish().Pages.at(0);
    const std::vector<std::string> texts = Texts(page);
    EXPECT_EQ(Count(texts, "5.0"), plain ? 0 : 1);
    EXPECT_EQ(Count(texts, "5.0 CBIG"), plain ? 1 : 0);
    int large = 0, max = 0;
    for (const PageOp& op : page.Ops) {
      if (op.Kind != PageOpKind::FilledRect) continue;
      large += op.Fill == colours.large;
      max += op.Fill == colours.max;
    }
    EXPECT_EQ(large, plain ? 0 : 1);
    EXPECT_EQ(max, plain ? 0 : 1);
  }
}

TEST(PageComposer, EmptyTablePrintsNothing) {
  PageComposer c(PageSettings{});
  c.Begin({}, std::nullopt, 0);
  PageTable t = TwoColumns(0);
  t.Heading.reset();
  t.Captions.clear();
  EXPECT_FALSE(c.Table(t));
}

}  // namespace
}  // namespace report

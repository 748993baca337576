#include "common/report/page_composer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "common/report/report_records.h"
#include "tests/common/report/page_clips.h"
#include "tests/common/report/picture_record.h"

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

// A label that starts inside the picture near its right edge (the reaction
// at the beam's right end) is printed whole into the page's right margin;
// lines, and labels that start outside the picture (a zoomed view), stay
// cut at the picture's edges.
TEST(PageComposer, ALabelRunningPastThePicturesRightEdgeIsPrintedWhole) {
  using test::ClipBox;
  using test::Rec;
  ReportPicture p;
  p.Records = {Rec(PictureRecordKind::Scale, {2000, 1000, 0, 10, 10, 0}),
               Rec(PictureRecordKind::FontSize, {9}),
               Rec(PictureRecordKind::Line, {0, 5, 20, 5}),
               Rec(PictureRecordKind::Text, {9.5, 4, 1}, "Rf=20.28(kN)"),
               Rec(PictureRecordKind::Text, {1, 4, 1}, "Rf=57.9(kN)"),
               Rec(PictureRecordKind::Text, {12, 4, 1}, "3(12(m))"),
               Rec(PictureRecordKind::Line, {0, 3, 20, 3})};
  for (const double margin : {10.0, 25.0}) {
    PageSettings s;
    s.MarginLeft = s.MarginRight = margin;
    PageComposer c(s);
    c.Begin({}, p, 0);
    const ReportPages pages = c.Finish();
    const ReportPage& page = pages.Pages[0];
    const double left = margin * 56.7, right = left + FrameOf(s).PrintWidth;
    const std::vector<ClipBox> clips = test::ClipsInForce(page);
    int lines = 0, texts = 0;
    for (std::size_t i = 0; i < page.Ops.size(); ++i) {
      const PageOp& op = page.Ops[i];
      const ClipBox& clip = clips[i];
      if (op.Kind == PageOpKind::Line) {
        ++lines;
        EXPECT_NEAR(clip.Left, left, 1);
        EXPECT_NEAR(clip.Right, right, 1) << "lines stop at the picture's edge";
      }
      if (op.Kind != PageOpKind::Text || (op.Text.rfind("Rf=", 0) != 0 && op.Text != "3(12(m))")) continue;
      ++texts;
      // Half an em a byte: the fixed-pitch font's width.
      const double printed = FixedPitchWidthMm(op.Text, op.FontPoints) * 56.7;
      if (op.Text == "Rf=20.28(kN)") {
        EXPECT_GT(op.X + printed, right + 100) << "the label does run past the picture";
        EXPECT_GE(clip.Right, op.X + printed) << "and is printed whole, margin " << margin;
        EXPECT_LE(clip.Right, page.WidthTwips);
      } else {
        EXPECT_NEAR(clip.Right, right, 1) << op.Text;
      }
      EXPECT_NEAR(clip.Left, left, 1) << op.Text;
      EXPECT_LE(clip.Bottom - clip.Top, FrameOf(s).PrintWidth / 2 + 1) << "no lower than the picture";
    }
    EXPECT_EQ(lines, 2);
    EXPECT_EQ(texts, 3);
    // Drawn in the records' order.
    const std::vector<std::string> order = Texts(page);
    const auto at = [&](const std::string& t) { return std::find(order.begin(), order.end(), t) - order.begin(); };
    EXPECT_LT(at("Rf=20.28(kN)"), at("Rf=57.9(kN)"));
    EXPECT_LT(at("Rf=57.9(kN)"), at("3(12(m))"));
  }
}

}  // namespace
}  // namespace report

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

// The text ops of a page whose text begins with `start`.
std::vector<PageOp> TextsStarting(const ReportPage& page, const std::string& start) {
  std::vector<PageOp> out;
  for (const PageOp& op : page.Ops) {
    if (op.Kind == PageOpKind::Text && op.Text.rfind(start, 0) == 0) out.push_back(op);
  }
  return out;
}

// A text's width at its size in the fixed-pitch font, in twips.
double Printed(const PageOp& op) { return FixedPitchWidthMm(op.Text, op.FontPoints) * 56.7; }

TEST(PageComposerFit, ATextTooWideForItsBoxIsSetSmallerOrOverMoreLines) {
  // A box of 22 mm (scaled to the printable width) at 8 pt: 14 half-width
  // characters fit, 15 do not.
  const double box = 22 * 56.7 * FrameOf(PageSettings{}).WidthRatio;
  const struct {
    std::string text;
    std::size_t lines;
    bool smaller;
  } cases[] = {
      {"-4.021: -8.925", 1, false},              // fits as it is
      {"  -4.021: -8.925", 1, true},             // a little too wide: smaller
      {"SS400 一般構造用", 1, true},              // a grade's name, smaller
      {"-117.5   :  106.4 : -99.25", 2, false},  // too wide to shrink: two lines, broken at a blank
      {"鋼材の許容応力度は基準強度Fによる（板厚40mm以下）", 4, false},  // no blank: by the character
      {"一行目\r\n二行目", 2, false},              // its own line break
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const FittedText t = FitText(c.text, box, 8, true);
    ASSERT_EQ(t.Lines.size(), c.lines);
    EXPECT_EQ(t.Points < 8, c.smaller);
    EXPECT_GE(t.Points, 8 * kSmallestTypeShare);
    std::string joined;
    for (const std::string& line : t.Lines) {
      EXPECT_LE(FixedPitchWidthMm(line, t.Points) * 56.7, box + 0.01) << line;
      EXPECT_EQ(std::lround(t.Points * 20) / 20.0, t.Points) << "whole twentieths, as the page draws them";
      joined += line;
    }
    if (c.lines == 1) {
      EXPECT_EQ(joined, c.text);
    }
  }
  // Broken after the last blank that fits, the blanks at the break dropped;
  // a text without blanks by the character, nothing lost.
  EXPECT_EQ(FitText("-117.5   :  106.4 : -99.25", box, 8, true).Lines,
            (std::vector<std::string>{"-117.5   :", "106.4 : -99.25"}));
  // A value on each side of a colon too wide for one line keeps a line
  // each, the colon with the left one (set smaller where that is wider than
  // the box), never a line of the colon alone between them.
  const FittedText twoSided = FitText("-117.56789012   :  106.45678901", box, 8, true);
  EXPECT_EQ(twoSided.Lines, (std::vector<std::string>{"-117.56789012   :", "106.45678901"}));
  for (const std::string& line : twoSided.Lines) {
    EXPECT_LE(FixedPitchWidthMm(line, twoSided.Points) * 56.7, box + 0.01) << line;
  }
  std::string whole;
  for (const std::string& line : FitText(cases[4].text, box, 8, true).Lines) whole += line;
  EXPECT_EQ(whole, cases[4].text);
  // Without wrap (a label of the header line) only smaller, however long.
  const FittedText label = FitText(std::string(60, '8'), box, 10, false);
  EXPECT_EQ(label.Lines.size(), 1u);
  EXPECT_LE(FixedPitchWidthMm(label.Lines[0], label.Points) * 56.7, box);
}

// A number is never broken over two lines, where a text would otherwise
// wrap: the line breaks before it, or a number too wide for its box even
// at the smallest type is set smaller still, on one line; texts whose
// breaks fall outside numbers wrap as they always have.
TEST(PageComposerFit, ANumberIsNeverBrokenOverTwoLines) {
  const double box = 8 * 56.7 * FrameOf(PageSettings{}).WidthRatio;  // 8 mm: about five characters at 8 pt
  const struct {
    std::string text;
    std::vector<std::string> lines;
  } cases[] = {
      {" 887000000000.0", {" 887000000000.0"}},        // a safety factor of noise: whole, smaller
      {"2.257", {"2.257"}},                           // fits as it is
      {"-1.234E+05", {"-1.234E+05"}},                 // its exponent with it
      {"**********", {"**********"}},                  // no value
      {"長さ12345mm", {"長さ", "12345", "mm"}},        // the break before the number, after it
      {"ab cd 98765", {"ab", "cd", "98765"}},         // at the blanks, as before
      {"荷重パターン", {"荷重", "パタ", "ーン"}},       // no number: by the character, as before
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const FittedText t = FitText(c.text, box, 8, true, 8 * kSmallestTypeShare);
    EXPECT_EQ(t.Lines, c.lines);
    for (const std::string& line : t.Lines) EXPECT_LE(FixedPitchWidthMm(line, t.Points) * 56.7, box + 0.01) << line;
  }
  EXPECT_LT(FitText(cases[0].text, box, 8, true, 8 * kSmallestTypeShare).Points, 8 * kSmallestTypeShare);
}

TEST(PageComposerFit, EveryCellFitsAndARowGrowsForItsLines) {
  PageSettings s;
  s.GyoCol = 1;
  const double line = (8 + 0.4) * 0.3528 * 56.7;
  PageComposer c(s);
  c.Begin({"題名", "a.ZB12 2026/7/5"}, std::nullopt, 0);
  PageTable t = TwoColumns(0);
  t.Captions = {{"せん断力Ｆ(kN)", "せん断応力τ(kN/m2)"}};
  t.Rows = {{"  55.76  :  25.78", "8218.0"},
            {"材質グループコメント=鋼材の許容応力度は基準強度Fによる", "2"},
            {"3", "-1.234E+05 CMAX"}};
  t.Marks = {{" CMAX", RGB(255, 200, 200)}};
  ASSERT_TRUE(c.Table(t));
  const ReportPage page = c.Finish().Pages.at(0);
  for (const PageOp& op : page.Ops) {
    if (op.Kind != PageOpKind::Text) continue;
    EXPECT_LE(Printed(op), op.W + 0.01) << op.Text;
  }
  // The comment over several lines of its column: its row as high as its
  // lines, the next row below it.
  const std::vector<PageOp> comment = TextsStarting(page, "材質グル");
  ASSERT_EQ(comment.size(), 1u);
  const std::vector<PageOp> first = TextsStarting(page, "  55.76");
  const std::vector<PageOp> next = TextsStarting(page, "3");
  ASSERT_EQ(first.size(), 1u);
  ASSERT_EQ(next.size(), 1u);
  EXPECT_LT(first[0].FontPoints, 8);
  EXPECT_LE(Printed(first[0]) + 80, first[0].W + 0.01) << "half an em free before the next column";
  const double rowTop = first[0].Y + line;
  EXPECT_NEAR(comment[0].Y, rowTop, 0.01);
  // (A cell keeps half an em at 8 pt free at its right.)
  const std::size_t fitted = FitText(t.Rows[1][0], comment[0].W - 80, 8, true).Lines.size();
  ASSERT_GT(fitted, 2u);
  std::vector<double> lines;
  for (const PageOp& op : page.Ops) {
    if (op.Kind == PageOpKind::Text && std::fabs(op.X - comment[0].X) < 0.01 && op.Y >= rowTop - 0.01 &&
        op.Y < next[0].Y)
      lines.push_back(op.Y);
  }
  EXPECT_EQ(lines.size(), fitted);
  EXPECT_NEAR(next[0].Y, rowTop + static_cast<double>(fitted) * line, 0.01);
  // The shading of the rows after it: the second row plain, the third
  // shaded one line high, below the grown row.
  int shaded = 0;
  for (const PageOp& op : page.Ops) {
    if (op.Kind != PageOpKind::FilledRect || op.Fill != RGB(240, 240, 240)) continue;
    ++shaded;
    EXPECT_TRUE(std::fabs(op.Y - first[0].Y) < 0.01 || std::fabs(op.Y - next[0].Y) < 0.01) << op.Y;
    EXPECT_NEAR(op.H, line, 0.01);
  }
  EXPECT_GE(shaded, 2);
  // The marked cell is filled over its row; the mark is not printed.
  EXPECT_EQ(TextsStarting(page, "-1.234E+05").at(0).Text, "-1.234E+05");
}

TEST(PageComposerFit, ARowThatGrowsStillBreaksToTheNextPageWhole) {
  PageSettings s;
  const double line = (8 + 0.4) * 0.3528 * 56.7;
  const double top = 10 * 56.7 + 283;
  const double footer = 16833.6 - 10 * 56.7 - 283;
  const int oneLineRows = static_cast<int>(std::floor((footer + 0.01 - top) / line)) - 2;
  PageComposer c(s);
  c.Begin({}, std::nullopt, 0);
  PageTable t = TwoColumns(oneLineRows - 1);
  // The last row needs three lines: it does not fit below the others.
  t.Rows.push_back({"末尾", "一二三四五六七八九十一二三四五六七八九十一二三四五六七八九十"});
  ASSERT_TRUE(c.Table(t));
  const ReportPages pages = c.Finish();
  ASSERT_EQ(pages.Pages.size(), 2u);
  EXPECT_TRUE(TextsStarting(pages.Pages[0], "末尾").empty());
  const std::vector<PageOp> last = TextsStarting(pages.Pages[1], "末尾");
  ASSERT_EQ(last.size(), 1u);
  for (const PageOp& op : pages.Pages[1].Ops) {
    if (op.Kind != PageOpKind::Text || op.Text.rfind("一", 0) != 0) continue;
    EXPECT_LE(op.Y + op.H, footer + 0.01);
  }
}

// A table wider than the page is set smaller as a whole; a cell of it
// whose text would need less than six tenths of the report's size goes
// onto further lines at the table's size instead.
TEST(PageComposerFit, ACellOfATableSetSmallerWrapsRatherThanShrinkingFurther) {
  PageComposer c(PageSettings{});
  c.Begin({}, std::nullopt, 0);
  PageTable t;
  t.Columns = 3;
  t.Geometry.Width = {0, 100, 100, 50, 0};  // 254 mm to the filler: set at about 210 / 254 of the size
  t.Geometry.Left.assign(5, 0);
  PlaceColumns(t.Geometry, 3);
  // About two thirds of it fits the column: the table's 6.6 pt set at 4.3 pt
  // would be below 4.8 pt, six tenths of the report's 8 pt.
  const std::string comment(48, 'x');
  t.Rows = {{"a", "b", comment}};
  ASSERT_TRUE(c.Table(t));
  const ReportPage page = c.Finish().Pages.at(0);
  const std::vector<PageOp> a = TextsStarting(page, "a");
  const std::vector<PageOp> lines = TextsStarting(page, "xxx");
  ASSERT_EQ(a.size(), 1u);
  EXPECT_NEAR(a[0].FontPoints, 8 * (11904 / 56.7) / 254, 0.01) << "the page's width over the table's";
  ASSERT_GT(lines.size(), 1u);
  for (const PageOp& op : lines) {
    EXPECT_EQ(op.FontPoints, a[0].FontPoints);
    EXPECT_LE(Printed(op), op.W + 0.01);
  }
}

TEST(PageComposerFit, TheTitleEndsBeforeTheFileAndDateLine) {
  PageComposer c(PageSettings{});
  // 60 half-width characters: within the title's label, but running into
  // the file-and-date text at 10 pt.
  const std::string title(60, 'T');
  c.Begin({title, "[二十径間連続はり(固定荷重)]-2026/7/5"}, std::nullopt, 0);
  const ReportPage page = c.Finish().Pages.at(0);
  const std::vector<PageOp> t = TextsStarting(page, "TTTT");
  const std::vector<PageOp> d = TextsStarting(page, "[二十");
  ASSERT_EQ(t.size(), 1u);
  ASSERT_EQ(d.size(), 1u);
  EXPECT_LT(t[0].FontPoints, 10);
  EXPECT_LE(t[0].X + Printed(t[0]), d[0].X + d[0].W - Printed(d[0])) << "no overlap of the two texts";
  EXPECT_LE(Printed(d[0]), d[0].W);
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

// The report engine laid out without any window: the sections each kind
// prints and skips, the column geometry, pagination with repeated captions
// and footers that know the total, stacked tables, row colours and the
// header picture.

#include "frame/report/layout/report_layout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "frame/document/report_sections.h"

namespace frame {
namespace {

using platform::RGB;

// Widths of 10 mm for every column of every section.
ReportTableTemplate EvenTemplate() {
  // The two mark colours differ so that a test can tell which mark filled a cell. All flags keep
  // their defaults, and each test changes its own copy.
  ReportTableTemplate t;
  for (auto& section : t.ColW) section.fill(10);
  t.LargeColour = RGB(255, 200, 200);
  t.MaxColour = RGB(200, 200, 255);
  return t;
}

// Springs, Kyousei and Joints are switched on so that no table is skipped for want of them. Other
// settings keep their defaults, but some tests count on those: a literal 567 below is the left
// margin of 10 mm at 56.7 twips per millimetre.
ReportLayoutSettings Settings(int kind = kReportFull) {
  ReportLayoutSettings s;
  s.ReportKind = kind;
  s.ProgramLabel = "ゼンク12－立体";
  s.Springs = s.Kyousei = s.Joints = 1;
  return s;
}

// A section of catalogue row `row` with its header records and `rows` rows
// whose first field is the row number and the others "r.c".
ReportDataSection& Section(ReportDataFile& file, int row, int rows, const std::string& title = "見出し") {
  ReportDataSection& s = AddSection(file, row, title);
  // The numbers of columns and header records come from the catalogue, so the records always fit
  // the section's layout. Header cells carry the record number from 0 and then the column from 1:
  // the first is "項目01".
  const int n = kReportSections[static_cast<std::size_t>(row)].Columns;
  for (int h = 0; h < kReportSections[static_cast<std::size_t>(row)].HeaderRows; ++h) {
    ReportRow header;
    for (int c = 1; c <= n; ++c) header.push_back(TextField("項目" + std::to_string(h) + std::to_string(c)));
    AddHeader(s, header);
  }
  for (int r = 1; r <= rows; ++r) {
    ReportRow record;
    // Row 2 becomes "2", "2.2", "2.3" and so on. Tests rely on this: a number without a point is
    // column 1, and "1.2" is the second cell of the first row of any table built here.
    for (int c = 1; c <= n; ++c) record.push_back(TextField(c == 1 ? std::to_string(r) : std::to_string(r) + "." + std::to_string(c)));
    AddRow(s, record);
  }
  return s;
}

ReportDataFile File() {
  ReportDataFile f;
  f.Title = "門型フレーム";
  f.FileDateLine = "portal.ZS12 2026/5/7";
  return f;
}

// The pointers lead into page.Ops and keep its order, so the page must outlive them and its
// operations must not change meanwhile. Several tests read the first or last match as the upper or
// lower one.
std::vector<const PageOp*> Texts(const ReportPage& page) {
  std::vector<const PageOp*> out;
  for (const PageOp& op : page.Ops)
    if (op.Kind == PageOpKind::Text) out.push_back(&op);
  return out;
}

std::vector<std::string> TextsOf(const ReportPage& page) {
  std::vector<std::string> out;
  for (const PageOp* op : Texts(page)) out.push_back(op->Text);
  return out;
}

// Compares whole texts, not parts of them: "0.5" does not match "0.5 CBIG", and "/" does not match
// a date with slashes. Tests that expect a text to be absent depend on this.
bool Has(const ReportPage& page, const std::string& text) {
  const std::vector<std::string> texts = TextsOf(page);
  return std::find(texts.begin(), texts.end(), text) != texts.end();
}

TEST(ReportSectionWalk, AfterSeventeenComesTheTransferTableThenEighteen) {
  std::vector<int> walk;
  // The bound is the length of the expected walk: 17 sections, then 41, then the ten from 18 to 27
  // make 28. The loop stops by count, so it does not test what follows section 27.
  for (int c = 1, k = 0; k < 28; ++k, c = NextSection(c)) walk.push_back(c);
  std::vector<int> expected;
  for (int c = 1; c <= 17; ++c) expected.push_back(c);
  expected.push_back(41);
  for (int c = 18; c <= 27; ++c) expected.push_back(c);
  EXPECT_EQ(walk, expected);
  EXPECT_EQ(SectionsOfKind(kReportFull), expected);
  EXPECT_EQ(SectionsOfKind(kReportElementDetail).front(), 28);
  EXPECT_EQ(SectionsOfKind(kReportElementDetail).size(), 11u);
  EXPECT_EQ(SectionsOfKind(kReportQuantity), (std::vector<int>{39, 40, 41}));
  EXPECT_EQ(SectionsOfKind(kReportInputNodes), (std::vector<int>{2, 3, 4, 5}));
  EXPECT_EQ(SectionsOfKind(kReportInputElements), (std::vector<int>{6}));
  // A kind number without sections gives an empty list, not a failure.
  EXPECT_TRUE(SectionsOfKind(9).empty());
}

// Each case starts from default settings and an even template, applies one change and asks about
// one section. The wanted value is whether the section is skipped, so false means that it prints.
TEST(ReportSectionWalk, SkipRulesOfTheKinds) {
  struct Case {
    const char* what;
    int kind;
    int section;
    bool skipped;
    std::function<void(ReportLayoutSettings&, ReportTableTemplate&)> set;
  };
  const auto none = [](ReportLayoutSettings&, ReportTableTemplate&) {};
  // OutMat chooses between the split material tables and the one-line table 11: by default 7
  // prints and 11 does not, and with 1 section 8 goes and 11 prints. Kind 3 still prints section 9
  // with OutMat and its flag set. NotOutFlg has a numbering of its own, not that of the sections:
  // entry 13 drops section 19 and entry 38 drops section 37.
  const std::vector<Case> cases{
      {"nodes printed by default", 0, 2, false, none},
      {"no springs: no spring table", 0, 3, true, [](auto& s, auto&) { s.Springs = 0; }},
      {"no joints: no transfer table", 0, 41, true, [](auto& s, auto&) { s.Joints = 0; }},
      {"split materials by default", 0, 7, false, none},
      {"one-line materials by default left out", 0, 11, true, none},
      {"one-line materials replace the split ones", 0, 8, true, [](auto&, auto& t) { t.OutMat = 1; }},
      {"one-line materials printed when asked", 0, 11, false, [](auto&, auto& t) { t.OutMat = 1; }},
      {"material-wise keeps split materials", 3, 9, false, [](auto&, auto& t) { t.OutMat = 1; t.NotOutFlg[4] = 1; }},
      {"material-wise never prints nodes", 3, 2, true, none},
      {"grid-line detail drops the second maximum", 4, 18, true, none},
      {"no equivalent stresses: no equivalent bending", 0, 23, true, [](auto& s, auto&) { s.NoCompStress = true; }},
      {"combined stress stays", 0, 25, false, [](auto& s, auto&) { s.NoCompStress = true; }},
      {"bending group flag", 0, 19, true, [](auto&, auto& t) { t.NotOutFlg[13] = 1; }},
      {"detail without equivalent torsion", 1, 35, true, [](auto& s, auto&) { s.NoCompStress = true; }},
      {"detail remarks left out by their flag", 1, 37, true, [](auto&, auto& t) { t.NotOutFlg[38] = 1; }},
      {"summary never reads the transfer table", 2, 41, true, none},
      {"input nodes: nothing after joints", 5, 6, true, none},
      {"input materials: up to section 10", 7, 10, false, none},
  };
  for (const Case& c : cases) {
    // Settings and template are made anew for each case, so that a change made by one cannot reach
    // the next.
    ReportLayoutSettings s = Settings(c.kind);
    ReportTableTemplate t = EvenTemplate();
    c.set(s, t);
    EXPECT_EQ(SectionSkipped(s, t, c.section), c.skipped) << c.what;
  }
}

TEST(ReportColumns, ColumnsStartOneMillimetreAfterTheColumnBefore) {
  ReportTableTemplate t = EvenTemplate();
  // Entry 0 is unused and the columns count from 1. Left edges add up as 1, then 1 + 12 + 1 = 14,
  // then 14 + 20 + 1 = 35; the six 8 mm columns that follow take 9 mm each with their gap, which
  // puts the filler at 89.
  t.ColW[16] = {0, 12, 20, 8, 8, 8, 8, 8, 8, 0};
  // The ratio 0.9 leaves the left edges as they are: they are plain millimetres here, and the
  // page's ratio is applied when they become positions on paper.
  const ColumnGeometry g = ColumnsOf(Settings(), t, 16, 0.9);
  EXPECT_DOUBLE_EQ(g.Left[1], 1);
  EXPECT_DOUBLE_EQ(g.Left[2], 14);
  EXPECT_DOUBLE_EQ(g.Left[3], 35);
  EXPECT_DOUBLE_EQ(g.Left[9], 35 + 6 * 9);  // the filler after the eighth column
}

// With flag 14 set, columns 6 and 9 of section 19 get width 0 in the full report. The 1 mm gap
// before the next column stays, so column 7 starts 1 mm after column 6. The material-wise kind
// ignores the flag and keeps the 10 mm.
TEST(ReportColumns, SafetyFactorColumnsCloseUpInTheFullReportOnly) {
  ReportTableTemplate t = EvenTemplate();
  t.NotOutFlg[14] = 1;
  const ColumnGeometry full = ColumnsOf(Settings(kReportFull), t, 19, 1);
  EXPECT_EQ(full.Width[6], 0);
  EXPECT_EQ(full.Width[9], 0);
  EXPECT_DOUBLE_EQ(full.Left[7], full.Left[6] + 1);
  const ColumnGeometry wise = ColumnsOf(Settings(kReportMaterialWise), t, 19, 1);
  EXPECT_EQ(wise.Width[6], 10);
}

TEST(ReportPages, WithoutPrinterTheA4PageAndItsRatioFollowTheMargins) {
  ReportLayoutSettings s = Settings();
  const PageFrame f = FrameOf(s);
  EXPECT_DOUBLE_EQ(f.PaperWidth, 11904);
  EXPECT_DOUBLE_EQ(f.PaperHeight, 16833.6);
  // 1134 twips are 20 mm, the left and right margins together. The print width is thus 10770 twips
  // and the ratio about 0.905; horizontal positions in the tables are multiplied by it.
  EXPECT_DOUBLE_EQ(f.PrintWidth, 11904 - 1134);
  EXPECT_DOUBLE_EQ(f.WidthRatio, (11904 - 1134) / 11904.0);
}

TEST(ReportPages, RowsBreakBetweenRowsAndCaptionsRepeat) {
  ReportDataFile file = File();
  Section(file, 16, 300, "変位");
  const ReportLayoutSettings s = Settings();
  const ReportPages pages = LayoutReport(file, std::nullopt, s, EvenTemplate());
  ASSERT_GE(pages.Pages.size(), 3u);
  // The footer band is 283 twips high, about 5 mm, and stands on the bottom margin. Texts that
  // start above this line belong to the body and must also end above it; page numbers lie below
  // and so are not taken for row numbers.
  const double footerTop = FrameOf(s).PaperHeight - s.MarginBottom * 56.7 - 283;
  std::vector<std::string> firstColumn;
  for (const ReportPage& page : pages.Pages) {
    EXPECT_TRUE(Has(page, "変位"));      // the heading repeats
    EXPECT_TRUE(Has(page, "項目01"));    // so does the caption row
    for (const PageOp* op : Texts(page)) {
      if (op->Y < footerTop) {
        EXPECT_LE(op->Y + op->H, footerTop + 0.01) << op->Text;
      }
      // Column 1 of the rows: a number without a point.
      if (op->X < s.MarginLeft * 56.7 + 1 * 56.7 * FrameOf(s).WidthRatio + 1 && op->Y < footerTop &&
          op->Text.find_first_not_of("0123456789") == std::string::npos) {
        // Column 1 starts 1 mm, scaled by the width ratio, after the left margin, at about 618
        // twips. Column 2 starts near 1183, so the limit of one extra twip cannot let it in.
        firstColumn.push_back(op->Text);
      }
    }
  }
  // Exactly 300 numbers in rising order show that no row is lost, doubled or moved where a page
  // breaks.
  ASSERT_EQ(firstColumn.size(), 300u);
  for (int r = 1; r <= 300; ++r) EXPECT_EQ(firstColumn[static_cast<std::size_t>(r) - 1], std::to_string(r));
}

// Section 18 is an exception to the repeated headings: only its first page carries the heading.
// The 200 rows are there to force a second page.
TEST(ReportPages, TheSecondMaximumTableDoesNotRepeatItsHeading) {
  ReportDataFile file = File();
  Section(file, 18, 200, "最大曲げ");
  const ReportPages pages = LayoutReport(file, std::nullopt, Settings(), EvenTemplate());
  ASSERT_GE(pages.Pages.size(), 2u);
  EXPECT_TRUE(Has(pages.Pages[0], "最大曲げ"));
  EXPECT_FALSE(Has(pages.Pages[1], "最大曲げ"));
}

TEST(ReportPages, FootersCarryThePageAndTheTotal) {
  ReportDataFile file = File();
  Section(file, 16, 200);
  struct Case {
    std::string start;
    bool typedTotal;
    std::string sum;
    std::vector<std::string> first, last;
  };
  ReportLayoutSettings s = Settings();
  const std::size_t count = LayoutReport(file, std::nullopt, s, EvenTemplate()).Pages.size();
  // The expected footers below are written for three pages. A change of line height, margins or
  // row count that alters the page count needs new numbers in the cases.
  ASSERT_EQ(count, 3u);
  // The computed total is the number of the last page, not the count of pages: starting at 5,
  // three pages run 5, 6, 7 and the total is 5 + 3 - 1 = 7. A typed total is printed as given, so
  // "20" stands even though the last page is 3.
  const std::vector<Case> cases{
      {"1", false, "", {"1", "/", "3"}, {"3", "/", "3"}},
      {"5", false, "", {"5", "/", "7"}, {"7", "/", "7"}},
      {"1", true, "20", {"1", "/", "20"}, {"3", "/", "20"}},
  };
  for (const Case& c : cases) {
    s.PageStart = c.start;
    s.PageInpSum = c.typedTotal;
    s.PageSum = c.sum;
    const ReportPages pages = LayoutReport(file, std::nullopt, s, EvenTemplate());
    const auto footer = [](const ReportPage& page) {
      const std::vector<std::string> t = TextsOf(page);
      // The footer is the last thing written on a page, as three separate texts: number, slash and
      // total. Anything drawn as text after it would break this helper.
      return std::vector<std::string>(t.end() - 3, t.end());
    };
    EXPECT_EQ(footer(pages.Pages.front()), c.first) << c.start;
    EXPECT_EQ(footer(pages.Pages.back()), c.last) << c.start;
  }
  // The loop leaves the last case's values in the settings, so they are made anew before the
  // footer is switched off.
  s = Settings();
  s.PageOut = false;
  const ReportPages none = LayoutReport(file, std::nullopt, s, EvenTemplate());
  EXPECT_FALSE(Has(none.Pages.back(), "/"));
}

// Section 41 has a higher number than 18 but must print between 17 and 18. The tops are collected
// in the order of the headings named below, so a sorted list means that the tables follow each
// other down the page in that order.
TEST(ReportPages, TablesStackInPrintOrderAndTheTransferTableFollowsReactions) {
  ReportDataFile file = File();
  Section(file, 1, 3, "基本データ");
  Section(file, 2, 3, "節点データ");
  Section(file, 17, 3, "反力");
  Section(file, 41, 3, "伝達力");
  Section(file, 18, 3, "最大曲げ");
  const ReportPages pages = LayoutReport(file, std::nullopt, Settings(), EvenTemplate());
  ASSERT_EQ(pages.Pages.size(), 1u);
  std::vector<double> tops;
  for (const char* heading : {"基本データ", "節点データ", "反力", "伝達力", "最大曲げ"}) {
    for (const PageOp* op : Texts(pages.Pages[0]))
      if (op->Text == heading) tops.push_back(op->Y);
  }
  ASSERT_EQ(tops.size(), 5u);
  EXPECT_TRUE(std::is_sorted(tops.begin(), tops.end()));
}

TEST(ReportPages, AnEmptyControlThatIsNotCollapsedKeepsItsHeight) {
  // Kind 5 does not collapse its spring control: the node table is followed
  // by a 283 twip gap when the spring table is missing from the file.
  ReportDataFile file = File();
  Section(file, 2, 1, "節点");
  // Section 3, the springs, is never added to the file. Sections 2 and 4 both contain a cell
  // "1.2", which is how the two helpers below find the node row and the forced-displacement row.
  Section(file, 4, 1);
  ReportLayoutSettings s = Settings(kReportInputNodes);
  const ReportPages withGap = LayoutReport(file, std::nullopt, s, EvenTemplate());
  s.Springs = 0;  // now the table is skipped, but the control is still not collapsed
  const ReportPages same = LayoutReport(file, std::nullopt, s, EvenTemplate());
  // Takes the first "1.2", that of the upper table, while lastRowTop runs on to the last one. Both
  // give -1 when there is none.
  const auto rowTop = [](const ReportPages& p) {
    for (const PageOp* op : Texts(p.Pages[0]))
      if (op->Text == "1.2") return op->Y;
    return -1.0;
  };
  const auto lastRowTop = [](const ReportPages& p) {
    double y = -1;
    for (const PageOp* op : Texts(p.Pages[0]))
      if (op->Text == "1.2") y = op->Y;
    return y;
  };
  // Height of one text line: 8 points plus 0.4, at 0.3528 mm per point and 56.7 twips per
  // millimetre, about 168 twips. From one row top to the other lie the node row, the gap and the
  // next caption: 168 + 283 + 168, about 619 twips.
  const double lh = (8 + 0.4) * 0.3528 * 56.7;
  // node row, its caption, the spring gap, then the forced-displacement caption and row
  EXPECT_NEAR(lastRowTop(withGap) - rowTop(withGap), 283 + 2 * lh, 0.01);
  EXPECT_NEAR(lastRowTop(same) - rowTop(same), 283 + 2 * lh, 0.01);
}

// The back colours of the cells of column `x` in row order.
std::vector<platform::VbColor> RowColours(const ReportPage& page, double x) {
  std::vector<platform::VbColor> colours;
  std::vector<double> rowsY;
  for (const PageOp* op : Texts(page)) {
    if (std::abs(op->X - x) > 0.5) continue;
    // Drops captions, which have no point and contain other characters than digits and blanks:
    // "項目02" goes, "2.2" and "1" stay.
    if (op->Text.find('.') == std::string::npos && op->Text.find_first_not_of("0123456789 ") != std::string::npos) continue;
    platform::VbColor c = RGB(255, 255, 255);
    // A fill belongs to a cell when both start at the same place. When several do, the last one
    // drawn counts, as it covers the others; a cell without any counts as white.
    for (const PageOp& fill : page.Ops)
      if (fill.Kind == PageOpKind::FilledRect && std::abs(fill.X - x) < 0.5 && std::abs(fill.Y - op->Y) < 0.01) c = fill.Fill;
    colours.push_back(c);
  }
  return colours;
}

TEST(ReportRowColours, ShadingAlternatesAndRestartsAfterASpacerRow) {
  ReportDataFile file = File();
  ReportDataSection& s = Section(file, 16, 3);
  // A row of eight empty cells is the spacer between two groups of rows.
  AddRow(s, EmptyRow(8));
  ReportRow tail;
  for (int c = 1; c <= 8; ++c) tail.push_back(TextField("9." + std::to_string(c)));
  AddRow(s, tail);
  ReportLayoutSettings settings = Settings();
  // Row shading is switched on by this setting.
  settings.GyoCol = 1;
  const ReportPages pages = LayoutReport(file, std::nullopt, settings, EvenTemplate());
  const PageFrame f = FrameOf(settings);
  // The left edge of column 2: 1 mm gap, 10 mm column and 1 mm gap make 12 mm, scaled by the width
  // ratio and added to the left margin.
  const double column2 = settings.MarginLeft * 56.7 + 12 * 56.7 * f.WidthRatio;
  // Five records give only four colours, because the spacer puts no text at this column. The last
  // grey is therefore the row after the spacer.
  const platform::VbColor grey = RGB(240, 240, 240), white = RGB(255, 255, 255);
  // Rows 1, 2, 3 shaded, plain, shaded; the spacer plain; the next shaded.
  EXPECT_EQ(RowColours(pages.Pages[0], column2), (std::vector<platform::VbColor>{grey, white, grey, grey}));
}

TEST(ReportRowColours, MarksColourTheCellAndAreRemoved) {
  ReportDataFile file = File();
  ReportDataSection& s = AddSection(file, 16, "変位");
  ReportRow header;
  for (int c = 1; c <= 8; ++c) header.push_back(TextField("h"));
  AddHeader(s, header);
  // CBIG selects LargeColour and CMAX selects MaxColour; a cell with both gets MaxColour. The
  // marks and the blank before them must not reach the paper.
  AddRow(s, TextRow({"1", "0.5 CBIG", "0.7 CMAX", "0.9 CMAX CBIG", "x", "x", "x", "x"}));
  ReportDataSection& base = AddSection(file, 1, "基本");
  AddHeader(base, TextRow({"a", "b", "c", "d", "e"}));
  AddRow(base, TextRow({"1", "2 CBIG", "3", "4", "5"}));
  const ReportPages pages = LayoutReport(file, std::nullopt, Settings(), EvenTemplate());
  const ReportPage& page = pages.Pages[0];
  EXPECT_TRUE(Has(page, "0.5"));
  EXPECT_TRUE(Has(page, "0.7"));
  EXPECT_TRUE(Has(page, "0.9"));
  EXPECT_TRUE(Has(page, "2 CBIG"));  // the basic data keep their marks
  // All fills of the page are collected, not just those of one column. Exactly three also proves
  // that the "2 CBIG" of the basic data is left without colour and that rows are not shaded by
  // default.
  std::vector<platform::VbColor> fills;
  for (const PageOp& op : page.Ops)
    if (op.Kind == PageOpKind::FilledRect) fills.push_back(op.Fill);
  EXPECT_EQ(fills, (std::vector<platform::VbColor>{RGB(255, 200, 200), RGB(200, 200, 255), RGB(200, 200, 255)}));
}

// NotOutKomoku, too, has its own numbering: entry 7 hides the heading of section 16. The caption
// row after it must still print as a caption, which would go wrong if the hidden heading were left
// unread.
TEST(ReportRowColours, HiddenHeadingIsConsumedButNotShown) {
  ReportDataFile file = File();
  Section(file, 16, 1, "変位の見出し");
  ReportTableTemplate t = EvenTemplate();
  t.NotOutKomoku[7] = 1;
  const ReportPages pages = LayoutReport(file, std::nullopt, Settings(), t);
  EXPECT_FALSE(Has(pages.Pages[0], "変位の見出し"));
  EXPECT_TRUE(Has(pages.Pages[0], "項目01"));
}

// The scale record holds the picture's size and then the model coordinates of its top left and
// bottom right corners. With 0, 10, 10, 0 the vertical axis points up, the line runs from the
// bottom left to the top right corner and "節点1" sits in the middle. Font and pen records apply to
// the records after them.
ReportPicture Picture(double w, double h, double x1, double y1, double x2, double y2) {
  ReportPicture p;
  p.Records.push_back({PictureRecordKind::Scale, {w, h, x1, y1, x2, y2}, {}});
  p.Records.push_back({PictureRecordKind::FontSize, {9}, {}});
  p.Records.push_back({PictureRecordKind::PenColor, {5}, {}});
  p.Records.push_back({PictureRecordKind::Line, {0, 0, 10, 10}, {}});
  p.Records.push_back({PictureRecordKind::Text, {5, 5, 1}, "節点1"});
  return p;
}

TEST(ReportPicture, ThePictureFillsThePrintableWidthBelowTheHeaderLine) {
  ReportDataFile file = File();
  Section(file, 1, 1);
  ReportLayoutSettings s = Settings();
  const ReportPages pages = LayoutReport(file, Picture(2000, 1000, 0, 10, 10, 0), s, EvenTemplate());
  const ReportPage& page = pages.Pages[0];
  const PageOp* line = nullptr;
  const PageOp* clip = nullptr;
  for (const PageOp& op : page.Ops) {
    if (op.Kind == PageOpKind::Line) line = &op;
    if (op.Kind == PageOpKind::Clip) clip = &op;
  }
  ASSERT_NE(line, nullptr);
  ASSERT_NE(clip, nullptr);
  // The picture is twice as wide as high, so at full print width it measures 10770 by 5385 twips.
  // Its top is at 567 + 283 = 850, below the header line, and the diagonal runs from (567, 6235)
  // to (11337, 850).
  const double left = 567, width = FrameOf(s).PrintWidth, top = 567 + 283;
  EXPECT_DOUBLE_EQ(clip->X, std::round(left));
  EXPECT_DOUBLE_EQ(clip->W, std::round(width));
  EXPECT_DOUBLE_EQ(clip->H, std::round(width / 2));
  // (0, 0) is the bottom left of the view, (10, 10) its top right.
  EXPECT_DOUBLE_EQ(line->X, std::round(left));
  EXPECT_DOUBLE_EQ(line->Y, std::round(top + width / 2));
  EXPECT_DOUBLE_EQ(line->X2, std::round(left + width));
  EXPECT_DOUBLE_EQ(line->Y2, std::round(top));
  EXPECT_EQ(line->Pen, RGB(0, 0, 255));
  // The tables start 2 mm below the picture.
  for (const PageOp* op : Texts(page)) {
    if (op->Text == "見出し") {
      // 113.4 twips are the 2 mm: 850 + 5385 + 113.4 puts the first heading at about 6348.
      EXPECT_NEAR(op->Y, top + width / 2 + 113.4, 0.5);
    }
  }

  // Half scale keeps the picture centred: it is width / 2 wide, so a quarter of the width stays
  // free on either side. The black option replaces the blue pen by colour 0.
  s.ImgScale = 50;
  s.ImgBlack = true;
  const ReportPages half = LayoutReport(file, Picture(2000, 1000, 0, 10, 10, 0), s, EvenTemplate());
  for (const PageOp& op : half.Pages[0].Ops) {
    if (op.Kind == PageOpKind::Clip) {
      EXPECT_NEAR(op.W, width / 2, 1);
      EXPECT_NEAR(op.X, left + width / 4, 1);
    }
    if (op.Kind == PageOpKind::Line) {
      EXPECT_EQ(op.Pen, 0u);
    }
  }
}

// The pattern's title that the picture writes at its top gets a line of its
// own: the picture, whose model may reach its top edge, starts below the
// title's letters; other texts keep their places in the picture.
TEST(ReportPicture, TheTitleLineStandsAboveThePicture) {
  ReportDataFile file = File();
  Section(file, 1, 1);
  const ReportLayoutSettings s = Settings();
  ReportPicture p = Picture(2000, 1000, 0, 10, 10, 0);
  // The larger font is set after "節點1" was recorded, so it applies to the title alone.
  p.Records.push_back({PictureRecordKind::FontSize, {12}, {}});
  // 63.105 twips below the top of a picture 1000 twips high: the pattern's entry.
  p.Records.push_back({PictureRecordKind::Text, {0.1, 10 - 0.63105, 1}, "荷重パターン:  1 鉛直荷重"});
  p.Records.push_back({PictureRecordKind::Line, {0, 10, 10, 10}, {}});  // along the top edge
  const ReportPages pages = LayoutReport(file, p, s, EvenTemplate());
  const PageOp* title = nullptr;
  const PageOp* label = nullptr;
  std::vector<const PageOp*> clips, lines;
  for (const PageOp& op : pages.Pages[0].Ops) {
    if (op.Kind == PageOpKind::Text && op.Text.rfind("荷重パターン", 0) == 0) title = &op;
    if (op.Kind == PageOpKind::Text && op.Text == "節点1") label = &op;
    if (op.Kind == PageOpKind::Clip) clips.push_back(&op);
    if (op.Kind == PageOpKind::Line) lines.push_back(&op);
  }
  ASSERT_NE(title, nullptr);
  ASSERT_NE(label, nullptr);
  ASSERT_FALSE(clips.empty());
  EXPECT_EQ(title->FontPoints, 12);
  // 850 twips again: the top margin and the header above the body.
  const double width = FrameOf(s).PrintWidth, headerBottom = 567 + 283;
  EXPECT_GE(title->Y, headerBottom) << "below the header line";
  // The last clip on the page is taken as the picture's own area, whatever clips come before it.
  const PageOp& picture = *clips.back();
  // A point is 20 twips, so the 12 point title needs 240 twips between its top and the picture's.
  EXPECT_GE(picture.Y, title->Y + title->FontPoints * 20) << "the picture starts below the title's letters";
  EXPECT_NEAR(picture.H, width / 2, 1) << "at its own size";
  for (const PageOp* line : lines) {
    // The diagonal is drawn upwards, its first end being the lower one, so the ends are sorted
    // before they are compared with the picture's edges.
    EXPECT_GE(std::min(line->Y, line->Y2), picture.Y);
    EXPECT_LE(std::max(line->Y, line->Y2), picture.Y + picture.H);
  }
  // "節点1" at (5, 5): the middle of the picture.
  EXPECT_NEAR(label->Y, picture.Y + picture.H / 2, 1);
  // The tables follow 2 mm below the moved picture.
  for (const PageOp* op : Texts(pages.Pages[0])) {
    if (op->Text == "見出し") {
      EXPECT_NEAR(op->Y, picture.Y + picture.H + 113.4, 1);
    }
  }
}

TEST(ReportPicture, ADegeneratePictureIsLeftOutAndTheTablesStillPrint) {
  ReportDataFile file = File();
  Section(file, 1, 1, "基本データ");
  // The three pictures have no width, a view of zero width (x from 5 to 5) and a view of zero
  // height (y from 3 to 3). None of them gives a usable scale from model to paper, so nothing of
  // them may be drawn.
  for (const ReportPicture& bad : {Picture(0, 1000, 0, 10, 10, 0), Picture(2000, 1000, 5, 10, 5, 0),
                                   Picture(2000, 1000, 0, 3, 10, 3)}) {
    const ReportPages pages = LayoutReport(file, bad, Settings(), EvenTemplate());
    ASSERT_EQ(pages.Pages.size(), 1u);
    EXPECT_TRUE(Has(pages.Pages[0], "基本データ"));
    // This holds for the whole page because the header line is not drawn with the Line kind, which
    // here comes from pictures only.
    for (const PageOp& op : pages.Pages[0].Ops) EXPECT_NE(op.Kind, PageOpKind::Line);
  }
}

TEST(ReportPages, HeaderTextsAndThePageHeaderOnEveryPage) {
  ReportDataFile file = File();
  // 200 rows make three pages, so a second page exists to compare with the first.
  Section(file, 16, 200);
  ReportLayoutSettings s = Settings();
  const ReportPages once = LayoutReport(file, std::nullopt, s, EvenTemplate());
  EXPECT_TRUE(Has(once.Pages[0], "門型フレーム"));
  EXPECT_TRUE(Has(once.Pages[0], "ゼンク12－立体"));
  EXPECT_FALSE(Has(once.Pages[1], "門型フレーム"));
  s.InsPageHeader = true;
  const ReportPages every = LayoutReport(file, std::nullopt, s, EvenTemplate());
  for (const ReportPage& page : every.Pages) EXPECT_TRUE(Has(page, "portal.ZS12 2026/5/7"));
}

}  // namespace
}  // namespace frame

namespace frame {
namespace {

// A material table whose template widths run past the printable width is
// shrunk as a whole: every column prints inside the right margin, its text
// set smaller in the same proportion; a table that fits keeps its type.
TEST(ReportColumns, AWideTableIsShrunkToThePrintableWidth) {
  constexpr int kMaterial = 10;
  const int n = kReportSections[kMaterial].Columns;
  // Seven columns are the least that make the 30 mm case too wide: 7 × 31 + 1 = 218 mm against a
  // paper width of about 210 mm.
  ASSERT_GE(n, 7);
  for (const int width : {10, 30}) {
    ReportDataFile file = File();
    Section(file, kMaterial, 2);
    ReportTableTemplate t = EvenTemplate();
    t.ColW[kMaterial].fill(width);
    const ReportLayoutSettings s = Settings();
    const ReportPages pages = LayoutReport(file, std::nullopt, s, t);
    const PageFrame f = FrameOf(s);
    const double left = s.MarginLeft * 56.7, right = left + f.PrintWidth;
    double rowTop = -1;
    for (const PageOp* op : Texts(pages.Pages[0]))
      if (op->Text == "1.2") rowTop = op->Y;
    std::vector<const PageOp*> cells;
    // Cells of a row share exactly the same top, so comparing for equality picks out row 1 whole,
    // its column 1 included.
    for (const PageOp* op : Texts(pages.Pages[0]))
      if (op->Y == rowTop) cells.push_back(op);
    ASSERT_EQ(static_cast<int>(cells.size()), n) << width << " mm: every column of row 1 prints";
    const double used = n * (width + 1.0) + 1;  // millimetres: a gap before each column and after the last
    // The table is measured against the paper width, not the print width, because the width ratio
    // is applied afterwards and brings 210 mm down to the 190 mm between the margins. Seven
    // columns of 30 mm give 209.9 / 218, about 0.963; a table that fits stays at 1 and is never
    // enlarged.
    const double scale = std::min(1.0, (f.PaperWidth / 56.7) / used);
    for (const PageOp* op : cells) {
      EXPECT_LE(op->X + op->W, right + 0.5) << width << " mm, " << op->Text;
      // The type shrinks by the table's own scale only; the page's width ratio does not enter into
      // it.
      EXPECT_NEAR(op->FontPoints, s.FontSize * scale, 1e-9) << width << " mm";
    }
    // The last column keeps its full, shrunk width.
    const PageOp* last = cells.back();
    EXPECT_NEAR(last->W, width * scale * 56.7 * f.WidthRatio, 0.5) << width << " mm";
  }
}

}  // namespace
}  // namespace frame

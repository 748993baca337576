// The vibration report laid out from a report data file: the heading, each
// section's rows with its column count (a quoted text keeps its commas),
// an empty section taking no room, the comment, and the picture at the top.

#include <gtest/gtest.h>

#include <algorithm>

#include "vibration/drawing/vib_report_layout.h"

namespace vibration::picture {
namespace {

std::vector<std::string> Texts(const report::ReportPages& pages) {
  std::vector<std::string> out;
  for (const report::ReportPage& p : pages.Pages) {
    for (const report::PageOp& op : p.Ops) {
      if (op.Kind == report::PageOpKind::Text && !op.Text.empty()) out.push_back(op.Text);
    }
  }
  return out;
}

bool Has(const std::vector<std::string>& t, const std::string& s) { return std::find(t.begin(), t.end(), s) != t.end(); }

const std::vector<std::string> kData{
    "\"計算タイトル\",\"門型, 2層\",\"ファイル名，作成日付\",\"[sample]-2026/12/19\"",
    "\"BASE_DATA\"",
    "\"解析精度\",\"高\",\"分割数\",8",
    "\"BASE_DATA_END\"",
    "\"MASS_DATA\"",
    "\"MASS_DATA_END\"",
    "\"RES_DATA\"",
    "1,4.083,.2449",
    "2,12.5,.08",
    "\"RES_DATA_END\"",
    "\"COM_DATA\"",
    "\"一行目の注記\"",
    "\"二行目\"",
};

VibReportKind ModeKind() {
  return {"立体振動モード解析", {{"BASE_DATA", {60, 40, 40, 40}}, {"MASS_DATA", {60, 40}}, {"RES_DATA", {60, 40, 40}}}, 1984};
}

TEST(VibReportLayout, SectionsAreReadValueByValue) {
  const VibReportData d = ReadVibReportData(kData, ModeKind());
  EXPECT_EQ(d.Title, "門型, 2層");
  EXPECT_EQ(d.FileDateLine, "[sample]-2026/12/19");
  ASSERT_EQ(d.Rows.size(), 3u);
  ASSERT_EQ(d.Rows[0].size(), 1u);
  EXPECT_EQ(d.Rows[0][0], (std::vector<std::string>{"解析精度", "高", "分割数", "8"}));
  EXPECT_TRUE(d.Rows[1].empty());
  ASSERT_EQ(d.Rows[2].size(), 2u);
  EXPECT_EQ(d.Rows[2][1], (std::vector<std::string>{"2", "12.5", ".08"}));
  EXPECT_EQ(d.Comment, (std::vector<std::string>{"一行目の注記", "二行目"}));
}

TEST(VibReportLayout, PagesHoldTheHeadingTablesAndComment) {
  const VibReportKind kind = ModeKind();
  report::ReportPicture picture;
  picture.Records = {{report::PictureRecordKind::Scale, {9000, 6000, 0, 10, 10, 0}, ""},
                     {report::PictureRecordKind::Line, {0, 0, 10, 10}, ""}};
  const report::ReportPages pages = LayoutVibReport(ReadVibReportData(kData, kind), kind, {}, picture);
  ASSERT_FALSE(pages.Pages.empty());
  const std::vector<std::string> t = Texts(pages);
  for (const char* s : {"立体振動モード解析", "門型, 2層", "[sample]-2026/12/19", "解析精度", "4.083", ".08", "二行目"}) {
    EXPECT_TRUE(Has(t, s)) << s;
  }
  // The rows stand in their columns: 60 mm then 40 mm to the right.
  double x1 = -1, x2 = -1;
  for (const report::PageOp& op : pages.Pages[0].Ops) {
    if (op.Text == "4.083") x2 = op.X;
    if (op.Text == "1" && x1 < 0) x1 = op.X;
  }
  EXPECT_GT(x2, x1);
}

double YOf(const report::ReportPages& pages, const std::string& text) {
  for (const report::PageOp& op : pages.Pages.at(0).Ops) {
    if (op.Kind == report::PageOpKind::Text && op.Text == text) return op.Y;
  }
  return -1;
}

// The mode program's empty mass section keeps its band of 284 twips; one
// row in a band of 283 still takes the whole band; a section the writer
// marked empty takes none.
TEST(VibReportLayout, EverySectionTakesAtLeastItsBand) {
  const double top = 567 + 283, row = 8.4 * 0.3528 * 56.7;
  VibReportKind kind = ModeKind();
  report::ReportPages pages = LayoutVibReport(ReadVibReportData(kData, kind), kind, {}, std::nullopt);
  EXPECT_NEAR(YOf(pages, "解析精度"), top, 1e-6);
  EXPECT_NEAR(YOf(pages, "4.083"), top + 283 + 284, 1e-6);
  EXPECT_NEAR(YOf(pages, "一行目の注記"), top + 283 + 284 + 2 * row + 160, 1e-6);
  kind.Sections[1].Empty = true;
  pages = LayoutVibReport(ReadVibReportData(kData, kind), kind, {}, std::nullopt);
  EXPECT_NEAR(YOf(pages, "4.083"), top + 283, 1e-6);
}

// A text with commas and doubled quotes comes back whole, in the heading,
// the rows and the comment, and the values after it stay in step.
TEST(VibReportLayout, QuotedTextsKeepTheirCommasAndQuotes) {
  const std::vector<std::string> data{"\"計算タイトル\",\"門型, \"\"A\"\" 2層\",\"ファイル名，作成日付\",\"d\"",
                                      "\"BASE_DATA\"", "\"名\",\"a,\"\"b\"\"\",\"\",3", "\"BASE_DATA_END\"",
                                      "\"COM_DATA\"", "\"\"\"二\"\"行目\""};
  const VibReportData d = ReadVibReportData(data, ModeKind());
  EXPECT_EQ(d.Title, "門型, \"A\" 2層");
  EXPECT_EQ(d.FileDateLine, "d");
  ASSERT_EQ(d.Rows[0].size(), 1u);
  EXPECT_EQ(d.Rows[0][0], (std::vector<std::string>{"名", "a,\"b\"", "", "3"}));
  EXPECT_EQ(d.Comment, (std::vector<std::string>{"\"二\"行目"}));
}

// A row that the end tag cuts short is not printed.
TEST(VibReportLayout, ARowCutShortByTheEndTagIsLeftOut) {
  const std::vector<std::string> data{"\"計算タイトル\",\"t\",\"ファイル名，作成日付\",\"d\"", "\"RES_DATA\"",
                                      "1,2,3", "4,5", "\"RES_DATA_END\""};
  const VibReportData d = ReadVibReportData(data, ModeKind());
  ASSERT_EQ(d.Rows[2].size(), 1u);
  EXPECT_EQ(d.Rows[2][0], (std::vector<std::string>{"1", "2", "3"}));
}

TEST(VibReportLayout, ColumnPositionsAreRunningWholeSums) {
  struct Case {
    std::vector<std::string> Widths;
    std::vector<int> Positions;
  };
  for (const Case& c : {Case{{"60", "40", "40", "40"}, {0, 60, 100, 140}}, Case{{"", "12.5", "abc"}, {0, 0, 12}},
                        Case{{"0.5", "1", "1"}, {0, 0, 1}}, Case{{"1.5", "1"}, {0, 2}}, Case{{}, {}}}) {
    EXPECT_EQ(VibColumnPositions(c.Widths), c.Positions);
  }
}

}  // namespace
}  // namespace vibration::picture

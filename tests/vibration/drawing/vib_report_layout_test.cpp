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
  return {"立体振動モード解析", {{"BASE_DATA", {60, 40, 40, 40}}, {"MASS_DATA", {60, 40}}, {"RES_DATA", {60, 40, 40}}}};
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

}  // namespace
}  // namespace vibration::picture

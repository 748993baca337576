// The section report without a window: the records of its data file in
// both layouts, the quotes and commas of the texts kept, the comment cut to
// the printed width, the header picture's scale and chords, and the pages.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "common/report/page_composer.h"
#include "common/textfile/text_file.h"
#include "section/report/section_report.h"
#include "tests/support/temp_folder.h"

namespace section {
namespace {

ResultPanel ReportPanel() {
  ResultPanel p;
  p.headings = DefaultResultHeadings();
  for (int i = 0; i < kPanelRows; ++i) p.values[static_cast<std::size_t>(i)] = " " + std::to_string(100 + i);
  p.visible.fill(true);
  p.visible[9] = p.visible[10] = false;
  p.unitL = p.unitR = "(mm)";
  p.unitS = "(mm2)";
  p.unitI = "(mm4)";
  p.unitZ = "(mm3)";
  p.unitTau = p.unitYoung = "(N/mm^2)";
  p.unitTorque = "(N･mm)";
  p.material = "SS400";
  p.fromCorner = true;
  p.principal = true;
  p.iu = " 40";
  p.iv = " 20";
  p.angle = "30.";
  return p;
}

std::vector<std::string> Names(const std::vector<report::ReportRow>& records) {
  std::vector<std::string> names;
  for (const report::ReportRow& r : records) names.push_back(r.empty() ? "" : r[0].Text);
  return names;
}

bool Contains(const std::vector<std::string>& v, const std::string& s) {
  return std::find(v.begin(), v.end(), s) != v.end();
}

std::vector<std::string> PageTexts(const report::ReportPages& pages) {
  std::vector<std::string> texts;
  for (const report::ReportPage& p : pages.Pages)
    for (const report::PageOp& op : p.Ops)
      if (op.Kind == report::PageOpKind::Text && !op.Text.empty()) texts.push_back(op.Text);
  return texts;
}

}  // namespace

TEST(SectionReport, RecordsOfBothLayouts) {
  OutputHeader h;
  h.title = "題 \"1\", 2";
  h.comment = "一行目\r\n二行目";
  SectionReportOptions o;
  o.principalAngle = 30;
  std::vector<report::ReportRow> rec = SectionReportRecords(ReportPanel(), h, "[a]-2024/3/5", o);
  ASSERT_GE(rec.size(), 4u);
  EXPECT_EQ(report::RecordLine(rec[0]), "\"計算タイトル\",\"題 \"\"1\"\", 2\",\"ファイル名，作成日付\",\"[a]-2024/3/5\"");
  std::vector<std::string> names = Names(rec);
  EXPECT_EQ(names[1], "RES_DATA");
  EXPECT_EQ(names[2], "図心座標 Ｘ(mm)");
  EXPECT_FALSE(Contains(names, "断面係数 ZyB’(mm3)"));  // hidden second moduli
  EXPECT_TRUE(Contains(names, "主軸の傾き（°）"));
  EXPECT_FALSE(Contains(names, "材質"));  // the line integral: no material rows
  const auto end = std::find(names.begin(), names.end(), "RES_DATA_END");
  ASSERT_NE(end, names.end());
  EXPECT_EQ(*(end - 1), "図心座標基準");
  EXPECT_EQ(*(end - 2), "");  // the separator row
  EXPECT_EQ(names.back(), "二行目");
  EXPECT_EQ(*(names.end() - 3), "COM_DATA");

  // The finite elements with axes not turned: the material rows, no
  // principal rows.
  o.finiteElements = true;
  o.principalAngle = 0;
  names = Names(SectionReportRecords(ReportPanel(), h, "", o));
  EXPECT_TRUE(Contains(names, "材質"));
  EXPECT_TRUE(Contains(names, "最大せん断応力τmax(N/mm^2)"));
  EXPECT_FALSE(Contains(names, "主軸の傾き（°）"));

  // JIS names: the area first, the centroid's axes exchanged.
  o.jis = true;
  rec = SectionReportRecords(ReportPanel(), h, "", o);
  EXPECT_EQ(rec[2], report::TextRow({"断面積 ａ(mm2)", " 102"}));
  EXPECT_EQ(rec[3], report::TextRow({"重心位置 Ｃx(mm)", " 101"}));
  EXPECT_EQ(rec[4], report::TextRow({"重心位置 Ｃy(mm)", " 100"}));
  // Only with the centroid from the lower left corner.
  ResultPanel original = ReportPanel();
  original.fromCorner = false;
  EXPECT_EQ(SectionReportRecords(original, h, "", o)[2][0].Text, "図心座標 Ｘ(mm)");
}

TEST(SectionReport, CommentCutToThePrintedWidthAndFileWrittenWhole) {
  OutputHeader h;
  h.comment = std::string(300, 'a');
  SectionReportOptions o;
  o.fontPoints = 10;
  o.printWidthMm = 190;
  const std::vector<report::ReportRow> rec = SectionReportRecords(ReportPanel(), h, "", o);
  std::vector<std::string> lines;
  bool in = false;
  for (const report::ReportRow& r : rec) {
    if (in) lines.push_back(r[0].Text);
    if (r.size() == 1 && r[0].Text == "COM_DATA") in = true;
  }
  // 10 pt half-width characters are 1.764 mm: 107 of them fit in 190 mm.
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0].size(), 107u);
  EXPECT_EQ(lines[0].size() + lines[1].size() + lines[2].size(), 300u);
  // Margins that leave no width still make progress, a character a line.
  o.printWidthMm = 0;
  h.comment = "abc";
  EXPECT_EQ(SectionReportRecords(ReportPanel(), h, "", o).size(),
            SectionReportRecords(ReportPanel(), OutputHeader{}, "", o).size() + 3);

  testsupport::TempFolder dir("section_report");
  const std::string path = (dir.Path() / kSectionReportDataName).string();
  WriteSectionReportData(path, rec);
  const std::vector<std::string> file = textfile::ReadLines(path);
  ASSERT_EQ(file.size(), rec.size());
  EXPECT_EQ(file[1], "\"RES_DATA\"");
}

TEST(SectionReport, PictureScaleCappedAndArcsAsChords) {
  ShapeElemTable shape;
  shape.LineCount = 1;
  shape.Lines[1] = {-50, 0, 50, 0};
  shape.ArcCount = 1;
  // 20 degrees through 180: from 170 to -170.
  const double r = 10, a = 170 * std::acos(-1.0) / 180;
  shape.Arcs[1].cx = 0;
  shape.Arcs[1].cy = 0;
  shape.Arcs[1].x1 = r * std::cos(a);
  shape.Arcs[1].y1 = r * std::sin(a);
  shape.Arcs[1].x2 = r * std::cos(-a);
  shape.Arcs[1].y2 = r * std::sin(-a);
  shape.Extent.XMin = -50;
  shape.Extent.XMax = 50;
  shape.Extent.YMin = -25;
  shape.Extent.YMax = 25;
  const SectionPicture file = SectionPictureOf(shape, std::nullopt, 300, 200);
  // A 150 mm area for a 100 mm wide shape fits at 1.5 (by width; the
  // height allows 2.0): capped by the largest magnification 1.
  const double printWidth = 150 * 56.7;
  std::optional<SectionReportPicture> p = SectionPictureForReport(file, printWidth, 100, 1.0, 8);
  ASSERT_TRUE(p);
  EXPECT_DOUBLE_EQ(p->scale, 1.0);
  EXPECT_EQ(p->label, "作図倍率=1");
  std::vector<report::PictureChord> chords;
  for (const report::PictureRecord& rec : p->picture.Records)
    if (rec.Kind == report::PictureRecordKind::Arc) chords = report::ArcChords(rec);
  EXPECT_EQ(chords.size(), 21u);  // 20/21 degree each
  EXPECT_NEAR(std::atan2(chords.back().Y2, chords.back().X2) * 180 / std::acos(-1.0), -170, 1e-9);
  // The view window is the area at that scale: 150 mm of paper show 150 mm.
  const report::PictureScale sc = report::ScaleOf(p->picture);
  EXPECT_NEAR(sc.Right - sc.Left, 150, 1e-9);
  EXPECT_NEAR(sc.Top - sc.Bottom, 100, 1e-9);
  // Without the cap the width decides, brought to two decimals.
  p = SectionPictureForReport(file, printWidth, 100, 10, 8);
  EXPECT_DOUBLE_EQ(p->scale, 1.5);
  EXPECT_EQ(p->label, "作図倍率=1.5");
  // A fit of 0.546 is cut to 0.54, so that the whole shape lies in the area.
  p = SectionPictureForReport(file, 0.546 * 100 * 56.7, 100, 10, 8);
  EXPECT_DOUBLE_EQ(p->scale, 0.54);
  const report::PictureScale fit = report::ScaleOf(p->picture);
  EXPECT_LE(fit.Left, shape.Extent.XMin);
  EXPECT_GE(fit.Right, shape.Extent.XMax);
  EXPECT_EQ(ReportScaleText(0.35), ".35");
  EXPECT_EQ(ReportScaleText(2), "2");
}

TEST(SectionReport, PagesHoldTheHeaderRowsAndComment) {
  OutputHeader h;
  h.title = "箱形";
  h.comment = "注記";
  SectionReportOptions o;
  const std::vector<report::ReportRow> rec = SectionReportRecords(ReportPanel(), h, "[box]-2024/3/5", o);
  const report::ReportPages pages = LayoutSectionReport(rec, report::PageSettingsOf({}, kSectionReportLabel), std::nullopt, 50, 40);
  ASSERT_FALSE(pages.Pages.empty());
  const std::vector<std::string> texts = PageTexts(pages);
  for (const char* t : {"断面性能計算", "箱形", "[box]-2024/3/5", "断面積 Ａ(mm2)", "102", "図形左下を原点", "注記"})
    EXPECT_TRUE(Contains(texts, t)) << t;
}

}  // namespace section

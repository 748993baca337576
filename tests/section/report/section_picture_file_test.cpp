// The report's picture file of the section: its lines for a shape drawn by
// hand (header, pens, lines, an arc through 180 degrees, a circle, the
// centroid cross, degenerate elements left out), read back, refused when
// it is not such a file, and redrawn into the report header at the scale
// and the page places worked out by hand.

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "common/report/page_composer.h"
#include "common/textfile/file_error.h"
#include "common/textfile/text_file.h"
#include "section/report/section_picture_file.h"
#include "section/report/section_report.h"
#include "tests/support/temp_folder.h"

namespace section {
namespace {

using K = report::PictureRecordKind;

// A line (0,0)-(100,0), a line too short to draw, an arc of radius 10 about
// (0, 25) from 170 to -170 degrees (through 180), a circle of radius 10
// about (50, 25) and one too small to draw; the extent -10..100 by 0..50.
ShapeElemTable HandShape() {
  ShapeElemTable s;
  s.LineCount = 2;
  s.Lines[1] = {0, 0, 100, 0};
  s.Lines[2] = {5, 5, 5, 5.00001};
  s.ArcCount = 1;
  const double a = 170 * std::numbers::pi / 180;
  s.Arcs[1].cx = 0;
  s.Arcs[1].cy = 25;
  s.Arcs[1].x1 = 10 * std::cos(a);
  s.Arcs[1].y1 = 25 + 10 * std::sin(a);
  s.Arcs[1].x2 = 10 * std::cos(a);
  s.Arcs[1].y2 = 25 - 10 * std::sin(a);
  s.CircleCount = 2;
  s.Circles[1] = {50, 25, 10};
  s.Circles[2] = {60, 25, 0.00001};
  s.Extent.XMin = -10;
  s.Extent.XMax = 100;
  s.Extent.YMin = 0;
  s.Extent.YMax = 50;
  return s;
}

std::vector<std::string> Cut(const std::vector<std::string>& v, std::size_t from, std::size_t count) {
  return {v.begin() + static_cast<std::ptrdiff_t>(from), v.begin() + static_cast<std::ptrdiff_t>(from + count)};
}

}  // namespace

TEST(SectionPictureFile, LinesOfAHandShapeAndReadBack) {
  const SectionPicture p = SectionPictureOf(HandShape(), std::pair{45.0, 20.0}, 300, 200);
  const std::vector<std::string> lines = SectionPictureLines(p);
  // Header (height before width, then x and y ranges), pen 7 width 1, the
  // one line worth drawing.
  EXPECT_EQ(Cut(lines, 0, 17),
            (std::vector<std::string>{"SCALE", " 200 ", " 300 ", "-10 ", " 100 ", " 0 ", " 50 ", "PENCOLOR", " 7 ",
                                      "PENWIDTH", " 1 ", "LINE", " 0 ", " 0 ", " 100 ", " 0 ", "ARC"}));
  // The arc: centre, radius, and the directions of its ends.
  ASSERT_EQ(p.Records[3].Kind, K::Arc);
  EXPECT_DOUBLE_EQ(p.Records[3].Values[0], 0);
  EXPECT_DOUBLE_EQ(p.Records[3].Values[1], 25);
  EXPECT_NEAR(p.Records[3].Values[2], 10, 1e-12);
  EXPECT_NEAR(p.Records[3].Values[3], 170, 1e-9);
  EXPECT_NEAR(p.Records[3].Values[4], -170, 1e-9);
  // Then the drawable circle, and the cross of 2 mm arms in pen 1.
  EXPECT_EQ(Cut(lines, 22, 18),
            (std::vector<std::string>{"CIRCLE", " 50 ", " 25 ", " 10 ", "PENCOLOR", " 1 ", "LINE", " 43 ", " 20 ",
                                      " 47 ", " 20 ", "LINE", " 45 ", " 18 ", " 45 ", " 22 ", "PENCOLOR", " 7 "}));
  EXPECT_EQ(lines.size(), 40u);

  testsupport::TempFolder dir("section_picture");
  const std::string path = (dir.Path() / kSectionPictureName).string();
  WriteSectionPicture(path, p);
  EXPECT_EQ(textfile::ReadLines(path), lines);
  const SectionPicture back = ReadSectionPicture(path);
  EXPECT_EQ(back.Header, (SectionPictureHeader{200, 300, -10, 100, 0, 50}));
  ASSERT_EQ(back.Records.size(), p.Records.size());
  for (std::size_t i = 0; i < p.Records.size(); ++i) {
    EXPECT_EQ(back.Records[i].Kind, p.Records[i].Kind) << i;
    for (std::size_t k = 0; k < 5; ++k) EXPECT_NEAR(back.Records[i].Values[k], p.Records[i].Values[k], 1e-12) << i;
  }

  // Without the centroid the file ends with the last element; a shape of
  // one circle is the header, the two pens and the circle.
  EXPECT_EQ(SectionPictureOf(HandShape(), std::nullopt, 300, 200).Records.back().Kind, K::Circle);
  ShapeElemTable pipe;
  pipe.CircleCount = 1;
  pipe.Circles[1] = {0, 0, 30};
  pipe.Extent = {30, 30, -30, -30};
  const std::vector<std::string> one = SectionPictureLines(SectionPictureOf(pipe, std::nullopt, 100, 100));
  EXPECT_EQ(one, (std::vector<std::string>{"SCALE", " 100 ", " 100 ", "-30 ", " 30 ", "-30 ", " 30 ", "PENCOLOR",
                                           " 7 ", "PENWIDTH", " 1 ", "CIRCLE", " 0 ", " 0 ", " 30 "}));
  EXPECT_THROW(SectionPictureOf(ShapeElemTable{}, std::nullopt, 100, 100), std::invalid_argument);
}

TEST(SectionPictureFile, RefusesWhatIsNotItsFile) {
  testsupport::TempFolder dir("section_picture_bad");
  const std::string path = (dir.Path() / kSectionPictureName).string();
  const std::vector<std::vector<std::string>> bad = {
      {},
      {"PENCOLOR", " 7 "},                                                  // no header
      {"SCALE", " 0 ", " 300 ", " 0 ", " 10 ", " 0 ", " 10 "},              // no picture height
      {"SCALE", " 200 ", " 300 ", " 10 ", " 0 ", " 0 ", " 10 "},            // x range upside down
      {"SCALE", " 200 ", " 300 ", " 0 ", " 10 ", " 0 ", " 10 ", "TEXT", " 0 ", " 0 ", " 1 ", "a"},
      {"SCALE", " 200 ", " 300 ", " 0 ", " 10 ", " 0 ", " 10 ", "ARC", " 0 ", " 0 ", " 1 ", " 0 "},  // cut off
  };
  for (const std::vector<std::string>& file : bad) {
    textfile::WriteLines(path, file);
    EXPECT_THROW(ReadSectionPicture(path), textfile::FileError) << (file.empty() ? "" : file.back());
  }
}

TEST(SectionPictureFile, RedrawnAtTheScaleAndPlacesWorkedOutByHand) {
  const SectionPicture file = SectionPictureOf(HandShape(), std::nullopt, 300, 200);
  report::PageSettings page = report::PageSettingsOf({}, kSectionReportLabel);
  page.MarginTop = page.MarginLeft = page.MarginRight = 10;
  page.ImgScale = 100;
  page.ImgBlack = true;
  const report::PageFrame frame = report::FrameOf(page);
  ASSERT_DOUBLE_EQ(frame.PrintWidth, 11904 - 2 * 567);
  // The area is 10770 twips wide and 10770 x 200 / 300 = 7180 high; the
  // shape 110 x 50 mm: min(3590 / (25 x 56.7), 5385 / (55 x 56.7)) = 1.7268,
  // cut to 1.72; capped at 1 by the default largest magnification.
  std::optional<SectionReportPicture> p = SectionPictureForReport(file, frame.PrintWidth, 100, 1.0, 8);
  ASSERT_TRUE(p);
  EXPECT_DOUBLE_EQ(p->scale, 1.0);
  EXPECT_EQ(p->label, "作図倍率=1");
  p = SectionPictureForReport(file, frame.PrintWidth, 100, 10, 8);
  ASSERT_TRUE(p);
  EXPECT_DOUBLE_EQ(p->scale, 1.72);
  EXPECT_EQ(p->label, "作図倍率=1.72");
  int lines = 0;
  for (const report::PictureRecord& r : p->picture.Records) lines += r.Kind == K::Line;
  EXPECT_EQ(lines, 1 + 361);  // the line, the circle's 361 chords of a degree

  const report::ReportPages pages = LayoutSectionReport({}, page, p->picture, 50, 40);
  ASSERT_EQ(pages.Pages.size(), 1u);
  std::vector<report::PageOp> drawn;
  bool label = false;
  for (const report::PageOp& op : pages.Pages[0].Ops) {
    if (op.Kind == report::PageOpKind::Line) drawn.push_back(op);
    if (op.Kind == report::PageOpKind::Text && op.Text == "作図倍率=1.72") label = true;
  }
  EXPECT_TRUE(label);
  // 1 + 21 arc chords (170 to 190 degrees in 21 steps) + 361 circle chords.
  ASSERT_EQ(drawn.size(), 1u + 21 + 361);
  // The line (0,0)-(100,0): X = (x - 45) x 1.72 x 56.7 + 5952, Y = (25 - 0)
  // x 1.72 x 56.7 + the area's middle, 850 + 200 (the label's line) + 3590.
  EXPECT_EQ(drawn[0].X, std::round(5952 - 45 * 1.72 * 56.7));
  EXPECT_EQ(drawn[0].X2, std::round(5952 + 55 * 1.72 * 56.7));
  EXPECT_EQ(drawn[0].Y, std::round(850 + 200 + 3590 + 25 * 1.72 * 56.7));
  for (const report::PageOp& op : drawn) EXPECT_EQ(op.Pen, 0);  // every pen black
  // The arc's first chord starts at 170 degrees: (-9.848, 26.736) mm.
  const double k = 1.72 * 56.7;
  EXPECT_NEAR(drawn[1].X, std::round(5952 + (10 * std::cos(170 * std::numbers::pi / 180) - 45) * k), 1);
  EXPECT_NEAR(drawn[1].Y, std::round(4640 + (25 - 25 - 10 * std::sin(170 * std::numbers::pi / 180)) * k), 1);
  // Its last chord ends at 190 degrees.
  EXPECT_NEAR(drawn[21].X2, std::round(5952 + (10 * std::cos(190 * std::numbers::pi / 180) - 45) * k), 1);
  EXPECT_NEAR(drawn[21].Y2, std::round(4640 - 10 * std::sin(190 * std::numbers::pi / 180) * k), 1);
}

TEST(SectionPictureFile, BitmapAreaAndColumnsOnThePage) {
  report::PageSettings page = report::PageSettingsOf({}, kSectionReportLabel);
  page.MarginTop = page.MarginLeft = page.MarginRight = 10;
  page.ImgScale = 50;
  OutputHeader h;
  std::vector<report::ReportRow> records = {report::TextRow({"計算タイトル", "", "", ""}),
                                            report::TextRow({"RES_DATA"}), report::TextRow({"断面積", " 102"}),
                                            report::TextRow({"RES_DATA_END"}), report::TextRow({"COM_DATA"})};
  const auto bytes = std::make_shared<const std::string>("BM-not-read-here");
  const report::ReportPages pages =
      LayoutSectionReport(records, page, report::ReportBitmap{bytes, 200.0 / 300.0}, 60, 30);
  const report::PageOp* image = nullptr;
  const report::PageOp* value = nullptr;
  const report::PageOp* name = nullptr;
  for (const report::PageOp& op : pages.Pages.at(0).Ops) {
    if (op.Kind == report::PageOpKind::Image) image = &op;
    if (op.Kind == report::PageOpKind::Text && op.Text == "102") value = &op;
    if (op.Kind == report::PageOpKind::Text && op.Text == "断面積") name = &op;
  }
  // Half the print width, centred, below the heading row; its height by the
  // main picture's aspect.
  ASSERT_NE(image, nullptr);
  EXPECT_EQ(image->ImageData, bytes);
  EXPECT_EQ(image->X, std::round(5952 - 10770 / 4.0));
  EXPECT_EQ(image->Y, 850);
  EXPECT_EQ(image->W, std::round(10770 / 2.0));
  EXPECT_EQ(image->H, std::round(10770 * 2 / 3.0 / 2));
  // The rows start 2 mm below it; the value column 60 mm of the 210 mm
  // layout to the right of the margin, scaled onto the print width.
  ASSERT_NE(value, nullptr);
  ASSERT_NE(name, nullptr);
  const double ratio = 10770 / 11904.0;
  EXPECT_NEAR(name->Y, 850 + 10770 / 3.0 + 113.4, 1e-6);
  EXPECT_NEAR(name->X, 567, 1e-9);
  EXPECT_NEAR(name->W, 60 * 56.7 * ratio, 1e-6);
  EXPECT_NEAR(value->X, 567 + 60 * 56.7 * ratio, 1e-6);
  EXPECT_NEAR(value->W, 30 * 56.7 * ratio, 1e-6);
  EXPECT_DOUBLE_EQ(value->FontPoints, page.FontSize);  // the table is not shrunk
}

}  // namespace section

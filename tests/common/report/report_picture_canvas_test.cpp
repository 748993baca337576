// The canvas that turns drawing into report picture records: the pen
// records written only when the pen changes, colours by number or by their
// components, what is too small to show, texts with their font, the header,
// the shapes the file cannot hold, and a drawer that writes its own pens.

#include "common/report/report_picture_canvas.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "tests/common/report/picture_record.h"

namespace report {
namespace {

using K = PictureRecordKind;
using platform::RGB;

using test::Rec;

// A canvas of 200 × 100 pixels showing the window x 0..40, y 10..-10.
struct Drawn {
  ReportPictureCanvas canvas{200, 100};
  Drawn() { canvas.Scale(0, 10, 40, -10); }
  // The records after the header.
  std::vector<PictureRecord> Body() const {
    ReportPicture p = canvas.Picture(3000, 1500);
    return {p.Records.begin() + 2, p.Records.end()};
  }
};

TEST(ReportPictureCanvas, PenRecordsComeBeforeTheFirstUseAndWhenThePenChanges) {
  Drawn d;
  platform::Canvas& c = d.canvas;
  c.SetForeColor(RGB(0, 0, 0));
  c.Line(0, 0, 1, 1);
  c.Line(1, 1, 2, 2);                  // same pen: no pen record
  c.Line(2, 2, 3, 3, RGB(255, 0, 0));  // a colour of the table by its number
  c.SetDrawWidth(3);
  c.PSet(4, 4, RGB(10, 20, 30));       // any other colour by its components
  c.Circle(5, 5, 2, RGB(10, 20, 30));  // same colour and width
  c.SetDrawWidth(1);
  c.SetForeColor(RGB(200, 200, 200));
  c.Circle(6, 6, 0.5);
  const std::vector<PictureRecord> expected{
      Rec(K::PenColor, {7}),          Rec(K::PenWidth, {1}), Rec(K::Line, {0, 0, 1, 1}),
      Rec(K::Line, {1, 1, 2, 2}),     Rec(K::PenColor, {1}), Rec(K::Line, {2, 2, 3, 3}),
      Rec(K::RgbColor, {10, 20, 30}), Rec(K::PenWidth, {3}), Rec(K::Point, {4, 4}),
      Rec(K::Circle, {5, 5, 2}),      Rec(K::PenColor, {8}), Rec(K::PenWidth, {1}),
      Rec(K::Circle, {6, 6, 0.5})};
  EXPECT_EQ(d.Body(), expected);
}

TEST(ReportPictureCanvas, WhatIsTooSmallToShowIsLeftOutWithoutItsPen) {
  Drawn d;
  platform::Canvas& c = d.canvas;
  c.Line(1, 1, 1, 1, RGB(255, 0, 0));
  c.Line(1, 1, 1.00005, 1.00005, RGB(255, 0, 0));
  c.Circle(1, 1, 0.00009, RGB(0, 255, 0));
  c.Circle(1, 1, -1, RGB(0, 255, 0));
  c.Line(1, 1, 1.00011, 1, RGB(0, 0, 255));  // long enough
  const std::vector<PictureRecord> expected{Rec(K::PenColor, {5}), Rec(K::PenWidth, {1}),
                                            Rec(K::Line, {1, 1, 1.00011, 1})};
  EXPECT_EQ(d.Body(), expected);
}

TEST(ReportPictureCanvas, TextsCarryTheirColourAndFontAndTheHeaderTheFirstFont) {
  Drawn d;
  platform::Canvas& c = d.canvas;
  c.SetFontSize(9);
  c.SetForeColor(RGB(0, 0, 255));
  c.SetCurrentX(2);
  c.SetCurrentY(3);
  c.Print("1, 2");
  c.SetFontSize(18);
  c.SetForeColor(RGB(1, 2, 3));
  c.SetCurrentX(-2);
  c.SetCurrentY(-3);
  c.Print("ａ\nb");  // one record a line
  const ReportPicture p = d.canvas.Picture(3000, 1500);
  ASSERT_GE(p.Records.size(), 2u);
  EXPECT_EQ(p.Records[0], Rec(K::Scale, {3000, 1500, 0, 10, 40, -10}));
  EXPECT_EQ(p.Records[1], Rec(K::FontSize, {9}));
  // A text is as high as its font: 9 points are 12 pixels, a fifth of the
  // window's 20 units over 100 pixels each.
  const double h9 = 12 * 20.0 / 100, h18 = 24 * 20.0 / 100;
  const std::vector<PictureRecord> expected{
      Rec(K::PenColor, {5}),       Rec(K::Text, {2, 3, h9}, "1, 2"),  Rec(K::FontSize, {18}),
      Rec(K::RgbColor, {1, 2, 3}), Rec(K::Text, {-2, -3, h18}, "ａ"), Rec(K::Text, {0, -3 - h18, h18}, "b")};
  ASSERT_EQ(p.Records.size(), expected.size() + 2);
  for (std::size_t i = 0; i < expected.size(); ++i) {
    SCOPED_TRACE("record " + std::to_string(i));
    const PictureRecord& r = p.Records[i + 2];
    EXPECT_EQ(r.Kind, expected[i].Kind);
    EXPECT_EQ(r.Text, expected[i].Text);
    for (std::size_t v = 0; v < 3; ++v) EXPECT_NEAR(r.Values[v], expected[i].Values[v], 1e-12);
  }
}

TEST(ReportPictureCanvas, WithoutTextsTheHeaderHasTheFontInForce) {
  Drawn d;
  d.canvas.SetFontSize(24);
  d.canvas.Line(0, 0, 1, 1);
  const ReportPicture p = d.canvas.Picture(3000, 1500);
  EXPECT_EQ(p.Records.at(1), Rec(K::FontSize, {24}));
}

TEST(ReportPictureCanvas, ShapesTheFileCannotHoldAreRefused) {
  Drawn d;
  platform::Canvas& c = d.canvas;
  EXPECT_THROW(c.Circle(1, 1, 1, std::nullopt, 0.0, 1.0), std::logic_error);
  EXPECT_THROW(c.Circle(1, 1, 1, std::nullopt, std::nullopt, std::nullopt, 0.5), std::logic_error);
  EXPECT_THROW(c.Line(0, 0, 1, 1, std::nullopt, platform::LineShape::Box), std::logic_error);
  EXPECT_THROW(c.Line(0, 0, 1, 1, std::nullopt, platform::LineShape::FilledBox), std::logic_error);
  // Clearing draws nothing.
  c.Cls();
  c.SetBackColor(RGB(255, 255, 255));
  EXPECT_TRUE(d.Body().empty());
}

// A drawer that writes its own pens: its records stand where it writes
// them, even with nothing drawn after them or twice the same, the drawing
// adds none, the header has no FONTSIZE of its own, and the texts carry the
// size it set.
TEST(ReportPictureCanvas, ADrawerWritingItsOwnPensGetsThemAsWritten) {
  ReportPictureCanvas canvas(200, 100);
  canvas.Scale(0, 10, 40, -10);
  canvas.WriteOwnPens();
  canvas.SetTextHeight(0.8);
  platform::Canvas& c = canvas;
  canvas.FontSizeRecord(9);
  canvas.PenColorRecord(12);
  canvas.PenWidthRecord(2.5);
  c.Line(0, 0, 1, 1, RGB(255, 0, 0));
  canvas.PenColorRecord(12);
  canvas.RgbColorRecord(1.5, 2, 300);
  c.SetDrawWidth(3);
  c.SetFontSize(20);
  c.SetCurrentX(2);
  c.SetCurrentY(3);
  c.Print("A");
  const ReportPicture p = canvas.Picture(3000, 1500);
  ASSERT_EQ(p.Records.size(), 8u);
  EXPECT_EQ(p.Records[0].Kind, K::Scale);
  const std::vector<PictureRecord> body(p.Records.begin() + 1, p.Records.end());
  const std::vector<PictureRecord> expected{
      Rec(K::FontSize, {9}),  Rec(K::PenColor, {12}),         Rec(K::PenWidth, {2.5}),
      Rec(K::Line, {0, 0, 1, 1}), Rec(K::PenColor, {12}),     Rec(K::RgbColor, {1.5, 2, 300}),
      Rec(K::Text, {2, 3, 0.8}, "A")};
  EXPECT_EQ(body, expected);
}

}  // namespace
}  // namespace report

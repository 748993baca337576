/*
 * Checks the canvas that keeps a list of drawing calls, so that drawing code can be tested by
 * reading the list back. Calls take user coordinates, which the scale in force maps to pixels, and
 * each record holds the coordinates as given together with the pen, mode and font settings of that
 * moment. The current position is shared state: lines, dots, circles and printed text move it, and
 * the next Print starts from it.
 */
#include "platform/core/recording_canvas.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace platform {
namespace {

// 200 x 100 pixels; the recording canvas makes a 9-point line 12 pixels high
// and 6 pixels wide per Shift-JIS byte.
class RecordingCanvasTest : public ::testing::Test {
 protected:
  // The test framework builds a new fixture for each test, so every test starts with no records,
  // the default twip scale and the position at 0, 0.
  RecordingCanvas canvas{200, 100};
};

TEST_F(RecordingCanvasTest, DefaultScaleIsTwipsAndUserScaleMapsCorners) {
  // The default scale has 15 twips to a pixel: 200 pixels make 3000 across, and 150 twips lie 10
  // pixels in.
  EXPECT_DOUBLE_EQ(canvas.ScaleWidth(), 3000);
  EXPECT_DOUBLE_EQ(canvas.ScaleHeight(), 1500);
  EXPECT_DOUBLE_EQ(canvas.UserToPixelX(150), 10);
  EXPECT_DOUBLE_EQ(canvas.UserToPixelY(300), 20);

  // y grows upwards: (0, 100) is the top left, (400, -100) the bottom right.
  canvas.Scale(0, 100, 400, -100);
  EXPECT_DOUBLE_EQ(canvas.ScaleLeft(), 0);
  EXPECT_DOUBLE_EQ(canvas.ScaleTop(), 100);
  EXPECT_DOUBLE_EQ(canvas.ScaleWidth(), 400);
  // The height is bottom less top, -100 - 100 = -200; its negative sign is what makes y grow
  // upwards.
  EXPECT_DOUBLE_EQ(canvas.ScaleHeight(), -200);
  EXPECT_DOUBLE_EQ(canvas.UserToPixelX(400), 200);
  EXPECT_DOUBLE_EQ(canvas.UserToPixelY(-100), 100);
  // (0 - 100) / -200 gives half of the 100 pixel rows, so 50.
  EXPECT_DOUBLE_EQ(canvas.UserToPixelY(0), 50);
  EXPECT_DOUBLE_EQ(canvas.PixelToUserX(50), 100);
  EXPECT_DOUBLE_EQ(canvas.PixelToUserY(25), 50);

  // A user scale keeps its extent when the picture grows; twips follow it.
  canvas.Resize(400, 200);
  EXPECT_DOUBLE_EQ(canvas.UserToPixelX(400), 400);
  canvas.Scale();
  EXPECT_DOUBLE_EQ(canvas.ScaleWidth(), 6000);

  // A zero extent is refused, since mapping to pixels divides by it.
  EXPECT_THROW(canvas.Scale(0, 0, 0, 10), std::invalid_argument);
  EXPECT_THROW(canvas.SetScaleHeight(0), std::invalid_argument);
}

TEST_F(RecordingCanvasTest, RecordsCarryUserCoordinatesAndTheStateInForce) {
  canvas.Scale(0, 100, 400, -100);
  canvas.SetForeColor(RGB(255, 0, 0));
  canvas.SetDrawWidth(3);
  canvas.SetDrawStyle(DrawStyle::Dot);
  canvas.SetDrawMode(DrawMode::XorPen);
  canvas.SetFontName("ＭＳ Ｐゴシック");
  canvas.SetFontSize(12);
  canvas.Line(10, 20, 30, 40);
  EXPECT_DOUBLE_EQ(canvas.CurrentX(), 30);
  EXPECT_DOUBLE_EQ(canvas.CurrentY(), 40);

  canvas.SetDrawWidth(1);
  canvas.SetDrawMode(DrawMode::CopyPen);
  canvas.Line(1, 2, 3, 4, RGB(0, 0, 255), LineShape::FilledBox);
  canvas.PSet(5, 6);
  canvas.Circle(50, 60, 7, RGB(0, 255, 0), -1.0, 2.0, 0.5);
  EXPECT_DOUBLE_EQ(canvas.CurrentX(), 50);
  EXPECT_DOUBLE_EQ(canvas.CurrentY(), 60);

  // Only the four drawing calls are recorded; setters add nothing of their own. The first record
  // still has width 3 and XorPen although both were changed afterwards, so the state is held per
  // record.
  const auto& r = canvas.Records();
  ASSERT_EQ(r.size(), 4u);
  EXPECT_EQ(r[0].op, CanvasOp::Line);
  EXPECT_DOUBLE_EQ(r[0].x1, 10);
  EXPECT_DOUBLE_EQ(r[0].y1, 20);
  EXPECT_DOUBLE_EQ(r[0].x2, 30);
  EXPECT_DOUBLE_EQ(r[0].y2, 40);
  EXPECT_EQ(r[0].color, RGB(255, 0, 0));  // ForeColor, no colour given
  EXPECT_EQ(r[0].state.drawWidth, 3);
  EXPECT_EQ(r[0].state.drawStyle, DrawStyle::Dot);
  EXPECT_EQ(r[0].state.drawMode, DrawMode::XorPen);
  EXPECT_EQ(r[0].state.font.name, "ＭＳ Ｐゴシック");
  EXPECT_DOUBLE_EQ(r[0].state.font.size, 12);

  EXPECT_EQ(r[1].op, CanvasOp::FilledBox);
  EXPECT_EQ(r[1].color, RGB(0, 0, 255));
  EXPECT_EQ(r[1].state.drawWidth, 1);
  EXPECT_EQ(r[1].state.drawMode, DrawMode::CopyPen);

  EXPECT_EQ(r[2].op, CanvasOp::PSet);
  // Without a colour the dot takes ForeColor again; the blue given to the box before it held for
  // that call alone.
  EXPECT_EQ(r[2].color, RGB(255, 0, 0));

  EXPECT_EQ(r[3].op, CanvasOp::Circle);
  EXPECT_DOUBLE_EQ(r[3].radius, 7);
  // The negative start angle is recorded with its sign, not turned into a positive one.
  EXPECT_EQ(r[3].startAngle, -1.0);
  EXPECT_EQ(r[3].endAngle, 2.0);
  EXPECT_EQ(r[3].aspect, 0.5);
  EXPECT_EQ(canvas.RecordsOf(CanvasOp::Line).size(), 1u);
}

TEST_F(RecordingCanvasTest, PrintWritesAtTheCurrentPositionAndMovesToTheNextLine) {
  canvas.SetCurrentX(300);
  canvas.SetCurrentY(450);
  canvas.Print("ab");
  // 9 points = 12 pixels = 180 twips per line; CurrentX back to ScaleLeft.
  EXPECT_DOUBLE_EQ(canvas.CurrentX(), 0);
  EXPECT_DOUBLE_EQ(canvas.CurrentY(), 630);
  // The CR LF pair counts as one line break, and each line becomes a Print record of its own, 180
  // twips below the last: 630, then 810, leaving the position at 990.
  canvas.Print("節点\r\nｱ");
  const auto prints = canvas.RecordsOf(CanvasOp::Print);
  ASSERT_EQ(prints.size(), 3u);
  EXPECT_EQ(prints[0].text, "ab");
  EXPECT_DOUBLE_EQ(prints[0].x1, 300);
  EXPECT_DOUBLE_EQ(prints[0].y1, 450);
  EXPECT_EQ(prints[1].text, "節点");
  EXPECT_DOUBLE_EQ(prints[1].y1, 630);
  EXPECT_EQ(prints[2].text, "ｱ");
  EXPECT_DOUBLE_EQ(prints[2].y1, 810);
  EXPECT_DOUBLE_EQ(canvas.CurrentY(), 990);

  // "ab節ｱ" is 5 Shift-JIS bytes = 30 pixels = 450 twips.
  EXPECT_DOUBLE_EQ(canvas.TextWidth("ab節ｱ"), 450);
  EXPECT_DOUBLE_EQ(canvas.TextHeight("a\nb"), 360);

  // With y growing upwards the next line is still below on screen.
  canvas.Scale(-10, 100, 190, 0);  // one unit per pixel
  canvas.SetCurrentX(20);
  canvas.SetCurrentY(50);
  canvas.Print("x");
  EXPECT_DOUBLE_EQ(canvas.CurrentX(), -10);
  // One line is 12 pixels, here 12 units, and moving down lowers y: 50 - 12 = 38.
  EXPECT_DOUBLE_EQ(canvas.CurrentY(), 38);
}

TEST_F(RecordingCanvasTest, ClsResetsThePositionBackColorKeepsIt) {
  canvas.PSet(100, 200);
  canvas.SetBackColor(RGB(0, 0, 0));
  EXPECT_DOUBLE_EQ(canvas.CurrentX(), 100);
  EXPECT_EQ(canvas.Records().back().op, CanvasOp::BackColor);
  EXPECT_EQ(canvas.Point(15, 15), RGB(0, 0, 0));
  canvas.Cls();
  EXPECT_DOUBLE_EQ(canvas.CurrentX(), 0);
  EXPECT_DOUBLE_EQ(canvas.CurrentY(), 0);
  EXPECT_EQ(canvas.Records().back().op, CanvasOp::Cls);
  EXPECT_EQ(canvas.Point(-1, 0), std::nullopt);
  EXPECT_EQ(canvas.Point(3000, 0), std::nullopt);  // one past the right edge
}

TEST_F(RecordingCanvasTest, InvalidCallsThrowAndRecordNothing) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  EXPECT_THROW(canvas.Line(0, 0, nan, 0), CanvasOverflow);
  EXPECT_THROW(canvas.PSet(1e300, 0), CanvasOverflow);
  // An angle of 7.0 lies beyond a full turn of about 6.283.
  EXPECT_THROW(canvas.Circle(0, 0, 10, std::nullopt, 7.0), std::invalid_argument);
  EXPECT_THROW(canvas.SetDrawWidth(0), std::invalid_argument);
  EXPECT_THROW(canvas.SetFontSize(0), std::invalid_argument);
  // A refused call must leave no trace, neither a record nor a moved position.
  EXPECT_TRUE(canvas.Records().empty());
  EXPECT_DOUBLE_EQ(canvas.CurrentX(), 0);
}

}  // namespace
}  // namespace platform

#include "platform/qt/qimage_canvas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

namespace platform {
namespace {

constexpr VbColor kWhite = RGB(255, 255, 255);
constexpr VbColor kRed = RGB(255, 0, 0);
constexpr VbColor kBlue = RGB(0, 0, 255);

// A 20 x 20 picture with one user unit per pixel.
class QImageCanvasTest : public ::testing::Test {
 protected:
  QImageCanvasTest() { canvas.Scale(0, 0, 20, 20); }
  VbColor At(int x, int y) const { return canvas.Point(x + 0.5, y + 0.5).value(); }
  QImageCanvas canvas{20, 20};
};

TEST_F(QImageCanvasTest, LineAndFilledBoxColourTheirPixelsOnly) {
  canvas.Line(2, 5, 15, 5, kRed);
  EXPECT_EQ(At(2, 5), kRed);
  EXPECT_EQ(At(14, 5), kRed);
  EXPECT_EQ(At(15, 5), kWhite);  // the end point is left out, as on the original
  EXPECT_EQ(At(1, 5), kWhite);
  EXPECT_EQ(At(8, 4), kWhite);
  EXPECT_EQ(At(8, 6), kWhite);

  canvas.Line(5, 10, 8, 12, kBlue, LineShape::FilledBox);
  for (int x = 5; x <= 8; ++x) {
    for (int y = 10; y <= 12; ++y) EXPECT_EQ(At(x, y), kBlue) << x << "," << y;
  }
  EXPECT_EQ(At(4, 10), kWhite);
  EXPECT_EQ(At(9, 11), kWhite);
  EXPECT_EQ(At(6, 13), kWhite);

  // An outline box has both corners on it and a clear inside.
  canvas.Line(1, 14, 4, 17, kRed, LineShape::Box);
  EXPECT_EQ(At(1, 14), kRed);
  EXPECT_EQ(At(4, 17), kRed);
  EXPECT_EQ(At(4, 14), kRed);
  EXPECT_EQ(At(2, 15), kWhite);
  EXPECT_EQ(At(5, 17), kWhite);

  // Far-away ends are clipped, not lost: the line crosses the whole row.
  canvas.Line(-1e8, 18, 1e8, 18, kBlue);
  EXPECT_EQ(At(0, 18), kBlue);
  EXPECT_EQ(At(19, 18), kBlue);
}

TEST_F(QImageCanvasTest, PolygonFillsItsInsideInOneColour) {
  // A right triangle with its corners on whole pixels: inside and on the
  // outline the colour, beyond it white; the current position stays.
  canvas.SetCurrentX(3);
  canvas.SetCurrentY(4);
  const CanvasPoint tri[3] = {{2, 2}, {12, 2}, {2, 12}};
  canvas.Polygon(tri, 3, kRed);
  EXPECT_EQ(At(3, 3), kRed);
  EXPECT_EQ(At(6, 5), kRed);
  EXPECT_EQ(At(2, 2), kRed);
  EXPECT_EQ(At(10, 10), kWhite);
  EXPECT_EQ(At(1, 5), kWhite);
  EXPECT_EQ(At(13, 2), kWhite);
  EXPECT_EQ(canvas.CurrentX(), 3);
  EXPECT_EQ(canvas.CurrentY(), 4);
  // Fewer than three corners draw nothing; corners far outside still fill
  // what lies inside the picture.
  const CanvasPoint two[2] = {{15, 15}, {18, 18}};
  canvas.Polygon(two, 2, kBlue);
  EXPECT_EQ(At(16, 16), kWhite);
  const CanvasPoint huge[4] = {{14, 14}, {1e8, 14}, {1e8, 1e8}, {14, 1e8}};
  canvas.Polygon(huge, 4, kBlue);
  EXPECT_EQ(At(15, 15), kBlue);
  EXPECT_EQ(At(19, 19), kBlue);
  EXPECT_EQ(At(13, 15), kWhite);
}

TEST_F(QImageCanvasTest, AWideDotCoversThePixelOfItsPointWhereverItFalls) {
  // Anywhere inside pixel (7, 9), a dot of 3 is the same disc round it.
  canvas.SetDrawWidth(3);
  QImage first;
  for (double fx : {0.0, 0.3, 0.99}) {
    for (double fy : {0.0, 0.5, 0.75}) {
      canvas.Cls();
      canvas.PSet(7 + fx, 9 + fy, kRed);
      if (first.isNull()) first = canvas.Image();
      EXPECT_EQ(canvas.Image(), first) << fx << "," << fy;
    }
  }
  // The point's pixel and its row's neighbours; the painter's disc of a
  // three-pixel square is two rows high.
  EXPECT_EQ(At(7, 9), kRed);
  EXPECT_EQ(At(6, 9), kRed);
  EXPECT_EQ(At(8, 9), kRed);
  EXPECT_EQ(At(5, 9), kWhite);
  EXPECT_EQ(At(9, 9), kWhite);
  EXPECT_EQ(At(7, 7), kWhite);
  EXPECT_EQ(At(7, 11), kWhite);
  int red = 0;
  for (int x = 0; x < 20; ++x)
    for (int y = 0; y < 20; ++y) red += At(x, y) == kRed;
  EXPECT_EQ(red, 6);
}

TEST_F(QImageCanvasTest, XorAndInvertDrawnTwiceRestoreThePicture) {
  canvas.Line(0, 0, 10, 10, RGB(0, 128, 0), LineShape::FilledBox);
  const QImage before = canvas.Image().copy();

  canvas.SetDrawMode(DrawMode::XorPen);
  canvas.SetDrawWidth(2);
  canvas.Line(0, 3, 19, 3, kRed);
  // White XOR red is cyan; the green box XOR red is (255, 128, 0).
  EXPECT_EQ(At(15, 3), RGB(0, 255, 255));
  EXPECT_EQ(At(5, 3), RGB(255, 128, 0));
  canvas.Line(0, 3, 19, 3, kRed);
  EXPECT_EQ(canvas.Image(), before);

  canvas.SetDrawMode(DrawMode::Invert);
  canvas.Circle(10, 10, 6);
  EXPECT_NE(canvas.Image(), before);
  canvas.Circle(10, 10, 6);
  EXPECT_EQ(canvas.Image(), before);
}

TEST_F(QImageCanvasTest, ArcsRunCounterClockwiseAndNegativeAnglesCloseAPie) {
  constexpr double kQuarter = 1.5707963267948966;
  // Any pixel of the 3 x 3 block around (x, y) in the colour.
  auto near = [&](double x, double y, VbColor c) {
    for (int dx = -1; dx <= 1; ++dx) {
      for (int dy = -1; dy <= 1; ++dy) {
        if (canvas.Point(x + dx, y + dy) == c) return true;
      }
    }
    return false;
  };
  canvas.Circle(10, 10, 6, kRed, 0.0, kQuarter);  // from 3 o'clock up to 12 o'clock
  EXPECT_TRUE(near(14.2, 5.8, kRed));
  EXPECT_FALSE(near(5.8, 14.2, kRed));
  EXPECT_FALSE(near(5.8, 5.8, kRed));
  EXPECT_EQ(At(12, 8), kWhite);  // an arc has no radius lines and no fill

  canvas.Cls();
  canvas.SetFillStyle(FillStyle::Solid);
  canvas.SetFillColor(kBlue);
  canvas.Circle(10, 10, 6, kRed, -kQuarter, -2 * kQuarter);  // 12 o'clock to 9 o'clock
  EXPECT_EQ(At(8, 8), kBlue);
  EXPECT_EQ(At(12, 8), kWhite);
  EXPECT_EQ(At(8, 12), kWhite);
  EXPECT_TRUE(near(7, 10, kRed));  // the radius line to 9 o'clock
}

TEST_F(QImageCanvasTest, TransientDrawingLeavesThePersistentImageUntilRefresh) {
  canvas.Line(0, 0, 20, 0, kBlue);
  canvas.SetAutoRedraw(false);
  canvas.Line(0, 10, 20, 10, kRed);
  EXPECT_EQ(At(5, 10), kRed);  // on screen
  EXPECT_EQ(QColor(canvas.Image().pixel(5, 10)), QColor(Qt::white));
  EXPECT_EQ(QColor(canvas.Image().pixel(5, 0)), QColor(Qt::blue));
  canvas.Refresh();
  EXPECT_EQ(At(5, 10), kWhite);
  EXPECT_EQ(At(5, 0), kBlue);

  // Setting the background colour clears both layers.
  canvas.SetAutoRedraw(true);
  canvas.SetBackColor(RGB(0, 0, 0));
  EXPECT_EQ(At(5, 0), RGB(0, 0, 0));
}

TEST_F(QImageCanvasTest, PrintDrawsTextInForeColorAndMovesDown) {
  canvas.Resize(120, 40);
  canvas.Scale();
  canvas.SetForeColor(kRed);
  canvas.SetFontSize(12);
  const double lineHeight = canvas.TextHeight("節点");
  EXPECT_GT(lineHeight, 0);
  EXPECT_GT(canvas.TextWidth("節点12"), canvas.TextWidth("節点"));
  canvas.Print("節点12");
  EXPECT_DOUBLE_EQ(canvas.CurrentY(), lineHeight);

  int inked = 0;
  const QImage& image = canvas.Image();
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      const QRgb p = image.pixel(x, y);
      if (qRed(p) > 200 && qGreen(p) < 100) ++inked;
    }
  }
  EXPECT_GT(inked, 10);
}

// Text is laid out once per font and drawn from a tile per colour: the
// same text in another colour or another size must not come from an older
// tile, and text goes over what is drawn below it.
TEST_F(QImageCanvasTest, RepeatedTextFollowsColourAndSize) {
  canvas.Resize(200, 60);
  canvas.Scale(0, 0, 200, 60);  // one unit a pixel: the box fills the picture
  canvas.SetFontSize(12);
  const double narrow = canvas.TextWidth("123");
  canvas.SetFontSize(24);
  EXPECT_GT(canvas.TextWidth("123"), 1.5 * narrow);
  canvas.SetFontSize(12);
  EXPECT_DOUBLE_EQ(canvas.TextWidth("123"), narrow);

  canvas.Line(0, 0, 200, 60, kBlue, LineShape::FilledBox);
  const auto inked = [&](int left, int right, QRgb colour) {
    int count = 0;
    const QImage& image = canvas.Image();
    for (int y = 0; y < image.height(); ++y) {
      for (int x = left; x < right; ++x) count += (image.pixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF);
    }
    return count;
  };
  ASSERT_EQ(inked(0, 200, qRgb(0, 0, 255)), 200 * 60);
  canvas.SetForeColor(kRed);
  canvas.SetCurrentX(0);
  canvas.SetCurrentY(0);
  canvas.Print("123");
  canvas.SetForeColor(kWhite);
  canvas.SetCurrentX(100);
  canvas.SetCurrentY(0);
  canvas.Print("123");
  EXPECT_GT(inked(0, 100, qRgb(255, 0, 0)), 10);
  EXPECT_EQ(inked(100, 200, qRgb(255, 0, 0)), 0);
  EXPECT_GT(inked(100, 200, qRgb(255, 255, 255)), 10);
  // Only the glyphs cover the box; the rest of each tile stays blue. A tile
  // drawn opaque would cover at least the whole extent of each of the two texts.
  const double extent = canvas.TextWidth("123") * canvas.TextHeight("123");
  EXPECT_LT(200 * 60 - inked(0, 200, qRgb(0, 0, 255)), extent);
}

// A text printed in one font, then in others (more of them than the canvas
// keeps laid out), then in the first again looks as it did: the texts of
// each font stay apart.
TEST_F(QImageCanvasTest, TextsKeepTheirFontAcrossFontChanges) {
  canvas.Resize(120, 60);
  canvas.Scale(0, 0, 120, 60);
  const auto printed = [&](double size) {
    canvas.SetFontSize(size);
    canvas.Cls();
    canvas.SetForeColor(kRed);
    canvas.SetCurrentX(2);
    canvas.SetCurrentY(2);
    canvas.Print("δ=12");
    return canvas.Image().copy();
  };
  const QImage first = printed(12);
  std::vector<double> widths;
  for (double size : {24.0, 8.0, 10.0, 14.0, 16.0, 8.0}) {
    const QImage other = printed(size);
    EXPECT_NE(other, first) << size;
    widths.push_back(canvas.TextWidth("δ=12"));
  }
  EXPECT_EQ(printed(12), first);
  EXPECT_DOUBLE_EQ(widths[1], widths[5]) << "8 pt again, after its texts were dropped";
  EXPECT_GT(widths[0], widths[1]);
}

}  // namespace
}  // namespace platform

namespace platform {
namespace {

// The thin solid lines and one-pixel dots the canvas writes into the pixels
// itself set the pixels the painter sets: every kind of slope and direction, the ties of a
// 45-degree line, single points and the picture's edges, then many random
// lines, each drawn alone on both canvases over a picture already drawn on
// (so that a pixel set or missed shows).
TEST(QImageCanvasThinLines, SetThePixelsThePainterSets) {
  constexpr int kW = 64, kH = 48;
  QImageCanvas direct(kW, kH), painter(kW, kH);
  painter.SetPainterOnly(true);
  struct Case {
    int x1, y1, x2, y2;
  };
  std::vector<Case> cases = {
      {3, 5, 40, 5},    {40, 5, 3, 5},    {7, 2, 7, 30},   {7, 30, 7, 2},   {0, 0, 63, 47},  {63, 47, 0, 0},
      {0, 47, 63, 0},   {10, 10, 20, 20}, {20, 20, 10, 10}, {10, 20, 20, 10}, {5, 5, 5, 5},    {0, 0, 0, 0},
      {63, 47, 63, 47}, {1, 1, 2, 3},     {2, 3, 1, 1},    {1, 1, 3, 2},    {3, 2, 1, 1},    {0, 20, 63, 21},
      {63, 21, 0, 20},  {30, 0, 31, 47},  {31, 47, 30, 0}, {12, 40, 50, 7},  {50, 7, 12, 40}, {0, 47, 63, 47}};
  std::mt19937 random(17);
  std::uniform_int_distribution<int> x(0, kW - 1), y(0, kH - 1), near(-5, 5);
  for (int i = 0; i < 3000; ++i) {
    const int x1 = x(random), y1 = y(random);
    if (i % 2 == 0) {
      cases.push_back({x1, y1, x(random), y(random)});
    } else {
      cases.push_back({x1, y1, std::clamp(x1 + near(random), 0, kW - 1), std::clamp(y1 + near(random), 0, kH - 1)});
    }
  }
  const VbColor colors[] = {RGB(255, 0, 0), RGB(0, 128, 255), RGB(0, 0, 0), RGB(1, 2, 3)};
  int index = 0;
  for (const Case& c : cases) {
    const VbColor color = colors[index++ % 4];
    direct.Line(c.x1 * 15.0, c.y1 * 15.0, c.x2 * 15.0, c.y2 * 15.0, color);
    painter.Line(c.x1 * 15.0, c.y1 * 15.0, c.x2 * 15.0, c.y2 * 15.0, color);
    ASSERT_EQ(direct.Image(), painter.Image()) << c.x1 << "," << c.y1 << " - " << c.x2 << "," << c.y2;
  }
  // One-pixel dots, on and just off the edges, at fractions of a pixel.
  std::uniform_real_distribution<double> dotX(-2, kW + 1), dotY(-2, kH + 1);
  for (int i = 0; i < 500; ++i) {
    const double px = dotX(random) * 15, py = dotY(random) * 15;
    direct.PSet(px, py, colors[i % 4]);
    painter.PSet(px, py, colors[i % 4]);
  }
  EXPECT_EQ(direct.Image(), painter.Image());
  // Wider dots, set from their shape, as the painter fills them.
  for (int width : {2, 3, 5, 8}) {
    direct.SetDrawWidth(width);
    painter.SetDrawWidth(width);
    for (int i = 0; i < 200; ++i) {
      const double px = dotX(random) * 15, py = dotY(random) * 15;
      direct.PSet(px, py, colors[i % 4]);
      painter.PSet(px, py, colors[i % 4]);
    }
    ASSERT_EQ(direct.Image(), painter.Image()) << width;
  }
  direct.SetDrawWidth(1);
  painter.SetDrawWidth(1);
  // The transient layer gets the same pixels as the persistent one.
  direct.SetAutoRedraw(false);
  painter.SetAutoRedraw(false);
  direct.Line(0, 0, 40 * 15.0, 30 * 15.0, RGB(9, 9, 9));
  painter.Line(0, 0, 40 * 15.0, 30 * 15.0, RGB(9, 9, 9));
  EXPECT_EQ(direct.ScreenImage(), painter.ScreenImage());
  EXPECT_EQ(direct.Image(), painter.Image());
  EXPECT_NE(direct.ScreenImage(), direct.Image());
}

}  // namespace
}  // namespace platform

namespace platform {
namespace {

// Texts laid over lines, boxes and each other, in several colours and
// sizes, partly off the picture's edges: the canvas's own copy of the text
// tiles gives the pixels the painter gives.
TEST(QImageCanvasTextTiles, LieOverThePictureAsThePainterLaysThem) {
  constexpr int kW = 160, kH = 120;
  QImageCanvas direct(kW, kH), painter(kW, kH);
  painter.SetPainterOnly(true);
  std::mt19937 random(5);
  std::uniform_int_distribution<int> x(-20, kW), y(-10, kH), pick(0, 3);
  const VbColor colors[] = {RGB(255, 0, 0), RGB(0, 128, 255), RGB(0, 0, 0), RGB(200, 200, 200)};
  const char* texts[] = {"12", "-3.25kN", "材料 4", "(A)"};
  for (QImageCanvas* c : {&direct, &painter}) {
    c->SetDrawWidth(3);
    c->Line(0, 40 * 15.0, kW * 15.0, 60 * 15.0, RGB(0, 200, 0));
    c->Line(20 * 15.0, 10 * 15.0, 90 * 15.0, 70 * 15.0, RGB(250, 250, 0), LineShape::FilledBox);
  }
  for (int i = 0; i < 300; ++i) {
    const double px = x(random) * 15.0, py = y(random) * 15.0;
    const VbColor color = colors[pick(random)];
    const char* text = texts[pick(random)];
    const double size = i % 3 == 0 ? 12 : 9;
    for (QImageCanvas* c : {&direct, &painter}) {
      c->SetFontSize(size);
      c->SetForeColor(color);
      c->SetCurrentX(px);
      c->SetCurrentY(py);
      c->Print(text);
    }
  }
  EXPECT_EQ(direct.Image(), painter.Image());
}

}  // namespace
}  // namespace platform

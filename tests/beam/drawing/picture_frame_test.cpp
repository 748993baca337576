// The mapping of the beam picture: the beam fitted into the window with its
// margins, the pan and zoom, the bitmap margin, the animation's window, the
// size units of the symbols, the colours and the background grid's lines.

#include <gtest/gtest.h>

#include <vector>

#include "beam/drawing/picture_frame.h"

namespace beam {
namespace {

BeamNodeTable NodesAt(std::initializer_list<double> xs) {
  BeamNodeTable t;
  for (double x : xs) t.Rec[++t.Count].X = x;
  return t;
}

TEST(BeamPictureFrame, TheWholeBeamFillsTheMiddleOfTheWidthWithTheLineAtItsHeight) {
  const auto f = FitBeamPicture(NodesAt({1000, 7000, 4000}), 0, 1);
  ASSERT_TRUE(f);
  EXPECT_DOUBLE_EQ(f->XMin, 1000);
  EXPECT_DOUBLE_EQ(f->XMax, 7000);
  EXPECT_DOUBLE_EQ(f->BeamLength, 6000);
  EXPECT_DOUBLE_EQ(f->PicUnit, 60);
  EXPECT_DOUBLE_EQ(f->PickRadius, 90);
  // A tenth of the length as margin on either side: the beam is 1/1.2 of
  // the width.
  EXPECT_DOUBLE_EQ(f->ScaleX1, 400);
  EXPECT_DOUBLE_EQ(f->ScaleX2, 7600);
  EXPECT_DOUBLE_EQ(f->BeamLength / (f->ScaleX2 - f->ScaleX1), 1 / 1.2);
  // The beam line 18 units below the top, 16 above the bottom.
  EXPECT_DOUBLE_EQ(f->BeamY, 0);
  EXPECT_DOUBLE_EQ(f->ScaleY1 - f->BeamY, 18);
  EXPECT_DOUBLE_EQ(f->BeamY - f->ScaleY2, 16);
  EXPECT_DOUBLE_EQ(f->Y(10), 10);
}

TEST(BeamPictureFrame, PanZoomAndTheBitmapMargin) {
  const BeamNodeTable nodes = NodesAt({0, 1000});
  // Half a width to the right: the left edge stands at the centre.
  const auto panned = FitBeamPicture(nodes, 1, 1);
  EXPECT_DOUBLE_EQ(panned->ScaleX1, 500);
  EXPECT_DOUBLE_EQ(panned->ScaleX2, 1700);
  // Magnified four times: a quarter of the width, the heights a quarter,
  // the beam line still 18 units of the zoom below the top.
  const auto zoomed = FitBeamPicture(nodes, 0, 0.25);
  EXPECT_DOUBLE_EQ(zoomed->ScaleX2 - zoomed->ScaleX1, 300);
  EXPECT_DOUBLE_EQ(zoomed->BeamY, 1.5);
  EXPECT_DOUBLE_EQ(zoomed->ScaleY1 - zoomed->BeamY, 18 * 0.25);
  EXPECT_DOUBLE_EQ(zoomed->PickRadius, 15 * 0.25);
  EXPECT_DOUBLE_EQ(zoomed->Y(8), 1.5 + 2);
  // The bitmaps' margin: 17 below the line.
  const auto bitmap = FitBeamPicture(nodes, 0, 1, 1);
  EXPECT_DOUBLE_EQ(bitmap->BeamY - bitmap->ScaleY2, 17);
  // The animation keeps the width and puts the line 18 below the top and
  // 14 above the bottom.
  const PictureFrame anim = AnimationWindow(*bitmap);
  EXPECT_DOUBLE_EQ(anim.ScaleX1, bitmap->ScaleX1);
  EXPECT_DOUBLE_EQ(anim.ScaleY1 - anim.BeamY, 18);
  EXPECT_DOUBLE_EQ(anim.BeamY - anim.ScaleY2, 14);
}

TEST(BeamPictureFrame, NothingIsFittedWithoutALength) {
  EXPECT_FALSE(FitBeamPicture(NodesAt({}), 0, 1));
  EXPECT_FALSE(FitBeamPicture(NodesAt({500}), 0, 1));
  EXPECT_FALSE(FitBeamPicture(NodesAt({500, 500, 500}), 0, 1));
}

TEST(BeamPictureFrame, SymbolUnitsFromTheReferenceSizes) {
  struct Case {
    const char* text;
    double size;
    int width;
  };
  for (const Case& c : {Case{"0.5", 1, 1}, Case{"", 1, 1}, Case{"abc", 1, 1}, Case{"3.9", 3.9, 1}, Case{"4", 4, 2},
                        Case{"12", 12, 2}}) {
    SCOPED_TRACE(c.text);
    BeamImgSettings img;
    img.TxtSupMax = c.text;
    img.TxtLoadMax = c.text;
    const SymbolUnits u = SymbolUnitsOf(img, 50);
    EXPECT_DOUBLE_EQ(u.SupSize, c.size);
    EXPECT_DOUBLE_EQ(u.SupW, 50 * c.size / 5);
    EXPECT_DOUBLE_EQ(u.SupH, 2 * c.size);
    EXPECT_EQ(u.SupLineWidth, c.width);
    EXPECT_DOUBLE_EQ(u.LoadSize, c.size);
    EXPECT_DOUBLE_EQ(u.LoadW, 50 * c.size / 5);
    EXPECT_EQ(u.LoadLineWidth, c.width);
  }
}

TEST(BeamPictureFrame, FontSizesAndColours) {
  const std::vector<std::pair<int, double>> sizes = {{0, 12}, {1, 10}, {2, 9}, {3, 8}, {4, 7}, {5, 6}, {-1, 14},
                                                     {-2, 16}, {-3, 18}, {-4, 20}, {-5, 22}, {-6, 24}};
  for (const auto& [level, pt] : sizes) EXPECT_DOUBLE_EQ(PictureFontSize(level, 99), pt) << level;
  EXPECT_DOUBLE_EQ(PictureFontSize(7, 11), 11) << "a level outside the list keeps the size";
  EXPECT_DOUBLE_EQ(PictureFontSize(-7, 11), 11);

  EXPECT_EQ(SettingColor({"250", "250", "0"}), platform::RGB(250, 250, 0));
  EXPECT_EQ(SettingColor({"300", "-5", "x"}), platform::RGB(255, 0, 0));
  // Halves go to the even neighbour.
  EXPECT_EQ(SettingColor({"2.5", "3.5", "254.5"}), platform::RGB(2, 4, 254));
}

TEST(BeamPictureFrame, BackgroundGridLines) {
  // Left edge -150, step 100 (mm): the first line at -300.
  std::vector<double> xs = GridLineXs(-150, 260, 100, 1);
  ASSERT_FALSE(xs.empty());
  EXPECT_DOUBLE_EQ(xs.front(), -300);
  EXPECT_DOUBLE_EQ(xs.back(), 200);
  EXPECT_EQ(xs.size(), 6u);
  // Left edge 150: the first line at 0.
  xs = GridLineXs(150, 400, 100, 1);
  ASSERT_FALSE(xs.empty());
  EXPECT_DOUBLE_EQ(xs.front(), 0);
  // The pitch in mm turned into cm.
  xs = GridLineXs(0, 100, 100, 0.1);
  ASSERT_FALSE(xs.empty());
  EXPECT_DOUBLE_EQ(xs[1] - xs[0], 10);
  // Exactly 100 steps in the window: no grid; a little fewer: a grid.
  EXPECT_TRUE(GridLineXs(0, 10000, 100, 1).empty());
  EXPECT_FALSE(GridLineXs(0, 9990, 100, 1).empty());
  EXPECT_TRUE(GridLineXs(0, 1000, 0, 1).empty());
  EXPECT_TRUE(GridLineXs(0, 1000, -10, 1).empty());

  BeamSizeSettings grid;
  struct Case {
    int mode, tab;
    bool shown;
  };
  for (const Case& c : {Case{1, 0, true}, Case{1, 2, true}, Case{1, 1, false}, Case{1, 4, false}, Case{2, 1, true},
                        Case{0, 0, false}, Case{3, 0, false}}) {
    grid.OptGrid = static_cast<std::int16_t>(c.mode);
    EXPECT_EQ(GridShown(grid, c.tab), c.shown) << c.mode << " " << c.tab;
  }
}

}  // namespace
}  // namespace beam

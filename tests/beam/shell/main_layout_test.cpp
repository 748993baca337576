#include "beam/shell/main_layout.h"

#include <gtest/gtest.h>

namespace beam {
namespace {

constexpr double kLayoutH0 = 11595;   // a designed height with a frame 510 over the drawn 11085
constexpr double kLayoutPicTop = 600;

BeamResizeLayout Layout(double w, double h, int page = 0) {
  BeamResizeInput in;
  in.Width = w;
  in.Height = h;
  in.DesignHeight = kLayoutH0;
  in.PictureTop = kLayoutPicTop;
  in.TabMainPage = page;
  return FormResizeLayout(in);
}

// The least width holds the input pages with the picture's tools beside
// them: more than the designed 15585.
TEST(BeamFormResize, TheLeastWidthHoldsThePagesAndThePicturesTools) {
  EXPECT_DOUBLE_EQ(kMinWindowWidth, 120 + 13575 + 120 + 4680 + 120 + 120);
  EXPECT_GT(kMinWindowWidth, kDesignedMinWindowWidth);
  EXPECT_TRUE(Layout(kDesignedMinWindowWidth, kLayoutH0).WidthCorrected);
  EXPECT_FALSE(Layout(kMinWindowWidth, kLayoutH0).WidthCorrected);
}

TEST(BeamFormResize, TheLeastSizeGivesTheDesignedHeights) {
  const double W = kMinWindowWidth;
  const BeamResizeLayout r = Layout(W, kLayoutH0);
  ASSERT_TRUE(r.LaidOut);
  EXPECT_FALSE(r.WidthCorrected);
  EXPECT_FALSE(r.HeightCorrected);
  // (W - 360) / 4.1638 > 3657: the height limits the picture.
  EXPECT_DOUBLE_EQ(r.PictureHeight, 3657);
  EXPECT_DOUBLE_EQ(r.PictureWidth, 3657 * 4.1638);
  EXPECT_DOUBLE_EQ(r.TabMainTop, kLayoutPicTop + 3657 + 180);
  EXPECT_DOUBLE_EQ(r.FrmPloadScrollBtnTop, r.TabMainTop - 90);
  EXPECT_DOUBLE_EQ(r.TabMainHeight, kLayoutH0 - 510 - r.TabMainTop - 920);
  EXPECT_EQ(r.ImgCorner, (TwipsPlace{W - 315, kLayoutH0 - 1000 - 510}));
  const double T = r.TabMainHeight;
  EXPECT_DOUBLE_EQ(r.GridNodeHeight, T - 1680);
  EXPECT_DOUBLE_EQ(r.GridElemHeight, T - 1170);
  EXPECT_DOUBLE_EQ(r.GridResHeight, T - 1740);
  EXPECT_DOUBLE_EQ(r.GridMvNodeHeight, T - 1710);
  EXPECT_DOUBLE_EQ(r.FrmLoadHeight, T - 750);
  EXPECT_DOUBLE_EQ(r.FrmLoadTDHeight, T - 750);
  EXPECT_DOUBLE_EQ(r.GridLoadHeight, T - 2250);
  EXPECT_DOUBLE_EQ(r.GridLoadTDHeight, T - 2250);
  EXPECT_FALSE(r.TabMainWidth);
  EXPECT_FALSE(r.FrmColWidVisible);
  EXPECT_EQ(r.BtnGenAVI, (TwipsPlace{15255, 720}));
}

// Below its designed height the window gives the height from the picture,
// which keeps its ratio; the tabs keep their height and move up with it.
TEST(BeamFormResize, BelowTheDesignedHeightThePictureGivesTheHeight) {
  const BeamResizeLayout design = Layout(kMinWindowWidth, kLayoutH0);
  const BeamResizeLayout least = Layout(kMinWindowWidth, kLayoutH0 - kHeightGiven);
  EXPECT_FALSE(least.HeightCorrected);
  EXPECT_TRUE(Layout(kMinWindowWidth, kLayoutH0 - kHeightGiven - 1).HeightCorrected);
  EXPECT_DOUBLE_EQ(least.PictureHeight, 3657 - kHeightGiven);
  EXPECT_DOUBLE_EQ(least.PictureWidth, (3657 - kHeightGiven) * 4.1638);
  EXPECT_DOUBLE_EQ(least.TabMainTop, design.TabMainTop - kHeightGiven);
  EXPECT_DOUBLE_EQ(least.TabMainHeight, design.TabMainHeight);
  EXPECT_DOUBLE_EQ(least.GridResHeight, design.GridResHeight);
  EXPECT_EQ(least.ImgCorner, (TwipsPlace{kMinWindowWidth - 315, kLayoutH0 - kHeightGiven - 1000 - 510}));
}

TEST(BeamFormResize, TooSmallSnapsBackAndMinimisedChangesNothing) {
  const BeamResizeLayout r = Layout(9000, 8000);
  EXPECT_TRUE(r.WidthCorrected);
  EXPECT_TRUE(r.HeightCorrected);
  EXPECT_DOUBLE_EQ(r.Width, kMinWindowWidth);
  EXPECT_DOUBLE_EQ(r.Height, kLayoutH0 - kHeightGiven);
  EXPECT_DOUBLE_EQ(r.PictureWidth, Layout(kMinWindowWidth, kLayoutH0 - kHeightGiven).PictureWidth);

  BeamResizeInput in;
  in.Width = 20000;
  in.Height = 14000;
  in.DesignHeight = kLayoutH0;
  in.Minimised = true;
  EXPECT_FALSE(FormResizeLayout(in).LaidOut);
}

TEST(BeamFormResize, AVeryWideWindowLetsTheHeightLimitThePicture) {
  const double extra = 2000;
  const BeamResizeLayout r = Layout(40000, kLayoutH0 + extra);
  EXPECT_DOUBLE_EQ(r.PictureHeight, 3657 + extra);
  EXPECT_DOUBLE_EQ(r.PictureWidth, (3657 + extra) * 4.1638);
  EXPECT_DOUBLE_EQ(r.PictureWidth / r.PictureHeight, kPictureRatio);
  EXPECT_DOUBLE_EQ(r.TabMainTop, kLayoutPicTop + 3657 + extra + 180);
  EXPECT_EQ(r.BtnGenAVI, (TwipsPlace{15255, 720}));
}

TEST(BeamFormResize, TheResultPageWidensWithTheWindow) {
  struct Case {
    double width;
    bool frameShown;
  };
  // From the least width on, which leaves the frame of the column-width
  // templates room on the result page.
  const Case cases[] = {{kMinWindowWidth, true}, {25000, true}};
  for (const Case& c : cases) {
    const BeamResizeLayout r = Layout(c.width, kLayoutH0, kResultPage);
    ASSERT_TRUE(r.TabMainWidth);
    EXPECT_DOUBLE_EQ(*r.TabMainWidth, c.width - 390);
    EXPECT_DOUBLE_EQ(*r.GridResWidth, c.width - 630);
    EXPECT_EQ(r.FrmColWidVisible, c.frameShown) << c.width;
    EXPECT_FALSE(Layout(c.width, kLayoutH0, 1).TabMainWidth);
  }
  // The AVI button stands beside the picture at every width the window
  // takes.
  EXPECT_EQ(Layout(kMinWindowWidth, kLayoutH0).BtnGenAVI, (TwipsPlace{15255, 720}));
}

}  // namespace
}  // namespace beam

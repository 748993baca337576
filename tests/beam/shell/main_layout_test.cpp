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

TEST(BeamFormResize, TheDesignedSizeGivesTheDesignedLayout) {
  const BeamResizeLayout r = Layout(15585, kLayoutH0);
  ASSERT_TRUE(r.LaidOut);
  EXPECT_FALSE(r.WidthCorrected);
  EXPECT_FALSE(r.HeightCorrected);
  // 15225 / 4.1638 < 3657: the width limits the picture.
  EXPECT_DOUBLE_EQ(r.PictureWidth, 15225);
  EXPECT_DOUBLE_EQ(r.PictureHeight, 15225 / 4.1638);
  EXPECT_DOUBLE_EQ(r.TabMainTop, kLayoutPicTop + 15225 / 4.1638 + 180);
  EXPECT_DOUBLE_EQ(r.FrmPloadScrollBtnTop, r.TabMainTop - 90);
  EXPECT_DOUBLE_EQ(r.TabMainHeight, kLayoutH0 - 510 - r.TabMainTop - 920);
  EXPECT_EQ(r.ImgCorner, (TwipsPlace{15585 - 315, kLayoutH0 - 1000 - 510}));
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
  EXPECT_EQ(r.BtnGenAVI, (TwipsPlace{15585 - 2655, 1110}));
}

TEST(BeamFormResize, TooSmallSnapsBackAndMinimisedChangesNothing) {
  const BeamResizeLayout r = Layout(9000, 8000);
  EXPECT_TRUE(r.WidthCorrected);
  EXPECT_TRUE(r.HeightCorrected);
  EXPECT_DOUBLE_EQ(r.Width, 15585);
  EXPECT_DOUBLE_EQ(r.Height, kLayoutH0);
  EXPECT_DOUBLE_EQ(r.PictureWidth, Layout(15585, kLayoutH0).PictureWidth);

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
  const Case cases[] = {{15585, false}, {18284, false}, {18285, true}, {25000, true}};
  for (const Case& c : cases) {
    const BeamResizeLayout r = Layout(c.width, kLayoutH0, kResultPage);
    ASSERT_TRUE(r.TabMainWidth);
    EXPECT_DOUBLE_EQ(*r.TabMainWidth, c.width - 390);
    EXPECT_DOUBLE_EQ(*r.GridResWidth, c.width - 630);
    EXPECT_EQ(r.FrmColWidVisible, c.frameShown) << c.width;
    EXPECT_FALSE(Layout(c.width, kLayoutH0, 1).TabMainWidth);
  }
  // The AVI button moves up beside the picture from 17910 on.
  EXPECT_EQ(Layout(17909, kLayoutH0).BtnGenAVI, (TwipsPlace{17909 - 2655, 1110}));
  EXPECT_EQ(Layout(17910, kLayoutH0).BtnGenAVI, (TwipsPlace{15255, 720}));
}

}  // namespace
}  // namespace beam

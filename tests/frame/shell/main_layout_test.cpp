#include "frame/shell/main_layout.h"

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <vector>

namespace frame {
namespace {

constexpr double kDesign = 11085;

ResizeLayout Resize(double width, double height, bool joints = false, double design = kDesign) {
  ResizeInput in;
  in.Width = width;
  in.Height = height;
  in.DesignHeight = design;
  in.HasJoints = joints;
  return FormResizeLayout(in);
}

struct SetCase {
  const char* control;
  std::optional<double> top, height;
};

void ExpectSet(const ResizeLayout& r, const SetCase& c) {
  SCOPED_TRACE(c.control);
  const Placement& p = r.Placements.At(c.control);
  EXPECT_EQ(p.Top, c.top);
  EXPECT_EQ(p.Height, c.height);
}

TEST(FormResizeLayoutTest, TallSetFromExactly1200ExtraTwips) {
  const ResizeLayout tall = Resize(16000, kDesign + 1200);
  EXPECT_EQ(tall.Set, ControlSet::Tall);
  EXPECT_EQ(tall.Placements.At("TabPre").Height, 9975);
  for (const SetCase& c : {SetCase{"BtnEtcCmd(0)", std::nullopt, 1035},
                           SetCase{"ChkTrussAll", 5640, 615},
                           SetCase{"PicAni(3)", 8160, std::nullopt},
                           SetCase{"BtnEtcCmd(2)", 9240, 615},
                           SetCase{"Frame1(0)", std::nullopt, 4215},
                           SetCase{"OptElemImg(2)", std::nullopt, 495},
                           SetCase{"OptElemImg(0)", 3600, 495},
                           SetCase{"ComboElemChkLevel", 8400, std::nullopt},
                           SetCase{"BtnGridWall", 9240, 615}}) {
    ExpectSet(tall, c);
  }

  const ResizeLayout compact = Resize(16000, kDesign + 1199);
  EXPECT_EQ(compact.Set, ControlSet::Compact);
  for (const SetCase& c : {SetCase{"BtnEtcCmd(0)", std::nullopt, 915},
                           SetCase{"ChkTrussAll", 5460, 495},
                           SetCase{"PicAni(3)", 7440, std::nullopt},
                           SetCase{"BtnEtcCmd(2)", 8220, 465},  // not 495
                           SetCase{"Frame1(0)", std::nullopt, 3375},
                           SetCase{"OptElemImg(2)", std::nullopt, 375},
                           SetCase{"OptElemImg(0)", 2880, 375},
                           SetCase{"ComboElemChkLevel", 7320, std::nullopt},
                           SetCase{"BtnGridWall", 8160, 495}}) {
    ExpectSet(compact, c);
  }
}

TEST(FormResizeLayoutTest, SmallWindowIsBroughtUpToTheMinimumFirst) {
  // A window frame 315 twips taller than the one the layout was drawn for.
  const double design = kDesign + 315;
  const double least = design - kHeightGiven;
  const ResizeLayout r = Resize(15000, least - 300, false, design);
  ASSERT_TRUE(r.LaidOut);
  EXPECT_TRUE(r.WidthCorrected);
  EXPECT_TRUE(r.HeightCorrected);
  EXPECT_EQ(r.Width, 15345);
  EXPECT_EQ(r.Height, least);
  EXPECT_EQ(r.ExtraHeight, -kHeightGiven);
  EXPECT_EQ(r.Placements.At("Pic1").Height, 8655 - kHeightGiven);
  EXPECT_EQ(r.Placements.At("TabMain").Height, 9255 - kHeightGiven);
  // The corner image follows the corrected size and the frame's extra height.
  EXPECT_EQ(r.Placements.At("ImgCorner").Left, 15345 - 315 - 315);
  EXPECT_EQ(r.Placements.At("ImgCorner").Top, least - 1000 - 315);
  EXPECT_EQ(r.Placements.At("BtnGenAVI").Left, 15345 - 2745);

  for (const double height : {least, design}) {
    const ResizeLayout ok = Resize(15345, height, false, design);
    EXPECT_FALSE(ok.WidthCorrected);
    EXPECT_FALSE(ok.HeightCorrected);
  }
}

// Below its designed height the window gives height from the picture, the
// grids and the tabs around them, and the element and material pages take
// their least set, whose right-hand column ends more than kHeightGiven above
// the compact set's; at the designed height the compact set stands.
TEST(FormResizeLayoutTest, BelowTheDesignedHeightThePagesTakeTheLeastSet) {
  const ResizeLayout least = Resize(16000, kDesign - kHeightGiven);
  EXPECT_EQ(least.Set, ControlSet::Least);
  EXPECT_EQ(least.Placements.At("TabPre").Height, 8775 - kHeightGiven);
  EXPECT_EQ(least.Placements.At("GridZenk").Height, 6255 - kHeightGiven);
  EXPECT_EQ(least.Placements.At("GridNode").Height, 6720 - kHeightGiven);
  EXPECT_EQ(least.Placements.At("FrmSpring(1)").Top, 4800 - kHeightGiven / 2);
  const ResizeLayout compact = Resize(16000, kDesign);
  EXPECT_EQ(compact.Set, ControlSet::Compact);
  const ResizeLayout justBelow = Resize(16000, kDesign - 1);
  EXPECT_EQ(justBelow.Set, ControlSet::Least);
  for (const char* control : {"BtnGridWall", "BtnEtcCmd(2)"}) {
    SCOPED_TRACE(control);
    const Placement& l = least.Placements.At(control);
    const Placement& c = compact.Placements.At(control);
    EXPECT_LT(*l.Top + *l.Height, *c.Top + *c.Height - kHeightGiven);
  }
  // Each column's controls follow one another from top to bottom without
  // covering each other.
  for (const std::vector<const char*>& column :
       {std::vector<const char*>{"BtnElemCopyMove(1)", "BtnElemChk", "ComboElemChkLevel", "ChkElemAutoMod",
                                 "BtnGridWall"},
        std::vector<const char*>{"BtnEtcCmd(0)", "ChkTrussAll", "ChkZaiImg(0)", "ChkZaiImg(1)", "ChkZaiImg(2)",
                                 "BtnEtcCmd(1)", "BtnEtcCmd(2)"},
        std::vector<const char*>{"OptElemImg(2)", "OptElemImg(3)", "OptElemImg(1)", "OptElemImg(6)", "OptElemImg(4)",
                                 "OptElemImg(5)", "OptElemImg(0)"}}) {
    for (std::size_t i = 1; i < column.size(); ++i) {
      SCOPED_TRACE(column[i]);
      const Placement& above = least.Placements.At(column[i - 1]);
      const Placement& below = least.Placements.At(column[i]);
      const double aboveHeight = above.Height ? *above.Height : 0;
      ASSERT_TRUE(above.Top && below.Top);
      EXPECT_LE(*above.Top + aboveHeight, *below.Top);
    }
  }
}

TEST(FormResizeLayoutTest, HalvesOfAnOddExtraHeightKeepTheirHalfTwip) {
  const ResizeLayout r = Resize(16000, kDesign + 1201);
  EXPECT_EQ(r.Placements.At("GridSpring").Height, 3015.5);
  EXPECT_EQ(r.Placements.At("FrmSpring(0)").Height, 4455.5);
  EXPECT_EQ(r.Placements.At("FrmSpring(1)").Top, 5400.5);
  EXPECT_EQ(r.Placements.At("FrmSpring(1)").Height, 4455.5);
  EXPECT_EQ(r.Placements.At("GridForce2").Top, 6240.5);
  EXPECT_EQ(r.Placements.At("GridNode2").Height, 3495.5);
  EXPECT_EQ(r.Placements.At("GridSetten").Height, 6256);
  EXPECT_EQ(r.Placements.At("GridLoadTD").Height, 4696);
  EXPECT_EQ(r.Placements.At("GridZairyo").Height, 1201 + kMaterialGridBottom - kMaterialGridTop);
  // The lower spring frame moves down by as much as the upper one grows.
  const ResizeLayout base = Resize(16000, kDesign);
  EXPECT_EQ(*r.Placements.At("FrmSpring(1)").Top - *base.Placements.At("FrmSpring(1)").Top,
            *r.Placements.At("FrmSpring(0)").Height - *base.Placements.At("FrmSpring(0)").Height);
}

TEST(FormResizeLayoutTest, JointsSplitTheNodeResultPage70To30) {
  const ResizeLayout joints = Resize(16000, kDesign + 1000, true);
  const Placement& grid = joints.Placements.At("GridNode");
  const Placement& frame = joints.Placements.At("FrmSetuLoad");
  EXPECT_EQ(grid.Height, 5260);
  EXPECT_EQ(frame.Visible, true);
  EXPECT_EQ(frame.Top, kGridNodeTop + 5260 + 120);
  EXPECT_EQ(frame.Height, 2355);
  EXPECT_EQ(joints.Placements.At("GridSetuLoad").Height, 2100);

  const ResizeLayout none = Resize(16000, kDesign + 1000, false);
  EXPECT_EQ(none.Placements.At("GridNode").Height, 7720);
  EXPECT_EQ(none.Placements.At("FrmSetuLoad").Visible, false);
  EXPECT_EQ(none.Placements.Find("GridSetuLoad"), nullptr);
}

TEST(FormResizeLayoutTest, AviButtonMovesUpFromWidth17910) {
  struct Case {
    double width, left, top;
  };
  for (const Case& c : {Case{17909, 15164, 1470}, Case{17910, 15135, 1080}, Case{25000, 15135, 1080}}) {
    SCOPED_TRACE(c.width);
    const ResizeLayout r = Resize(c.width, kDesign);
    const Placement& avi = r.Placements.At("BtnGenAVI");
    EXPECT_EQ(avi.Left, c.left);
    EXPECT_EQ(avi.Top, c.top);
    EXPECT_EQ(avi.Visible, false);  // a resize ends the animation
  }
}

TEST(FormResizeLayoutTest, MinimisedWindowIsLeftAlone) {
  ResizeInput in;
  in.Width = 100;
  in.Height = 100;
  in.DesignHeight = kDesign;
  in.Minimised = true;
  const ResizeLayout r = FormResizeLayout(in);
  EXPECT_FALSE(r.LaidOut);
  EXPECT_TRUE(r.Placements.Items.empty());
  EXPECT_THROW(Resize(16000, 12000, false, 0), std::invalid_argument);
}

struct ArrangeCase {
  double width;
  int page;
  bool result;
  int index;
  double tabMain, picWidth;
  bool wideFrame;
  std::optional<double> frame9Width;  // nullopt: hidden
};

TEST(ArrangeLayoutForTest, SharesTheExtraWidthByPageAndChoice) {
  const ArrangeCase cases[] = {
      {15345, kTabMainInput, false, 2, 5655, 9155, false, std::nullopt},
      {15000, kTabMainInput, false, 0, 5655, 9155, false, std::nullopt},   // no negative extra
      {19345, kTabMainInput, true, 4, 5655, 13155, false, std::nullopt},   // input page: all to picture
      {19345, kTabMainResult, false, 4, 5655, 13155, false, std::nullopt}, // no results: as input page
      {19345, kTabMainResult, true, 2, 7655, 11155, false, std::nullopt},
      {19440, kTabMainTakeOff, false, 4, 9750, 9155, true, 2775},
      {19440, kTabMainTakeOff, false, 0, 5655, 13250, true, std::nullopt},
      {25345, kTabMainResult, true, 4, 15655, 9155, true, 5535},
      {25345, kTabMainResult, true, -1, 5655, 19155, true, std::nullopt},  // no entry: entry 0
  };
  for (const ArrangeCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.width << " page " << c.page << " k " << c.index);
    const ArrangeResult r = ArrangeLayoutFor({c.width, c.page, c.result, c.index});
    const PlacementList& p = r.Placements;
    EXPECT_EQ(p.At("TabMain").Width, c.tabMain);
    EXPECT_EQ(p.At("TabPost").Width, c.tabMain - 240);
    EXPECT_EQ(p.At("GridForce3").Width, c.tabMain - 480);
    EXPECT_EQ(p.At("FrmSetuLoad").Width, c.tabMain - 480);
    EXPECT_EQ(p.At("GridShuukei").Width, c.tabMain - 240);
    EXPECT_EQ(p.At("Pic1").Width, c.picWidth);
    EXPECT_EQ(p.At("Pic1").Left, c.tabMain + 225);
    EXPECT_EQ(p.At("FrameDialogWide").Visible, c.wideFrame);
    if (c.wideFrame) {
      EXPECT_EQ(p.At("FrameDialogWide").Left, c.width - 4125);
    }
    EXPECT_EQ(p.At("Frame1(9)").Visible, c.frame9Width.has_value());
    EXPECT_EQ(p.At("Frame1(9)").Width, c.frame9Width);
  }
}

TEST(ArrangeLayoutForTest, SharesAreRoundedToWholeTwipsAndTheEntryIsChecked) {
  // Extra width 30: a quarter is 7.5, rounded half to even.
  const ArrangeResult r = ArrangeLayoutFor({15375, kTabMainTakeOff, false, 1});
  EXPECT_EQ(r.TableShare, 8);
  EXPECT_EQ(r.PictureShare, 22);
  EXPECT_EQ(ArrangeLayoutFor({15375, kTabMainTakeOff, false, -1}).DialogWideIndex, 0);
  EXPECT_THROW(ArrangeLayoutFor({20000, kTabMainTakeOff, false, 5}), std::out_of_range);
}

}  // namespace
}  // namespace frame

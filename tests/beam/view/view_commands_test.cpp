// The view commands without their window: the display-cycle buttons run
// through their sequences, the history of views walks back, "全表示" leaves
// the history alone, and the wheel steps the zoom within its limits.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "beam/view/view_commands.h"

namespace beam {
namespace {

// A default BeamImgSettings starts with some pictures on (the index 11 test below finds ChkDisp at
// 1 without setting it), so the switches are cleared one by one to give each cycle a start at code
// 0.
BeamImgSettings AllOff() {
  BeamImgSettings img;
  for (std::int16_t* s :
       {&img.ChkNodeNo, &img.ChkNodePos, &img.ChkNodePosTanDsp, &img.ChkZaiNo, &img.ChkLoad, &img.ChkLoadScale,
        &img.ChkLoadValDsp, &img.ChkLoadTanDsp, &img.ChkDistLoad, &img.ChkMass, &img.ChkMassLoad, &img.ChkMassValDsp,
        &img.ChkMassTanDsp, &img.ChkFlag, &img.ChkReForceCol, &img.ChkReForceValDsp, &img.ChkReForceTanDsp,
        &img.ChkDisp, &img.ChkDispMax, &img.ChkHenniValDsp, &img.ChkHenniTanDsp, &img.ChkMoment, &img.ChkMomentMax,
        &img.ChkMomentValDsp, &img.ChkMomentTanDsp, &img.ChkSForce, &img.ChkSForceValDsp, &img.ChkSForceTanDsp,
        &img.ChkValMarkDsp}) {
    *s = 0;
  }
  // The section option runs through 0, 1 and 2 instead of on and off; zero here lets index 3 begin
  // its round from a known place.
  img.OptVesDsp = 0;
  return img;
}

TEST(BeamViewCycle, RepeatedClicksRunThroughTheirSequences) {
  struct Case {
    int index;
    std::vector<int> codes;
  };
  // The first code is the state before any click and the rest are the states after each click.
  // Index 6 therefore takes six clicks, 2, 6, 1, 3, 7 and back to 0.
  const std::vector<Case> cases = {
      {0, {0, 1, 3, 7, 0}},
      {9, {0, 1, 3, 7, 0}},
      {2, {0, 1, 5, 13, 2, 3, 7, 15, 0}},
      {4, {0, 1, 5, 13, 3, 7, 15, 0}},
      {6, {0, 2, 6, 1, 3, 7, 0}},
      {7, {0, 1, 3, 11, 7, 15, 0}},
      {8, {0, 1, 3, 11, 7, 15, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.index);
    BeamImgSettings img = AllOff();
    ASSERT_EQ(DisplayCode(img, c.index), 0);
    for (std::size_t k = 1; k < c.codes.size(); ++k) {
      // Set again before every click, so the zero checked below is the work of that click and not
      // left over from an earlier one.
      img.OptUserSet = 3;
      BtnViewCycle(img, c.index);
      EXPECT_EQ(DisplayCode(img, c.index), c.codes[k]) << "click " << k;
      EXPECT_EQ(img.OptUserSet, 0) << "no longer a template's settings";
      // Index 2 drives two switches at once: the distributed loads must follow the point loads
      // through all eight clicks, though DisplayCode gives only one number.
      if (c.index == 2) {
        EXPECT_EQ(img.ChkDistLoad, img.ChkLoad);
      }
    }
  }
}

TEST(BeamViewCycle, SingleSwitchesSectionsAndTheValuesOff) {
  BeamImgSettings img = AllOff();
  img.ChkZaiNo = -1;  // an older file's "on"
  // Only the value 1 is switched off by a click. From -1 the first click gives 1, and the second
  // gives 0.
  BtnViewCycle(img, 1);
  EXPECT_EQ(img.ChkZaiNo, 1);
  BtnViewCycle(img, 1);
  EXPECT_EQ(img.ChkZaiNo, 0);
  BtnViewCycle(img, 5);
  EXPECT_EQ(img.ChkFlag, 1);
  BtnViewCycle(img, 10);
  EXPECT_EQ(img.ChkValMarkDsp, 1);
  // The fourth click shows the wrap: after 2 and 0 the option comes to 1 again.
  for (int expected : {1, 2, 0, 1}) {
    BtnViewCycle(img, 3);
    EXPECT_EQ(img.OptVesDsp, expected);
  }
  // Index 11 clears every value label and keeps the diagrams and colours.
  img = BeamImgSettings();
  // The defaults are back in place by now, so the diagrams are on; starting from AllOff could not
  // show that index 11 leaves them alone.
  img.ChkReForceCol = 1;
  img.ChkReForceValDsp = img.ChkReForceTanDsp = img.ChkHenniValDsp = img.ChkMomentValDsp = img.ChkSForceValDsp = 1;
  img.ChkValMarkDsp = 1;
  BtnViewCycle(img, 11);
  EXPECT_EQ(img.ChkDisp, 1);
  EXPECT_EQ(img.ChkMoment, 1);
  EXPECT_EQ(img.ChkSForce, 1);
  EXPECT_EQ(img.ChkReForceCol, 1);
  for (std::int16_t s : {img.ChkReForceValDsp, img.ChkReForceTanDsp, img.ChkDispMax, img.ChkHenniValDsp,
                         img.ChkHenniTanDsp, img.ChkMomentMax, img.ChkMomentValDsp, img.ChkMomentTanDsp,
                         img.ChkSForceValDsp, img.ChkSForceTanDsp, img.ChkValMarkDsp}) {
    EXPECT_EQ(s, 0);
  }
  // An index without a button changes nothing.
  const BeamImgSettings before = img;
  BtnViewCycle(img, 12);
  BtnViewCycle(img, -1);
  EXPECT_EQ(img.ChkNodeNo, before.ChkNodeNo);
  EXPECT_EQ(img.OptUserSet, before.OptUserSet);
}

TEST(BeamViewHistory, PreviousViewsComeBackInReverseOrder) {
  BeamPictureState state;
  BeamPictureView view;
  const std::vector<std::pair<double, double>> views = {{0.5, 0.8}, {-1, 0.25}, {2, 0.1}};
  for (const auto& [pan, zoom] : views) {
    // The view is saved before it is changed, so the history holds the views left behind: (0, 1),
    // (0.5, 0.8) and (-1, 0.25). The last one, (2, 0.1), is never saved.
    SaveZoomBak(state, view);
    view.PanX = pan;
    view.ZoomX = view.ZoomY = zoom;
  }
  // The fit and the wheel leave the history alone.
  FitWholeBeam(view);
  EXPECT_EQ(view.PanX, 0);
  EXPECT_EQ(view.ZoomX, 1);
  EXPECT_TRUE(WheelZoomStep(view, true, 0, true));
  // Had the fit or the wheel step pushed a view, this first step back would land on it instead of
  // on (-1, 0.25).
  ASSERT_TRUE(ZoomBack(state, view));
  EXPECT_EQ(view.PanX, -1);
  EXPECT_EQ(view.ZoomX, 0.25);
  ASSERT_TRUE(ZoomBack(state, view));
  EXPECT_EQ(view.PanX, 0.5);
  EXPECT_EQ(view.ZoomX, 0.8);
  ASSERT_TRUE(ZoomBack(state, view));
  EXPECT_EQ(view.PanX, 0);
  EXPECT_EQ(view.ZoomX, 1);
  EXPECT_FALSE(ZoomBack(state, view)) << "the history is empty";
}

TEST(BeamViewHistory, ElevenViewsAreKept) {
  BeamPictureState state;
  BeamPictureView view;
  // Twelve views go in with zooms 1 to 12. The twelfth push drops the oldest, so eleven steps back
  // end at zoom 2.
  for (int k = 1; k <= 12; ++k) {
    view.ZoomX = view.ZoomY = k;
    SaveZoomBak(state, view);
  }
  int backs = 0;
  while (ZoomBack(state, view)) ++backs;
  EXPECT_EQ(backs, 11);
  EXPECT_EQ(view.ZoomX, 2) << "the first push went";
}

TEST(BeamWheelZoom, StepsAndLimits) {
  auto steps = [](double zoom, std::initializer_list<bool> towardUser, std::int16_t setting) {
    BeamPictureView v;
    v.ZoomX = v.ZoomY = zoom;
    for (bool t : towardUser) WheelZoomStep(v, t, setting, true);
    return v.ZoomX;
  };
  // A step toward the user multiplies by 1.2 and one away by 0.8: 1.2³ = 1.728 and 0.8³ = 0.512.
  // One step each way gives 0.96, so the pair does not return to the start.
  EXPECT_NEAR(steps(1, {true, true, true}, 0), 1.728, 1e-12);
  EXPECT_NEAR(steps(1, {false, false, false}, 0), 0.512, 1e-12);
  EXPECT_NEAR(steps(1, {true, false}, 0), 0.96, 1e-12);
  EXPECT_NEAR(steps(1, {true, true, true}, 1), 0.512, 1e-12) << "the other setting turns the wheel round";
  // Both steps would pass a limit and are held to it: 0.011 × 0.8 = 0.0088 becomes 0.01, and 9000
  // × 1.2 = 10800 becomes 10000.
  EXPECT_DOUBLE_EQ(steps(0.011, {false}, 0), 0.01);
  EXPECT_DOUBLE_EQ(steps(9000, {true}, 0), 10000);
  // Not over the picture: nothing.
  BeamPictureView v;
  EXPECT_FALSE(WheelZoomStep(v, true, 0, false));
  EXPECT_EQ(v.ZoomX, 1);
}

TEST(BeamViewMaterialColours, TheSwatchShowsTheMaterialShown) {
  BeamModel m;
  m.Materials.Rec[3].Color = {10, 20, 30};
  const MaterialSwatch on = MaterialSwatchOf(true, m, 3);
  EXPECT_TRUE(on.Border);
  ASSERT_TRUE(on.Back);
  EXPECT_EQ(*on.Back, platform::RGB(10, 20, 30));
  const MaterialSwatch off = MaterialSwatchOf(false, m, 3);
  EXPECT_FALSE(off.Border);
  EXPECT_FALSE(off.Back);
  // The swatch is asked for here, yet a number just below or just above the material table must
  // give no colour instead of reading past the table.
  for (int outside : {0, kMaxMaterials + 1}) EXPECT_FALSE(MaterialSwatchOf(true, m, outside).Back) << outside;
}

}  // namespace
}  // namespace beam

/*
 * Checks the switches that decide what the picture shows, and the signs and legends of axial force
 * and stress. PressViewSwitch takes a button number, reads the present flags of the settings and
 * writes the next state of that button's cycle, so the settings themselves are the only memory
 * between presses. The case rows name flags by pointers to members, which lets Read and Write
 * serve every button. The sign tests go from two options and a colour mode to a legend frame, and
 * from the frame to the legend's texts and colours.
 */
#include "frame/view/view_switches.h"

#include <gtest/gtest.h>

#include <functional>
#include <string_view>
#include <vector>

namespace frame {
namespace {

using Fields = std::vector<std::int16_t ImgSetSettings::*>;
using States = std::vector<std::vector<std::int16_t>>;

// The values come back in the order of `f`, so a state in a case row has to list its flags in that
// same order.
std::vector<std::int16_t> Read(const ImgSetSettings& s, const Fields& f) {
  std::vector<std::int16_t> v;
  for (auto m : f) v.push_back(s.*m);
  return v;
}

// `v` needs at least as many values as `f` has fields, since the loop counts the fields alone.
void Write(ImgSetSettings& s, const Fields& f, const std::vector<std::int16_t>& v) {
  for (std::size_t i = 0; i < f.size(); ++i) s.*f[i] = v[i];
}

// Pressing the button from the first state walks through the others in
// order; the cycle closes on the first state again.
TEST(ViewSwitches, ButtonsWalkTheirCycles) {
  struct Case {
    int button;
    Fields fields;
    States cycle;
  };
  // The cycles look alike but differ in order. Button 3 passes through a state with ChkLoadScale
  // on and ChkLoad off, while button 7 has no such state for ChkMassLoad. Button 12 adds
  // ChkHenniTanDsp before ChkHenniValDspShosai; button 16 takes the Shosai flag first and the Tan
  // flag after it.
  const Case cases[] = {
      {0, {&ImgSetSettings::ChkNodeNo, &ImgSetSettings::ChkNodePntDsp}, {{0, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 0}}},
      {1, {&ImgSetSettings::ChkElemNo}, {{0}, {1}, {0}}},
      {3,
       {&ImgSetSettings::ChkLoad, &ImgSetSettings::ChkLoadScale, &ImgSetSettings::ChkLoadValDsp,
        &ImgSetSettings::ChkLoadTanDsp},
       {{0, 0, 0, 0}, {1, 0, 0, 0}, {1, 0, 1, 0}, {1, 0, 1, 1}, {0, 1, 0, 0}, {1, 1, 0, 0}, {1, 1, 1, 0},
        {1, 1, 1, 1}, {0, 0, 0, 0}}},
      {4, {&ImgSetSettings::OptAxisG}, {{0}, {1}, {2}, {3}, {4}, {0}}},
      {5, {&ImgSetSettings::ChkAxisB, &ImgSetSettings::ChkAxisBS}, {{0, 0}, {1, 0}, {1, 1}, {0, 0}}},
      {6, {&ImgSetSettings::OptVesDsp}, {{0}, {1}, {2}, {0}}},
      {7,
       {&ImgSetSettings::ChkMass, &ImgSetSettings::ChkMassLoad, &ImgSetSettings::ChkMassValDsp,
        &ImgSetSettings::ChkMassTanDsp},
       {{0, 0, 0, 0}, {1, 0, 0, 0}, {1, 0, 1, 0}, {1, 0, 1, 1}, {1, 1, 0, 0}, {1, 1, 1, 0}, {1, 1, 1, 1},
        {0, 0, 0, 0}}},
      {9, {&ImgSetSettings::ChkDim, &ImgSetSettings::ChkDimTanDsp}, {{0, 0}, {1, 0}, {1, 1}, {0, 0}}},
      {10,
       {&ImgSetSettings::ChkReForce, &ImgSetSettings::ChkReForceValDsp, &ImgSetSettings::ChkReForceTanDsp},
       {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {1, 1, 1}, {0, 0, 0}}},
      {12,
       {&ImgSetSettings::ChkHenniValDsp, &ImgSetSettings::ChkHenniValDspShosai, &ImgSetSettings::ChkHenniTanDsp},
       {{0, 0, 0}, {1, 0, 0}, {1, 0, 1}, {1, 1, 0}, {1, 1, 1}, {0, 0, 0}}},
      {13, {&ImgSetSettings::ChkForceXValDsp, &ImgSetSettings::ChkForceXTanDsp}, {{0, 0}, {1, 0}, {1, 1}, {0, 0}}},
      {16,
       {&ImgSetSettings::ChkSFY, &ImgSetSettings::ChkSFYValDsp, &ImgSetSettings::ChkSFYValDspShosai,
        &ImgSetSettings::ChkSFYTanDsp},
       {{0, 0, 0, 0}, {1, 0, 0, 0}, {1, 1, 0, 0}, {1, 1, 1, 0}, {1, 1, 0, 1}, {1, 1, 1, 1}, {0, 0, 0, 0}}},
  };
  for (const Case& c : cases) {
    ImgSetSettings s;
    Write(s, c.fields, c.cycle[0]);
    for (std::size_t i = 1; i < c.cycle.size(); ++i) {
      // The settings are kept from press to press, so each state is reached by the button itself
      // and not written in by the test.
      PressViewSwitch(s, c.button);
      EXPECT_EQ(Read(s, c.fields), c.cycle[i]) << "button " << c.button << " press " << i;
    }
  }
}

// States off the cycles, and the side effects.
TEST(ViewSwitches, StatesOffTheCycle) {
  struct Case {
    int button;
    Fields fields;
    std::vector<std::int16_t> from, to;
  };
  // With the main flag off and a dependent one on, the buttons part ways: 5 and 9 turn the main
  // flag on and clear the other, 7 and 11 clear everything. Button 3 turns ChkLoad on, keeps the
  // scale flag and drops the value flag. A number past the end of a cycle, such as 7 for OptAxisG,
  // goes to 0.
  const Case cases[] = {
      {3,
       {&ImgSetSettings::ChkLoad, &ImgSetSettings::ChkLoadScale, &ImgSetSettings::ChkLoadValDsp,
        &ImgSetSettings::ChkLoadTanDsp},
       {0, 1, 1, 0}, {1, 1, 0, 0}},
      {5, {&ImgSetSettings::ChkAxisB, &ImgSetSettings::ChkAxisBS}, {0, 1}, {1, 0}},
      {7,
       {&ImgSetSettings::ChkMass, &ImgSetSettings::ChkMassLoad, &ImgSetSettings::ChkMassValDsp,
        &ImgSetSettings::ChkMassTanDsp},
       {0, 1, 0, 0}, {0, 0, 0, 0}},
      {9, {&ImgSetSettings::ChkDim, &ImgSetSettings::ChkDimTanDsp}, {0, 1}, {1, 0}},
      {11,
       {&ImgSetSettings::ChkReMoment, &ImgSetSettings::ChkReMomentValDsp, &ImgSetSettings::ChkReMomentTanDsp},
       {0, 1, 1}, {0, 0, 0}},
      {4, {&ImgSetSettings::OptAxisG}, {7}, {0}},
      {8, {&ImgSetSettings::ChkFlag}, {2}, {1}},
  };
  for (const Case& c : cases) {
    ImgSetSettings s;
    Write(s, c.fields, c.from);
    PressViewSwitch(s, c.button);
    EXPECT_EQ(Read(s, c.fields), c.to) << "button " << c.button;
  }
}

TEST(ViewSwitches, LoadButtonDrivesAllThreeLoadKinds) {
  ImgSetSettings s;
  PressViewSwitch(s, 3);
  EXPECT_EQ(s.ChkDistLoad, 1);
  EXPECT_EQ(s.ChkLoadM, 1);
  // These four flags are the last state of the button's cycle, so the next press turns the loads
  // off and has to take the two other kinds along.
  s.ChkLoad = 1;
  s.ChkLoadScale = 1;
  s.ChkLoadValDsp = 1;
  s.ChkLoadTanDsp = 1;
  PressViewSwitch(s, 3);
  EXPECT_EQ(s.ChkDistLoad, 0);
  EXPECT_EQ(s.ChkLoadM, 0);
}

TEST(ViewSwitches, ClearingResultsTurnsOffTheDiagramsThemselves) {
  ImgSetSettings s;
  s.ChkMoY = s.ChkMoZ = s.ChkSFY = s.ChkSFZ = 1;
  s.ChkMoZValDspShosai = s.ChkReForce = s.ChkHenniTanDsp = s.ChkValMarkDsp = 1;
  // These two are no results and must survive the press.
  s.ChkNodeNo = s.ChkLoad = 1;
  PressViewSwitch(s, 19);
  for (std::int16_t v : {s.ChkMoY, s.ChkMoZ, s.ChkSFY, s.ChkSFZ, s.ChkMoZValDspShosai, s.ChkReForce,
                         s.ChkHenniTanDsp, s.ChkValMarkDsp}) {
    EXPECT_EQ(v, 0);
  }
  EXPECT_EQ(s.ChkNodeNo, 1);
  EXPECT_EQ(s.ChkLoad, 1);
}

TEST(ViewSwitches, MenuEntriesNameTheirSwitches) {
  ImgSetSettings s;
  // The entry gives the address of the flag inside `s`, so a write through it changes these
  // settings. Entry numbers are not button numbers: ChkReForce is entry 12 here but belongs to
  // button 10. Past the last entry the result is null and needs a test before use.
  EXPECT_EQ(ViewMenuSwitch(s, 0), &s.ChkNodeNo);
  EXPECT_EQ(ViewMenuSwitch(s, 7), &s.ChkPloadScroll);
  EXPECT_EQ(ViewMenuSwitch(s, 12), &s.ChkReForce);
  EXPECT_EQ(ViewMenuSwitch(s, 13), nullptr);
  EXPECT_EQ(ViewSwitchButtonText(12).Caption, "δ");
}

struct SignCase {
  std::int16_t SignOption, ColourOption;
  int ColourMode;
  int Axial, Stress, Frame;
  std::string_view Caption;
};

TEST(SignConvention, SignsLegendFrameAndCaptionFollowTheOptions) {
  constexpr std::string_view kCompression = "（軸力・応力は＋が圧縮）", kTension = "（軸力・応力は＋が引張り）";
  // The sign option alone turns the axial sign and picks the caption; the colour option alone
  // turns the stress sign. In colour mode 1 the pair also picks the legend frame: (0, 0) gives 1,
  // (0, 1) gives 2, (1, 1) gives 3 and (1, 0) gives 4. Mode 2 gives frame 0 and mode 0 gives -1,
  // whatever the options are in these rows.
  const SignCase cases[] = {
      {0, 0, 1, 1, 1, 1, kCompression},   {0, 1, 1, 1, -1, 2, kCompression},
      {1, 1, 1, -1, -1, 3, kTension},     {1, 0, 1, -1, 1, 4, kTension},
      {0, 0, 2, 1, 1, 0, kCompression},   {1, 1, 2, -1, -1, 0, kTension},
      {0, 0, 0, 1, 1, -1, kCompression},  {1, 0, 0, -1, 1, -1, kTension},
      {2, 2, 1, 1, 1, 1, kCompression},  // only an option of 1 turns a sign
  };
  for (const SignCase& c : cases) {
    OptionSetSettings o;
    o.ChkForceXSet = {c.SignOption, c.ColourOption, 0};
    const SignConvention s = SignConventionOf(o, c.ColourMode);
    EXPECT_EQ(s.AxialSign, c.Axial) << c.SignOption << c.ColourOption << c.ColourMode;
    EXPECT_EQ(s.StressSign, c.Stress) << c.SignOption << c.ColourOption << c.ColourMode;
    EXPECT_EQ(s.LegendFrame, c.Frame) << c.SignOption << c.ColourOption << c.ColourMode;
    EXPECT_EQ(s.ForceSignCaption, c.Caption) << c.SignOption << c.ColourOption << c.ColourMode;
  }
}

// The argument is the legend frame of colour mode 1. Frames 1 and 2 name the positive force
// compression, 3 and 4 tension; the positive side is red in 1 and 3.
TEST(SignConvention, AxialLegendsNameTheSignsAndTheirScales) {
  // With both options off a positive force is compression, drawn red.
  EXPECT_EQ(AxialLegendOf(1).Positive, "＋圧縮");
  EXPECT_EQ(AxialLegendOf(1).Negative, "－引張り");
  EXPECT_TRUE(AxialLegendOf(1).PositiveRed);
  // The colour option alone swaps the scales: compression blue.
  EXPECT_EQ(AxialLegendOf(2).Positive, "＋圧縮");
  EXPECT_FALSE(AxialLegendOf(2).PositiveRed);
  // The sign option makes the positive force tension; with both options
  // tension stays red, with the sign option alone compression stays red.
  EXPECT_EQ(AxialLegendOf(3).Positive, "＋引張り");
  EXPECT_EQ(AxialLegendOf(3).Negative, "－圧縮");
  EXPECT_TRUE(AxialLegendOf(3).PositiveRed);
  EXPECT_EQ(AxialLegendOf(4).Positive, "＋引張り");
  EXPECT_FALSE(AxialLegendOf(4).PositiveRed);
}

}  // namespace
}  // namespace frame

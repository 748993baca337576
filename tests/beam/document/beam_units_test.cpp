/*
 * Pins down how the beam's unit codes become captions, conversion factors and converted model
 * values. A set of codes is first turned into texts and numbers on its own, then pairs of codes,
 * old and new, drive the conversion of one shared fixture model. Each conversion test starts from
 * its own copy of that fixture, so no test depends on another having run. Comparisons are exact
 * where a value must not be touched and to round-off where it is scaled.
 */
#include "beam/document/beam_units.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace beam {
namespace {

TEST(BeamUnitCaptions, CaptionsOfTheCodes) {
  struct Case {
    // The codes are positional: deflection, angle, force, length and a fifth. The rows with a
    // fifth code of 1 and an angle code of 0 still expect "(deg)", so swapping the second and
    // fifth codes would show here. Stress differs from modulus only where the unit has its own
    // name: N with m gives Pa, N with mm gives MPa and kN with m gives kPa, while N with cm stays
    // N/cm2.
    BeamUnitCodes codes;
    // modulus, stress, moment, force, angle, deflection, length, per length
    std::array<const char*, 8> want;
  } cases[] = {
      {{0, 0, 0, 0, 0}, {"(kgf/mm2)", "(kgf/mm2)", "(kgf･mm)", "(kgf)", "(deg)", "(mm)", "(mm)", "(kgf/mm)"}},
      {{1, 1, 1, 1, 1}, {"(t/cm2)", "(t/cm2)", "(t･cm)", "(t)", "(rad)", "(cm)", "(cm)", "(t/cm)"}},
      {{0, 0, 2, 2, 1}, {"(N/m2)", "(Pa)", "(N･m)", "(N)", "(deg)", "(mm)", "(m)", "(N/m)"}},
      {{0, 0, 2, 0, 1}, {"(N/mm2)", "(MPa)", "(N･mm)", "(N)", "(deg)", "(mm)", "(mm)", "(N/mm)"}},
      {{0, 0, 3, 2, 1}, {"(kN/m2)", "(kPa)", "(kN･m)", "(kN)", "(deg)", "(mm)", "(m)", "(kN/m)"}},
      {{0, 0, 2, 1, 1}, {"(N/cm2)", "(N/cm2)", "(N･cm)", "(N)", "(deg)", "(mm)", "(cm)", "(N/cm)"}},
  };
  for (const Case& c : cases) {
    const BeamUnitCaptions u = UnitCaptionsOf(c.codes);
    const std::array<std::string, 8> got = {u.Modulus, u.Stress,     u.Moment, u.Force,
                                            u.Angle,   u.Deflection, u.Length, u.PerLength};
    for (int i = 0; i < 8; ++i) EXPECT_EQ(got[i], c.want[i]) << "caption " << i;
  }
  EXPECT_EQ(MassCaption(MassUnit::Kg), "(kg)");
  EXPECT_EQ(MassCaption(MassUnit::N), "(N)");
  EXPECT_EQ(SectionCaptionsOf(0).Area, "(mm2)");
  EXPECT_EQ(SectionCaptionsOf(1).SecondMoment, "(cm4)");
  // This modulus is a length cubed, unlike the modulus among the unit captions, which is a force
  // per area. The argument is a length code: 0 for mm, 1 for cm, 2 for m.
  EXPECT_EQ(SectionCaptionsOf(2).Modulus, "(m3)");
}

TEST(BeamUnitCaptions, CodesOutsideTheirListsHaveNoCaptionsOrFactors) {
  // One row for each position, set to the first value past its list, then a negative code.
  const BeamUnitCodes bad[] = {{2, 0, 0, 0, 0}, {0, 2, 0, 0, 0}, {0, 0, 4, 0, 0}, {0, 0, 0, 3, 0}, {0, 0, 0, 0, 2},
                               {-1, 0, 0, 0, 0}};
  for (const BeamUnitCodes& c : bad) {
    EXPECT_FALSE(ValidUnitCodes(c));
    EXPECT_THROW(UnitCaptionsOf(c), std::invalid_argument);
    // The exception type differs from that of the captions, so a handler for one does not catch
    // the other.
    EXPECT_THROW(UnitFactorsOf(c), std::out_of_range);
  }
  EXPECT_TRUE(ValidUnitCodes(BeamUnitCodes{}));
}

TEST(BeamUnitFactors, HandComputedFactors) {
  // Factors count from kgf and mm, hence exactly 1 here.
  const BeamUnitFactors kgfMm = UnitFactorsOf({0, 0, 0, 0, 0});
  EXPECT_EQ(kgfMm.Force, 1.0);
  EXPECT_EQ(kgfMm.Length, 1.0);
  EXPECT_EQ(kgfMm.Deflection, 1.0);
  // Deflections in cm of lengths in m: 1 m = 100 cm.
  const BeamUnitFactors cmOfM = UnitFactorsOf({1, 0, 3, 2, 0});
  EXPECT_DOUBLE_EQ(cmOfM.Deflection, 100.0);
  EXPECT_DOUBLE_EQ(cmOfM.Force, 0.00980665);
  EXPECT_EQ(UnitFactorsOf({0, 0, 2, 1, 0}).Force, 9.80665);
  // The deflection factor leads from the length unit to the deflection unit: 1 mm is 0.1 cm.
  EXPECT_DOUBLE_EQ(UnitFactorsOf({1, 0, 2, 0, 0}).Deflection, 0.1);
}

// A model with one value of each converted kind and of each kind that stays.
BeamModel ConversionFixture() {
  BeamModel m;
  m.Nodes.Count = 2;
  m.Nodes.Rec[1].X = 1000;
  m.Nodes.Rec[1].SpringK = 50;
  m.Nodes.Rec[1].Mass = 12.5;
  m.Nodes.Rec[2].X = 3000;
  m.Nodes.Rec[2].LegacyNodeLoad = 2;
  m.Materials.Rec[1].E = 21000;
  m.Materials.Rec[1].BendingStrength = 24;
  m.Materials.Rec[1].A = 1200;
  m.Materials.Rec[1].Density = 7.85;
  // Values in high slots, here and in pattern 50, show a conversion that stops early in a table.
  m.Materials.Rec[200].ShearStrength = 13.5;
  m.LoadWork.P[2] = 100;
  m.LoadWork.M[2] = 5000;
  m.LoadWork.TrapCount = 1;
  // In order: start node, end node, start value, end value, start X, end X. The X values repeat
  // those of nodes 1 and 2, which the metre test relies on.
  m.LoadWork.Trap[1] = {1, 2, 0.5, 1.5, 1000, 3000};
  BeamLoadSet& p50 = m.Patterns.Rec[50].Loads;
  p50.P[1] = 10;
  p50.TrapCount = 1;
  p50.Trap[1] = {1, 2, 2, 2, 1000, 3000};
  m.Patterns.Rec[50].GV = 1.5;
  m.MoveNodes.Count = 1;
  m.MoveNodes.Rec[1] = {1, 250, kSupportSpring, 40, 30, 600, 3};
  m.MoveNodes.BaseX[10] = 500;
  m.MoveNodes.StepText[3] = "250.0";
  return m;
}

TEST(BeamUnitConversion, KgfToNewtonScalesForcesAndKeepsLengths) {
  BeamModel m = ConversionFixture();
  ConvertUnits(m, {0, 0, 0, 0, 0}, {0, 0, 2, 0, 0});
  const double g = 9.80665;
  EXPECT_DOUBLE_EQ(m.LoadWork.P[2], 100 * g);
  EXPECT_DOUBLE_EQ(m.LoadWork.M[2], 5000 * g);
  EXPECT_DOUBLE_EQ(m.Nodes.Rec[1].SpringK, 50 * g);
  EXPECT_DOUBLE_EQ(m.Materials.Rec[1].E, 21000 * g);
  EXPECT_DOUBLE_EQ(m.Materials.Rec[200].ShearStrength, 13.5 * g);
  EXPECT_DOUBLE_EQ(m.Patterns.Rec[50].Loads.Trap[1].StartValue, 2 * g);
  EXPECT_DOUBLE_EQ(m.MoveNodes.Rec[1].M, 600 * g);
  EXPECT_EQ(m.Nodes.Rec[1].X, 1000);
  EXPECT_EQ(m.LoadWork.Trap[1].EndX, 3000);
  EXPECT_EQ(m.MoveNodes.Rec[1].Distance, 250);
  // Passing the text through a number could drop its trailing zero, so an unchanged length unit
  // must leave the string alone.
  EXPECT_EQ(m.MoveNodes.StepText[3], "250.0");  // a length: unchanged, as written
  EXPECT_EQ(m.Nodes.Rec[1].Mass, 12.5);
  EXPECT_EQ(m.Materials.Rec[1].A, 1200);
  EXPECT_EQ(m.Patterns.Rec[50].GV, 1.5);
}

TEST(BeamUnitConversion, MillimetreToMetre) {
  BeamModel m = ConversionFixture();
  ConvertUnits(m, {0, 0, 2, 0, 0}, {0, 0, 2, 2, 0});
  EXPECT_DOUBLE_EQ(m.Nodes.Rec[1].X, 1.0);
  EXPECT_DOUBLE_EQ(m.Nodes.Rec[2].X, 3.0);
  EXPECT_DOUBLE_EQ(m.MoveNodes.BaseX[10], 0.5);
  EXPECT_DOUBLE_EQ(m.MoveNodes.Rec[1].Distance, 0.25);
  EXPECT_EQ(m.MoveNodes.StepText[3], "0.25");
  EXPECT_DOUBLE_EQ(m.LoadWork.Trap[1].StartX, 1.0);
  EXPECT_DOUBLE_EQ(m.LoadWork.Trap[1].EndX, 3.0);
  EXPECT_DOUBLE_EQ(m.Patterns.Rec[50].Loads.Trap[1].EndX, 3.0);
  // Springs and distributed loads per length: x 1000; stresses x 10^6;
  // moments / 1000.
  EXPECT_DOUBLE_EQ(m.Nodes.Rec[1].SpringK, 50000);
  EXPECT_DOUBLE_EQ(m.MoveNodes.Rec[1].SpringK, 40000);
  EXPECT_DOUBLE_EQ(m.LoadWork.Trap[1].EndValue, 1500);
  // Scaled as a load per length, not as a point load: 2 N/mm becomes 2000 N/m.
  EXPECT_DOUBLE_EQ(m.Nodes.Rec[2].LegacyNodeLoad, 2000);
  EXPECT_DOUBLE_EQ(m.Materials.Rec[1].E, 21000e6);
  EXPECT_DOUBLE_EQ(m.LoadWork.M[2], 5.0);
  EXPECT_DOUBLE_EQ(m.MoveNodes.Rec[1].M, 0.6);
  EXPECT_DOUBLE_EQ(m.LoadWork.P[2], 100);
  // The loads still lie at the X of their nodes.
  EXPECT_EQ(m.LoadWork.Trap[1].StartX, m.Nodes.Rec[1].X);
  // Exact equality needs nodes and loads to be scaled by the same arithmetic; a different rounding
  // would part them.
  EXPECT_EQ(m.LoadWork.Trap[1].EndX, m.Nodes.Rec[2].X);
}

TEST(BeamUnitConversion, UnchangedCodesLeaveEveryValueExactly) {
  const BeamModel before = ConversionFixture();
  BeamModel m = before;
  // Only the display codes differ: the force and length units are the same.
  ConvertUnits(m, {0, 0, 3, 1, 0}, {1, 1, 3, 1, 1});
  EXPECT_EQ(m, before);
  // There and back returns the values to round-off.
  ConvertUnits(m, {0, 0, 3, 1, 0}, {0, 0, 1, 2, 0});
  // By way of t and m, 3000 cm becomes 30 m and returns to 3000.
  ConvertUnits(m, {0, 0, 1, 2, 0}, {0, 0, 3, 1, 0});
  EXPECT_NEAR(m.Materials.Rec[1].E, 21000, 1e-9);
  EXPECT_NEAR(m.Nodes.Rec[2].X, 3000, 1e-9);
}

}  // namespace
}  // namespace beam

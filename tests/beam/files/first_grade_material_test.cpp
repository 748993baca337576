#include <gtest/gtest.h>

#include "beam/document/beam_units.h"
#include "beam/files/beam_grades.h"

namespace beam {
namespace {

MatGradeTable TwoGroups() {
  MatGrade ss400;
  ss400.ListText = "SS400    鋼材";
  ss400.Name = "SS400";
  ss400.E = 21000;  // kgf/mm2
  ss400.Density = 7.85;
  ss400.Strengths = {24, 14, 16, 9.2, 35};
  MatGrade other = ss400;
  other.ListText = "SM490";
  MatGradeTable t;
  t.Groups = {{"鉄骨", "基準強さ", "", {ss400, other}}, {"木材", "", "", {other}}};
  t.Current = 1;
  return t;
}

// A new beam's materials take the first grade of the first group whatever
// group is current, converted from kgf and mm into the model's units.
TEST(FirstGradeMaterialTest, TakesTheFirstGradeConvertedIntoTheModelsUnits) {
  BeamUnitCodes n_m;
  n_m.Force = 2;   // N
  n_m.Length = 2;  // m
  const BeamUnitFactors f = UnitFactorsOf(n_m);
  const BeamMaterial m = MaterialOfFirstGrade(TwoGroups(), f);
  const double k = 9.80665 * 1e6;  // kgf/mm2 -> N/m2
  EXPECT_EQ(m.Grade, "SS400    鋼材");
  EXPECT_DOUBLE_EQ(m.E, 21000 * k);
  EXPECT_DOUBLE_EQ(m.BendingStrength, 16 * k);
  EXPECT_DOUBLE_EQ(m.ShearStrength, 9.2 * k);
  EXPECT_DOUBLE_EQ(m.GradeStrengths[0], 24 * k);
  EXPECT_DOUBLE_EQ(m.GradeStrengths[1], 14 * k);
  EXPECT_DOUBLE_EQ(m.GradeStrengths[2], 35 * k);
  EXPECT_DOUBLE_EQ(m.Density, 7.85);
  EXPECT_TRUE(m.Name.empty());
  EXPECT_TRUE(m.SectionName.empty());
  EXPECT_EQ(m.A, 0);
  EXPECT_EQ(m.AddedMass, 0);
}

TEST(FirstGradeMaterialTest, WithoutAGradeTheMaterialIsEmpty) {
  const BeamUnitFactors f = UnitFactorsOf(BeamUnitCodes{});
  EXPECT_EQ(MaterialOfFirstGrade(MatGradeTable{}, f), BeamMaterial{});
  MatGradeTable noGrades;
  noGrades.Groups.resize(1);
  EXPECT_EQ(MaterialOfFirstGrade(noGrades, f), BeamMaterial{});
}

}  // namespace
}  // namespace beam

/*
 * Checks the mass-weighted centre of nodes and members, and the command that stores it for
 * display. Each test fills the fixture's model through AddNode, AddMember and Steel, then calls
 * CalcCentreOfGravity directly or through ExecJuusinCalc. Member mass is expected at the member's
 * midpoint, so the expected centres can be worked out by hand. Materials must be filled in by
 * Steel or directly, since AddMember only stores their number.
 */
#include "frame/analysis/centre_of_gravity.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace frame {
namespace {

class CentreOfGravityTest : public ::testing::Test {
 protected:
  // Raising Count before using it numbers the nodes from 1. The returned number is what AddMember
  // expects for its ends.
  int AddNode(double x, double y, double z, double mass = 0) {
    const int i = ++model.Nodes.Count;
    model.Nodes.Rec[i].X = x;
    model.Nodes.Rec[i].Y = y;
    model.Nodes.Rec[i].Z = z;
    model.Nodes.Rec[i].Mass = mass;
    return i;
  }
  int AddMember(int a, int b, int material) {
    const int s = ++model.Elems.Count;
    model.Elems.Rec[s] = {static_cast<std::int16_t>(a), static_cast<std::int16_t>(b),
                          static_cast<std::int16_t>(material), 0};
    return s;
  }
  // Steel section of 1000 mm²: 7.85 kg per metre.
  void Steel(int material, double addedMass = 0, const char* name = "鋼材") {
    MaterialRecord& m = model.Materials.Rec[material];
    m.Name = name;
    m.A = 1000;
    m.Density = 7.85;
    m.AddedMass = addedMass;
  }
  ModelTables model;
};

TEST_F(CentreOfGravityTest, SingleNodeMassGivesItsNodeExactly) {
  // These massless nodes have coordinates that binary doubles cannot hold exactly; any trace of
  // them in the sums would break the exact comparisons below.
  for (int i = 1; i <= 4; ++i) AddNode(0.1 * i, 0.3 * i, 1.7 * i);
  AddNode(1234.567, -0.3, 0.7, 100);
  AddMember(1, 2, 0);  // no material: no mass
  const CentreOfGravity c = CalcCentreOfGravity(model);
  EXPECT_EQ(c.TotalMass, 100);
  EXPECT_EQ(c.X, 1234.567);
  EXPECT_EQ(c.Y, -0.3);
  EXPECT_EQ(c.Z, 0.7);
}

TEST_F(CentreOfGravityTest, NodeAndMemberMassesAreWeightedTogether) {
  Steel(1);
  // Material 2 differs from material 1 in its name alone, so the halved mass expected further down
  // depends on that name.
  Steel(2, 0, "ラチス材(格子)");
  const int a = AddNode(0, 0, 0);
  const int b = AddNode(1000, 0, 0);
  // As heavy as the member, so the centre lies midway between (500, 0, 0) and (0, 0, 3000).
  AddNode(0, 0, 3000, 7.85);
  AddMember(a, b, 1);  // 7.85 kg at x = 500
  CentreOfGravity c = CalcCentreOfGravity(model);
  EXPECT_DOUBLE_EQ(c.TotalMass, 15.7);
  EXPECT_DOUBLE_EQ(c.X, 250);
  EXPECT_DOUBLE_EQ(c.Y, 0);
  EXPECT_DOUBLE_EQ(c.Z, 1500);

  // A lattice member 3 m long counts half its mass: 11.775 kg at (0, 0, 1500).
  const int top = 3;
  AddMember(a, top, 2);
  c = CalcCentreOfGravity(model);
  EXPECT_DOUBLE_EQ(c.TotalMass, 15.7 + 11.775);
  EXPECT_NEAR(c.X, 500 * 7.85 / 27.475, 1e-9);
  EXPECT_NEAR(c.Z, (3000 * 7.85 + 1500 * 11.775) / 27.475, 1e-9);
}

TEST_F(CentreOfGravityTest, UnitsOfLengthAndMass) {
  // Lengths in m: a 2 m member of 7.85 kg/m plus 2 kg/m added mass.
  model.Units.Length = 2;
  // The member weighs 2 x (7.85 + 2) = 19.7 kg, the same as the node added below.
  Steel(1, 2);
  const int a = AddNode(0, 0, 0);
  const int b = AddNode(2, 0, 0);
  AddMember(a, b, 1);
  // A node weight of 19.7 x 9.80665 N is 19.7 kg: the centre lies halfway
  // between the member's midpoint and the node.
  model.MassInNewton = 1;
  AddNode(0, 4, 0, 19.7 * 9.80665);
  const CentreOfGravity c = CalcCentreOfGravity(model);
  EXPECT_NEAR(c.TotalMass, 39.4, 1e-12);
  EXPECT_NEAR(c.X, 0.5, 1e-12);
  EXPECT_NEAR(c.Y, 2, 1e-12);
}

TEST_F(CentreOfGravityTest, SymmetricFrameWithoutNodeMassesCentresOnItsMembers) {
  Steel(1);
  const int n1 = AddNode(0, 0, 0), n2 = AddNode(0, 0, 3000), n3 = AddNode(6000, 0, 3000), n4 = AddNode(6000, 0, 0);
  AddMember(n1, n2, 1);
  AddMember(n2, n3, 1);
  AddMember(n3, n4, 1);
  const CentreOfGravity c = CalcCentreOfGravity(model);
  EXPECT_DOUBLE_EQ(c.TotalMass, 7.85 * 12);
  EXPECT_NEAR(c.X, 3000, 1e-9);
  // columns at 1500 (6 m of them), the beam at 3000 (6 m)
  EXPECT_NEAR(c.Z, 2250, 1e-9);
}

TEST_F(CentreOfGravityTest, CommandStoresTheCentreAndLeavesTheModel) {
  AddNode(10, 20, 30, 5);
  AddNode(30, 20, 30, 5);
  // A full copy, compared after the command to show that it changed nothing in the model.
  const ModelTables before = model;
  JuusinResult juusin;
  EXPECT_FALSE(ExecJuusinCalc(model, juusin).has_value());
  EXPECT_EQ(juusin, (JuusinResult{1, 1, 20, 20, 30}));
  EXPECT_EQ(model, before);
  ToggleJuusinShow(juusin);
  EXPECT_EQ(juusin.Show, 0);
  ToggleJuusinShow(juusin);
  EXPECT_EQ(juusin.Show, 1);
  // Any value other than 1 must toggle to 1: computing 1 - Show would give -6 here, and a logical
  // not would give 0.
  juusin.Show = 7;
  ToggleJuusinShow(juusin);
  EXPECT_EQ(juusin.Show, 1);
}

TEST_F(CentreOfGravityTest, ModelWithoutMassGetsAMessage) {
  AddNode(0, 0, 0);
  AddNode(1000, 0, 0);
  model.Materials.Rec[1].A = 1000;  // no density, no added mass
  AddMember(1, 2, 1);
  // Distinct values stand in for an earlier result, so that a failed command overwriting part of
  // it would show.
  JuusinResult juusin{1, 0, 1, 2, 3};
  const auto msg = ExecJuusinCalc(model, juusin);
  ASSERT_TRUE(msg.has_value());
  EXPECT_EQ(msg->title, kJuusinTitle);
  EXPECT_EQ(msg->text, kJuusinNoMassText);
  EXPECT_EQ(msg->icon, platform::MsgIcon::Warning);
  EXPECT_EQ(juusin, (JuusinResult{1, 0, 1, 2, 3}));
  // An empty model has no mass either.
  EXPECT_TRUE(ExecJuusinCalc(ModelTables{}, juusin).has_value());
}

TEST_F(CentreOfGravityTest, MemberOnAMissingNodeOrMaterialIsAnError) {
  Steel(1);
  AddNode(0, 0, 0, 1);
  // Only node 1 exists, so the member's end 2 lies past the node count.
  AddMember(1, 2, 1);
  EXPECT_THROW(CalcCentreOfGravity(model), std::out_of_range);
  // With node 2 added the member's ends are valid, which leaves material number 201 as the cause
  // of the second throw.
  AddNode(1, 0, 0);
  model.Elems.Rec[1].Material = 201;
  EXPECT_THROW(CalcCentreOfGravity(model), std::out_of_range);
}

}  // namespace
}  // namespace frame

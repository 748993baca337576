#include "frame/analysis/section_rows.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

#include "analysis_hand_model.h"

namespace frame {
namespace {

using test::HandModel;

TEST(LoadEntries, OnlyNodesWithANonZeroComponentInAscendingOrder) {
  AnalysisModel an;
  an.anNodeCount = 4;
  an.anNodeLoad.assign(5, {});
  an.anNodeLoad[3] = {0, 0, 0, 0, 0, -2.5};  // a moment alone counts
  an.anNodeLoad[1] = {1, 0, -3, 0, 0, 0};
  BuildLoadEntries(an);
  ASSERT_EQ(an.LoadEntryCount(), 2);
  EXPECT_EQ(an.anLoadEntryNode[1], 1);
  EXPECT_EQ(an.anLoadEntryNode[2], 3);
  EXPECT_EQ(an.anLoadEntryValue[1], (std::array<double, 7>{0, 1, 0, -3, 0, 0, 0}));
  EXPECT_EQ(an.anLoadEntryValue[2][6], -2.5);

  an.anNodeLoad.assign(5, {});
  BuildLoadEntries(an);
  EXPECT_EQ(an.LoadEntryCount(), 0);

  an.anNodeCount = 5;  // more nodes than loads held
  EXPECT_THROW(BuildLoadEntries(an), std::out_of_range);
}

TEST(SectionRows, MaterialRowsConvertSectionValuesAndTrussKindsDropBending) {
  MatTable mat;
  auto& beam = mat.Rec[1];
  beam = MaterialRecord{};
  beam.E = 2.05e4;
  beam.Poisson = 0.3;
  beam.Density = 7.85;
  beam.A = 5000;
  beam.IzB = 4e7;
  beam.IyB = 1e7;
  beam.IxB = 2e7;
  mat.Rec[2] = beam;
  mat.Rec[2].TrussKind = 1;
  const double f = 0.1;  // cm
  CalcRun state;
  const SectionRows rows = BuildSectionRows(mat, f, 1.0, state);
  const SectionRow& r1 = rows.secRow[1];
  EXPECT_EQ(r1.E, 2.05e4);
  EXPECT_EQ(r1.Poisson, 0.3);
  EXPECT_EQ(r1.Density, 7.85);
  EXPECT_DOUBLE_EQ(r1.A, 50);
  EXPECT_DOUBLE_EQ(r1.Iz, 4e3);
  EXPECT_DOUBLE_EQ(r1.Iy, 1e3);
  EXPECT_DOUBLE_EQ(r1.J, 2e3);
  const SectionRow& r2 = rows.secRow[2];
  EXPECT_DOUBLE_EQ(r2.A, 50);
  for (double v : {r2.Iz, r2.Iy, r2.J}) EXPECT_DOUBLE_EQ(v, 1e-11);
  EXPECT_FALSE(state.reSolveNeeded);

  mat.AllTruss = 1;
  const SectionRows all = BuildSectionRows(mat, f, 1.0, state);
  for (double v : {all.secRow[1].Iz, all.secRow[1].Iy, all.secRow[1].J}) EXPECT_DOUBLE_EQ(v, 1e-11);
}

TEST(SectionRows, AnUnusedBraceMaterialAsksForReSolves) {
  MatTable mat;
  mat.Rec[200].TrussKind = 2;
  CalcRun state;
  BuildSectionRows(mat, 1.0, 1.0, state);
  EXPECT_TRUE(state.reSolveNeeded);
}

TEST(SectionRows, FixedRowsFollowTheUnitFactors) {
  MatTable mat;
  CalcRun state;
  const double f = 0.001, F = 0.00980665;  // m, kN
  const SectionRows rows = BuildSectionRows(mat, f, F, state);
  const double f2 = f * f, f4 = f2 * f2, linkE = 1e6 * F / f2;
  struct Expected {
    int row;
    SectionRow v;
  };
  const Expected cases[] = {
      {0, {0, 0.3, 1e-7, 1e-7 * f2, 1e-7 * f4, 1e-7 * f4, 1e-7 * f4}},
      {201, {linkE, 0.3, 1e-7, 1e-10 * f2, 1e-7 * f4, 1e-7 * f4, 1e9 * f4}},
      {202, {linkE, 0.3, 1e-7, 1e6 * f2, 1e-7 * f4, 1e-7 * f4, 1e-7 * f4}},
      {203, {linkE, 0.3, 1e-7, 1e6 * f2, 1e-7 * f4, 1e-7 * f4, 1e9 * f4}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("row " + std::to_string(c.row));
    const SectionRow& r = rows.secRow[static_cast<std::size_t>(c.row)];
    EXPECT_DOUBLE_EQ(r.E, c.v.E);
    EXPECT_DOUBLE_EQ(r.Poisson, c.v.Poisson);
    EXPECT_DOUBLE_EQ(r.Density, c.v.Density);
    EXPECT_DOUBLE_EQ(r.A, c.v.A);
    EXPECT_DOUBLE_EQ(r.Iz, c.v.Iz);
    EXPECT_DOUBLE_EQ(r.Iy, c.v.Iy);
    EXPECT_DOUBLE_EQ(r.J, c.v.J);
  }
  // The force factor reaches the link E and nothing else.
  const SectionRows other = BuildSectionRows(mat, f, 1.0, state);
  EXPECT_DOUBLE_EQ(other.secRow[203].E, 1e6 / f2);
  EXPECT_EQ(other.secRow[0], rows.secRow[0]);
  EXPECT_EQ(other.secRow[203].A, rows.secRow[203].A);
}

TEST(JointLinks, RowOfTheNo2SideLinkPerAxis) {
  struct Case {
    const char* position;
    const char* rotation;
    std::array<int, 3> rows;  // x', y', z'
  };
  const Case cases[] = {
      {"Ｘ可動", "全拘束", {201, 203, 203}},
      {"全拘束", "Ｚ回転", {203, 203, 202}},
      {"全拘束", "全回転", {202, 202, 202}},
      {"全拘束", "全拘束", {203, 203, 203}},
      {"全可動", "全拘束", {201, 201, 201}},
      {"XY可動", "YZ回転", {201, 0, 202}},
      {"YZ可動", "XZ回転", {202, 201, 0}},
      {"Ｙ可動", "Ｙ回転", {203, 0, 203}},
      // Unknown texts free every translation and hold every rotation;
      // two-axis names are ASCII only.
      {"", "", {201, 201, 201}},
      {"ＸＹ可動", "ＸＹ回転", {201, 201, 201}},
  };
  for (const auto& c : cases)
    for (int axis = 0; axis < 3; ++axis)
      EXPECT_EQ(JointLinkRow(c.position, c.rotation, axis), c.rows[axis])
          << c.position << " / " << c.rotation << " axis " << axis;
}

// Three joints, the middle one free in everything, and two pin supports:
// link nodes and elements follow the member nodes and segments in joint
// order, then pin order.
TEST(JointLinks, ElementsNodesAndSupportEntriesOfJointsAndPins) {
  HandModel h;
  for (int i = 0; i < 6; ++i) h.Node(1000.0 * i, 0, 0);
  for (int i = 0; i < 5; ++i) h.Elem(i + 1, i + 2);
  h.Fix(1);
  const int firstLinkNode = h.an.anNodeCount + 1;
  for (int i = 0; i < 2 * 6 + 2; ++i) h.Node(0, 0, 0, "link");
  h.ReserveElems(2 * 12 + 2);
  SetugouTable& joints = h.model.Joints;
  joints.Count = 3;
  joints.Rec[1] = JointRecord{2, 3, 0, 0, 0, "全拘束", "Ｚ回転"};
  joints.Rec[2] = JointRecord{3, 4, 0, 0, 0, "全可動", "全回転"};
  joints.Rec[3] = JointRecord{4, 5, 0, 0, 0, "Ｘ可動", "全拘束"};
  h.state.effectiveJoints = {1, 3};
  h.state.pinList = {2, 6};

  const std::vector<std::int32_t> first = BuildLinkElements(h.an, joints, h.state);
  ASSERT_EQ(first.size(), 4u);
  EXPECT_EQ(first[1], 6);
  EXPECT_EQ(first[2], 0);
  EXPECT_EQ(first[3], 18);

  const int rowsJ1[3] = {203, 203, 202}, rowsJ3[3] = {201, 203, 203};
  for (int k = 0; k < 6; ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(h.an.anElemNode[6 + 2 * k], (std::array<std::int32_t, 2>{2, firstLinkNode + k}));
    EXPECT_EQ(h.an.anElemNode[7 + 2 * k], (std::array<std::int32_t, 2>{3, firstLinkNode + k}));
    EXPECT_EQ(h.an.anElemSection[6 + 2 * k], 203);
    EXPECT_EQ(h.an.anElemSection[7 + 2 * k], rowsJ1[k % 3]);
    EXPECT_EQ(h.an.anElemNode[18 + 2 * k], (std::array<std::int32_t, 2>{4, firstLinkNode + 6 + k}));
    EXPECT_EQ(h.an.anElemNode[19 + 2 * k], (std::array<std::int32_t, 2>{5, firstLinkNode + 6 + k}));
    EXPECT_EQ(h.an.anElemSection[19 + 2 * k], rowsJ3[k % 3]);
    EXPECT_EQ(h.an.anElemSource[19 + 2 * k], 0);
  }
  EXPECT_EQ(h.an.anElemNode[30], (std::array<std::int32_t, 2>{2, firstLinkNode + 12}));
  EXPECT_EQ(h.an.anElemNode[31], (std::array<std::int32_t, 2>{6, firstLinkNode + 13}));
  EXPECT_EQ(h.an.anElemSection[30], 202);
  EXPECT_EQ(h.an.anElemSection[31], 202);
  // The member's own support entry stays; each pin's link node is held in all six.
  ASSERT_EQ(h.an.SupportCount(), 3);
  EXPECT_EQ(h.an.anSupportNode[1], 1);
  EXPECT_EQ(h.an.anSupportNode[2], firstLinkNode + 12);
  EXPECT_EQ(h.an.anSupportNode[3], firstLinkNode + 13);
  EXPECT_EQ(h.an.anSupportFlag[3], (std::array<std::int32_t, 7>{0, 1, 1, 1, 1, 1, 1}));
}

TEST(JointLinks, RefusesAJointListThatDisagreesWithTheTableOrNodesOutOfRange) {
  HandModel h;
  h.Node(0, 0, 0);
  h.Node(1000, 0, 0);
  h.Elem(1, 2);
  for (int i = 0; i < 6; ++i) h.Node(0, 0, 0, "link");
  h.ReserveElems(12);
  SetugouTable& joints = h.model.Joints;
  joints.Count = 2;
  joints.Rec[1] = JointRecord{1, 2, 0, 0, 0, "全拘束", "全回転"};
  joints.Rec[2] = JointRecord{1, 2, 0, 0, 0, "全拘束", "全回転"};
  h.state.effectiveJoints = {1};  // joint 2 owns links too
  EXPECT_THROW(BuildLinkElements(h.an, joints, h.state), std::logic_error);
  joints.Rec[2].PositionConstraint = "全可動";
  joints.Rec[2].RotationConstraint = "全回転";
  joints.Rec[1].Node2 = 99;
  EXPECT_THROW(BuildLinkElements(h.an, joints, h.state), std::out_of_range);
  h.state.effectiveJoints = {1, 2};
  EXPECT_THROW(BuildLinkElements(h.an, joints, h.state), std::out_of_range);  // no room for 12 more
}

// Two beams meet at a joint halfway along a beam fixed at both ends; a load
// acts on the joint's first node. A pin joint passes the shear only, so
// each half is a cantilever carrying P/2 with no moment at the joint; a
// rigid joint makes one fixed-fixed beam of span 2L with PL/4 there.
TEST(JointLinks, PinJointPassesShearOnlyRigidJointPassesTheMoment) {
  const double L = 1000, P = 1000, off = 100;
  struct Case {
    const char* rotation;
    double jointMoment;
    int rowY;  // No2-side link along y', which carries the bending moment about y as torsion
  };
  const Case cases[] = {{"全回転", 0, 202}, {"全拘束", P * L / 4, 203}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.rotation);
    HandModel h;
    const int n1 = h.Node(0, 0, 0), a = h.Node(L, 0, 0), b = h.Node(L, 0, 0), n4 = h.Node(2 * L, 0, 0);
    const int m1 = h.Elem(n1, a), m2 = h.Elem(b, n4);
    const double dirs[6][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {-1, 0, 0}, {0, -1, 0}, {0, 0, -1}};
    for (const auto& d : dirs) h.Node(L + off * d[0], off * d[1], off * d[2], "link");
    h.ReserveElems(12);
    h.Fix(n1);
    h.Fix(n4);
    h.an.anNodeLoad[a][2] = -P;
    h.model.Joints.Count = 1;
    h.model.Joints.Rec[1] = JointRecord{static_cast<std::int16_t>(a), static_cast<std::int16_t>(b), L, 0, 0,
                                        "全拘束", c.rotation};
    h.state.effectiveJoints = {1};
    const auto first = BuildLinkElements(h.an, h.model.Joints, h.state);
    ASSERT_EQ(first[1], 3);
    EXPECT_EQ(h.an.anElemSection[first[1] + 3], c.rowY);

    const SolveSequenceOutcome out = h.BuildAndSolve();
    ASSERT_TRUE(out.solved) << out.error << " state " << static_cast<int>(h.run.runState);
    const double tol = 1e-3 * P * L;  // the links are stiff, not rigid
    // Member end forces: N, Qy, Qz, Mx, My, Mz.
    EXPECT_NEAR(std::fabs(h.End(m1, 2).EndForce[5]), c.jointMoment, tol);
    EXPECT_NEAR(std::fabs(h.End(m2, 1).EndForce[5]), c.jointMoment, tol);
    EXPECT_NEAR(std::fabs(h.End(m1, 2).EndForce[3]), P / 2, 1e-3 * P);
    EXPECT_NEAR(std::fabs(h.End(m2, 1).EndForce[3]), P / 2, 1e-3 * P);
    // Fixed-end moments: PL/2 for the cantilever halves, PL/4 for the span.
    EXPECT_NEAR(std::fabs(h.End(m1, 1).EndForce[5]), c.jointMoment == 0 ? P * L / 2 : P * L / 4, tol);
    // The torsion of the No2-side y' links is what carries the moment.
    const double torsion = std::fabs(h.End(first[1] + 3, 1).EndForce[4]) + std::fabs(h.End(first[1] + 9, 1).EndForce[4]);
    EXPECT_NEAR(torsion, c.jointMoment, tol);
  }
}

}  // namespace
}  // namespace frame

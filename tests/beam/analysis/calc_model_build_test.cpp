// The analysis model of a pattern: the calculation rows with the moving
// conditions merged in, the analysis nodes and elements, the supports and
// springs, and the loads lumped on the nodes, against values worked out by
// hand.

#include "beam/analysis/calc_model_build.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/beam/beam_test_models.h"

namespace beam {
namespace {

using test::MakeBeam;

CalcBuildSettings BuildSettings(int n, double gv = 0, double fF = 1, double fL = 1) { return {n, true, gv, fF, fL}; }

struct RowExpect {
  double x;
  const char* label;
  const char* support;
  double p;
  double mass;
  int material;
  const char* code;
};

void ExpectRows(const BeamResultTables& r, const std::vector<RowExpect>& rows) {
  ASSERT_EQ(r.RowCount, static_cast<int>(rows.size()));
  for (std::size_t i = 0; i < rows.size(); ++i) {
    SCOPED_TRACE("row " + std::to_string(i + 1));
    const BeamResultRow& row = r.Rows.at(i + 1);
    EXPECT_EQ(row.X, rows[i].x);
    EXPECT_EQ(row.Label, rows[i].label);
    EXPECT_EQ(row.SupportKind, rows[i].support);
    EXPECT_EQ(row.P, rows[i].p);
    EXPECT_DOUBLE_EQ(row.Mass, rows[i].mass);
    EXPECT_EQ(row.MaterialNo, rows[i].material);
    EXPECT_EQ(row.ConditionCode, rows[i].code);
  }
}

// Conditions between nodes get rows of their own in X order (two in one
// span both in the first pass); one on a node merges into it, its load and
// mass added to the node's; one beyond the ends, or inactive, does nothing.
TEST(CalcRows, MovingConditionsInsertedAndMerged) {
  BeamModel m = MakeBeam({{0, kSupportPinned}, {1000, kSupportFree}, {3000, kSupportPinned}});
  m.Nodes.Rec[2].MaterialNo = 2;
  m.Nodes.Rec[2].Flag = "A";
  m.Nodes.Rec[2].Mass = 3;
  m.LoadWork.P[2] = 10;
  m.MoveNodes.BaseX[1] = 1000;
  m.MoveNodes.BaseX[2] = -50;
  MoveNodeTable& mv = m.MoveNodes;
  mv.Count = 6;
  mv.Rec[1] = MoveNode{1, 1500, kSupportFree, 0, 4, 0, 0};     // 2500, inserted
  mv.Rec[2] = MoveNode{1, 0, kSupportFree, 0, -25, 0, 2};      // on node 2: adds
  mv.Rec[3] = MoveNode{1, 500, kSupportSpring, 7, 0, 0, 0.5};  // 1500, inserted before 2500
  mv.Rec[4] = MoveNode{2, 0, kSupportFixed, 0, 1, 0, 0};       // -50: beyond the first node
  mv.Rec[5] = MoveNode{1, 200, kSupportFree, 0, 0, 0, 0};      // inactive
  mv.Rec[6] = MoveNode{1, 0, kSupportFree, 0, 0, 0, 1};        // on node 2 again: its mass adds
  BeamResultTables r;
  BuildCalcRows(m, r);
  ExpectRows(r, {{0, "1", kSupportPinned, 0, 0, 1, "S  "},
                 {1000, "m6", kSupportFree, -15, 6, 2, " L "},
                 {1500, "m3", kSupportSpring, 0, 0.5, 2, "S  "},
                 {2500, "m1", kSupportFree, 4, 0, 2, " L "},
                 {3000, "3", kSupportPinned, 0, 0, 1, "S  "}});
  EXPECT_EQ(r.Rows[2].Flag, "A");
  EXPECT_EQ(r.Rows[3].Flag, "");
  EXPECT_EQ(r.Rows[3].SpringK, 7);
}

// Masses held in N are divided by 9.80665; a distributed load marks the
// rows at its ends with D, whichever way round it was entered.
TEST(CalcRows, MassesInKgAndTheDistributedLoadMark) {
  BeamModel m = MakeBeam({{0, kSupportPinned}, {1000, kSupportFree}, {2000, kSupportPinned}});
  m.Nodes.Mass = MassUnit::N;
  m.Nodes.Rec[2].Mass = 9.80665 * 4;
  m.LoadWork.M[2] = 5;
  m.LoadWork.TrapCount = 1;
  m.LoadWork.Trap[1] = {3, 2, 1, 1, 2000, 1000};
  BeamResultTables r;
  BuildCalcRows(m, r);
  EXPECT_DOUBLE_EQ(r.Rows[2].Mass, 4);
  EXPECT_EQ(r.Rows[1].ConditionCode, "S  ");
  EXPECT_EQ(r.Rows[2].ConditionCode, "  MD");
  EXPECT_EQ(r.Rows[3].ConditionCode, "S  D");
}

// n = 4 and three rows: 9 analysis nodes and 8 elements, the rows at nodes
// 1, 5 and 9, the nodes between them free and evenly spaced.
TEST(AnalysisModel, NodesElementsAndRestraints) {
  BeamModel m = MakeBeam({{0, kSupportFixed}, {1000, kSupportPinned}, {3000, kSupportSpring, 12}});
  FemModel fem;
  BuildCalcModel(m, fem, BuildSettings(4));
  EXPECT_EQ(fem.NodeCount, 9 + 1);
  EXPECT_EQ(fem.ElemCount, 8 + 1);
  EXPECT_EQ(fem.SpringCount, 1);
  const std::array<std::int32_t, 4> fixed{0, 0, 0, 0}, pinned{0, 0, 0, 1}, spring{0, 0, 1, 1}, free{0, 1, 1, 1};
  EXPECT_EQ(fem.EqCode[1], fixed);
  EXPECT_EQ(fem.EqCode[5], pinned);
  EXPECT_EQ(fem.EqCode[9], spring);
  EXPECT_EQ(fem.EqCode[10], fixed);
  for (int f : {2, 3, 4, 6, 7, 8}) EXPECT_EQ(fem.EqCode[f], free) << f;
  const double xs[] = {0, 250, 500, 750, 1000, 1500, 2000, 2500, 3000};
  for (int f = 1; f <= 9; ++f) {
    EXPECT_DOUBLE_EQ(fem.NodeX[f], xs[f - 1]) << f;
    EXPECT_EQ(fem.NodeY[f], 0);
  }
  for (int e = 1; e <= 8; ++e) EXPECT_EQ(fem.ElemNode[e], (std::array<std::int32_t, 3>{0, e, e + 1}));
  // The spring: a vertical element of length 100 down to a held node, EA/L = k.
  EXPECT_EQ(fem.NodeX[10], 3000);
  EXPECT_EQ(fem.NodeY[10], -100);
  EXPECT_EQ(fem.ElemNode[9], (std::array<std::int32_t, 3>{0, 9, 10}));
  EXPECT_EQ(fem.A[9], 100);
  EXPECT_EQ(fem.I[9], 0);
  EXPECT_EQ(fem.Z[9], 0);
  EXPECT_EQ(fem.E[9], 12);
  EXPECT_EQ(m.Results.Divisions, 4);
}

// Every node a spring (100 nodes): as many spring elements, none lost.
TEST(AnalysisModel, SpringsAtEveryNode) {
  BeamModel m = MakeBeam({});
  m.Nodes.Count = kMaxNodes;
  for (int n = 1; n <= kMaxNodes; ++n) {
    m.Nodes.Rec[n].X = 100.0 * n;
    m.Nodes.Rec[n].SupportKind = n % 2 ? kSupportSpring : kSupportSpringOld;
    m.Nodes.Rec[n].SpringK = n;
  }
  FemModel fem;
  BuildCalcModel(m, fem, BuildSettings(2));
  ASSERT_EQ(fem.SpringCount, kMaxNodes);
  const int beamNodes = 99 * 2 + 1;
  EXPECT_EQ(fem.NodeCount, beamNodes + kMaxNodes);
  for (int s = 1; s <= kMaxNodes; ++s) {
    EXPECT_EQ(fem.E[198 + s], s);
    EXPECT_EQ(fem.ElemNode[198 + s][1], (s - 1) * 2 + 1);
  }
  test::Run r{m, {}, {}, {}};
  test::PointLoad(r.model, 50, 10);
  r.outcome = RunCalculation(r.model, r.fem, test::Settings(2));
  EXPECT_EQ(r.outcome.RunState, CalcRunState::Passed);
}

// A uniform load w over one span of length L cut into n elements: each
// inner node carries wL/n and each end node wL/(2n). A trapezoid carries at
// each node length/2 x (3 w(k) + w(neighbour)) / 4 on either side, and one
// entered from its right node to its left is the same load.
TEST(AnalysisModel, DistributedLoadsLumpedOnTheNodes) {
  BeamModel m = MakeBeam({{0, kSupportPinned}, {1200, kSupportFree}, {2000, kSupportPinned}});
  test::UniformLoad(m, 1, 2, 3.0);
  FemModel fem;
  BuildCalcModel(m, fem, BuildSettings(4));
  EXPECT_DOUBLE_EQ(fem.NodeLoad[1][2], 3.0 * 1200 / 8);
  for (int f = 2; f <= 4; ++f) EXPECT_DOUBLE_EQ(fem.NodeLoad[f][2], 3.0 * 1200 / 4) << f;
  EXPECT_DOUBLE_EQ(fem.NodeLoad[5][2], 3.0 * 1200 / 8);
  for (int f = 6; f <= 9; ++f) EXPECT_EQ(fem.NodeLoad[f][2], 0) << f;

  // 0 at X = 1200 rising to 8 at X = 2000, n = 2: w = 0, 4, 8 at 1200, 1600,
  // 2000, half elements of 200.
  const auto trapezoid = [](BeamTrapLoad load) {
    BeamModel t = MakeBeam({{0, kSupportPinned}, {1200, kSupportFree}, {2000, kSupportPinned}});
    t.LoadWork.TrapCount = 1;
    t.LoadWork.Trap[1] = load;
    FemModel f;
    BuildCalcModel(t, f, BuildSettings(2));
    return std::vector<double>{f.NodeLoad[3][2], f.NodeLoad[4][2], f.NodeLoad[5][2]};
  };
  const std::vector<double> forward = trapezoid({2, 3, 0, 8, 1200, 2000});
  EXPECT_DOUBLE_EQ(forward[0], 200 * (3 * 0 + 4) / 4.0);
  EXPECT_DOUBLE_EQ(forward[1], 200 * (3 * 4 + 0) / 4.0 + 200 * (3 * 4 + 8) / 4.0);
  EXPECT_DOUBLE_EQ(forward[2], 200 * (3 * 8 + 4) / 4.0);
  EXPECT_EQ(trapezoid({3, 2, 8, 0, 2000, 1200}), forward) << "entered from its end";
  // A load on one node carries nothing.
  const std::vector<double> none = trapezoid({3, 3, 8, 8, 2000, 2000});
  EXPECT_EQ(none, (std::vector<double>{0, 0, 0}));
}

// Point loads and the weight of masses act along y together; moments act
// as -M; GV 0 adds no weight, but the mass is still counted.
TEST(AnalysisModel, NodalLoadsMassesAndMoments) {
  BeamModel m = MakeBeam({{0, kSupportPinned}, {1000, kSupportFree}, {2000, kSupportPinned}});
  m.Nodes.Rec[2].Mass = 2;
  m.LoadWork.P[2] = 5;
  m.LoadWork.M[2] = 70;
  for (double gv : {0.0, 1.5}) {
    BeamModel b = m;
    FemModel fem;
    BuildCalcModel(b, fem, BuildSettings(2, gv, 9.80665));
    EXPECT_DOUBLE_EQ(fem.NodeLoad[3][2], gv * 2 * 9.80665 + 5) << gv;
    EXPECT_EQ(fem.NodeLoad[3][3], -70);
    EXPECT_DOUBLE_EQ(b.Results.TotalMass, 2);
  }
}

// Section values are held in mm and scaled into the model's length unit:
// in cm, A 1000 mm² is 10, I 1e6 mm⁴ is 100 and Z 1e5 mm³ is 100; a node
// mass of 1 kg weighs 9.80665 N at GV 1, and the self weight is the same
// in every unit.
TEST(AnalysisModel, SectionValuesInTheModelsUnits) {
  BeamModel m = MakeBeam({{0, kSupportPinned}, {100, kSupportFree}, {200, kSupportPinned}}, 2.0e6, 1000, 1.0e6,
                         1.0e5, 600);
  m.Units = {0, 0, 2, 1, 0};  // N and cm
  m.Nodes.Rec[2].Mass = 1;
  m.Materials.Rec[1].Density = 7.85;
  FemModel fem;
  BuildCalcModel(m, fem, BuildSettings(2, 1, 9.80665, 0.1));
  EXPECT_DOUBLE_EQ(fem.A[1], 10);
  EXPECT_DOUBLE_EQ(fem.As[1], 6);
  EXPECT_DOUBLE_EQ(fem.I[1], 100);
  EXPECT_DOUBLE_EQ(fem.Z[1], 100);
  EXPECT_EQ(fem.E[1], 2.0e6);
  // 2000 mm of 1000 mm² at 7.85 g/cm³: 15.7 kg of steel, and the node's 1 kg.
  EXPECT_NEAR(m.Results.TotalMass, 16.7, 1e-12);
  double load = 0;
  for (int f = 1; f <= 5; ++f) load += fem.NodeLoad[f][2];
  EXPECT_NEAR(load, 16.7 * 9.80665, 1e-9);
}

// With the shear-area setting off the elements take A for the shear; the
// material keeps the As it has.
TEST(AnalysisModel, ShearAreaSettingOff) {
  BeamModel m = MakeBeam({{0, kSupportPinned}, {1000, kSupportPinned}}, 20000, 900, 1e6, 1e4, 0);
  FemModel fem;
  CalcBuildSettings s = BuildSettings(2);
  s.UseShearArea = false;
  BuildCalcModel(m, fem, s);
  EXPECT_EQ(fem.As[1], 900);
  EXPECT_EQ(fem.As[2], 900);
  EXPECT_EQ(m.Materials.Rec[1].As, 0);
}

// One node: no elements, one analysis node with the restraints of its
// support.
TEST(AnalysisModel, SingleNode) {
  BeamModel m = MakeBeam({{500, kSupportPinned}});
  FemModel fem;
  BuildCalcModel(m, fem, BuildSettings(4));
  EXPECT_EQ(fem.NodeCount, 1);
  EXPECT_EQ(fem.ElemCount, 0);
  EXPECT_EQ(fem.EqCode[1], (std::array<std::int32_t, 4>{0, 0, 0, 1}));
}

}  // namespace
}  // namespace beam

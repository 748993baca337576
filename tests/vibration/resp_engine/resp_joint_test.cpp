// Joints: a member tied to a column through the star of stiff links
// answers as if it were joined to the column directly. The links are stiff
// enough not to show and carry no mass of their own, whatever units the
// structure was typed in.

#include <gtest/gtest.h>

#include <cmath>

#include "tests/vibration/resp_engine/resp_engine_fixture.h"

namespace vibration {
namespace {

// A column 1-2 fixed at its foot and a cantilever beam 3-4 from its top,
// joined rigidly at node 2 (joined) or starting at node 2 itself; a node
// mass at the beam's tip, a step force on it across the beam.
VibStructTables Bracket(bool joined, int forceUnit, int lengthUnit) {
  const double l = lengthUnit == 2 ? 0.001 : 1;  // mm or m
  VibStructTables t = vibtest::Empty(forceUnit, lengthUnit);
  vibtest::AddNode(t, 0, 0, 0, "全固定");
  vibtest::AddNode(t, 0, 0, 3000 * l);
  vibtest::AddNode(t, 0, 0, 3000 * l);
  vibtest::AddNode(t, 2000 * l, 0, 3000 * l);
  vibtest::AddSteel(t, 8000, 2e8, 6e7, 1e6);
  if (forceUnit == 3 && lengthUnit == 2) t.Mats[1].E = 205000 * 1000;  // kN/m²
  vibtest::AddMember(t, 1, 2, 1);
  vibtest::AddMember(t, joined ? 3 : 2, 4, 1);
  if (joined) {
    t.SetugouCount = 1;
    t.Setugou[1] = {2, 3, 0, 0, 3000 * l, "剛接合"};
  }
  t.NodeMass[4] = 2000;
  t.LoadF[4] = {0, 0, forceUnit == 3 ? 5.0 : 5000.0, 0};  // 5 kN across the beam
  if (!joined) t.Nodes[3].Support = "全固定";  // the unused node held still
  return t;
}

std::vector<double> TipHistory(const VibStructTables& t) {
  VibModelConditions c;
  c.LoadAct = LoadActMode::Dynamic;
  c.Divisions = 2;
  RespCalcInput in = resptest::InputOf(t, c);
  in.StepCount = 300;
  in.CalcTime = 1.5;
  in.WaveMeshCount = 300;
  resptest::MemorySink sink;
  const RespRunResult r = resptest::RunToMemory(in, sink);
  EXPECT_EQ(r.Status, RespRunStatus::Completed) << r.Message;
  std::vector<double> uy;
  for (const resptest::Block& b :
       resptest::ReadBlocks(sink.lines, in.NodeCount(), in.ElemCount(), static_cast<int>(in.Restraints.size()) - 1)) {
    uy.push_back(b.disp[4][2]);
  }
  return uy;
}

TEST(RespJoint, ARigidJointAnswersAsTheDirectConnection) {
  const std::vector<double> direct = TipHistory(Bracket(false, 2, 0));
  const std::vector<double> joined = TipHistory(Bracket(true, 2, 0));
  const std::vector<double> joinedInMetres = TipHistory(Bracket(true, 3, 2));
  ASSERT_EQ(direct.size(), 301u);
  ASSERT_EQ(joined.size(), direct.size());
  ASSERT_EQ(joinedInMetres.size(), direct.size());
  double peak = 0;
  for (double u : direct) peak = std::max(peak, std::abs(u));
  ASSERT_GT(peak, 1e-4);
  for (std::size_t i = 0; i < direct.size(); ++i) {
    // Stiff links and no mass of theirs: the same history, step by step.
    EXPECT_NEAR(joined[i], direct[i], 2e-3 * peak) << i;
    EXPECT_NEAR(joinedInMetres[i], joined[i], 1e-7 * peak) << i;
  }
}

}  // namespace
}  // namespace vibration

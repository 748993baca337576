// Nodes inserted, removed and moved one at a time: what belongs to a node
// follows it in every load pattern and the working copy, trapezoidal loads
// keep their nodes, a load that loses an end goes, and the span a new node
// splits keeps its material on both sides.

#include <gtest/gtest.h>

#include <stdexcept>

#include "beam/document/beam_model.h"
#include "beam/document/beam_model_ops.h"

namespace beam {
namespace {

// Four nodes at 0, 1000, 2000, 3000 with materials 1, 2, 3, 4; pattern p
// carries a point load of 10p + node at every node, the moment of that
// negated, and a trapezoidal load from node 2 to node 4 of value p; the
// working copy holds pattern 1's loads and one more trapezoid 1..2.
BeamModel FourNodes() {
  BeamModel m;
  m.Nodes.Count = 4;
  for (int n = 1; n <= 4; ++n) {
    m.Nodes.Rec[n].X = 1000.0 * (n - 1);
    m.Nodes.Rec[n].MaterialNo = static_cast<std::int16_t>(n);
    m.Nodes.Rec[n].Flag = std::string(1, static_cast<char>('A' + n - 1));
  }
  for (int p = 1; p <= kMaxLoadPatterns; ++p) {
    BeamLoadSet& loads = m.Patterns.Rec[p].Loads;
    for (int n = 1; n <= 4; ++n) {
      loads.P[n] = 10 * p + n;
      loads.M[n] = -(10 * p + n);
    }
    loads.TrapCount = 1;
    loads.Trap[1] = {2, 4, static_cast<double>(p), static_cast<double>(p), 1000, 3000};
  }
  m.LoadWork = m.Patterns.Rec[1].Loads;
  m.LoadWork.TrapCount = 2;
  m.LoadWork.Trap[2] = {1, 2, 5, 5, 0, 1000};
  return m;
}

TEST(NodeInsertDelete, InsertedNodeShiftsLoadsOfEveryPattern) {
  BeamModel m = FourNodes();
  BeamNode added;
  added.X = 1500;
  added.MaterialNo = 99;
  InsertNode(m, 3, added);
  ASSERT_EQ(m.Nodes.Count, 5);
  EXPECT_EQ(m.Nodes.Rec[3].X, 1500);
  EXPECT_EQ(m.Nodes.Rec[4].Flag, "C") << "the old node 3 is node 4 now";
  // The span 1000..2000 was material 2: both of its parts keep it.
  EXPECT_EQ(m.Nodes.Rec[2].MaterialNo, 2);
  EXPECT_EQ(m.Nodes.Rec[3].MaterialNo, 2);
  EXPECT_EQ(m.Nodes.Rec[4].MaterialNo, 3);
  for (int p : {1, 2, 37, 50}) {
    SCOPED_TRACE(p);
    const BeamLoadSet& loads = m.Patterns.Rec[p].Loads;
    EXPECT_EQ(loads.P[2], 10 * p + 2);
    EXPECT_EQ(loads.P[3], 0) << "the new node has no load";
    EXPECT_EQ(loads.P[4], 10 * p + 3);
    EXPECT_EQ(loads.M[5], -(10 * p + 4));
    EXPECT_EQ(loads.Trap[1].StartNode, 2);
    EXPECT_EQ(loads.Trap[1].EndNode, 5);
    EXPECT_EQ(loads.Trap[1].EndX, 3000);
  }
  EXPECT_EQ(m.LoadWork.P[5], 14);
  EXPECT_EQ(m.LoadWork.Trap[2].EndNode, 2);
  // Before the first node: the first span's material.
  InsertNode(m, 1, added);
  EXPECT_EQ(m.Nodes.Rec[1].MaterialNo, 1);
  EXPECT_EQ(m.Patterns.Rec[7].Loads.Trap[1].StartNode, 3);
}

TEST(NodeInsertDelete, DeletedNodeTakesItsLoadsAndTheTrapezoidsThatEndThere) {
  BeamModel m = FourNodes();
  DeleteNode(m, 2);
  ASSERT_EQ(m.Nodes.Count, 3);
  EXPECT_EQ(m.Nodes.Rec[2].Flag, "C");
  EXPECT_EQ(m.Nodes.Rec[4], m.Nodes.Rec[0]) << "the freed slot starts afresh";
  for (int p : {1, 20, 50}) {
    SCOPED_TRACE(p);
    const BeamLoadSet& loads = m.Patterns.Rec[p].Loads;
    EXPECT_EQ(loads.P[1], 10 * p + 1);
    EXPECT_EQ(loads.P[2], 10 * p + 3);
    EXPECT_EQ(loads.M[3], -(10 * p + 4));
    EXPECT_EQ(loads.P[4], 0);
    EXPECT_EQ(loads.TrapCount, 0) << "the trapezoid 2..4 lost its start";
  }
  ASSERT_EQ(m.LoadWork.TrapCount, 0);

  // A trapezoid over the removed node keeps both ends, renumbered.
  BeamModel over = FourNodes();
  over.Patterns.Rec[3].Loads.Trap[1] = {1, 4, 1, 2, 0, 3000};
  DeleteNode(over, 3);
  ASSERT_EQ(over.Patterns.Rec[3].Loads.TrapCount, 1);
  EXPECT_EQ(over.Patterns.Rec[3].Loads.Trap[1].StartNode, 1);
  EXPECT_EQ(over.Patterns.Rec[3].Loads.Trap[1].EndNode, 3);
  EXPECT_EQ(over.Patterns.Rec[4].Loads.TrapCount, 1) << "2..4 becomes 2..3";
  EXPECT_EQ(over.Patterns.Rec[4].Loads.Trap[1].EndNode, 3);
  EXPECT_EQ(over.LoadWork.TrapCount, 2);
}

TEST(NodeInsertDelete, MovedNodeTakesItsTrapezoidEndsAlong) {
  BeamModel m = FourNodes();
  SetNodeX(m, 4, 3500);
  EXPECT_EQ(m.Nodes.Rec[4].X, 3500);
  EXPECT_EQ(m.Patterns.Rec[9].Loads.Trap[1].EndX, 3500);
  EXPECT_EQ(m.Patterns.Rec[9].Loads.Trap[1].StartX, 1000);
  SetNodeX(m, 2, 900);
  EXPECT_EQ(m.LoadWork.Trap[2].EndX, 900);
  EXPECT_EQ(m.LoadWork.Trap[1].StartX, 900);
}

TEST(NodeInsertDelete, OutOfRangeNumbersAreRefused) {
  BeamModel m = FourNodes();
  EXPECT_THROW(InsertNode(m, 0, {}), std::out_of_range);
  EXPECT_THROW(InsertNode(m, 6, {}), std::out_of_range);
  EXPECT_THROW(DeleteNode(m, 5), std::out_of_range);
  EXPECT_THROW(SetNodeX(m, 0, 1), std::out_of_range);
  m.Nodes.Count = kMaxNodes;
  EXPECT_THROW(InsertNode(m, 1, {}), std::out_of_range);
  EXPECT_EQ(m.Nodes.Rec[2].X, 1000) << "a refusal changes nothing";
}

}  // namespace
}  // namespace beam

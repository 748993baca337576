// The node commands keep every load of every pattern at its X: the point
// loads and moments at their node's X, the trapezoidal loads between the X
// of their ends, whatever the commands do to the node numbers.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "beam/document/beam_model_ops.h"
#include "beam/input/move_node_commands.h"
#include "beam/input/node_commands.h"
#include "beam/input/trap_loads.h"
#include "tests/beam/beam_test_models.h"

namespace beam {
namespace {

// X -> (P, M) of the loads that are not 0, and the trapezoidal loads as
// (start X, end X, start value, end value), of one load set.
using PointLoadsAtX = std::map<double, std::pair<double, double>>;
using TrapAtX = std::tuple<double, double, double, double>;

PointLoadsAtX PointLoadsOf(const BeamModel& m, const BeamLoadSet& loads) {
  PointLoadsAtX out;
  for (int i = 1; i <= m.Nodes.Count; ++i) {
    if (loads.P[i] == 0 && loads.M[i] == 0) continue;
    auto& at = out[m.Nodes.Rec[i].X];
    at.first += loads.P[i];
    at.second += loads.M[i];
  }
  return out;
}

std::vector<TrapAtX> TrapsOf(const BeamModel& m, const BeamLoadSet& loads) {
  std::vector<TrapAtX> out;
  for (int k = 1; k <= loads.TrapCount; ++k) {
    const BeamTrapLoad& t = loads.Trap[k];
    // The node numbers a load names are those of its X.
    EXPECT_EQ(m.Nodes.Rec[t.StartNode].X, t.StartX) << "load " << k;
    EXPECT_EQ(m.Nodes.Rec[t.EndNode].X, t.EndX) << "load " << k;
    EXPECT_LT(t.StartNode, t.EndNode) << "load " << k;
    out.emplace_back(t.StartX, t.EndX, t.StartValue, t.EndValue);
  }
  return out;
}

// Five nodes at 0, 1000, 2000, 3000, 4000; loads in patterns 1 (current),
// 7 and 50 on different nodes, so that a renumbering of the current pattern
// alone shows.
BeamModel LoadedBeam() {
  BeamModel m = test::MakeBeam({{0, kSupportPinned}, {1000, kSupportFree}, {2000, kSupportPinned},
                                {3000, kSupportFree}, {4000, kSupportPinned}});
  const auto put = [&](int pattern, int node, double p, double moment) {
    m.Patterns.Rec[pattern].Loads.P[node] = p;
    m.Patterns.Rec[pattern].Loads.M[node] = moment;
  };
  const auto trap = [&](int pattern, int from, int to, double a, double b) {
    BeamLoadSet& l = m.Patterns.Rec[pattern].Loads;
    l.Trap[++l.TrapCount] = {static_cast<std::int16_t>(from), static_cast<std::int16_t>(to), a, b,
                             m.Nodes.Rec[from].X, m.Nodes.Rec[to].X};
  };
  put(1, 2, 10, 0);
  put(1, 4, 0, 5);
  trap(1, 1, 3, 1, 2);
  put(7, 3, 20, 1);
  put(7, 5, 30, 0);
  trap(7, 2, 4, 3, 3);
  trap(7, 4, 5, 0, 4);
  put(50, 1, 40, 0);
  put(50, 4, 50, 2);
  trap(50, 3, 5, 5, 6);
  for (int p : {1, 7, 50}) m.Patterns.Rec[p].ClcFlag = 1;
  LoadLoadWork(m);
  return m;
}

struct Snapshot {
  std::map<int, PointLoadsAtX> Points;
  std::map<int, std::vector<TrapAtX>> Traps;
};

Snapshot SnapshotOf(const BeamModel& m) {
  Snapshot s;
  for (int p = 1; p <= kMaxLoadPatterns; ++p) {
    const BeamLoadSet& l = p == m.Patterns.Current ? m.LoadWork : m.Patterns.Rec[p].Loads;
    s.Points[p] = PointLoadsOf(m, l);
    s.Traps[p] = TrapsOf(m, l);
  }
  // The working copy and the current pattern agree.
  EXPECT_EQ(PointLoadsOf(m, m.Patterns.Rec[m.Patterns.Current].Loads), s.Points[m.Patterns.Current]);
  return s;
}

struct RenumberCase {
  const char* What;
  std::function<void(BeamModel&)> Command;
  int Nodes;  // afterwards
  // The loads that go with the command: X of point loads, X range of
  // trapezoidal loads touching it.
  std::vector<double> GoneAt;
};

TEST(NodeRenumbering, EveryPatternsLoadsStayAtTheirX) {
  const RenumberCase cases[] = {
      {"insert before node 2", [](BeamModel& m) { ASSERT_FALSE(InsertNodeBefore(m, 2)); }, 6, {}},
      {"insert before node 5", [](BeamModel& m) { ASSERT_FALSE(InsertNodeBefore(m, 5)); }, 6, {}},
      {"insert before node 1, sorted by the update",
       [](BeamModel& m) {
         ASSERT_FALSE(InsertNodeBefore(m, 1));
         m.Nodes.Rec[1].X = -500;
         CheckNodeCoord(m);
       },
       6,
       {}},
      {"add at the end", [](BeamModel& m) { ASSERT_FALSE(AddNode(m, NodeValues{5000, kSupportFree, 0, 0, ""})); }, 6, {}},
      {"delete node 3", [](BeamModel& m) { StoreLoadWork(m);
        DeleteNode(m, 3); }, 4, {2000}},
      {"delete node 1", [](BeamModel& m) { StoreLoadWork(m);
        DeleteNode(m, 1); }, 4, {0}},
      {"node 2 moved past node 4 and sorted",
       [](BeamModel& m) {
         SetNodeX(m, 2, 3500);
         EXPECT_FALSE(CheckNodeCoord(m));
       },
       5,
       {}},
  };
  for (const RenumberCase& c : cases) {
    BeamModel m = LoadedBeam();
    Snapshot before = SnapshotOf(m);
    // A node moved by its X takes its loads along.
    if (std::string(c.What).starts_with("node 2 moved")) {
      for (auto& [p, points] : before.Points) {
        if (auto it = points.find(1000); it != points.end()) {
          points[3500] = it->second;
          points.erase(it);
        }
      }
      for (auto& [p, traps] : before.Traps) {
        for (TrapAtX& t : traps) {
          if (std::get<0>(t) == 1000) std::get<0>(t) = 3500;
          if (std::get<1>(t) == 1000) std::get<1>(t) = 3500;
          if (std::get<0>(t) > std::get<1>(t)) t = {std::get<1>(t), std::get<0>(t), std::get<3>(t), std::get<2>(t)};
        }
      }
    }
    for (double gone : c.GoneAt) {
      for (auto& [p, points] : before.Points) points.erase(gone);
      for (auto& [p, traps] : before.Traps) {
        std::erase_if(traps, [&](const TrapAtX& t) { return std::get<0>(t) == gone || std::get<1>(t) == gone; });
      }
    }
    c.Command(m);
    SCOPED_TRACE(c.What);
    EXPECT_EQ(m.Nodes.Count, c.Nodes);
    for (int i = 2; i <= m.Nodes.Count; ++i) EXPECT_LT(m.Nodes.Rec[i - 1].X, m.Nodes.Rec[i].X) << "node " << i;
    const Snapshot after = SnapshotOf(m);
    for (int p : {1, 7, 50}) {
      EXPECT_EQ(after.Points.at(p), before.Points.at(p)) << "pattern " << p;
      // Sorting may turn the order of the loads; compare as sets.
      std::vector<TrapAtX> a = after.Traps.at(p), b = before.Traps.at(p);
      std::sort(a.begin(), a.end());
      std::sort(b.begin(), b.end());
      EXPECT_EQ(a, b) << "pattern " << p;
    }
  }
}

TEST(NodeRenumbering, SupportsFollowTheirXAndEqualXMergeWithTheirLoads) {
  // X = 0, 6000, 3000: sorted, the attributes following X.
  BeamModel m = test::MakeBeam({{0, kSupportPinned}, {6000, kSupportPinned}, {3000, kSupportSpring, 50}});
  m.Patterns.Rec[3].Loads.P[3] = 7;
  LoadLoadWork(m);
  EXPECT_FALSE(CheckNodeCoord(m));
  EXPECT_EQ(m.Nodes.Rec[2].X, 3000);
  EXPECT_EQ(m.Nodes.Rec[2].SupportKind, kSupportSpring);
  EXPECT_EQ(m.Nodes.Rec[2].SpringK, 50);
  EXPECT_EQ(m.Nodes.Rec[3].SupportKind, kSupportPinned);
  EXPECT_EQ(m.Patterns.Rec[3].Loads.P[2], 7);
  EXPECT_EQ(m.Patterns.Rec[3].Loads.P[3], 0);

  // X = 0, 3000, 3000, 6000: three nodes, the loads at 3000 added up in
  // every pattern, the attributes of the last node at the X.
  BeamModel d = test::MakeBeam({{0, kSupportPinned}, {3000, kSupportFree}, {3000, kSupportPinned}, {6000, kSupportPinned}});
  d.Patterns.Rec[1].Loads.P[2] = 1;
  d.Patterns.Rec[1].Loads.P[3] = 2;
  d.Patterns.Rec[9].Loads.M[3] = 4;
  LoadLoadWork(d);
  EXPECT_TRUE(CheckNodeCoord(d));
  EXPECT_EQ(d.Nodes.Count, 3);
  EXPECT_EQ(d.Nodes.Rec[2].SupportKind, kSupportPinned);
  EXPECT_EQ(d.Patterns.Rec[1].Loads.P[2], 3);
  EXPECT_EQ(d.LoadWork.P[2], 3);
  EXPECT_EQ(d.Patterns.Rec[9].Loads.M[2], 4);
  EXPECT_EQ(d.Patterns.Rec[1].Loads.P[3], 0);
}

TEST(NodeRenumbering, TheLimitRefusesAndChangesNothing) {
  BeamModel m = LoadedBeam();
  m.MoveNodes.Count = static_cast<std::int16_t>(kMaxEditedNodes - m.Nodes.Count);
  const BeamModel before = m;
  const auto added = AddNode(m, NodeValues{9000, kSupportFree, 0, 0, ""});
  ASSERT_TRUE(added);
  EXPECT_EQ(added->text, "これ以上節点数は増やせません");
  EXPECT_EQ(added->title, "節点追加");
  ASSERT_TRUE(InsertNodeBefore(m, 2));
  EXPECT_EQ(m, before);
}

TEST(TrapezoidalLoads, AnEndBeforeItsStartIsTurnedRoundAndEmptyLoadsGo) {
  BeamModel m = test::MakeBeam({{0, kSupportPinned}, {1000, kSupportFree}, {2000, kSupportPinned}});
  BeamLoadSet& w = m.LoadWork;
  w.TrapCount = 3;
  w.Trap[1] = {3, 1, 5, 1, 2000, 0};   // backwards: the same load turned round
  w.Trap[2] = {1, 2, 0, 0, 0, 1000};   // both values 0: goes
  w.Trap[3] = {2, 3, 2, 2, 1000, 2000};
  DspGridLoadTD(m);
  ASSERT_EQ(w.TrapCount, 2);
  EXPECT_EQ(w.Trap[1], (BeamTrapLoad{1, 3, 1, 5, 0, 2000}));
  EXPECT_EQ(w.Trap[2], (BeamTrapLoad{2, 3, 2, 2, 1000, 2000}));
  EXPECT_EQ(m.Patterns.Rec[1].Loads.TrapCount, 2);
  EXPECT_EQ(m.Patterns.Rec[1].Loads.Trap[1], w.Trap[1]);
  // The limit of 100 loads refuses an add and an insert.
  w.TrapCount = kMaxTrapezoids;
  EXPECT_TRUE(AddTrapLoad(m, 1, 1));
  EXPECT_TRUE(InsertTrapLoad(m, 1));
  EXPECT_EQ(w.TrapCount, kMaxTrapezoids);
}

TEST(MoveNodeMerge, TheConditionsBecomeNodesAndOtherPatternsKeepTheirLoadsAtX) {
  BeamModel m = test::MakeBeam({{0, kSupportPinned}, {4000, kSupportPinned}});
  m.MoveNodes.BaseX[1] = 1000;
  m.MoveNodes.Count = 1;
  m.MoveNodes.Rec[1].BaseNo = 1;
  m.MoveNodes.Rec[1].Distance = 1000;  // X 2000
  m.MoveNodes.Rec[1].P = 100;
  m.Patterns.Rec[5].Loads.P[2] = 9;  // at X 4000
  m.Patterns.Rec[5].Loads.TrapCount = 1;
  m.Patterns.Rec[5].Loads.Trap[1] = {1, 2, 1, 1, 0, 4000};
  test::PointLoad(m, 2, 3);
  // Without results the merge is refused.
  EXPECT_FALSE(MergeMoveNodes(m));
  test::Run r = test::Calculate(m, test::Settings(4));
  ASSERT_FALSE(r.checks.Refusal);
  BeamModel merged = r.model;
  ASSERT_TRUE(MergeMoveNodes(merged));
  ASSERT_EQ(merged.Nodes.Count, 3);
  EXPECT_EQ(merged.Nodes.Rec[2].X, 2000);
  EXPECT_EQ(merged.MoveNodes.Count, 0);
  EXPECT_EQ(merged.LoadWork.P[2], 100);
  EXPECT_EQ(merged.LoadWork.P[3], 3);
  EXPECT_EQ(merged.Patterns.Rec[1].Loads.P[2], 100);
  EXPECT_EQ(merged.Patterns.Rec[5].Loads.P[3], 9);
  EXPECT_EQ(merged.Patterns.Rec[5].Loads.P[2], 0);
  EXPECT_EQ(merged.Patterns.Rec[5].Loads.Trap[1], (BeamTrapLoad{1, 3, 1, 1, 0, 4000}));
}

}  // namespace
}  // namespace beam

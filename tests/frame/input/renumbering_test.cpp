// Deleting nodes and members: what survives is the same structure, only
// renumbered. The fixtures give every node its own position, so that a
// member, joint or trapezoid set can be told by the positions of its ends
// before and after the numbers change.

#include "frame/input/renumbering.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "frame/document/member_compaction.h"
#include "frame/input/element_commands.h"
#include "frame/input/node_rows.h"
#include "frame/document/node_removal.h"

namespace frame {
namespace {

using Point = std::array<double, 3>;
// Patterns whose loads the fixture fills: the working copy is pattern 0.
constexpr int kLoadedPatterns[] = {0, 1, 2, 50};

PatternLoads& LoadsOf(ModelTables& m, int pattern) {
  return pattern == 0 ? m.PLoadWork.Loads : m.Patterns.Rec[pattern].Loads;
}
const PatternLoads& LoadsOf(const ModelTables& m, int pattern) {
  return pattern == 0 ? m.PLoadWork.Loads : m.Patterns.Rec[pattern].Loads;
}

// Six nodes of a small portal with a cantilever, each with its own support,
// mass, flag, constants, forced-displacement texts and loads in four
// patterns; five members; three joints; trapezoid sets in two patterns.
//
//   4 ---3--- 3 ---4--- 5        node 6 stands alone off the frame
//   |         |
//   1         2
std::unique_ptr<ModelTables> Portal() {
  auto m = std::make_unique<ModelTables>();
  const Point at[] = {{0, 0, 0}, {6000, 0, 0}, {6000, 0, 3500}, {0, 0, 3500}, {9000, 0, 3500}, {3000, 4000, 0}};
  const char* supports[] = {"柱脚", "バネ支持", "自由", "自由", "強制変位", "ピン"};
  m->Nodes.Count = 6;
  for (int n = 1; n <= 6; ++n) {
    NodeRecord& r = m->Nodes.Rec[n];
    std::tie(r.X, r.Y, r.Z) = std::tuple(at[n - 1][0], at[n - 1][1], at[n - 1][2]);
    r.SupportKind = supports[n - 1];
    r.Mass = 100.0 * n;
    r.Flag = std::string(1, static_cast<char>('A' + n));
    m->Springs.K[n] = {n + 0.1, n + 0.2, n + 0.3};
    m->RotSprings.K[n] = {n + 0.4, n + 0.5, n + 0.6};
    m->Kyousei.Values[n] = {std::to_string(n), "", "-" + std::to_string(n), "", std::to_string(n * 10), ""};
    for (int p : kLoadedPatterns) {
      LoadsOf(*m, p).PointLoad[n] = {double(p), double(n), -1.5};
      LoadsOf(*m, p).MomentLoad[n] = {double(n), double(p), 2.5};
    }
  }
  m->RotSprings.Count = 1;
  m->RotSprings.EntryNode[1] = 1;
  m->Springs.Count = 1;
  m->Springs.EntryNode[1] = 2;
  m->Kyousei.Count = 1;
  m->Kyousei.EntryNode[1] = 5;

  const int ends[][2] = {{1, 4}, {2, 3}, {4, 3}, {3, 5}, {5, 4}};
  m->Elems.Count = 5;
  for (int e = 1; e <= 5; ++e) {
    m->Elems.Rec[e] = {static_cast<std::int16_t>(ends[e - 1][0]), static_cast<std::int16_t>(ends[e - 1][1]),
                       static_cast<std::int16_t>(10 + e), 15.0 * e};
    for (int p : kLoadedPatterns) LoadsOf(*m, p).DistLoad[e] = {double(p), double(e), -0.25};
  }
  // Joints on members 2 (touching it at node 3), 4 (at node 5) and 5 (it
  // does not touch member 5: its nodes are 2 and 3).
  m->Joints.Count = 3;
  m->Joints.Rec[1] = {3, 4, 1, 2, 3, "全拘束", "全回転", "部材座標:2", 7};
  m->Joints.Rec[2] = {5, 3, 4, 5, 6, "全可動", "全拘束", "部材座標:4", 8};
  m->Joints.Rec[3] = {2, 3, 7, 8, 9, "全拘束", "全拘束", "部材座標:5", 9};

  LoadsOf(*m, 1).TrapCount = 2;
  LoadsOf(*m, 1).TrapNodes[1] = {4, 3};
  LoadsOf(*m, 1).TrapValues[1] = {1, 2, 3, 4, 5, 6};
  LoadsOf(*m, 1).TrapNodes[2] = {3, 5};
  LoadsOf(*m, 1).TrapValues[2] = {-1, -2, -3, -4, -5, -6};
  LoadsOf(*m, 0).TrapCount = 1;
  LoadsOf(*m, 0).TrapNodes[1] = {3, 5};
  LoadsOf(*m, 0).TrapValues[1] = {9, 8, 7, 6, 5, 4};
  return m;
}

Point PositionOf(const ModelTables& m, int node) {
  const NodeRecord& r = m.Nodes.Rec[node];
  return {r.X, r.Y, r.Z};
}

// A node as the model holds it everywhere, without its number.
struct NodeView {
  NodeRecord record;
  std::array<double, 3> k, rotK;
  std::array<std::string, 6> forced;
  std::vector<std::array<double, 3>> loads;  // point, moment per loaded pattern
  bool operator==(const NodeView&) const = default;
};

NodeView ViewOfNode(const ModelTables& m, int n) {
  NodeView v{m.Nodes.Rec[n], m.Springs.K[n], m.RotSprings.K[n], m.Kyousei.Values[n], {}};
  for (int p = 0; p <= kMaxLoadPatterns; ++p) {
    v.loads.push_back(LoadsOf(m, p).PointLoad[n]);
    v.loads.push_back(LoadsOf(m, p).MomentLoad[n]);
  }
  return v;
}

// A member by the positions of its ends, with its material, angle and loads.
struct MemberView {
  Point start, end;
  std::int16_t material;
  double angle;
  std::vector<std::array<double, 3>> loads;
  bool operator==(const MemberView&) const = default;
};

MemberView ViewOfMember(const ModelTables& m, int e) {
  const ElemRecord& r = m.Elems.Rec[e];
  MemberView v{PositionOf(m, r.StartNode), PositionOf(m, r.EndNode), r.Material, r.Angle, {}};
  for (int p = 0; p <= kMaxLoadPatterns; ++p) v.loads.push_back(LoadsOf(m, p).DistLoad[e]);
  return v;
}

struct JointView {
  Point a, b;
  std::string position, rotation;
  bool operator==(const JointView&) const = default;
};

struct TrapezoidView {
  int pattern;
  Point start, end;
  std::array<double, 6> values;
  bool operator==(const TrapezoidView&) const = default;
};

// The structure as positions: what must survive a renumbering unchanged.
struct Structure {
  std::vector<NodeView> nodes;
  std::vector<MemberView> members;
  std::vector<JointView> joints;
  std::vector<TrapezoidView> trapezoids;
  std::vector<Point> springEntries, columnBaseEntries, forcedEntries;
};

Structure StructureOf(const ModelTables& m) {
  Structure s;
  for (int n = 1; n <= m.Nodes.Count; ++n) s.nodes.push_back(ViewOfNode(m, n));
  for (int e = 1; e <= m.Elems.Count; ++e) s.members.push_back(ViewOfMember(m, e));
  for (int j = 1; j <= m.Joints.Count; ++j) {
    const JointRecord& r = m.Joints.Rec[j];
    s.joints.push_back({PositionOf(m, r.Node1), PositionOf(m, r.Node2), r.PositionConstraint, r.RotationConstraint});
  }
  for (int p = 0; p <= kMaxLoadPatterns; ++p) {
    const PatternLoads& l = LoadsOf(m, p);
    for (int t = 1; t <= l.TrapCount; ++t) {
      s.trapezoids.push_back({p, PositionOf(m, l.TrapNodes[t][0]), PositionOf(m, l.TrapNodes[t][1]), l.TrapValues[t]});
    }
  }
  for (int e = 1; e <= m.Springs.Count; ++e) s.springEntries.push_back(PositionOf(m, m.Springs.EntryNode[e]));
  for (int e = 1; e <= m.RotSprings.Count; ++e) s.columnBaseEntries.push_back(PositionOf(m, m.RotSprings.EntryNode[e]));
  for (int e = 1; e <= m.Kyousei.Count; ++e) s.forcedEntries.push_back(PositionOf(m, m.Kyousei.EntryNode[e]));
  return s;
}

void ExpectSameStructure(const Structure& after, const Structure& before) {
  EXPECT_EQ(after.nodes, before.nodes);
  EXPECT_EQ(after.members, before.members);
  EXPECT_EQ(after.joints, before.joints);
  EXPECT_EQ(after.trapezoids, before.trapezoids);
  EXPECT_EQ(after.springEntries, before.springEntries);
  EXPECT_EQ(after.columnBaseEntries, before.columnBaseEntries);
  EXPECT_EQ(after.forcedEntries, before.forcedEntries);
}

// Slot n holds nothing in any table or pattern.
void ExpectNodeSlotCleared(const ModelTables& m, int n) {
  EXPECT_EQ(m.Nodes.Rec[n], NodeRecord{});
  EXPECT_EQ(m.Springs.K[n], (std::array<double, 3>{}));
  EXPECT_EQ(m.RotSprings.K[n], (std::array<double, 3>{}));
  EXPECT_EQ(m.Kyousei.Values[n], (std::array<std::string, 6>{}));
  for (int p = 0; p <= kMaxLoadPatterns; ++p) {
    EXPECT_EQ(LoadsOf(m, p).PointLoad[n], (std::array<double, 3>{})) << "pattern " << p;
    EXPECT_EQ(LoadsOf(m, p).MomentLoad[n], (std::array<double, 3>{})) << "pattern " << p;
  }
}

void ExpectMemberSlotCleared(const ModelTables& m, int e) {
  EXPECT_EQ(m.Elems.Rec[e], ElemRecord{});
  for (int p = 0; p <= kMaxLoadPatterns; ++p) {
    EXPECT_EQ(LoadsOf(m, p).DistLoad[e], (std::array<double, 3>{})) << "pattern " << p;
  }
}

TEST(DelNode, EverythingElseKeepsItsPlaceAndFollowsItsNode) {
  // Nodes that nothing names: the alone node 6 in three places of the table
  // (last, and moved to the front and to the middle).
  struct Case {
    const char* what;
    int at;  // the place node 6 is moved to before it is deleted
  };
  const Case cases[] = {{"last node", 6}, {"first node", 1}, {"middle node", 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto m = Portal();
    // Move the alone node to place c.at by deleting-free renumbering: swap
    // the records and every reference, so the fixture stays consistent.
    if (c.at != 6) {
      std::swap(m->Nodes.Rec[c.at], m->Nodes.Rec[6]);
      std::swap(m->Springs.K[c.at], m->Springs.K[6]);
      std::swap(m->RotSprings.K[c.at], m->RotSprings.K[6]);
      std::swap(m->Kyousei.Values[c.at], m->Kyousei.Values[6]);
      for (int p = 0; p <= kMaxLoadPatterns; ++p) {
        std::swap(LoadsOf(*m, p).PointLoad[c.at], LoadsOf(*m, p).PointLoad[6]);
        std::swap(LoadsOf(*m, p).MomentLoad[c.at], LoadsOf(*m, p).MomentLoad[6]);
      }
      const auto swapped = [&](std::int16_t& n) {
        if (n == c.at) n = 6;
        else if (n == 6) n = static_cast<std::int16_t>(c.at);
      };
      for (int e = 1; e <= m->Elems.Count; ++e) swapped(m->Elems.Rec[e].StartNode), swapped(m->Elems.Rec[e].EndNode);
      for (int j = 1; j <= m->Joints.Count; ++j) swapped(m->Joints.Rec[j].Node1), swapped(m->Joints.Rec[j].Node2);
      for (int p = 0; p <= kMaxLoadPatterns; ++p) {
        for (int t = 1; t <= LoadsOf(*m, p).TrapCount; ++t) {
          for (std::int16_t& n : LoadsOf(*m, p).TrapNodes[t]) swapped(n);
        }
      }
      swapped(m->Springs.EntryNode[1]), swapped(m->RotSprings.EntryNode[1]), swapped(m->Kyousei.EntryNode[1]);
    }
    ViewState view;
    for (int n = 1; n <= 6; ++n) view.GroupNodeIn[static_cast<std::size_t>(n)] = n == c.at ? 0 : 1;
    Structure before = StructureOf(*m);
    before.nodes.erase(before.nodes.begin() + (c.at - 1));

    const NodeUsers refused = DelNode(*m, view, c.at);

    ASSERT_TRUE(refused.Empty());
    ASSERT_EQ(m->Nodes.Count, 5);
    ExpectSameStructure(StructureOf(*m), before);
    // The group membership followed the nodes; the slot left at the end
    // holds nothing, in any table or pattern.
    for (int n = 1; n <= 5; ++n) EXPECT_EQ(view.GroupNodeIn[static_cast<std::size_t>(n)], 1) << n;
    EXPECT_EQ(view.GroupNodeIn[6], 0);
    ExpectNodeSlotCleared(*m, 6);
  }
}

TEST(DelNode, ANodeStillNamedIsRefusedWithEveryUserListed) {
  struct Case {
    const char* what;
    std::function<void(ModelTables&)> name;  // makes node 6 named, or not
    std::vector<int> members, joints;
    std::vector<std::pair<int, int>> trapezoids;
    bool spring, columnBase, forced;
    const char* text;
  };
  const Case cases[] = {
      {"members and a joint",
       [](ModelTables& m) {
         m.Elems.Rec[++m.Elems.Count] = {6, 1, 1, 0};
         m.Elems.Rec[++m.Elems.Count] = {2, 6, 1, 0};
         m.Joints.Rec[++m.Joints.Count] = {6, 2, 0, 0, 0, "全拘束", "全回転", "全体座標", 0};
       },
       {6, 7}, {4}, {}, false, false, false,
       "節点6は次のデータで使われているので削除できません．\r\n構造要素No: 6, 7\r\n接合設定No: 4\r\n"
       "先にこれらを削除するか、別の節点につなぎ替えてください．"},
      {"trapezoid sets of a pattern not shown and of the working copy",
       [](ModelTables& m) {
         PatternLoads& p37 = m.Patterns.Rec[37].Loads;
         p37.TrapCount = 3;
         p37.TrapNodes[3] = {1, 6};
         m.PLoadWork.Loads.TrapNodes[++m.PLoadWork.Loads.TrapCount] = {6, 5};
         m.Patterns.Rec[1].Loads.TrapNodes[++m.Patterns.Rec[1].Loads.TrapCount] = {6, 5};
       },
       {}, {}, {{0, 2}, {1, 3}, {37, 3}}, false, false, false,
       "節点6は次のデータで使われているので削除できません．\r\n"
       "台形分布荷重: 荷重パターン1の設定No 2, 3 / 荷重パターン37の設定No 3\r\n"
       "先にこれらを削除するか、別の節点につなぎ替えてください．"},
      {"support entries",
       [](ModelTables& m) {
         m.Springs.EntryNode[++m.Springs.Count] = 6;
         m.RotSprings.EntryNode[++m.RotSprings.Count] = 6;
         m.Kyousei.EntryNode[++m.Kyousei.Count] = 6;
       },
       {}, {}, {}, true, true, true,
       "節点6は次のデータで使われているので削除できません．\r\n支持条件: バネ支持、柱脚、強制変位\r\n"
       "先にこれらを削除するか、別の節点につなぎ替えてください．"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto m = Portal();
    m->Patterns.Current = 1;
    c.name(*m);
    const auto before = std::make_unique<ModelTables>(*m);
    ViewState view;
    view.GroupNodeIn[6] = 1;
    const ViewState viewBefore = view;

    const NodeUsers users = DelNode(*m, view, 6);

    EXPECT_EQ(users.Members, c.members);
    EXPECT_EQ(users.Joints, c.joints);
    EXPECT_EQ(users.TrapezoidSets, c.trapezoids);
    EXPECT_EQ(users.Spring, c.spring);
    EXPECT_EQ(users.ColumnBase, c.columnBase);
    EXPECT_EQ(users.ForcedDisplacement, c.forced);
    EXPECT_TRUE(*m == *before) << "a refused deletion changes nothing";
    EXPECT_TRUE(view == viewBefore);
    EXPECT_EQ(NodeInUseText(6, users, m->Patterns.Current), c.text);
  }
}

TEST(DelNode, RemovingANamedNodeIsAnErrorNotARewiring) {
  auto m = Portal();
  const auto before = std::make_unique<ModelTables>(*m);
  EXPECT_THROW(RemoveNode(*m, 3), std::logic_error);
  EXPECT_TRUE(*m == *before);
  EXPECT_THROW(FindNodeUsers(*m, 7), std::out_of_range);
  EXPECT_THROW(FindNodeUsers(*m, 0), std::out_of_range);
}

TEST(DropNodeDependants, OnlyWhatNamesTheNodeGoes) {
  // Node 5, at the cantilever's tip: members 4 and 5, joint 2, a trapezoid
  // set in pattern 1 and in the working copy, and the forced-displacement
  // entry name it.
  auto m = Portal();
  Structure before = StructureOf(*m);
  DropNodeDependants(*m, 5);
  RemoveNode(*m, 5);

  ASSERT_EQ(m->Nodes.Count, 5);
  const Structure after = StructureOf(*m);
  before.nodes.erase(before.nodes.begin() + 4);
  EXPECT_EQ(after.nodes, before.nodes);
  EXPECT_EQ(after.members, (std::vector<MemberView>{before.members[0], before.members[1], before.members[2]}));
  EXPECT_EQ(after.joints, (std::vector<JointView>{before.joints[0], before.joints[2]}));
  ASSERT_EQ(after.trapezoids.size(), 1u);
  EXPECT_EQ(after.trapezoids[0], before.trapezoids[1]);  // pattern 1, set (4, 3)
  EXPECT_TRUE(after.forcedEntries.empty());
  EXPECT_EQ(after.springEntries, before.springEntries);
  EXPECT_EQ(after.columnBaseEntries, before.columnBaseEntries);
  // Joint 3, now 2, had the axes of member 5, which left: it falls back.
  EXPECT_EQ(m->Joints.Rec[2].ReferenceFrame, kGlobalFrame);
  ExpectNodeSlotCleared(*m, 6);
  ExpectMemberSlotCleared(*m, 4);
  ExpectMemberSlotCleared(*m, 5);
  EXPECT_EQ(LoadsOf(*m, 0).TrapNodes[1], (std::array<std::int16_t, 2>{}));
  EXPECT_EQ(LoadsOf(*m, 0).TrapValues[1], (std::array<double, 6>{}));
}

TEST(DelElem, SurvivingMembersKeepEverythingAndJointsFollowTheirMember) {
  struct Case {
    int deleted;
    std::array<const char*, 3> frames;  // of joints 1 to 3 afterwards
  };
  // Joint 1 names member 2 and touches it, joint 2 member 4 (touching),
  // joint 3 member 5 without touching it.
  const Case cases[] = {
      {1, {"部材座標:1", "部材座標:3", "全体座標"}},  // all move down; joint 3's member does not touch it
      {2, {"全体座標", "部材座標:3", "全体座標"}},    // joint 1's member is gone
      {4, {"部材座標:2", "全体座標", "全体座標"}},
      {5, {"部材座標:2", "部材座標:4", "全体座標"}},  // nothing moves; joint 3's member is gone
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.deleted);
    auto m = Portal();
    ViewState view;
    for (int e = 1; e <= 5; ++e) view.GroupElemIn[static_cast<std::size_t>(e)] = static_cast<std::int16_t>(e != 3);
    std::vector<std::int16_t> flags;
    for (int e = 1; e <= 5; ++e) {
      if (e != c.deleted) flags.push_back(view.GroupElemIn[static_cast<std::size_t>(e)]);
    }
    Structure before = StructureOf(*m);
    before.members.erase(before.members.begin() + (c.deleted - 1));

    DelElem(*m, view, c.deleted);

    ASSERT_EQ(m->Elems.Count, 4);
    ExpectSameStructure(StructureOf(*m), before);
    for (int j = 1; j <= 3; ++j) EXPECT_EQ(m->Joints.Rec[j].ReferenceFrame, c.frames[j - 1]) << "joint " << j;
    for (int e = 1; e <= 4; ++e) EXPECT_EQ(view.GroupElemIn[static_cast<std::size_t>(e)], flags[e - 1]) << e;
    EXPECT_EQ(view.GroupElemIn[5], 0);
    ExpectMemberSlotCleared(*m, 5);
  }
  auto m = Portal();
  ViewState view;
  EXPECT_THROW(DelElem(*m, view, 6), std::out_of_range);
}

TEST(RenumSetugouElemRef, AReferenceFollowsOnlyToAMemberThatTouchesTheJoint) {
  struct Case {
    const char* frame;
    int oldNo, newNo;
    const char* expected;
  };
  const Case cases[] = {
      {"部材座標:2", 2, 3, "部材座標:3"},  // member 3 (4 - 3) ends at the joint's node 3
      {"部材座標:2", 2, 1, "全体座標"},    // member 1 (1 - 4) touches neither node 3 nor node 2
      {"部材座標:2", 2, 0, "全体座標"},
      {"部材座標:2", 4, 3, "部材座標:2"},  // names another member
      {"全体座標", 2, 3, "全体座標"},
      {"部材座標:x", 2, 3, "部材座標:x"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.frame) + " " + std::to_string(c.oldNo) + ">" + std::to_string(c.newNo));
    auto m = Portal();
    m->Joints.Count = 1;
    m->Joints.Rec[1] = {3, 2, 0, 0, 0, "全拘束", "全回転", c.frame, 0};
    RenumSetugouElemRef(*m, c.oldNo, c.newNo);
    EXPECT_EQ(m->Joints.Rec[1].ReferenceFrame, c.expected);
  }
}


// Inserting before member m: every old member keeps its ends, material,
// angle and loads in all patterns at its number + 1 from m on, the new
// member m copies the one it was put before without any load, and joints
// follow their member (or fall back where it does not touch them).
TEST(InsertElem, MembersMoveUpWithTheirLoadsAndTheNewOneCopiesItsSuccessor) {
  struct Case {
    int before;
    std::array<const char*, 3> frames;  // of joints 1 to 3 afterwards
  };
  const Case cases[] = {
      {1, {"部材座標:3", "部材座標:5", "全体座標"}},  // all move up; joint 3's member does not touch it
      {2, {"部材座標:3", "部材座標:5", "全体座標"}},
      {4, {"部材座標:2", "部材座標:5", "全体座標"}},
      {5, {"部材座標:2", "部材座標:4", "全体座標"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.before);
    auto m = Portal();
    ViewState view;
    for (int e = 1; e <= 5; ++e) view.GroupElemIn[static_cast<std::size_t>(e)] = static_cast<std::int16_t>(e != 3);
    std::vector<std::int16_t> flags;
    for (int e = 1; e <= 5; ++e) flags.push_back(view.GroupElemIn[static_cast<std::size_t>(e)]);
    const std::int16_t copied = flags[static_cast<std::size_t>(c.before - 1)];
    flags.insert(flags.begin() + (c.before - 1), copied);
    Structure expected = StructureOf(*m);
    MemberView copy = expected.members[static_cast<std::size_t>(c.before - 1)];
    copy.loads.assign(copy.loads.size(), {});
    expected.members.insert(expected.members.begin() + (c.before - 1), copy);

    ASSERT_TRUE(InsertElem(*m, view, c.before));

    ASSERT_EQ(m->Elems.Count, 6);
    ExpectSameStructure(StructureOf(*m), expected);
    for (int j = 1; j <= 3; ++j) EXPECT_EQ(m->Joints.Rec[j].ReferenceFrame, c.frames[j - 1]) << "joint " << j;
    for (int e = 1; e <= 6; ++e) EXPECT_EQ(view.GroupElemIn[static_cast<std::size_t>(e)], flags[e - 1]) << e;
  }
}

TEST(InsertElem, RefusesAtTheBoundAndOutsideTheTable) {
  for (int at : {0, 6}) {
    auto m = Portal();
    ViewState view;
    const ModelTables before = *m;
    EXPECT_FALSE(InsertElem(*m, view, at)) << at;
    EXPECT_TRUE(*m == before) << at;
  }
  auto m = Portal();
  ViewState view;
  m->Elems.Count = kMaxElems;
  EXPECT_FALSE(InsertElem(*m, view, 1));
  EXPECT_EQ(m->Elems.Count, kMaxElems);
}

// An added member starts clean in every pattern, also where a member that
// was deleted left its loads behind, and joins the display group.
TEST(AppendElem, TheNewSlotIsClearedInEveryPatternAndJoinsTheGroup) {
  auto m = Portal();
  ViewState view;
  m->Elems.Count = 4;  // member 5's row and loads are still in its slot
  const Structure before = StructureOf(*m);
  const ElemRecord rec{6, 1, 3, 22.5};

  ASSERT_EQ(AppendElem(*m, view, rec), 5);

  EXPECT_EQ(m->Elems.Count, 5);
  EXPECT_EQ(m->Elems.Rec[5], rec);
  for (int p = 0; p <= kMaxLoadPatterns; ++p) {
    EXPECT_EQ(LoadsOf(*m, p).DistLoad[5], (std::array<double, 3>{})) << "pattern " << p;
  }
  EXPECT_EQ(view.GroupElemIn[5], 1);
  Structure after = StructureOf(*m);
  after.members.pop_back();
  ExpectSameStructure(after, before);

  m->Elems.Count = kMaxElems;
  EXPECT_EQ(AppendElem(*m, view, rec), std::nullopt);
  EXPECT_EQ(m->Elems.Count, kMaxElems);
}

// Clearing all members takes what belongs to them along: a member added
// afterwards finds no load of an old member, and no joint keeps the axes
// of a member that is gone.
TEST(ClearElems, LoadsJointAxesAndGroupFlagsGoWithTheMembers) {
  auto m = Portal();
  ViewState view;
  for (int e = 1; e <= 5; ++e) view.GroupElemIn[static_cast<std::size_t>(e)] = 1;
  const Structure before = StructureOf(*m);

  ClearElems(*m, view);

  EXPECT_EQ(m->Elems.Count, 0);
  for (int e = 1; e <= 5; ++e) {
    ExpectMemberSlotCleared(*m, e);
    EXPECT_EQ(view.GroupElemIn[static_cast<std::size_t>(e)], 0) << e;
  }
  for (int j = 1; j <= 3; ++j) EXPECT_EQ(m->Joints.Rec[j].ReferenceFrame, kGlobalFrame) << "joint " << j;
  const Structure after = StructureOf(*m);
  EXPECT_EQ(after.nodes, before.nodes);
  EXPECT_EQ(after.joints, before.joints);
  EXPECT_EQ(after.trapezoids, before.trapezoids);
}

// Inserting before node k: what survives is the same structure (every
// member, joint, trapezoid set and entry keeps the positions of its nodes
// and every node what it holds) plus a bare node at the place of node k.
TEST(InsertNode, EveryReferenceFollowsItsNodeAndTheNewNodeHoldsNothing) {
  for (int k = 1; k <= 6; ++k) {
    SCOPED_TRACE(k);
    auto m = Portal();
    ViewState view;
    for (int n = 1; n <= 6; ++n) view.GroupNodeIn[static_cast<std::size_t>(n)] = static_cast<std::int16_t>(n % 2);
    Structure expected = StructureOf(*m);
    NodeView bare = ViewOfNode(ModelTables{}, 1);
    std::tie(bare.record.X, bare.record.Y, bare.record.Z) = std::tuple(
        m->Nodes.Rec[k].X, m->Nodes.Rec[k].Y, m->Nodes.Rec[k].Z);
    expected.nodes.insert(expected.nodes.begin() + (k - 1), bare);
    const std::int16_t oldFlag = view.GroupNodeIn[static_cast<std::size_t>(k)];
    // The new node stands where node k stands, so positions alone would not
    // tell a reference left on it: the numbers are checked as well.
    const ModelTables before = *m;
    const auto moved = [k](int n) { return n >= k ? n + 1 : n; };

    ASSERT_TRUE(InsertNode(*m, view.GroupNodeIn, k));

    for (int e = 1; e <= 5; ++e) {
      EXPECT_EQ(m->Elems.Rec[e].StartNode, moved(before.Elems.Rec[e].StartNode)) << "member " << e;
      EXPECT_EQ(m->Elems.Rec[e].EndNode, moved(before.Elems.Rec[e].EndNode)) << "member " << e;
    }
    for (int j = 1; j <= 3; ++j) {
      EXPECT_EQ(m->Joints.Rec[j].Node1, moved(before.Joints.Rec[j].Node1)) << "joint " << j;
      EXPECT_EQ(m->Joints.Rec[j].Node2, moved(before.Joints.Rec[j].Node2)) << "joint " << j;
    }
    for (int p : {0, 1}) {
      for (int t = 1; t <= LoadsOf(before, p).TrapCount; ++t) {
        for (std::size_t end = 0; end < 2; ++end) {
          EXPECT_EQ(LoadsOf(*m, p).TrapNodes[t][end], moved(LoadsOf(before, p).TrapNodes[t][end])) << p << "/" << t;
        }
      }
    }
    EXPECT_EQ(m->Springs.EntryNode[1], moved(2));
    EXPECT_EQ(m->RotSprings.EntryNode[1], moved(1));
    EXPECT_EQ(m->Kyousei.EntryNode[1], moved(5));

    ASSERT_EQ(m->Nodes.Count, 7);
    ExpectSameStructure(StructureOf(*m), expected);
    EXPECT_EQ(view.GroupNodeIn[static_cast<std::size_t>(k)], oldFlag);
    for (int n = k + 1; n <= 7; ++n) {
      EXPECT_EQ(view.GroupNodeIn[static_cast<std::size_t>(n)], (n - 1) % 2) << n;
    }
    // The joint frames still name the members they did: no member moved.
    EXPECT_EQ(m->Joints.Rec[1].ReferenceFrame, "部材座標:2");
  }
}

TEST(InsertNode, RefusesAtTheBoundAndOutsideTheTable) {
  for (int at : {0, 7}) {
    auto m = Portal();
    ViewState view;
    const ModelTables before = *m;
    EXPECT_FALSE(InsertNode(*m, view.GroupNodeIn, at)) << at;
    EXPECT_TRUE(*m == before) << at;
  }
  auto m = Portal();
  ViewState view;
  m->Nodes.Count = kMaxNodes;
  EXPECT_FALSE(InsertNode(*m, view.GroupNodeIn, 1));
  EXPECT_EQ(m->Nodes.Count, kMaxNodes);
}

}  // namespace
}  // namespace frame

// Sorting members and nodes: the new numbering must follow the keys exactly
// (checked against std::stable_sort on keys built here from the tables),
// and the structure must stay the same: every member, load, spring, joint
// and group flag is found again at the same place in space.

#include "frame/input/sorting.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <random>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "frame/document/member_compaction.h"

namespace frame {
namespace {

using Point = std::array<double, 3>;

PatternLoads& PatternLoadsOf(ModelTables& m, int pattern) {
  return pattern == 0 ? m.PLoadWork.Loads : m.Patterns.Rec[pattern].Loads;
}
const PatternLoads& PatternLoadsOf(const ModelTables& m, int pattern) {
  return pattern == 0 ? m.PLoadWork.Loads : m.Patterns.Rec[pattern].Loads;
}
// The fixture fills these patterns and the checks read them back, so a load lost in a pattern not
// listed here would go unnoticed. Pattern 0 is included because it lives in a different table from
// the rest.
constexpr int kSortLoadedPatterns[] = {0, 1, 7, 50};

Point At(const ModelTables& m, int node) {
  const NodeRecord& r = m.Nodes.Rec[node];
  return {r.X, r.Y, r.Z};
}

// Node numbers start at 1: the count is raised first and the new count is the row, so row 0 is not
// filled.
void AddNode(ModelTables& m, Point p) {
  const int n = ++m.Nodes.Count;
  m.Nodes.Rec[n].X = p[0];
  m.Nodes.Rec[n].Y = p[1];
  m.Nodes.Rec[n].Z = p[2];
}

// Start and end are stored in the order given, with no check that the nodes exist. The casts
// narrow to the 16-bit fields of the record.
void AddElem(ModelTables& m, int material, int start, int end) {
  const int e = ++m.Elems.Count;
  m.Elems.Rec[e] = {static_cast<std::int16_t>(start), static_cast<std::int16_t>(end),
                    static_cast<std::int16_t>(material), 0};
}

// A model with every per-node and per-member datum set, on coordinates
// drawn from a few values so that ties and coincident nodes occur; every
// node is distinct in its mass, so that it can be told apart even where
// two nodes share a place.
ModelTables RandomModel(unsigned seed, int nodes, int elems, ViewState& view) {
  // The same seed draws the same numbers, so a failing case can be repeated. At least two nodes
  // are needed for members with distinct ends, and the group tables of the view must reach index
  // nodes and index elems, because at() throws beyond them.
  std::mt19937 rng(seed);
  // Four values on each axis give 64 possible places, so 60 nodes drawn at random are very likely
  // to share some.
  std::uniform_int_distribution<int> coord(0, 3), node(1, nodes), mat(1, 200), pick(0, 1);
  ModelTables m;
  for (int n = 1; n <= nodes; ++n) {
    AddNode(m, {coord(rng) * 1000.0, coord(rng) * 1000.0, coord(rng) * 1000.0});
    NodeRecord& r = m.Nodes.Rec[n];
    r.Mass = n;
    r.SupportKind = pick(rng) ? "自由" : "ピン";
    r.Flag = "f" + std::to_string(n);
    m.Springs.K[n] = {n + 0.1, n + 0.2, n + 0.3};
    m.RotSprings.K[n] = {n + 0.4, n + 0.5, n + 0.6};
    m.Kyousei.Values[n] = {"d" + std::to_string(n), "", "", "", "", "r" + std::to_string(n)};
    view.GroupNodeIn.at(static_cast<std::size_t>(n)) = static_cast<std::int16_t>(pick(rng));
    for (int p : kSortLoadedPatterns) {
      // The node number and the pattern number change places between the two loads, and the third
      // value differs, so a mix-up of nodes, patterns or load kinds shows in the comparison.
      PatternLoadsOf(m, p).PointLoad[n] = {n * 1.0, p * 1.0, 1};
      PatternLoadsOf(m, p).MomentLoad[n] = {p * 1.0, n * 1.0, 2};
    }
  }
  for (int e = 1; e <= elems; ++e) {
    const int s = node(rng);
    int t = node(rng);
    // A member with equal ends is moved on to the next node number, wrapping at the last: of 60
    // nodes, 5 becomes 6 and 60 becomes 1.
    if (t == s) t = s % nodes + 1;
    AddElem(m, mat(rng), s, t);
    m.Elems.Rec[e].Angle = e * 0.5;
    view.GroupElemIn.at(static_cast<std::size_t>(e)) = static_cast<std::int16_t>(pick(rng));
    for (int p : kSortLoadedPatterns) PatternLoadsOf(m, p).DistLoad[e] = {e * 1.0, p * 1.0, 3};
  }
  // A third as many entries as nodes, 20 for 60 nodes. The draws are independent, so a node can be
  // entered twice and a joint can name one node at both ends.
  for (int i = 1; i <= nodes / 3; ++i) {
    m.Springs.EntryNode[++m.Springs.Count] = static_cast<std::int16_t>(node(rng));
    m.RotSprings.EntryNode[++m.RotSprings.Count] = static_cast<std::int16_t>(node(rng));
    m.Kyousei.EntryNode[++m.Kyousei.Count] = static_cast<std::int16_t>(node(rng));
    JointRecord& j = m.Joints.Rec[++m.Joints.Count];
    j.Node1 = static_cast<std::int16_t>(node(rng));
    j.Node2 = static_cast<std::int16_t>(node(rng));
    // The cap at elems keeps the named member within the table, which the member sort test relies
    // on when it looks up its new number.
    j.ReferenceFrame = pick(rng) ? std::string(kGlobalFrame) : kMemberFramePrefix + std::to_string(std::min(i, elems));
  }
  for (int p : kSortLoadedPatterns) {
    PatternLoads& loads = PatternLoadsOf(m, p);
    for (int t = 1; t <= 4; ++t) {
      loads.TrapNodes[++loads.TrapCount] = {static_cast<std::int16_t>(node(rng)), static_cast<std::int16_t>(node(rng))};
      loads.TrapValues[loads.TrapCount] = {t * 1.0, p * 1.0, 0, 0, 0, 0};
    }
  }
  return m;
}

// A node told by its mass (unique in the fixture).
double Id(const ModelTables& m, int node) { return m.Nodes.Rec[node].Mass; }

// Everything the model says about one node, keyed by its identity.
struct NodeFacts {
  NodeRecord Row;
  std::array<double, 3> K, RotK;
  std::array<std::string, 6> Forced;
  // One row for each pattern in kSortLoadedPatterns, in that order: three point load values, then
  // three moment values.
  std::vector<std::array<double, 6>> Loads;
  std::int16_t Group;
  // Doubles are compared exactly, which suits a sort that moves values and computes none.
  bool operator==(const NodeFacts&) const = default;
};

// The key is the mass and not the node number, so the maps from before and after a sort are equal
// when each node kept its data, whatever its new number. Two nodes with equal mass would overwrite
// each other here.
std::map<double, NodeFacts> FactsByNode(const ModelTables& m, const ViewState& v) {
  std::map<double, NodeFacts> facts;
  for (int n = 1; n <= m.Nodes.Count; ++n) {
    NodeFacts f{m.Nodes.Rec[n], m.Springs.K[n], m.RotSprings.K[n], m.Kyousei.Values[n], {},
                v.GroupNodeIn.at(static_cast<std::size_t>(n))};
    for (int p : kSortLoadedPatterns) {
      const auto& pl = PatternLoadsOf(m, p).PointLoad[n];
      const auto& ml = PatternLoadsOf(m, p).MomentLoad[n];
      f.Loads.push_back({pl[0], pl[1], pl[2], ml[0], ml[1], ml[2]});
    }
    facts[Id(m, n)] = f;
  }
  return facts;
}

// What references nodes, written with node identities instead of numbers.
struct References {
  // Vectors keep the table order and the order of the two ends, so a node sort that reordered
  // members or swapped their ends would fail the comparison.
  std::vector<std::array<double, 2>> Members, Traps;
  // A multiset ignores the order of the entries but still counts a node that is entered twice.
  std::multiset<double> Springs, RotSprings, Forced;
  // Each joint is a set because SortNodes may exchange its two nodes to put the smaller new number
  // first. A joint with the same node twice gives a set of one.
  std::vector<std::set<double>> Joints;
  bool operator==(const References&) const = default;
};

References ReferencesOf(const ModelTables& m) {
  References r;
  for (int e = 1; e <= m.Elems.Count; ++e) {
    r.Members.push_back({Id(m, m.Elems.Rec[e].StartNode), Id(m, m.Elems.Rec[e].EndNode)});
  }
  for (int i = 1; i <= m.Springs.Count; ++i) r.Springs.insert(Id(m, m.Springs.EntryNode[i]));
  for (int i = 1; i <= m.RotSprings.Count; ++i) r.RotSprings.insert(Id(m, m.RotSprings.EntryNode[i]));
  for (int i = 1; i <= m.Kyousei.Count; ++i) r.Forced.insert(Id(m, m.Kyousei.EntryNode[i]));
  for (int j = 1; j <= m.Joints.Count; ++j) r.Joints.push_back({Id(m, m.Joints.Rec[j].Node1), Id(m, m.Joints.Rec[j].Node2)});
  for (int p : kSortLoadedPatterns) {
    const PatternLoads& loads = PatternLoadsOf(m, p);
    for (int t = 1; t <= loads.TrapCount; ++t) r.Traps.push_back({Id(m, loads.TrapNodes[t][0]), Id(m, loads.TrapNodes[t][1])});
  }
  return r;
}

TEST(NodeSort, OrderMatchesStableSortOnTheModeAxesAndEveryDatumFollowsItsNode) {
  for (unsigned seed : {1u, 2u, 3u}) {
    for (int mode = 0; mode < kNodeSortModes; ++mode) {
      SCOPED_TRACE("seed " + std::to_string(seed) + " mode " + std::to_string(mode));
      ViewState view;
      ModelTables m = RandomModel(seed, 60, 80, view);
      // The copies are taken before the sort. The expected order and the identities are read from
      // them, since m is renumbered in place.
      const ModelTables before = m;
      const ViewState viewBefore = view;

      // The expected order, by the axis names of the menu entry.
      const std::array<const char*, 3> letters = NodeSortAxisLetters(mode);
      const auto coord = [&before](int n, const char* axis) {
        const NodeRecord& r = before.Nodes.Rec[n];
        return axis[0] == 'X' ? r.X : axis[0] == 'Y' ? r.Y : r.Z;
      };
      std::vector<int> expected;
      for (int n = 1; n <= before.Nodes.Count; ++n) expected.push_back(n);
      // The tuples compare the first axis, then the second, then the third. The list starts in
      // ascending node number, so a stable sort leaves coincident nodes in their old order.
      std::stable_sort(expected.begin(), expected.end(), [&](int a, int b) {
        return std::tuple(coord(a, letters[0]), coord(a, letters[1]), coord(a, letters[2])) <
               std::tuple(coord(b, letters[0]), coord(b, letters[1]), coord(b, letters[2]));
      });
      // Entry k - 1 of the order is the old number of the node that becomes number k. A mismatch
      // stops the test here, because the checks below index by this list.
      ASSERT_EQ(NodeSortOrder(m, mode), expected);

      SortNodes(m, view, mode);
      for (int k = 1; k <= m.Nodes.Count; ++k) EXPECT_EQ(Id(m, k), Id(before, expected[static_cast<std::size_t>(k - 1)]));
      EXPECT_EQ(FactsByNode(m, view), FactsByNode(before, viewBefore));
      EXPECT_EQ(ReferencesOf(m), ReferencesOf(before));
      // Equal numbers are allowed because the fixture can draw the same node for both ends of a
      // joint.
      for (int j = 1; j <= m.Joints.Count; ++j) EXPECT_LE(m.Joints.Rec[j].Node1, m.Joints.Rec[j].Node2);
      // Members, their materials, loads and joint frames are not touched.
      EXPECT_EQ(m.Elems.Count, before.Elems.Count);
      for (int p : kSortLoadedPatterns) EXPECT_EQ(PatternLoadsOf(m, p).DistLoad, PatternLoadsOf(before, p).DistLoad);
      EXPECT_EQ(view.GroupElemIn, viewBefore.GroupElemIn);
    }
  }
}

// Mode 0 compares X, then Y, then Z, so the old nodes come out as 1, 4, 3, 2. The member from 2 to
// 3 becomes 4 to 3: unlike a joint, it keeps its direction even when the start number is the
// larger.
TEST(NodeSort, FourNodeExampleAndItsMember) {
  ModelTables m;
  for (Point p : {Point{0, 0, 0}, Point{1, 0, 0}, Point{0, 1, 0}, Point{0, 0, 1}}) AddNode(m, p);
  AddElem(m, 1, 2, 3);
  ViewState view;
  SortNodes(m, view, 0);
  const std::vector<Point> expected{{0, 0, 0}, {0, 0, 1}, {0, 1, 0}, {1, 0, 0}};
  for (int n = 1; n <= 4; ++n) EXPECT_EQ(At(m, n), expected[static_cast<std::size_t>(n - 1)]) << n;
  EXPECT_EQ(m.Elems.Rec[1].StartNode, 4);
  EXPECT_EQ(m.Elems.Rec[1].EndNode, 3);
}

// A difference of 1e-7 is enough to put node 1 last, so no tolerance is applied. Nodes 2 and 3 are
// equal on all axes and are told apart by their flags.
TEST(NodeSort, CoordinatesAreComparedExactlyAndTiesKeepTheirOrder) {
  ModelTables m;
  AddNode(m, {1000.0000001, 0, 0});
  AddNode(m, {1000, 0, 0});
  AddNode(m, {1000, 0, 0});
  m.Nodes.Rec[2].Flag = "first";
  m.Nodes.Rec[3].Flag = "second";
  EXPECT_EQ(NodeSortOrder(m, 0), (std::vector<int>{2, 3, 1}));
  ViewState view;
  SortNodes(m, view, 0);
  EXPECT_EQ(m.Nodes.Rec[1].Flag, "first");
  EXPECT_EQ(m.Nodes.Rec[2].Flag, "second");
  EXPECT_EQ(m.Nodes.Rec[3].X, 1000.0000001);
}

TEST(NodeSort, JointStoresTheSmallerNewNumberFirst) {
  // Old nodes 5 and 9 become 7 and 2.
  ModelTables m;
  // In ascending x the old nodes are 1, 9, 2, 3, 4, 6, 5, 7, 8, which puts old 9 second and old 5
  // seventh.
  const double xs[] = {0, 2, 3, 4, 5.5, 5, 6, 7, 1};  // x of old nodes 1..9
  for (double x : xs) AddNode(m, {x, 0, 0});
  m.Joints.Count = 1;
  m.Joints.Rec[1].Node1 = 5;
  m.Joints.Rec[1].Node2 = 9;
  ViewState view;
  SortNodes(m, view, 0);
  EXPECT_EQ(m.Joints.Rec[1].Node1, 2);
  EXPECT_EQ(m.Joints.Rec[1].Node2, 7);
}

// Values is indexed by node number while EntryNode lists the nodes entered, so both must be
// renumbered. With nodes 1 and 2 trading places, moving the rows one by one within the table would
// overwrite one value before it was read.
TEST(NodeSort, ForcedDisplacementNodesThatSwapKeepTheirOwnValues) {
  ModelTables m;
  AddNode(m, {5, 0, 0});
  AddNode(m, {1, 0, 0});
  m.Kyousei.Count = 2;
  m.Kyousei.EntryNode[1] = 1;
  m.Kyousei.EntryNode[2] = 2;
  m.Kyousei.Values[1] = {"10", "", "", "", "", ""};
  m.Kyousei.Values[2] = {"", "20", "", "", "", ""};
  ViewState view;
  SortNodes(m, view, 0);
  EXPECT_EQ(m.Kyousei.EntryNode[1], 2);
  EXPECT_EQ(m.Kyousei.EntryNode[2], 1);
  EXPECT_EQ(m.Kyousei.Values[2][0], "10");  // old node 1 at x = 5 is now node 2
  EXPECT_EQ(m.Kyousei.Values[1][1], "20");
}

TEST(NodeSort, ModeOutsideTheMenuIsRefused) {
  ModelTables m;
  AddNode(m, {0, 0, 0});
  EXPECT_THROW(NodeSortOrder(m, 6), std::out_of_range);
  EXPECT_THROW(NodeSortOrder(m, -1), std::out_of_range);
}

TEST(ElemSort, OrderMatchesStableSortOnMaterialAndNodesAndEveryDatumFollowsItsMember) {
  for (unsigned seed : {4u, 5u, 6u}) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    ViewState view;
    ModelTables m = RandomModel(seed, 12, 90, view);  // few nodes: many members share both ends
    const ModelTables before = m;
    const ViewState viewBefore = view;
    std::vector<int> expected;
    for (int e = 1; e <= before.Elems.Count; ++e) expected.push_back(e);
    // Material decides first, then start node, then end node. Members equal in all three keep
    // their old order.
    std::stable_sort(expected.begin(), expected.end(), [&before](int a, int b) {
      const ElemRecord &x = before.Elems.Rec[a], &y = before.Elems.Rec[b];
      return std::tuple(x.Material, x.StartNode, x.EndNode) < std::tuple(y.Material, y.StartNode, y.EndNode);
    });
    ASSERT_EQ(ElemSortOrder(m), expected);

    SortElems(m, view);
    for (int k = 1; k <= m.Elems.Count; ++k) {
      const int old = expected[static_cast<std::size_t>(k - 1)];
      EXPECT_EQ(m.Elems.Rec[k], before.Elems.Rec[old]);
      EXPECT_EQ(view.GroupElemIn.at(static_cast<std::size_t>(k)), viewBefore.GroupElemIn.at(static_cast<std::size_t>(old)));
      for (int p : kSortLoadedPatterns) EXPECT_EQ(PatternLoadsOf(m, p).DistLoad[k], PatternLoadsOf(before, p).DistLoad[old]) << p;
    }
    for (int j = 1; j <= m.Joints.Count; ++j) {
      const std::string& was = before.Joints.Rec[j].ReferenceFrame;
      if (was == kGlobalFrame) {
        EXPECT_EQ(m.Joints.Rec[j].ReferenceFrame, was);
      } else {
        // The old member number is the text after the prefix. Its position in the expected order
        // plus one is the new number: in an order of 3, 2, 1, old member 3 is at position 0 and
        // becomes 1.
        const int old = std::stoi(was.substr(std::string(kMemberFramePrefix).size()));
        const auto at = std::find(expected.begin(), expected.end(), old) - expected.begin() + 1;
        EXPECT_EQ(m.Joints.Rec[j].ReferenceFrame, kMemberFramePrefix + std::to_string(at));
      }
    }
    // Nodes and what hangs on them are not touched.
    EXPECT_EQ(m.Nodes, before.Nodes);
    EXPECT_EQ(view.GroupNodeIn, viewBefore.GroupNodeIn);
  }
}

// The keys are (2, 3, 4), (1, 5, 6) and (1, 1, 2), so the members come out as 3, 2, 1. The frame
// naming member 3 must follow it to number 1.
TEST(ElemSort, ThreeMemberExampleWithItsJoints) {
  ModelTables m;
  for (int n = 1; n <= 6; ++n) AddNode(m, {n * 1.0, 0, 0});
  AddElem(m, 2, 3, 4);
  AddElem(m, 1, 5, 6);
  AddElem(m, 1, 1, 2);
  m.Joints.Count = 3;
  m.Joints.Rec[1].ReferenceFrame = "部材座標:3";
  m.Joints.Rec[2].ReferenceFrame = "全体座標";
  m.Joints.Rec[3].ReferenceFrame = "部材座標:8";  // names no member: left as it was
  ViewState view;
  EXPECT_EQ(ElemSortOrder(m), (std::vector<int>{3, 2, 1}));
  SortElems(m, view);
  EXPECT_EQ(m.Elems.Rec[1].StartNode, 1);
  EXPECT_EQ(m.Elems.Rec[3].Material, 2);
  EXPECT_EQ(m.Joints.Rec[1].ReferenceFrame, "部材座標:1");
  EXPECT_EQ(m.Joints.Rec[2].ReferenceFrame, "全体座標");
  EXPECT_EQ(m.Joints.Rec[3].ReferenceFrame, "部材座標:8");
}

// Compared as text, "150" would come before "99". The angles 2 and 3 tell the two otherwise equal
// members apart.
TEST(ElemSort, MaterialsCompareAsNumbersAndDuplicatesKeepTheirOrder) {
  ModelTables m;
  AddNode(m, {0, 0, 0});
  AddNode(m, {1, 0, 0});
  AddElem(m, 150, 1, 2);
  AddElem(m, 99, 1, 2);
  AddElem(m, 99, 1, 2);
  m.Elems.Rec[2].Angle = 2;
  m.Elems.Rec[3].Angle = 3;
  ViewState view;
  SortElems(m, view);
  EXPECT_EQ(m.Elems.Rec[1].Angle, 2);
  EXPECT_EQ(m.Elems.Rec[2].Angle, 3);
  EXPECT_EQ(m.Elems.Rec[3].Material, 150);
}

}  // namespace
}  // namespace frame

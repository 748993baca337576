/*
 * Tests the generator of box-shaped grids of nodes and members. CheckWizardParams judges the input
 * against the table limits, and BuildWizardStructure writes the grid, either replacing the model
 * or adding to it. Adding merges coincident nodes, cuts members at nodes lying on them and drops
 * duplicates, so it can still be refused after the first check has passed.
 * WizardNamesReplaceExisting is asked before WriteWizardNames, which puts the material names into
 * the table.
 */
#include "frame/generate/structure_wizard.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace frame {
namespace {

constexpr std::array<double, 3> kAcc{0, 0, -1};

// The parameters hold their numbers as text. The counts are lines of nodes, not bays: 3 in X gives
// two members in a row.
WizardParams Grid(int nx, int ny, int nz, double px = 1000, double py = 2000, double pz = 3000) {
  WizardParams p;
  p.Step = {std::to_string(nx), std::to_string(ny), std::to_string(nz)};
  p.Pit = {std::to_string(px), std::to_string(py), std::to_string(pz)};
  return p;
}

// The members of a model as (start, end) pairs.
std::vector<std::pair<int, int>> WizardEnds(const ModelTables& m) {
  std::vector<std::pair<int, int>> out;
  for (int e = 1; e <= m.Elems.Count; ++e) out.emplace_back(m.Elems.Rec[e].StartNode, m.Elems.Rec[e].EndNode);
  return out;
}

// Members classified by which coordinates differ between their ends: 1 X,
// 2 Y, 4 Z, 3 XY diagonal, 5 XZ, 6 YZ.
std::map<int, int> ByDirection(const ModelTables& m) {
  std::map<int, int> out;
  for (int e = 1; e <= m.Elems.Count; ++e) {
    const NodeRecord& a = m.Nodes.Rec[m.Elems.Rec[e].StartNode];
    const NodeRecord& b = m.Nodes.Rec[m.Elems.Rec[e].EndNode];
    // The sum acts as a set of bits, so a diagonal gets the sum of its two directions: X and Z
    // give 1 + 4 = 5.
    const int kind = (a.X != b.X ? 1 : 0) + (a.Y != b.Y ? 2 : 0) + (a.Z != b.Z ? 4 : 0);
    ++out[kind];
  }
  return out;
}

TEST(StructureWizard, SmallGridHasTheNumberingAndMembersOfTheWorkedExample) {
  ModelTables m;
  WizardParams p = Grid(3, 2, 2);
  ASSERT_FALSE(BuildWizardStructure(m, p, WizardMode::Replace, 1, kAcc));
  ASSERT_EQ(m.Nodes.Count, 12);
  EXPECT_EQ(m.Nodes.Rec[2].X, 1000);
  EXPECT_EQ(m.Nodes.Rec[4].Y, 2000);
  EXPECT_EQ(m.Nodes.Rec[7].Z, 3000);
  // The six nodes of the lowest level are fixed and those above are free.
  for (int n = 1; n <= 12; ++n) EXPECT_EQ(m.Nodes.Rec[n].SupportKind, n <= 6 ? "全固定" : "自由") << n;
  // Nodes run along X first, then Y, then Z, so neighbours are 1, 3 and 6 numbers apart. Members
  // come in groups in the same order: 1 to 8 along X, 9 to 14 along Y and 15 to 20 along Z, which
  // is why members 1, 9 and 15 are looked at for the materials.
  const std::vector<std::pair<int, int>> expected{{1, 2},  {2, 3},  {4, 5},  {5, 6},  {7, 8},  {8, 9},  {10, 11},
                                                  {11, 12}, {1, 4},  {2, 5},  {3, 6},  {7, 10}, {8, 11}, {9, 12},
                                                  {1, 7},  {2, 8},  {3, 9},  {4, 10}, {5, 11}, {6, 12}};
  EXPECT_EQ(WizardEnds(m), expected);
  EXPECT_EQ(m.Elems.Rec[1].Material, 1);
  EXPECT_EQ(m.Elems.Rec[9].Material, 2);
  EXPECT_EQ(m.Elems.Rec[15].Material, 3);
}

// Node and member counts against the edge counts of a grid graph, worked
// out per direction in the test.
TEST(StructureWizard, CountsFollowTheGridFormulaForEveryOptionMix) {
  struct Case {
    int nx, ny, nz;
    std::array<std::int16_t, 3> axes, diagonals;
    std::int16_t elemZ, outerOnly;
  };
  const Case cases[] = {
      {3, 2, 2, {1, 1, 1}, {0, 0, 0}, 0, 0}, {4, 3, 3, {1, 1, 1}, {1, 1, 1}, 0, 0},
      {4, 3, 3, {1, 1, 1}, {1, 1, 1}, 1, 0}, {4, 3, 4, {1, 0, 1}, {1, 1, 1}, 0, 1},
      {5, 1, 3, {1, 1, 1}, {0, 1, 0}, 1, 1}, {1, 1, 1, {1, 1, 1}, {1, 1, 1}, 0, 0},
      {6, 5, 1, {1, 1, 0}, {1, 0, 0}, 1, 0}, {2, 4, 5, {0, 0, 1}, {0, 0, 1}, 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.nx << "x" << c.ny << "x" << c.nz);
    WizardParams p = Grid(c.nx, c.ny, c.nz);
    p.ElemGen = c.axes;
    p.BrElemGen = c.diagonals;
    p.ElemZ = c.elemZ;
    p.BrElem = c.outerOnly;
    ModelTables m;
    ASSERT_FALSE(BuildWizardStructure(m, p, WizardMode::Replace, 1, kAcc));
    const long nx = c.nx, ny = c.ny, nz = c.nz;
    // ElemZ leaves the horizontal members out of the lowest level. With a single level nothing
    // horizontal remains, so the 6 x 5 x 1 case has no members at all.
    const long planLevels = c.elemZ ? nz - 1 : nz;
    long xyLevels = 0;
    // With outer faces only, plan diagonals stay on the first and last levels, and the first drops
    // out again when ElemZ is set.
    for (long z = c.elemZ ? 2 : 1; z <= nz; ++z) xyLevels += (!c.outerOnly || z == 1 || z == nz) ? 1 : 0;
    // A single plane is the first and the last at once, hence the minimum with 2 instead of a
    // fixed 2.
    const long xzPlanes = c.outerOnly ? std::min(ny, 2L) : ny;
    const long yzPlanes = c.outerOnly ? std::min(nx, 2L) : nx;
    std::map<int, int> expected;
    const auto add = [&](int kind, long n) {
      // ByDirection has no entry for a kind that does not occur, so a zero count must not create
      // one here or the maps would differ.
      if (n > 0) expected[kind] += static_cast<int>(n);
    };
    add(1, c.axes[0] * (nx - 1) * ny * planLevels);
    add(2, c.axes[1] * nx * (ny - 1) * planLevels);
    add(4, c.axes[2] * nx * ny * (nz - 1));
    // A cell has two crossing diagonals. For 4 x 3 x 3 with everything on this gives 2 * 3 * 2 * 3
    // = 36.
    add(3, c.diagonals[0] * 2 * (nx - 1) * (ny - 1) * xyLevels);
    add(5, c.diagonals[1] * 2 * (nx - 1) * (nz - 1) * xzPlanes);
    add(6, c.diagonals[2] * 2 * (ny - 1) * (nz - 1) * yzPlanes);
    EXPECT_EQ(m.Nodes.Count, nx * ny * nz);
    EXPECT_EQ(ByDirection(m), expected);
    EXPECT_EQ(m.Elems.Count, WizardMemberCount(p));
    // Every member is one cell long: its ends differ by at most one pitch.
    for (int e = 1; e <= m.Elems.Count; ++e) {
      const NodeRecord& a = m.Nodes.Rec[m.Elems.Rec[e].StartNode];
      const NodeRecord& b = m.Nodes.Rec[m.Elems.Rec[e].EndNode];
      EXPECT_LE(std::abs(a.X - b.X), 1000);
      EXPECT_LE(std::abs(a.Y - b.Y), 2000);
      EXPECT_LE(std::abs(a.Z - b.Z), 3000);
    }
  }
}

TEST(StructureWizard, OuterFacesOnlyPutXzDiagonalsInTheFirstAndLastYPlanes) {
  WizardParams p = Grid(2, 3, 2);
  p.ElemGen = {0, 0, 0};
  p.BrElemGen = {0, 1, 0};
  p.BrElem = 1;
  ModelTables m;
  ASSERT_FALSE(BuildWizardStructure(m, p, WizardMode::Replace, 1, kAcc));
  // Two diagonals in the one cell of each outer plane, at Y = 0 and Y = 4000; the plane at 2000
  // gets none.
  ASSERT_EQ(m.Elems.Count, 4);
  for (int e = 1; e <= 4; ++e) {
    const double y = m.Nodes.Rec[m.Elems.Rec[e].StartNode].Y;
    EXPECT_TRUE(y == 0 || y == 4000) << y;
  }
}

TEST(StructureWizard, ChecksRefuseInTheDialogsOrder) {
  ModelTables empty;
  struct Case {
    WizardParams p;
    bool adding;
    std::string message;
  };
  WizardParams zeroPitch = Grid(2, 1, 1);
  zeroPitch.Pit[0] = "0";
  // A count of 0 is reported as such even with a zero pitch, since the pitch matters only from two
  // lines of nodes up.
  WizardParams zeroLevels = Grid(1, 0, 1);
  zeroLevels.Pit[1] = "0";
  WizardParams badMaterial = Grid(2, 2, 2);
  badMaterial.ZaiNo[1] = "201";
  WizardParams unusedBadMaterial = badMaterial;
  unusedBadMaterial.ElemGen[1] = 0;
  // 10 * 10 * 10 is 1000 nodes, one too many. 9 * 10 * 11 is 990 and passes, so the members are
  // counted next: 880 + 891 + 900 = 2671. The last two cases show that a material number is
  // checked just for directions that get members.
  const std::vector<Case> cases{
      {Grid(1, 1, 1), false, ""},
      {zeroPitch, false, "段数が２段以上でピッチが０の条件があります。"},
      {zeroLevels, false, "段数が０段の条件があります。"},
      {Grid(10, 10, 10), false, "最大節点数(999)を越える条件ですので段数を減らしてください。"},
      {Grid(9, 10, 11), false, "最大要素数(999)を越える条件(2671)ですので段数を減らしてください。"},
      {Grid(10, 10, 9), false, "最大要素数(999)を越える条件(2420)ですので段数を減らしてください。"},
      {badMaterial, false, "材料番号は１～２００の範囲で設定してください。"},
      {unusedBadMaterial, false, ""},
  };
  for (const Case& c : cases) {
    const std::optional<std::string> got = CheckWizardParams(c.p, empty, c.adding);
    EXPECT_EQ(got.value_or(""), c.message);
  }
  // Adding counts the nodes already there.
  ModelTables some;
  // 990 + 10 = 1000 nodes when adding; when replacing, the old ten do not count. Members are
  // switched off so that their limit cannot interfere.
  some.Nodes.Count = 10;
  WizardParams nodesOnly = Grid(9, 10, 11);
  nodesOnly.ElemGen = {0, 0, 0};
  EXPECT_FALSE(CheckWizardParams(nodesOnly, empty, true));
  EXPECT_EQ(CheckWizardParams(nodesOnly, some, true).value_or(""),
            "最大節点数(999)を越える条件ですので段数を減らしてください。");
  EXPECT_FALSE(CheckWizardParams(nodesOnly, some, false));
}

// A model with supports, springs, joints and loads on every pattern.
ModelTables LoadedModel() {
  ModelTables m;
  WizardParams p = Grid(3, 1, 2);
  // EXPECT instead of ASSERT, because ASSERT returns without a value and cannot be used in a
  // function that returns the model.
  EXPECT_FALSE(BuildWizardStructure(m, p, WizardMode::Replace, 1, kAcc));
  m.Springs.Count = 1;
  m.Springs.EntryNode[1] = 4;
  m.Springs.K[4] = {1, 2, 3};
  m.Nodes.Rec[4].SupportKind = "バネ支持";
  m.Nodes.Rec[5].Mass = 50;
  m.Joints.Count = 1;
  m.Joints.Rec[1] = {};
  m.Joints.Rec[1].Node1 = 2;
  m.Joints.Rec[1].Node2 = 5;
  for (int pt = 1; pt <= kMaxLoadPatterns; ++pt) {
    PatternLoads& l = m.Patterns.Rec[pt].Loads;
    l.PointLoad[5] = {0, 0, -10.0 * pt};
    l.DistLoad[1] = {0, 0, -1.0 * pt};
    l.TrapCount = 1;
    l.TrapNodes[1] = {4, 6};
    l.TrapValues[1] = {1, 1, 1, 1, 1, 1};
    m.Patterns.Rec[pt].Name = "P" + std::to_string(pt);
  }
  // The working copy is kept equal to pattern 1, so the tests can see whether it is cleared along
  // with the table.
  m.PLoadWork.Loads = m.Patterns.Rec[1].Loads;
  return m;
}

TEST(StructureWizard, ReplacingLeavesNothingOnTheNewNumbersEvenWithLoadsKept) {
  ModelTables m = LoadedModel();
  WizardParams p = Grid(2, 2, 2);
  // Keeps the load patterns. The loads on single nodes and members must go all the same, since the
  // new grid reuses numbers such as 4 and 5 and would inherit them.
  p.LoadSet = 0;
  ASSERT_FALSE(BuildWizardStructure(m, p, WizardMode::Replace, 1, kAcc));
  EXPECT_EQ(m.Springs.Count, 0);
  EXPECT_EQ(m.Springs.K[4], (std::array<double, 3>{}));
  EXPECT_EQ(m.Joints.Count, 0);
  EXPECT_EQ(m.Nodes.Rec[5].Mass, 0);
  for (int pt = 1; pt <= kMaxLoadPatterns; ++pt) {
    const PatternLoads& l = m.Patterns.Rec[pt].Loads;
    EXPECT_EQ(l.PointLoad[5], (std::array<double, 3>{})) << pt;
    EXPECT_EQ(l.DistLoad[1], (std::array<double, 3>{})) << pt;
    EXPECT_EQ(l.TrapCount, 0) << pt;
    // The patterns themselves stay when the loads are kept.
    EXPECT_EQ(m.Patterns.Rec[pt].Name, "P" + std::to_string(pt));
  }
  EXPECT_EQ(m.PLoadWork.Loads.TrapCount, 0);
}

TEST(StructureWizard, ClearingLoadsResetsEveryPatternToTheDefaultAccelerations) {
  ModelTables m = LoadedModel();
  m.PLoadWork.InclinedBasis = 1;
  // Starts away from pattern 1 to show that clearing goes back to it.
  m.Patterns.Current = 7;
  WizardParams p = Grid(2, 1, 1);
  ASSERT_FALSE(BuildWizardStructure(m, p, WizardMode::Add, 1, {0.1, 0.2, -0.9}));
  for (int pt = 1; pt <= kMaxLoadPatterns; ++pt) {
    const LoadPatternRecord& r = m.Patterns.Rec[pt];
    EXPECT_EQ(r.Loads, PatternLoads{}) << pt;
    EXPECT_EQ(r.Name, "");
    EXPECT_EQ(r.GZ, -0.9);
    // The setting comes from the working copy, not from the pattern rows, which were left at their
    // default above.
    EXPECT_EQ(r.InclinedBasis, 1);
  }
  EXPECT_EQ(m.Patterns.Current, 1);
  EXPECT_EQ(m.Nodes.Rec[5].Mass, 0);
  // The support kinds and springs of the old nodes stay.
  EXPECT_EQ(m.Springs.K[4], (std::array<double, 3>{1, 2, 3}));
}

TEST(StructureWizard, AddingTheSameGridAgainChangesNoNodeOrMember) {
  ModelTables m;
  WizardParams p = Grid(3, 3, 3);
  p.BrElemGen = {1, 1, 1};
  p.LoadSet = 0;
  ASSERT_FALSE(BuildWizardStructure(m, p, WizardMode::Replace, 1, kAcc));
  // Copies of the whole tables, so that a changed number, support or angle fails the test as well
  // as a changed count.
  const NodeTable nodes = m.Nodes;
  const ElemTable elems = m.Elems;
  ASSERT_FALSE(BuildWizardStructure(m, p, WizardMode::Add, 1, kAcc));
  EXPECT_EQ(m.Nodes, nodes);
  EXPECT_EQ(m.Elems, elems);
}

TEST(StructureWizard, AddingMergesCoincidentNodesAndCutsMembersThroughNodes) {
  // An old member from (0,0,0) to (2000,0,0) with a free node 3 apart.
  ModelTables m;
  m.Nodes.Count = 3;
  m.Nodes.Rec[2].X = 2000;
  m.Nodes.Rec[3] = {0, 5000, 0, "自由", 0, ""};
  m.Elems.Count = 1;
  m.Elems.Rec[1] = {1, 2, 9, 15};
  for (int pt = 1; pt <= kMaxLoadPatterns; ++pt) m.Patterns.Rec[pt].Loads.DistLoad[1] = {0, 0, -2.0 * pt};
  // The joint sits at node 2 and names member 1 for its axes. After the cut, member 1 ends at node
  // 4, so the reference has to change.
  m.Joints.Count = 1;
  m.Joints.Rec[1].Node1 = 2;
  m.Joints.Rec[1].Node2 = 2;
  m.Joints.Rec[1].ReferenceFrame = "部材座標:1";
  // New nodes at x = 0, 1000 along the old member (y = z = 0); the first
  // merges into node 1, the second cuts the old member.
  WizardParams p = Grid(2, 1, 1);
  p.LoadSet = 0;
  p.ZaiNo[0] = "4";
  ASSERT_FALSE(BuildWizardStructure(m, p, WizardMode::Add, 1, kAcc));
  ASSERT_EQ(m.Nodes.Count, 4);
  EXPECT_EQ(m.Nodes.Rec[4].X, 1000);
  ASSERT_EQ(m.Elems.Count, 2);
  EXPECT_EQ(WizardEnds(m), (std::vector<std::pair<int, int>>{{1, 4}, {4, 2}}));
  for (int e = 1; e <= 2; ++e) {
    EXPECT_EQ(m.Elems.Rec[e].Material, 9);  // the old member wins over the new duplicate
    EXPECT_EQ(m.Elems.Rec[e].Angle, 15);
    for (int pt = 1; pt <= kMaxLoadPatterns; ++pt) {
      // Both parts keep the full load per unit length in each pattern.
      EXPECT_EQ(m.Patterns.Rec[pt].Loads.DistLoad[e], (std::array<double, 3>{0, 0, -2.0 * pt}));
    }
  }
  // The joint at node 2 takes the part that reaches it.
  EXPECT_EQ(m.Joints.Rec[1].ReferenceFrame, "部材座標:2");
}

TEST(StructureWizard, CutsBeyondTheMemberTableAreRefusedAndChangeNothing) {
  // Old members along every X line of a 10 x 8 x 8 grid, end to end: the
  // new nodes cut each into nine.
  ModelTables m;
  int n = 0;
  for (int z = 0; z < 8; ++z) {
    for (int y = 0; y < 8; ++y) {
      m.Nodes.Rec[++n] = {0, y * 1000.0, z * 1000.0, "自由", 0, ""};
      m.Nodes.Rec[++n] = {9000, y * 1000.0, z * 1000.0, "自由", 0, ""};
      m.Elems.Rec[++m.Elems.Count] = {static_cast<std::int16_t>(n - 1), static_cast<std::int16_t>(n), 1, 0};
    }
  }
  m.Nodes.Count = static_cast<std::int16_t>(n);
  const ModelTables before = m;
  WizardParams p = Grid(10, 8, 8, 1000, 1000, 1000);
  p.ElemGen = {1, 0, 0};
  // The first check passes: 128 + 640 nodes and 64 + 576 members are within 999. The cuts turn the
  // 64 old members into 576, and together with the 576 new ones that makes 1152.
  ASSERT_FALSE(CheckWizardParams(p, m, true));
  const std::optional<std::string> refusal = BuildWizardStructure(m, p, WizardMode::Add, 1, kAcc);
  ASSERT_TRUE(refusal);
  EXPECT_EQ(*refusal, "節点で要素を分割すると最大要素数(999)を越えますので作成できません。");
  EXPECT_EQ(m, before);
}

TEST(StructureWizard, NamesFollowTheGroupOrderAndTheQuestionComesOnlyForARealChange) {
  ModelTables m;
  WizardParams p = Grid(2, 2, 2);
  // X and Y members share row 1 under different names, so the order of writing decides which name
  // stays.
  p.ZaiNo = {"1", "1", "3"};
  p.ZaiMeisho = {"梁X", "梁Y", "柱"};
  // The rows are still unnamed, so filling them replaces nothing and needs no question.
  EXPECT_FALSE(WizardNamesReplaceExisting(m, p));
  WriteWizardNames(m, p);
  EXPECT_EQ(m.Materials.Rec[1].Name, "梁X");  // the X members win
  EXPECT_EQ(m.Materials.Rec[3].Name, "柱");
  EXPECT_EQ(m.Materials.Rec[4].Name, "");  // diagonals not chosen
  p.ZaiMeisho[2] = "柱2";
  EXPECT_TRUE(WizardNamesReplaceExisting(m, p));
}

}  // namespace
}  // namespace frame

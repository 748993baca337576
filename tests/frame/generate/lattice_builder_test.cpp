/*
 * Checks that a lattice of bars standing in for a wall is fitted into a frame bay, cutting the
 * frame members where the bars meet them. Bay supplies the frame, Grid turns its four corner nodes
 * into a 3 by 3 lattice, and Build supplies names, sections, load and mass; BuildLattice then
 * changes the model in place or returns a refusal text. The expected counts follow from the 3 by 3
 * division, so changing it means recalculating them.
 */
#include "frame/generate/lattice_builder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>

namespace frame {
namespace {

// A 4000 x 3000 bay in the plane Y = 0: columns 1-3 and 2-4, the top beam
// 3-4 and (optionally) the ground beam 1-2.
ModelTables Bay(bool groundBeam) {
  ModelTables m;
  m.Nodes.Count = 4;
  m.Nodes.Rec[1] = {0, 0, 0, "全固定", 0, ""};
  m.Nodes.Rec[2] = {4000, 0, 0, "全固定", 0, ""};
  m.Nodes.Rec[3] = {0, 0, 3000, "自由", 0, ""};
  m.Nodes.Rec[4] = {4000, 0, 3000, "自由", 0, ""};
  m.Elems.Rec[++m.Elems.Count] = {1, 3, 1, 0};
  m.Elems.Rec[++m.Elems.Count] = {2, 4, 1, 0};
  m.Elems.Rec[++m.Elems.Count] = {3, 4, 2, 0};
  if (groundBeam) m.Elems.Rec[++m.Elems.Count] = {1, 2, 2, 0};
  // Member 3 is the top beam; its load is what shows whether cutting a member passes the load to
  // its parts.
  for (int pt = 1; pt <= kMaxLoadPatterns; ++pt) m.Patterns.Rec[pt].Loads.DistLoad[3] = {0, 0, -5};
  m.PLoadWork.Loads = m.Patterns.Rec[1].Loads;
  return m;
}

// The totals are for the whole wall. Over nine cells they give -1000 and 100 kg per centre.
LatticeBuild Build(int serial) {
  LatticeBuild b;
  b.Material = {10, 11, 12};
  for (int k = 0; k < 3; ++k) b.Name[static_cast<std::size_t>(k)] = "壁" + LatticeSuffix(serial, k);
  b.WidthMm = {4000.0 / 3, 1000, 9};
  b.ThicknessMm = 9;
  b.Grade = {"SS400", 205000, {235, 235, 235, 135, 135}, 7.85, 0.3};
  b.TotalLoad = {0, 0, -9000};
  b.TotalMassKg = 900;
  return b;
}

// Nodes 1 to 4 must be the bay's corners. The last three arguments are the material numbers and
// must agree with those in Build.
LatticeGrid Grid(const ModelTables& m) {
  const LatticeCorners c = *OrderCorners(m, {1, 2, 3, 4});
  return *MakeLatticeGrid(c, 3, 3, 10, 11, 12);
}

TEST(LatticeBuilder, WallInAFrameBayJoinsTheFrameAndSharesMassAndLoad) {
  ModelTables m = Bay(true);
  ASSERT_FALSE(BuildLattice(m, Grid(m), Build(1), 1));
  // Nine cell centres plus three cutting points on each of the four sides make 21 new nodes.
  EXPECT_EQ(m.Nodes.Count, 4 + 21);
  // 4 frame members cut into 4 each, 24 bars.
  EXPECT_EQ(m.Elems.Count, 16 + 24);
  std::map<int, int> byMaterial;
  for (int e = 1; e <= m.Elems.Count; ++e) ++byMaterial[m.Elems.Rec[e].Material];
  EXPECT_EQ(byMaterial[10], 12);
  EXPECT_EQ(byMaterial[11], 12);
  EXPECT_EQ(byMaterial[12], 0);  // every edge bar runs along a frame member
  // The top beam's distributed load is on all four of its parts.
  int loaded = 0;
  for (int e = 1; e <= m.Elems.Count; ++e) loaded += m.Patterns.Rec[7].Loads.DistLoad[e][2] == -5 ? 1 : 0;
  EXPECT_EQ(loaded, 4);
  // Cell centres: 100 kg and -1000 each; every other new node free and unloaded.
  int centres = 0;
  for (int n = 5; n <= m.Nodes.Count; ++n) {
    const NodeRecord& r = m.Nodes.Rec[n];
    EXPECT_EQ(r.SupportKind, "自由");
    // The cutting points lie on the bay's outline and fail these strict comparisons, which leaves
    // the nine centres.
    const bool centre = r.X > 0 && r.X < 4000 && r.Z > 0 && r.Z < 3000;
    centres += centre ? 1 : 0;
    EXPECT_EQ(r.Mass, centre ? 100 : 0) << n;
    EXPECT_EQ(m.PLoadWork.Loads.PointLoad[n][2], centre ? -1000 : 0) << n;
    EXPECT_EQ(m.Patterns.Rec[1].Loads.PointLoad[n][2], centre ? -1000 : 0) << n;
  }
  EXPECT_EQ(centres, 9);
  // Every member joins two different nodes and no two join the same pair.
  std::map<std::pair<int, int>, int> pairs;
  for (int e = 1; e <= m.Elems.Count; ++e) {
    const ElemRecord& r = m.Elems.Rec[e];
    ASSERT_NE(r.StartNode, r.EndNode);
    // Ordering the two ends makes 3-4 and 4-3 the same key, so an overlapping bar drawn the other
    // way is caught as well.
    const std::pair<int, int> ends(std::min(r.StartNode, r.EndNode), std::max(r.StartNode, r.EndNode));
    EXPECT_EQ(++pairs[ends], 1);
  }
  const MaterialRecord& h = m.Materials.Rec[10];
  EXPECT_EQ(h.Name, "壁(格子01H)");
  EXPECT_EQ(h.SectionName, "平鋼");
  EXPECT_EQ(h.Size, "1333xt9");
  EXPECT_DOUBLE_EQ(h.A, 4000.0 / 3 * 9);
  // 729 is the thickness cubed, 9 x 9 x 9. The next line swaps the roles and cubes the width.
  EXPECT_DOUBLE_EQ(h.IyB, 4000.0 / 3 * 729 / 12);
  EXPECT_DOUBLE_EQ(h.IzB, 9 * std::pow(4000.0 / 3, 3) / 12);
  EXPECT_EQ(h.E, 205000);
  EXPECT_EQ(m.Materials.Rec[12].Size, "9xt9");
  EXPECT_DOUBLE_EQ(m.Materials.Rec[12].Ie, std::sqrt(81.0 / 12));
  EXPECT_EQ(NextLatticeSerial(m.Materials), 2);
}

// No member runs along the bottom side, so its four edge bars are created: 24 + 4 = 28 bars,
// beside three frame members cut into four.
TEST(LatticeBuilder, WithoutTheGroundBeamItsEdgeBarsStay) {
  ModelTables m = Bay(false);
  ASSERT_FALSE(BuildLattice(m, Grid(m), Build(3), 1));
  EXPECT_EQ(m.Nodes.Count, 4 + 21);
  EXPECT_EQ(m.Elems.Count, 12 + 28);
  EXPECT_EQ(m.Materials.Rec[12].Name, "壁(格子03E)");
}

TEST(LatticeBuilder, MassesFollowTheModelsMassUnitAndRefusalsChangeNothing) {
  ModelTables m = Bay(true);
  m.MassInNewton = 1;
  ASSERT_FALSE(BuildLattice(m, Grid(m), Build(1), 1));
  // Exactly one of the first and last new nodes is a cell centre, so the sum gives one cell's mass
  // whichever kind is numbered first.
  EXPECT_DOUBLE_EQ(m.Nodes.Rec[m.Nodes.Count].Mass + m.Nodes.Rec[5].Mass, 100 * 9.80665);

  ModelTables full = Bay(true);
  full.Elems.Count = 960;  // 960 + 40 lattice members reach the bound
  for (int e = 5; e <= 960; ++e) full.Elems.Rec[e] = {1, 2, 1, 0};
  const ModelTables before = full;
  EXPECT_EQ(BuildLattice(full, Grid(full), Build(1), 1).value_or(""), "最大要素数を越えますので格子壁は作成できません");
  EXPECT_EQ(full, before);
}

TEST(LatticeBuilder, SerialsAndSuffixes) {
  MatTable mats;
  EXPECT_EQ(NextLatticeSerial(mats), 1);
  mats.Rec[5].Name = "壁(格子07W)";
  mats.Rec[6].Name = "(格子12H)";
  // The highest serial found counts, not the last or the number of names, and the text before the
  // bracket does not matter: 7 and 12 give 13.
  EXPECT_EQ(NextLatticeSerial(mats), 13);
  EXPECT_EQ(LatticeSuffix(3, 0), "(格子03H)");
  // The serial keeps two digits, so 100 is written as 00.
  EXPECT_EQ(LatticeSuffix(100, 2), "(格子00E)");
}

}  // namespace
}  // namespace frame

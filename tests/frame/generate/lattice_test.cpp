/*
 * Takes four chosen nodes through to a lattice of bars: OrderCorners sorts them into a rectangle,
 * AutoDivisions picks the cell counts, MakeLatticeGrid turns corners and counts into points and
 * members, and FlatBarText words the bar section. The grid tests pass the result of OrderCorners
 * straight on to MakeLatticeGrid. Corners, points and members are counted from 1, which is why
 * sizes are compared after subtracting 1.
 */
#include "frame/generate/lattice.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <vector>

namespace frame {
namespace {

ModelTables Nodes(const std::vector<Point3>& points) {
  ModelTables m;
  // The count is raised before the write, so the first point lands in record 1 and the tests can
  // choose nodes by the numbers 1 to 4.
  for (const Point3& p : points) m.Nodes.Rec[++m.Nodes.Count] = {p[0], p[1], p[2], "自由", 0, ""};
  return m;
}

double Length(const LatticeGrid& g, const LatticeMember& e) {
  const Point3& a = g.Points[static_cast<std::size_t>(e.Start)];
  const Point3& b = g.Points[static_cast<std::size_t>(e.End)];
  return std::hypot(a[0] - b[0], a[1] - b[1], a[2] - b[2]);
}

TEST(Lattice, FloorCornersAreOrderedWhateverTheChoiceOrder) {
  const ModelTables m = Nodes({{3000, 2000, 0}, {0, 2000, 0}, {3000, 0, 0}, {0, 0, 0}});
  const std::array<std::array<int, 4>, 3> orders{{{1, 2, 3, 4}, {4, 3, 2, 1}, {2, 4, 1, 3}}};
  for (const auto& order : orders) {
    const std::optional<LatticeCorners> c = OrderCorners(m, order);
    ASSERT_TRUE(c);
    // P[1] is the origin corner, P[2] lies along the width W, P[3] along the height H and P[4]
    // opposite P[1], whichever order the nodes were picked in.
    EXPECT_EQ(c->P[1], (Point3{0, 0, 0}));
    EXPECT_EQ(c->P[2], (Point3{3000, 0, 0}));
    EXPECT_EQ(c->P[3], (Point3{0, 2000, 0}));
    EXPECT_EQ(c->P[4], (Point3{3000, 2000, 0}));
    EXPECT_EQ(c->W, 3000);
    EXPECT_EQ(c->H, 2000);
  }
}

TEST(Lattice, OnlyRectanglesAreAccepted) {
  const std::vector<std::vector<Point3>> refused{
      {{0, 0, 0}, {3000, 0, 100}, {0, 2000, 200}, {3000, 2000, 300}},     // four heights
      {{0, 0, 0}, {3000, 0, 0}, {1000, 2000, 0}, {4000, 2000, 0}},       // parallelogram
      {{0, 0, 0}, {2000, 1000, 0}, {2000, -1000, 0}, {4000, 0, 0}},      // rhombus
      {{0, 0, 0}, {3000, 0, 0}, {0, 2000, 0}, {3000, 2000.001, 0}},       // a side off by 1e-3
  };
  for (const auto& points : refused) EXPECT_FALSE(OrderCorners(Nodes(points), {1, 2, 3, 4}));
  // Being 1e-7 off still counts as a rectangle while 1e-3 does not, so the tolerance lies between
  // them. The next line refuses a good rectangle because choice 0 is not a node number.
  EXPECT_TRUE(OrderCorners(Nodes({{0, 0, 0}, {3000, 0, 0}, {0, 2000, 0}, {3000, 2000.0000001, 0}}), {1, 2, 3, 4}));
  EXPECT_FALSE(OrderCorners(Nodes({{0, 0, 0}, {3000, 0, 0}, {0, 2000, 0}, {3000, 2000, 0}}), {1, 2, 3, 0}));
}

TEST(Lattice, AutomaticDivisionsFollowTheSideRatio) {
  struct Case {
    double h, w;
    int t, nH, nW;
  };
  // The shorter side gets t cells and the longer one the odd number nearest to t times the side
  // ratio, an exact even value going down: 3 * 6000 / 3000 = 6 gives 5, but 6001 gives 7.
  const std::vector<Case> cases{
      {2000, 3000, 3, 3, 5}, {3000, 3000, 3, 3, 3}, {3000, 3000, 5, 5, 5}, {4000, 3000, 3, 3, 3},
      {3000, 6000, 3, 3, 5}, {3000, 6001, 3, 3, 7}, {6000, 3000, 3, 5, 3}, {3000, 4800, 5, 5, 7},
      {3000, 4801, 5, 5, 9},
  };
  for (const Case& c : cases) {
    const LatticeDivisions d = AutoDivisions(c.h, c.w, c.t);
    EXPECT_EQ(d.NH, c.nH) << c.h << " " << c.w;
    EXPECT_EQ(d.NW, c.nW) << c.h << " " << c.w;
  }
}

TEST(Lattice, FloorGridHasItsCountsPitchesAndFlatBars) {
  const ModelTables m = Nodes({{0, 0, 0}, {3000, 0, 0}, {0, 2000, 0}, {3000, 2000, 0}});
  const LatticeCorners c = *OrderCorners(m, {1, 2, 3, 4});
  const std::optional<LatticeGrid> g = MakeLatticeGrid(c, 3, 5, 11, 12, 13);
  ASSERT_TRUE(g);
  // 15 cell centres, 2 * 3 + 2 * 5 bar ends on the edges and 4 corners make 35 points.
  EXPECT_EQ(g->Points.size() - 1, 35u);
  ASSERT_EQ(g->Members.size() - 1, 58u);
  EXPECT_EQ(g->Cells, 15);
  // Cell centres at half pitches, numbered down the rows of each column.
  EXPECT_EQ(g->Points[1], (Point3{300, 2000.0 / 6, 0}));
  EXPECT_EQ(g->Points[4][0], 900);
  std::map<int, int> byMaterial;
  std::map<int, int> atCentre;
  for (std::size_t e = 1; e < g->Members.size(); ++e) {
    const LatticeMember& mem = g->Members[e];
    ++byMaterial[mem.Material];
    EXPECT_EQ(mem.Angle, 0);
    // Every bar is a whole or a half pitch of its direction.
    const double len = Length(*g, mem);
    // Members come as 20 H bars, 18 W bars, 8 edge pieces along H and 12 along W. Edge pieces
    // share material 13, so the member number has to tell their direction.
    const double pitch = mem.Material == 11 || (mem.Material == 13 && e <= 20 + 18 + 8) ? 2000.0 / 3 : 600;
    EXPECT_TRUE(std::abs(len - pitch) < 1e-9 || std::abs(len - pitch / 2) < 1e-9) << e << " " << len;
    for (int end : {mem.Start, mem.End}) {
      if (end <= g->Cells) ++atCentre[end];
    }
  }
  EXPECT_EQ(byMaterial[11], 5 * 4);  // nW columns of nH + 1 pieces
  EXPECT_EQ(byMaterial[12], 3 * 6);  // nH rows of nW + 1 pieces
  EXPECT_EQ(byMaterial[13], 2 * 4 + 2 * 6);
  // Two H pieces and two W pieces meet at a cell centre.
  for (int cell = 1; cell <= g->Cells; ++cell) EXPECT_EQ(atCentre[cell], 4) << cell;
  // The edges close: every point lies in the rectangle.
  for (std::size_t k = 1; k < g->Points.size(); ++k) {
    EXPECT_GE(g->Points[k][0], 0);
    EXPECT_LE(g->Points[k][0], 3000);
    EXPECT_GE(g->Points[k][1], 0);
    EXPECT_LE(g->Points[k][1], 2000);
  }
  EXPECT_EQ(FlatBarText(3000.0 / 5, 9), "平鋼600xt9");
  EXPECT_EQ(FlatBarText(2000.0 / 3, 9), "平鋼667xt9");
  EXPECT_EQ(FlatBarText(9, 9), "平鋼9xt9");
  EXPECT_EQ(FlatBarText(12.5, 4.5), "平鋼13xt4.5");
}

TEST(Lattice, VerticalWallBarsAreTurnedAndCountsAreGuarded) {
  const ModelTables m = Nodes({{0, 0, 0}, {4000, 0, 0}, {0, 0, 3000}, {4000, 0, 3000}});
  const LatticeCorners c = *OrderCorners(m, {4, 3, 2, 1});
  EXPECT_EQ(c.P[2], (Point3{4000, 0, 0}));
  EXPECT_EQ(c.P[3], (Point3{0, 0, 3000}));
  const std::optional<LatticeGrid> g = MakeLatticeGrid(c, 3, 3, 1, 2, 3);
  ASSERT_TRUE(g);
  EXPECT_EQ(g->Members[1].Angle, 90);   // an H bar
  EXPECT_EQ(g->Members[13].Angle, 90);  // a W bar
  EXPECT_EQ(g->Points.size() - 1, 25u);
  EXPECT_EQ(g->Members.size() - 1, 40u);
  EXPECT_FALSE(MakeLatticeGrid(c, 0, 3, 1, 2, 3));
  EXPECT_FALSE(MakeLatticeGrid(c, -2, 3, 1, 2, 3));
  // A grid has (nH + 2) * (nW + 2) points, here 32 * 32.
  EXPECT_FALSE(MakeLatticeGrid(c, 30, 30, 1, 2, 3));  // 1024 points
  EXPECT_TRUE(MakeLatticeGrid(c, 1, 1, 1, 2, 3));
}

}  // namespace
}  // namespace frame

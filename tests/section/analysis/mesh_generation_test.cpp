// Mesh generation on the mesh tables, against meshes worked out by hand
// from the steps (boundary nodes, each boundary cell's trace with its
// border walk, dropped points and whole-cell test, the ear cutting, the
// pairing passes, the inner fill, the evening of small elements); the
// exact cut and the pairing that takes every triangle in, where the steps
// in whole degrees fail; the elements that would fold; the failures named
// with their cell; the limits and the stop; and random outlines whose
// elements fill the outline exactly.
//
// The hand-worked outlines lie on a 1 mm grid with every coordinate a
// multiple of 0.25 mm; node and element numbers are those of the tables.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <memory>
#include <numbers>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "section/analysis/boundary_cell_mesh.h"
#include "section/analysis/mesh_generation.h"
#include "section/analysis/section_calculation.h"

namespace section {
namespace {

using Loop = std::vector<std::pair<double, double>>;
__extension__ typedef __int128 Int128Like;

std::int32_t Units(double mm) { return static_cast<std::int32_t>(std::lround(mm * kIntScale)); }

struct HandMesh {
  std::unique_ptr<SectionMesh> m = std::make_unique<SectionMesh>();
  OutlineShape shape;
};

// The outline polyline (each loop closed by its first point again) and the
// grid lines, in mm, as grid placement leaves them; the shape's lines for
// the ray test.
HandMesh Tables(const std::vector<Loop>& loops, const std::vector<double>& gx, const std::vector<double>& gy) {
  HandMesh h;
  SectionMesh& m = *h.m;
  for (size_t k = 0; k < gx.size(); ++k) m.GridX[static_cast<std::ptrdiff_t>(k)] = Units(gx[k]);
  for (size_t k = 0; k < gy.size(); ++k) m.GridY[static_cast<std::ptrdiff_t>(k)] = Units(gy[k]);
  m.GridNX = static_cast<std::int32_t>(gx.size()) - 1;
  m.GridNY = static_cast<std::int32_t>(gy.size()) - 1;
  std::int32_t k = 0;
  for (const Loop& loop : loops) {
    for (size_t i = 0; i <= loop.size(); ++i) {
      const auto& p = loop[i % loop.size()];
      ++k;
      m.Outline[k] = {Units(p.first), Units(p.second), i == loop.size() ? -k : k};
      if (i < loop.size()) {
        const auto& q = loop[(i + 1) % loop.size()];
        h.shape.lines.push_back({p.first, p.second, q.first, q.second});
      }
    }
  }
  m.OutlinePtCnt = k;
  m.LoopCnt = static_cast<std::int32_t>(loops.size());
  return h;
}

struct Node {
  double x, y;
  std::int32_t no;
};

void ExpectNodes(const SectionMesh& m, const std::vector<Node>& nodes) {
  ASSERT_EQ(m.NodeCnt, static_cast<std::int32_t>(nodes.size()));
  for (size_t k = 0; k < nodes.size(); ++k) {
    SCOPED_TRACE("node " + std::to_string(k + 1));
    const MeshNode& n = m.Nodes[static_cast<std::ptrdiff_t>(k) + 1];
    EXPECT_EQ(n.x, Units(nodes[k].x));
    EXPECT_EQ(n.y, Units(nodes[k].y));
    EXPECT_EQ(n.no, nodes[k].no);
  }
}

void ExpectElements(const SectionMesh& m, const std::vector<std::array<std::int32_t, 4>>& elements) {
  ASSERT_EQ(m.ElemCnt, static_cast<std::int32_t>(elements.size()));
  for (size_t e = 0; e < elements.size(); ++e) {
    const auto& n = m.Elems[static_cast<std::ptrdiff_t>(e) + 1].node;
    EXPECT_EQ((std::array<std::int32_t, 4>{n[1], n[2], n[3], n[4]}), elements[e]) << "element " << e + 1;
  }
}

double AreaMm2(const SectionMesh& m) {
  double a = 0;
  for (std::int32_t e = 1; e <= m.ElemCnt; ++e) a += MeshElemArea(m, e);
  return a / (kIntScale * kIntScale);
}

// A 3 x 2 rectangle on a 1 mm grid with its lower-left corner chamfered
// from (0, 0.5) to (0.5, 0) and the top-right cell cut out as a notch:
//
//   2 +-----+-----+
//     |     |     |  notch
//   1 +-----+-----+-----+
//     |     |     |     |
//     \_____+-----+-----+
//   0 0.5   1     2     3
TEST(MeshGeneration, HandWorkedChamferedLShape) {
  HandMesh h = Tables({{{0.5, 0}, {3, 0}, {3, 1}, {2, 1}, {2, 2}, {0, 2}, {0, 0.5}}}, {0, 1, 2, 3}, {0, 1, 2});
  SectionMesh& m = *h.m;
  MakeBndNodes(m, h.shape, 0.001);
  EXPECT_EQ(m.MeshErr, 0);
  EXPECT_EQ(m.BndNodeCnt, 12);
  // Loop order from the first outline point; each segment's crossings in
  // order from its start, its end left to the next segment; the closing
  // node on node 1.
  const std::vector<Node> boundary = {{0.5, 0, 1}, {1, 0, 2}, {2, 0, 3}, {3, 0, 4},   {3, 1, 5},   {2, 1, 6},
                                      {2, 2, 7},   {1, 2, 8}, {0, 2, 9}, {0, 1, 10}, {0, 0.5, 11}, {0.5, 0, -12}};
  m.NodeCnt = m.BndNodeCnt;
  ExpectNodes(m, boundary);

  const MeshRun run = MakeMesh(m, h.shape, 0.001);
  ASSERT_EQ(run.status, MeshStatus::Done) << run.message;
  // Cell (0, 0) makes the corner node 13 at (1, 1); the chain 1, 2, 13, 10,
  // 11 and the closing node 12 standing for 1 has six points: ear cutting
  // from the shortest side cuts (11, 1, 2), then (13, 10, 11), leaving
  // (2, 13, 11). The last has no outline side and two neighbours: the
  // second pass takes the convex quadrilateral of the shorter diagonal,
  // (11, 1, 2, 13); (13, 10, 11) is left with its outline side 10-11 and
  // becomes (13, 10, 14, 11) with node 14 at the middle of that side. The
  // notch cell (2, 1) follows 5, 6, 7 and drops 7 and 6 again, which run
  // back along its border: back at its start alone, it holds no part (a
  // walk round the cell from there would make a corner node at (3, 2),
  // find no outline above the cell's middle and drop that node again: the
  // same tables). Every other cell is one whole element.
  std::vector<Node> nodes = boundary;
  nodes.push_back({1, 1, 13});
  nodes.push_back({0, 0.75, 14});
  ExpectNodes(m, nodes);
  ExpectElements(m, {{11, 1, 2, 13}, {13, 10, 14, 11}, {9, 10, 13, 8}, {13, 2, 3, 6}, {7, 8, 13, 6}, {4, 5, 6, 3}});
  EXPECT_DOUBLE_EQ(AreaMm2(m), 6 - 1 - 0.125);
  // Centres: the mean of the four corners.
  EXPECT_DOUBLE_EQ(m.Elems[1].cx, (Units(0) + Units(0.5) + Units(1) + Units(1)) / 4.0);
  EXPECT_DOUBLE_EQ(m.Elems[1].cy, (Units(0.5) + Units(0) + Units(0) + Units(1)) / 4.0);
  EXPECT_EQ(m.MeshErr, 0);
  EXPECT_EQ(m.MeshStop, 0);
}

// A 3 x 3 square on a 1 mm grid: the eight cells along the outline each
// trace their four corners (the corner nodes 14..17 made on the way), and
// the middle cell, which no outline touches, is filled from the corner
// nodes in the second phase.
TEST(MeshGeneration, HandWorkedSquareWithAnInnerCell) {
  HandMesh h = Tables({{{0, 0}, {3, 0}, {3, 3}, {0, 3}}}, {0, 1, 2, 3}, {0, 1, 2, 3});
  SectionMesh& m = *h.m;
  MakeBndNodes(m, h.shape, 0.001);
  ASSERT_EQ(m.BndNodeCnt, 13);
  const MeshRun run = MakeMesh(m, h.shape, 0.001);
  ASSERT_EQ(run.status, MeshStatus::Done) << run.message;
  ExpectNodes(m, {{0, 0, 1}, {1, 0, 2}, {2, 0, 3}, {3, 0, 4}, {3, 1, 5},  {3, 2, 6},  {3, 3, 7},  {2, 3, 8}, {1, 3, 9},
                  {0, 3, 10}, {0, 2, 11}, {0, 1, 12}, {0, 0, -13}, {1, 1, 14}, {1, 2, 15}, {2, 1, 16}, {2, 2, 17}});
  ExpectElements(m, {{12, 1, 2, 14},
                     {15, 11, 12, 14},
                     {10, 11, 15, 9},
                     {14, 2, 3, 16},
                     {17, 8, 9, 15},
                     {4, 5, 16, 3},
                     {16, 5, 6, 17},
                     {7, 8, 17, 6},
                     {14, 16, 17, 15}});
  EXPECT_DOUBLE_EQ(AreaMm2(m), 9);
}

// A 3 x 2 rectangle with a V notch from (2, 2) down to (1.5, 1) and up to
// (1, 2), whose tip lies on the grid line y = 1 between two vertical lines.
// The cell below the tip is a pentagon: three triangles, one of them on the
// outline, split at the middle (1.5, 0) of its outline side and paired into
// two. The cell above holds two parts that meet at the tip: the trace
// arriving at the tip from (2, 2) goes on along the border (it comes first
// turning clockwise from the way back), closing the right part by the
// corner node 14 at (2, 1); the left part then closes where its walk along
// the bottom reaches the tip, whose next outline node is its first. Each
// part is a triangle on the outline, made an element with a node at the
// middle of its outline side.
TEST(MeshGeneration, HandWorkedVNotchWithTwoPartsInOneCell) {
  HandMesh h = Tables({{{0, 0}, {3, 0}, {3, 2}, {2, 2}, {1.5, 1}, {1, 2}, {0, 2}}}, {0, 1, 2, 3}, {0, 1, 2});
  SectionMesh& m = *h.m;
  MakeBndNodes(m, h.shape, 0.001);
  ASSERT_EQ(m.BndNodeCnt, 12);
  const MeshRun run = MakeMesh(m, h.shape, 0.001);
  ASSERT_EQ(run.status, MeshStatus::Done) << run.message;
  ExpectNodes(m, {{0, 0, 1},   {1, 0, 2},    {2, 0, 3},       {3, 0, 4},  {3, 1, 5},  {3, 2, 6},
                  {2, 2, 7},   {1.5, 1, 8},  {1, 2, 9},       {0, 2, 10}, {0, 1, 11}, {0, 0, -12},
                  {1, 1, 13},  {2, 1, 14},   {1.5, 0, 15},    {1.75, 1.5, 16}, {1.25, 1.5, 17}});
  ExpectElements(m, {{11, 1, 2, 13},
                     {10, 11, 13, 9},
                     {8, 15, 3, 14},
                     {2, 15, 8, 13},
                     {14, 7, 16, 8},
                     {13, 8, 17, 9},
                     {4, 5, 14, 3},
                     {6, 7, 14, 5}});
  EXPECT_DOUBLE_EQ(AreaMm2(m), 6 - 0.5);
}

// A cell whose chain closes as the whole cell is judged by whether its
// middle lies inside the polygon of the boundary nodes, exactly. A ray
// through the outline's elements counted two points where one side meets
// another straight above the middle (the ridge of a roof over a square;
// a re-entrant corner and the end of the top side above it, as in a sharp
// angle) and left the cell out; a cell in a hole stays outside.
TEST(MeshGeneration, AWholeCellIsJudgedByTheOutlineItself) {
  struct Case {
    const char* name;
    std::vector<Loop> loops;
    std::vector<double> gx, gy;
    double area;
  };
  const Case cases[] = {
      {"a square under a roof", {{{0, 0}, {1, 0}, {1, 1}, {0.5, 2}, {0, 1}}}, {0, 1}, {0, 1, 2}, 1.5},
      {"a notch's corner above the middle",
       {{{0, 0}, {4, 0}, {4, 1.5}, {2, 1.5}, {2, 4}, {0, 4}}},
       {0, 1, 3, 4},
       {0, 1, 1.5, 4},
       4 * 1.5 + 2 * 2.5},
      {"a square hole on the grid lines", {{{0, 0}, {3, 0}, {3, 3}, {0, 3}}, {{1, 1}, {1, 2}, {2, 2}, {2, 1}}}, {0, 1, 2, 3},
       {0, 1, 2, 3}, 8},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    HandMesh h = Tables(c.loops, c.gx, c.gy);
    SectionMesh& m = *h.m;
    MakeBndNodes(m, h.shape, 0.001);
    const MeshRun run = MakeMesh(m, h.shape, 0.001);
    ASSERT_EQ(run.status, MeshStatus::Done) << run.message;
    EXPECT_DOUBLE_EQ(AreaMm2(m), c.area);
  }
}

// The area of the loops (holes clockwise, negative), mm2.
double LoopsAreaMm2(const std::vector<Loop>& loops) {
  double twice = 0;
  for (const Loop& l : loops)
    for (size_t i = 0; i < l.size(); ++i) {
      const auto& p = l[i];
      const auto& q = l[(i + 1) % l.size()];
      twice += p.first * q.second - q.first * p.second;
    }
  return twice / 2;
}

// Two cells of a 3 x 3 mm square with a hole, each holding a part of the
// section that a trace without the rules for touching and shared points
// loses or meshes twice; the mesh is made and fills the outline (to the
// rounding of the crossing points).
TEST(MeshGeneration, CellsWhereAHoleTouchesOrMeetsAPartAtACorner) {
  struct Case {
    const char* name;
    std::vector<Loop> loops;
  };
  const Case cases[] = {
      // The hole's side from (1.7, 2.5) to (1.3, 0.5) crosses the cell
      // (1, 1) from (1.6, 2) to (1.4, 1), the hole lying west of it; its
      // corner (1, 2) touches the cell's top-left corner from the hole's
      // side. A walk round the border from that corner would take in the
      // part east of the crossing once more and the hole with it.
      {"a hole's corner touching the cell", {{{0, 0}, {3, 0}, {3, 3}, {0, 3}}, {{1.7, 2.5}, {1.3, 0.5}, {0.5, 1.5}, {1, 2}}}},
      // The hole's corner (2, 1) on the cell's bottom-right corner, its two
      // sides crossing the cell to (1.7, 2) and (1, 1.6); the outline's cut
      // x + y = 2.3 crosses the cell's lower-left corner. The part below the
      // hole, traced first from the cut, walks onto the hole's corner; the
      // part east of the hole then still follows the hole's side to it.
      {"a hole's corner where two parts meet",
       {{{2.3, 0}, {3, 0}, {3, 3}, {0, 3}, {0, 2.3}}, {{1.55, 2.5}, {2, 1}, {0.5, 1.9}}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    HandMesh h = Tables(c.loops, {0, 1, 2, 3}, {0, 1, 2, 3});
    SectionMesh& m = *h.m;
    MakeBndNodes(m, h.shape, 0.001);
    const MeshRun run = MakeMesh(m, h.shape, 0.001);
    ASSERT_EQ(run.status, MeshStatus::Done) << run.message;
    // Crossing points and nodes at a side's middle rounded to the unit:
    // half a unit along some 20 mm of outline.
    EXPECT_NEAR(AreaMm2(m), LoopsAreaMm2(c.loops), 20 * 0.5 / kIntScale);
  }
}

TEST(MeshGeneration, AThinPartBesideACurveIsCutIntoTrianglesThatTurnLeft) {
  // The sliver of a cell between its left side and a hole's chords (the
  // pipe 114.3 x 6 at accuracy 11): in whole degrees the diagonal from the
  // top-left corner to the middle chord point runs along the left side, and
  // the ear at that corner would hold the chord point and leave a triangle
  // turned over. The other ear is cut.
  const std::vector<ChainPoint> chain = {{-2557500, 0, 831, true},
                                         {-2557135, 43195, 832, true},
                                         {-2556070, 85250, 833, true},
                                         {-2557500, 85250, 1387, false},
                                         {-2557500, 0, 831, true}};
  std::vector<ChainTriangle> triangles;
  ASSERT_TRUE(CutIntoTriangles(chain, triangles));
  ASSERT_EQ(triangles.size(), 2u);
  EXPECT_EQ(triangles[0].node, (std::array<std::int32_t, 3>{832, 833, 1387}));
  EXPECT_EQ(triangles[1].node, (std::array<std::int32_t, 3>{831, 832, 1387}));
}

TEST(MeshGeneration, ATraceWalkedClockwiseFailsTheEarCutting) {
  // Four corners clockwise (a part of a hole traced on its own): every
  // vertex turns right, no ear is ever cut, and the cycle bound ends it.
  std::vector<ChainPoint> chain = {{0, 0, 1}, {0, 10, 2}, {10, 10, 3}, {10, 0, 4}, {0, 0, 1}};
  std::vector<ChainTriangle> triangles;
  EXPECT_FALSE(CutIntoTriangles(chain, triangles));
  std::reverse(chain.begin(), chain.end());
  ASSERT_TRUE(CutIntoTriangles(chain, triangles));
  EXPECT_EQ(triangles.size(), 2u);
}

// Twice the signed area of a triangle of the cut, from the chain's points.
Int128Like TwiceTriangle(const std::vector<ChainPoint>& chain, const ChainTriangle& t) {
  std::array<const ChainPoint*, 3> p{};
  for (size_t k = 0; k < 3; ++k)
    for (const ChainPoint& q : chain)
      if (q.node == t.node[k]) p[k] = &q;
  for (const ChainPoint* q : p)
    if (q == nullptr) return 0;
  return (static_cast<Int128Like>(p[1]->x) - p[0]->x) * (static_cast<Int128Like>(p[2]->y) - p[0]->y) -
         (static_cast<Int128Like>(p[1]->y) - p[0]->y) * (static_cast<Int128Like>(p[2]->x) - p[0]->x);
}

// Twice the area of the closed chain (last point = first).
Int128Like TwiceChain(const std::vector<ChainPoint>& chain) {
  Int128Like twice = 0;
  for (size_t k = 0; k + 1 < chain.size(); ++k)
    twice += static_cast<Int128Like>(chain[k].x) * chain[k + 1].y - static_cast<Int128Like>(chain[k + 1].x) * chain[k].y;
  return twice;
}

TEST(MeshGeneration, APartThatWholeDegreesCannotCutIsCutByExactTurns) {
  struct Case {
    const char* name;
    std::vector<ChainPoint> chain;
    std::vector<ChainPoint> part;  // the chain without what has no area
  };
  // The sliver of the pipe 318.5 x 6.9 at accuracy 15 and factor 4 between
  // the grid line through its hole's leftmost point and the hole's chords,
  // 0 to 0.04 mm wide: its sides run within a degree of the vertical, and
  // no ear is ever cut in whole degrees.
  const std::vector<ChainPoint> sliver = {{-7615523, -173125, 1829, true}, {-7616348, -132453, 1830, true},
                                          {-7616988, -88305, 1831, true},  {-7617372, -44153, 1832, true},
                                          {-7617500, 0, 1833, true},       {-7617500, -173125, 3013, false},
                                          {-7615523, -173125, 1829, true}};
  // The pipe 60.5 x 3.2 at accuracy 18 and factor 5: the hole's chords run
  // along the cell's left side (within the tolerance of its grid line) and
  // then off it; the chain starts on that side, where the material lies
  // outside the cell, and comes back down it: a spike of no area.
  const std::int32_t x0 = -1352500;
  const std::vector<ChainPoint> spike = {{x0, 5591, 2381, true},         {x0, 11181, 2382, true},
                                         {x0 + 104, 16772, 2383, true},  {x0 + 185, 22362, 2384, true},
                                         {x0 + 282, 27602, 2385, true},  {x0, 27602, 3828, false},
                                         {x0, 11181, 2382, true},        {x0, 5591, 2381, true}};
  const Case cases[] = {{"a sliver beside a grid line", sliver, sliver},
                        {"a spike up and down the border", spike,
                         {spike[1], spike[2], spike[3], spike[4], spike[5], spike[1]}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<ChainTriangle> triangles;
    EXPECT_FALSE(CutIntoTriangles(c.chain, triangles));
    ASSERT_TRUE(CutIntoTrianglesExactly(c.chain, triangles));
    EXPECT_EQ(triangles.size(), c.part.size() - 3);
    Int128Like twice = 0;
    for (const ChainTriangle& t : triangles) {
      EXPECT_GT(TwiceTriangle(c.part, t), 0);
      twice += TwiceTriangle(c.part, t);
    }
    EXPECT_TRUE(twice == TwiceChain(c.part));
  }
}

// The lower-left cell of the ellipse 200 x 100 of 720 lines at accuracy 1
// (x 0..28.57, y 0..25 mm): 30 boundary nodes along the curve and the
// cell's top-right corner. The cut in whole degrees makes a fan of fans,
// and the pairing passes join its triangles off the outline two by two
// until one is left whose neighbours are all taken. Here the boundary
// nodes are numbered 1..30, the corner node 31.
struct FanCell {
  std::unique_ptr<SectionMesh> m = std::make_unique<SectionMesh>();
  std::vector<ChainPoint> chain;
};
FanCell EllipseCell() {
  static constexpr std::int32_t xy[][2] = {
      {669873, 1250000},  {691854, 1231154},  {714163, 1212405},  {736799, 1193754},  {759760, 1175202},
      {783043, 1156751},  {806647, 1138402},  {830571, 1120158},  {854812, 1102018},  {879369, 1083984},
      {904240, 1066059},  {929422, 1048243},  {954915, 1030537},  {980716, 1012943},  {1006822, 995462},
      {1033233, 978096},  {1059946, 960846},  {1086959, 943713},  {1114270, 926699},  {1141877, 909804},
      {1169778, 893031},  {1197970, 876380},  {1226452, 859852},  {1255221, 843450},  {1284276, 827173},
      {1313613, 811024},  {1343231, 795004},  {1373128, 779114},  {1403301, 763354},  {1428571, 750384},
      {1428571, 1250000}};
  FanCell c;
  for (std::int32_t n = 1; n <= 31; ++n) {
    c.m->Nodes[n] = {xy[n - 1][0], xy[n - 1][1], n};
    c.chain.push_back({xy[n - 1][0], xy[n - 1][1], n, n <= 30});
  }
  c.chain.push_back(c.chain.front());
  c.m->BndNodeCnt = 30;
  c.m->NodeCnt = 31;
  return c;
}

// Every element of the tables turns left at every corner (none folds in
// the calculation); twice their area.
Int128Like CheckedTwiceArea(const SectionMesh& m) {
  Int128Like twice = 0;
  for (std::int32_t e = 1; e <= m.ElemCnt; ++e) {
    const auto& n = m.Elems[e].node;
    EXPECT_FALSE(MeshElementFolds(m, {n[1], n[2], n[3], n[4]})) << "element " << e;
    for (int k = 1; k <= 4; ++k) {
      const MeshNode& p = m.Nodes[n[static_cast<size_t>(k)]];
      const MeshNode& q = m.Nodes[n[static_cast<size_t>(k % 4 + 1)]];
      twice += static_cast<Int128Like>(p.x) * q.y - static_cast<Int128Like>(q.x) * p.y;
    }
  }
  return twice;
}

TEST(MeshGeneration, EveryTriangleOfAPartBecomesPartOfAnElement) {
  FanCell c = EllipseCell();
  SectionMesh& m = *c.m;
  MeshRunState run(m, 0.001);
  std::vector<ChainTriangle> triangles;
  ASSERT_TRUE(CutIntoTriangles(c.chain, triangles));
  ASSERT_EQ(triangles.size(), 29u);
  EXPECT_EQ(PairTriangles(run, triangles), PairOutcome::NoNeighbour);
  run.DropElementsAfter(0);
  run.DropNodesAfter(31);
  // The exact cut, by the largest smallest angle, joins points of the
  // curve by sides off the outline, and two of its triangles off the
  // outline both need the same third: it cannot be paired whole, and
  // nothing is made. The fan of fans and the fan from the corner can.
  std::vector<ChainTriangle> exact;
  ASSERT_TRUE(CutIntoTrianglesExactly(c.chain, exact));
  EXPECT_EQ(PairTrianglesFully(run, exact), PairOutcome::NoNeighbour);
  EXPECT_EQ(m.ElemCnt, 0);
  EXPECT_EQ(m.NodeCnt, 31);
  std::vector<std::vector<ChainTriangle>> cuts(2);
  ASSERT_TRUE(CutIntoTriangles(c.chain, cuts[0]));
  ASSERT_TRUE(CutIntoFan(c.chain, 30, cuts[1]));
  // A node put at the middle of an outline side is rounded to the unit:
  // it moves off the side by less than a unit, which changes twice the area
  // by less than the side's length.
  double curve = 0;
  for (size_t k = 0; k + 1 < 30; ++k)
    curve += std::hypot(static_cast<double>(c.chain[k + 1].x) - c.chain[k].x, static_cast<double>(c.chain[k + 1].y) - c.chain[k].y);
  for (const auto& cut : cuts) {
    ASSERT_EQ(PairTrianglesFully(run, cut), PairOutcome::Done);
    EXPECT_LE(std::abs(static_cast<double>(CheckedTwiceArea(m) - TwiceChain(c.chain))), curve);
    EXPECT_GE(m.ElemCnt, 15);  // 29 triangles, at most two to an element
    run.DropElementsAfter(0);
    run.DropNodesAfter(31);
  }
}

TEST(MeshGeneration, ATriangleOnTheOutlineTakesInANeighbourOnEachSide) {
  // The triangle (1, 2, 10) on the outline side 1-2 between two corners
  // of the cell whose triangles have no side on the outline: it is split at
  // the middle of its outline side and each half joined with one of them.
  //
  //   12 (0, 4)      11 (4, 4)
  //       \   10 (2, 2)   /
  //        1 (0, 0) -- 2 (4, 0)
  auto mesh = std::make_unique<SectionMesh>();
  SectionMesh& m = *mesh;
  const std::int32_t xy[][3] = {{1, 0, 0}, {2, 400000, 0}, {10, 200000, 200000}, {11, 400000, 400000}, {12, 0, 400000}};
  for (const auto& p : xy) m.Nodes[p[0]] = {p[1], p[2], p[0]};
  m.BndNodeCnt = 2;
  m.NodeCnt = 12;
  MeshRunState run(m, 0.001);
  const std::vector<ChainTriangle> tris = {{{1, 2, 10}, {true, true, false}},
                                           {{2, 11, 10}, {true, false, false}},
                                           {{1, 10, 12}, {true, false, false}}};
  ASSERT_EQ(PairTrianglesFully(run, tris), PairOutcome::Done);
  ASSERT_EQ(m.NodeCnt, 13);
  EXPECT_EQ(m.Nodes[13].x, 200000);
  EXPECT_EQ(m.Nodes[13].y, 0);
  // Each half with its neighbour makes a convex quadrilateral.
  ExpectElements(m, {{10, 12, 1, 13}, {2, 11, 10, 13}});
  // The part: the square 8 x 8 mm less the notch down to (4, 4) mm.
  EXPECT_TRUE(CheckedTwiceArea(m) == 2 * (Int128Like{400000} * 400000 - Int128Like{400000} * 200000 / 2));

  // A triangle off the outline with two corner triangles beyond two of its
  // sides: one of them can be joined with it, the other with nothing.
  auto other = std::make_unique<SectionMesh>();
  SectionMesh& o = *other;
  const std::int32_t pts[][3] = {{1, 0, 0}, {2, 400000, 0}, {20, 200000, 100000}, {21, 300000, 300000},
                                 {22, 100000, 300000}, {23, 400000, 400000}, {24, 0, 400000}};
  for (const auto& p : pts) o.Nodes[p[0]] = {p[1], p[2], p[0]};
  o.BndNodeCnt = 2;
  o.NodeCnt = 24;
  MeshRunState orun(o, 0.001);
  const std::vector<ChainTriangle> star = {{{20, 21, 22}, {false, false, false}},
                                           {{21, 23, 22}, {false, false, false}},
                                           {{22, 24, 20}, {false, false, false}},
                                           {{1, 2, 20}, {true, true, false}},
                                           {{20, 2, 21}, {false, true, false}}};
  EXPECT_EQ(PairTrianglesFully(orun, star), PairOutcome::NoNeighbour);
  EXPECT_EQ(o.ElemCnt, 0);
  EXPECT_EQ(o.NodeCnt, 24);
}

TEST(MeshGeneration, AnElementThatFoldsInTheCalculationIsKnown) {
  // The element the pipe 165.2 x 4.5 at factor 2 and accuracy 10 was
  // refused for: the hole's chords bulge into a four-corner part of a cell
  // 0.05 mm wide, which whole degrees took as convex.
  auto mesh = std::make_unique<SectionMesh>();
  SectionMesh& m = *mesh;
  const std::int32_t xy[][2] = {{-3904405, -68152}, {-3905000, 0}, {-3905000, -134655}, {-3902664, -134655},
                                {0, 0}, {100000, 0}, {100000, 100000}, {0, 100000}};
  for (std::int32_t n = 1; n <= 8; ++n) m.Nodes[n] = {xy[n - 1][0], xy[n - 1][1], n};
  m.NodeCnt = 8;
  EXPECT_TRUE(MeshElementFolds(m, {1, 2, 3, 4}));
  EXPECT_FALSE(MeshElementFolds(m, {5, 6, 7, 8}));
  // A quadrilateral with a corner on its opposite side's line (the
  // elements made with a node at a side's middle) does not fold.
  m.Nodes[7] = {50000, 0, 7};
  EXPECT_FALSE(MeshElementFolds(m, {8, 5, 7, 6}));
}

TEST(MeshGeneration, ACellOfTwoHundredBoundaryNodesIsMeshed) {
  // A quarter disc of radius 30 mm drawn as 200 lines in one cell, as a
  // curve of a drawing of thousands of lines puts 140 or more boundary
  // nodes into a cell of the coarsest grid.
  Loop quarter = {{0, 0}};
  for (int k = 0; k <= 200; ++k)
    quarter.push_back({30 * std::cos(k * std::numbers::pi / 400), 30 * std::sin(k * std::numbers::pi / 400)});
  HandMesh h = Tables({quarter}, {0, 30}, {0, 30});
  SectionMesh& m = *h.m;
  MakeBndNodes(m, h.shape, 0.001);
  ASSERT_EQ(m.BndNodeCnt, 203);
  const MeshRun run = MakeMesh(m, h.shape, 0.001);
  ASSERT_EQ(run.status, MeshStatus::Done) << run.message;
  // The points are rounded to the unit, and so are the nodes put at the
  // middle of the curve's sides: half a unit along the outline (60 mm of
  // straight sides, 47.1 mm of curve) and along the curve once more.
  EXPECT_NEAR(AreaMm2(m), LoopsAreaMm2({quarter}), 0.5 * (60 + 2 * 47.13) / kIntScale);
  for (std::int32_t e = 1; e <= m.ElemCnt; ++e) {
    const auto& n = m.Elems[e].node;
    EXPECT_FALSE(MeshElementFolds(m, {n[1], n[2], n[3], n[4]})) << "element " << e;
  }
}

// Two elements of the tables side by side over the side (10, 0)-(10, 10).
std::unique_ptr<SectionMesh> Pair(const std::vector<std::pair<std::int32_t, std::int32_t>>& pts,
                                  std::array<std::int32_t, 4> w, std::array<std::int32_t, 4> v) {
  auto m = std::make_unique<SectionMesh>();
  for (size_t k = 0; k < pts.size(); ++k) m->Nodes[static_cast<std::ptrdiff_t>(k) + 1] = {pts[k].first, pts[k].second, static_cast<std::int32_t>(k) + 1};
  m->NodeCnt = m->BndNodeCnt = static_cast<std::int32_t>(pts.size());
  m->Elems[1].node = {0, w[0], w[1], w[2], w[3]};
  m->Elems[2].node = {0, v[0], v[1], v[2], v[3]};
  m->ElemCnt = 2;
  return m;
}

TEST(MeshGeneration, SmallElementsEvenedOutWithALargeNeighbour) {
  // w: the square (0, 0)..(10, 10), area 100; v: (10, 0), (300, 3),
  // (300, 6), (10, 10), area 1885. The hexagon turns left at both ends of
  // the common side; cut (a) gives 1515 and 470 (ratio 3.22), cut (b) 465
  // and 1520 (3.27): (a) is taken.
  auto m = Pair({{0, 0}, {10, 0}, {10, 10}, {0, 10}, {300, 3}, {300, 6}}, {1, 2, 3, 4}, {2, 5, 6, 3});
  ASSERT_TRUE(EvenSmallElements(*m));
  EXPECT_EQ((std::array<std::int32_t, 4>{m->Elems[1].node[1], m->Elems[1].node[2], m->Elems[1].node[3], m->Elems[1].node[4]}),
            (std::array<std::int32_t, 4>{2, 5, 4, 1}));
  EXPECT_EQ((std::array<std::int32_t, 4>{m->Elems[2].node[1], m->Elems[2].node[2], m->Elems[2].node[3], m->Elems[2].node[4]}),
            (std::array<std::int32_t, 4>{5, 6, 3, 4}));
  EXPECT_DOUBLE_EQ(MeshElemArea(*m, 1), 1515);
  EXPECT_DOUBLE_EQ(MeshElemArea(*m, 2), 470);

  // The same beside a rectangle (10, 0)..(300, 10): the hexagon runs
  // straight on at the common side's ends, and nothing changes.
  auto straight = Pair({{0, 0}, {10, 0}, {10, 10}, {0, 10}, {300, 0}, {300, 10}}, {1, 2, 3, 4}, {2, 5, 6, 3});
  const SectionMesh before = *straight;
  ASSERT_TRUE(EvenSmallElements(*straight));
  EXPECT_TRUE(*straight == before);

  // A stop asked for at the first poll point.
  auto stopped = Pair({{0, 0}, {10, 0}, {10, 10}, {0, 10}, {300, 3}, {300, 6}}, {1, 2, 3, 4}, {2, 5, 6, 3});
  int polls = 0;
  EXPECT_FALSE(EvenSmallElements(*stopped, [&](int percent) {
    EXPECT_EQ(percent, 85);  // 30 / 2 x 1 + 70
    return ++polls == 1;
  }));
}

// A rectangle whose bottom and top edges are cut by `lines` vertical grid
// lines two units apart (each side's middle a whole unit, so that no
// element folds where the calculation adds its mid-side nodes), split into
// segments of 800 units.
HandMesh Comb(std::int32_t lines, std::int32_t rows) {
  HandMesh h;
  SectionMesh& m = *h.m;
  for (std::int32_t k = 0; k < lines; ++k) m.GridX[k] = 2 * k;
  m.GridNX = lines - 1;
  for (std::int32_t k = 0; k <= rows; ++k) m.GridY[k] = 1000 * k / rows;
  m.GridNY = rows;
  const std::int32_t right = 2 * (lines - 1);
  std::vector<std::pair<std::int32_t, std::int32_t>> loop;
  for (std::int32_t x = 0; x < right; x += 800) loop.push_back({x, 0});
  loop.push_back({right, 0});
  for (std::int32_t x = right; x > 0; x -= 800) loop.push_back({x, 1000});
  loop.push_back({0, 1000});
  std::int32_t k = 0;
  for (size_t i = 0; i <= loop.size(); ++i) {
    ++k;
    m.Outline[k] = {loop[i % loop.size()].first, loop[i % loop.size()].second, i == loop.size() ? -k : k};
  }
  m.OutlinePtCnt = k;
  m.LoopCnt = 1;
  const double l = right / kIntScale, t = 1000 / kIntScale;
  h.shape.lines = {{0, 0, l, 0}, {l, 0, l, t}, {l, t, 0, t}, {0, t, 0, 0}};
  return h;
}

TEST(MeshGeneration, NodeAndElementLimitsAndTheStop) {
  // More than 8000 boundary nodes: MeshErr 1, the count unchanged.
  HandMesh many = Comb(4200, 1);
  many.m->BndNodeCnt = 7;
  MakeBndNodes(*many.m, many.shape, 0.001);
  EXPECT_EQ(many.m->MeshErr, 1);
  EXPECT_EQ(many.m->BndNodeCnt, 7);

  // 4402 boundary nodes and a middle grid line: the first corner node is
  // beyond the 4000 corner nodes.
  HandMesh nodes = Comb(2200, 2);
  MakeBndNodes(*nodes.m, nodes.shape, 0.001);
  ASSERT_EQ(nodes.m->MeshErr, 0);
  ASSERT_GT(nodes.m->BndNodeCnt, kMaxCornerNodes);
  MeshRun run = MakeMesh(*nodes.m, nodes.shape, 0.001);
  EXPECT_EQ(run.status, MeshStatus::NodeLimit);
  EXPECT_EQ(run.message, kNodeLimitMessage);
  EXPECT_EQ(nodes.m->MeshErr, 1);

  // 3199 cells of one row, each one element: the 3001st is refused.
  HandMesh elements = Comb(3200, 1);
  MakeBndNodes(*elements.m, elements.shape, 0.001);
  run = MakeMesh(*elements.m, elements.shape, 0.001);
  EXPECT_EQ(run.status, MeshStatus::ElementLimit);
  EXPECT_EQ(run.message, kElementLimitMessage);
  EXPECT_EQ(elements.m->MeshErr, 2);
  EXPECT_EQ(elements.m->ElemCnt, kMaxMeshElems);

  // The stop: asked at the third poll point (0, then after columns 0 and
  // 1 of the first phase).
  HandMesh square = Tables({{{0, 0}, {3, 0}, {3, 3}, {0, 3}}}, {0, 1, 2, 3}, {0, 1, 2, 3});
  MakeBndNodes(*square.m, square.shape, 0.001);
  std::vector<int> seen;
  run = MakeMesh(*square.m, square.shape, 0.001, [&](int percent) {
    seen.push_back(percent);
    return seen.size() == 3;
  });
  EXPECT_EQ(run.status, MeshStatus::Stopped);
  EXPECT_EQ(square.m->MeshStop, 5);
  EXPECT_EQ(seen, (std::vector<int>{0, 0, 6}));  // 20 / 3 x column
}

// The mesh command on a model: the grid laid by the program, the mesh,
// and the invariants of every mesh it keeps: corners counter-clockwise,
// one live node per point, the elements filling the outline polyline.
struct ModelMesh {
  std::unique_ptr<SectionModel> model = std::make_unique<SectionModel>();
  MeshCommandResult result;
};

void AddPoly(SectionModel& m, const Loop& p) {
  for (size_t i = 0; i < p.size(); ++i) {
    const auto& q = p[(i + 1) % p.size()];
    m.Shape.AddLine(p[i].first, p[i].second, q.first, q.second);
  }
}

// The area and the length of the outline polyline, mm.
std::pair<double, double> PolylineAreaAndLength(const SectionMesh& m) {
  double twice = 0, length = 0;
  for (std::int32_t k = 1; k < m.OutlinePtCnt; ++k) {
    if (m.Outline[k].link < 0) continue;
    const OutlinePoint& p = m.Outline[k];
    const OutlinePoint& q = m.Outline[k + 1];
    twice += static_cast<double>(p.x) * q.y - static_cast<double>(q.x) * p.y;
    length += std::hypot(static_cast<double>(q.x) - p.x, static_cast<double>(q.y) - p.y);
  }
  return {twice / 2 / (kIntScale * kIntScale), length / kIntScale};
}

void ExpectSoundMesh(const SectionModel& model, const MeshCommandResult& r) {
  ASSERT_EQ(r.status, MeshCommandStatus::Done) << r.message;
  const SectionMesh& m = model.Mesh;
  ASSERT_GT(m.ElemCnt, 0);
  double area = 0;
  for (std::int32_t e = 1; e <= m.ElemCnt; ++e) {
    const auto& n = m.Elems[e].node;
    double twice = 0;
    for (int c = 1; c <= 4; ++c) {
      ASSERT_GE(m.Nodes[n[static_cast<size_t>(c)]].no, 1);
      const MeshNode& p = m.Nodes[n[static_cast<size_t>(c)]];
      const MeshNode& q = m.Nodes[n[static_cast<size_t>(c % 4 + 1)]];
      twice += static_cast<double>(p.x) * q.y - static_cast<double>(q.x) * p.y;
    }
    EXPECT_GT(twice, 0) << "element " << e;
    area += twice / 2 / (kIntScale * kIntScale);
  }
  // The boundary nodes and the nodes put at the middle of a boundary side
  // lie on the polyline within the rounding of a point (half a unit).
  const auto [outline, length] = PolylineAreaAndLength(m);
  EXPECT_NEAR(area, outline, length * 0.5 / kIntScale);
  std::set<std::pair<std::int32_t, std::int32_t>> points;
  for (std::int32_t n = 1; n <= m.NodeCnt; ++n) {
    if (m.Nodes[n].no >= 1) {
      EXPECT_TRUE(points.insert({m.Nodes[n].x, m.Nodes[n].y}).second) << "node " << n;
    }
  }
  EXPECT_LE(m.NodeCnt, kMaxCornerNodes);
}

TEST(MeshGeneration, RandomOutlinesFillTheirOutlineExactly) {
  std::mt19937 rng(12345);
  std::uniform_real_distribution<double> len(3, 200), frac(0.1, 0.45);
  for (int k = 0; k < 30; ++k) {
    SCOPED_TRACE("case " + std::to_string(k));
    const double w = len(rng), h = len(rng), x0 = len(rng) - 100, y0 = len(rng) - 100;
    auto model = std::make_unique<SectionModel>();
    switch (k % 3) {
      case 0: AddPoly(*model, {{x0, y0}, {x0 + w, y0}, {x0 + w, y0 + h}, {x0, y0 + h}}); break;
      case 1: {  // an L
        const double tw = w * frac(rng), th = h * frac(rng);
        AddPoly(*model, {{x0, y0}, {x0 + w, y0}, {x0 + w, y0 + th}, {x0 + tw, y0 + th}, {x0 + tw, y0 + h}, {x0, y0 + h}});
        break;
      }
      default: {  // an I
        const double tf = h * frac(rng) / 2, tw = w * frac(rng), c = x0 + w / 2;
        AddPoly(*model, {{x0, y0}, {x0 + w, y0}, {x0 + w, y0 + tf}, {c + tw / 2, y0 + tf}, {c + tw / 2, y0 + h - tf},
                         {x0 + w, y0 + h - tf}, {x0 + w, y0 + h}, {x0, y0 + h}, {x0, y0 + h - tf}, {c - tw / 2, y0 + h - tf},
                         {c - tw / 2, y0 + tf}, {x0, y0 + tf}});
      }
    }
    model->FileSettings.SeidoText = std::to_string(1 + k % 7);
    ExpectSoundMesh(*model, MakeModelMesh(*model, static_cast<GridType>(k % 3)));
  }
}

TEST(MeshGeneration, CurvedOutlinesAndHoles) {
  const auto pipe = [](SectionModel& m) {
    m.Shape.AddCircle(0, 0, 50);
    m.Shape.AddCircle(0, 0, 40);
  };
  // A round bar with a square hole whose sides lie on grid lines: the cells
  // inside the hole trace as whole cells, and the ray from their middle
  // crosses the hole's top side and the outer circle.
  const auto barWithSquareHole = [](SectionModel& m) {
    m.Shape.AddCircle(0, 0, 50);
    AddPoly(m, {{-10, -10}, {-10, 10}, {10, 10}, {10, -10}});
  };
  const auto plate = [](SectionModel& m) {  // rounded corners and two bolt holes
    m.Shape.AddLine(10, 0, 110, 0);
    m.Shape.AddLine(120, 10, 120, 50);
    m.Shape.AddLine(110, 60, 10, 60);
    m.Shape.AddLine(0, 50, 0, 10);
    for (const auto& a : {std::array<double, 4>{110, 10, 270, 360}, {110, 50, 0, 90}, {10, 50, 90, 180}, {10, 10, 180, 270}}) {
      ShapeArc arc;
      arc.cx = a[0];
      arc.cy = a[1];
      arc.r = 10;
      arc.ang1 = a[2];
      arc.ang2 = a[3];
      m.Shape.AddArc(arc);
    }
    m.Shape.AddCircle(30, 30, 6);
    m.Shape.AddCircle(90, 30, 6);
  };
  const auto slanted = [](SectionModel& m) {  // a rhombus with a triangular hole
    AddPoly(m, {{0, 0}, {70, 20}, {90, 90}, {20, 70}});
    AddPoly(m, {{40, 30}, {35, 50}, {55, 45}});
  };
  // The shipped pipe 139.8 x 4.5 at the division factor of the library: the
  // two loops start at their bottom points on one grid line, and the
  // outer loop's closing node and the inner loop's first node, numbered one
  // after the other, are no outline side of the cell between them (else
  // each cell beside that line puts a node of its own at its middle).
  const auto shippedPipe = [](SectionModel& m) {
    m.Shape.AddCircle(0, 0, 69.9);
    m.Shape.AddCircle(0, 0, 65.4);
    m.FileSettings.BunKText = "5";
  };
  const std::pair<const char*, std::function<void(SectionModel&)>> shapes[] = {
      {"pipe", pipe},   {"shipped pipe", shippedPipe}, {"bar with a square hole", barWithSquareHole},
      {"plate", plate}, {"slanted", slanted}};
  for (const auto& [name, build] : shapes)
    for (int accuracy : {1, 3, 6})
      for (GridType type : {GridType::Standard, GridType::A, GridType::B}) {
        SCOPED_TRACE(std::string(name) + " accuracy " + std::to_string(accuracy) + " type " + std::to_string(static_cast<int>(type)));
        auto model = std::make_unique<SectionModel>();
        build(*model);
        model->FileSettings.SeidoText = std::to_string(accuracy);
        ExpectSoundMesh(*model, MakeModelMesh(*model, type));
      }
}

TEST(MeshGeneration, AnElementOfNoAreaEndsTheRun) {
  // A 2 x 2 mm square on a grid with the line y = 1 twice, as a data file
  // may hold it: the row between the two has no height, and the inner
  // fill makes its cell an element of no area from the corner node (1, 1).
  HandMesh h = Tables({{{0, 0}, {2, 0}, {2, 2}, {0, 2}}}, {0, 1, 2}, {0, 1, 1, 2});
  SectionMesh& m = *h.m;
  MakeBndNodes(m, h.shape, 0.001);
  const MeshRun run = MakeMesh(m, h.shape, 0.001);
  EXPECT_EQ(run.status, MeshStatus::ZeroArea);
  // The first such cell filled, the lowest of the column x = 0..1.
  EXPECT_EQ(run.message, std::string(kZeroAreaMessage) + "\n場所：X=0～1mm、Y=1～1mmの区画");
  EXPECT_EQ(run.cellI, 0);
  EXPECT_EQ(run.cellJ, 1);
  EXPECT_EQ(m.MeshErr, 0);
}

TEST(MeshGeneration, AFailureOfACellNamesThatCell) {
  // A hole closed only within the tolerance: its closing node stands 0.25
  // mm beside its first, and a triangle of the cell that holds it keeps
  // the closing node's negative number, which no cut can take.
  HandMesh h = Tables({{{0, 0}, {3, 0}, {3, 3}, {0, 3}}, {{1, 1}, {1, 2}, {2, 2}, {2, 1}}}, {0, 1, 2, 3}, {0, 1, 2, 3});
  SectionMesh& m = *h.m;
  m.Outline[m.OutlinePtCnt].x = Units(1.25);
  MakeBndNodes(m, h.shape, 0.001);
  const MeshRun run = MakeMesh(m, h.shape, 0.001);
  ASSERT_EQ(run.status, MeshStatus::Failed);
  // The cell named holds the closing node, and the message names its grid
  // lines after the text.
  ASSERT_GE(run.cellI, 0);
  ASSERT_GE(run.cellJ, 0);
  const std::int32_t x0 = m.GridX[run.cellI], x1 = m.GridX[run.cellI + 1];
  const std::int32_t y0 = m.GridY[run.cellJ], y1 = m.GridY[run.cellJ + 1];
  const MeshNode& closing = m.Nodes[m.BndNodeCnt];
  ASSERT_LT(closing.no, 0);
  EXPECT_TRUE(x0 <= closing.x && closing.x <= x1 && y0 <= closing.y && closing.y <= y1);
  auto mm = [](std::int32_t v) { return std::to_string(v / 50000); };
  EXPECT_EQ(run.message, std::string(kMeshFaultMessage) + "\n場所：X=" + mm(x0) + "～" + mm(x1) + "mm、Y=" + mm(y0) + "～" +
                             mm(y1) + "mmの区画");
}

TEST(MeshGeneration, ACrossingBesideAGridCornerIsOneNodeThere) {
  // An equilateral triangle of side 100 at accuracy 8: its left side meets
  // the line x = 25 half a unit above the grid line y = 43.30126 mm (the
  // two crossings round a unit apart, (25, 43.30128) and (25, 43.30126)).
  // Within the coincident-point tolerance they are one node, at the corner.
  auto model = std::make_unique<SectionModel>();
  AddPoly(*model, {{0, 0}, {100, 0}, {50, 50 * std::sqrt(3.0)}});
  model->FileSettings.SeidoText = "8";
  ASSERT_EQ(PlaceModelGrid(*model, GridType::Standard).status, MeshCommandStatus::Done);
  const OutlineShape shape = TraceModelOutline(*model).outline.shape;
  auto closePairs = [](const SectionMesh& m) {
    int pairs = 0;
    for (std::int32_t a = 1; a < m.BndNodeCnt; ++a)
      for (std::int32_t b = a + 1; b <= m.BndNodeCnt; ++b)
        pairs += m.Nodes[a].no > 0 && m.Nodes[b].no > 0 && std::abs(m.Nodes[a].x - m.Nodes[b].x) <= 1 &&
                 std::abs(m.Nodes[a].y - m.Nodes[b].y) <= 1 && !(m.Nodes[a] == m.Nodes[b]);
    return pairs;
  };
  auto exact = std::make_unique<SectionMesh>(model->Mesh);
  MakeBndNodes(*exact, shape, 0);
  EXPECT_GT(closePairs(*exact), 0);
  auto snapped = std::make_unique<SectionMesh>(model->Mesh);
  MakeBndNodes(*snapped, shape, 0.001);
  EXPECT_EQ(closePairs(*snapped), 0);
  EXPECT_LT(snapped->BndNodeCnt, exact->BndNodeCnt);
}

TEST(MeshGeneration, TheMeshCommandKeepsNoMeshAfterAFailure) {
  // A 2 x 2 mm square, its grid laid by the program and then edited by
  // hand to hold the line y = 1 twice (the case of no area above): the
  // mesh is refused, the cell named, and none is kept.
  auto model = std::make_unique<SectionModel>();
  AddPoly(*model, {{0, 0}, {2, 0}, {2, 2}, {0, 2}});
  model->FileSettings.SeidoText = "1";
  ASSERT_EQ(PlaceModelGrid(*model, GridType::Standard).status, MeshCommandStatus::Done);
  SectionMesh& m = *&model->Mesh;
  const double xs[] = {0, 1, 2}, ys[] = {0, 1, 1, 2};
  for (int k = 0; k < 3; ++k) m.GridX[k] = Units(xs[k]);
  for (int k = 0; k < 4; ++k) m.GridY[k] = Units(ys[k]);
  m.GridNX = 2;
  m.GridNY = 3;
  const MeshCommandResult r = MakeModelMesh(*model, GridType::Standard);
  EXPECT_EQ(r.status, MeshCommandStatus::Failed);
  // What helps: the grid laid afresh.
  EXPECT_EQ(r.message, std::string(kZeroAreaMessage) + "\n場所：X=0～1mm、Y=1～1mmの区画\nグリッド線を初期化するとメッシュを作成できます．");
  EXPECT_TRUE(r.remedy.found);
  EXPECT_EQ(m.ElemCnt, 0);
  EXPECT_EQ(m.NodeCnt, 0);
  EXPECT_TRUE(HasPlacedGrid(m));
  // With the grid laid afresh the mesh is made.
  ASSERT_EQ(PlaceModelGrid(*model, GridType::Standard).status, MeshCommandStatus::Done);
  ExpectSoundMesh(*model, MakeModelMesh(*model, GridType::Standard));
}

}  // namespace
}  // namespace section

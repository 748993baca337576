// Grid placement and mesh generation: the example of a 2 x 2 mm square,
// element areas summing to the outline's area with every element turning
// counter-clockwise (random rectangles, L and I shapes, round holes), one
// node per point, and the limits and the stop.

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <set>
#include <utility>

#include "section/analysis/mesh_generation.h"

namespace section {
namespace {

void MeshPoly(OutlineShape& s, const std::vector<std::pair<double, double>>& p) {
  for (size_t i = 0; i < p.size(); ++i) {
    const auto& q = p[(i + 1) % p.size()];
    s.lines.push_back({p[i].first, p[i].second, q.first, q.second});
  }
}

// The area inside the boundary nodes, loop by loop, to the last unit.
double BoundaryArea(const CornerMesh& m) {
  __int128 twice = 0;
  std::int32_t from = 0;
  for (std::int32_t end : m.loopEnds) {
    for (std::int32_t i = from; i < end; ++i) {
      const IntPoint p = m.nodes[static_cast<size_t>(i)], q = m.nodes[static_cast<size_t>(i + 1 < end ? i + 1 : from)];
      twice += static_cast<__int128>(p.x) * q.y - static_cast<__int128>(q.x) * p.y;
    }
    from = end;
  }
  return static_cast<double>(twice) / 2;
}

// The outline's area from its integer polylines.
double PolylineArea(const PlacedGrid& g) {
  double a = 0;
  for (const auto& loop : g.loops)
    for (size_t i = 0; i < loop.size(); ++i) {
      const IntPoint p = loop[i], q = loop[(i + 1) % loop.size()];
      a += static_cast<double>(p.x) * static_cast<double>(q.y) - static_cast<double>(q.x) * static_cast<double>(p.y);
    }
  return a / 2;
}

struct Meshed {
  MeshStatus grid = MeshStatus::NoShape;
  PlacedGrid placed;
  CornerMesh mesh;
  MeshRun run;
};

Meshed MeshOf(const OutlineShape& s, MeshSettings settings = {}) {
  Meshed m;
  const TraceResult t = TraceOutline(s, settings.tol);
  EXPECT_EQ(t.check.fault, OutlineFault::None) << t.check.message;
  m.grid = PlaceGrid(t.outline, settings, m.placed);
  if (m.grid == MeshStatus::Done) m.run = MakeMesh(m.placed, m.mesh);
  return m;
}

void ExpectSoundMesh(const Meshed& m) {
  ASSERT_EQ(m.run.status, MeshStatus::Done) << m.run.message;
  double sum = 0;
  for (const auto& e : m.mesh.elements) {
    const double a = TwiceElementArea(m.mesh, e) / 2;
    EXPECT_GT(a, 0);
    // Every corner turns left (or runs straight on) and no corner repeats
    // but the collapsed last side of a triangle.
    for (size_t i = 0; i < 4; ++i) {
      const IntPoint p = m.mesh.nodes[static_cast<size_t>(e[(i + 3) % 4])], q = m.mesh.nodes[static_cast<size_t>(e[i])],
                     r = m.mesh.nodes[static_cast<size_t>(e[(i + 1) % 4])];
      if (p == q || q == r) continue;
      EXPECT_GE((q.x - p.x) * (r.y - q.y) - (q.y - p.y) * (r.x - q.x), 0);
    }
    EXPECT_TRUE(e[0] != e[1] && e[1] != e[2] && e[0] != e[2]);
    sum += a;
  }
  // The elements fill the outline through the boundary nodes exactly; those
  // lie on the outline's polyline within the rounding of a crossing point
  // (half a unit) or the tolerance near a grid corner.
  EXPECT_NEAR(sum, BoundaryArea(m.mesh), 1e-12 * sum);
  EXPECT_NEAR(sum, PolylineArea(m.placed), 1e-7 * sum);
  std::set<std::pair<std::int64_t, std::int64_t>> points;
  for (const IntPoint& p : m.mesh.nodes) EXPECT_TRUE(points.insert({p.x, p.y}).second);
  EXPECT_LE(static_cast<int>(m.mesh.elements.size()), kMaxMeshElems);
}

TEST(MeshGeneration, TwoMillimetreSquareOnAOneMillimetreGrid) {
  OutlineShape s;
  MeshPoly(s, {{0, 0}, {2, 0}, {2, 2}, {0, 2}});
  MeshSettings set;
  set.accuracy = 1;  // pitch = 2 / 6: three lines per millimetre
  Meshed m = MeshOf(s, set);
  ASSERT_EQ(m.grid, MeshStatus::Done);
  EXPECT_EQ(m.placed.grid.x.size(), 7u);
  EXPECT_EQ(m.placed.grid.x.front(), 0);
  EXPECT_EQ(m.placed.grid.x.back(), 100000);
  ExpectSoundMesh(m);
  EXPECT_EQ(m.mesh.elements.size(), 36u);
  EXPECT_EQ(m.mesh.boundaryNodes, 24);
  EXPECT_EQ(m.mesh.nodes.size(), 49u);
}

TEST(MeshGeneration, ElementAreasSumToTheOutlineArea) {
  std::mt19937 rng(12345);
  std::uniform_real_distribution<double> len(3, 200), frac(0.1, 0.45);
  for (int k = 0; k < 30; ++k) {
    SCOPED_TRACE("case " + std::to_string(k));
    const double w = len(rng), h = len(rng), x0 = len(rng) - 100, y0 = len(rng) - 100;
    OutlineShape s;
    switch (k % 3) {
      case 0:
        MeshPoly(s, {{x0, y0}, {x0 + w, y0}, {x0 + w, y0 + h}, {x0, y0 + h}});
        break;
      case 1: {  // an L
        const double tw = w * frac(rng), th = h * frac(rng);
        MeshPoly(s, {{x0, y0}, {x0 + w, y0}, {x0 + w, y0 + th}, {x0 + tw, y0 + th}, {x0 + tw, y0 + h}, {x0, y0 + h}});
        break;
      }
      default: {  // an I
        const double tf = h * frac(rng) / 2, tw = w * frac(rng), c = x0 + w / 2;
        MeshPoly(s, {{x0, y0}, {x0 + w, y0}, {x0 + w, y0 + tf}, {c + tw / 2, y0 + tf}, {c + tw / 2, y0 + h - tf},
                     {x0 + w, y0 + h - tf}, {x0 + w, y0 + h}, {x0, y0 + h}, {x0, y0 + h - tf}, {c - tw / 2, y0 + h - tf},
                     {c - tw / 2, y0 + tf}, {x0, y0 + tf}});
      }
    }
    MeshSettings set;
    set.accuracy = 1 + k % 7;
    set.gridType = static_cast<GridType>(k % 3);
    ExpectSoundMesh(MeshOf(s, set));
  }
}

TEST(MeshGeneration, CurvedOutlinesAndHoles) {
  OutlineShape pipe;
  pipe.circles = {{0, 0, 50}, {0, 0, 40}};
  OutlineShape plate;  // a plate with two bolt holes and rounded corners
  plate.lines = {{10, 0, 110, 0}, {120, 10, 120, 50}, {110, 60, 10, 60}, {0, 50, 0, 10}};
  plate.arcs = {{110, 10, 10, 270, 360}, {110, 50, 10, 0, 90}, {10, 50, 10, 90, 180}, {10, 10, 10, 180, 270}};
  plate.circles = {{30, 30, 6}, {90, 30, 6}};
  OutlineShape slanted;  // a rhombus and a triangular hole
  MeshPoly(slanted, {{0, 0}, {70, 20}, {90, 90}, {20, 70}});
  MeshPoly(slanted, {{40, 30}, {35, 50}, {55, 45}});
  for (const OutlineShape* s : {&pipe, &plate, &slanted})
    for (int accuracy : {1, 3, 6})
      for (GridType type : {GridType::Standard, GridType::A, GridType::B}) {
        SCOPED_TRACE("accuracy " + std::to_string(accuracy));
        MeshSettings set;
        set.accuracy = accuracy;
        set.gridType = type;
        ExpectSoundMesh(MeshOf(*s, set));
      }
}

TEST(MeshGeneration, LimitsAndStopLeaveNoElements) {
  OutlineShape s;
  MeshPoly(s, {{0, 0}, {100, 0}, {100, 100}, {0, 100}});
  MeshSettings set;
  set.accuracy = 20;  // 120 x 120 cells
  Meshed m = MeshOf(s, set);
  EXPECT_TRUE(m.placed.manyCells);
  EXPECT_EQ(m.run.status, MeshStatus::ElementLimit);
  EXPECT_NE(m.run.message.find("要素数が規定値を超えました"), std::string::npos);
  EXPECT_TRUE(m.mesh.elements.empty());
  EXPECT_TRUE(m.mesh.nodes.empty());

  set.accuracy = 5;
  m = MeshOf(s, set);
  EXPECT_FALSE(m.placed.manyCells);
  int calls = 0;
  CornerMesh mesh;
  const MeshRun stopped = MakeMesh(m.placed, mesh, [&](int percent) {
    EXPECT_EQ(percent == 0, calls == 0);  // 0 once, when meshing starts
    EXPECT_LE(percent, 100);
    return ++calls == 3;
  });
  EXPECT_EQ(stopped.status, MeshStatus::Stopped);
  EXPECT_EQ(calls, 3);
  EXPECT_TRUE(mesh.elements.empty());
}

}  // namespace
}  // namespace section

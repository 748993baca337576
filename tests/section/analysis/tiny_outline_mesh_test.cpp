// Tiny outlines whose chords are barely longer than the coincident-point
// tolerance, so that the finest grid pitch the tolerance allows is only a
// few chords long and grid placement moves the points by as much as a
// chord: a 0.05 x 0.03 mm ellipse of 89 chords, a 0.05 mm circle of 121,
// and the generator's tiny ellipses, circles and polygons of chords of
// 1.05 to 2 tolerances at several sizes and angles. At every accuracy
// and grid type each one calculates, or is refused as a pitch below the
// finest or at a limit of the tables, with a setting named that
// calculates. The calculated area, second moments and section moduli are
// those of the polygon of the mesh's boundary nodes (the drawn points,
// each within the tolerance of a grid line put onto it, and the crossings
// of the grid lines), its exact integrals worked out here, and the area
// lies within the snapping band of the drawn polygon's.
// ZENK_SECTION_TINY_SEEDS runs other seeds of the generated class
// ("1-500"), ZENK_SECTION_FULL_SWEEP=1 every setting of each.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "tests/section/analysis/mesh_sweep_case.h"
#include "tests/section/analysis/mesh_sweep_shapes.h"
#include "tests/section/analysis/outline_generator.h"

namespace section {
namespace {

using outline_sweep::Generated;
using outline_sweep::kTol;
using outline_sweep::Loop;

// A polygon's integrals about its centroid, loops counter-clockwise
// around material and clockwise around holes: the area, the second
// moments about the horizontal and the vertical axis, and the distances
// of the fibres farther from the centroid, vertically and horizontally
// (the smaller section moduli are the second moments over them).
struct Integrals {
  double area = 0, ix = 0, iy = 0, farY = 0, farX = 0;
};

Integrals IntegralsOf(const std::vector<Loop>& loops) {
  long double a = 0, sx = 0, sy = 0, ixx = 0, iyy = 0;
  double lx = 1e300, hx = -1e300, ly = 1e300, hy = -1e300;
  for (const Loop& l : loops)
    for (std::size_t k = 0; k < l.size(); ++k) {
      const long double x0 = l[k].first, y0 = l[k].second;
      const long double x1 = l[(k + 1) % l.size()].first, y1 = l[(k + 1) % l.size()].second;
      const long double c = x0 * y1 - x1 * y0;
      a += c / 2;
      sx += (y0 + y1) * c / 6;
      sy += (x0 + x1) * c / 6;
      ixx += (y0 * y0 + y0 * y1 + y1 * y1) * c / 12;
      iyy += (x0 * x0 + x0 * x1 + x1 * x1) * c / 12;
      lx = std::min(lx, l[k].first), hx = std::max(hx, l[k].first);
      ly = std::min(ly, l[k].second), hy = std::max(hy, l[k].second);
    }
  const double cx = static_cast<double>(sy / a), cy = static_cast<double>(sx / a);
  Integrals r;
  r.area = static_cast<double>(a);
  r.ix = static_cast<double>(ixx - a * cy * cy);
  r.iy = static_cast<double>(iyy - a * cx * cx);
  r.farY = std::max(hy - cy, cy - ly);
  r.farX = std::max(hx - cx, cx - lx);
  return r;
}

// The loops of the mesh's boundary nodes, in mm: the outline as grid
// placement left it (its points within the tolerance of a grid line put
// onto it) with its crossings of the grid lines.
std::vector<Loop> BoundaryLoops(const SectionMesh& m) {
  std::vector<Loop> loops(1);
  for (std::int32_t n = 1; n <= m.BndNodeCnt; ++n) {
    const MeshNode& p = m.Nodes[n];
    if (p.no < 0) {
      loops.emplace_back();  // a loop's closing node repeats its first
      continue;
    }
    loops.back().push_back({p.x / kIntScale, p.y / kIntScale});
  }
  loops.pop_back();
  return loops;
}

struct Checked {
  int calculated = 0, refused = 0;
  bool takenByTheCheck = true;
};

// The settings to run: every accuracy 1..20 and grid type, or those of
// `sample`; the division factor cuts circles and arcs only, so that for
// an outline of lines one stands for all.
struct Setting {
  int accuracy;
  GridType type;
};
std::vector<Setting> EverySetting() {
  std::vector<Setting> all;
  for (GridType type : {GridType::A, GridType::B, GridType::Standard})
    for (int accuracy = 1; accuracy <= 20; ++accuracy) all.push_back({accuracy, type});
  return all;
}

void CheckSettings(const Generated& g, const std::vector<Setting>& settings, Checked& count) {
  SCOPED_TRACE(g.name);
  const std::unique_ptr<SectionModel> traced = sweep::TracedModel(outline_sweep::TableOf(g));
  count.takenByTheCheck = traced != nullptr;
  if (!traced) return;
  const outline_sweep::Exact drawn = outline_sweep::ExactOf(g, 1, 1);
  double lx = 1e300, hx = -1e300, ly = 1e300, hy = -1e300;
  for (const outline_sweep::Pt& p : g.parts.front())
    lx = std::min(lx, p.first), hx = std::max(hx, p.first), ly = std::min(ly, p.second), hy = std::max(hy, p.second);
  const double extent = std::max(hx - lx, hy - ly);
  SectionModel work;
  using Kind = sweep::SweepOutcome::Kind;
  // The outcome of each setting run so far (accuracy x 3 + type), for a
  // refusal's named setting.
  std::map<int, Kind> ran;
  auto key = [](int accuracy, GridType type) { return accuracy * 3 + static_cast<int>(type); };
  for (const Setting& s : settings) {
    SCOPED_TRACE("accuracy " + std::to_string(s.accuracy) + ", type " + sweep::GridTypeName(s.type));
    const sweep::SweepOutcome o = sweep::RunSweepCase(work, *traced, s.accuracy, 3, s.type, true);
    if (o.kind == Kind::PitchTooFine || o.kind == Kind::NodeLimit || o.kind == Kind::ElementLimit) {
      // Refused as a pitch below the finest (only a pitch, the larger
      // extent over 6 x accuracy, below twice the tolerance) or at a
      // limit of the tables: the setting the text names calculates.
      ++count.refused;
      if (o.kind == Kind::PitchTooFine) {
        EXPECT_LT(extent / 6 / s.accuracy, 2 * kTol);
      }
      ran[key(s.accuracy, s.type)] = o.kind;
      ASSERT_TRUE(o.remedy.found) << o.why;
      const MeshSetting& named = o.remedy.setting;
      if (!ran.count(key(named.accuracy, named.type)))
        ran[key(named.accuracy, named.type)] = sweep::RunSweepCase(work, *traced, named.accuracy, 3, named.type, true).kind;
      EXPECT_EQ(ran[key(named.accuracy, named.type)], Kind::Calculated) << o.why;
      continue;
    }
    ASSERT_EQ(o.kind, Kind::Calculated) << o.why;
    ran[key(s.accuracy, s.type)] = o.kind;
    ++count.calculated;
    const Integrals boundary = IntegralsOf(BoundaryLoops(work.Mesh));
    const SectionResult& r = work.Result;
    // The elements cover the polygon of the boundary nodes, up to the
    // calculation's mid-side nodes, each rounded to the internal unit: a
    // band of a unit along the perimeter. The boundary nodes lie within
    // the snapping band of the drawn polygon. The section moduli are the
    // second moments over the farthest fibres, which lie at the farthest
    // boundary node or, where that is the tip of a spike of no area along
    // a grid line that no element takes in, within a chord of it (two
    // tolerances at most).
    const double band = drawn.perimeter / kIntScale / boundary.area;
    EXPECT_NEAR(r.Area, boundary.area, band * boundary.area);
    EXPECT_NEAR(r.IyB, boundary.ix, 4 * band * boundary.ix);
    EXPECT_NEAR(r.IzB, boundary.iy, 4 * band * boundary.iy);
    const double farY = r.IyB / r.ZyB, farX = r.IzB / r.ZzB;
    EXPECT_LE(farY, boundary.farY * (1 + 4 * band));
    EXPECT_GE(farY, boundary.farY - 2 * kTol);
    EXPECT_LE(farX, boundary.farX * (1 + 4 * band));
    EXPECT_GE(farX, boundary.farX - 2 * kTol);
    EXPECT_NEAR(r.Area, drawn.area, 2 * kTol * drawn.perimeter);
  }
}

TEST(TinyOutlineMesh, AnEllipseAndACircleOfChordsOfAboutOneAndAHalfTolerancesCalculateAtEverySetting) {
  Generated ellipse, circle;
  ellipse.name = "ellipse 0.05 x 0.03 of 89 chords";
  ellipse.parts.push_back(sweep::EllipseCorners(0, 0, 0.025, 0.015, 89));
  circle.name = "circle 0.05 of 121 chords";
  circle.parts.push_back(sweep::EllipseCorners(0, 0, 0.025, 0.025, 121));
  for (const Generated* g : {&ellipse, &circle}) {
    Checked count;
    CheckSettings(*g, EverySetting(), count);
    EXPECT_TRUE(count.takenByTheCheck) << g->name;
    // A pitch of twice the tolerance is laid up to accuracy 4 on a
    // 0.05 mm extent (0.05 / 6 / 4 mm), higher ones may be refused.
    EXPECT_GE(count.calculated, 3 * 4) << g->name;
  }
}

TEST(TinyOutlineMesh, GeneratedTinyEllipsesCirclesAndPolygonsCalculateAtEverySetting) {
  for (unsigned seed : outline_sweep::SeedsOf("ZENK_SECTION_TINY_SEEDS", {4u, 7u, 30u, 90u, 1229u})) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    outline_sweep::Maker maker(seed);
    Checked seedCount;
    int made = 0, refusedByTheCheck = 0;
    // An ellipse, a circle and a polygon; twice as many with every
    // setting.
    for (int k = 0; k < (outline_sweep::FullSweep() ? 6 : 3); ++k) {
      const Generated g = maker.MakeTiny(k);
      // A coarse, a middle and a fine accuracy of each type, drawn by
      // the seed; every setting with ZENK_SECTION_FULL_SWEEP=1.
      std::vector<Setting> settings = EverySetting();
      if (!outline_sweep::FullSweep()) {
        settings.clear();
        for (GridType type : {GridType::A, GridType::B, GridType::Standard})
          for (const auto& [lo, hi] : {std::pair{1, 2}, std::pair{3, 8}, std::pair{9, 20}})
            settings.push_back({maker.Int(lo, hi), type});
      }
      Checked count;
      CheckSettings(g, settings, count);
      ++made;
      if (!count.takenByTheCheck) {
        // A corner so sharp that the ends of its first chords lie nearer
        // than the tolerance: no outline of the class.
        ++refusedByTheCheck;
        continue;
      }
      // At accuracy 1 and 2 even the smallest (0.024 mm across, over 12)
      // has a pitch of twice the tolerance: something calculates.
      EXPECT_GT(count.calculated, 0);
      seedCount.calculated += count.calculated, seedCount.refused += count.refused;
    }
    std::printf("tiny outlines, seed %u: %d of %d outlines taken by the shape check, %d cases calculated, %d refused with "
                "a setting named that calculates\n",
                seed, made - refusedByTheCheck, made, seedCount.calculated, seedCount.refused);
    EXPECT_LE(refusedByTheCheck, made / 3);
  }
}

}  // namespace
}  // namespace section

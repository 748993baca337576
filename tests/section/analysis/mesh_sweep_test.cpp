// Every outline of every kind the program takes (mesh_sweep_shapes.h)
// meshes at every grid pitch accuracy (1..20), every circle and arc
// division factor (1..5) and every singular-point type (A, Ｂ, 標準), or
// meets the node or element limit with its message; the mesh the program
// makes is one the calculation takes (the solver model built, no element
// folded at a Gauss point). The full finite-element calculation runs on a
// spread of the cases whose shapes have closed forms and on every case the
// issue reports named, and its area, second moments and torsion constant
// come near the closed forms.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "common/solver/worker_pool.h"
#include "tests/section/analysis/mesh_sweep_case.h"
#include "tests/section/analysis/mesh_sweep_shapes.h"
#include "tests/support/test_paths.h"

namespace section {
namespace {

using sweep::SweepOutcome;

struct Case {
  std::size_t shape = 0;
  int accuracy = 1, factor = 1;
  GridType type = GridType::Standard;
};

std::string Named(const sweep::SweepShape& s, const Case& c) {
  return s.name + ", accuracy " + std::to_string(c.accuracy) + ", division factor " + std::to_string(c.factor) +
         ", type " + sweep::GridTypeName(c.type);
}

constexpr GridType kTypes[] = {GridType::A, GridType::B, GridType::Standard};

struct Sweep {
  std::vector<sweep::SweepShape> shapes = sweep::SweepShapes(testsupport::ProgramDir());
  std::vector<std::unique_ptr<SectionModel>> traced;
  Sweep() {
    for (const sweep::SweepShape& s : shapes) traced.push_back(sweep::TracedModel(s.table));
  }
};

const Sweep& TheSweep() {
  static const Sweep sweep;
  return sweep;
}

// Runs task(k, work) for k = 0 .. count - 1 on every processor, each
// thread in a work model of its own.
void ForEachOnEveryProcessor(std::size_t count, const std::function<void(std::size_t, SectionModel&)>& task) {
  solver::WorkerPool pool(solver::WorkerPool::HardwareThreads());
  pool.Run(static_cast<std::int64_t>(count), [&](std::int64_t k) {
    thread_local std::unique_ptr<SectionModel> work;
    if (!work) work = std::make_unique<SectionModel>();
    task(static_cast<std::size_t>(k), *work);
  });
}

// Runs the cases, the finest first so that the longest runs start at once,
// those of one shape and accuracy one after the other on one processor.
std::vector<SweepOutcome> RunAll(std::vector<Case>& cases, bool calculate) {
  const Sweep& s = TheSweep();
  std::stable_sort(cases.begin(), cases.end(), [](const Case& a, const Case& b) {
    return a.accuracy != b.accuracy ? a.accuracy > b.accuracy : a.shape < b.shape;
  });
  std::vector<std::size_t> groups;  // where each shape and accuracy begins
  for (std::size_t k = 0; k < cases.size(); ++k)
    if (k == 0 || cases[k].shape != cases[k - 1].shape || cases[k].accuracy != cases[k - 1].accuracy) groups.push_back(k);
  groups.push_back(cases.size());
  std::vector<SweepOutcome> out(cases.size());
  ForEachOnEveryProcessor(groups.size() - 1, [&](std::size_t g, SectionModel& work) {
    for (std::size_t k = groups[g]; k < groups[g + 1]; ++k) {
      const Case& c = cases[k];
      out[k] = sweep::RunSweepCase(work, *s.traced[c.shape], c.accuracy, c.factor, c.type, calculate);
    }
  });
  return out;
}

// Whether the grid and the outline points laid at every division factor
// are those of factor 1.
bool SameGridAtEveryFactor(SectionModel& work, const SectionModel& traced, int accuracy, GridType type) {
  sweep::PrepareCase(work, traced, accuracy, 1);
  PlaceModelGrid(work, type);
  const SectionMesh first = work.Mesh;
  for (int factor = 2; factor <= 5; ++factor) {
    sweep::PrepareCase(work, traced, accuracy, factor);
    PlaceModelGrid(work, type);
    const SectionMesh& b = work.Mesh;
    bool same = first.GridNX == b.GridNX && first.GridNY == b.GridNY && first.OutlinePtCnt == b.OutlinePtCnt;
    for (std::int32_t k = 0; same && k <= first.GridNX; ++k) same = first.GridX[k] == b.GridX[k];
    for (std::int32_t k = 0; same && k <= first.GridNY; ++k) same = first.GridY[k] == b.GridY[k];
    for (std::int32_t k = 1; same && k <= first.OutlinePtCnt; ++k)
      same = first.Outline[k].x == b.Outline[k].x && first.Outline[k].y == b.Outline[k].y &&
             first.Outline[k].link == b.Outline[k].link;
    if (!same) return false;
  }
  return true;
}

TEST(MeshSweep, EveryOutlineMeshesAtEveryAccuracyDivisionFactorAndGridType) {
  const Sweep& s = TheSweep();
  for (std::size_t i = 0; i < s.shapes.size(); ++i) ASSERT_NE(s.traced[i], nullptr) << s.shapes[i].name;
  // The division factor cuts only arcs and circles: an outline of lines
  // alone gets the same grid and outline points at every factor (checked
  // here), so its mesh is made at factor 1 for all five.
  std::vector<Case> cases, lineOnly;
  for (std::size_t i = 0; i < s.shapes.size(); ++i)
    for (int accuracy = 1; accuracy <= 20; ++accuracy)
      for (GridType type : kTypes) {
        for (int factor = 1; factor <= (s.shapes[i].curved ? 5 : 1); ++factor) cases.push_back({i, accuracy, factor, type});
        if (!s.shapes[i].curved) lineOnly.push_back({i, accuracy, 1, type});
      }
  std::vector<char> same(lineOnly.size(), 0);
  ForEachOnEveryProcessor(lineOnly.size(), [&](std::size_t k, SectionModel& work) {
    const Case& c = lineOnly[k];
    same[k] = SameGridAtEveryFactor(work, *s.traced[c.shape], c.accuracy, c.type) ? 1 : 0;
  });
  for (std::size_t k = 0; k < lineOnly.size(); ++k)
    EXPECT_TRUE(same[k]) << Named(s.shapes[lineOnly[k].shape], lineOnly[k]) << ": another grid at another factor";
  const std::vector<SweepOutcome> out = RunAll(cases, false);
  int meshed = 0;
  for (std::size_t k = 0; k < cases.size(); ++k) {
    EXPECT_NE(out[k].kind, SweepOutcome::Kind::Refused) << Named(s.shapes[cases[k].shape], cases[k]) << ": " << out[k].why;
    meshed += out[k].kind == SweepOutcome::Kind::Checked ? 1 : 0;
  }
  // The limits take the finest grids only: most cases mesh.
  EXPECT_GT(meshed, static_cast<int>(cases.size()) / 2);
}

// The cases the full calculation runs: every case the issue reports (the
// pipe 165.2 x 4.5 at factor 2 and accuracy 10 at every grid type; the
// ellipses of 180, 360 and 720 lines and the circle of 360 at the low
// accuracies; the DXF polyline at 6; the sharp angles at 4, 14, 19 and 4,
// 15, 18; the pipes and a round bar at factors 4 and 5 and accuracies 12
// to 20), and every accuracy of every shape with a closed form; the
// factor and the grid type go round with the accuracy, so that each
// accuracy meets every factor among the curved shapes.
std::vector<Case> CalculatedCases() {
  const Sweep& s = TheSweep();
  std::vector<Case> cases;
  int turn = 0;
  auto every = [&](const std::string& prefix, std::vector<int> accuracies, std::vector<int> factors, bool allTypes) {
    for (std::size_t i = 0; i < s.shapes.size(); ++i) {
      if (s.shapes[i].name.rfind(prefix, 0) != 0) continue;
      for (int a : accuracies)
        for (int f : factors) {
          if (allTypes)
            for (GridType t : kTypes) cases.push_back({i, a, f, t});
          else
            cases.push_back({i, a, f, kTypes[turn++ % 3]});
        }
    }
  };
  every("pipe 165.2 x 4.5", {10}, {2}, true);
  every("ellipse 200 x 100 of 360 lines", {1, 2, 3}, {1}, false);
  every("ellipse 200 x 100 of 720 lines", {1, 2, 3, 4, 5, 6, 7, 10, 11, 12}, {1}, false);
  every("ellipse 200 x 100 of 180 lines", {1}, {1}, true);
  every("circle 100 of 360 lines", {1}, {1}, true);
  every("DXF polyline", {6}, {1}, true);
  every("angle L100x100x10 sharp", {4, 14, 19}, {1}, false);
  every("angle L150x90x9 sharp", {4, 15, 18}, {1}, false);
  for (const char* bar : {"pipe 60.5", "pipe 165.2 x 4.5 about (0", "pipe 318.5", "round bar 50"})
    every(bar, {12, 13, 14, 15, 16, 17, 18, 19, 20}, {4, 5}, false);
  for (std::size_t i = 0; i < s.shapes.size(); ++i) {
    if (!s.shapes[i].exact) continue;
    for (int a = 1; a <= 20; ++a) cases.push_back({i, a, s.shapes[i].curved ? 1 + (a + static_cast<int>(i)) % 5 : 1, kTypes[(static_cast<std::size_t>(a) + i) % 3]});
  }
  return cases;
}

TEST(MeshSweep, TheCalculationComesNearTheClosedForms) {
  const Sweep& s = TheSweep();
  std::vector<Case> cases = CalculatedCases();
  const std::vector<SweepOutcome> out = RunAll(cases, true);
  for (std::size_t k = 0; k < cases.size(); ++k) {
    const Case& c = cases[k];
    const sweep::SweepShape& shape = s.shapes[c.shape];
    const SweepOutcome& o = out[k];
    SCOPED_TRACE(Named(shape, c));
    ASSERT_NE(o.kind, SweepOutcome::Kind::Refused) << o.why;
    if (o.kind != SweepOutcome::Kind::Calculated || !shape.exact) continue;
    const sweep::ClosedForm f = shape.exact(c.accuracy, c.factor);
    // The outline's points lie on the drawn lines and chords to the
    // internal unit, and grid placement moves a point within the
    // coincident-point tolerance (0.001 mm) of a grid line onto it: the
    // area can move by no more than that tolerance along the perimeter, a
    // second moment by that band's area at the outline's reach.
    const double band = 2 * 0.001 * f.perimeter;
    EXPECT_NEAR(o.area, f.area, band);
    EXPECT_NEAR(o.ix, f.ix, band * f.reach * f.reach);
    EXPECT_NEAR(o.iy, f.iy, band * f.reach * f.reach);
    // J of eight-node elements converges from above as the mesh gets finer;
    // on the coarsest grids (one cell across a thin plate) it lies up to
    // 1.5 % above. A polygon of 90 lines lies 0.2 % below its ellipse, the
    // chord polygons of a pipe below their polar moment by the corners of
    // a 20-gon tube (0.8 %).
    EXPECT_NEAR(o.j / f.j, 1, 0.02);
  }
}

}  // namespace
}  // namespace section

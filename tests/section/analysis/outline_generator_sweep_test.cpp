// Outlines made by a seeded generator, of the kinds a drawing brings:
// polygons, curves drawn as chords of every length from just above the
// coincident-point tolerance up, plates with holes of hundreds to
// thousands of lines (as a DXF circle arrives) and round holes, sides whose
// points stray micrometres off their line, points a little more than the
// tolerance apart, thin plates and angles, sections of several parts,
// turned and moved far from the origin, some read through the DXF start.
// Each outline the shape check takes is meshed and calculated at a sample
// of the accuracies 1..20, division factors 1..5 and the three grid types:
// it calculates with its area within the snapping band of the exact
// polygon integral worked out here (shoelace over the points drawn), or it
// meets the node or element limit with its message. Nothing else: no
// refusal by the mesh step, no mesher failure, no empty mesh, no mesh the
// calculation refuses. ZENK_SECTION_FULL_SWEEP=1 runs every setting of
// every outline (every factor where it cuts something: round holes), and
// ZENK_SECTION_SWEEP_SEED another seed.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "common/solver/worker_pool.h"
#include "tests/section/analysis/mesh_sweep_case.h"
#include "tests/section/analysis/mesh_sweep_shapes.h"
#include "tests/section/analysis/outline_generator.h"

namespace section::outline_sweep {
namespace {

struct Setting {
  int accuracy, factor;
  GridType type;
};

struct Case {
  std::size_t outline;
  Setting setting;
};

bool FullSweep() {
  const char* v = std::getenv("ZENK_SECTION_FULL_SWEEP");
  return v != nullptr && std::string(v) == "1";
}

TEST(OutlineGeneratorSweep, EveryGeneratedOutlineMeshesAndCalculatesOrMeetsALimit) {
  constexpr GridType kTypes[] = {GridType::A, GridType::B, GridType::Standard};
  const bool full = FullSweep();
  const int outlines = full ? 180 : 45;
  // Another seed for a sweep of other outlines: ZENK_SECTION_SWEEP_SEED.
  const char* seed = std::getenv("ZENK_SECTION_SWEEP_SEED");
  Maker maker(seed != nullptr ? static_cast<unsigned>(std::strtoul(seed, nullptr, 10)) : 20261229u);
  std::vector<Generated> gen;
  std::vector<std::unique_ptr<SectionModel>> traced;
  int refusedByTheCheck = 0;
  for (int k = 0; k < outlines; ++k) {
    Generated g = maker.Make(k);
    std::unique_ptr<SectionModel> model = sweep::TracedModel(TableOf(g));
    if (!model) {
      ++refusedByTheCheck;
      continue;
    }
    gen.push_back(std::move(g));
    traced.push_back(std::move(model));
  }
  // The generator makes outlines the check takes, nearly all of them.
  ASSERT_LE(refusedByTheCheck, outlines / 10);

  // Every setting, or a sample of them that the seed draws: accuracies
  // spread over 1..20 so that each outline meets a coarse and a fine grid.
  std::vector<Case> cases;
  for (std::size_t o = 0; o < gen.size(); ++o) {
    if (full) {
      // The division factor cuts circles and arcs only: an outline of
      // lines alone is laid out and meshed alike at every factor.
      const int factors = gen[o].roundHoles.empty() ? 1 : 5;
      for (int a = 1; a <= 20; ++a)
        for (int f = 1; f <= factors; ++f)
          for (GridType t : kTypes) cases.push_back({o, {a, f, t}});
      continue;
    }
    for (int s = 0; s < 4; ++s)
      cases.push_back({o, {1 + 5 * s + maker.Int(0, 4), maker.Int(1, 5), kTypes[maker.Int(0, 2)]}});
  }
  std::vector<sweep::SweepOutcome> out(cases.size());
  solver::WorkerPool pool(solver::WorkerPool::HardwareThreads());
  pool.Run(static_cast<std::int64_t>(cases.size()), [&](std::int64_t k) {
    thread_local std::unique_ptr<SectionModel> work;
    if (!work) work = std::make_unique<SectionModel>();
    const Case& c = cases[static_cast<std::size_t>(k)];
    out[static_cast<std::size_t>(k)] =
        sweep::RunSweepCase(*work, *traced[c.outline], c.setting.accuracy, c.setting.factor, c.setting.type, true);
  });

  int calculated = 0, nodeLimit = 0, elementLimit = 0;
  for (std::size_t k = 0; k < cases.size(); ++k) {
    const Case& c = cases[k];
    const sweep::SweepOutcome& o = out[k];
    SCOPED_TRACE(gen[c.outline].name + " (outline " + std::to_string(c.outline) + "), accuracy " +
                 std::to_string(c.setting.accuracy) + ", division factor " + std::to_string(c.setting.factor) +
                 ", type " + sweep::GridTypeName(c.setting.type));
    switch (o.kind) {
      case sweep::SweepOutcome::Kind::Calculated: {
        ++calculated;
        const Exact e = ExactOf(gen[c.outline], c.setting.accuracy, c.setting.factor);
        // Grid placement moves an outline point within the tolerance of a
        // grid line onto it: the area moves by less than that band along
        // the perimeter.
        EXPECT_NEAR(o.area, e.area, 2 * kTol * e.perimeter);
        EXPECT_GT(o.elements, 0);
        break;
      }
      case sweep::SweepOutcome::Kind::NodeLimit: ++nodeLimit; break;
      case sweep::SweepOutcome::Kind::ElementLimit: ++elementLimit; break;
      default: ADD_FAILURE() << o.why;
    }
  }
  std::printf("outline sweep: %zu outlines (%d refused by the shape check), %zu cases: %d calculated, %d at the node "
              "limit, %d at the element limit\n",
              gen.size(), refusedByTheCheck, cases.size(), calculated, nodeLimit, elementLimit);
  // The limits take the finest grids only (about 6V x 6V cells at accuracy
  // V, the element limit 3000).
  EXPECT_GT(calculated, static_cast<int>(cases.size()) / 3);
}

}  // namespace
}  // namespace section::outline_sweep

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
// calculation refuses; and where a limit is met, or the mesher fails on a
// cell, the setting its message names is tried and calculates (each fault
// is printed). The generator's further kinds (small
// holes of many lines in large plates, several of them, tiny outlines of
// fine chords) run the same way. Several seeds run here;
// ZENK_SECTION_FULL_SWEEP=1 runs every setting of every outline (every
// factor where it cuts something: round holes), and
// ZENK_SECTION_SWEEP_SEEDS other seeds ("88", "1-100" or "7,88,4242").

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


// The seeds of ZENK_SECTION_SWEEP_SEEDS, else those of CI: the
// generator's own and three it was not built on.
std::vector<unsigned> SweepSeeds() { return SeedsOf("ZENK_SECTION_SWEEP_SEEDS", {20261229u, 77u, 88u, 4242u}); }

struct Sweep {
  std::vector<Generated> gen;
  std::vector<std::unique_ptr<SectionModel>> traced;
  int refusedByTheCheck = 0;
};

void Add(Sweep& sw, Generated g) {
  std::unique_ptr<SectionModel> model = sweep::TracedModel(TableOf(g));
  if (!model) {
    ++sw.refusedByTheCheck;
    return;
  }
  sw.gen.push_back(std::move(g));
  sw.traced.push_back(std::move(model));
}

void SweepSeed(unsigned seed, bool full) {
  constexpr GridType kTypes[] = {GridType::A, GridType::B, GridType::Standard};
  const int outlines = full ? 180 : 11, more = full ? 60 : 4;
  Maker maker(seed), maker2(seed ^ 0x5bd1e995u);
  Sweep sw;
  for (int k = 0; k < outlines; ++k) Add(sw, maker.Make(k));
  for (int k = 0; k < more; ++k) Add(sw, maker2.MakeMore(k));
  const int made = outlines + more;
  // The generator makes outlines the check takes, nearly all of them (of
  // the fifteen of a seed here, one or two may be refused).
  ASSERT_LE(sw.refusedByTheCheck, made / 10 + 1);

  // Every setting, or a sample of them that the seed draws: accuracies
  // spread over 1..20 so that each outline meets a coarse and a fine grid.
  std::vector<Case> cases;
  for (std::size_t o = 0; o < sw.gen.size(); ++o) {
    if (full) {
      // The division factor cuts circles and arcs only: an outline of
      // lines alone is laid out and meshed alike at every factor.
      const int factors = sw.gen[o].roundHoles.empty() ? 1 : 5;
      for (int a = 1; a <= 20; ++a)
        for (int f = 1; f <= factors; ++f)
          for (GridType t : kTypes) cases.push_back({o, {a, f, t}});
      continue;
    }
    for (int s = 0; s < 3; ++s)
      cases.push_back({o, {1 + 7 * s + maker.Int(0, 6 - (s == 2 ? 1 : 0)), maker.Int(1, 5), kTypes[maker.Int(0, 2)]}});
  }
  auto run = [&sw](std::vector<Case>& list) {
    std::vector<sweep::SweepOutcome> out(list.size());
    solver::WorkerPool pool(solver::WorkerPool::HardwareThreads());
    pool.Run(static_cast<std::int64_t>(list.size()), [&](std::int64_t k) {
      thread_local std::unique_ptr<SectionModel> work;
      if (!work) work = std::make_unique<SectionModel>();
      const Case& c = list[static_cast<std::size_t>(k)];
      out[static_cast<std::size_t>(k)] =
          sweep::RunSweepCase(*work, *sw.traced[c.outline], c.setting.accuracy, c.setting.factor, c.setting.type, true);
    });
    return out;
  };
  const std::vector<sweep::SweepOutcome> out = run(cases);
  auto trace = [&sw](const Case& c) {
    return "seed-made " + sw.gen[c.outline].name + " (outline " + std::to_string(c.outline) + "), accuracy " +
           std::to_string(c.setting.accuracy) + ", division factor " + std::to_string(c.setting.factor) + ", type " +
           sweep::GridTypeName(c.setting.type);
  };

  int calculated = 0, nodeLimit = 0, elementLimit = 0, pitch = 0, noSetting = 0, faults = 0;
  // Each limit's remedy, tried.
  std::vector<Case> remedies;
  std::vector<std::size_t> remedied;
  for (std::size_t k = 0; k < cases.size(); ++k) {
    const Case& c = cases[k];
    const sweep::SweepOutcome& o = out[k];
    SCOPED_TRACE(trace(c));
    switch (o.kind) {
      case sweep::SweepOutcome::Kind::Calculated: {
        ++calculated;
        const Exact e = ExactOf(sw.gen[c.outline], c.setting.accuracy, c.setting.factor);
        // Grid placement moves an outline point within the tolerance of a
        // grid line onto it: the area moves by less than that band along
        // the perimeter.
        EXPECT_NEAR(o.area, e.area, 2 * kTol * e.perimeter);
        EXPECT_GT(o.elements, 0);
        break;
      }
      case sweep::SweepOutcome::Kind::NodeLimit:
      case sweep::SweepOutcome::Kind::ElementLimit:
      case sweep::SweepOutcome::Kind::PitchTooFine:
        ++(o.kind == sweep::SweepOutcome::Kind::NodeLimit ? nodeLimit : o.kind == sweep::SweepOutcome::Kind::ElementLimit ? elementLimit : pitch);
        if (!o.remedy.found) {
          // No setting meshes: the text says so, and that fewer lines help.
          ++noSetting;
          EXPECT_NE(o.why.find("外形線の線分の数を減らして"), std::string::npos) << o.why;
          break;
        }
        remedies.push_back({c.outline, {o.remedy.setting.accuracy, c.setting.factor, o.remedy.setting.type}});
        remedied.push_back(k);
        break;
      default:
        // A fault of the mesher may only be refused with a setting that
        // meshes named; each is told, and its setting tried.
        if (!o.remedy.found || o.why.rfind("mesh: ", 0) != 0) {
          ADD_FAILURE() << o.why;
          break;
        }
        ++faults;
        std::printf("mesher fault, %s: %s\n", trace(c).c_str(), o.why.c_str());
        remedies.push_back({c.outline, {o.remedy.setting.accuracy, c.setting.factor, o.remedy.setting.type}});
        remedied.push_back(k);
    }
  }
  const std::vector<sweep::SweepOutcome> tried = run(remedies);
  for (std::size_t k = 0; k < remedies.size(); ++k) {
    SCOPED_TRACE(trace(cases[remedied[k]]) + ": the setting named, " + trace(remedies[k]));
    EXPECT_EQ(tried[k].kind, sweep::SweepOutcome::Kind::Calculated) << tried[k].why;
  }
  std::printf("outline sweep, seed %u: %zu outlines (%d refused by the shape check), %zu cases: %d calculated, %d at "
              "the node limit, %d at the element limit, %d below the finest pitch (%d without a setting that meshes), %d "
              "mesher faults refused with a setting that meshes\n",
              seed, sw.gen.size(), sw.refusedByTheCheck, cases.size(), calculated, nodeLimit, elementLimit, pitch, noSetting,
              faults);
  // The limits take the finest grids only (about 6V x 6V cells at accuracy
  // V, the element limit 3000): a good share of the cases calculate.
  EXPECT_GT(calculated, static_cast<int>(cases.size()) / 4);
}

TEST(OutlineGeneratorSweep, EveryGeneratedOutlineMeshesAndCalculatesOrMeetsALimitThatNamesWhatHelps) {
  const bool full = FullSweep();
  for (unsigned seed : SweepSeeds()) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    SweepSeed(seed, full);
  }
}

}  // namespace
}  // namespace section::outline_sweep

// A result must not depend on what was calculated on the model before:
// the generator's outlines are meshed and calculated at a few settings in
// one order on one copy of the model and in the reverse order on another,
// so that each setting runs on a fresh model and after the others. Each
// gives the same verdict both times and the same A, I, Z, J and tau max;
// a mesh the mesh step made, the calculation takes; and the area is the
// exact polygon integral within the snapping band. CI runs two seeds;
// ZENK_SECTION_HISTORY_SEEDS other seeds ("19", "1-100" or "7,88").

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "common/solver/worker_pool.h"
#include "tests/section/analysis/mesh_sweep_case.h"
#include "tests/section/analysis/outline_generator.h"

namespace section::outline_sweep {
namespace {

struct Setting {
  int accuracy;
  GridType type;
};

struct Verdict {
  MeshCommandStatus mesh = MeshCommandStatus::Failed;
  CalcStatus calc = CalcStatus::NoMesh;
  std::string message;
  double area = 0, iy = 0, iz = 0, zy = 0, zy2 = 0, zz = 0, zz2 = 0, j = 0, tau = 0;
};

// The user's way: the grid laid at the setting, the mesh made, the
// calculation run, all on the model as it stands.
Verdict RunOn(SectionModel& model, const Setting& s) {
  Verdict v;
  model.FileSettings.SeidoText = std::to_string(s.accuracy);
  model.FileSettings.BunKText = "1";
  PlaceModelGrid(model, s.type);
  const MeshCommandResult mesh = MakeModelMesh(model, s.type);
  v.mesh = mesh.status;
  v.message = mesh.message;
  if (mesh.status != MeshCommandStatus::Done) return v;
  const CalcOutcome calc = Calculate(model, CalcMethod::FiniteElement, ReadCalcInputs("79000", "1000000", "1000"));
  v.calc = calc.status;
  v.message = calc.message;
  if (calc.status != CalcStatus::Done) return v;
  const SectionResult& r = model.Result;
  v.area = r.Area, v.iy = r.IyB, v.iz = r.IzB, v.zy = r.ZyB, v.zy2 = r.ZyB2, v.zz = r.ZzB, v.zz2 = r.ZzB2;
  v.j = r.IxB, v.tau = r.TauMax;
  return v;
}

void ExpectSame(const Verdict& fresh, const Verdict& after) {
  EXPECT_EQ(fresh.mesh, after.mesh);
  EXPECT_EQ(fresh.calc, after.calc);
  EXPECT_EQ(fresh.message, after.message);
  // One mesh and one solver: the same numbers to the last bit.
  EXPECT_EQ(fresh.area, after.area);
  EXPECT_EQ(fresh.iy, after.iy);
  EXPECT_EQ(fresh.iz, after.iz);
  EXPECT_EQ(fresh.zy, after.zy);
  EXPECT_EQ(fresh.zy2, after.zy2);
  EXPECT_EQ(fresh.zz, after.zz);
  EXPECT_EQ(fresh.zz2, after.zz2);
  EXPECT_EQ(fresh.j, after.j);
  EXPECT_EQ(fresh.tau, after.tau);
}

TEST(CalculationHistory, TheSameSettingGivesTheSameVerdictAndResultsFreshAndAfterOthers) {
  // Coarse grids of each type (the finer ones meet the limits on many of
  // the generated outlines and take long to refuse).
  const std::vector<Setting> settings = {{2, GridType::B}, {1, GridType::Standard}, {3, GridType::A}};
  for (unsigned seed : SeedsOf("ZENK_SECTION_HISTORY_SEEDS", {19u, 77u})) {
    Maker maker(seed);
    std::vector<Generated> gen;
    std::vector<std::unique_ptr<SectionModel>> traced;
    for (int k = 0; k < 11; ++k) {
      Generated g = maker.Make(k);
      if (auto m = sweep::TracedModel(TableOf(g))) {
        gen.push_back(std::move(g));
        traced.push_back(std::move(m));
      }
    }
    // Per outline: the settings in order on one copy, reversed on another.
    std::vector<std::vector<Verdict>> forward(traced.size()), backward(traced.size());
    solver::WorkerPool pool(solver::WorkerPool::HardwareThreads());
    pool.Run(static_cast<std::int64_t>(2 * traced.size()), [&](std::int64_t k) {
      const std::size_t o = static_cast<std::size_t>(k / 2);
      auto model = std::make_unique<SectionModel>(*traced[o]);
      std::vector<Verdict>& out = k % 2 == 0 ? forward[o] : backward[o];
      out.resize(settings.size());
      for (std::size_t i = 0; i < settings.size(); ++i) {
        const std::size_t s = k % 2 == 0 ? i : settings.size() - 1 - i;
        out[s] = RunOn(*model, settings[s]);
      }
    });
    for (std::size_t o = 0; o < traced.size(); ++o)
      for (std::size_t s = 0; s < settings.size(); ++s) {
        SCOPED_TRACE("seed " + std::to_string(seed) + ", " + gen[o].name + " (outline " + std::to_string(o) +
                     "), accuracy " + std::to_string(settings[s].accuracy) + ", type " +
                     sweep::GridTypeName(settings[s].type));
        ExpectSame(forward[o][s], backward[o][s]);
        const Verdict& v = forward[o][s];
        if (v.mesh != MeshCommandStatus::Done) continue;
        EXPECT_EQ(v.calc, CalcStatus::Done) << v.message;
        if (v.calc != CalcStatus::Done) continue;
        const Exact e = ExactOf(gen[o], settings[s].accuracy, 1);
        EXPECT_NEAR(v.area, e.area, 2 * kTol * e.perimeter);
      }
  }
}

// Parts drawn inside the opening of another, over the opening's centre:
// the calculation takes the mesh the mesh step made and sums each part
// once. Squares centred on (50, 50): A and I about the centroid are the
// sums and differences of b^2 and b^4 / 12.
TEST(CalculationHistory, APartInsideAHoleIsMaterial) {
  struct Case {
    const char* name;
    std::vector<double> sides;  // nested squares, outermost first: material, hole, material, ...
  };
  const Case cases[] = {{"a frame with a block in its opening", {100, 60, 20}},
                        {"two frames, one in the other's opening", {100, 80, 60, 30}}};
  for (const Case& c : cases)
    for (GridType type : {GridType::Standard, GridType::A, GridType::B}) {
      SCOPED_TRACE(std::string(c.name) + ", type " + sweep::GridTypeName(type));
      ShapeElemTable t;
      double area = 0, inertia = 0, sign = 1;
      for (double b : c.sides) {
        const double lo = 50 - b / 2, hi = 50 + b / 2;
        sweep::AddPolygon(t, {{lo, lo}, {hi, lo}, {hi, hi}, {lo, hi}});
        area += sign * b * b;
        inertia += sign * b * b * b * b / 12;
        sign = -sign;
      }
      const std::unique_ptr<SectionModel> model = sweep::TracedModel(t);
      ASSERT_NE(model, nullptr);
      const Verdict v = RunOn(*model, {3, type});
      ASSERT_EQ(v.mesh, MeshCommandStatus::Done) << v.message;
      ASSERT_EQ(v.calc, CalcStatus::Done) << v.message;
      EXPECT_NEAR(v.area, area, 1e-9 * area);
      EXPECT_NEAR(v.iy, inertia, 1e-9 * inertia);
      EXPECT_NEAR(v.iz, inertia, 1e-9 * inertia);
      EXPECT_NEAR(v.zy, inertia / 50, 1e-9 * inertia);
    }
}

}  // namespace
}  // namespace section::outline_sweep

// The section program's mesh and finite-element calculation of an
// H-section 200 x 100 x 5.5 x 8 with 8 mm fillets, as the mesh and
// calculation commands run them: the outline traced, the grid laid, the
// cells meshed, the mid-side nodes added, the torsion solved and the result
// record written. At the default accuracy and at the finest accuracy whose
// mesh (with its mid-side nodes) still fits the tables. Peak memory is the
// process's maximum resident set: run one benchmark per process
// (--benchmark_filter) to read it for that one.
//
// The mesh sweep: every outline of the tests' sweep (mesh_sweep_shapes.h)
// at every accuracy (1..20), division factor (1..5) and grid type, meshed
// by the mesh command and checked as the calculation's first step checks
// a mesh, on every processor; the counters tell how many cases meshed, met
// the node or the element limit, or were refused. SweepCalculate runs the
// full finite-element calculation instead of the check.
//
//   build/run/bin/section_mesh_bench --benchmark_filter=DefaultMesh
//   build/run/bin/section_mesh_bench --benchmark_filter=SweepMesh

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "common/solver/worker_pool.h"
#include "section/analysis/section_calculation.h"
#include "tests/section/analysis/mesh_sweep_case.h"
#include "tests/section/analysis/mesh_sweep_shapes.h"

namespace {

using namespace section;

double PeakRssMiB() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return static_cast<double>(u.ru_maxrss) / 1024.0;  // ru_maxrss is in KiB on Linux
}

std::unique_ptr<SectionModel> FilletedH() {
  auto m = std::make_unique<SectionModel>();
  ShapeElemTable& s = m->Shape;
  s.AddLine(0, 0, 100, 0);
  s.AddLine(100, 0, 100, 8);
  s.AddLine(100, 8, 60.75, 8);
  s.AddArc(CompleteArc(52.75, 16, 60.75, 16, 60.75, 8));
  s.AddLine(52.75, 16, 52.75, 184);
  s.AddArc(CompleteArc(60.75, 192, 60.75, 184, 52.75, 184));
  s.AddLine(60.75, 192, 100, 192);
  s.AddLine(100, 192, 100, 200);
  s.AddLine(100, 200, 0, 200);
  s.AddLine(0, 200, 0, 192);
  s.AddLine(0, 192, 39.25, 192);
  s.AddArc(CompleteArc(47.25, 184, 39.25, 184, 39.25, 192));
  s.AddLine(47.25, 184, 47.25, 16);
  s.AddArc(CompleteArc(39.25, 8, 39.25, 16, 47.25, 16));
  s.AddLine(39.25, 8, 0, 8);
  s.AddLine(0, 8, 0, 0);
  return m;
}

const CalcInputs kBenchInputs = ReadCalcInputs("79000", "1000000", "1000");

bool MeshAndCalculate(SectionModel& m) {
  if (MakeModelMesh(m, GridType::Standard).status != MeshCommandStatus::Done) return false;
  return Calculate(m, CalcMethod::FiniteElement, kBenchInputs).status == CalcStatus::Done;
}

struct Fineness {
  int accuracy = 3;
  int arcFactor = 3;
};

// The finest accuracy and division factor (accuracy first) that mesh and
// calculate within the limits of the tables.
Fineness LimitFineness() {
  Fineness best{1, 1};
  for (int arcFactor = 1; arcFactor <= 5; ++arcFactor)
    for (int accuracy = 1; accuracy <= 20; ++accuracy) {
      auto m = FilletedH();
      m->FileSettings.SeidoText = std::to_string(accuracy);
      m->FileSettings.BunKText = std::to_string(arcFactor);
      if (!MeshAndCalculate(*m)) break;
      if (accuracy > best.accuracy || (accuracy == best.accuracy && arcFactor > best.arcFactor)) best = {accuracy, arcFactor};
    }
  return best;
}

void Run(benchmark::State& state, Fineness f) {
  auto m = FilletedH();
  m->FileSettings.SeidoText = std::to_string(f.accuracy);
  m->FileSettings.BunKText = std::to_string(f.arcFactor);
  for (auto _ : state) {
    if (!MeshAndCalculate(*m)) state.SkipWithError("the mesh or the calculation failed");
    benchmark::DoNotOptimize(m->Result.IxB);
  }
  state.counters["accuracy"] = f.accuracy;
  state.counters["arc_factor"] = f.arcFactor;
  state.counters["elements"] = m->Mesh.ElemCnt;
  state.counters["nodes"] = m->Tors.TorsNodeCnt;
  state.counters["J_mm4"] = m->Result.IxB;
  state.counters["peak_MiB"] = PeakRssMiB();
}

void DefaultMesh(benchmark::State& state) {
  // The data file's default accuracy and division factor.
  Run(state, {std::stoi(SectionFileSettings{}.SeidoText), std::stoi(SectionFileSettings{}.BunKText)});
}

void LimitMesh(benchmark::State& state) { Run(state, LimitFineness()); }

// Every case of the sweep, every factor for every outline.
void Sweep(benchmark::State& state, bool calculate) {
  const std::vector<sweep::SweepShape> shapes = sweep::SweepShapes(ZENK_BENCH_PROGRAM_DIR);
  std::vector<std::unique_ptr<SectionModel>> traced;
  for (const sweep::SweepShape& s : shapes) traced.push_back(sweep::TracedModel(s.table));
  struct Case {
    std::size_t shape;
    int accuracy;
  };
  std::vector<Case> groups;
  for (int accuracy = 20; accuracy >= 1; --accuracy)
    for (std::size_t i = 0; i < shapes.size(); ++i)
      if (traced[i]) groups.push_back({i, accuracy});
  std::atomic<std::int64_t> kinds[5] = {0, 0, 0, 0, 0};
  for (auto _ : state) {
    for (auto& k : kinds) k = 0;
    solver::WorkerPool pool(solver::WorkerPool::HardwareThreads());
    pool.Run(static_cast<std::int64_t>(groups.size()), [&](std::int64_t g) {
      thread_local std::unique_ptr<SectionModel> work;
      if (!work) work = std::make_unique<SectionModel>();
      const Case& c = groups[static_cast<std::size_t>(g)];
      for (int factor = 1; factor <= 5; ++factor)
        for (GridType type : {GridType::A, GridType::B, GridType::Standard}) {
          const sweep::SweepOutcome o = sweep::RunSweepCase(*work, *traced[c.shape], c.accuracy, factor, type, calculate);
          ++kinds[static_cast<int>(o.kind)];
        }
    });
  }
  state.counters["shapes"] = static_cast<double>(shapes.size());
  state.counters["cases"] = static_cast<double>(groups.size() * 15);
  state.counters["meshed"] = static_cast<double>(kinds[0] + kinds[1]);
  state.counters["node_limit"] = static_cast<double>(kinds[2]);
  state.counters["element_limit"] = static_cast<double>(kinds[3]);
  state.counters["refused"] = static_cast<double>(kinds[4]);
}

void SweepMesh(benchmark::State& state) { Sweep(state, false); }
void SweepCalculate(benchmark::State& state) { Sweep(state, true); }

BENCHMARK(DefaultMesh)->Unit(benchmark::kMillisecond);
BENCHMARK(LimitMesh)->Unit(benchmark::kMillisecond);
BENCHMARK(SweepMesh)->Unit(benchmark::kSecond)->Iterations(1);
BENCHMARK(SweepCalculate)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();

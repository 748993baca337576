// The section program's mesh and finite-element calculation of an
// H-section 200 x 100 x 5.5 x 8 with 8 mm fillets, as the mesh and
// calculation commands run them: the outline traced, the grid laid, the
// cells meshed, the mid-side nodes added, the torsion solved and the result
// record written. At the default accuracy and at the finest accuracy whose
// mesh (with its mid-side nodes) still fits the tables. Peak memory is the
// process's maximum resident set: run one benchmark per process
// (--benchmark_filter) to read it for that one.
//
//   build/run/bin/section_mesh_bench --benchmark_filter=DefaultMesh

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <memory>
#include <string>

#include "section/analysis/section_calculation.h"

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

BENCHMARK(DefaultMesh)->Unit(benchmark::kMillisecond);
BENCHMARK(LimitMesh)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

// The Calculate command of the beam program at the table bounds: 90 nodes
// and 10 moving conditions between them (100 calculation rows, the most a
// data file holds), the finest division that runs without the question (16
// elements a span: 1 585 analysis nodes), every kind of support and load
// (fixed, pinned, spring and free nodes, point loads, moments, 100
// trapezoidal loads, node and condition masses, self weight and added mass)
// and 50 load patterns. One pattern is the checks, the model build, the
// solve, the shear refinement and the result table's texts, as the command
// runs them; all 50 are the continuous calculation, each pattern made
// current in turn. Peak memory is the process's maximum resident set: run
// one benchmark per process (--benchmark_filter) to read it for that one.
//
//   build/run/bin/beam_calculate_bench --benchmark_filter=CalculateOnePattern

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <chrono>
#include <string>

#include "bench/beam_bench_model.h"

namespace {

using namespace beam;

using beambench::BoundsBeam;
using beambench::Calculate;

double PeakRssMiB() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return static_cast<double>(u.ru_maxrss) / 1024.0;  // ru_maxrss is in KiB on Linux
}

void Counters(benchmark::State& state, const BeamModel& m, const FemModel& fem, int patterns, double wallMs) {
  state.counters["rows"] = m.Results.RowCount;
  state.counters["analysisNodes"] = fem.NodeCount;
  state.counters["springs"] = fem.SpringCount;
  state.counters["equations"] = fem.EqCount;
  state.counters["halfBand"] = fem.HalfBand;
  state.counters["patterns"] = patterns;
  const double runs = static_cast<double>(state.iterations()) * patterns;
  state.counters["perPattern_ms"] = runs > 0 ? wallMs / runs : 0;
  state.counters["peakRSS_MiB"] = PeakRssMiB();
}

// One pattern of a model just read: the engine's arrays are new.
void CalculateOnePattern(benchmark::State& state) {
  const BeamModel beam = BoundsBeam();
  BeamModel m;
  FemModel fem;
  std::size_t cells = 0;
  double wallMs = 0;
  for (auto _ : state) {
    state.PauseTiming();
    m = beam;
    fem = FemModel{};
    state.ResumeTiming();
    const auto t0 = std::chrono::steady_clock::now();
    if (!Calculate(m, fem, cells)) {
      state.SkipWithError("the beam did not pass");
      return;
    }
    wallMs += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
  }
  benchmark::DoNotOptimize(cells);
  Counters(state, m, fem, 1, wallMs);
}

// The continuous calculation: every pattern made current in turn and
// calculated; the results of all 50 stay in the model.
void CalculateAllPatterns(benchmark::State& state) {
  BeamModel m = BoundsBeam();
  FemModel fem;
  std::size_t cells = 0;
  double wallMs = 0;
  for (auto _ : state) {
    const auto t0 = std::chrono::steady_clock::now();
    for (int p = 1; p <= kMaxLoadPatterns; ++p) {
      StoreLoadWork(m);
      m.Patterns.Current = static_cast<std::int16_t>(p);
      LoadLoadWork(m);
      if (!Calculate(m, fem, cells)) {
        state.SkipWithError(("pattern " + std::to_string(p) + " did not pass").c_str());
        return;
      }
    }
    wallMs += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
  }
  benchmark::DoNotOptimize(cells);
  Counters(state, m, fem, kMaxLoadPatterns, wallMs);
}

BENCHMARK(CalculateOnePattern)->Unit(benchmark::kMillisecond);
BENCHMARK(CalculateAllPatterns)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

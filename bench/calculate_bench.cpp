// The Calculate command on a regular space frame near the table bound of 999
// members at the standard accuracy (four segments per member): the data
// check, the run inputs and the analysis driver, for one pattern and for all
// 50 patterns one after the other as the continuous calculation runs them.
// Columns and beams on a grid in N and mm, fixed column bases, self weight,
// a uniform load on every beam and a lateral load at the floors that turns
// with the pattern. Peak memory is the process's maximum resident set.

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <chrono>
#include <cmath>
#include <memory>
#include <string>

#include "bench/bench_frame.h"
#include "frame/document/frame_doc.h"

namespace {

using benchframe::BuildFrame;
using benchframe::Calculate;
using benchframe::Shape;

double PeakRssMiB() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return static_cast<double>(u.ru_maxrss) / 1024.0;  // ru_maxrss is in KiB on Linux
}

Shape ShapeOf(const benchmark::State& state) {
  return {static_cast<int>(state.range(0)), static_cast<int>(state.range(1)), static_cast<int>(state.range(2))};
}

// wallMs: wall time of all iterations, measured around the Calculate calls.
void Counters(benchmark::State& state, const frame::FrameDoc& doc, int patterns, double wallMs) {
  state.counters["members"] = doc.Model.Elems.Count;
  state.counters["nodes"] = doc.Model.Nodes.Count;
  state.counters["analysisNodes"] = doc.Analysis.anNodeTotal;
  state.counters["patterns"] = patterns;
  const double runs = static_cast<double>(state.iterations()) * patterns;
  state.counters["perPattern_ms"] = runs > 0 ? wallMs / runs : 0;
  state.counters["peakRSS_MiB"] = PeakRssMiB();
}

void CalculateOnePattern(benchmark::State& state) {
  auto doc = BuildFrame(ShapeOf(state));
  frame::AnalysisRunState run;
  doc->Model.Patterns.Current = 1;
  double wallMs = 0;
  for (auto _ : state) {
    const auto t0 = std::chrono::steady_clock::now();
    const bool solved = Calculate(*doc, run);
    wallMs += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    if (!solved) {
      state.SkipWithError("the frame did not solve");
      break;
    }
  }
  Counters(state, *doc, 1, wallMs);
}

// The continuous calculation: every pattern made current in turn and
// calculated; the results of all 50 patterns stay in memory.
void CalculateAllPatterns(benchmark::State& state) {
  auto doc = BuildFrame(ShapeOf(state));
  frame::AnalysisRunState run;
  run.batchMode = -1;
  run.batchCount = frame::kMaxLoadPatterns;
  double wallMs = 0;
  for (auto _ : state) {
    const auto t0 = std::chrono::steady_clock::now();
    for (int p = 1; p <= frame::kMaxLoadPatterns; ++p) {
      doc->Model.Patterns.Current = static_cast<std::int16_t>(p);
      run.batchStep = static_cast<std::int16_t>(p);
      if (!Calculate(*doc, run)) {
        state.SkipWithError(("pattern " + std::to_string(p) + " did not solve").c_str());
        return;
      }
    }
    wallMs += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
  }
  Counters(state, *doc, frame::kMaxLoadPatterns, wallMs);
}

// 2 x 4 bays, 27 stories: 999 members; 6 x 6 bays, 7 stories: 931 members.
BENCHMARK(CalculateOnePattern)->Args({2, 4, 27})->Args({6, 6, 6})->Args({6, 6, 7})->Unit(benchmark::kMillisecond);
BENCHMARK(CalculateAllPatterns)->Args({2, 4, 27})->Args({6, 6, 7})->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

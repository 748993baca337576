// The Calculate command on a regular space frame near the table bound of 999
// members at the standard accuracy (four segments per member): the data
// check, the run inputs and the analysis driver, for one pattern and for all
// 50 patterns one after the other as the continuous calculation runs them.
// Columns and beams on a grid in N and mm, fixed column bases, self weight,
// a uniform load on every beam and a lateral load at the floors that turns
// with the pattern. Peak memory is the process's maximum resident set: run
// one benchmark per process (--benchmark_filter) to read it for that one.
//
// The fourth argument is the number of threads of the elimination (0: one
// per processor). The frame of 6 x 6 bays and 6 stories is the one of the
// figures the analysis is held to: 16 422 equations. The shape 0 x 0 x 0 is
// every table at its bound with 999 joints (BuildBoundsWithJoints): 59 940
// equations. bandMiB is the memory of the band the solve needed.

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <chrono>
#include <cmath>
#include <memory>
#include <string>
#include <thread>

#include "bench/bench_frame.h"
#include "frame/analysis/solver_workspace.h"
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

// The frame of the arguments, with the solver's threads set.
std::unique_ptr<frame::FrameDoc> Frame(const benchmark::State& state) {
  auto doc = state.range(0) == 0 ? benchframe::BuildBoundsWithJoints() : BuildFrame(ShapeOf(state));
  frame::Zenk3D_Engine::WorkspaceOf(doc->Model).options.threads = static_cast<int>(state.range(3));
  return doc;
}

// wallMs: wall time of all iterations, measured around the Calculate calls.
void Counters(benchmark::State& state, frame::FrameDoc& doc, int patterns, double wallMs) {
  state.counters["members"] = doc.Model.Model.Elems.Count;
  state.counters["nodes"] = doc.Model.Model.Nodes.Count;
  state.counters["analysisNodes"] = doc.Model.Analysis.anNodeTotal;
  state.counters["patterns"] = patterns;
  const solver::BandFactors& band = frame::Zenk3D_Engine::WorkspaceOf(doc.Model).factors;
  state.counters["equations"] = static_cast<double>(band.eqCount);
  state.counters["halfBand"] = static_cast<double>(band.halfBand);
  state.counters["bandMiB"] = static_cast<double>(band.eqCount + 1) * static_cast<double>(band.halfBand + 1) *
                              sizeof(double) / (1024.0 * 1024.0);
  state.counters["threads"] = static_cast<double>(state.range(3) > 0 ? state.range(3) : std::thread::hardware_concurrency());
  const double runs = static_cast<double>(state.iterations()) * patterns;
  state.counters["perPattern_ms"] = runs > 0 ? wallMs / runs : 0;
  state.counters["peakRSS_MiB"] = PeakRssMiB();
}

// One Calculate of the current pattern, its wall time added to wallMs.
bool TimedCalculate(benchmark::State& state, frame::FrameDoc& doc, frame::AnalysisRunState& run, double& wallMs) {
  const auto t0 = std::chrono::steady_clock::now();
  const bool solved = Calculate(doc, run);
  wallMs += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
  if (!solved) state.SkipWithError("the frame did not solve");
  return solved;
}

// One pattern of a model just made: its band is new, and the elimination is
// done once.
void CalculateOnePattern(benchmark::State& state) {
  std::unique_ptr<frame::FrameDoc> doc;
  frame::AnalysisRunState run;
  double wallMs = 0;
  for (auto _ : state) {
    state.PauseTiming();
    doc.reset();
    doc = Frame(state);
    doc->Model.Model.Patterns.Current = 1;
    state.ResumeTiming();
    if (!TimedCalculate(state, *doc, run, wallMs)) break;
  }
  if (doc) Counters(state, *doc, 1, wallMs);
}

// One pattern after an edit of the model: the band is kept, the elimination
// is done again.
void CalculateAfterEdit(benchmark::State& state) {
  auto doc = Frame(state);
  frame::AnalysisRunState run;
  doc->Model.Model.Patterns.Current = 1;
  double wallMs = 0;
  for (auto _ : state) {
    doc->Model.Solver.DropFactors();
    if (!TimedCalculate(state, *doc, run, wallMs)) break;
  }
  Counters(state, *doc, 1, wallMs);
}

// The continuous calculation: every pattern made current in turn and
// calculated; the results of all 50 patterns stay in memory.
void CalculateAllPatterns(benchmark::State& state) {
  auto doc = Frame(state);
  frame::AnalysisRunState run;
  run.batchMode = -1;
  run.batchCount = frame::kMaxLoadPatterns;
  double wallMs = 0;
  for (auto _ : state) {
    const auto t0 = std::chrono::steady_clock::now();
    for (int p = 1; p <= frame::kMaxLoadPatterns; ++p) {
      doc->Model.Model.Patterns.Current = static_cast<std::int16_t>(p);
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

// 2 x 4 bays, 27 stories: 999 members; 6 x 6 bays, 6 stories: 798 members;
// 6 x 6 bays, 7 stories: 931 members. Each on one thread and on one per
// processor.
void Shapes(benchmark::internal::Benchmark* b) {
  for (int threads : {1, 0}) {
    b->Args({2, 4, 27, threads});
    b->Args({6, 6, 6, threads});
    b->Args({6, 6, 7, threads});
  }
}
// The same and the table bounds with 999 joints, for one pattern.
void ShapesAndBounds(benchmark::internal::Benchmark* b) {
  Shapes(b);
  for (int threads : {1, 0}) b->Args({0, 0, 0, threads});
}
BENCHMARK(CalculateOnePattern)->Apply(ShapesAndBounds)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(CalculateAfterEdit)->Apply(Shapes)->Unit(benchmark::kMillisecond);
BENCHMARK(CalculateAllPatterns)->Apply(Shapes)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

// The response program's time integration, as the Calculate command runs
// it from the structure tables: the model build, the static pre-solution,
// the assembly and factorisation, the steps and the report.
//
//   Bounds: a ten-storey space frame of 999 members (396 nodes) at the
//   finest division (8 segments a member: 7 389 analysis nodes, 44 334
//   degrees of freedom) for 2 000 steps under a ground acceleration, with
//   Rayleigh damping. Its full report would hold some 39 000 lines a step,
//   about 6 GB for the run, so this one writes an output block every 100th
//   step (the integration's own cost per step) and the next one times the
//   output block alone.
//   ThreeStorey: a one-bay three-storey plane frame (8 nodes, 9 members)
//   for 20 000 steps, the whole report written to a file as the program
//   writes it, every step (about 100 MB); ThreeStoreySpace the same storeys
//   over one bay each way (16 nodes, 24 members, about 270 MB). Each then
//   reads the report back into the result tables as the window does
//   (read_s), and calc_s is what Calculate takes, the run and the reading;
//   beside them the yardsticks: the same bytes written by the suite's
//   atomic writer as a work file (to a temporary file renamed over the
//   target, not flushed: file_write_s), written plainly into one file
//   (plain_write_s) and read (file_read_s).
//
// Time per step and peak memory (the process's maximum resident set: run
// one benchmark per process, --benchmark_filter, to read it for that one)
// are reported as counters.

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>

#include "bench/resp_bench_model.h"
#include "common/textfile/text_file.h"
#include "vibration/resp_engine/resp_engine.h"
#include "vibration/resp_results/resp_report_reader.h"

namespace {

using namespace vibration;
using respbench::Frame;
using respbench::GroundMotion;

double PeakRssMiB() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return static_cast<double>(u.ru_maxrss) / 1024.0;
}

class NullSink : public RespReportSink {
 public:
  void Line(std::string_view utf8) override { bytes += utf8.size() + 2; }
  std::size_t bytes = 0;
};

void Report(benchmark::State& state, const RespRunResult& r, double seconds, int steps) {
  state.counters["steps"] = steps;
  state.counters["free_dofs"] = r.FreeDofs;
  state.counters["ms_per_step"] = 1000 * seconds / steps;
  state.counters["total_s"] = seconds;
  state.counters["peak_MiB"] = PeakRssMiB();
}

// The run with its report's lines counted, not kept; the report's size in
// MiB.
double RunCounted(benchmark::State& state, const RespCalcInput& in) {
  NullSink sink;
  std::atomic<bool> stop{false};
  const auto start = std::chrono::steady_clock::now();
  const RespRunResult r = RunResponseTo(in, sink, stop);
  const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  if (r.Status != RespRunStatus::Completed) state.SkipWithError(r.Message.c_str());
  Report(state, r, s, in.StepCount);
  return static_cast<double>(sink.bytes) / 1048576.0;
}

void Bounds(benchmark::State& state) {
  const VibStructTables t = Frame(6, 6, 10, 999);
  RespCalcInput in = GroundMotion(t, 8, 2000, 0.01);
  in.OutputEvery = static_cast<int>(state.range(0));
  for (auto _ : state) state.counters["report_MiB"] = RunCounted(state, in);
}
BENCHMARK(Bounds)->Arg(100)->Unit(benchmark::kSecond)->Iterations(1);

// One output block of the bounds model: 20 steps written whole.
void BoundsOutputBlock(benchmark::State& state) {
  const VibStructTables t = Frame(6, 6, 10, 999);
  RespCalcInput in = GroundMotion(t, 8, 20, 0.01);
  for (auto _ : state) state.counters["report_MiB_per_step"] = RunCounted(state, in) / 21;
}
BENCHMARK(BoundsOutputBlock)->Unit(benchmark::kSecond)->Iterations(1);

void ThreeStoreyRun(benchmark::State& state, int nx, int ny, int members) {
  const VibStructTables t = Frame(nx, ny, 3, members);
  const RespCalcInput in = GroundMotion(t, 1, 20000, 0.005);
  const std::filesystem::path dir = std::filesystem::temp_directory_path() / "response_bench";
  std::filesystem::create_directories(dir);
  const RespRunFiles files{(dir / "SolverRV2.dat").string(), (dir / "SolverRV2V.dat").string(),
                           (dir / "SolverRV2V.rep").string()};
  for (auto _ : state) {
    std::atomic<bool> stop{false};
    const auto start = std::chrono::steady_clock::now();
    const RespRunResult r = RunResponse(in, files, stop);
    const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (r.Status != RespRunStatus::Completed) state.SkipWithError(r.Message.c_str());
    Report(state, r, s, in.StepCount);
    state.counters["report_MiB"] = static_cast<double>(std::filesystem::file_size(files.Report)) / 1048576.0;
    const auto read = std::chrono::steady_clock::now();
    textfile::LineSource report(files.Report, textfile::ReadLines(files.Report));
    RespResultTables tables;
    ReadRespReport(report, ReaderModelOf(in, t), tables);
    const double readSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - read).count();
    benchmark::DoNotOptimize(tables.Max[0].Value);
    state.counters["read_s"] = readSeconds;
    state.counters["calc_s"] = s + readSeconds;
    // The references: the report's bytes handed to the file system as the
    // run writes them (a work file, not flushed), and read back from it.
    const auto fileRead = std::chrono::steady_clock::now();
    const std::string bytes = textfile::ReadFileBytes(files.Report);
    state.counters["file_read_s"] = std::chrono::duration<double>(std::chrono::steady_clock::now() - fileRead).count();
    const auto fileWrite = std::chrono::steady_clock::now();
    textfile::WriteFileAtomic((dir / "copy.rep").string(), bytes, textfile::Durability::WorkFile);
    state.counters["file_write_s"] = std::chrono::duration<double>(std::chrono::steady_clock::now() - fileWrite).count();
    // And the bytes written plainly, one stream into one file, with no
    // temporary file to rename: the file system's own part alone.
    const auto plainWrite = std::chrono::steady_clock::now();
    {
      std::ofstream plain(dir / "plain.rep", std::ios::binary);
      plain.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }
    state.counters["plain_write_s"] = std::chrono::duration<double>(std::chrono::steady_clock::now() - plainWrite).count();
  }
  std::filesystem::remove_all(dir);
}

void ThreeStorey(benchmark::State& state) { ThreeStoreyRun(state, 2, 1, 9); }
BENCHMARK(ThreeStorey)->Unit(benchmark::kSecond)->Iterations(1);
void ThreeStoreySpace(benchmark::State& state) { ThreeStoreyRun(state, 2, 2, 24); }
BENCHMARK(ThreeStoreySpace)->Unit(benchmark::kSecond)->Iterations(1);

// The same run without a file (the report's text still made, line by
// line), and without any output block but the first and the last: what
// the integration itself costs.
void ThreeStoreyNoFile(benchmark::State& state) {
  const VibStructTables t = Frame(2, 1, 3, 9);
  RespCalcInput in = GroundMotion(t, 1, 20000, 0.005);
  in.OutputEvery = static_cast<int>(state.range(0));
  for (auto _ : state) RunCounted(state, in);
}
BENCHMARK(ThreeStoreyNoFile)->Arg(1)->Arg(20000)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();

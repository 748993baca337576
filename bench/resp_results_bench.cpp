// The response window's reading of a calculation's report and the refill
// of its grids, against the calculation that wrote the report.
//
//   BoundsReadBack: the ten-storey space frame of 999 members (396 nodes)
//   at the table bounds, one segment a member, 2 000 steps under a ground
//   motion with every step written (about 7.6 million report lines). The
//   calculation is timed (calc_s), then the reading of its report into the
//   result tables (read_s) and the refill of the element-force grid at the
//   step of the first extreme and of the node grid for the node that moved
//   most (grids_ms). Reading back must not take longer than the
//   calculation: on a loaded 15-core machine the calculation took 14.8 s,
//   the reading 2.6 s (14.7 s while every line was cut into its texts) and
//   the grids 28 ms.

#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>

#include "bench/resp_bench_model.h"
#include "vibration/resp_engine/resp_engine.h"
#include "vibration/resp_results/resp_force_grid.h"

namespace {

using namespace vibration;

class KeptLines : public RespReportSink {
 public:
  void Line(std::string_view utf8) override { lines.emplace_back(utf8); }
  std::vector<std::string> lines;
};

double Since(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void BoundsReadBack(benchmark::State& state) {
  const VibStructTables t = respbench::Frame(6, 6, 10, 999);
  const RespCalcInput in = respbench::GroundMotion(t, 1, 2000, 0.01);
  KeptLines report;
  std::atomic<bool> stop{false};
  auto start = std::chrono::steady_clock::now();
  const RespRunResult run = RunResponseTo(in, report, stop);
  const double calc = Since(start);
  if (run.Status != RespRunStatus::Completed) {
    state.SkipWithError(run.Message.c_str());
    return;
  }
  const RespReaderModel model = ReaderModelOf(in, t);
  textfile::LineSource source("SolverRV2V.rep", std::move(report.lines));
  for (auto _ : state) {
    source.Rewind(0);
    RespResultTables r;
    start = std::chrono::steady_clock::now();
    ReadRespReport(source, model, r);
    const double read = Since(start);
    start = std::chrono::steady_clock::now();
    ForceGridOptions o;
    o.TimeIndex = r.Max[kMaxDisp].Step;
    const std::vector<ForceGridRow> rows = ForceGridRows(r, model, t, o);
    const auto nodeRows = NodeGridRows(r, r.MaxDispNode, 4);
    const double grids = Since(start);
    benchmark::DoNotOptimize(rows.data());
    benchmark::DoNotOptimize(nodeRows.data());
    state.counters["calc_s"] = calc;
    state.counters["read_s"] = read;
    state.counters["grids_ms"] = 1000 * grids;
    state.counters["report_lines"] = static_cast<double>(source.LineNo());
    state.counters["grid_rows"] = static_cast<double>(rows.size());
  }
}
BENCHMARK(BoundsReadBack)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();

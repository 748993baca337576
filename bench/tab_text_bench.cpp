// The page copy of the main result page: the tab-separated full report of
// the frame of 999 members of the calculate benchmark, calculated at the
// standard accuracy, with the equivalent stresses and 1998 member rows in
// each member section; with the output template (marks of large values and
// maxima on) and without it. What the copy command waits for before the
// clipboard is set; it should stay well under 300 ms (96 ms in a debug
// build).

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "bench/bench_report.h"
#include "frame/document/frame_doc.h"
#include "frame/tabtext/full_report_text.h"

namespace {

void FullReportText(benchmark::State& state) {
  auto doc = benchreport::CalculatedFrame(state, benchreport::WorkDir("tab_text_bench"));
  if (!doc) return;
  doc->Model.ClcSet.ChkCompStress = 0;
  const bool withTemplate = state.range(0) != 0;
  frame::FullReportInputs in;
  in.Window = benchreport::FullReportInputs();
  std::size_t bytes = 0;
  for (auto _ : state) {
    std::string text;
    frame::AppendFullReport(text, doc->Model, doc->Session, doc->View, in, withTemplate);
    bytes = text.size();
    benchmark::DoNotOptimize(text);
  }
  state.counters["textKiB"] = static_cast<double>(bytes) / 1024.0;
}

BENCHMARK(FullReportText)->Arg(0)->Arg(1)->ArgName("template")->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

// Writing the report data file for the frame of 999 members of the
// calculate benchmark, calculated at the standard accuracy: the full report
// (every input table, the loads, 420 node rows and 1998 member rows in each
// member table, marks of large values and maxima on, spacer rows and
// repeated headers on), built in memory and written to the work folder as
// the output commands write it, and read back as the report reads it; and
// what a report of the result pages waits for before it opens: both report
// files, the data file and the picture file of the model with its results
// (numbers, loads, masses, reactions, the deformed shape and the moment
// diagrams with their values) in a picture of 1920 × 1080.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "bench/bench_report.h"
#include "frame/document/frame_doc.h"
#include "frame/report/report_data_reader.h"
#include "frame/report/report_data_writer.h"
#include "frame/report/report_files.h"
#include "frame/report/report_picture_writer.h"

namespace {

using benchreport::CalculatedFrame;
using benchreport::FullReportInputs;
using benchreport::FullReportPicture;

std::string WorkDir() { return benchreport::WorkDir("report_data_bench"); }

// The records of the full report, in memory.
void BuildFullReport(benchmark::State& state) {
  auto doc = CalculatedFrame(state, WorkDir());
  if (!doc) return;
  const frame::ReportDataInputs in = FullReportInputs();
  for (auto _ : state) benchmark::DoNotOptimize(frame::BuildPreViewData(doc->Model, doc->Session, doc->View, in));
}

// What the output command waits for: the records built and the file
// written to its temporary name and renamed.
void WriteFullReport(benchmark::State& state) {
  auto doc = CalculatedFrame(state, WorkDir());
  if (!doc) return;
  const frame::ReportDataInputs in = FullReportInputs();
  for (auto _ : state) frame::SavePreViewData(doc->Model, doc->Session, doc->View, in);
  state.counters["fileKiB"] =
      static_cast<double>(std::filesystem::file_size(frame::ReportDataPath(doc->Session.Paths.WorkDir))) / 1024.0;
}

// The report reading the whole file back.
void ReadFullReport(benchmark::State& state) {
  auto doc = CalculatedFrame(state, WorkDir());
  if (!doc) return;
  frame::SavePreViewData(doc->Model, doc->Session, doc->View, FullReportInputs());
  const std::string path = frame::ReportDataPath(doc->Session.Paths.WorkDir);
  for (auto _ : state) benchmark::DoNotOptimize(frame::ReadReportDataFile(path, frame::kReportFull));
}

// What a report of the result pages waits for: the data file and the
// picture file, each written whole and renamed.
void WriteBothReportFiles(benchmark::State& state) {
  auto doc = CalculatedFrame(state, WorkDir());
  if (!doc) return;
  const frame::ReportDataInputs data = FullReportInputs();
  const frame::DrawInputs picture = FullReportPicture();
  for (auto _ : state) {
    if (frame::SavePreViewData(doc->Model, doc->Session, doc->View, data) != frame::ReportFileOutcome::Written ||
        frame::SavePreViewImg(doc->Model, doc->Session, doc->View, picture) != frame::ReportFileOutcome::Written) {
      state.SkipWithError("a report file was not written");
      return;
    }
  }
  const std::string work = doc->Session.Paths.WorkDir;
  state.counters["dataKiB"] = static_cast<double>(std::filesystem::file_size(frame::ReportDataPath(work))) / 1024.0;
  state.counters["pictureKiB"] =
      static_cast<double>(std::filesystem::file_size(frame::ReportPicturePath(work))) / 1024.0;
}

BENCHMARK(BuildFullReport)->Unit(benchmark::kMillisecond);
BENCHMARK(WriteFullReport)->Unit(benchmark::kMillisecond);
BENCHMARK(ReadFullReport)->Unit(benchmark::kMillisecond);
BENCHMARK(WriteBothReportFiles)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

// The CSV export of the main result page for the frame of 999 members of
// the calculate benchmark: every input table, the node results, the result
// maxima and the seven member sections of 1998 rows each, in the template
// variant with marks of large values and maxima and in the complete
// variant; built in memory, and built and written as the output command
// writes it (CP932, to a temporary name renamed over the target). And the
// spreadsheet output of the member-force grid as a table copy: the
// workbook of one sheet written as an .xlsx file.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "bench/bench_report.h"
#include "common/xlsx/sheet_book.h"
#include "frame/csv/csv_export.h"
#include "frame/document/frame_doc.h"
#include "frame/input/table_copy.h"

namespace {

std::string WorkDir() { return benchreport::WorkDir("csv_export_bench"); }

frame::CsvExportInputs Inputs(bool complete) {
  frame::CsvExportInputs in;
  in.Window = benchreport::FullReportInputs();
  in.Complete = complete;
  return in;
}

void BuildMainPageCsv(benchmark::State& state) {
  auto doc = benchreport::CalculatedFrame(state, WorkDir());
  if (!doc) return;
  doc->Model.ClcSet.ChkCompStress = 0;  // the equivalent sections too
  const frame::CsvExportInputs in = Inputs(state.range(0) != 0);
  for (auto _ : state) benchmark::DoNotOptimize(frame::BuildCsvExport(doc->Model, doc->Session, doc->View, in));
  state.counters["records"] = static_cast<double>(frame::BuildCsvExport(doc->Model, doc->Session, doc->View, in).Lines().size());
}

void WriteMainPageCsv(benchmark::State& state) {
  auto doc = benchreport::CalculatedFrame(state, WorkDir());
  if (!doc) return;
  doc->Model.ClcSet.ChkCompStress = 0;
  const frame::CsvExportInputs in = Inputs(false);
  const std::string path = (std::filesystem::path(WorkDir()) / "main.csv").string();
  for (auto _ : state) frame::BuildCsvExport(doc->Model, doc->Session, doc->View, in).SaveAs(path);
  state.counters["fileKiB"] = static_cast<double>(std::filesystem::file_size(path)) / 1024.0;
}

// The member-force grid's copy (1998 rows of 40 cells) pasted into a new
// sheet and the workbook written.
void WriteMemberForceSheet(benchmark::State& state) {
  auto doc = benchreport::CalculatedFrame(state, WorkDir());
  if (!doc) return;
  const std::string text = frame::TableCopyText(doc->Model, doc->View.Grids, 6);
  const std::string path = (std::filesystem::path(WorkDir()) / "forces.xlsx").string();
  for (auto _ : state) {
    xlsx::SheetBook book;
    book.PasteText(book.AddSheet(), xlsx::SheetCellPos{}, text);
    book.Write(path);
  }
  state.counters["fileKiB"] = static_cast<double>(std::filesystem::file_size(path)) / 1024.0;
}

BENCHMARK(BuildMainPageCsv)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(WriteMainPageCsv)->Unit(benchmark::kMillisecond);
BENCHMARK(WriteMemberForceSheet)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

// The report of the frame at the table bounds (999 members, the member
// tables at 1998 rows, every mark and colour on): what the output command
// makes the user wait for between the button and the preview (both work
// files written, read back and laid out), the same followed by the whole
// report written as a PDF file, and one page turn of the preview (a page
// drawn at the size a preview window shows it).
//
// Recorded on the development machine (release build, 3 jobs of other
// builds running): see the README's benchmark figures.

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <filesystem>
#include <memory>
#include <string>

#include "bench/bench_picture.h"
#include "bench/bench_report.h"
#include "common/ui/report/report_render.h"
#include "frame/report/layout/report_run.h"
#include "frame/report/report_data_writer.h"
#include "frame/report/report_picture_writer.h"

namespace {

std::unique_ptr<frame::FrameDoc> ReportFrame(benchmark::State& state) {
  return benchreport::CalculatedFrame(state, benchreport::WorkDir("report_layout_bench"),
                                      std::string(ZENK_BENCH_PROGRAM_DIR) + "/Template/Default.ZSS");
}

bool WriteWorkFiles(frame::FrameDoc& doc) {
  return frame::SavePreViewData(doc.Model, doc.Session, doc.View, benchreport::FullReportInputs()) == frame::ReportFileOutcome::Written &&
         frame::SavePreViewImg(doc.Model, doc.Session, doc.View, benchreport::FullReportPicture()) == frame::ReportFileOutcome::Written;
}

// Button to preview: the work files written, read and laid out.
void WriteAndLayOutFullReport(benchmark::State& state) {
  auto doc = ReportFrame(state);
  if (!doc) return;
  std::size_t pages = 0;
  for (auto _ : state) {
    if (!WriteWorkFiles(*doc)) {
      state.SkipWithError("a report file was not written");
      return;
    }
    pages = frame::RunReport(doc->Model, doc->Session).Pages.size();
  }
  state.counters["pages"] = static_cast<double>(pages);
}

// Button to PDF file: the same, then every page drawn into a PDF written to
// the work folder.
void WriteFullReportPdf(benchmark::State& state) {
  auto doc = ReportFrame(state);
  if (!doc) return;
  const std::string path = (std::filesystem::path(doc->Session.Paths.WorkDir) / "report.pdf").string();
  for (auto _ : state) {
    if (!WriteWorkFiles(*doc)) {
      state.SkipWithError("a report file was not written");
      return;
    }
    report::WriteReportPdf(frame::RunReport(doc->Model, doc->Session), path, doc->Model.Model.Title, std::nullopt);
  }
  state.counters["pdfKiB"] = static_cast<double>(std::filesystem::file_size(path)) / 1024.0;
}

// One page turn: a table page drawn at 900 pixels wide, as the preview
// draws it fitted to its width.
void PreviewPageTurn(benchmark::State& state) {
  auto doc = ReportFrame(state);
  if (!doc || !WriteWorkFiles(*doc)) return;
  const report::ReportPages pages = frame::RunReport(doc->Model, doc->Session);
  std::size_t page = 1;
  for (auto _ : state) {
    benchmark::DoNotOptimize(report::RenderReportPage(pages.Pages[page], 900, pages.FontName));
    page = page + 1 < pages.Pages.size() ? page + 1 : 1;
  }
}

BENCHMARK(WriteAndLayOutFullReport)->Unit(benchmark::kMillisecond);
BENCHMARK(WriteFullReportPdf)->Unit(benchmark::kMillisecond);
BENCHMARK(PreviewPageTurn)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return benchpicture::RunBenchmarks<QGuiApplication>(argc, argv); }

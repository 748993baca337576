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

#include "bench/bench_frame.h"
#include "frame/document/frame_doc.h"
#include "frame/report/report_data_reader.h"
#include "frame/report/report_data_writer.h"
#include "frame/report/report_files.h"
#include "frame/report/report_picture_writer.h"
#include "frame/results/result_grid_fill.h"
#include "frame/shell/build_constants.h"
#include "frame/shell/default_settings.h"
#include "platform/core/twips.h"

namespace {

constexpr int kWidth = 1920, kHeight = 1080;

std::unique_ptr<frame::FrameDoc> CalculatedFrame(benchmark::State& state, const std::string& workDir) {
  auto doc = benchframe::BuildFrame({2, 4, 27});
  doc->Paths.WorkDir = workDir;
  doc->Build = frame::MakeBuildConstants("");
  frame::ApplyBuiltInDefaults(*doc, platform::PixelsToTwips(kWidth), platform::PixelsToTwips(kHeight));
  frame::ModelTables& m = doc->Model;
  m.Patterns.Current = 1;
  m.Title = "ベンチマーク";
  m.Comment = std::string(2000, 'c');
  for (int mat = 1; mat <= 2; ++mat) m.Materials.Rec[mat].SectionName = "H-" + std::to_string(mat);
  for (int n = 1; n <= m.Nodes.Count; ++n) m.Nodes.Rec[n].Mass = 1000;
  frame::AnalysisRunState run;
  if (!benchframe::Calculate(*doc, run)) {
    state.SkipWithError("the frame did not solve");
    return nullptr;
  }
  frame::FillResultGrids(*doc);
  doc->ResultShown = true;
  // Mark large values and maxima of every kind, coloured; spacer rows and
  // repeated headers.
  for (const int line : {43, 44, 45, 46, 51, 60}) doc->OutTemplate.Cell(line, 2) = "1";
  for (const int line : {43, 51, 60}) doc->OutTemplate.Cell(line, 4) = "80";
  frame::ReportSettings& pre = doc->Settings.PreView;
  pre.ChkInsKaragyo = 1;
  pre.ChkInsKoumoku = 1;
  // The picture: numbers, load and mass values, reactions, the deformed
  // shape and the moment diagrams with their values, seen at an angle.
  doc->Settings.View.ViewAzimuth = 30;
  doc->Settings.View.ViewElevation = 20;
  frame::ImgSetSettings& img = doc->Settings.ImgSet;
  img.ChkNodeNo = img.ChkElemNo = img.ChkZaiNo = img.ChkLoadValDsp = img.ChkMassValDsp = 1;
  img.ChkDisp = img.ChkReForce = img.ChkReMoment = img.ChkReForceValDsp = 1;
  img.ChkMoY = img.ChkMoZ = img.ChkMoYValDsp = img.ChkMoZValDsp = 1;
  state.counters["nodes"] = m.Nodes.Count;
  state.counters["members"] = m.Elems.Count;
  state.counters["memberRows"] = doc->Grids.GridForce.Rows() - 1;
  return doc;
}

frame::ReportDataInputs FullReportInputs() {
  frame::ReportDataInputs in;
  in.Pages.TabMain = 1;
  in.AccelerationTexts = {"0", "0", "-1"};
  return in;
}

frame::DrawInputs FullReportPicture() {
  frame::DrawInputs in;
  in.PicWidthTwips = platform::PixelsToTwips(kWidth);
  in.PicHeightTwips = platform::PixelsToTwips(kHeight);
  in.ResultsShownFlg = 1;
  in.Pages.TabMain = 1;
  in.AccelerationTexts = {"0", "0", "-1"};
  return in;
}

std::string WorkDir() {
  const std::filesystem::path dir = std::filesystem::temp_directory_path() / "report_data_bench";
  std::filesystem::create_directories(dir);
  return dir.string();
}

// The records of the full report, in memory.
void BuildFullReport(benchmark::State& state) {
  auto doc = CalculatedFrame(state, WorkDir());
  if (!doc) return;
  const frame::ReportDataInputs in = FullReportInputs();
  for (auto _ : state) benchmark::DoNotOptimize(frame::BuildPreViewData(*doc, in));
}

// What the output command waits for: the records built and the file
// written to its temporary name and renamed.
void WriteFullReport(benchmark::State& state) {
  auto doc = CalculatedFrame(state, WorkDir());
  if (!doc) return;
  const frame::ReportDataInputs in = FullReportInputs();
  for (auto _ : state) frame::SavePreViewData(*doc, in);
  state.counters["fileKiB"] =
      static_cast<double>(std::filesystem::file_size(frame::ReportDataPath(doc->Paths.WorkDir))) / 1024.0;
}

// The report reading the whole file back.
void ReadFullReport(benchmark::State& state) {
  auto doc = CalculatedFrame(state, WorkDir());
  if (!doc) return;
  frame::SavePreViewData(*doc, FullReportInputs());
  const std::string path = frame::ReportDataPath(doc->Paths.WorkDir);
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
    if (frame::SavePreViewData(*doc, data) != frame::ReportFileOutcome::Written ||
        frame::SavePreViewImg(*doc, picture) != frame::ReportFileOutcome::Written) {
      state.SkipWithError("a report file was not written");
      return;
    }
  }
  const std::string work = doc->Paths.WorkDir;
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

// Writing the report picture file, as every preview, print and PDF of a
// report does before it opens: the frame of 999 members of the calculate
// benchmark with its results, drawn with node and member numbers, loads,
// masses, reactions, the deformed shape and the moment diagrams with their
// values, into a picture of 1920 × 1080; then reading the file back, as the
// report does.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "bench/bench_frame.h"
#include "common/report/report_picture_file.h"
#include "frame/document/frame_doc.h"
#include "frame/report/report_files.h"
#include "frame/report/report_picture_writer.h"
#include "frame/results/result_grid_fill.h"
#include "frame/shell/build_constants.h"
#include "frame/shell/default_settings.h"
#include "platform/core/twips.h"

namespace {

constexpr int kWidth = 1920, kHeight = 1080;

// A null doc means the frame did not solve, so callers test it before they touch doc or in.
struct Reported {
  std::unique_ptr<frame::FrameDoc> doc;
  frame::DrawInputs in;
};

// Builds and solves the frame, then switches on the results and labels to be drawn. All of this
// runs before the callers' timed loops, so none of it enters the measured time.
Reported CalculatedFrame(benchmark::State& state) {
  Reported r;
  r.doc = benchframe::BuildFrame({2, 4, 27});
  frame::FrameDoc& doc = *r.doc;
  const auto work = std::filesystem::temp_directory_path() / "report_picture_bench";
  std::filesystem::create_directories(work);
  // The picture file's path is derived from WorkDir, so the folder is created and set here before
  // anything is saved.
  doc.Session.Paths.WorkDir = work.string();
  doc.Session.Build = frame::MakeBuildConstants("");
  frame::ApplyBuiltInDefaults(doc.Model, doc.Session, doc.View, platform::PixelsToTwips(kWidth), platform::PixelsToTwips(kHeight));
  frame::ModelTables& m = doc.Model.Model;
  m.Patterns.Current = 1;
  // Node records count from 1. Each node gets a mass so that the mass values switched on below
  // have something to show.
  for (int n = 1; n <= m.Nodes.Count; ++n) m.Nodes.Rec[n].Mass = 1000;
  doc.Session.Settings.View.ViewAzimuth = 30;
  doc.Session.Settings.View.ViewElevation = 20;
  frame::AnalysisRunState run;
  if (!benchframe::Calculate(doc, run)) {
    state.SkipWithError("the frame did not solve");
    // SkipWithError only marks the run as failed and does not leave the function. Dropping the
    // document is what makes the caller return.
    r.doc.reset();
    return r;
  }
  // Reached only after a successful solve, as the grids are filled from its results.
  frame::FillResultGrids(doc.Model, doc.Session, doc.View);
  frame::ImgSetSettings& img = doc.Session.Settings.ImgSet;
  img.ChkNodeNo = img.ChkElemNo = img.ChkZaiNo = img.ChkLoadValDsp = img.ChkMassValDsp = 1;
  img.ChkDisp = img.ChkReForce = img.ChkReMoment = img.ChkReForceValDsp = 1;
  img.ChkMoY = img.ChkMoZ = img.ChkMoYValDsp = img.ChkMoZValDsp = 1;
  r.in.PicWidthTwips = platform::PixelsToTwips(kWidth);
  r.in.PicHeightTwips = platform::PixelsToTwips(kHeight);
  r.in.ResultsShownFlg = 1;
  r.in.Pages.TabMain = 1;
  // The components are passed as text, and only the third is non-zero.
  r.in.AccelerationTexts = {"0", "0", "-1"};
  return r;
}

// Each iteration writes to the same path, so the folder holds one picture however many iterations
// run. The first save that does not report Written ends the benchmark.
void WriteReportPictureFile(benchmark::State& state) {
  Reported r = CalculatedFrame(state);
  if (!r.doc) return;
  for (auto _ : state) {
    if (frame::SavePreViewImg(r.doc->Model, r.doc->Session, r.doc->View, r.in) != frame::ReportFileOutcome::Written) {
      state.SkipWithError("no picture written");
      return;
    }
  }
  // Read back after the loop, outside the timing, so that the counter gives the number of records
  // in the file last written.
  const report::ReportPicture p = report::ReadReportPicture(frame::ReportPicturePath(r.doc->Session.Paths.WorkDir));
  state.counters["records"] = static_cast<double>(p.Records.size());
  state.counters["members"] = r.doc->Model.Model.Elems.Count;
}

// The file is written once before the loop, so only the reading is timed.
void ReadReportPictureFile(benchmark::State& state) {
  Reported r = CalculatedFrame(state);
  if (!r.doc) return;
  frame::SavePreViewImg(r.doc->Model, r.doc->Session, r.doc->View, r.in);
  const std::string path = frame::ReportPicturePath(r.doc->Session.Paths.WorkDir);
  for (auto _ : state) benchmark::DoNotOptimize(report::ReadReportPicture(path));
}

BENCHMARK(WriteReportPictureFile)->Unit(benchmark::kMillisecond);
BENCHMARK(ReadReportPictureFile)->Unit(benchmark::kMillisecond);

}  // namespace

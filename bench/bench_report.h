#pragma once
// The frame of bench_frame.h calculated and made ready for a full report:
// the built-in settings, 2000 characters of comment, masses on every node,
// marks of large values and maxima of every kind, coloured, spacer rows
// and repeated headers; the window's values of a full report and of its
// picture (numbers, loads, masses, reactions, the deformed shape and the
// moment diagrams with their values, seen at an angle, 1920 × 1080).

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "bench/bench_frame.h"
#include "frame/document/frame_doc.h"
#include "frame/drawing/draw_context.h"
#include "frame/report/report_data_writer.h"
#include "frame/results/result_grid_fill.h"
#include "frame/shell/build_constants.h"
#include "frame/shell/default_settings.h"
#include "frame/shell/out_template_check.h"
#include "platform/core/twips.h"

namespace benchreport {

constexpr int kWidth = 1920, kHeight = 1080;

// With a template path, the output template is read from that file first
// (the report's column widths come from it).
inline std::unique_ptr<frame::FrameDoc> CalculatedFrame(benchmark::State& state, const std::string& workDir,
                                                       const std::string& templatePath = {}) {
  auto doc = benchframe::BuildFrame({2, 4, 27});
  doc->Session.Paths.WorkDir = workDir;
  doc->Session.Build = frame::MakeBuildConstants("");
  frame::ApplyBuiltInDefaults(doc->Model, doc->Session, doc->View, platform::PixelsToTwips(kWidth), platform::PixelsToTwips(kHeight));
  if (!templatePath.empty()) {
    frame::ReadOutTemplateRows(templatePath, doc->Session.OutTemplateTable);
    frame::ApplyOutTemplate(doc->Session.OutTemplateTable, doc->Session.OutTemplate);
  }
  frame::ModelTables& m = doc->Model.Model;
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
  frame::FillResultGrids(doc->Model, doc->Session, doc->View);
  doc->Session.ResultShown = true;
  // Mark large values and maxima of every kind, coloured; spacer rows and
  // repeated headers.
  for (const int line : {43, 44, 45, 46, 51, 60}) doc->Session.OutTemplateTable.Cell(line, 2) = "1";
  for (const int line : {43, 51, 60}) doc->Session.OutTemplateTable.Cell(line, 4) = "80";
  frame::ApplyOutTemplate(doc->Session.OutTemplateTable, doc->Session.OutTemplate);
  report::ReportSettings& pre = doc->Session.Settings.PreView;
  pre.ChkInsKaragyo = 1;
  pre.ChkInsKoumoku = 1;
  doc->Session.Settings.View.ViewAzimuth = 30;
  doc->Session.Settings.View.ViewElevation = 20;
  frame::ImgSetSettings& img = doc->Session.Settings.ImgSet;
  img.ChkNodeNo = img.ChkElemNo = img.ChkZaiNo = img.ChkLoadValDsp = img.ChkMassValDsp = 1;
  img.ChkDisp = img.ChkReForce = img.ChkReMoment = img.ChkReForceValDsp = 1;
  img.ChkMoY = img.ChkMoZ = img.ChkMoYValDsp = img.ChkMoZValDsp = 1;
  state.counters["nodes"] = m.Nodes.Count;
  state.counters["members"] = m.Elems.Count;
  state.counters["memberRows"] = doc->View.Grids.GridForce.Rows() - 1;
  return doc;
}

inline frame::ReportDataInputs FullReportInputs() {
  frame::ReportDataInputs in;
  in.Pages.TabMain = 1;
  in.AccelerationTexts = {"0", "0", "-1"};
  return in;
}

inline frame::DrawInputs FullReportPicture() {
  frame::DrawInputs in;
  in.PicWidthTwips = platform::PixelsToTwips(kWidth);
  in.PicHeightTwips = platform::PixelsToTwips(kHeight);
  in.ResultsShownFlg = 1;
  in.Pages.TabMain = 1;
  in.AccelerationTexts = {"0", "0", "-1"};
  return in;
}

inline std::string WorkDir(const char* name) {
  const std::filesystem::path dir = std::filesystem::temp_directory_path() / name;
  std::filesystem::create_directories(dir);
  return dir.string();
}

}  // namespace benchreport

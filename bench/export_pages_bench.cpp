// Every page of the CSV and HTML exports for the frame of 999 members of
// the calculate benchmark (the table bounds): the main result page, the
// member detail of member 1, the frame plane through node 1, the
// per-material page of material 1 and the quantity page, each built and
// written as its output command writes it (CP932, through a temporary file
// renamed over the target), the HTML pages expanded from the shipped
// templates. The detail and plane views share their grids, so each is
// filled again before its page, as the window does when it is shown: the
// figure is what the user waits on when he exports the pages one by one.
// The aim is under 500 ms for all ten files, and under 500 ms for the five
// HTML pages alone (HtmlPages), what the HTML command of each page costs.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <variant>

#include "bench/bench_report.h"
#include "frame/csv/csv_export.h"
#include "frame/html/html_export.h"
#include "frame/results/detail_grids.h"
#include "frame/results/material_result_grid.h"
#include "frame/results/quantity_takeoff.h"
#include "platform/core/message_box.h"

namespace {

std::string WorkDir() { return benchreport::WorkDir("export_pages_bench"); }

struct Page {
  const char* name;
  frame::ShownPages shown;
};
constexpr Page kPages[] = {
    {"main", {1, 0, 0, 0}},     {"member", {1, 0, 2, 0}},   {"plane", {1, 0, 2, 1}},
    {"material", {1, 0, 3, 0}}, {"quantity", {2, 0, 0, 0}},
};

// Shows the page's own grids as the window fills them when it is shown.
void ShowPage(frame::FrameDoc& doc, const Page& page) {
  if (page.shown.TabMain == 1 && page.shown.TabPost == 2) {
    if (page.shown.TabShosai == 0) frame::FillMemberDetail(doc.Model, doc.Session, doc.View, "1");
    else frame::SelectFramePlane(doc.Model, doc.Session.Settings, doc.View, "1", 0);
  }
}

void ExportAllPages(benchmark::State& state) {
  auto doc = benchreport::CalculatedFrame(state, WorkDir());
  if (!doc) return;
  doc->Model.ClcSet.ChkCompStress = 0;  // the equivalent sections too
  doc->View.ResultPages.Sel.selZaiNo = 1;
  frame::FillMaterialResultGrid(doc->Model, doc->Session, doc->View, 1);
  frame::CheckTakeOffData(doc->Model, doc->Session.Settings.MainPage, doc->View,
                          [](const platform::MsgShown&) { return platform::MsgAnswer::Ok; });
  frame::FillTakeOffGrid(doc->Model, doc->Session.Settings.MainPage, doc->View, frame::TakeOffChoices{});
  const auto read = frame::ReadHtmlTemplates({ZENK_BENCH_PROGRAM_DIR});
  if (!std::holds_alternative<frame::HtmlTemplates>(read)) {
    state.SkipWithError("the HTML templates were not read");
    return;
  }
  const frame::HtmlTemplates& templates = std::get<frame::HtmlTemplates>(read);
  const bool complete = state.range(0) != 0;
  for (const Page& p : kPages) {
    ShowPage(*doc, p);
    if (frame::CsvPageRefusal(doc->View.Grids, p.shown) || frame::HtmlPageRefusal(doc->View, p.shown, true)) {
      state.SkipWithError((std::string("refused: ") + p.name).c_str());
      return;
    }
  }
  const std::filesystem::path dir(WorkDir());
  double bytes = 0;
  for (auto _ : state) {
    bytes = 0;
    for (const Page& p : kPages) {
      ShowPage(*doc, p);
      frame::CsvExportInputs csv;
      csv.Window = benchreport::FullReportInputs();
      csv.Window.Pages = p.shown;
      csv.Window.ZaiBetuText = "1";
      csv.Complete = complete;
      const std::string csvPath = (dir / (std::string(p.name) + ".csv")).string();
      frame::BuildCsvExport(doc->Model, doc->Session, doc->View, csv).SaveAs(csvPath);
      frame::HtmlExportInputs html;
      html.Window = csv.Window;
      html.ResultShown = true;
      const std::string htmlPath = (dir / (std::string(p.name) + ".htm")).string();
      html.ImageName = html::HtmlImageName(htmlPath);
      html::SaveHtmlPage(htmlPath, frame::BuildHtmlPage(doc->Model, doc->Session, doc->View, templates, html));
      bytes += static_cast<double>(std::filesystem::file_size(csvPath) + std::filesystem::file_size(htmlPath));
    }
  }
  state.counters["fileKiB"] = bytes / 1024.0;
}

BENCHMARK(ExportAllPages)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The five HTML pages alone, each built and written as the HTML command
// writes it.
void HtmlPages(benchmark::State& state) {
  auto doc = benchreport::CalculatedFrame(state, WorkDir());
  if (!doc) return;
  doc->View.ResultPages.Sel.selZaiNo = 1;
  frame::FillMaterialResultGrid(doc->Model, doc->Session, doc->View, 1);
  frame::CheckTakeOffData(doc->Model, doc->Session.Settings.MainPage, doc->View,
                          [](const platform::MsgShown&) { return platform::MsgAnswer::Ok; });
  frame::FillTakeOffGrid(doc->Model, doc->Session.Settings.MainPage, doc->View, frame::TakeOffChoices{});
  const auto read = frame::ReadHtmlTemplates({ZENK_BENCH_PROGRAM_DIR});
  if (!std::holds_alternative<frame::HtmlTemplates>(read)) {
    state.SkipWithError("the HTML templates were not read");
    return;
  }
  const frame::HtmlTemplates& templates = std::get<frame::HtmlTemplates>(read);
  for (const Page& p : kPages) {
    ShowPage(*doc, p);
    if (frame::HtmlPageRefusal(doc->View, p.shown, true)) {
      state.SkipWithError((std::string("refused: ") + p.name).c_str());
      return;
    }
  }
  const std::filesystem::path dir(WorkDir());
  for (auto _ : state) {
    for (const Page& p : kPages) {
      ShowPage(*doc, p);
      frame::HtmlExportInputs html;
      html.Window = benchreport::FullReportInputs();
      html.Window.Pages = p.shown;
      html.Window.ZaiBetuText = "1";
      html.ResultShown = true;
      const std::string path = (dir / (std::string(p.name) + ".htm")).string();
      html.ImageName = html::HtmlImageName(path);
      html::SaveHtmlPage(path, frame::BuildHtmlPage(doc->Model, doc->Session, doc->View, templates, html));
    }
  }
}

BENCHMARK(HtmlPages)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

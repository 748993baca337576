// Every file output of the beam program for the beam at the table bounds
// (bench/beam_bench_model.h: 100 calculation rows, 16 elements a span,
// every kind of support and load) in each of its 50 load patterns, one
// output a benchmark: each iteration is one pattern (1 to 50 in turn),
// calculated and drawn on the screen's picture of 1920 × 460 pixels
// outside the timing, as the window is when a button is pressed, then the
// output written through the functions its command calls: the CSV file,
// the HTML page with its picture, the bitmap, the DXF file, the CAD
// drawing file, the spreadsheet workbook, the tab-separated copy, the
// report data file, the report picture file, the report laid out (both
// work files written and the pages laid out, what the preview waits for)
// and the PDF file of that report. The time of an iteration is the time of
// one output of one pattern; the files go to a work folder removed at the
// end.
//
//   build/run/bin/beam_outputs_bench

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <variant>

#include "beam/document/beam_doc.h"
#include "beam/export/beam_composition.h"
#include "beam/export/clip_data.h"
#include "beam/export/csv_export.h"
#include "beam/export/html_export.h"
#include "beam/export/output_view.h"
#include "beam/report/beam_template.h"
#include "beam/report/report_data_file.h"
#include "beam/report/report_layout.h"
#include "beam/report/report_picture.h"
#include "beam/shell/beam_program.h"
#include "beam/shell/window_settings.h"
#include "bench/beam_bench_model.h"
#include "bench/bench_application.h"
#include "common/html/html_files.h"
#include "common/report/header_line.h"
#include "common/report/page_composer.h"
#include "common/report/report_picture_file.h"
#include "common/ui/bitmap_file.h"
#include "common/ui/report/report_render.h"
#include "common/xlsx/sheet_book.h"
#include "platform/qt/qimage_canvas.h"

namespace {

using namespace beam;

constexpr int kWidth = 1920, kHeight = 460;

std::filesystem::path WorkFolder() {
  static const std::filesystem::path folder = [] {
    std::filesystem::path p = std::filesystem::temp_directory_path() / "beam_outputs_bench";
    std::filesystem::remove_all(p);
    std::filesystem::create_directories(p);
    return p;
  }();
  return folder;
}

std::string WorkFile(const std::string& name) { return (WorkFolder() / name).string(); }

// The window's state once a pattern was calculated and its picture drawn.
struct OutputBench {
  std::unique_ptr<BeamDoc> Doc = std::make_unique<BeamDoc>();
  BeamImgSettings Img;
  SectionFigureTable Figures;
  platform::QImageCanvas Screen{kWidth, kHeight};
  std::optional<ResultTable> Table;
  std::optional<BeamPictureOutcome> Last;
  BeamHtmlTemplates Html;
  int Pattern = 0;

  bool Start(benchmark::State& state) {
    BeamDoc& doc = *Doc;
    doc.Model = beambench::BoundsBeam();
    doc.Session.Paths.WorkDir = WorkFolder().string();
    doc.Session.CaptionFileName = "bounds.ZB12";
    doc.Model.Info.Title = "はりの計算";
    const std::string programDir = ZENK_BENCH_PROGRAM_DIR;
    BeamTemplateCells cells;
    if (LoadBeamTemplate(BeamOutTemplateFolder(programDir + "/Template"), "Default.ZSB", cells)) {
      state.SkipWithError("the default output template was not read");
      return false;
    }
    ApplyBeamTemplate(cells, "Default.ZSB", cells.Cell(1, 2), doc.Session.OutTemplate);
    auto html = ReadBeamHtmlTemplates({programDir});
    if (!std::holds_alternative<BeamHtmlTemplates>(html)) {
      state.SkipWithError("the HTML templates were not read");
      return false;
    }
    Html = std::get<BeamHtmlTemplates>(std::move(html));
    Img = doc.Session.Settings.ImgSet;
    Img.ChkDisp = Img.ChkMoment = Img.ChkSForce = 1;
    Img.ChkReForceCol = Img.ChkReForceValDsp = 1;
    Screen.SetFont({"ＭＳ Ｐゴシック", 12});
    return true;
  }

  BeamPictureInput PictureInput() {
    BeamPictureInput in;
    in.Model = &Doc->Model;
    in.Img = &Img;
    in.PatternCaption = std::to_string(Doc->Model.Patterns.Current) + " " + Doc->Model.Patterns.Rec[Doc->Model.Patterns.Current].Name;
    in.ResultShown = true;
    in.Results = &*Table;
    in.Figures = &Figures;
    in.Accuracy = Doc->Session.ClcSet;
    return in;
  }

  // The next pattern calculated and shown, outside the timing.
  bool NextPattern(benchmark::State& state) {
    state.PauseTiming();
    BeamDoc& doc = *Doc;
    Pattern = Pattern % kMaxLoadPatterns + 1;
    StoreLoadWork(doc.Model);
    doc.Model.Patterns.Current = static_cast<std::int16_t>(Pattern);
    LoadLoadWork(doc.Model);
    FemModel fem;
    std::size_t cells = 0;
    const bool passed = beambench::Calculate(doc.Model, fem, cells);
    if (!passed) {
      state.SkipWithError("a pattern did not pass");
    } else {
      doc.Session.ResultShown = true;
      Table = DspGridRes(doc.Model, ResultSettingsOf(doc.Model, doc.Session));
      Last = DrawBeamPicture(Screen, PictureInput());
    }
    state.ResumeTiming();
    return passed;
  }

  BeamOutputView View() const {
    const BeamDoc& doc = *Doc;
    const std::string header = report::MakeFileNameDateLine(doc.Session.Settings.PreView, doc.Session.CaptionFileName,
                                                            doc.Model.Patterns.Rec[doc.Model.Patterns.Current].Name,
                                                            report::LocalDate());
    return OutputViewOf(doc.Model, doc.Session, ResultSettingsOf(doc.Model, doc.Session), header);
  }

  BeamCompositionInput CompositionInput() {
    BeamCompositionInput in;
    in.Model = &Doc->Model;
    in.Img = &Img;
    in.Scale = Doc->Session.Settings.LaySet.TxtScale > 0 ? Doc->Session.Settings.LaySet.TxtScale : 1;
    in.TotalLength = Last && Last->Frame ? Last->Frame->BeamLength : 0;
    in.ResultShown = true;
    in.Results = &*Table;
    in.Figures = &Figures;
    in.GVText = "1";
    in.PatternCaption = PictureInput().PatternCaption;
    in.Accuracy = Doc->Session.ClcSet;
    return in;
  }

  report::PageSettings Page() const { return report::PageSettingsOf(Doc->Session.Settings.PreView, kWindowTitle); }

  report::ReportPicture ReportPicture() {
    return BeamReportPicture(PictureInput(), kWidth, kHeight, Screen.Font(), Doc->Session.Settings.LaySet, Page());
  }

  BeamReportDataOptions ReportOptions() const { return ReportOptionsOf(Doc->Session.Settings.PreView); }

  // What the preview, the PDF and the print wait for: both work files
  // written and the pages laid out.
  report::ReportPages ReportPages() {
    BeamDoc& doc = *Doc;
    const BeamOutputView view = View();
    const BeamReportDataOptions options = ReportOptions();
    if (WriteBeamReportData(WorkFile(kBeamReportDataName), doc.Model, view, doc.Session.OutTemplate, options)) {
      throw std::runtime_error("report refused");
    }
    const report::ReportPicture picture = ReportPicture();
    report::WriteReportPicture(WorkFile(kBeamReportPictureName), picture);
    return LayoutBeamReport(BeamReportDataRecords(doc.Model, view, doc.Session.OutTemplate, options), doc.Session.OutTemplate,
                            Page(), doc.Model.MoveNodes.Count, picture);
  }
};

// Runs write once for each of the 50 patterns.
void EachPattern(benchmark::State& state, const std::function<void(OutputBench&)>& write) {
  OutputBench b;
  if (!b.Start(state)) return;
  for (auto _ : state) {
    if (!b.NextPattern(state)) return;
    write(b);
  }
  state.counters["rows"] = b.Doc->Model.Results.RowCount;
}

void Csv(benchmark::State& state) {
  EachPattern(state,
              [](OutputBench& b) { WriteBeamCsv(WorkFile("bounds.csv"), b.Doc->Model, b.View(), b.Doc->Session.OutTemplate); });
}

void Html(benchmark::State& state) {
  EachPattern(state, [](OutputBench& b) {
    const std::string path = WorkFile("bounds.htm");
    const std::vector<std::string> page =
        BeamHtmlPage(b.Doc->Model, b.View(), b.Doc->Session.OutTemplate, b.Html, html::HtmlImageName(path));
    html::SaveHtmlPageWithPicture(path, page, [&b](const std::string& picture) {
      ui::SaveBitmapFile(b.Screen.Image().copy(), picture);
    });
  });
}

void Bitmap(benchmark::State& state) {
  EachPattern(state, [](OutputBench& b) {
    platform::QImageCanvas canvas(kWidth, kHeight);
    canvas.SetFont(b.Screen.Font());
    BeamPictureInput in = b.PictureInput();
    in.BottomExtra = 1;
    DrawBeamPicture(canvas, in);
    ui::SaveBitmapFile(canvas.Image().copy(), WorkFile("bounds.bmp"));
  });
}

void Dxf(benchmark::State& state) {
  EachPattern(state, [](OutputBench& b) {
    BeamDxfLines(b.CompositionInput(), b.Doc->Session.Settings.LaySet).SaveAs(WorkFile("bounds.dxf"));
  });
}

void CadDrawing(benchmark::State& state) {
  EachPattern(state, [](OutputBench& b) {
    BeamCadDrawingLines(b.CompositionInput(), b.Doc->Session.Settings.LaySet).SaveAs(WorkFile("bounds.cad"));
  });
}

// A new workbook for each pattern, its whole data pasted at the result
// cell, as the spreadsheet button writes it when the workbook is not kept.
void Spreadsheet(benchmark::State& state) {
  EachPattern(state, [](OutputBench& b) {
    std::optional<xlsx::KeptSheetBook> kept;
    const std::string text = MakeClipData(10, b.Doc->Model, b.View(), b.Doc->Session.OutTemplate);
    const xlsx::SheetCellPos at = xlsx::ParseSheetCell(b.Doc->Session.Settings.Options.ResCell).value_or(xlsx::SheetCellPos{});
    const std::string path =
        xlsx::WriteIntoBook(kept, WorkFolder().string(), report::LocalDate(), [&](xlsx::SheetBook& book) {
          book.PasteText(0, at, text);
          book.Activate(0);
        });
    std::filesystem::remove(path);
  });
}

void TabText(benchmark::State& state) {
  EachPattern(state, [](OutputBench& b) {
    benchmark::DoNotOptimize(MakeClipData(2, b.Doc->Model, b.View(), b.Doc->Session.OutTemplate));
  });
}

void ReportDataFile(benchmark::State& state) {
  EachPattern(state, [](OutputBench& b) {
    if (WriteBeamReportData(WorkFile(kBeamReportDataName), b.Doc->Model, b.View(), b.Doc->Session.OutTemplate, b.ReportOptions())) {
      throw std::runtime_error("report refused");
    }
  });
}

void ReportPictureFile(benchmark::State& state) {
  EachPattern(state, [](OutputBench& b) {
    report::WriteReportPicture(WorkFile(kBeamReportPictureName), b.ReportPicture());
  });
}

void ReportLaidOut(benchmark::State& state) {
  std::size_t pages = 0;
  EachPattern(state, [&pages](OutputBench& b) { pages = b.ReportPages().Pages.size(); });
  state.counters["pages"] = static_cast<double>(pages);
}

void Pdf(benchmark::State& state) {
  EachPattern(state, [](OutputBench& b) {
    report::WriteReportPdf(b.ReportPages(), WorkFile("bounds.pdf"), b.Doc->Model.Info.Title, std::nullopt);
  });
}

BENCHMARK(Csv)->Unit(benchmark::kMillisecond)->Iterations(kMaxLoadPatterns);
BENCHMARK(Html)->Unit(benchmark::kMillisecond)->Iterations(kMaxLoadPatterns);
BENCHMARK(Bitmap)->Unit(benchmark::kMillisecond)->Iterations(kMaxLoadPatterns);
BENCHMARK(Dxf)->Unit(benchmark::kMillisecond)->Iterations(kMaxLoadPatterns);
BENCHMARK(CadDrawing)->Unit(benchmark::kMillisecond)->Iterations(kMaxLoadPatterns);
BENCHMARK(Spreadsheet)->Unit(benchmark::kMillisecond)->Iterations(kMaxLoadPatterns);
BENCHMARK(TabText)->Unit(benchmark::kMillisecond)->Iterations(kMaxLoadPatterns);
BENCHMARK(ReportDataFile)->Unit(benchmark::kMillisecond)->Iterations(kMaxLoadPatterns);
BENCHMARK(ReportPictureFile)->Unit(benchmark::kMillisecond)->Iterations(kMaxLoadPatterns);
BENCHMARK(ReportLaidOut)->Unit(benchmark::kMillisecond)->Iterations(kMaxLoadPatterns);
BENCHMARK(Pdf)->Unit(benchmark::kMillisecond)->Iterations(kMaxLoadPatterns);

}  // namespace

int main(int argc, char** argv) {
  const int rc = benchpicture::RunBenchmarks<QGuiApplication>(argc, argv);
  std::filesystem::remove_all(WorkFolder());
  return rc;
}

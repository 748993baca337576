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
    static_cast<BeamModel&>(doc) = beambench::BoundsBeam();
    doc.Paths.WorkDir = WorkFolder().string();
    doc.CaptionFileName = "bounds.ZB12";
    doc.Info.Title = "はりの計算";
    const std::string programDir = ZENK_BENCH_PROGRAM_DIR;
    BeamTemplateCells cells;
    if (LoadBeamTemplate(BeamOutTemplateFolder(programDir + "/Template"), "Default.ZSB", cells)) {
      state.SkipWithError("the default output template was not read");
      return false;
    }
    ApplyBeamTemplate(cells, "Default.ZSB", cells.Cell(1, 2), doc.OutTemplate);
    auto html = ReadBeamHtmlTemplates({programDir});
    if (!std::holds_alternative<BeamHtmlTemplates>(html)) {
      state.SkipWithError("the HTML templates were not read");
      return false;
    }
    Html = std::get<BeamHtmlTemplates>(std::move(html));
    Img = doc.Settings.ImgSet;
    Img.ChkDisp = Img.ChkMoment = Img.ChkSForce = 1;
    Img.ChkReForceCol = Img.ChkReForceValDsp = 1;
    Screen.SetFont({"ＭＳ Ｐゴシック", 12});
    return true;
  }

  BeamPictureInput PictureInput() {
    BeamPictureInput in;
    in.Model = Doc.get();
    in.Img = &Img;
    in.PatternCaption = std::to_string(Doc->Patterns.Current) + " " + Doc->Patterns.Rec[Doc->Patterns.Current].Name;
    in.ResultShown = true;
    in.Results = &*Table;
    in.Figures = &Figures;
    in.Accuracy = Doc->ClcSet;
    return in;
  }

  // The next pattern calculated and shown, outside the timing.
  bool NextPattern(benchmark::State& state) {
    state.PauseTiming();
    BeamDoc& doc = *Doc;
    Pattern = Pattern % kMaxLoadPatterns + 1;
    StoreLoadWork(doc);
    doc.Patterns.Current = static_cast<std::int16_t>(Pattern);
    LoadLoadWork(doc);
    FemModel fem;
    std::size_t cells = 0;
    const bool passed = beambench::Calculate(doc, fem, cells);
    if (!passed) {
      state.SkipWithError("a pattern did not pass");
    } else {
      doc.ResultShown = true;
      Table = DspGridRes(doc, ResultSettingsOf(doc, doc));
      Last = DrawBeamPicture(Screen, PictureInput());
    }
    state.ResumeTiming();
    return passed;
  }

  BeamOutputView View() const {
    const BeamDoc& doc = *Doc;
    const std::string header = report::MakeFileNameDateLine(doc.Settings.PreView, doc.CaptionFileName,
                                                            doc.Patterns.Rec[doc.Patterns.Current].Name,
                                                            report::LocalDate());
    return OutputViewOf(doc, doc, ResultSettingsOf(doc, doc), header);
  }

  BeamCompositionInput CompositionInput() {
    BeamCompositionInput in;
    in.Model = Doc.get();
    in.Img = &Img;
    in.Scale = Doc->Settings.LaySet.TxtScale > 0 ? Doc->Settings.LaySet.TxtScale : 1;
    in.TotalLength = Last && Last->Frame ? Last->Frame->BeamLength : 0;
    in.ResultShown = true;
    in.Results = &*Table;
    in.Figures = &Figures;
    in.GVText = "1";
    in.PatternCaption = PictureInput().PatternCaption;
    in.Accuracy = Doc->ClcSet;
    return in;
  }

  report::ReportPicture ReportPicture() {
    return BeamReportPicture(PictureInput(), kWidth, kHeight, Screen.Font(), Doc->Settings.LaySet);
  }

  BeamReportDataOptions ReportOptions() const { return ReportOptionsOf(Doc->Settings.PreView); }

  // What the preview, the PDF and the print wait for: both work files
  // written and the pages laid out.
  report::ReportPages ReportPages() {
    BeamDoc& doc = *Doc;
    const BeamOutputView view = View();
    const BeamReportDataOptions options = ReportOptions();
    if (WriteBeamReportData(WorkFile(kBeamReportDataName), doc, view, doc.OutTemplate, options)) {
      throw std::runtime_error("report refused");
    }
    const report::ReportPicture picture = ReportPicture();
    report::WriteReportPicture(WorkFile(kBeamReportPictureName), picture);
    return LayoutBeamReport(BeamReportDataRecords(doc, view, doc.OutTemplate, options), doc.OutTemplate,
                            report::PageSettingsOf(doc.Settings.PreView, kWindowTitle), doc.MoveNodes.Count, picture);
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
  state.counters["rows"] = b.Doc->Results.RowCount;
}

void Csv(benchmark::State& state) {
  EachPattern(state,
              [](OutputBench& b) { WriteBeamCsv(WorkFile("bounds.csv"), *b.Doc, b.View(), b.Doc->OutTemplate); });
}

void Html(benchmark::State& state) {
  EachPattern(state, [](OutputBench& b) {
    const std::string path = WorkFile("bounds.htm");
    const std::vector<std::string> page =
        BeamHtmlPage(*b.Doc, b.View(), b.Doc->OutTemplate, b.Html, html::HtmlImageName(path));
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
    BeamDxfLines(b.CompositionInput(), b.Doc->Settings.LaySet).SaveAs(WorkFile("bounds.dxf"));
  });
}

void CadDrawing(benchmark::State& state) {
  EachPattern(state, [](OutputBench& b) {
    BeamCadDrawingLines(b.CompositionInput(), b.Doc->Settings.LaySet).SaveAs(WorkFile("bounds.cad"));
  });
}

// A new workbook for each pattern, its whole data pasted at the result
// cell, as the spreadsheet button writes it when the workbook is not kept.
void Spreadsheet(benchmark::State& state) {
  EachPattern(state, [](OutputBench& b) {
    std::optional<xlsx::KeptSheetBook> kept;
    const std::string text = MakeClipData(10, *b.Doc, b.View(), b.Doc->OutTemplate);
    const xlsx::SheetCellPos at = xlsx::ParseSheetCell(b.Doc->Settings.Options.ResCell).value_or(xlsx::SheetCellPos{});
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
    benchmark::DoNotOptimize(MakeClipData(2, *b.Doc, b.View(), b.Doc->OutTemplate));
  });
}

void ReportDataFile(benchmark::State& state) {
  EachPattern(state, [](OutputBench& b) {
    if (WriteBeamReportData(WorkFile(kBeamReportDataName), *b.Doc, b.View(), b.Doc->OutTemplate, b.ReportOptions())) {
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
    report::WriteReportPdf(b.ReportPages(), WorkFile("bounds.pdf"), b.Doc->Info.Title, std::nullopt);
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

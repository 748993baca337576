/*
 * Prints the report in a preview to PNG sheets instead of paper, once for each print layout that
 * can be chosen. For each paper orientation the caller's function opens a preview. In it the
 * enabled layout options are clicked one by one, and each runs a print job against a target that
 * paints into an image. A failed layout makes the result false, but the remaining ones are still
 * tried.
 */
#include "apps/report_sheets.h"

#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <QRadioButton>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <stdexcept>
#include <string>
#include <utility>

#include "common/report/print_job.h"
#include "common/report/report_settings.h"
#include "common/ui/report/report_preview.h"
#include "common/ui/report/report_print.h"
#include "common/ui/report/report_render.h"
#include "common/ui/report/report_settings_panel.h"

namespace shots {
namespace {

constexpr double kTwipsPerInch = 1440;
constexpr double kTwipsPerPoint = 20;
constexpr double kDotsPerInch = 150;

// The paper's size in twips as the print takes it: the settings' paper and
// orientation given to a printer (a PDF printer, so that no printer need be
// installed), its full page read back.
QSizeF PaperTwips(const report::ReportSettings& settings) {
  // Works on a copy, so clearing the printer's name leaves the caller's settings as they were.
  report::ReportSettings paperOnly = settings;
  paperOnly.PrinterName.clear();
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  report::ApplyReportPrinter(printer, paperOnly);
  // The page size comes back in points of 20 twips each: a page 595 points wide gives 11900 twips.
  const QRectF full = printer.pageLayout().fullRectPoints();
  return {full.width() * kTwipsPerPoint, full.height() * kTwipsPerPoint};
}

// A print target whose sheets are images, saved as they end; the sheets
// past the last one wanted are run through but not drawn.
class SheetImages : public report::PrintTarget {
 public:
  SheetImages(const report::ReportPages& pages, QSizeF paper, std::string prefix, int maxSheets)
      : pages_(pages), paper_(paper), prefix_(std::move(prefix)), maxSheets_(maxSheets) {}
  ~SheetImages() override { AbortJob(); }

  double PaperWidth() override { return paper_.width(); }
  double PaperHeight() override { return paper_.height(); }
  void StartJob(const std::string&) override {}

  // The count goes up even for a sheet that is not drawn. With maxSheets_ at 2, the third sheet
  // returns here with the painter inactive, and DrawPage and EndSheet take that as the sign to do
  // nothing.
  void StartSheet() override {
    if (++sheet_ > maxSheets_) return;
    image_ = QImage(Pixels(paper_.width()), Pixels(paper_.height()), QImage::Format_RGB32);
    image_.fill(Qt::white);
    if (!painter_.begin(&image_)) throw std::runtime_error("no painter on the sheet image");
  }

  void DrawPage(int index, const report::SheetCell& cell) override {
    if (!painter_.isActive()) return;
    // Cells arrive in twips and are painted in pixels: a Left of 1440 becomes 150.
    const double k = kDotsPerInch / kTwipsPerInch;
    report::PaintReportPage(painter_, pages_.Pages.at(static_cast<std::size_t>(index)),
                            QRectF(cell.Left * k, cell.Top * k, cell.Width * k, cell.Height * k), pages_.FontName);
  }

  void EndSheet() override {
    if (!painter_.isActive()) return;
    // The painter must let go of the image before it is saved, and before the next StartSheet
    // replaces it.
    painter_.end();
    const std::string path = prefix_ + "-" + std::to_string(sheet_) + ".png";
    if (!image_.save(QString::fromStdString(path))) throw std::runtime_error("cannot write " + path);
    std::printf("%s\n", path.c_str());
  }

  void EndJob() override {}
  // Also run by the destructor, so a sheet left open midway ends its painter while image_ still
  // exists; that sheet is not saved.
  void AbortJob() noexcept override {
    if (painter_.isActive()) painter_.end();
  }

 private:
  // Rounds to the nearest pixel: 12240 twips * 150 / 1440 gives 1275.
  static int Pixels(double twips) { return static_cast<int>(std::lround(twips * kDotsPerInch / kTwipsPerInch)); }

  // Held by reference, so the pages must outlive this target.
  const report::ReportPages& pages_;
  QSizeF paper_;
  std::string prefix_;
  int maxSheets_;
  int sheet_ = 0;
  QImage image_;
  QPainter painter_;
};

// Lets the run go on; nothing is shown.
class Unwatched : public report::PrintProgress {
 public:
  void Preparing(int) override {}
  void Printing(int, int) override {}
  bool StopRequested() override { return false; }
};

}  // namespace

// Part of the picture's file name; 0 and any mode not listed share "1up".
const char* PrintLayoutTag(int printMode) {
  switch (printMode) {
    case 1: return "2up";
    case 2: return "4up-a";
    case 3: return "4up-b";
    default: return "1up";
  }
}

bool SaveOfferedLayouts(report::ReportPreview& preview, const report::ReportSettings& settings,
                        const std::string& prefix, int maxSheets) {
  preview.ShowPrintSettings();
  report::ReportSettingsPanel& panel = *preview.Panel();
  const QSizeF paper = PaperTwips(settings);
  bool ok = true;
  for (std::size_t i = 0; i < panel.OptPrintMode.size(); ++i) {
    QRadioButton* option = panel.OptPrintMode[i];
    if (!option->isEnabled()) continue;
    option->click();
    // Read back after the click, so the file name and the job follow the panel's value and not the
    // loop index.
    const int mode = panel.Values().OptPrintMode;
    SheetImages sheets(preview.Pages(), paper, prefix + "-layout-" + PrintLayoutTag(mode), maxSheets);
    Unwatched progress;
    const report::PrintRun run =
        report::RunPrintJob(sheets, preview.PageCount(), mode, "shots", &progress);
    if (run.Outcome != report::PrintOutcome::Printed) {
      std::fprintf(stderr, "layout %s: %s\n", PrintLayoutTag(mode), report::PrintFailureText(run).c_str());
      ok = false;
    }
  }
  return ok;
}

// Changes settings.PaperOrient in place for each run, and PaperTwips reads it from there. The
// callback captures locals by reference, so openPreview has to call it before returning.
bool SaveLayoutsOnBothPapers(report::ReportSettings& settings, const std::string& prefix, int maxSheets,
                             const std::function<bool(const PreviewShown&)>& openPreview) {
  const std::int16_t orientation = settings.PaperOrient;
  bool ok = true;
  for (const int paper : {1, 2}) {
    settings.PaperOrient = static_cast<std::int16_t>(paper);
    const bool shown = openPreview([&](report::ReportPreview& preview) {
      std::printf("report: %d pages\n", preview.PageCount());
      // The call stands left of && so that the second orientation is still saved when the first
      // one failed.
      ok = SaveOfferedLayouts(preview, settings, prefix, maxSheets) && ok;
    });
    ok = ok && shown;
  }
  settings.PaperOrient = orientation;
  return ok;
}

}  // namespace shots

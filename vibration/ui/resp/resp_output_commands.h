#pragma once
// The response window's outputs: the CSV summary (asked for here, written
// by the window); the report (preview, PDF, print and the print settings)
// through the suite's preview window over the pages laid out from the
// report data file written for the result shown; the result text on the clipboard and pasted into a new workbook;
// the HTML page from the user's skeleton and table files with the picture
// beside it; and the picture as a bitmap. A failure names what failed.

#include <QImage>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "common/html/html_page.h"
#include "common/report/report_page.h"
#include "common/report/report_settings.h"
#include "common/ui/report/report_preview.h"
#include "common/xlsx/sheet_book.h"
#include "vibration/resp_results/resp_report.h"

namespace vibration {

class QxResp12;

class RespOutputCommands {
 public:
  explicit RespOutputCommands(QxResp12& window);

  void BtnPreView_Click();
  void BtnPdfOut_Click();
  void BtnPrintOut_Click();
  void BtnPrintConfig_Click();
  void BtnClipCopy_Click();
  void BtnExcelOut_Click();
  void BtnCsvOut_Click();
  void BtnHtmlOut_Click();
  void BtnBmpOut_Click();

  // The report data file written beside the calculation's work files for
  // the result shown; its path, empty when there is none to write (fewer
  // than two nodes). Throws when it cannot be written.
  std::string WriteReportData();
  // The report data and its pages; none when a step failed (its message
  // shown under title).
  std::optional<report::ReportPages> MakeReport(const char* title);
  // The page and its picture written to path; false with the message shown.
  bool WriteHtml(const std::string& path);
  // The picture written as a bitmap to path; false with the message shown.
  bool WriteBitmap(const std::string& path);

  // The picture of the window as it is shown; the HTML page and the bitmap
  // take it. The window's picture sets it; a null image: no picture yet.
  std::function<QImage()> PictureImage;

  const RespReportData& LastReportData() const { return last_; }
  report::ReportSettings& Report() { return report_; }

 private:
  // The preview in its mode; the PDF written, empty for none.
  std::string OpenPreview(report::PreviewMode mode, const char* title);
  RespReportOptions ReportOptions() const;
  // A file of the report beside the calculation's report, with its
  // per-process name: the report data ("DATA.TMP"), its picture ("IMG.TMP").
  std::string ReportFileBeside(const char* ending) const;
  struct HtmlLayout {
    std::vector<std::string> Skeleton;
    html::HtmlTableParts Parts;
  };
  // The page skeleton and the table fragments; none with the message shown.
  std::optional<HtmlLayout> LoadHtmlLayout() const;
  // The questions of the node history and the forces.
  static bool AskDisp();
  static bool AskStress();

  QxResp12& w_;
  report::ReportSettings report_;
  report::PdfPanelState pdfPanel_;
  platform::WindowRect previewRect_;
  std::optional<xlsx::KeptSheetBook> book_;
  RespReportData last_;
};

}  // namespace vibration

#pragma once
// The response window's outputs: the CSV summary (asked for here, written
// by the window); the report (preview, PDF, print and the print settings)
// through the suite's preview window over the pages laid out from the
// report data file written for the result shown; the result text on the clipboard and pasted into a new workbook;
// the HTML page from the user's skeleton and table files with the picture
// beside it; and the picture as a bitmap. A failure names what failed. The
// part works on the document and reaches the window through its host.

#include <QImage>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "common/report/report_page.h"
#include "common/report/report_settings.h"
#include "common/ui/report/report_preview.h"
#include "common/xlsx/sheet_book.h"
#include "vibration/resp_document/resp_doc.h"
#include "vibration/resp_files/resp_report_data_file.h"
#include "vibration/resp_results/resp_output_tables.h"
#include "vibration/ui/report/vib_output_files.h"

namespace vibration {

// What the outputs ask of the window.
class RespOutputHost {
 public:
  // The values of the result as the window shows it (the grids' and
  // labels' texts), the node history and the forces as asked for.
  virtual RespOutputValues OutputValues(bool withDisp, bool withStress) const = 0;
  // The report's picture of what is shown written to path; false for
  // fewer than two nodes.
  virtual bool WriteReportPicture(const std::string& path) = 0;
  // The picture as shown (a null image: none yet).
  virtual QImage PictureShown() = 0;
  // The window the dialogs and messages stand over.
  virtual QWidget* Window() = 0;

 protected:
  ~RespOutputHost() = default;
};

class RespOutputCommands {
 public:
  RespOutputCommands(RespDoc& doc, RespOutputHost& host);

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

  // The CSV summary of what is shown written to path; false with the
  // message shown.
  bool WriteCsv(const std::string& path, bool withDisp, bool withStress);

  // The picture the HTML page and the bitmap take: the host's picture
  // shown unless set (a test gives a picture of its own).
  std::function<QImage()> PictureImage;

  const RespReportData& LastReportData() const { return last_; }
  report::ReportSettings& Report() { return report_; }

 private:
  // The preview in its mode; the PDF written, empty for none.
  std::string OpenPreview(report::PreviewMode mode, const char* title);
  RespReportOptions ReportOptions() const;
  // The report's data file or its picture file, with its per-process name.
  std::string ReportFile(bool picture) const;
  // The page skeleton and the table fragments; none with the message shown.
  std::optional<picture::VibHtmlLayout> LoadHtmlLayout() const;
  // The questions of the node history and the forces.
  static bool AskDisp();
  static bool AskStress();

  QImage Picture();

  RespDoc& doc_;
  RespOutputHost& host_;
  report::ReportSettings report_;
  report::PdfPanelState pdfPanel_;
  platform::WindowRect previewRect_;
  std::optional<xlsx::KeptSheetBook> book_;
  RespReportData last_;
};

}  // namespace vibration

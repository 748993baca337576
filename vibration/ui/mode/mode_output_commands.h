#pragma once
// The outputs of the mode window: the CSV file, the HTML page with the
// picture beside it, the result text on the clipboard and in a new
// workbook, the picture as a bitmap, and the report (preview, PDF, print
// settings and printing without the preview) on the suite's report engine
// from the report data file and picture written just before.

#include <QImage>
#include <functional>
#include <optional>
#include <string>

#include "common/report/report_page.h"
#include "common/report/report_picture_file.h"
#include "common/report/report_settings.h"
#include "common/ui/report/report_preview.h"
#include "common/xlsx/sheet_book.h"
#include "vibration/mode_document/mode_doc.h"
#include "vibration/mode_outputs/mode_values.h"
#include "vibration/ui/mode/condition_page.h"

class QWidget;

namespace vibration::mode {

// What the outputs ask of the window.
class ModeOutputHost {
 public:
  virtual QWidget* Window() = 0;
  virtual ModeConditions Conditions() = 0;
  // The picture as it is shown.
  virtual QImage PictureImage() = 0;
  // The report's picture of the scene shown; none without one.
  virtual std::optional<report::ReportPicture> ReportPicture() = 0;

 protected:
  ~ModeOutputHost() = default;
};

class ModeOutputCommands {
 public:
  ModeOutputCommands(ModeOutputHost& host, ModeDoc& doc) : host_(host), doc_(doc) {}

  void BtnCsvOut_Click();
  void BtnHtmlOut_Click();
  // The result text on the clipboard, and the message that says so.
  void BtnClipCopy_Click();
  // The result text on the clipboard and pasted into a new workbook,
  // which opens.
  void BtnExcelOut_Click();
  // The picture as a Windows bitmap file.
  void BtnBmpOut_Click();

  void BtnPreView_Click();
  void BtnPdfOut_Click();
  void BtnPrintConfig_Click();
  void BtnPrintOut_Click();
  // The report laid out anew; none (and a message shown) when it cannot be.
  std::optional<report::ReportPages> MakeReport(const char* title);
  // How the preview window is shown (a test replaces it).
  std::function<int(report::ReportPreview&)> ShowPreview;
  // The report settings of the session: the printer found at start-up and
  // the settings file's values.
  report::ReportSettings& Report() { return report_; }

  // The values the outputs show, from the document, with the header line
  // of today.
  ModeOutputValues OutputValues() const;
  // Writes the report data file beside the report; its path, empty when
  // there is nothing to write.
  std::string WriteReportData();
  // Writes the report's picture of the scene shown beside the report; its
  // path, empty when there is none.
  std::string WriteReportPicture();

 private:
  // Opens the preview in a mode; the PDF written, when one was.
  std::string OpenPreview(report::PreviewMode mode, const char* title);

  ModeOutputHost& host_;
  ModeDoc& doc_;
  std::optional<xlsx::KeptSheetBook> book_;
  report::ReportSettings report_;
  report::PdfPanelState pdfPanel_;
  std::string outputName_;
};

inline constexpr char kClipCopyMessage[] = "計算結果をクリップボードにコピーしました．";

}  // namespace vibration::mode

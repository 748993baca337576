#pragma once
// The report commands of the section window: the full preview
// ("プレビュー"), the print settings ("設定&C", with the report beside them
// once results exist), the PDF ("PD&F") and the direct print ("印刷&P"),
// each through the suite's preview window and printing over the pages laid
// out from the report data file written anew for the command. A failure
// names its step and its cause; the progress window of a print closes on
// every way out.

#include <memory>
#include <optional>
#include <string>

#include "common/report/report_page.h"
#include "common/ui/report/report_preview.h"
#include "section/document/section_doc.h"
#include "section/outputs/result_text.h"
#include "section/report/section_picture_file.h"

class QImage;
class QWidget;

namespace platform {
class FormKit;
}  // namespace platform

namespace section {

// What the report commands ask of the window.
class ReportCommandsHost {
 public:
  // The picture as it is shown: the report's picture files take it.
  virtual QImage PictureImage() = 0;
  // What the outputs copy now and the header line of today
  // (OutputCommands).
  virtual ResultPanel Panel() = 0;
  virtual OutputHeader Header() = 0;
  virtual std::string HeaderText() = 0;

 protected:
  ~ReportCommandsHost() = default;
};

class ReportCommands {
 public:
  ReportCommands(platform::FormKit& kit, SectionDoc& doc, ReportCommandsHost& host);
  virtual ~ReportCommands() = default;

  void BtnPreView_Click();
  void BtnPrintConfig_Click();
  void BtnPdfOut_Click();
  void BtnPrintOut_Click();
  // The report commands that need results follow whether there are any;
  // the print settings are always offered.
  void SetPrintBtn(bool results);

  // The report's files written anew (the two picture files, then the data
  // file) and the pages laid out; none when the section has no calculated
  // results or a step failed (the reason, or the step and its cause, shown
  // under title).
  std::optional<report::ReportPages> MakeReport(const char* title);
  // The preview's refresh: the data file written anew and the pages laid
  // out with the picture files as the report command wrote them.
  std::optional<report::ReportPages> RefreshReport(const char* title);

 protected:
  // Shows the preview modally; tests replace it.
  virtual int ShowPreview(report::ReportPreview& preview);

 private:
  // The preview in its mode; the PDF written, empty for none.
  std::string OpenPreview(report::PreviewMode mode, const char* title);

  // Writes VES8IMG.BMP and VES8IMG.TMP and keeps what they hold, as read
  // back; after a failure neither file is left and the reason is thrown.
  void SavePreViewImg();
  std::optional<report::ReportPages> LayoutReport(const char* title);

  platform::FormKit& kit_;
  SectionDoc& doc_;
  ReportCommandsHost& host_;
  QWidget* window_;  // the parent of the preview and the print progress
  // The picture files of the last report command, as read back.
  std::optional<SectionPicture> picture_;
  std::shared_ptr<const std::string> bitmap_;
  report::PdfPanelState pdfPanel_;
  std::string outputName_;
};

}  // namespace section

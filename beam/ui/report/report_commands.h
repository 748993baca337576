#pragma once
// The beam window's report commands: the preview ("ﾌﾟﾚﾋﾞｭｰ"), the PDF
// ("&PDF") and the print settings ("印刷設定"), each through the suite's
// preview window over the pages laid out from the report data file written
// for the current pattern, and the print without preview ("印刷&P") on the
// report printer with its progress window. A failure names its step and its
// cause.

#include <optional>
#include <string>

#include "common/report/report_page.h"
#include "common/ui/report/report_preview.h"

namespace platform {
class FormKit;
}  // namespace platform

namespace beam {

struct BeamDoc;
class OutputCommands;

class TemplateCommands;

class ReportCommands {
 public:
  ReportCommands(platform::FormKit& kit, BeamDoc& doc, OutputCommands& outputs, TemplateCommands& templates);

  void BtnPreView_Click();
  void BtnPdfOut_Click();
  void BtnPrintConfig_Click();
  void BtnPrintOut_Click();

  // The report data file written for the current pattern and laid out;
  // none when there is no report (its message shown) or a step failed
  // (its step and cause shown under title).
  std::optional<report::ReportPages> MakeReport(const char* title);

  // The continuous calculation's reports, without messages: a failure is
  // thrown with its step and cause for the run's log. The PDF carries no
  // password; the print goes to the report printer under jobName.
  void BatchPdf(const std::string& path);
  void BatchPrint(const std::string& jobName);
  // The report printer's set-up of the run's settings: the printer's name
  // when the user confirmed.
  std::optional<std::string> BatchPrinterSetup();

 protected:
  // Shows the preview modally; tests replace it.
  virtual int ShowPreview(report::ReportPreview& preview);

 private:
  // The report picture file beside the report data file.
  std::string PicturePath() const;
  // The pages of the current pattern, or the step and cause thrown.
  report::ReportPages BatchPages();
  // The same pages for the continuous calculation, a failure thrown as
  // one line of text (the step and its cause, or the refusal).
  report::ReportPages BatchRunPages();
  // The preview in its mode; the PDF written, empty for none.
  std::string OpenPreview(report::PreviewMode mode, const char* title);

  platform::FormKit& kit_;
  BeamDoc& doc_;
  OutputCommands& outputs_;
  TemplateCommands& templates_;
  report::PdfPanelState pdfPanel_;
};

}  // namespace beam

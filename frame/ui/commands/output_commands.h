#pragma once
// The outputs: printing, preview, files of every format, the spreadsheet
// paste buttons beside the tables and the output template they follow. The
// reports and exports fill these handlers.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "frame/report/layout/report_page.h"
#include "frame/ui/report/report_preview.h"

class QImage;

namespace platform {
class FormKit;
}  // namespace platform

namespace frame {

struct FrameDoc;
struct BatchHooks;
struct BmpSizeSettings;
struct CsvExportInputs;
struct HtmlExportInputs;
struct HtmlTemplates;
struct DrawInputs;
class PicturePane;

class OutputCommands {
 public:
  OutputCommands(platform::FormKit& kit, FrameDoc& doc, PicturePane& picture)
      : kit_(kit), doc_(doc), picture_(picture) {}
  virtual ~OutputCommands() = default;

  // The print settings.
  virtual void BtnPrintConfig_Click();
  // The preview of the page shown.
  virtual void BtnPreView_Click();
  // Outputs 0 print, 1 PDF, 2 bitmap, 3 CSV, 4 HTML, 5 DXF, 6 CAD drawing,
  // 7 clipboard copy, 8 spreadsheet.
  virtual void BtnOutPut_Click(int Index);
  // The table beside the button pasted into the spreadsheet.
  virtual void BtnCopyExcel_Click(int Index);
  // The copy of table Index (0 to 18) or of the page on screen (20) to the
  // clipboard as tab-separated text; the input grids' editors commit first.
  // The clipboard is replaced only once the text is built: a failure leaves
  // it as it was and is shown. False after a failure.
  bool CopyGridToClip(int Index);
  // The copy button of a table: the copy, then its confirmation.
  void BtnClipCopy_Click(int Index);
  // Output 7: the page on screen copied, without a message.
  void OutPutCopy();
  // What commits the input grids' row editors before a copy.
  void SetEditorCommit(std::function<void()> commit) { commitEditors_ = std::move(commit); }

  // The output template read at start-up or after a change of units,
  // applied to the outputs.
  virtual void ApplyOutTemplate();

  // The picture as a bitmap of a chosen size, rendered off the screen: the
  // window keeps its size.
  void OutPutBmp();
  // The report of the page shown as a PDF: the preview in its PDF mode,
  // then the offer to open the file written.
  void OutPutPdf();

  // The page shown as a CSV file: the template's variant, or the complete
  // one when the options say the data outputs ignore the template.
  void OutPutCsv();

  // The continuous calculation's steps: the report work files of the page
  // shown, and the outputs it writes to the path it gives, without a
  // question, a file dialog or a completion message. Each throws
  // std::exception with the cause (and the step, for the report) on failure.
  void BatchReportFiles();
  void BatchPdf(const std::string& path);
  void BatchBitmap(const std::string& path);
  void BatchCsv(const std::string& path);
  // The HTML page of the page shown with its bitmap beside it; the
  // templates are those checked as the run started.
  void BatchHtml(const std::string& path);
  // Puts the steps above into the continuous calculation's hooks.
  void FillBatchHooks(BatchHooks& hooks);

  // The page shown as an HTML page expanded from the work folder's
  // templates, with the picture as a bitmap beside it.
  void OutPutHtml();

  // The vector drawing of the picture as a DXF file.
  void OutPutDxf();
  // The vector drawing of the picture as the CAD drawing file in the work
  // folder, then the chosen CAD program started.
  void OutPutCad();

  // The model picture of the current view rendered into an image of the
  // given size in pixels, as the picture would show it at that size. The
  // picture is drawn again at its own size afterwards.
  QImage RenderPicture(int widthPixels, int heightPixels);

  // The name the exports propose: the data file's name, and after an export
  // the name chosen for it.
  const std::string& OutputName();

 protected:
  // The report of the page shown: both work files written and the report
  // laid out. Shows the failure, naming the step, and gives nothing when a
  // step fails; `title` and `failure` are the message's title and opening.
  std::optional<ReportPages> MakeReport(const char* title, const char* failure);
  // The report of the page shown in the preview of that mode; the PDF the
  // preview wrote, or empty.
  std::string OpenReportPreview(PreviewMode mode, const char* title, const char* failure);
  // Shows the preview modally; the dialog's result.
  virtual int ShowPreview(ReportPreview& preview);

  // The bitmap size dialog; empty when cancelled.
  virtual std::optional<BmpSizeSettings> ShowBmpSizeSet(const BmpSizeSettings& current);

  platform::FormKit& kit_;
  FrameDoc& doc_;
  PicturePane& picture_;

 private:
  std::string PatternName() const;
  // The window's state that the CSV export reads.
  CsvExportInputs CsvInputs();
  // The report work files of the page shown; throws naming the step.
  void WriteReportFiles(const DrawInputs& picture);
  // The save dialog of an export; empty when cancelled.
  std::optional<std::string> AskOutputPath(const char* title, const char* filter, const char* suffix,
                                           std::string& folder);

  // The page and its bitmap written from the templates read; nothing is
  // left on disk when it throws.
  void WriteHtml(const std::string& path, const HtmlTemplates& templates, HtmlExportInputs& in);
  HtmlExportInputs HtmlInputs();

  std::function<void()> commitEditors_;
  std::shared_ptr<const HtmlTemplates> batchHtml_;  // the templates of the continuous calculation's run
  PdfPanelState pdfPanel_;
  std::string outputName_;
  std::string outputNameSource_;  // the data file name the output name was taken from
};

}  // namespace frame

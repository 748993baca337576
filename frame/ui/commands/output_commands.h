#pragma once
// The outputs: printing, preview, files of every format, the spreadsheet
// paste buttons beside the tables and the output template they follow. The
// reports and exports fill these handlers.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "common/report/report_page.h"
#include "common/ui/report/report_preview.h"
#include "common/xlsx/sheet_book.h"
#include "frame/input/table_copy.h"
#include "frame/ui/report/out_template_choice.h"

class QImage;

namespace platform {
class FormKit;
}  // namespace platform

namespace picture_settings {
struct BmpSizeSettings;
}  // namespace picture_settings

namespace frame {

struct FrameDoc;
struct BatchHooks;
using BmpSizeSettings = picture_settings::BmpSizeSettings;
struct CsvExportInputs;
struct HtmlExportInputs;
struct HtmlTemplates;
struct DrawInputs;
struct ReportDataInputs;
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
  // The table beside the button pasted into the spreadsheet: its copy
  // (as CopyGridToClip makes it) at A1 of a new sheet of the kept workbook
  // (a new workbook's first sheet when the option to add sheets is off),
  // the workbook written to a file in the work folder and opened with the
  // desktop's program.
  virtual void BtnCopyExcel_Click(int Index);
  // Output 8: the page on screen pasted into the spreadsheet at the cell
  // of the settings, and the picture of the model view when the options
  // say so (the size dialog asks for its size and cells first); a new
  // sheet of the kept workbook when the option to add sheets is on. False
  // when the size dialog was cancelled.
  bool OutPutExcel();
  // The spreadsheet output of a batch run for the current pattern, asking
  // and showing nothing: ordinal 1 (the run's first pattern) starts a new
  // workbook; the page, and the picture at the size and cells of the
  // settings when the options paste it, go into a new sheet named after
  // the pattern; the workbook is written into the work folder, not opened.
  // Throws std::exception with the cause when the page has no text yet or
  // the workbook cannot be written (after one more try on a new one).
  void ExcelBatchStep(int ordinal);
  // The workbook of the spreadsheet output (after a batch run) opened with
  // the desktop's program; nothing when there is none.
  void OpenExcelOutput();
  // The copy of table Index (0 to 18) or of the page on screen (20) to the
  // clipboard as tab-separated text; the input grids' editors commit first.
  // The clipboard is replaced only once the text is built: a failure leaves
  // it as it was and is shown. False after a failure.
  bool CopyGridToClip(int Index);
  // The copy button of a table: the copy, then its confirmation.
  void BtnClipCopy_Click(int Index);
  // Output 7: the page on screen copied, without a message.
  void OutPutCopy();
  // The builders of the page copy (index 20), shared by the copy, the
  // spreadsheet output and the batch run.
  // Tests put page texts of their own in place of the pages' builders.
  void SetPageBuilders(PageBuilders builders) { pageBuilders_ = std::move(builders); }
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
  // The report of the page shown printed without a preview, after the
  // question, in the print layout of the settings.
  void OutPutPrint();

  // The page shown as a CSV file: the template's variant, or the complete
  // one when the options say the data outputs ignore the template.
  void OutPutCsv();

  // The continuous calculation's steps: the report work files of the page
  // shown, and the outputs it writes to the path it gives, without a
  // question, a file dialog or a completion message. Each throws
  // std::exception with the cause (and the step, for the report) on failure.
  void BatchReportFiles();
  report::ReportPages BatchReportPages();
  void BatchPdf(const std::string& path);
  void BatchPrint(const std::string& jobName);
  std::optional<std::string> BatchPrinterSetup();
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
  // That picture written as a bitmap file (atomically), under the busy
  // pointer.
  void WritePictureBmp(const std::string& path, int widthPixels, int heightPixels);

  // The name the exports propose: the data file's name, and after an export
  // the name chosen for it.
  const std::string& OutputName();

 protected:
  // The report of the page shown: both work files written and the report
  // laid out. Shows the failure, naming the step, and gives nothing when a
  // step fails; `title` is the message's title.
  std::optional<report::ReportPages> MakeReport(const char* title);
  // The report of the page shown in the preview of that mode; the PDF the
  // preview wrote, or empty.
  std::string OpenReportPreview(report::PreviewMode mode, const char* title);
  // Shows the preview modally; the dialog's result.
  virtual int ShowPreview(report::ReportPreview& preview);
  // The template editor opened from the preview's "設定" button: how it
  // closed. Without the editor nothing opens.
  virtual TemplateEditorOutcome ShowTemplateEditor();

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
  // The name of the page shown that a print job carries: the input pages of
  // nodes, elements and materials by their data, the other main pages by
  // the load pattern; empty for the other input pages.
  std::string JobPageTitle() const;
  // The save dialog of an export; empty when cancelled.
  std::optional<std::string> AskOutputPath(const char* title, const char* filter, const char* suffix,
                                           std::string& folder);

  // The copy of CopyGridToClip, also returned; none after a failure.
  std::optional<std::string> CopyGridText(int Index);

  // A workbook kept between pastes and the file it was last written to.
  using KeptSheetBook = xlsx::KeptSheetBook;
  // fill applied to the kept workbook (a new one when none is kept), which
  // is then written; a failure drops the kept workbook and is tried once
  // more on a new one. The file written; throws the second failure.
  std::string WriteIntoBook(std::optional<KeptSheetBook>& kept, const std::function<void(xlsx::SheetBook&)>& fill);
  // One paste: the workbook written and shown; a failure is shown. keep:
  // the workbook stays kept for the next paste. False after a failure.
  bool PasteIntoBook(std::optional<KeptSheetBook>& kept, bool keep, const std::function<void(xlsx::SheetBook&)>& fill);
  // The text of the page on screen (copy index 20); empty when the page
  // has no text yet.
  std::string PageText() const;
  // What output 8 pastes: text at the text cell of the settings, the
  // picture at the picture cell when the options paste it; in a new sheet
  // named after the current pattern, or in the first sheet.
  std::function<void(xlsx::SheetBook&)> OutputSheet(std::string text, bool addSheet);
  // The picture of the model view as PNG bytes at the bitmap size of the
  // settings.
  std::string PicturePng();

  // The page and its bitmap written from the templates read; nothing is
  // left on disk when it throws.
  void WriteHtml(const std::string& path, const HtmlTemplates& templates, HtmlExportInputs& in);
  HtmlExportInputs HtmlInputs();

  std::function<void()> commitEditors_;
  std::optional<KeptSheetBook> copyBook_, outBook_;
  std::optional<PageBuilders> pageBuilders_;
  std::shared_ptr<const HtmlTemplates> batchHtml_;  // the templates of the continuous calculation's run
  report::PdfPanelState pdfPanel_;
  std::string outputName_;
  std::string outputNameSource_;  // the data file name the output name was taken from
};

}  // namespace frame

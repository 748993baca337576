#pragma once
// The beam window's file outputs of the current pattern: the bitmap, CSV
// and DXF files through the save dialog of each output's folder (the name
// proposed shared by every output and report: the data file's with the
// pattern's name), the question that offers to open the file written, and
// the failure message; the CAD drawing, the copy of the results to the
// clipboard, the spreadsheet output with the beam's picture and the
// spreadsheet buttons beside the tables; and the output buttons' state, which
// follows whether the current pattern has results. What the outputs copy
// of the window comes as one BeamOutputView, what the drawing files draw
// as one BeamCompositionInput (beam/export).

#include <QImage>
#include <array>
#include <optional>
#include <string>

#include "beam/export/beam_composition.h"
#include "beam/export/html_export.h"
#include "beam/export/output_view.h"
#include "common/report/page_composer.h"
#include "common/report/report_picture_file.h"
#include "common/xlsx/sheet_book.h"

class QPushButton;

namespace platform {
class FormKit;
}  // namespace platform

namespace beam {

struct BeamDoc;

class OutputCommandsHost {
 public:
  virtual ResultTableSettings ResultSettings() = 0;
  // The picture drawn off the screen at the size given as a bitmap file
  // shows it: a little more room below the beam than on the screen.
  virtual QImage PictureImage(int widthPixels, int heightPixels) = 0;
  // What the drawing files draw, as the picture's last redraw left it.
  virtual BeamCompositionInput CompositionInput() = 0;
  // The picture as the screen shows it now.
  virtual QImage ShownPicture() = 0;
  // The picture as the report's header shows it on a page of these
  // settings (throws when the beam has no picture).
  virtual report::ReportPicture ReportPicture(const report::PageSettings& page) = 0;
  // Commits the rows being edited in the input grids.
  virtual void CommitEditors() = 0;

 protected:
  ~OutputCommandsHost() = default;
};

class OutputCommands {
 public:
  OutputCommands(platform::FormKit& kit, BeamDoc& doc, OutputCommandsHost& host);

  // "&BMP": the picture at the size of the bitmap size dialog.
  void BtnBmpOut_Click();
  // "CS&V", "CSV形式(&V)".
  void BtnCsvOut_Click();
  // "&HTML": the page of the templates with the picture beside it.
  void BtnHtmlOut_Click();
  // The page and its picture for the templates (the batch run writes its
  // pages through this too); throws when either cannot be written, and a
  // page that cannot be written takes its new picture with it.
  void WriteHtml(const std::string& path, const BeamHtmlTemplates& templates);
  // "&DXF": the picture as a DXF drawing.
  void BtnDxfOut_Click();
  // "C&AD": the picture as the CAD drawing file, the chosen CAD program
  // started on it.
  void BtnCadOut_Click();
  // "&COPY": the result table, all its columns, to the clipboard.
  void BtnClipOut_Click();
  // "E&XL": the whole calculation data of the current pattern pasted into
  // a spreadsheet workbook, in a sheet of its own named after the pattern
  // when the workbook is kept between pastes (or during a continuous
  // calculation), written and opened by the desktop. With the option
  // "エクセルに、はりイメージを貼り付ける" the bitmap size dialog asks first
  // for the picture's size and cells (its Cancel ends the output): the
  // picture of the beam is pasted at its cell (ImgCell) and the data at the
  // cell beside a picture (ResCell); without it the data stands at the
  // options' cell. A failure is reported once.
  void BtnExcelOut_Click();
  // The continuous calculation's spreadsheet: the first pattern of a run
  // starts a new workbook (asking for the picture's size, as the output
  // does, only then), every pattern adds its sheet, and the workbook is
  // written without being shown; the end of the run opens it.
  void BatchSpreadsheet(int ordinal);
  void OpenBatchSpreadsheet();
  // BtnCopyExcel(0..4) beside the tables: the table's text (the nodes, the
  // moving conditions, the results, the material names, the load
  // patterns) on the clipboard and pasted into a spreadsheet workbook of
  // its own (a sheet added while the workbook is kept), opened by the
  // desktop.
  void BtnCopyExcel_Click(int Index);
  // The spreadsheet buttons of the nodes, moving conditions and results
  // shown or hidden with the spreadsheet output.
  void ShowCopyExcelButtons(bool shown);
  static constexpr int kCopyExcelButtons = 5;
  std::array<QPushButton*, kCopyExcelButtons> BtnCopyExcel{};
  // The output buttons are enabled while the current pattern's results are
  // shown (the window's redraw says whether they are), the CAD drawing's
  // only with a CAD program chosen as well; returns which of them can run.
  struct OutputsUsable {
    bool Calculated = false;
    bool Cad = false;
  };
  OutputsUsable ShowOutputButtons(bool resultsShown);

  // What the outputs copy now: the document's current pattern with the
  // window's captions and the file-name and date line of today.
  BeamOutputView View();
  // The report's picture of the window's picture now.
  report::ReportPicture ReportPicture(const report::PageSettings& page) { return host_.ReportPicture(page); }

  // The name the outputs' dialogs propose (with the pattern's name added):
  // the data file's until an output chose another, the data file's again
  // once another data file is held.
  std::string& OutputName();
  std::string PatternName() const;

 private:
  platform::FormKit& kit_;
  BeamDoc& doc_;
  OutputCommandsHost& host_;
  // The current pattern's whole data as a sheet of the workbook (added as a
  // sheet of its own when addSheet), with the picture when it is pasted.
  void FillSheet(xlsx::SheetBook& book, bool addSheet);
  // The bitmap size dialog in its spreadsheet form; false when cancelled.
  bool AskSheetPicture();
  // The beam picture as the spreadsheet takes it, as PNG bytes.
  std::string SheetPicturePng();
  void MakeCopyExcelButtons();

  std::optional<xlsx::KeptSheetBook> outBook_;
  std::optional<xlsx::KeptSheetBook> copyBook_;
  std::string outputName_, outputNameSource_;
};

}  // namespace beam

#pragma once
// The commands of the mode window that span its parts: Calculate and the
// critical damping (each run off the window's thread behind the progress
// window with its stop), the coefficients from damping ratios, the damping
// record on the clipboard, the result file saved and opened, and the
// outputs: CSV, HTML, the result text on the clipboard and the report data
// file for the report.

#include <QImage>
#include <functional>
#include <thread>
#include <optional>
#include <string>
#include <vector>

#include "common/report/report_page.h"
#include "common/report/report_settings.h"
#include "common/ui/report/report_preview.h"
#include "common/xlsx/sheet_book.h"
#include "vibration/mode_engine/mode_outputs.h"
#include "vibration/ui/mode/mode_host.h"

namespace vibration::mode {

class ModePicturePane;

class ModeCommands {
 public:
  explicit ModeCommands(ModeHost& host) : host_(host) {}
  ~ModeCommands();
  ModeCommands(const ModeCommands&) = delete;
  ModeCommands& operator=(const ModeCommands&) = delete;

  void BtnClc_Click();
  void BtnCrDamp_Click();
  void BtnDampRate_Click();
  void BtnDampCopy_Click();
  void BtnSave_Click();
  void BtnRead_Click();
  void BtnCsvOut_Click();
  // The picture as a Windows bitmap file.
  void BtnBmpOut_Click();
  // The picture as it is shown (a test may replace it).
  std::function<QImage()> PictureImage;
  void BtnHtmlOut_Click();
  void BtnClipCopy_Click();
  // The result text on the clipboard and pasted into a new workbook,
  // which opens.
  void BtnExcelOut_Click();

  // The report: the preview ("プレビュー"), the PDF ("PD&F"), the print
  // settings ("設定&C") and printing without the preview ("印刷&P"), on the
  // suite's report engine, from the report data file and picture written
  // just before.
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

  // Opens a saved result; false (and nothing changed) when it cannot be read.
  bool ReadResultFile(const std::string& path);
  // Saves the result; false when it could not be written.
  bool SaveResultFile(const std::string& path);
  // The values the outputs show, from the document.
  ModeOutputValues OutputValues() const;
  // Writes the report data file beside the report; its path, empty when
  // there is nothing to write.
  std::string WriteReportData();
  // Writes the report's picture of the mode shown beside the report; its
  // path, empty when it could not be written.
  std::string WriteReportPicture();

  // The picture whose scene the report picture repeats.
  const ModePicturePane* ShownPicture = nullptr;
  // A test runs the calculations in line instead of on a thread of their own.
  bool RunInline = false;

 private:
  // Runs work off the window's thread behind the progress window, which
  // shows label; nothing when the user stopped it (its result is then
  // dropped when it comes).
  template <class T>
  std::optional<T> RunOffThread(const char* label, std::function<T()> work);
  std::optional<ModelBuild> BuildForRun();
  // The window caption with the result file's name.
  void ShowResultName(const std::string& path);

  // Opens the preview in a mode; the PDF written, when one was.
  std::string OpenPreview(report::PreviewMode mode, const char* title);
  ModeHost& host_;
  std::optional<xlsx::KeptSheetBook> book_;
  report::ReportSettings report_;
  report::PdfPanelState pdfPanel_;
  std::string outputName_;
  std::vector<std::thread> abandoned_;  // stopped runs, waited for at the end
};

inline constexpr char kModeTitle[] = "QxMode12";
// The main window's caption; a saved or opened result adds " - [name]".
inline constexpr char kModeCaption[] = "ゼンク12－動解析 振動モード解析";
// The result kinds the open and save dialogs offer; every kind is read and
// written the same way.
inline constexpr char kResultOpenFilter[] =
    "ゼンク構造解析12－振動モード解析(*.ZM12)|*.ZM12|ゼンク構造解析11－振動モード解析(*.ZM11)|*.ZM11|"
    "ゼンク構造解析10－振動モード解析(*.ZM10)|*.ZM10|ゼンク構造解析９－立体振動モード(*.ZUM)|*.ZUM";
inline constexpr char kResultSaveFilter[] =
    "ゼンク構造解析12－振動モード解析(*.ZM12)|*.ZM12|ゼンク構造解析11－振動モード解析(*.ZM11)|*.ZM11|"
    "ゼンク構造解析10－振動モード解析(*.ZM10)|*.ZM10|ゼンク構造解析９－振動モード解析(*.ZUM)|*.ZUM";

}  // namespace vibration::mode

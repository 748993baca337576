#pragma once
// The settings dialog of a program's continuous calculation (連続計算): the
// load patterns to calculate, the outputs made for each with their
// folders, the report printer, whether the pattern number goes into the
// file names, the marks of patterns whose files exist already; and after a
// run its summary of maxima with the command that saves it as the log
// file. The program binds it to its folders, its summary and the choice of
// outputs it keeps.

#include <QDialog>
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "common/batch/batch_run.h"
#include "platform/core/flex_grid_model.h"
#include "platform/qt/form_kit.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QTabWidget;

namespace platform {
class FlexGrid;
}  // namespace platform

namespace report {
struct ReportSettings;
}  // namespace report

namespace batch {

// What the dialog reads and changes of its program.
struct DialogBinding {
  std::array<std::string*, 4> Folders{};  // the PDF, bitmap, CSV and HTML folders
  std::string* LogFolder = nullptr;       // of the log file; the data folder while empty
  std::string DataFolder;
  std::string DataTitle;  // the data file's title the output and log names are made of
  std::array<std::int16_t, kOutputCount>* KeptOutputs = nullptr;  // the outputs ticked last (1 ticked)
  bool SpreadsheetHidden = false;  // the option that hides the spreadsheet commands
  SummaryLog* Summary = nullptr;
  // The report settings the run prints with (their printer): a run with
  // print ticked and no printer to print on is refused at its start.
  const report::ReportSettings* Printing = nullptr;
  // The summary grid's column widths as it opens and after its reset.
  std::vector<int> OpeningWidths, ResetWidths;
};

// The folder of a file output in the binding's order; empty for print and
// the spreadsheet.
std::string OutputFolder(const DialogBinding& binding, Output output);

class BatchSetDialog : public QDialog {  // the design's form BatchSet
  Q_OBJECT

 public:
  // names: the names of patterns 1..50 as the run copied them.
  // printerSetup: the report printer's set-up; it gives the printer's name
  // when the user confirmed. Without one the button is offered disabled.
  BatchSetDialog(DialogBinding binding, DialogSession& session, const PatternNames& names, std::string printerName,
                 std::function<std::optional<std::string>()> printerSetup, QWidget* parent = nullptr);
  ~BatchSetDialog() override;

  void BtnClc_Click();
  void BtnCancel_Click(int Index);
  void BtnCheck_Click(int Index);
  void BtnSelectFolder_Click(int Index);
  void BtnPrtSetup_Click();
  void BtnColWidReset_Click();
  void BtnLogOut_Click();
  void MarkExistingFiles();

  // Set by the start button; none when the dialog closed otherwise.
  std::optional<RunChoice> Result;
  // What the existing-file marks found last.
  bool ExistingFiles() const { return existing_.Any; }
  const std::string& ExistingKinds() const { return existing_.Kinds; }

  QTabWidget* SSTab1 = nullptr;
  QGroupBox* Frame2 = nullptr;
  std::array<QCheckBox*, kMaxPatterns> ChkPloadName{};
  std::array<QPushButton*, 2> BtnCheck{};
  std::array<QCheckBox*, kOutputCount> ChkOutPut{};
  std::array<QLabel*, 4> LblOutPath{};  // LblPdfOutPath, LblBmpOutPath, LblCsvOutPath, LblHtmlOutPath
  std::array<QPushButton*, 4> BtnSelectFolder{};
  QLabel* LblPrtInfo = nullptr;
  QPushButton* BtnPrtSetup = nullptr;
  QCheckBox* ChkAddPloadNo = nullptr;
  QLabel* LblAddPloadNo = nullptr;
  QPushButton* BtnClc = nullptr;
  std::array<QPushButton*, 2> BtnCancel{};
  platform::FlexGrid* GridBatchRes = nullptr;
  QPushButton* BtnLogOut = nullptr;
  QPushButton* BtnColWidReset = nullptr;

 private:
  void Form_Load();
  void FillSummaryGrid();
  RunChoice Ticked() const;
  int Columns() const { return static_cast<int>(binding_.Summary->Columns()); }

  DialogBinding binding_;
  DialogSession& session_;
  PatternNames names_;
  std::function<std::optional<std::string>()> printerSetup_;
  platform::FormKit kit_;
  platform::FlexGridModel grid_{"GridBatchRes"};
  ExistingOutputs existing_;
};

}  // namespace batch

#pragma once
// The settings dialog of the continuous calculation (連続計算): the load
// patterns to calculate, the outputs made for each with their folders, the
// report printer, whether the pattern number goes into the file names, the
// marks of patterns whose files exist already; and after a run its summary
// of maxima with the command that saves it as the log file.

#include <QDialog>
#include <array>
#include <functional>
#include <optional>
#include <string>

#include "frame/report/batch_run.h"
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

namespace frame {

struct FrameDoc;

class ContinuousCalculationDialog : public QDialog {  // the design's form BatchSet
  Q_OBJECT

 public:
  // names: the names of patterns 1..50 as the run copied them.
  // printerSetup: the report printer's set-up; it gives the printer's name
  // when the user confirmed. Without one the button is offered disabled.
  ContinuousCalculationDialog(FrameDoc& doc, BatchSession& session, const batch::PatternNames& names, std::string printerName,
           std::function<std::optional<std::string>()> printerSetup, QWidget* parent = nullptr);
  ~ContinuousCalculationDialog() override;

  void BtnClc_Click();
  void BtnCancel_Click(int Index);
  void BtnCheck_Click(int Index);
  void BtnSelectFolder_Click(int Index);
  void BtnPrtSetup_Click();
  void BtnColWidReset_Click();
  void BtnLogOut_Click();
  void MarkExistingFiles();

  // Set by the start button; none when the dialog closed otherwise.
  std::optional<batch::RunChoice> Result;
  // What the existing-file marks found last.
  bool ExistingFiles() const { return existing_.Any; }
  const std::string& ExistingKinds() const { return existing_.Kinds; }

  QTabWidget* SSTab1 = nullptr;
  QGroupBox* Frame2 = nullptr;
  std::array<QCheckBox*, kMaxLoadPatterns> ChkPloadName{};
  std::array<QPushButton*, 2> BtnCheck{};
  std::array<QCheckBox*, batch::kOutputCount> ChkOutPut{};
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
  batch::RunChoice Ticked() const;

  FrameDoc& doc_;
  BatchSession& session_;
  batch::PatternNames names_;
  std::function<std::optional<std::string>()> printerSetup_;
  platform::FormKit kit_;
  platform::FlexGridModel grid_{"GridBatchRes"};
  batch::ExistingOutputs existing_;
};

}  // namespace frame

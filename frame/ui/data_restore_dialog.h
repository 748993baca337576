#pragma once
// The calculation history dialog: lists the history copies of the work
// folder (deleting those past the chosen age when it opens), lets the user
// choose one to restore, to restore and calculate, or only to change the
// history options, and deletes all copies on request. It reads no model;
// the answer goes back through the dialog exchange: DialogResult 1 restore,
// 2 restore and calculate, 3 options only (still the caller's -1 after
// cancel, after deleting all copies or the close box), DlgTextArgs[0] the
// chosen copy's name and DlgTextArgs[1] its list text.

#include <QDialog>
#include <array>
#include <chrono>
#include <string>
#include <vector>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace frame {

struct FrameDoc;

class DataRestore : public QDialog {
  Q_OBJECT

 public:
  // today: the date the copies' ages are counted to.
  DataRestore(FrameDoc& doc, std::chrono::sys_days today, QWidget* parent = nullptr);

  void Form_Load();
  void OptTimeDsp_Click(int Index);
  void ChkAutoSave_Click(int Index);
  void BtnOK_Click(int Index);
  void BtnDel_Click();
  void BtnCancel_Click();

  int HistCount() const { return static_cast<int>(HistFiles.size()); }
  // Index 0 is the newest copy (list entry 1).
  std::vector<std::string> HistFiles;
  std::vector<std::string> HistTexts;

  QLabel* Label1 = nullptr;
  QComboBox* ComboRestore = nullptr;
  std::array<QPushButton*, 3> BtnOK{};
  QPushButton* BtnCancel = nullptr;
  QGroupBox* Frame1 = nullptr;
  std::array<QCheckBox*, 2> ChkAutoSave{};
  QComboBox* ComboDay = nullptr;
  QLabel* Label2 = nullptr;
  std::array<QRadioButton*, 2> OptTimeDsp{};
  QPushButton* BtnDel = nullptr;

 private:
  FrameDoc& doc_;
  std::chrono::sys_days today_;
};

// Shows the dialog modally (through platform::ExecModal) with today's date
// and returns DialogResult.
int ShowDataRestore(FrameDoc& doc, QWidget* parent = nullptr);

}  // namespace frame

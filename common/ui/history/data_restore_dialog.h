#pragma once
// The calculation history dialog: lists the history copies of the work
// folder (deleting those past the chosen age when it opens), lets the user
// choose one to restore, to restore and calculate, or only to change the
// history options, and deletes all copies on request. It reads no model;
// it changes the program's history options: the OK buttons store them, the
// date style is stored as soon as it is chosen.

#include <QDialog>
#include <array>
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "common/history/calc_history_list.h"
#include "platform/qt/form_kit.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace history {

enum class HistoryAction : std::int16_t { Restore = 1, RestoreAndCalculate = 2, OptionsOnly = 3 };

// The answer of an OK button; none after Cancel, after deleting all copies
// or by the close box.
struct HistoryChoice {
  HistoryAction Action = HistoryAction::Restore;  // DialogResult
  std::string File;   // DlgTextArgs(0): the chosen copy's name, "" when none is chosen
  std::string Entry;  // DlgTextArgs(1): its list text, "" when none is chosen
  bool operator==(const HistoryChoice&) const = default;
};

class HistoryRestoreDialog : public QDialog {  // the design's form DataRestore
  Q_OBJECT

 public:
  // The copies of workDir whose names begin with prefix; options outlive
  // the dialog. lastRestored: the copy restored last, preselected when it
  // is still there (DlgTextArgs(0) on the way in); today: the date the
  // copies' ages are counted to.
  HistoryRestoreDialog(HistoryOptions& options, const std::string& workDir, const std::string& prefix,
                       const std::string& lastRestored, std::chrono::sys_days today, QWidget* parent = nullptr);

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
  std::optional<HistoryChoice> Choice;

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
  HistoryOptions& options_;
  std::string workDir_;
  std::string prefix_;
  std::string lastRestored_;
  std::chrono::sys_days today_;
  platform::FormKit kit_;
};

// Shows the dialog modally (through platform::ExecModal) with today's date.
std::optional<HistoryChoice> ShowDataRestore(HistoryOptions& options, const std::string& workDir,
                                             const std::string& prefix, const std::string& lastRestored,
                                             QWidget* parent = nullptr);

}  // namespace history

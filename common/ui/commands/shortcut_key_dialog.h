#pragma once
// The shortcut key settings dialog (ショートカットキーの設定): a thin form
// over ShortCutKeyForm. The commands are listed with their keys; the key of
// a row is chosen in a list laid over its key cell. The commands and the
// key file are the program's scheme.

#include <QDialog>
#include <optional>
#include <string>

#include "common/commands/shortcut_key_form.h"
#include "platform/qt/form_kit.h"

class QComboBox;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace commands {

class ShortCutKeySet : public QDialog {
  Q_OBJECT

 public:
  // The scheme outlives the dialog.
  ShortCutKeySet(const ShortCutScheme& scheme, const ShortCutTable& table, std::string workDir,
                 QWidget* parent = nullptr);

  void BtnOK_Click();
  void BtnCancel_Click();
  void BtnInit_Click();
  void BtnInPort_Click();
  void BtnExport_Click();
  // Opens the key box on a grid row (1..count), as a click on it does.
  void GridShortCut_Click(int row);

  // Set by OK; none after Cancel or the close box.
  std::optional<ShortCutTable> Result;

  QTableWidget* GridShortCut = nullptr;
  QComboBox* ComboShortCutKey = nullptr;
  QLineEdit* TxtShortCutSetName = nullptr;
  QPushButton* BtnOK = nullptr;
  QPushButton* BtnCancel = nullptr;
  QPushButton* BtnInit = nullptr;
  QPushButton* BtnInPort = nullptr;
  QPushButton* BtnExport = nullptr;

 private:
  // Takes the key box's choice into the edited row, hides the box and, with
  // reopen, opens it on the grid's current row.
  void CommitKeyCombo(bool reopen);
  void ShowKeys();
  // The set name as typed, or the message that keeps it from the file.
  bool TakeSetName(const char* title);

  ShortCutKeyForm form_;
  std::string workDir_;
  platform::FormKit kit_;
  int editedRow_ = 0;
};

// Shows the dialog modally over the table in force; on OK the table is
// replaced and the scheme's key file in the work folder rewritten (a failure to
// write it is reported; the table stays applied). True when confirmed.
bool RunShortCutKeySet(const ShortCutScheme& scheme, ShortCutTable& table, const std::string& workDir, QWidget* parent);

}  // namespace commands

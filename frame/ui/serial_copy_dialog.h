#pragma once
// The serial copy dialog of the load page (荷重パターンの連続コピー・貼り付け):
// a thin form over SerialCopyForm. It hands back the copy chosen; the
// load page does the copying.

#include <QDialog>
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "frame/input/serial_copy_form.h"
#include "platform/qt/form_kit.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace frame {

class SerialCopyDialog : public QDialog {  // the design's form PLoadCopy2
  Q_OBJECT

 public:
  // entries: the pattern list's 50 entries; the first is chosen.
  explicit SerialCopyDialog(std::vector<std::string> entries, QWidget* parent = nullptr);

  void ComboPLoadCopy_Click(int Index);
  void BtnOK_Click();
  void BtnCancel_Click();
  void BtnClr_Click();
  void TxtLoadKeisuu_Change();
  void ChkAccType_Click();
  // True when the key is dropped.
  bool TxtLoadKeisuu_KeyPress(int KeyAscii);
  void TxtLoadKeisuu_LostFocus();
  bool TxtAddMoji_KeyPress(int KeyAscii);
  void TxtAddMoji_Change();

  // Set by OK once the choices pass its checks; none after Cancel or the
  // close box.
  std::optional<SerialCopy> Copy;

  std::array<QComboBox*, 3> ComboPLoadCopy{};
  QLabel* PloadEndNo = nullptr;
  QLineEdit* TxtLoadKeisuu = nullptr;
  QCheckBox* ChkAccType = nullptr;
  QLineEdit* TxtAddMoji = nullptr;
  QPushButton* BtnClr = nullptr;
  QPushButton* BtnOK = nullptr;
  QPushButton* BtnCancel = nullptr;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void ShowLists();
  void ShowOptions();

  SerialCopyForm form_;
  platform::FormKit kit_;
};

// Shows the dialog modally (through platform::ExecModal); none when it was
// cancelled.
std::optional<SerialCopy> ShowSerialCopyDialog(std::vector<std::string> entries, QWidget* parent = nullptr);

}  // namespace frame

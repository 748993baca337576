#pragma once
// The pattern combination dialog (PLoadCopy) of the programs with load
// patterns: five source lists with a sign each, and the name the current
// pattern will carry, built from the choices and editable. It changes
// nothing itself; the program's load page does the combination with what
// it hands back.

#include <QDialog>
#include <array>
#include <optional>

#include "common/load_patterns/pattern_combine_choice.h"
#include "platform/qt/form_kit.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace load_patterns {

class PatternCombineDialog : public QDialog {  // the design's form PLoadCopy
  Q_OBJECT

 public:
  static constexpr int kRows = PatternCombineChoice::kRows;

  explicit PatternCombineDialog(const CombineDialogInputs& inputs, QWidget* parent = nullptr);

  // The name box shows the destination's name (when it has one) and the
  // number-append box the remembered choice; a ticked box rebuilds the
  // name at once.
  void Form_Activate();
  // Rebuilds the name box from the choices, replacing what was typed.
  void SetPLoadName();
  void BtnOK_Click();
  void BtnCancel_Click() { reject(); }
  void BtnClr_Click();
  // True when the typed character is dropped (with a beep).
  bool TxtPLoadName_KeyPress(int KeyAscii);
  // A text that arrived with a comma, a carriage return or a tab is
  // emptied as a whole, with a beep.
  void TxtPLoadName_Change();

  const PatternCombineChoice& Choices() const { return choices_; }
  // Set by the execute button; none after Cancel or the close box.
  std::optional<CombineChoice> Choice;

  QGroupBox* Frame1 = nullptr;
  std::array<QComboBox*, kRows> ComboPLoadCopy{};
  std::array<QWidget*, kRows> FrmBtn{};
  std::array<QRadioButton*, kRows> OptP{};
  std::array<QRadioButton*, kRows> OptM{};
  QGroupBox* Frame2 = nullptr;
  QLineEdit* TxtPLoadName = nullptr;
  QCheckBox* ChkPLoadNameAdd = nullptr;
  QPushButton* BtnClr = nullptr;
  QLabel* LblPLoadNo = nullptr;
  QLabel* Label1 = nullptr;
  QLabel* Label2 = nullptr;
  QPushButton* BtnOK = nullptr;
  QPushButton* BtnCancel = nullptr;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void ReadControls();

  CombineDialogInputs inputs_;
  PatternCombineChoice choices_;
  platform::FormKit kit_;
};

// Shows the dialog modally (through platform::ExecModal); none when it was
// cancelled or closed.
std::optional<CombineChoice> ShowPLoadCopy(const CombineDialogInputs& inputs, QWidget* parent = nullptr);

}  // namespace load_patterns

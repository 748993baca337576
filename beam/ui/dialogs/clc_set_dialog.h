#pragma once
// The calculation-settings and units dialog "計算条件・単位設定" (the
// design's form ClcSet), a thin form over ClcSetForm: the five unit codes,
// the accuracy with its divisions and the significant digits.

#include <QDialog>
#include <optional>

#include "beam/shell/clc_set_form.h"
#include "platform/qt/form_kit.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace beam {

class CalcSettingsDialog : public QDialog {  // the design's form ClcSet
  Q_OBJECT

 public:
  explicit CalcSettingsDialog(const ClcSetValues& current, QWidget* parent = nullptr);

  void ComboSeido_Click();
  void BtnOK_Click();
  void BtnCancel_Click();

  // Set by OK; none after Cancel or the close box.
  std::optional<ClcSetValues> Result;

  QComboBox* ComboTanY = nullptr;
  QComboBox* ComboTanYa = nullptr;
  QComboBox* ComboTanLoad = nullptr;
  QComboBox* ComboTanLen = nullptr;
  QCheckBox* ChkPascal = nullptr;
  QComboBox* ComboSeido = nullptr;
  QLineEdit* TxtBunkatu = nullptr;
  QLineEdit* TxtFnYuko = nullptr;
  QPushButton* BtnOK = nullptr;
  QPushButton* BtnCancel = nullptr;

 private:
  void Form_Load();

  ClcSetForm form_;
  platform::FormKit kit_;
};

// Shows the dialog modally (through platform::ExecModal); the values of OK.
std::optional<ClcSetValues> ShowClcSet(const ClcSetValues& current, QWidget* parent = nullptr);

}  // namespace beam

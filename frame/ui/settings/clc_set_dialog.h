#pragma once
// The calculation conditions and units dialog (計算条件・単位設定): a thin
// form over ClcSetForm.

#include <QDialog>
#include <array>
#include <optional>

#include "frame/shell/clc_set_form.h"
#include "platform/qt/form_kit.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;

namespace ui {
class NumberBoxKeys;
}  // namespace ui

namespace frame {

using ui::NumberBoxKeys;

class ClcSet : public QDialog {
  Q_OBJECT

 public:
  ClcSet(const ClcSetValues& current, bool planeBuild, QWidget* parent = nullptr);

  void ComboSeido_Click();
  void BtnOK_Click();
  void BtnCancel_Click();

  // Set by OK; none after Cancel or the close box.
  std::optional<ClcSetValues> Result;

  QComboBox* ComboTanY = nullptr;
  QComboBox* ComboTanLoad = nullptr;
  QComboBox* ComboTanLen = nullptr;
  QCheckBox* ChkPascal = nullptr;
  QComboBox* ComboSeido = nullptr;
  QLineEdit* TxtBunkatu = nullptr;
  QLineEdit* TxtFnYuko = nullptr;
  QCheckBox* ChkCompStress = nullptr;
  QCheckBox* ChkReForceFlg = nullptr;
  QPushButton* BtnOK = nullptr;
  QPushButton* BtnCancel = nullptr;

 private:
  void ShowDivisions();

  ClcSetForm form_;
  platform::FormKit kit_;
};

// Shows the dialog modally; none when it was cancelled.
std::optional<ClcSetValues> ShowClcSetDialog(const ClcSetValues& current, bool planeBuild, QWidget* parent = nullptr);

}  // namespace frame

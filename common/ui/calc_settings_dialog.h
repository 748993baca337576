#pragma once
// "計算条件・単位設定" (the design's form ClcSet), the calculation-settings
// and units dialog of every program with a calculation, on the suite's form
// (common/engineering/calc_settings_form.h). The program gives its layout:
// the controls in a table, among them its unit lists, ChkPascal, ComboSeido,
// TxtBunkatu, TxtFnYuko, its own switches, its notes, BtnOK and BtnCancel.
// The dialog fills the lists, shows the values, lets a fixed accuracy write
// its divisions, takes digits only in the divisions box (and in the
// significant digits' box where the layout says so), and hands back what OK
// takes; Cancel and the close box hand back nothing.

#include <QDialog>
#include <optional>
#include <span>
#include <string_view>

#include "common/engineering/calc_settings_form.h"
#include "platform/qt/form_kit.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;

namespace ui {

struct CalcSettingsLayout {
  std::span<const platform::ControlRow> Controls;
  double Width = 0, Height = 0;  // twips
  bool SigDigitsKeysFiltered = false;
};

class CalcSettingsDialog : public QDialog {  // the design's form ClcSet
 public:
  CalcSettingsDialog(const CalcSettingsLayout& layout, const engineering::CalcSettingsValues& values,
                     int fallbackAccuracy, QWidget* parent = nullptr);

  void ComboSeido_Click();
  void BtnOK_Click();
  void BtnCancel_Click();

  // Set by OK; none after Cancel or the close box.
  std::optional<engineering::CalcSettingsValues> Result;

  // A unit list and a switch of the program's by name.
  QComboBox* List(std::string_view name) const;
  QCheckBox* Switch(std::string_view name) const;

  QCheckBox* ChkPascal = nullptr;
  QComboBox* ComboSeido = nullptr;
  QLineEdit* TxtBunkatu = nullptr;
  QLineEdit* TxtFnYuko = nullptr;
  QPushButton* BtnOK = nullptr;
  QPushButton* BtnCancel = nullptr;

 private:
  void Form_Load();
  void ShowDivisions();

  platform::FormKit kit_;
  engineering::CalcSettingsForm form_;
};

// Shows the dialog modally; the values of OK.
std::optional<engineering::CalcSettingsValues> ShowCalcSettings(const CalcSettingsLayout& layout,
                                                               const engineering::CalcSettingsValues& values,
                                                               int fallbackAccuracy, QWidget* parent = nullptr);

}  // namespace ui

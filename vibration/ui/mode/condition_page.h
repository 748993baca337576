#pragma once
// Page 0 of TabMain, "解析条件設定": the accuracy and divisions, the
// significant digits, the number of modes, the node-mass switch, the
// damping coefficients with their copy button, the critical damping and
// the coefficients set from damping ratios. A change of a calculation
// condition drops the results and marks the window unsaved.

#include <QObject>

#include "platform/qt/form_kit.h"
#include "vibration/ui/mode/mode_host.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace vibration::mode {

class ConditionPage : public QObject {
  Q_OBJECT

 public:
  ConditionPage(ModeHost& host, platform::FormKit& kit, QWidget* page);

  ModeConditions Conditions() const;
  // Sets the boxes without treating it as a change of the conditions.
  void SetConditions(const ModeConditions& c);
  void ShowCriticalDamping(const std::string& mass, const std::string& stiff);
  void SetDampingTexts(const std::string& mass, const std::string& stiff);
  // Checked and fixed while the structure carries node masses.
  void SetMassesFixed(bool fixed);

  void ComboSeido_Click();
  void ConditionChanged();

  QComboBox* ComboSeido = nullptr;
  QLineEdit* TxtBunkatu = nullptr;
  QLineEdit* TxtFnYuko = nullptr;
  QComboBox* ComboClcMode = nullptr;
  QCheckBox* ChkMassSet = nullptr;
  QLineEdit* TxtDampMass = nullptr;
  QLineEdit* TxtDampStiff = nullptr;
  QPushButton* BtnDampCopy = nullptr;
  QPushButton* BtnCrDamp = nullptr;
  QLabel* LblCrDampMass = nullptr;
  QLabel* LblCrDampStiff = nullptr;
  QLineEdit* TxtDampMassRate = nullptr;
  QLineEdit* TxtDampStiffRate = nullptr;
  QPushButton* BtnDampRate = nullptr;

 private:
  ModeHost& host_;
  bool setting_ = false;  // the boxes are being set, not typed into
};

inline constexpr const char* kAccuracyNames[] = {"最低", "低", "標準", "高", "任意"};

}  // namespace vibration::mode

#pragma once
// Page 0 of TabMain, "解析条件設定": the accuracy and divisions, the
// significant digits, the number of modes, the node-mass switch, the
// damping coefficients with their copy button, the critical damping and
// the coefficients set from damping ratios. A change of a calculation
// condition drops the results and marks the window unsaved. The number
// boxes keep out what is no number of theirs (digits alone, or digits and
// one decimal point) and select their whole text when they take the focus.

#include <QObject>
#include <optional>
#include <string>
#include <utility>

#include "platform/qt/form_kit.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace vibration::mode {

// The calculation conditions as the page holds them.
struct ModeConditions {
  std::string AccuracyName;
  int Divisions = 2;
  int SignificantDigits = 4;
  int ModeCount = 3;
  bool AddMasses = false;
  bool OmitSpurious = true;  // the hidden "異常値を推定してオミットする（非表示）", always on
  std::string DampMass = "0", DampStiff = "0";
  std::string DampMassRate = "0", DampStiffRate = "0";
};

// What the page asks of the window.
class ConditionPageHost {
 public:
  // A calculation condition changed: the results go, the window is unsaved
  // and the picture is drawn again.
  virtual void ConditionChanged() = 0;
  // The significant digits changed: the lists show their numbers anew.
  virtual void DigitsChanged(int digits) = 0;

 protected:
  ~ConditionPageHost() = default;
};

class ConditionPage : public QObject {
  Q_OBJECT

 public:
  ConditionPage(ConditionPageHost& host, platform::FormKit& kit, QWidget* page);

  // What an accuracy name the list does not hold does: the start-up chooses
  // "低"; a saved result keeps the list's choice, and the result's name and
  // divisions stand (its model was built with them) until the user chooses
  // an accuracy.
  enum class UnknownAccuracy { ChooseLow, KeepChoice };

  ModeConditions Conditions() const;
  // Sets the boxes without treating it as a change of the conditions.
  void SetConditions(const ModeConditions& c, UnknownAccuracy unknown = UnknownAccuracy::ChooseLow);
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
  QCheckBox* ChkAbOmit = nullptr;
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
  ConditionPageHost& host_;
  bool setting_ = false;  // the boxes are being set, not typed into
  // A saved result's accuracy that the list does not hold, with its
  // divisions; empty once the user has chosen an accuracy.
  std::optional<std::pair<std::string, int>> heldAccuracy_;
};

inline constexpr const char* kAccuracyNames[] = {"最低", "低", "標準", "高", "任意"};

}  // namespace vibration::mode

#pragma once
// The calculation settings dialog "計算条件・単位設定" (the design's form
// ClcSet): the unit system of forces and the coincident-point tolerance of
// the finite-element side, the significant digits, length unit and
// exponent display of the results. OK gives the values back; Cancel and
// the close box give nothing.

#include <QDialog>
#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "platform/qt/form_kit.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace section {

// The five settings the dialog edits.
struct ClcSetValues {
  std::int16_t TanniSys = 0;          // 0 SI (N), 1 engineering units (kgf)
  std::string SameTolText = "0.001";  // coincident-point tolerance in mm, as typed
  std::int16_t DanTanni = 0;          // result length unit: 0 mm, 1 cm, 2 m
  std::int16_t YukoKeta = 4;          // significant digits, at least 3
  bool ExpDsp = false;                // results in exponent form
  bool operator==(const ClcSetValues&) const = default;
};

inline constexpr char kClcSetTitle[] = "計算条件・単位設定";

class ClcSetDialog : public QDialog {
  Q_OBJECT

 public:
  explicit ClcSetDialog(const ClcSetValues& current, QWidget* parent = nullptr);

  void BtnOK_Click();
  void BtnCancel_Click();

  // The values chosen, set by OK; none after Cancel or the close box.
  std::optional<ClcSetValues> Result;

  std::array<QRadioButton*, 2> OptTanni{};
  QComboBox* ComboKyoyouti = nullptr;
  QLineEdit* TxtYuko = nullptr;
  QComboBox* ComboVesTan = nullptr;
  QCheckBox* ChkVesExp = nullptr;
  QPushButton* BtnOK = nullptr;
  QPushButton* BtnCancel = nullptr;

 private:
  void TxtYuko_Change();

  platform::FormKit kit_;
};

// Shows the dialog modally: the values on OK, none otherwise.
std::optional<ClcSetValues> ShowClcSet(const ClcSetValues& current, QWidget* parent = nullptr);

}  // namespace section

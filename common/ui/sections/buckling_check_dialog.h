#pragma once
// The column buckling calculator: the user chooses an end condition and a
// material class and types the column length; the window shows the buckling
// loads by the Euler, Rankine and Tetmajer formulas with their range marks,
// recalculating on every change. It changes nothing but the length, which
// it hands back with the values for their next opening.

#include <QDialog>
#include <QPoint>
#include <array>
#include <cstdint>
#include <optional>

#include "common/engineering/column_buckling.h"
#include "platform/qt/form_kit.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace sections {

using engineering::BucklingInputs;

class BucklingCheckDialog : public QDialog {  // the design's form Crush
  Q_OBJECT

 public:
  BucklingCheckDialog(const BucklingInputs& inputs, QWidget* parent = nullptr);

  void Form_Load();
  void CalcBuckling();
  void OptTanmatu_Click(int Index);
  void OptZai_Click(int Index);
  void txtlen_Change();
  void btnCancel_Click();

  // The section's values and the length as the user left it.
  BucklingInputs values;
  double endCoef = 0;         // end-condition coefficient n, 0 until one is chosen
  std::int16_t matClass = 0;  // material class 0, 1 or 2

  QGroupBox* FrameTanmatu = nullptr;
  std::array<QRadioButton*, 4> OptTanmatu{};
  QGroupBox* FrameZai = nullptr;
  std::array<QRadioButton*, 3> OptZai{};
  QLabel* LblLen = nullptr;
  QLineEdit* txtlen = nullptr;
  std::array<QLabel*, 3> lblFcr{};
  std::array<QLabel*, 3> LblTekiyo{};
  QLabel* Picture1 = nullptr;
  QPushButton* btnCancel = nullptr;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  platform::FormKit kit_;
};

// Shows the calculator modally (through platform::ExecModal) for the area
// and radius in values, which the caller has checked to be non-zero, and
// returns the values with the length the user left. The window's top left
// corner goes to topLeft (screen pixels) when one is given.
BucklingInputs ShowCrush(const BucklingInputs& values, QWidget* parent = nullptr,
                         std::optional<QPoint> topLeft = std::nullopt);

}  // namespace sections

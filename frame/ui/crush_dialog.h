#pragma once
// The column buckling calculator: the user chooses an end condition and a
// material class and types the column length; the window shows the buckling
// loads by the Euler, Rankine and Tetmajer formulas with their range marks,
// recalculating on every change. It changes nothing but the length, which
// it keeps in the shared buckling values for its next opening.

#include <QDialog>
#include <array>
#include <cstdint>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace frame {

struct BucklingInputs;

class Crush : public QDialog {
  Q_OBJECT

 public:
  Crush(BucklingInputs& values, QWidget* parent = nullptr);

  void Form_Load();
  void CalcBuckling();
  void OptTanmatu_Click(int Index);
  void OptZai_Click(int Index);
  void txtlen_Change();
  void btnCancel_Click();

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
  BucklingInputs& values_;
};

// Shows the calculator modally (through platform::ExecModal) for the area
// and radius in values, which the caller has checked to be non-zero.
void ShowCrush(BucklingInputs& values, QWidget* parent = nullptr);

}  // namespace frame

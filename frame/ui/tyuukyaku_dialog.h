#pragma once
// The column-base spring calculator: computes the rotational spring
// constant Kb of an exposed column base from seven inputs, remembers the
// inputs in the work folder's "TyuuKyaku.def" when a result button is
// pressed, and hands Kb back with the axes of the button.

#include <QDateTime>
#include <QDialog>
#include <QImage>
#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "platform/qt/form_kit.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace frame {

// What the calculator needs of the program: the work folder that keeps its
// inputs, and the data file and title that head its spreadsheet output.
struct KbDialogInputs {
  std::string WorkDir;
  std::string DataFileName;
  std::string Title;
};

// The axes the chosen result button applies Kb to.
enum class KbAxes : std::int16_t { Both = 1, AboutX = 2, AboutY = 3 };

// The answer of a result button.
struct KbChoice {
  KbAxes Axes = KbAxes::Both;  // dlgReturn: 1 both axes, 2 about X only, 3 about Y only
  double Kb = 0;               // dlgValue(0): Kb in 10^6 N·mm/rad, unrounded (the label shows its whole part)
  bool operator==(const KbChoice&) const = default;
};

class ColumnBaseSpringDialog : public QDialog {  // the design's form TyuuKyaku
  Q_OBJECT

 public:
  static constexpr int kInputs = 7;
  // Input labels 0..6, then 7 "Kb", 8 the unit, 9 "× 10", 10 the exponent.
  static constexpr int kLabels = 11;

  explicit ColumnBaseSpringDialog(const KbDialogInputs& inputs, QWidget* parent = nullptr);

  void Form_Load();
  void CalcKb();
  void BtnOK_Click(int Index);
  void BtnCancel_Click();
  void BtnExlOut_Click();

  // The last computed Kb (10^6 N·mm/rad); 0 while there is none.
  double Kb = 0;
  // Set by a result button; none after Cancel or the close box.
  std::optional<KbChoice> Choice;

  QGroupBox* FrameInput = nullptr;
  std::array<QLabel*, kLabels> LblKoumoku{};
  std::array<QLineEdit*, kInputs> TxtInputData{};
  QGroupBox* FrameKb = nullptr;
  QLabel* LblKb = nullptr;
  std::array<QPushButton*, 3> BtnOK{};
  QPushButton* BtnCancel = nullptr;
  QPushButton* BtnExlOut = nullptr;
  QLabel* Picture1 = nullptr;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool TxtInputData_KeyPress(int Index, int keyAscii);

  KbDialogInputs inputs_;
  platform::FormKit kit_;
  QImage picture_;
};

// Shows the calculator modally (through platform::ExecModal); none when it
// was cancelled.
std::optional<KbChoice> ShowTyuuKyaku(const KbDialogInputs& inputs, QWidget* parent = nullptr);

// The calculation conditions written into a new workbook in folder, named
// for the time `now` as the other spreadsheet outputs name theirs: the text
// spread over the cells from A1 on, the illustration at D2; the desktop
// then opens the workbook. False when the workbook cannot be written or
// opened.
bool PasteIntoNewSpreadsheet(const std::string& folder, const QDateTime& now, const std::string& text,
                             const QImage& picture);

}  // namespace frame

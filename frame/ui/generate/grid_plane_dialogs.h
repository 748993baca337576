#pragma once
// The grid-plane copy (通りコピー機能設定) and move (通り移動機能設定)
// dialogs. They check their boxes and leave the confirmed settings in the
// generator state; while their 強調表示 box is ticked the model picture
// draws the chosen plane, through the redraw they are given.

#include <QDialog>
#include <array>
#include <functional>
#include <string>

#include "frame/document/generator_params.h"
#include "platform/qt/form_kit.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace frame {

class GridPlaneCopyDialog : public QDialog {  // the design's form ElemCopy
  Q_OBJECT

 public:
  GridPlaneCopyDialog(GeneratorState& state, int nodeCount, const std::string& lengthLabel, std::function<void()> redraw,
           QWidget* parent = nullptr);

  void ComboCopyNode_Click();
  void OptCopySide_Click(int Index);
  void OptCopyType_Click(int Index);
  void ComboCopyCnt_Click();
  void ChkElemGen_Click();
  void ChkHi_Click();
  void BtnLenAll_Click();
  void BtnClr_Click();
  void BtnOK_Click();
  void BtnCancel_Click();

  QComboBox* ComboCopyNode = nullptr;
  std::array<QRadioButton*, 3> OptCopySide{};
  std::array<QRadioButton*, 2> OptCopyType{};
  QComboBox* ComboCopyCnt = nullptr;
  std::array<QLineEdit*, 5> TxtCopyLen{};
  QLabel* LblLenTan = nullptr;
  QPushButton* BtnLenAll = nullptr;
  QPushButton* BtnClr = nullptr;
  QCheckBox* ChkSupCopy = nullptr;
  QCheckBox* ChkLoadCopy = nullptr;
  QCheckBox* ChkElemGen = nullptr;
  QGroupBox* FrmElem = nullptr;
  QComboBox* ComboCopyZai = nullptr;
  QLineEdit* TxtCopyZaiRA = nullptr;
  QCheckBox* ChkMinZ = nullptr;
  QCheckBox* ChkHi = nullptr;
  QPushButton* BtnOK = nullptr;
  QPushButton* BtnCancel = nullptr;

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void EndHighlight();

  GeneratorState& state_;
  std::function<void()> redraw_;
  std::int16_t openBase_, openSide_, openCount_;
  platform::FormKit kit_;
};

class GridPlaneMoveDialog : public QDialog {  // the design's form ElemMove
  Q_OBJECT

 public:
  GridPlaneMoveDialog(GeneratorState& state, int nodeCount, const std::string& lengthLabel, std::function<void()> redraw,
           QWidget* parent = nullptr);

  void ComboKijunNode_Click();
  void OptTaishoSide_Click(int Index);
  void ChkHi_Click();
  void BtnClr_Click(int Index);
  void BtnOK_Click();
  void BtnCancel_Click();

  QComboBox* ComboKijunNode = nullptr;
  std::array<QRadioButton*, 3> OptTaishoSide{};
  QLabel* LblLenTan = nullptr;
  std::array<QLineEdit*, 3> TxtMoveLen{};
  std::array<QPushButton*, 3> BtnClr{};
  QCheckBox* ChkHi = nullptr;
  QPushButton* BtnOK = nullptr;
  QPushButton* BtnCancel = nullptr;

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void EndHighlight();

  GeneratorState& state_;
  std::function<void()> redraw_;
  platform::FormKit kit_;
};

// Shows a dialog modally (platform::ExecModal); true when it was confirmed.
bool ShowGridCopyDialog(GeneratorState& state, int nodeCount, const std::string& lengthLabel,
                        std::function<void()> redraw, QWidget* parent = nullptr);
bool ShowGridMoveDialog(GeneratorState& state, int nodeCount, const std::string& lengthLabel,
                        std::function<void()> redraw, QWidget* parent = nullptr);

}  // namespace frame

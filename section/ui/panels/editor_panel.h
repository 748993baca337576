#pragma once
// The shape page of the section window: the tabs of shape creation and
// shape editing (TabElem) with the generation options and the coordinate
// boxes "座標入力（スナップ基点が原点）", the modification and dimension
// options and the rotation; the snap base point, its pitch and the snap
// display; the options run the editor's option logic and show what it
// says.

#include <array>
#include <string>

#include "section/editor/edit_options.h"
#include "section/editor/element_generation.h"

class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QWidget;

namespace section {

class Vesnor12;

class EditorPanel {
 public:
  EditorPanel(Vesnor12& window, QWidget* page);

  QTabWidget* TabElem = nullptr;
  std::array<QRadioButton*, 4> OptElemGen{};  // 矩形, 連続線, 円, 削除
  std::array<QRadioButton*, 8> OptElemMod{};  // 3 径変更, 5 ストレッチ, 7 トリム
  std::array<QRadioButton*, 6> OptDim{};      // 2 水平・垂直, 3 平行, 4 角度, 5 削除
  QGroupBox* FrmGen = nullptr;
  std::array<QLabel*, 2> LblGen{};
  QLineEdit* TxtX0 = nullptr;
  QLineEdit* TxtY0 = nullptr;
  QLineEdit* TxtX1 = nullptr;
  QLineEdit* TxtY1 = nullptr;
  QPushButton* BtnElemGen = nullptr;
  QLineEdit* TxtPbaseX = nullptr;
  QLineEdit* TxtPbaseY = nullptr;
  QLineEdit* TxtPitch = nullptr;
  QPushButton* BtnGetPbase = nullptr;
  std::array<QRadioButton*, 2> OptSnapDsp{};
  QCheckBox* ChkStretch = nullptr;
  QLineEdit* TxtRotate = nullptr;
  QPushButton* BtnRotate = nullptr;
  QPushButton* BtnDimClr = nullptr;

  // Leaving a tab of TabElem ends the modes of the other one; a switch by
  // the user is an undo step.
  void TabElem_Click(int previous);
  void OptElemGen_Click(int index);
  void OptElemMod_Click(int index);
  void OptDim_Click(int index);
  void BtnElemGen_Click();
  void BtnGetPbase_Click();
  void BtnRotate_Click();
  // "全消去" of the dimension frame: every dimension line removed as one
  // undo step, after the question.
  void BtnDimClr_Click();
  // The base point and pitch boxes into the edit state, and the snap
  // lattice rebuilt.
  void SnapBoxes_Change();

  TypedCoordinates Boxes() const;
  void SetBoxes(const TypedCoordinates& boxes);
  // The base point and pitch of the edit state shown in their boxes.
  void ShowSnap();
  // Every option of the page off (the modes were ended), without running
  // their handlers.
  void ClearOptions();
  bool SnapDotsShown() const;

 private:
  // Every option off but kept (none: all of them).
  void ClearOptionsBut(const QRadioButton* kept);
  void Show(const OptionOutcome& outcome);

  Vesnor12& w_;
  bool filling_ = false;
};

}  // namespace section

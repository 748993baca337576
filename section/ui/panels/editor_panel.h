#pragma once
// The shape page of the section window: the tabs of shape creation and
// shape editing (TabElem) with the generation options and the coordinate
// boxes "座標入力（スナップ基点が原点）", the modification and dimension
// options and the rotation; the snap base point, its pitch and the snap
// display; the options run the editor's option logic and show what it
// says.

#include <array>
#include <string>
#include <string_view>

#include "section/document/section_doc.h"
#include "section/editor/edit_options.h"
#include "section/editor/edit_steps.h"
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

namespace platform {
class FormKit;
}  // namespace platform

namespace section {

// What the shape page asks of the window.
class EditorPanelHost {
 public:
  // The picture drawn anew for the page shown.
  virtual void ReDraw() = 0;
  // The snap lattice rebuilt; warn: a pitch too small for it is said.
  virtual void CalcSnapPos(bool warn) = 0;
  // After an edit of the outline or its dimensions.
  virtual void AfterEdit() = 0;
  virtual void ShowUndoRedo() = 0;
  // The keyboard to the picture, where the editor's clicks go.
  virtual void FocusPicture() = 0;
  // The window's side of the mode switch to the group named ("ElemGen",
  // "ElemMod", "Dim"; "ALL" none): the options of every other group off,
  // the picture's pan or zoom option too, the grid and mesh edits released
  // and the keyboard to the picture.
  virtual void ShowEditMode(std::string_view kept) = 0;
  // The dimensions shown (a dimension option turns "寸法を表示" on).
  virtual void ShowDimensions() = 0;
  // The registration of the results into the section library is withdrawn
  // until the next calculation (a generation option was chosen).
  virtual void WithdrawRegistration() = 0;

 protected:
  ~EditorPanelHost() = default;
};

class EditorPanel {
 public:
  EditorPanel(QWidget* page, platform::FormKit& kit, SectionDoc& doc, const EditorSteps& steps, EditorPanelHost& host);

  QTabWidget* TabElem = nullptr;
  std::array<QRadioButton*, 4> OptElemGen{};  // 矩形, 連続線, 円, 個別削除
  std::array<QRadioButton*, 8> OptElemMod{};  // 3 径変更, 5 ｽﾄﾚｯﾁ, 7 トリム
  std::array<QRadioButton*, 6> OptDim{};      // 2 長さ寸法, 3 平行寸法, 4 角度寸法, 5 個別削除
  // The typed coordinates "座標入力（スナップ基点が原点）": row 0 the first
  // point (X0, Y0), row 1 the second (X1, Y1; X1 the radius of a circle).
  QGroupBox* frmElemGenZahyo = nullptr;
  std::array<QLabel*, 2> LblElemGenZahyo{};
  std::array<QLineEdit*, 2> TxtElemGenZahyoX{};
  std::array<QLineEdit*, 2> TxtElemGenZahyoY{};
  QPushButton* BtnElemGen = nullptr;
  // "ｽﾅｯﾌﾟ設定": 0 基点Ｘ, 1 基点Ｙ, 2 ﾋﾟｯﾁ (both directions).
  std::array<QLineEdit*, 3> TxtSnapSet{};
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
  // The snap display option: 0 the snap points shown (the pointer snaps to
  // them), 1 hidden (it snaps to the outline's own points); kept in the
  // settings file.
  void OptSnapDsp_Click(int index);
  // Enter in a coordinate box (X: the X column, row 0 or 1) moves on to the
  // next box that is shown, and from the last one creates the element.
  void TxtElemGenZahyo_KeyDown(bool x, int row);
  // The base point and pitch boxes into the edit state, and the snap
  // lattice rebuilt (saying so when the pitch is too small for it).
  void TxtSnapSet_Change();

  TypedCoordinates Boxes() const;
  void SetBoxes(const TypedCoordinates& boxes);
  // The base point and pitch of the edit state shown in their boxes, and
  // the snap display option of the settings.
  void ShowSnap();
  // Every option of the page off (the modes were ended), without running
  // their handlers.
  void ClearOptions();
  // The same for every group but the one named ("ElemGen", "ElemMod",
  // "Dim"); the coordinate panel goes unless its group is kept.
  void ClearOptionsExcept(std::string_view kept);
  bool SnapDotsShown() const;

 private:
  // The option's outcome shown; the keyboard goes to focus (the picture
  // when none).
  void Show(const OptionOutcome& outcome, QWidget* focus = nullptr);
  // The first point's boxes (a polyline's next segment starts where the
  // last one ended: they are off).
  void EnableStartBoxes(bool enabled);

  SectionDoc& doc_;
  const EditorSteps& steps_;
  EditorPanelHost& host_;
  bool filling_ = false;
};

}  // namespace section

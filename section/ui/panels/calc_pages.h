#pragma once
// The calculation side of the section window: the method tabs (TabClc:
// "有限要素法", "線積分方式") with the shear modulus, torsional moment and
// length boxes and the calculation button on the shape page; the mesh page
// with the mesh button, the grid and mesh edit options and their display
// switches. A change of an input leaves no result of the inputs before on
// show: the moment and the length are undo steps of their own.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "section/analysis/material_list.h"
#include "section/document/section_doc.h"
#include "section/drawing/shape_picture.h"
#include "section/files/undo_kinds.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QScrollBar;
class QLabel;
class QTabWidget;
class QWidget;

namespace platform {
class FormKit;
}  // namespace platform

namespace section {

inline constexpr char kCalcTitle[] = "断面性能計算";

// What the calculation side asks of the window.
class CalcPagesHost {
 public:
  // The picture drawn anew for the page shown.
  virtual void ReDraw() = 0;
  // Tab1 turned to a page by the program (no undo step).
  virtual void ShowPage(PicturePage page) = 0;
  // The mesh page offered, or not while only the line integral can run.
  virtual void EnableMeshPage(bool enabled) = 0;
  virtual void ShowUndoRedo() = 0;
  // The results page's frames of the method (ResultPage::ShowMethodFrames).
  virtual void ShowMethodFrames(bool finiteElements) = 0;
  // The result frames of the last calculation, or empty.
  virtual void DspClcResult() = 0;
  virtual void FocusPicture() = 0;
  // The topology pass over the outline; warn: a valid outline that turned
  // invalid is said.
  virtual void OutlinePass(SectionModel& model, bool warn) = 0;
  // The window's side of the mode switch to the grid edits ("GMod") or the
  // mesh edits ("MeshEdit"): every other group's options off, the keyboard
  // to the picture.
  virtual void ShowEditMode(std::string_view kept) = 0;
  // A calculation ended with results (the registration is offered again).
  virtual void CalculationDone() = 0;

 protected:
  ~CalcPagesHost() = default;
};

class CalcPages {
 public:
  CalcPages(QWidget* shapePage, QWidget* meshPage, platform::FormKit& kit, SectionDoc& doc, CalcPagesHost& host);

  QTabWidget* TabClc = nullptr;
  // The material-grade files of ZaisituPath.dat ("材質フルパス名称を選択")
  // and the materials of the one chosen ("材質を選択"), "任意" last.
  QComboBox* ComboZaisituPath = nullptr;
  QComboBox* ComboZai = nullptr;
  QLineEdit* TxtYoung = nullptr;
  QLineEdit* TxtTrq = nullptr;
  QLineEdit* TxtLen = nullptr;
  // The units of the shear modulus and the torque boxes.
  QLabel* LblYangTan = nullptr;
  QLabel* LblTrqTan = nullptr;
  QPushButton* BtnClc = nullptr;
  QPushButton* BtnMesh = nullptr;
  // The grid's conditions: the pitch accuracy (1..20) and the circle and
  // arc division factor (1..5) with the labels that show them, the
  // singular-point type (index 0 A, 1 B, 2 standard), the help buttons.
  QScrollBar* HScrSeido = nullptr;
  QLabel* LblSeido = nullptr;
  QScrollBar* HScrBunK = nullptr;
  QLabel* LblBunK = nullptr;
  std::array<QRadioButton*, 3> OptGrType{};
  QPushButton* BtnGtTypeHelp = nullptr;
  QPushButton* BtnGridHelp = nullptr;
  QPushButton* BtnGridRiset = nullptr;
  std::array<QRadioButton*, 3> OptGMod{};
  std::array<QRadioButton*, 3> OptMeshEdit{};
  QCheckBox* ChkMesh = nullptr;
  QCheckBox* ChkElemNo = nullptr;
  QCheckBox* ChkNodeNo = nullptr;
  QCheckBox* ChkNodeElem = nullptr;

  // Start-up: the material-grade files listed and the one of the settings
  // chosen, its materials read. False when the user chose to end at a
  // missing entry's question.
  bool LoadMaterialFiles();
  // A material-grade file chosen: its materials listed, the material chosen
  // before chosen again when the file has it, else the first. byUser: a
  // choice of the user, which discards the results and marks the data as
  // changed as one undo step.
  void ComboZaisituPath_Click(bool byUser = true);
  // A material chosen: its shear modulus in the box (disabled), or for
  // "任意" the box to type in.
  void ComboZai_Click(bool byUser = true);
  // The material of an undo or redo step chosen again ("任意" when the
  // list no longer holds it).
  void ChooseMaterial(const std::string& text);
  // The shear modulus (N/mm2) of the material chosen; none for "任意".
  std::optional<double> ChosenShearModulus() const;
  // The mesh of the section; false (with its message shown) when it fails.
  // The mesh button stays off after a node or element limit and a grid
  // that cannot be laid, until the grid is laid again.
  bool BtnMesh_Click();
  // After every redraw: a mesh with two live nodes at one point is told
  // once per mesh command ("メッシュ作成") and the calculation button stays
  // off while it stands; a mesh without such nodes turns the button on
  // (and gives it the focus with giveFocus).
  void MakeMeshMain(bool giveFocus = false);
  // The calculation of the method chosen; a finite-element run makes the
  // mesh first when there is none. False when it was refused.
  bool BtnClc_Click();
  // A change of the grid's conditions, or the reset "初期化": the grid is
  // laid anew (after the topology pass, except for the division factor).
  void HScrSeido_Change();
  void HScrBunK_Change();
  void OptGrType_Click(int index);
  void BtnGridRiset_Click();
  void BtnGridHelp_Click();
  void BtnGtTypeHelp_Click();
  // Lays the grid over the outline with the conditions shown, without a
  // mesh, and marks the data as changed; the mesh button comes on. A
  // refusal is shown and leaves the mesh button off. False when none was
  // laid (also for an outline that cannot be meshed).
  bool SetGridPos();
  // The mesh page entered: a grid is laid when there is neither a grid
  // nor a mesh.
  void MeshPageShown();
  // A section put in place (read, new, built, imported): a grid read with
  // it is placed for its outline and given back its lines as read, with the
  // mesh read beside it; the mesh button is on only while such a grid
  // stands (without one the mesh page lays a grid when it is shown).
  void GridOfTheSection();
  void OptGMod_Click(int index);
  void OptMeshEdit_Click(int index);
  // The grid and the mesh edits released ("イメージ上で編集を解除"),
  // except the group named ("GMod", "MeshEdit"): a release option not yet
  // chosen is chosen and its handler runs.
  void ReleaseEditOptions(std::string_view kept);
  // A display switch of the mesh page (its name) changed: stored and the
  // picture redrawn.
  void Switch_Click(const std::string& name);
  // The result rows of the last calculation (none while there are none).
  void DspClcResult();
  // A change of the torsional moment or the length: kept in the model as
  // the data changed, one undo step with the text before and after, and
  // the results of the inputs before gone. TxtYoung_Change: the same
  // without an undo step.
  void TxtTrq_Change();
  void TxtLen_Change();
  void TxtYoung_Change();
  // An undo or redo step of the moment or the length: its text back in the
  // box, which takes the focus.
  void ReplayInput(UndoKind kind, const std::string& text);
  // A switch of the method tab: an undo step; the method counts at the
  // next calculation.
  void TabClc_Click(int previous);
  // The model's switches and inputs into the controls.
  void ShowModel();
  // After an outline was read: when it cannot be meshed, says so and leaves
  // only the line integral (the mesh page and the finite-element tab
  // unavailable); otherwise both methods, the finite elements chosen.
  void ChgClcMethod();
  // The inputs' boxes into the model's settings block.
  void StoreInputs();
  // The torsional moment and shear modulus boxes converted from the unit
  // system oldTanniSys to the model's, to full precision (switching back
  // gives the typed values again); nothing changes when the system is the
  // same.
  void SetTanni(std::int16_t oldTanniSys);
  // The boxes' unit labels in the model's unit system.
  void ShowUnitLabels();
  // The coincident-point tolerance changed: the outline and a grid that
  // could be meshed are laid again with it.
  void ToleranceChanged();

 private:
  void ReplaceGrid(bool topology);
  void InputChanged(const QLineEdit* box, UndoKind undoKind, std::string& kept);
  void InputsChanged();
  void ShowMaterialChoice();
  // The entry of the material list whose text is text, else "任意" (the last).
  int MaterialEntryOf(const std::string& text) const;

  std::vector<std::string> zaisituFiles_;
  MaterialList materials_;

  // The warning of a grid of many cells: shown at once, or once the mouse
  // lets go of the scroll bar that laid the grid, so that no box opens
  // while the bar's arrow is held and its repeat steps on under the box.
  void WarnManyCells();

  platform::FormKit& kit_;
  SectionDoc& doc_;
  CalcPagesHost& host_;
  QWidget* window_;  // the parent of the dialogs and progress windows
  bool filling_ = false;
  bool clcOffForNodes_ = false;  // BtnClc turned off by a mesh with two nodes at one point
  QObject* barHold_ = nullptr;     // watches the grid's scroll bars for a held mouse button
  bool manyCellsDue_ = false;      // the warning waits for the release
};

}  // namespace section

#pragma once
// The element page of TabPre (構造要素): the member grid with its row
// editor, the member commands, the member picking on the picture, the
// grid-line copy and move, and the floating-node check.

#include <array>
#include <memory>

#include "frame/input/element_rows.h"
#include "frame/ui/input/grid_row_editor.h"
#include "frame/ui/input/input_page.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace platform {
class FlexGrid;
}  // namespace platform

namespace frame {

class ElementPage : public InputPage {
 public:
  ElementPage(QWidget* page, platform::FormKit& kit, FrameDoc& doc, InputHost& host);
  ~ElementPage() override;

  // Leaving the page ends member picking and commits the row editor.
  void Leave() override;
  // The start and end lists offer the nodes, the material list its numbers
  // (keeping its text), and the angle box starts at 0.
  void Show() override;
  bool RowEditorOpen() const override;

  // Member commands 0 add, 1 delete, 2 insert, each one undoable step (a
  // snapshot first). Add appends a member with the nodes, material and
  // angle the row editor shows and opens the editor on its row; delete and
  // insert work on the member of the row being edited, insert putting a
  // copy of it before it; all move the members' loads in every pattern and
  // the joints that take their axes with them.
  virtual void BtnElemCmd_Click(int Index);
  // Clears every member, with their loads and joint axes, after a
  // confirmation (the snapshot is taken before it).
  void BtnElemClr_Click();
  // Grid-line copy (0) and move (1) (editing commands fill this).
  virtual void BtnElemCopyMove_Click(int Index);
  // Walls and floors of grid members (generators fill this).
  virtual void BtnGridWall_Click();
  // Adds a generated structure to the members, from the command bar
  // (generators fill this).
  virtual void BtnElemAdd_Click();
  // The row editor of GridZenk: Mode 0 commits the row being edited and
  // hides the editor, any other Mode commits and opens it over the grid's
  // current row.
  virtual void Set_Txt_Zenk(int Mode);
  GridRowEditor& ZenkEditor() { return *zenk_; }
  // The grid's events: a move of the current cell opens the editor there,
  // except that a move to column 0 outside the element picture modes closes
  // it and selects the whole row; a left press does the same, a right
  // press closes the editor, a scroll closes it.
  void GridZenk_RowColChange();
  void GridZenk_MouseDown(int Button);
  // Renumbers the members (editing commands fill this).
  virtual void SortElem();
  // The option records the picking mode.
  void OptElemImg_Click(int Index);

  // Member picking ends: option 0 is selected.
  void EndPicking();
  // Esc while picking: an add that has its first node forgets it; a
  // half-made member with the same start and end node is deleted without
  // an undo entry; otherwise the picking ends.
  void EscapePicking();
  // The plane build has no grid-line copy or move.
  void HidePlaneBuildCommands();

  QLabel* LblElemCnt = nullptr;
  std::array<QPushButton*, 3> BtnElemCmd{};
  QPushButton* BtnElemClr = nullptr;
  platform::FlexGrid* GridZenk = nullptr;
  // In-cell editors of the row editor.
  QComboBox* ComboStNo = nullptr;
  QComboBox* ComboEndNo = nullptr;
  QComboBox* ComboZaiNo = nullptr;
  QLineEdit* TxtRotAng = nullptr;
  // Picture editing of members; the layout switches the options between a
  // compact and a tall set. Frame1(9) stands on the member-force page.
  std::array<QGroupBox*, 10> Frame1{};
  std::array<QRadioButton*, 7> OptElemImg{};
  std::array<QPushButton*, 2> BtnElemCopyMove{};
  QPushButton* BtnElemChk = nullptr;
  QComboBox* ComboElemChkLevel = nullptr;
  QCheckBox* ChkElemAutoMod = nullptr;
  QPushButton* BtnGridWall = nullptr;

 private:
  // Column 0 outside the element picture modes: the row is chosen whole.
  bool ChoosesWholeRow() const;
  bool RefusedAddOrInsert(const char* title);
  void AddElemRow();
  void DeleteElemRow();
  void InsertElemRow();
  void FinishRowCommand(int row);

  ElemRows zenkRows_;
  std::unique_ptr<GridRowEditor> zenk_;
};

}  // namespace frame

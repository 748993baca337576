#pragma once
// The element page of TabPre (構造要素): the member grid with its row
// editor, the member commands, the member picking on the picture, the
// grid-line copy and move, and the floating-node check.

#include <array>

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

  // Leaving the page ends member picking and commits the row editor.
  void Leave() override;
  // The start and end lists offer the nodes, the material list its numbers
  // (keeping its text), and the angle box starts at 0.
  void Show() override;

  // Member commands 0 add, 1 delete, 2 insert (editing commands fill this).
  virtual void BtnElemCmd_Click(int Index);
  // Grid-line copy (0) and move (1) (editing commands fill this).
  virtual void BtnElemCopyMove_Click(int Index);
  // Walls and floors of grid members (generators fill this).
  virtual void BtnGridWall_Click();
  // Adds a generated structure to the members, from the command bar
  // (generators fill this).
  virtual void BtnElemAdd_Click();
  // The row editor of GridZenk: Mode 1 opens, 0 writes back and hides (the
  // input tables fill this).
  virtual void Set_Txt_Zenk(int Mode);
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
};

}  // namespace frame

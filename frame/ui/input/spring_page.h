#pragma once
// The spring page of TabPre (バネ支持･柱脚): the spring supports and the
// column bases, each a grid in a frame with its in-cell row editor. The two
// editors are independent: both may be open at once.

#include <array>
#include <memory>

#include "frame/input/support_rows.h"
#include "frame/ui/input/grid_row_editor.h"
#include "frame/ui/input/input_page.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace platform {
class FlexGrid;
}  // namespace platform

namespace frame {

class SpringPage : public InputPage {
 public:
  SpringPage(QWidget* page, platform::FormKit& kit, FrameDoc& doc, InputHost& host);
  ~SpringPage() override;

  // Leaving the page commits both editors, the spring grid's first.
  void Leave() override;
  bool RowEditorOpen() const override;

  // The row editors of GridSpring and GridRotSpring: Mode 0 commits the row
  // being edited and hides the editor, any other Mode commits and opens it
  // over the grid's current row.
  virtual void Set_Txt_Spring(int Mode);
  virtual void Set_Txt_RotSpring(int Mode);
  // BtnSubeteDef(5) and (6): the first shown entry's constants to every
  // other shown entry of the spring or column-base table, one undoable step.
  void BtnSubeteDef_Click(int Index);
  GridRowEditor& SpringEditor() { return *spring_; }
  GridRowEditor& RotSpringEditor() { return *rotSpring_; }
  // Index 4 (柱脚計算): the column-base spring calculator for the open
  // column-base row; its constant goes into the row's boxes about X, Y or
  // both, in the boxes' unit, as one undoable step.
  virtual void BtnEtcCmd_Click(int Index);

  std::array<QGroupBox*, 2> FrmSpring{};
  platform::FlexGrid* GridSpring = nullptr;
  platform::FlexGrid* GridRotSpring = nullptr;
  // In-cell editors of the two grids: kx, ky, kz and the constants about
  // X, Y, Z.
  std::array<QLineEdit*, 3> TxtSpK{};
  std::array<QLineEdit*, 3> TxtRotSpK{};
  // 柱脚計算, enabled exactly while the column-base editor is open.
  QPushButton* BtnColumnBaseCalc = nullptr;
  std::array<QPushButton*, 2> BtnApplyFirst{};
  // The units of the constants, over their columns (the unit change
  // captions them).
  std::array<QLabel*, 3> LblSprTan{};
  QLabel* LblRotSprTan = nullptr;

 private:
  SpringRows springRows_;
  SpringRows rotSpringRows_;
  std::unique_ptr<GridRowEditor> spring_;
  std::unique_ptr<GridRowEditor> rotSpring_;
};

}  // namespace frame

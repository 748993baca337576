#pragma once
// Page 3 of TabMain, the moving conditions: the ten base points
// TxtMvBaseX(0..9) with their step amounts TxtMvStep(0..9), the grid
// GridMvNode with its row editor (ComboMvBaseNo, TxtMvNodePos, ComboMvSup,
// TxtMvBaneK, TxtMvLoadF, TxtMvLoadM, TxtMvMass), the commands
// BtnMvNodeCmd (add, insert, delete, update), BtnMvNodeClr and the mass
// unit BtnMvMassTan, the copy and paste of the conditions, and the merge
// of the conditions into the nodes (BtnMarge, on the result page).

#include <array>
#include <memory>

#include "beam/input/grid_rows.h"
#include "beam/ui/input/input_page.h"
#include "beam/view/mouse_edit.h"
#include "common/ui/grid_edit/grid_row_editor.h"
#include "platform/core/flex_grid_model.h"

class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace platform {
class FlexGrid;
}  // namespace platform

namespace beam {

class MovePage : public InputPage {
 public:
  MovePage(QWidget* page, platform::FormKit& kit, BeamDoc& doc, InputHost& host);
  ~MovePage() override;

  // The base-point and step boxes from the model.
  void ShowBasePoints();

  void TxtMvBaseX_Change(int Index);
  // The base-point boxes open or closed, and their background, while a
  // base point is dragged on the picture.
  void ShowBasePointBoxes(const std::array<BasePointBox, kBasePoints>& boxes);
  // 0 ends, 1 starts the dragging of base points on the picture.
  void OptMvNodeImg_Click(int Index);
  void TxtMvStep_Change(int Index);
  void BtnMvNodeCmd_Click(int Index);
  void BtnMvNodeClr_Click();
  void BtnMvMassTan_Click();
  void BtnMarge_Click();
  void BtnClipCopy_Click();
  void BtnClipPaste_Click();

  platform::FlexGridModel GridModel{"GridMvNode"};
  platform::FlexGrid* GridMvNode = nullptr;
  std::array<QLineEdit*, 10> TxtMvBaseX{};
  std::array<QRadioButton*, 2> OptMvNodeImg{};
  std::array<QLineEdit*, 10> TxtMvStep{};
  std::array<QPushButton*, 4> BtnMvNodeCmd{};
  QPushButton* BtnMvMassTan = nullptr;
  QPushButton* BtnMvNodeClr = nullptr;
  QComboBox* ComboMvBaseNo = nullptr;
  QLineEdit* TxtMvNodePos = nullptr;
  QComboBox* ComboMvSup = nullptr;
  QLineEdit* TxtMvBaneK = nullptr;
  QLineEdit* TxtMvLoadF = nullptr;
  QLineEdit* TxtMvLoadM = nullptr;
  QLineEdit* TxtMvMass = nullptr;
  grid_edit::GridRowEditor& Editor() { return *editor_; }

 private:
  MoveNodeRows rows_;
  std::unique_ptr<grid_edit::GridRowEditor> editor_;
  bool showing_ = false;
};

}  // namespace beam

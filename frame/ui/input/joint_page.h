#pragma once
// The joint page of TabPre (接合設定): the grid of the joints and its row
// editor, three lists of which the last offers the axes of the members
// that touch the joint.

#include <array>
#include <memory>

#include "frame/input/joint_rows.h"
#include "frame/ui/input/grid_row_editor.h"
#include "frame/ui/input/input_page.h"

class QComboBox;
class QPushButton;
class QRadioButton;

namespace platform {
class FlexGrid;
}  // namespace platform

namespace frame {

class JointPage : public InputPage {
 public:
  JointPage(QWidget* page, platform::FormKit& kit, FrameDoc& doc, InputHost& host);
  ~JointPage() override;

  void Leave() override;
  bool RowEditorOpen() const override;

  // The row editor of GridSetugou: Mode 0 commits the row being edited and
  // hides the editor, any other Mode commits and opens it over the grid's
  // current row.
  virtual void Set_Txt_Setugou(int Mode);
  GridRowEditor& SetugouEditor() { return *setugou_; }
  // The table commands, each one undoable step: 0 every shown joint a pin
  // joint, 1 rigid, 2 ineffective; 3 (カレントの接合設定を削除) dissolves the
  // joint of the open row by merging its second node into its first, every
  // reference following.
  virtual void BtnSubeteDef_Click(int Index);

  platform::FlexGrid* GridSetugou = nullptr;
  std::array<QComboBox*, 3> ComboSetugou{};
  // BtnSubeteDef(0) to (2): the presets of all shown joints.
  std::array<QPushButton*, 3> BtnSubeteDef{};
  // Enabled exactly while the editor is open.
  QPushButton* BtnDeleteCurrentJoint = nullptr;
  // The picture's joint mode, OptNodeImg(10) off and (11) add a joint at a
  // picked node; the picture's mouse handler acts on the choice.
  std::array<QRadioButton*, 2> OptNodeImgJoint{};

 private:
  JointRows setugouRows_;
  std::unique_ptr<GridRowEditor> setugou_;
};

}  // namespace frame

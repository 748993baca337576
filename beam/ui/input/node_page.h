#pragma once
// Page 0 of TabMain, the nodes and supports: the node grid GridNode with
// its row editor (TxtPos, ComboSup, TxtBaneK, TxtMass, ComboFlag), the node
// commands BtnNodeCmd (add, insert, delete, update), the mass unit button
// BtnMassTan, and the copy and paste of the node table.

#include <array>
#include <memory>

#include "beam/input/grid_rows.h"
#include "beam/input/node_commands.h"
#include "beam/ui/input/input_page.h"
#include "common/ui/grid_edit/grid_row_editor.h"
#include "platform/core/flex_grid_model.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace platform {
class FlexGrid;
}  // namespace platform

namespace beam {

class NodePage : public InputPage {
 public:
  NodePage(QWidget* page, platform::FormKit& kit, BeamDoc& doc, InputHost& host);
  ~NodePage() override;

  void BtnNodeCmd_Click(int Index);
  void BtnMassTan_Click();
  void BtnClipCopy_Click();
  void BtnClipPaste_Click();
  // SetGridNodeEdit: 0 commits and closes the row editor, -1 opens it on
  // the grid's current row.
  void SetGridNodeEdit(int Mode);
  // The node count and the mass unit's caption as the model has them.
  void ShowCounts();

  platform::FlexGridModel GridModel{"GridNode"};
  platform::FlexGrid* GridNode = nullptr;
  QLabel* LblNodeCnt = nullptr;
  std::array<QPushButton*, 4> BtnNodeCmd{};
  QPushButton* BtnMassTan = nullptr;
  QLineEdit* TxtPos = nullptr;
  QComboBox* ComboSup = nullptr;
  QLineEdit* TxtBaneK = nullptr;
  QLineEdit* TxtMass = nullptr;
  QComboBox* ComboFlag = nullptr;
  grid_edit::GridRowEditor& Editor() { return *editor_; }

 private:
  NodeValues EditRowValues() const;
  // Whether the open row's X equals the X of another node.
  bool EditRowRepeatsX() const;

  NodeRows rows_;
  std::unique_ptr<grid_edit::GridRowEditor> editor_;
};

}  // namespace beam

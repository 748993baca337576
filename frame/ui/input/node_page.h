#pragma once
// The node page of TabPre (節点･支持): the node grid with its in-cell
// editors, the node commands, and TabSagyo with the working region and
// plane and the node picking on the picture.

#include <array>
#include <memory>

#include "frame/input/node_rows.h"
#include "frame/ui/input/grid_row_editor.h"
#include "frame/ui/input/input_page.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;

namespace platform {
class FlexGrid;
}  // namespace platform

namespace frame {

class NodePage : public InputPage {
 public:
  NodePage(QWidget* page, platform::FormKit& kit, FrameDoc& doc, InputHost& host);
  ~NodePage() override;

  // Leaving the page ends node picking, commits the row editor and rebuilds
  // the support entries and the members that lost a node.
  void Leave() override;

  bool RowEditorOpen() const override;

  // Node commands 0 add, 1 insert, 2 delete, each one undoable step (a
  // snapshot first, also when refused). Adding appends node count + 1 at
  // the coordinates of the row editor's boxes and opens the row editor on
  // its new row; insert puts a node before the node of the row being
  // edited, at its place; delete removes that node unless something names
  // it. Every reference follows its node.
  virtual void BtnNodeCmd_Click(int Index);
  // The row editor of GridSetten: Mode 0 commits the row being edited and
  // hides the editor, any other Mode commits and opens it over the grid's
  // current row.
  virtual void Set_Txt_Setten(int Mode);
  GridRowEditor& SettenEditor() { return *setten_; }
  // Sorts the nodes by their coordinates in an axis order 0 X-Y-Z .. 5 Z-Y-X
  // (editing commands fill this).
  virtual void SortNode(int axisOrder);
  // Index 3, only while the row editor's support list is open: the
  // support-kind picker, placed at a fixed offset from the main window,
  // starts on the list's kind; the kind picked becomes the list's choice,
  // which the row editor stores like a choice made in the list.
  virtual void BtnEtcCmd_Click(int Index);
  // The option records the picking mode.
  void OptNodeImg_Click(int Index);
  // 構造作成　ウィザード: a regular grid of nodes and members in place of or
  // behind the model, as one undo step.
  void BtnNodeGen_Click();

  // Node picking ends: option 0 is selected.
  void EndPicking();
  // Esc while picking: a node placed by the first click is taken back, a
  // node being moved goes back to where it was taken; without a first click
  // the picking ends.
  void EscapePicking();
  // The drawing region's boxes and options show the stored region.
  void ShowDrawingRegion();
  // The drawing region becomes the box around the nodes, at whole units,
  // and is shown; fewer than two nodes leave it as it is.
  void BtnGetRyoiki_Click();
  // A plane frame works in one plane: only that plane's option stays
  // enabled.
  void LockWorkingPlane();

  QLabel* LblNodeCnt = nullptr;
  std::array<QPushButton*, 3> BtnNodeCmd{};
  QTabWidget* TabSagyo = nullptr;
  QPushButton* BtnGetRyoiki = nullptr;
  std::array<QLineEdit*, 3> TxtRyoikiKijun{};
  std::array<QLineEdit*, 3> TxtRyoikiLen{};
  QLineEdit* TxtSnapPit = nullptr;
  // The snap pitch one step down (0, ▼) or up (1, ▲); the picture's mouse
  // handler acts on them.
  std::array<QPushButton*, 2> BtnSnapPit{};
  std::array<QRadioButton*, 2> OptRyoikiDsp{};
  std::array<QRadioButton*, 3> OptSagyoPlane{};
  std::array<QRadioButton*, 3> OptNodeImg{};
  platform::FlexGrid* GridSetten = nullptr;
  // In-cell editors, laid over the grid's current row by the input tables.
  std::array<QLineEdit*, 3> TxtPos{};
  QComboBox* ComboSup = nullptr;
  // 支持解説>>: enabled exactly while ComboSup is shown.
  QPushButton* BtnSupportHelp = nullptr;
  QPushButton* BtnNodeGen = nullptr;

 private:
  void AddNodeRow();
  void InsertNodeRow();
  void DeleteNodeRow();
  void NodesRenumbered();
  void ReopenOnRow(int row);

  NodeRows settenRows_;
  std::unique_ptr<GridRowEditor> setten_;
};

}  // namespace frame

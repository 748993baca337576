// The node grid in the started window: a new model typed into the grid,
// undone and redone through the UNDO and REDO buttons, whose replay puts
// the logged texts back through the same row editor.

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

#include "frame/input/grid_layouts.h"
#include "platform/qt/flex_grid.h"
#include "tests/frame/ui/started_window_fixture.h"
#include "tests/support/user_input.h"

namespace frame {
namespace {

class NodeGridWindowTest : public StartedWindowTest {
 protected:
  void SetUp() override {
    StartedWindowTest::SetUp();
    ASSERT_TRUE(StartWithNewModel());
  }

  NodePage& Node() { return window_->Input().Node(); }
  platform::FlexGridModel& Grid() { return Node().GridSetten->Model(); }
  QLineEdit* Box(int i) { return Node().TxtPos[static_cast<std::size_t>(i)]; }

  void Undo() { window_->Undo().BtnUndoRedo_Click(0); }
  void Redo() { window_->Undo().BtnUndoRedo_Click(1); }
  double X(int node) const { return doc_->Model.Model.Nodes.Rec[node].X; }
};

TEST_F(NodeGridWindowTest, ANewModelIsTypedIntoTheGridAndUndoneStepByStep) {
  ASSERT_EQ(doc_->Model.Model.Nodes.Count, 0);
  ASSERT_EQ(Grid().Rows(), 1);
  // The first node comes from the add button, the next by Enter on the
  // last row.
  platform::ScriptedMessageBoxes boxes;
  Node().BtnNodeCmd[0]->click();
  ASSERT_EQ(doc_->Model.Model.Nodes.Count, 1);
  ASSERT_TRUE(Node().RowEditorOpen());
  testsupport::TypeOver(Box(2), "35");
  testsupport::PressKey(Box(2), Qt::Key_Return, "\r");
  ASSERT_EQ(doc_->Model.Model.Nodes.Count, 2);
  EXPECT_EQ(doc_->Model.Model.Nodes.Rec[2].Z, 35);  // the coordinates of the row it came from
  testsupport::TypeOver(Box(0), "6");
  EXPECT_EQ(X(2), 6);
  EXPECT_EQ(Grid().Rows(), 3);
  EXPECT_TRUE(doc_->Session.DataChanged);
  EXPECT_TRUE(boxes.Shown().empty());

  // The keystrokes of node 2 come back one by one, through its boxes.
  Undo();
  EXPECT_EQ(X(2), 0);
  EXPECT_EQ(Box(0)->text(), "0");
  EXPECT_EQ(Node().SettenEditor().Editor().EditKey(), 2);
  Redo();
  EXPECT_EQ(X(2), 6);
  EXPECT_EQ(Box(0)->text(), "6");
  Undo();
  // Then the node itself, whose snapshot brings the model of one node back.
  Undo();
  EXPECT_EQ(doc_->Model.Model.Nodes.Count, 1);
  EXPECT_EQ(Grid().Rows(), 2);
  EXPECT_EQ(doc_->Model.Model.Nodes.Rec[1].Z, 35);
  Undo();
  EXPECT_EQ(doc_->Model.Model.Nodes.Rec[1].Z, 3);
  Undo();
  EXPECT_EQ(doc_->Model.Model.Nodes.Rec[1].Z, 0);
  EXPECT_TRUE(boxes.Shown().empty());
}

// The replay opens the row of the logged node, puts the text back into
// the box, and leaves nothing else changed.
TEST_F(NodeGridWindowTest, UndoOfASupportKindGoesBackThroughItsList) {
  ModelTables& m = doc_->Model.Model;
  m.Nodes.Count = 2;
  m.Nodes.Rec[2].X = 1000;
  window_->Input().Dsp_Grid_All();
  Grid().SetCurrentCell(2, 4);
  ASSERT_TRUE(Node().RowEditorOpen());
  Node().ComboSup->setCurrentText("ピン支持");
  EXPECT_EQ(m.Nodes.Rec[2].SupportKind, "ピン支持");
  Node().Set_Txt_Setten(0);
  EXPECT_EQ(Grid().TextMatrix(2, node_col::kSupport), "ピン支持");

  Undo();
  EXPECT_EQ(m.Nodes.Rec[2].SupportKind, "自由");
  EXPECT_EQ(Node().ComboSup->currentText().toStdString(), "自由");
  EXPECT_EQ(m.Nodes.Rec[2].X, 1000);
  EXPECT_EQ(m.Nodes.Rec[1].SupportKind, "自由");
  EXPECT_EQ(doc_->Session.Undo.RedoPos, 1);
}

// Insert and delete renumber every reference and refill the grids; a node
// that members still use is not deleted, and each command is one undo step.
TEST_F(NodeGridWindowTest, InsertAndDeleteRenumberTheMembersAndAreUndoneWhole) {
  ModelTables& m = doc_->Model.Model;
  m.Nodes.Count = 3;
  for (int n = 1; n <= 3; ++n) m.Nodes.Rec[n].X = 1000.0 * n;
  m.Nodes.Rec[2].Mass = 50;
  m.Elems.Count = 2;
  m.Elems.Rec[1] = {1, 2, 1, 0};
  m.Elems.Rec[2] = {2, 3, 1, 0};
  window_->Input().Dsp_Grid_All();
  doc_->Session.ResultShown = true;
  platform::ScriptedMessageBoxes boxes;

  Grid().SetCurrentCell(2, 1);
  Node().BtnNodeCmd[1]->click();  // insert before node 2
  ASSERT_EQ(m.Nodes.Count, 4);
  EXPECT_EQ(m.Nodes.Rec[2], (NodeRecord{2000, 0, 0, "自由", 0, ""}));
  EXPECT_EQ(m.Nodes.Rec[3].Mass, 50);
  EXPECT_EQ(m.Elems.Rec[1], (ElemRecord{1, 3, 1, 0}));
  EXPECT_EQ(m.Elems.Rec[2], (ElemRecord{3, 4, 1, 0}));
  EXPECT_EQ(Grid().Rows(), 5);
  EXPECT_EQ(Node().LblNodeCnt->text(), "4");
  EXPECT_EQ(doc_->View.Grids.GridZenk.TextMatrix(2, elem_col::kStart), "3");
  EXPECT_EQ(Node().SettenEditor().Editor().EditKey(), 2);
  EXPECT_TRUE(doc_->Session.DataChanged);
  EXPECT_FALSE(doc_->Session.ResultShown);
  // The new node lies on node 3, so the redraw made a joint of the pair.
  ASSERT_EQ(m.Joints.Count, 1);
  EXPECT_EQ(m.Joints.Rec[1].Node1 + m.Joints.Rec[1].Node2, 5);

  // Node 3 carries members: refused with them listed.
  Grid().SetCurrentCell(3, 1);
  Node().BtnNodeCmd[2]->click();
  ASSERT_EQ(boxes.Shown().size(), 1u);
  EXPECT_EQ(boxes.Shown()[0].title, "節点削除");
  EXPECT_NE(boxes.Shown()[0].text.find("構造要素No: 1, 2"), std::string::npos) << boxes.Shown()[0].text;
  EXPECT_EQ(m.Nodes.Count, 4);

  // Moved off node 3, the new node 2 is free: deleted, and the members
  // follow back.
  Grid().SetCurrentCell(2, 1);
  testsupport::TypeOver(Box(0), "1500");
  Node().Set_Txt_Setten(0);
  window_->Dsp_Pic();
  ASSERT_EQ(m.Joints.Count, 0);
  Grid().SetCurrentCell(2, 2);
  Node().BtnNodeCmd[2]->click();
  ASSERT_EQ(m.Nodes.Count, 3);
  EXPECT_EQ(m.Elems.Rec[1], (ElemRecord{1, 2, 1, 0}));
  EXPECT_EQ(m.Elems.Rec[2], (ElemRecord{2, 3, 1, 0}));
  EXPECT_EQ(m.Nodes.Rec[2].Mass, 50);
  EXPECT_EQ(Grid().Rows(), 4);

  // With a display group on, delete is refused.
  doc_->Session.Settings.View.GroupDspOn = 1;
  for (int n = 1; n <= 3; ++n) doc_->Session.Settings.View.GroupNodeIn[static_cast<std::size_t>(n)] = 1;
  window_->Input().Dsp_Grid_All();
  Grid().SetCurrentCell(3, 1);
  Node().BtnNodeCmd[2]->click();
  EXPECT_EQ(boxes.Shown().back().text, "節点の削除は表示グループ設定を解除して行ってください．");
  EXPECT_EQ(m.Nodes.Count, 3);
  EXPECT_TRUE(doc_->Session.Undo.UndoSwitches[1]);
  doc_->Session.Settings.View.GroupDspOn = 0;

  Undo();  // the refused delete: its snapshot
  Undo();  // the delete
  EXPECT_EQ(m.Nodes.Count, 4);
  EXPECT_EQ(m.Elems.Rec[2], (ElemRecord{3, 4, 1, 0}));
  // Then the keys typed, the refused delete and the insert.
  while (doc_->Session.Undo.UndoPos > 0) Undo();
  EXPECT_EQ(m.Nodes.Count, 3);
  EXPECT_EQ(m.Nodes.Rec[2], (NodeRecord{2000, 0, 0, "自由", 50, ""}));
  EXPECT_EQ(m.Elems.Rec[1], (ElemRecord{1, 2, 1, 0}));
}

}  // namespace
}  // namespace frame

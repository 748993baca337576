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
  double X(int node) const { return doc_->Model.Nodes.Rec[node].X; }
};

TEST_F(NodeGridWindowTest, ANewModelIsTypedIntoTheGridAndUndoneStepByStep) {
  ASSERT_EQ(doc_->Model.Nodes.Count, 0);
  ASSERT_EQ(Grid().Rows(), 1);
  // The first node comes from the add button, the next by Enter on the
  // last row.
  platform::ScriptedMessageBoxes boxes;
  Node().BtnNodeCmd[0]->click();
  ASSERT_EQ(doc_->Model.Nodes.Count, 1);
  ASSERT_TRUE(Node().RowEditorOpen());
  testsupport::TypeOver(Box(2), "35");
  testsupport::PressKey(Box(2), Qt::Key_Return, "\r");
  ASSERT_EQ(doc_->Model.Nodes.Count, 2);
  EXPECT_EQ(doc_->Model.Nodes.Rec[2].Z, 35);  // the coordinates of the row it came from
  testsupport::TypeOver(Box(0), "6");
  EXPECT_EQ(X(2), 6);
  EXPECT_EQ(Grid().Rows(), 3);
  EXPECT_TRUE(doc_->DataChanged);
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
  EXPECT_EQ(doc_->Model.Nodes.Count, 1);
  EXPECT_EQ(Grid().Rows(), 2);
  EXPECT_EQ(doc_->Model.Nodes.Rec[1].Z, 35);
  Undo();
  EXPECT_EQ(doc_->Model.Nodes.Rec[1].Z, 3);
  Undo();
  EXPECT_EQ(doc_->Model.Nodes.Rec[1].Z, 0);
  EXPECT_TRUE(boxes.Shown().empty());
}

// The replay opens the row of the logged node, puts the text back into
// the box, and leaves nothing else changed.
TEST_F(NodeGridWindowTest, UndoOfASupportKindGoesBackThroughItsList) {
  ModelTables& m = doc_->Model;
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
  EXPECT_EQ(doc_->Undo.RedoPos, 1);
}

}  // namespace
}  // namespace frame

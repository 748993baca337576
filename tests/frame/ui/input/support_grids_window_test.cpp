// The spring, forced-displacement and joint grids in the started window:
// edits typed and chosen in their rows, rows moved by Enter, and the edits
// undone and redone through the UNDO and REDO buttons, whose replay puts
// the logged texts back through the same row editors.

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTabWidget>

#include "frame/input/grid_layouts.h"
#include "platform/qt/clipboard.h"
#include "platform/qt/flex_grid.h"
#include "tests/frame/ui/started_window_fixture.h"

namespace frame {
namespace {

class SupportGridsWindowTest : public StartedWindowTest {
 protected:
  void SetUp() override {
    StartedWindowTest::SetUp();
    ASSERT_TRUE(StartWithNewModel());
    ModelTables& m = doc_->Model.Model;
    // Springs on nodes 1 and 2, a column base on node 3, a forced
    // displacement on node 4; joint 1 joins nodes 5 and 6, where members 1
    // and 2 end.
    m.Nodes.Count = 6;
    const char* kinds[] = {"", "バネ支持", "バネ支持", "柱脚", "強制変位", "自由", "自由"};
    for (int n = 1; n <= 6; ++n) m.Nodes.Rec[n] = {1000.0 * n, 0, 0, kinds[n], 0, ""};
    m.Nodes.Rec[6].X = m.Nodes.Rec[5].X;
    m.Springs.Count = 2;
    m.Springs.EntryNode[1] = 1;
    m.Springs.EntryNode[2] = 2;
    m.Springs.K[1] = {100, 200, 300};
    m.Springs.K[2] = {400, 500, 600};
    m.RotSprings.Count = 1;
    m.RotSprings.EntryNode[1] = 3;
    m.RotSprings.K[3] = {1e10, 2e10, 3e10};
    m.Kyousei.Count = 1;
    m.Kyousei.EntryNode[1] = 4;
    m.Kyousei.Values[4] = {"0", "", "-5", "", "", ""};
    m.Elems.Count = 2;
    m.Elems.Rec[1] = {1, 5, 1, 0};
    m.Elems.Rec[2] = {6, 2, 1, 0};
    m.Joints.Count = 1;
    m.Joints.Rec[1] = {5, 6, 0, 0, 0, "全拘束", "全回転", "全体座標", 0};
    window_->Input().Dsp_Grid_All();
  }

  void ShowPage(int page) { window_->Input().TabPre->setCurrentIndex(page); }
  static void Click(platform::FlexGrid* grid, int row, int col) {
    grid->Model().SetCurrentCell(row, col);
    emit grid->MouseDown(1, 0, 0, 0);
  }
  static void Key(QWidget* receiver, int key, const QString& text, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QKeyEvent event(QEvent::KeyPress, key, modifiers, text);
    QApplication::sendEvent(receiver, &event);
  }
  static void Type(QLineEdit* box, const QString& text) {
    box->selectAll();
    for (const QChar c : text) Key(box, c.unicode(), QString(c));
  }
  void Undo() { window_->Undo().BtnUndoRedo_Click(0); }
  void Redo() { window_->Undo().BtnUndoRedo_Click(1); }
};

TEST_F(SupportGridsWindowTest, SpringConstantsAreTypedAndUndoneKeystrokeByKeystroke) {
  ShowPage(InputPages::kSpringPage);
  SpringPage& page = window_->Input().Spring();
  Click(page.GridSpring, 2, 2);
  Type(page.TxtSpK[1], "75");
  Key(page.TxtSpK[1], Qt::Key_Return, "\r");  // the last row goes back to the first
  ASSERT_EQ(page.SpringEditor().Editor().EditKey(), 1);
  Type(page.TxtSpK[0], "9");
  EXPECT_EQ(doc_->Model.Model.Springs.K[2][1], 75);
  EXPECT_EQ(doc_->Model.Model.Springs.K[1][0], 9);
  EXPECT_EQ(page.GridSpring->Model().TextMatrix(2, 2), " 75");

  Undo();
  EXPECT_EQ(doc_->Model.Model.Springs.K[1][0], 100);
  EXPECT_EQ(page.TxtSpK[0]->text(), "100");
  Undo();  // the second keystroke in row 2, which the replay opens
  EXPECT_EQ(page.SpringEditor().Editor().EditKey(), 2);
  EXPECT_EQ(doc_->Model.Model.Springs.K[2][1], 7);
  EXPECT_EQ(page.TxtSpK[1]->text(), "7");
  Undo();
  EXPECT_EQ(doc_->Model.Model.Springs.K[2][1], 500);
  Redo();
  EXPECT_EQ(doc_->Model.Model.Springs.K[2][1], 7);
  EXPECT_EQ(doc_->Model.Model.Springs.K[1], (std::array<double, 3>{100, 200, 300}));
  EXPECT_EQ(doc_->Model.Model.RotSprings.K[3], (std::array<double, 3>{1e10, 2e10, 3e10}));

  // The column base records its own kinds and comes back through its box.
  Click(page.GridRotSpring, 1, 3);
  Type(page.TxtRotSpK[2], "5");
  EXPECT_EQ(doc_->Model.Model.RotSprings.K[3][2], 5);
  Undo();
  EXPECT_EQ(doc_->Model.Model.RotSprings.K[3][2], 3e10);
  EXPECT_EQ(page.TxtRotSpK[2]->text(), "30000000000");
}

TEST_F(SupportGridsWindowTest, AForcedDisplacementCutIsUndoneBackToItsValue) {
  ShowPage(InputPages::kKyouseiPage);
  ForcedDisplacementPage& page = window_->Input().ForcedDisplacement();
  Click(page.GridKyousei, 1, 3);
  Key(page.TxtKyousei[2], Qt::Key_X, QString(QChar(24)), Qt::ControlModifier);
  EXPECT_EQ(doc_->Model.Model.Kyousei.Values[4][2], "");
  Type(page.TxtKyousei[3], ".5");
  EXPECT_EQ(doc_->Model.Model.Kyousei.Values[4][3], ".5");
  Key(page.TxtKyousei[3], Qt::Key_Return, "\r");  // one row: back onto itself
  EXPECT_EQ(page.GridKyousei->Model().TextMatrix(1, kyousei_col::kFirstValue + 2), "");

  Undo();
  Undo();
  EXPECT_EQ(doc_->Model.Model.Kyousei.Values[4][3], "");
  EXPECT_EQ(page.TxtKyousei[3]->text(), "");
  Undo();
  EXPECT_EQ(doc_->Model.Model.Kyousei.Values[4][2], "-5");
  EXPECT_EQ(page.TxtKyousei[2]->text(), "-5");
  EXPECT_EQ(doc_->Model.Model.Kyousei.Values[4], (std::array<std::string, 6>{"0", "", "-5", "", "", ""}));
}

TEST_F(SupportGridsWindowTest, AJointConditionChosenInItsListIsUndoneThroughTheList) {
  ShowPage(InputPages::kSetugouPage);
  JointPage& page = window_->Input().Joint();
  Click(page.GridSetugou, 1, 1);
  ASSERT_EQ(page.ComboSetugou[2]->count(), 3);
  page.ComboSetugou[2]->setCurrentText("部材座標:2");
  page.ComboSetugou[1]->setCurrentText("Ｚ回転");
  page.Set_Txt_Setugou(0);
  EXPECT_EQ(page.GridSetugou->Model().TextMatrix(1, joint_col::kRotation), "Ｚ回転");

  Undo();
  EXPECT_EQ(doc_->Model.Model.Joints.Rec[1].RotationConstraint, "全回転");
  EXPECT_EQ(page.ComboSetugou[1]->currentText().toStdString(), "全回転");
  Undo();
  EXPECT_EQ(doc_->Model.Model.Joints.Rec[1].ReferenceFrame, "全体座標");
  Redo();
  EXPECT_EQ(doc_->Model.Model.Joints.Rec[1].ReferenceFrame, "部材座標:2");

  // The member moves away: the row falls back to the global axes as it
  // opens, and undoing that never leaves the joint without a frame.
  page.Set_Txt_Setugou(0);
  doc_->Model.Model.Elems.Rec[2] = {4, 2, 1, 0};
  window_->Input().Dsp_Grid_All();
  Click(page.GridSetugou, 1, 1);
  EXPECT_EQ(doc_->Model.Model.Joints.Rec[1].ReferenceFrame, "全体座標");
  Undo();
  EXPECT_EQ(doc_->Model.Model.Joints.Rec[1].ReferenceFrame, "全体座標");
  EXPECT_EQ(page.ComboSetugou[2]->currentText().toStdString(), "全体座標");
}

// An undo entry of a joint list names the joint: edited under a display
// group that lists joint 2 on the first row and undone after the group is
// switched off (joint 1 on that row now), it goes back into joint 2.
TEST_F(SupportGridsWindowTest, AJointListEditUnderADisplayGroupIsUndoneInItsJoint) {
  ModelTables& m = doc_->Model.Model;
  m.Nodes.Count = 8;
  m.Nodes.Rec[7] = {9000, 0, 0, "自由", 0, ""};
  m.Nodes.Rec[8] = {9000, 0, 0, "自由", 0, ""};
  m.Joints.Count = 2;
  m.Joints.Rec[2] = {7, 8, 9000, 0, 0, "全拘束", "全回転", "全体座標", 0};
  ViewState& view = doc_->Session.Settings.View;
  view.GroupDspOn = 1;
  view.GroupNodeIn[7] = 1;
  view.GroupNodeIn[8] = 1;
  window_->Input().Dsp_Grid_All();
  ShowPage(InputPages::kSetugouPage);
  JointPage& page = window_->Input().Joint();
  ASSERT_EQ(page.GridSetugou->Model().Rows(), 2);
  Click(page.GridSetugou, 1, 1);
  ASSERT_EQ(page.SetugouEditor().Editor().EditKey(), 2);
  page.ComboSetugou[1]->setCurrentText("Ｚ回転");
  page.Set_Txt_Setugou(0);
  ASSERT_EQ(m.Joints.Rec[2].RotationConstraint, "Ｚ回転");
  EXPECT_EQ(doc_->Session.Undo.UndoEntries[doc_->Session.Undo.UndoPos].Index, "2");

  view.GroupDspOn = 0;
  window_->Input().Dsp_Grid_All();
  Undo();
  EXPECT_EQ(m.Joints.Rec[2].RotationConstraint, "全回転");
  EXPECT_EQ(m.Joints.Rec[1].RotationConstraint, "全回転");
}

// The table commands: the first spring's constants to the others, a preset
// for every joint, and the joint dissolved by merging node 6 into node 5;
// each is one undo step.
TEST_F(SupportGridsWindowTest, TableCommandsChangeWholeTablesAndAreUndoneWhole) {
  ModelTables& m = doc_->Model.Model;
  platform::ScriptedMessageBoxes boxes;
  ShowPage(InputPages::kSpringPage);
  window_->Input().Spring().BtnApplyFirst[0]->click();
  EXPECT_EQ(m.Springs.K[2], (std::array<double, 3>{100, 200, 300}));
  EXPECT_EQ(doc_->View.Grids.GridSpring.TextMatrix(2, 1), doc_->View.Grids.GridSpring.TextMatrix(1, 1));
  EXPECT_TRUE(doc_->Session.DataChanged);
  window_->Undo().BtnUndoRedo_Click(0);
  EXPECT_EQ(m.Springs.K[2], (std::array<double, 3>{400, 500, 600}));

  ShowPage(InputPages::kSetugouPage);
  JointPage& joint = window_->Input().Joint();
  joint.BtnSubeteDef[1]->click();
  EXPECT_EQ(m.Joints.Rec[1].RotationConstraint, "全拘束");
  EXPECT_EQ(m.Joints.Rec[1].PositionConstraint, "全拘束");

  Click(joint.GridSetugou, 1, 2);
  ASSERT_TRUE(joint.RowEditorOpen());
  joint.BtnDeleteCurrentJoint->click();
  ASSERT_EQ(m.Nodes.Count, 5);
  EXPECT_EQ(m.Elems.Rec[1], (ElemRecord{1, 5, 1, 0}));
  EXPECT_EQ(m.Elems.Rec[2], (ElemRecord{5, 2, 1, 0}));
  EXPECT_EQ(m.Joints.Count, 0);
  EXPECT_FALSE(joint.RowEditorOpen());
  EXPECT_TRUE(boxes.Shown().empty());

  window_->Undo().BtnUndoRedo_Click(0);
  EXPECT_EQ(m.Nodes.Count, 6);
  EXPECT_EQ(m.Elems.Rec[2], (ElemRecord{6, 2, 1, 0}));
  EXPECT_EQ(m.Joints.Rec[1].RotationConstraint, "全拘束");
  window_->Undo().BtnUndoRedo_Click(0);
  EXPECT_EQ(m.Joints.Rec[1].RotationConstraint, "全回転");
}

}  // namespace
}  // namespace frame

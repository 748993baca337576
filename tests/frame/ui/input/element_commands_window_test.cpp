// The member commands in the started window: members typed from an empty
// table through the add button and Enter on the last row, then deleted,
// inserted and cleared through the page's buttons, the grid read back.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

#include "frame/input/grid_layouts.h"
#include "platform/qt/flex_grid.h"
#include "tests/frame/ui/started_window_fixture.h"
#include "tests/support/user_input.h"

namespace frame {
namespace {

// Works the member page through its own buttons and editor, then compares the records with the
// cells of the grid. Scripted boxes catch refusals, and a test that expects none checks that they
// stayed empty.
class ElementCommandsWindowTest : public StartedWindowTest {
 protected:
  void SetUp() override {
    StartedWindowTest::SetUp();
    ASSERT_TRUE(StartWithNewModel());
  }
  // Writes nodes 1 to count straight into the model, redraws the grids and turns to the member
  // page, where the buttons and the row editor are used.
  void AddNodes(int count) {
    ModelTables& m = doc_->Model.Model;
    m.Nodes.Count = static_cast<std::int16_t>(count);
    for (int i = 1; i <= count; ++i) m.Nodes.Rec[i] = {1000.0 * i, 0, 0, "自由", 0, ""};
    window_->Input().Dsp_Grid_All();
    window_->Input().TabPre->setCurrentIndex(InputPages::kElemPage);
  }

  ElementPage& Elem() { return window_->Input().Element(); }
  platform::FlexGridModel& Grid() { return Elem().GridZenk->Model(); }
  // The cells from the number to the angle: number, start node, end node, material and angle, as
  // in "2", "2", "3", "1", "15".
  std::vector<std::string> GridRow(int row) {
    std::vector<std::string> cells;
    for (int c = 0; c <= elem_col::kAngle; ++c) cells.push_back(Grid().TextMatrix(row, c));
    return cells;
  }
  void Undo() { window_->Undo().BtnUndoRedo_Click(0); }
};

TEST_F(ElementCommandsWindowTest, MembersAreTypedFromAnEmptyTableAndEnterOnTheLastRowAddsOne) {
  AddNodes(3);
  platform::ScriptedMessageBoxes boxes;
  // No row is being edited yet. The add takes its two nodes from these boxes.
  Elem().ComboStNo->setCurrentText("1");
  Elem().ComboEndNo->setCurrentText("2");
  Elem().BtnElemCmd[0]->click();
  ASSERT_EQ(doc_->Model.Model.Elems.Count, 1);
  // Material 1 and angle 0 were not typed; they are what a first member starts with.
  EXPECT_EQ(doc_->Model.Model.Elems.Rec[1], (ElemRecord{1, 2, 1, 0}));
  ASSERT_TRUE(Elem().RowEditorOpen());
  EXPECT_EQ(Elem().ZenkEditor().Editor().EditKey(), 1);
  EXPECT_EQ(Elem().LblElemCnt->text(), "1");

  // Enter on the last row adds a member with the values of that row, and
  // the editor moves onto it, where the end node is typed.
  testsupport::TypeOver(Elem().TxtRotAng, "15");
  testsupport::PressKey(Elem().TxtRotAng, Qt::Key_Return, "\r");
  ASSERT_EQ(doc_->Model.Model.Elems.Count, 2);
  EXPECT_EQ(Elem().ZenkEditor().Editor().EditKey(), 2);
  Elem().ComboStNo->setCurrentText("2");
  Elem().ComboEndNo->setCurrentText("3");
  // Closes the row editor. The records are read after it, once the typed nodes have been taken
  // over.
  Elem().Set_Txt_Zenk(0);
  EXPECT_EQ(doc_->Model.Model.Elems.Rec[1], (ElemRecord{1, 2, 1, 15}));
  EXPECT_EQ(doc_->Model.Model.Elems.Rec[2], (ElemRecord{2, 3, 1, 15}));
  EXPECT_EQ(GridRow(2), (std::vector<std::string>{"2", "2", "3", "1", "15"}));
  EXPECT_TRUE(doc_->Session.DataChanged);
  EXPECT_TRUE(boxes.Shown().empty());

  // Each add is one step: undo takes the second member back whole.
  Undo();
  Undo();
  Undo();
  Undo();
  EXPECT_EQ(doc_->Model.Model.Elems.Count, 1);
}

TEST_F(ElementCommandsWindowTest, DeleteAndInsertWorkOnTheRowBeingEdited) {
  AddNodes(4);
  // A reference into the document, not a copy, so the checks below see each command and each undo.
  ModelTables& m = doc_->Model.Model;
  m.Elems.Count = 3;
  m.Elems.Rec[1] = {1, 2, 1, 0};
  m.Elems.Rec[2] = {2, 3, 1, 10};
  m.Elems.Rec[3] = {3, 4, 1, 20};
  // Distributed loads are kept by member number, both in the working loads and in each pattern.
  // They have to move along when the members are renumbered.
  m.PLoadWork.Loads.DistLoad[2] = {0, 0, -5};
  m.Patterns.Rec[7].Loads.DistLoad[2] = {0, 0, -7};
  m.Patterns.Rec[7].Loads.DistLoad[3] = {1, 0, 0};
  window_->Input().Dsp_Grid_All();
  platform::ScriptedMessageBoxes boxes;

  // Making a cell current opens the editor on its row; insert and delete then work on that member.
  Grid().SetCurrentCell(2, elem_col::kAngle);
  ASSERT_EQ(Elem().ZenkEditor().Editor().EditKey(), 2);
  Elem().BtnElemCmd[2]->click();  // insert before member 2
  ASSERT_EQ(m.Elems.Count, 4);
  // The new member 2 is a copy of the one it was put before, which is now member 3.
  EXPECT_EQ(m.Elems.Rec[2], m.Elems.Rec[3]);
  // The copy takes no load with it. The -5 moves from member 2 to 3, and in pattern 7 the loads of
  // members 2 and 3 move to 3 and 4, so each load stays with its member.
  EXPECT_EQ(m.PLoadWork.Loads.DistLoad[2], (std::array<double, 3>{}));
  EXPECT_EQ(m.PLoadWork.Loads.DistLoad[3], (std::array<double, 3>{0, 0, -5}));
  EXPECT_EQ(m.Patterns.Rec[7].Loads.DistLoad[2], (std::array<double, 3>{}));
  EXPECT_EQ(m.Patterns.Rec[7].Loads.DistLoad[3], (std::array<double, 3>{0, 0, -7}));
  EXPECT_EQ(m.Patterns.Rec[7].Loads.DistLoad[4], (std::array<double, 3>{1, 0, 0}));
  // One heading row and four members.
  EXPECT_EQ(Grid().Rows(), 5);
  EXPECT_EQ(GridRow(4), (std::vector<std::string>{"4", "3", "4", "1", "20"}));
  EXPECT_EQ(Elem().LblElemCnt->text(), "4");
  EXPECT_FALSE(doc_->Session.ResultShown);

  Grid().SetCurrentCell(4, elem_col::kAngle);
  Elem().BtnElemCmd[1]->click();  // delete member 4, the last row
  ASSERT_EQ(m.Elems.Count, 3);
  // The deleted member's load goes too. Left behind, it would fall to the next member added as
  // number 4.
  EXPECT_EQ(m.Patterns.Rec[7].Loads.DistLoad[4], (std::array<double, 3>{}));
  EXPECT_EQ(Grid().Rows(), 4);
  // The editor stays on the last row, on what is now member 3.
  EXPECT_EQ(Elem().ZenkEditor().Editor().EditKey(), 3);
  EXPECT_TRUE(boxes.Shown().empty());

  // The first step back returns member 4 with its load, the second takes out the inserted member
  // and moves the loads back to their old numbers.
  Undo();
  EXPECT_EQ(m.Elems.Count, 4);
  EXPECT_EQ(m.Patterns.Rec[7].Loads.DistLoad[4], (std::array<double, 3>{1, 0, 0}));
  Undo();
  EXPECT_EQ(m.Elems.Count, 3);
  EXPECT_EQ(m.Patterns.Rec[7].Loads.DistLoad[2], (std::array<double, 3>{0, 0, -7}));
}

TEST_F(ElementCommandsWindowTest, RefusalsShowTheirBoxesAndLeaveTheMembers) {
  platform::ScriptedMessageBoxes boxes;
  window_->Input().TabPre->setCurrentIndex(InputPages::kElemPage);
  // Besides the box, the refusal turns to the node page, where the missing nodes are entered.
  Elem().BtnElemCmd[0]->click();  // no node yet
  EXPECT_EQ(doc_->Model.Model.Elems.Count, 0);
  EXPECT_EQ(window_->Input().TabPre->currentIndex(), InputPages::kNodePage);

  AddNodes(2);
  // Closes the editor, so that delete and insert have no row to work on.
  Elem().Set_Txt_Zenk(0);
  Elem().BtnElemCmd[1]->click();  // nothing being edited
  Elem().BtnElemCmd[2]->click();
  // Raises the count alone to the limit; the records behind it are left unfilled, as the add is
  // refused before it needs them.
  doc_->Model.Model.Elems.Count = kMaxElems;
  Elem().BtnElemCmd[0]->click();
  ASSERT_EQ(boxes.Shown().size(), 4u);
  // The boxes in the order of the presses: add without nodes, delete, insert, add at the limit.
  EXPECT_EQ(Titles(boxes), (std::vector<std::string>{"構造要素", "要素削除処理", "要素挿入", "要素追加"}));
  EXPECT_EQ(boxes.Shown()[0].text, "節点を先に設定してください.");
  EXPECT_EQ(boxes.Shown()[3].text, "これ以上要素数は増やせません");
  EXPECT_EQ(doc_->Model.Model.Elems.Count, kMaxElems);
  EXPECT_TRUE(doc_->Session.Undo.UndoSwitches[1]);
}

TEST_F(ElementCommandsWindowTest, ClearAllAsksAndACancelLeavesTheMembersButItsSnapshot) {
  AddNodes(3);
  ModelTables& m = doc_->Model.Model;
  m.Elems.Count = 2;
  m.Elems.Rec[1] = {1, 2, 1, 0};
  m.Elems.Rec[2] = {2, 3, 1, 0};
  // A load in a pattern that is not being shown, to see that clearing reaches every pattern's
  // loads and not just the members.
  m.Patterns.Rec[3].Loads.DistLoad[2] = {0, 0, -1};
  window_->Input().Dsp_Grid_All();
  const int snapshots = doc_->Session.Undo.UndoFileCount;

  platform::ScriptedMessageBoxes cancel;
  cancel.QueueAnswer(platform::MsgAnswer::Cancel);
  Elem().BtnElemClr->click();
  EXPECT_EQ(m.Elems.Count, 2);
  // The snapshot is taken before the question, so it stays even when the answer is Cancel.
  EXPECT_EQ(doc_->Session.Undo.UndoFileCount, snapshots + 1);
  ASSERT_EQ(cancel.Shown().size(), 1u);
  EXPECT_EQ(cancel.Shown()[0].title, "要素データ全消去");

  // The earlier script is still alive here; the question now goes to this newer one.
  platform::ScriptedMessageBoxes ok;
  ok.QueueAnswer(platform::MsgAnswer::Ok);
  Elem().BtnElemClr->click();
  EXPECT_EQ(m.Elems.Count, 0);
  EXPECT_EQ(m.Patterns.Rec[3].Loads.DistLoad[2], (std::array<double, 3>{}));
  // Only the heading rows are left.
  EXPECT_EQ(Grid().Rows(), Grid().FixedRows());
  EXPECT_EQ(Elem().LblElemCnt->text(), "0");
  Undo();
  // One step back returns the members together with their loads.
  EXPECT_EQ(m.Elems.Count, 2);
  EXPECT_EQ(m.Patterns.Rec[3].Loads.DistLoad[2], (std::array<double, 3>{0, 0, -1}));
}

}  // namespace
}  // namespace frame

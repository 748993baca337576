// The tool menu's sorts and data checks in the started window: the menu
// entries run them, the grids show the new numbering or the repaired
// model, one UNDO brings the old one back, and a report changes nothing.

#include <gtest/gtest.h>

#include <QAction>

#include "frame/input/grid_layouts.h"
#include "platform/core/message_box.h"
#include "platform/qt/flex_grid.h"
#include "tests/frame/ui/started_window_fixture.h"

namespace frame {
namespace {

class SortingChecksWindowTest : public StartedWindowTest {
 protected:
  void SetUp() override {
    StartedWindowTest::SetUp();
    ASSERT_TRUE(StartWithNewModel());
    ModelTables& m = doc_->Model.Model;
    // Nodes out of coordinate order; members 1 and 3 on the same nodes;
    // node 3 carries a point load in pattern 2 and belongs to the group.
    m.Nodes.Count = 4;
    m.Nodes.Rec[1] = {3000, 0, 0, "自由", 0, ""};
    m.Nodes.Rec[2] = {0, 0, 0, "ピン支持", 0, ""};
    m.Nodes.Rec[3] = {1000.0000001, 0, 0, "自由", 0, "A"};
    m.Nodes.Rec[4] = {2000, 0, 0, "自由", 0, ""};
    m.Elems.Count = 3;
    m.Elems.Rec[1] = {2, 3, 2, 0};
    m.Elems.Rec[2] = {3, 4, 1, 0};
    m.Elems.Rec[3] = {3, 2, 1, 0};
    m.Patterns.Rec[2].Loads.PointLoad[3] = {0, 0, -10};
    m.Patterns.Rec[1].Solved = 1;
    doc_->Session.Settings.View.GroupNodeIn[3] = 1;
    window_->Input().Dsp_Grid_All();
  }

  platform::FlexGridModel& Nodes() { return doc_->View.Grids.GridSetten; }
  platform::FlexGridModel& Members() { return doc_->View.Grids.GridZenk; }
  void Undo() { window_->Undo().BtnUndoRedo_Click(0); }
};

TEST_F(SortingChecksWindowTest, NodeSortFromTheMenuRenumbersTheGridsAndIsOneUndoStep) {
  platform::ScriptedMessageBoxes boxes;
  boxes.QueueAnswer(platform::MsgAnswer::Ok);
  window_->Menus().MnuSortMode[0]->trigger();
  ASSERT_EQ(boxes.Shown().size(), 1U);
  EXPECT_EQ(boxes.Shown()[0].text,
            "節点番号を X Y Z の優先順位で座標値の昇順でソートします．ソートを実行してもよろしいですか？");

  const ModelTables& m = doc_->Model.Model;
  EXPECT_EQ(m.Nodes.Rec[1].SupportKind, "ピン支持");  // old node 2 at x = 0
  EXPECT_EQ(m.Nodes.Rec[2].Flag, "A");               // old node 3
  EXPECT_EQ(m.Patterns.Rec[2].Loads.PointLoad[2][2], -10);
  EXPECT_EQ(doc_->Session.Settings.View.GroupNodeIn[2], 1);
  EXPECT_EQ(doc_->Session.Settings.View.GroupNodeIn[3], 0);
  EXPECT_EQ(m.Elems.Rec[2].StartNode, 2);  // 3-4 became 2-3
  EXPECT_EQ(m.Elems.Rec[2].EndNode, 3);
  EXPECT_EQ(Members().TextMatrix(2, elem_col::kStart), "2");
  EXPECT_EQ(Nodes().TextMatrix(1, node_col::kSupport), "ピン支持");
  EXPECT_EQ(m.Patterns.Rec[1].Solved, 0);
  EXPECT_TRUE(doc_->Session.DataChanged);

  Undo();
  EXPECT_EQ(doc_->Model.Model.Nodes.Rec[1].X, 3000);
  EXPECT_EQ(doc_->Model.Model.Elems.Rec[2].StartNode, 3);
  EXPECT_EQ(Nodes().TextMatrix(1, node_col::kSupport), "自由");
}

TEST_F(SortingChecksWindowTest, CancellingTheSortChangesNothing) {
  const ModelTables before = doc_->Model.Model;
  const std::int16_t undoPos = doc_->Session.Undo.UndoPos;
  platform::ScriptedMessageBoxes boxes;
  boxes.QueueAnswer(platform::MsgAnswer::Cancel);
  window_->Menus().MnuToolCmd[1]->trigger();
  EXPECT_EQ(doc_->Model.Model, before);
  // Showing the member page may log the page change; no snapshot is taken.
  for (int i = undoPos + 1; i <= doc_->Session.Undo.UndoPos; ++i) EXPECT_NE(doc_->Session.Undo.UndoEntries[i].Kind, "90");
}

TEST_F(SortingChecksWindowTest, MemberSortFromTheMenu) {
  platform::ScriptedMessageBoxes boxes;
  boxes.QueueAnswer(platform::MsgAnswer::Ok);
  window_->Menus().MnuToolCmd[1]->trigger();
  const ModelTables& m = doc_->Model.Model;
  // Material 1 first; within it old 3 (3-2) before old 2 (3-4), by end node.
  EXPECT_EQ(m.Elems.Rec[1].EndNode, 2);
  EXPECT_EQ(m.Elems.Rec[2].EndNode, 4);
  EXPECT_EQ(m.Elems.Rec[3].Material, 2);
  EXPECT_EQ(Members().TextMatrix(3, elem_col::kMaterial), "2");
}

TEST_F(SortingChecksWindowTest, DuplicateReportAsksPerPairAndTheRepairRemovesTheLaterMember) {
  const ModelTables before = doc_->Model.Model;
  platform::ScriptedMessageBoxes boxes;
  window_->Menus().MnuChkData[0]->trigger();
  ASSERT_EQ(boxes.Shown().size(), 2U);
  EXPECT_EQ(boxes.Shown()[0].text, "要素No 1と要素No 3 (節点2-3) が二重に設定されています。次を検索しますか？");
  EXPECT_EQ(boxes.Shown()[1].text, " 1箇所の二重設定要素が見つかりました.");
  EXPECT_EQ(doc_->Model.Model, before);

  boxes.Clear();
  window_->Menus().MnuChkData[1]->trigger();
  EXPECT_EQ(boxes.Shown().back().text, " 1箇所が二重設定になっていて一方の要素が自動削除されました.");
  EXPECT_EQ(doc_->Model.Model.Elems.Count, 2);
  EXPECT_EQ(Members().Rows(), 3);
  Undo();
  EXPECT_EQ(doc_->Model.Model.Elems.Count, 3);
}

TEST_F(SortingChecksWindowTest, RoundingReportWritesNothingAndTheCorrectionClearsResults) {
  const ModelTables before = doc_->Model.Model;
  platform::ScriptedMessageBoxes boxes;
  window_->Menus().MnuChkData[5]->trigger();
  ASSERT_EQ(boxes.Shown().size(), 2U);
  EXPECT_EQ(boxes.Shown()[0].text,
            "節点No 3のＸ座標は 1000と表示されていますが実際には1000.0000001になっています。次を検索しますか？");
  EXPECT_EQ(doc_->Model.Model, before);

  boxes.Clear();
  window_->Menus().MnuChkData[6]->trigger();
  EXPECT_EQ(doc_->Model.Model.Nodes.Rec[3].X, 1000);
  EXPECT_EQ(doc_->Model.Model.Patterns.Rec[1].Solved, 0);
  EXPECT_TRUE(doc_->Session.DataChanged);
  Undo();
  EXPECT_EQ(doc_->Model.Model.Nodes.Rec[3].X, 1000.0000001);
}

}  // namespace
}  // namespace frame

// The display group from the picture's popup on the started window: the
// dialog opens from its entry, its OK limits the grids, the node lists and
// the picture to the group, Cancel and the title-bar box change nothing,
// and the on and off entries switch the same group without the dialog.

#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>

#include "frame/drawing/draw_context.h"
#include "frame/input/display_group.h"
#include "frame/ui/display_group_dialog.h"
#include "tests/frame/analysis/cantilever_model.h"
#include "tests/frame/ui/started_window_fixture.h"

namespace frame {
namespace {

class DisplayGroupWindowTest : public StartedWindowTest {
 protected:
  void SetUp() override {
    StartedWindowTest::SetUp();
    ASSERT_TRUE(StartWithNewModel());
    ModelTables& m = doc_->Model.Model;
    // A portal: two columns (members 1 and 3) and a beam (member 2), and a
    // node 5 joined to node 4.
    m.Nodes.Count = 5;
    m.Nodes.Rec[1] = {0, 0, 0, "自由", 0, ""};
    m.Nodes.Rec[2] = {0, 0, 3000, "自由", 0, ""};
    m.Nodes.Rec[3] = {6000, 0, 3000, "自由", 0, ""};
    m.Nodes.Rec[4] = {6000, 0, 0, "自由", 0, ""};
    m.Nodes.Rec[5] = {6000, 0, 0, "自由", 0, ""};
    m.Elems.Count = 3;
    m.Elems.Rec[1] = {1, 2, 1, 0};
    m.Elems.Rec[2] = {2, 3, 1, 0};
    m.Elems.Rec[3] = {3, 4, 1, 0};
    m.Joints.Count = 1;
    m.Joints.Rec[1].Node1 = 4;
    m.Joints.Rec[1].Node2 = 5;
    window_->Input().ShowModelLists();
    window_->Input().Dsp_Grid_All();
  }
  void Group(int index) { window_->Menus().mnuGroupCmd[static_cast<std::size_t>(index)]->trigger(); }
  int NodeRows() const { return doc_->View.Grids.GridSetten.Rows() - doc_->View.Grids.GridSetten.FixedRows(); }
  int ElemRows() const { return doc_->View.Grids.GridZenk.Rows() - doc_->View.Grids.GridZenk.FixedRows(); }
};

TEST_F(DisplayGroupWindowTest, OkShowsOnlyTheGroupAndTheEntriesSwitchIt) {
  ASSERT_EQ(NodeRows(), 5);
  platform::ScriptedModalDialogs dialogs;
  dialogs.Queue([](QDialog& dialog) {
    auto& d = static_cast<DisplayGroupDialog&>(dialog);
    EXPECT_EQ(d.windowTitle().toStdString(), "表示グループ設定");
    EXPECT_EQ(d.ComboZaiNo->count(), 203);
    EXPECT_EQ(d.ComboNodeNo1->count(), 5);
    EXPECT_FALSE(d.ChkGroup[0]->isChecked());
    d.ComboElemType->setCurrentIndex(2);  // Ｚ方向のみ
    EXPECT_TRUE(d.ChkGroup[0]->isChecked());
    d.ChkGroup[3]->setChecked(true);
    d.BtnOK->click();
  });
  Group(0);
  ASSERT_EQ(dialogs.Shown().size(), 1u);
  const ViewState& v = doc_->Session.Settings.View;
  EXPECT_EQ(v.GroupDspOn, 1);
  // The columns and their ends; the joint brings node 5 in.
  EXPECT_EQ(ElemRows(), 2);
  EXPECT_EQ(NodeRows(), 5);
  EXPECT_EQ(window_->Input().Element().ComboStNo->count(), 5);
  EXPECT_EQ(window_->Picture().PictureInputs().ChkGroup3, 1);

  Group(2);
  EXPECT_EQ(v.GroupDspOn, 0);
  EXPECT_EQ(ElemRows(), 3);
  Group(1);
  EXPECT_EQ(v.GroupDspOn, 1);
  EXPECT_EQ(ElemRows(), 2);
  EXPECT_EQ(dialogs.Shown().size(), 1u);

  // The dialog opens again on the same choices; 無効 switches the group off.
  dialogs.Queue([](QDialog& dialog) {
    auto& d = static_cast<DisplayGroupDialog&>(dialog);
    EXPECT_TRUE(d.ChkGroup[0]->isChecked());
    EXPECT_EQ(d.ComboElemType->currentIndex(), 2);
    EXPECT_TRUE(d.ChkGroup[3]->isChecked());
    d.BtnNukou->click();
  });
  Group(0);
  EXPECT_EQ(v.GroupDspOn, 0);
  EXPECT_EQ(ElemRows(), 3);
}

TEST_F(DisplayGroupWindowTest, CancelTheCloseBoxAndARefusedOkChangeNothing) {
  const ViewState before = doc_->Session.Settings.View;
  platform::ScriptedModalDialogs dialogs;
  platform::ScriptedMessageBoxes boxes;
  dialogs.Queue([](QDialog& dialog) {
    auto& d = static_cast<DisplayGroupDialog&>(dialog);
    d.ComboElemType->setCurrentIndex(0);
    d.BtnCancel->click();
  });
  dialogs.Queue([](QDialog& dialog) {
    auto& d = static_cast<DisplayGroupDialog&>(dialog);
    d.ComboZaiNo->setCurrentIndex(0);  // trusses: the frame has none
    d.BtnOK->click();
    EXPECT_EQ(d.Outcome, GroupDialogOutcome::Cancelled);  // still open after the message
    d.close();
  });
  Group(0);
  Group(0);
  ASSERT_EQ(dialogs.Shown().size(), 2u);
  ASSERT_EQ(boxes.Shown().size(), 1u);
  EXPECT_EQ(boxes.Shown()[0].text, kNoGroupNodes);
  EXPECT_EQ(boxes.Shown()[0].title, "表示グループ設定");
  EXPECT_EQ(doc_->Session.Settings.View, before);
  EXPECT_EQ(ElemRows(), 3);
}

TEST_F(DisplayGroupWindowTest, ThePickButtonHandsTheTwoNodesToThePicture) {
  platform::ScriptedModalDialogs dialogs;
  dialogs.Queue([](QDialog& dialog) { static_cast<DisplayGroupDialog&>(dialog).BtnGetNode->click(); });
  Group(0);
  ViewState& v = doc_->Session.Settings.View;
  EXPECT_EQ(v.GroupPickState, 1);
  EXPECT_EQ(v.GroupDspOn, 0);
  EXPECT_EQ(window_->Picture().PictureInputs().GroupPickState, 1);

  // The picture takes two nodes and reopens the dialog on them.
  TakeGroupNodePick(v, 2);
  ASSERT_TRUE(TakeGroupNodePick(v, 3));
  dialogs.Queue([](QDialog& dialog) {
    auto& d = static_cast<DisplayGroupDialog&>(dialog);
    EXPECT_TRUE(d.ChkGroup[1]->isChecked());
    EXPECT_EQ(d.ComboNodeNo1->currentText().toStdString(), "2");
    EXPECT_EQ(d.ComboNodeNo2->currentText().toStdString(), "3");
    d.BtnOK->click();
  });
  Group(0);
  EXPECT_EQ(v.GroupDspOn, 1);
  EXPECT_EQ(v.GroupPickState, -1);
  EXPECT_EQ(ElemRows(), 1);  // the beam
}

// With results on screen the result lists follow the group too: the detail
// choosers list only its members, the material list only the materials of
// its members, positioned on the group's material when it lists it.
TEST_F(DisplayGroupWindowTest, ResultListsFollowTheGroupWhileResultsAreShown) {
  ModelTables& m = doc_->Model.Model;
  m = ModelTables{};
  testsupport::MakeCantilever(m);  // member 1, material 1
  m.Nodes.Count = 3;
  m.Nodes.Rec[3] = {4000, 0, 3000, "全固定", 0, ""};
  m.Elems.Count = 2;
  m.Elems.Rec[2] = {2, 3, 2, 0};  // a beam of material 2
  m.Materials.Rec[2] = m.Materials.Rec[1];
  m.PLoadWork.Loads.PointLoad[2] = {1000, 0, 0};
  window_->Input().ShowModelLists();
  {
    platform::ScriptedMessageBoxes boxes;
    window_->Calc().BtnClc_Click();
    ASSERT_TRUE(doc_->Session.ResultShown);
  }
  const auto items = [](const QComboBox* list) {
    std::vector<std::string> out;
    for (int i = 0; i < list->count(); ++i) out.push_back(list->itemText(i).toStdString());
    return out;
  };
  using Items = std::vector<std::string>;
  ResultPages& results = window_->Results();
  ViewState& v = doc_->Session.Settings.View;

  DisplayGroupChoices beams;
  beams.ByZai = true;
  beams.ZaiChoice = 5;  // material 2
  ASSERT_TRUE(ConfirmDisplayGroup(v, m, beams));
  doc_->View.ResultPages.ToriNodeFlag[1] = 0;
  Group(1);
  EXPECT_EQ(items(results.Detail().ComboShosai), (Items{"2"}));
  EXPECT_EQ(items(results.Detail().ComboToriNode), (Items{"2", "3"}));
  EXPECT_EQ(items(results.PerMaterial().ComboZaiBetu), (Items{"2"}));
  EXPECT_EQ(results.PerMaterial().ComboZaiBetu->currentText().toStdString(), "2");
  EXPECT_EQ(doc_->View.ResultPages.ToriNodeFlag[1], 1);

  // A remembered material that no member of the group uses: no selection.
  DisplayGroupChoices columns;
  columns.ByDirection = true;
  columns.Direction = 3;
  columns.ZaiChoice = 5;
  ASSERT_TRUE(ConfirmDisplayGroup(v, m, columns));
  Group(1);
  EXPECT_EQ(items(results.PerMaterial().ComboZaiBetu), (Items{"1"}));
  EXPECT_EQ(results.PerMaterial().ComboZaiBetu->currentIndex(), -1);

  Group(2);
  EXPECT_EQ(items(results.Detail().ComboShosai), (Items{"1", "2"}));
  EXPECT_EQ(items(results.PerMaterial().ComboZaiBetu), (Items{"1", "2"}));
}

}  // namespace
}  // namespace frame

// The tab pages of the main window, driven as a user switches them: the
// other subsystems' routines are recorders, the model tables and controls
// are real.

#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <algorithm>
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "frame/document/frame_doc.h"
#include "frame/files/model_files.h"
#include "frame/drawing/model_view_pass.h"
#include "frame/ui/main_window.h"
#include "platform/qt/flex_grid.h"

namespace frame {
namespace {

using Calls = std::vector<std::string>;

class TabRecordingWindow : public Zenk3D12 {
 public:
  using Zenk3D12::Zenk3D12;

  Calls calls;
  // Runs at every recorded call, to look at the state the call sees.
  std::function<void(const std::string&)> onCall;

  void Set_Txt_Setten(int m) override { Note("Set_Txt_Setten", m); }
  void Set_Txt_Spring(int m) override { Note("Set_Txt_Spring", m); }
  void Set_Txt_RotSpring(int m) override { Note("Set_Txt_RotSpring", m); }
  void Set_Txt_Kyousei(int m) override { Note("Set_Txt_Kyousei", m); }
  void Set_Txt_Setugou(int m) override { Note("Set_Txt_Setugou", m); }
  void Set_Txt_Zenk(int m) override { Note("Set_Txt_Zenk", m); }
  void Set_Txt_LoadF(int m) override { Note("Set_Txt_LoadF", m); }
  void Set_Txt_LoadD(int m) override { Note("Set_Txt_LoadD", m); }
  void Set_Txt_LoadM(int m) override { Note("Set_Txt_LoadM", m); }
  void Set_Txt_LoadTD(int m) override { Note("Set_Txt_LoadTD", m); }
  void Set_Txt_MassFlag(int m) override { Note("Set_Txt_MassFlag", m); }
  void Dsp_Grid_All() override { Note("Dsp_Grid_All"); }
  void DspResultGrid() override { Note("DspResultGrid"); }
  void Dsp_Grid_Shosai() override { Note("Dsp_Grid_Shosai"); }
  void SelToriPlane() override { Note("SelToriPlane"); }
  void ChkShuukeiData() override { Note("ChkShuukeiData"); }
  void DspShuukeiGrid() override { Note("DspShuukeiGrid"); }
  void ComboZaiBetu_Click() override { Note("ComboZaiBetu_Click"); }
  void GridForce_Click() override { Note("GridForce_Click"); }
  PassStatus Dsp_Pic() override {
    const PassStatus status = Zenk3D12::Dsp_Pic();
    Note("Dsp_Pic");
    return status;
  }

 private:
  void Note(const std::string& name, int mode) { Note(name + " " + std::to_string(mode)); }
  void Note(const std::string& call) {
    calls.push_back(call);
    if (onCall) onCall(call);
  }
};

class TabPagesTest : public ::testing::Test {
 protected:
  TabPagesTest() : window_(std::make_unique<TabRecordingWindow>(doc_)) {}

  // Shows an input page as the user does, and forgets what that did.
  void ShowInputPage(int page) {
    window_->TabPre->setCurrentIndex(page);
    ASSERT_EQ(window_->TabPre->currentIndex(), page);
    window_->calls.clear();
  }

  void AddNode(const char* supportKind) {
    NodeTable& nodes = doc_.Model.Nodes;
    ++nodes.Count;
    nodes.Rec[nodes.Count].SupportKind = supportKind;
  }

  void AddElem(int start, int end, int material, double angle) {
    ElemTable& elems = doc_.Model.Elems;
    ++elems.Count;
    elems.Rec[elems.Count] = {static_cast<std::int16_t>(start), static_cast<std::int16_t>(end),
                              static_cast<std::int16_t>(material), angle};
  }

  static QStringList Items(const QComboBox* combo) {
    QStringList items;
    for (int i = 0; i < combo->count(); ++i) items << combo->itemText(i);
    return items;
  }

  int Count(const std::string& call) const {
    return static_cast<int>(std::count(window_->calls.begin(), window_->calls.end(), call));
  }

  FrameDoc doc_;
  std::unique_ptr<TabRecordingWindow> window_;
};

TEST_F(TabPagesTest, LeavingTheNodePageRebuildsSupportEntriesAndRepairsElements) {
  AddNode("強制変位");  // 1: was a spring node before
  AddNode("バネ支持");  // 2
  AddNode("柱脚");      // 3
  AddNode("バネ支持");  // 4
  doc_.Model.Springs.Count = 1;
  doc_.Model.Springs.EntryNode[1] = 1;
  doc_.Model.Springs.K[1] = {10, 20, 30};
  doc_.Model.Springs.K[4] = {4, 5, 6};
  AddElem(1, 2, 3, 15);
  AddElem(2, 5, 1, 0);  // node 5 does not exist (the last node was deleted)
  AddElem(3, 3, 1, 0);  // both ends the same node
  AddElem(4, 1, 7, 90);
  window_->OptNodeImg[2]->setChecked(true);

  int inUpdateAtCommit = -1;
  window_->onCall = [&](const std::string& call) {
    if (call == "Set_Txt_Setten 0") inUpdateAtCommit = doc_.InUpdate;
  };
  window_->TabPre->setCurrentIndex(3);

  EXPECT_EQ(window_->calls, (Calls{"Set_Txt_Setten 0", "Dsp_Grid_All", "Dsp_Pic"}));
  EXPECT_EQ(inUpdateAtCommit, 1);
  EXPECT_FALSE(doc_.InUpdate);
  EXPECT_TRUE(window_->OptNodeImg[0]->isChecked());
  EXPECT_EQ(doc_.Pick.NodePickMode, 0);

  const ModelTables& m = doc_.Model;
  ASSERT_EQ(m.Springs.Count, 2);
  EXPECT_EQ(m.Springs.EntryNode[1], 2);
  EXPECT_EQ(m.Springs.EntryNode[2], 4);
  EXPECT_EQ(m.Springs.K[4], (std::array<double, 3>{4, 5, 6}));  // constants stay with the node
  ASSERT_EQ(m.RotSprings.Count, 1);
  EXPECT_EQ(m.RotSprings.EntryNode[1], 3);
  ASSERT_EQ(m.Kyousei.Count, 1);
  EXPECT_EQ(m.Kyousei.EntryNode[1], 1);

  ASSERT_EQ(m.Elems.Count, 2);
  EXPECT_EQ(m.Elems.Rec[1].StartNode, 1);
  EXPECT_EQ(m.Elems.Rec[1].EndNode, 2);
  EXPECT_EQ(m.Elems.Rec[1].Material, 3);
  EXPECT_EQ(m.Elems.Rec[1].Angle, 15);
  EXPECT_EQ(m.Elems.Rec[2].StartNode, 4);
  EXPECT_EQ(m.Elems.Rec[2].EndNode, 1);
  EXPECT_EQ(m.Elems.Rec[2].Material, 7);
  EXPECT_EQ(m.Elems.Rec[2].Angle, 90);
  // A page change is no edit.
  EXPECT_FALSE(doc_.DataChanged);
}

TEST_F(TabPagesTest, LeavingEachInputPageCommitsItsEditors) {
  struct Case {
    int page;
    Calls commits;
  };
  const Case cases[] = {
      {1, {"Set_Txt_Spring 0", "Set_Txt_RotSpring 0"}},
      {2, {"Set_Txt_Kyousei 0"}},
      {3, {"Set_Txt_Setugou 0"}},
      {4, {"Set_Txt_Zenk 0"}},
      {5, {}},
      {6, {"Set_Txt_LoadF 0", "Set_Txt_LoadD 0", "Set_Txt_LoadM 0", "Set_Txt_LoadTD 0"}},
      {7, {"Set_Txt_MassFlag 0"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.page);
    ShowInputPage(c.page);
    window_->OptElemImg[3]->setChecked(true);
    window_->TabPre->setCurrentIndex(c.page == 2 ? 1 : 2);
    Calls expected = c.commits;
    expected.insert(expected.end(), {"Dsp_Grid_All", "Dsp_Pic"});
    EXPECT_EQ(window_->calls, expected);
    // Only the element page ends the element picking.
    EXPECT_EQ(window_->OptElemImg[0]->isChecked(), c.page == 4);
  }
}

TEST_F(TabPagesTest, LeavingTheMaterialPageStoresTheEditorsInTheMaterialShown) {
  ShowInputPage(5);
  window_->GridZairyo->Model().SetLeftCol(4);
  ASSERT_EQ(window_->GridZairyo->Model().LeftCol(), 4);
  window_->ComboZai->addItems({"SS400", "SN490B"});
  window_->ComboZai->setCurrentIndex(1);
  window_->TxtYang->setText(" 205000");
  const char* strengths[] = {"235", "2.35E2", "  -12.5kN", "x1", ""};
  for (int i = 0; i < 5; ++i) window_->TxtTuyosa[i]->setText(strengths[i]);
  window_->TxtMitudo->setText("7.85g/cm3");
  window_->TxtPoisson->setText(".3");
  window_->TxtAddMass->setText("abc");

  window_->TabPre->setCurrentIndex(0);

  const MaterialRecord& m = doc_.Model.Materials.Rec[4];
  EXPECT_EQ(m.Grade, "SN490B");
  EXPECT_EQ(m.E, 205000);
  EXPECT_EQ(m.Strength, (std::array<double, 5>{235, 235, -12.5, 0, 0}));
  EXPECT_EQ(m.Density, 7.85);
  EXPECT_EQ(m.Poisson, 0.3);
  EXPECT_EQ(m.AddedMass, 0);
  EXPECT_EQ(doc_.Model.Materials.Rec[1].Grade, "");  // only the material shown
  EXPECT_EQ(doc_.CurZaiNo, 0);
}

TEST_F(TabPagesTest, TheMaterialPageFollowsTheColumnShown) {
  window_->GridZairyo->Model().SetLeftCol(7);
  ASSERT_EQ(window_->GridZairyo->Model().LeftCol(), 7);
  doc_.CurZaiNo = 3;
  window_->TabPre->setCurrentIndex(5);
  EXPECT_EQ(doc_.CurZaiNo, 7);
  window_->TabPre->setCurrentIndex(6);
  EXPECT_EQ(doc_.CurZaiNo, 0);
}

TEST_F(TabPagesTest, ElementAndTrapezoidPagesOfferTheNodes) {
  for (int i = 0; i < 4; ++i) AddNode("自由");
  window_->ComboZaiNo->addItems({"0", "1", "2", "3"});
  window_->ComboZaiNo->setCurrentIndex(3);
  window_->TxtRotAng->setText("45");

  window_->TabPre->setCurrentIndex(4);
  const QStringList nodes{"1", "2", "3", "4"};
  for (QComboBox* list : {window_->ComboStNo, window_->ComboEndNo}) {
    EXPECT_EQ(Items(list), nodes);
    EXPECT_EQ(list->currentIndex(), 0);
  }
  ASSERT_EQ(window_->ComboZaiNo->count(), 201);
  EXPECT_EQ(window_->ComboZaiNo->itemText(0), "0");
  EXPECT_EQ(window_->ComboZaiNo->itemText(200), "200");
  EXPECT_EQ(window_->ComboZaiNo->currentText(), "3");
  EXPECT_EQ(window_->TxtRotAng->text(), "0");

  // The trapezoid lists select nothing; a display group that is on (its
  // membership is not filled in yet) still offers the nodes.
  doc_.Settings.View.GroupDspOn = 1;
  window_->TabPre->setCurrentIndex(6);
  for (QComboBox* list : {window_->ComboTDStNo, window_->ComboTDEndNo}) {
    EXPECT_EQ(Items(list), nodes);
    EXPECT_EQ(list->currentIndex(), -1);
  }

  // Without nodes the lists stay empty and nothing is selected.
  doc_.Model.Nodes.Count = 0;
  window_->TabPre->setCurrentIndex(4);
  EXPECT_EQ(window_->ComboStNo->count(), 0);
  EXPECT_EQ(window_->ComboEndNo->currentIndex(), -1);
  window_->TabPre->setCurrentIndex(6);
  EXPECT_EQ(window_->ComboTDStNo->count(), 0);
}

TEST_F(TabPagesTest, InputPageChangeSuspendsUndoAndEndsPictureEditing) {
  doc_.Undo.UndoSwitches = {false, true};
  ShowInputPage(1);
  std::array<bool, 2> switchesAtCommit{};
  window_->onCall = [&](const std::string& call) {
    if (call == "Set_Txt_Spring 0") {
      switchesAtCommit = doc_.Undo.UndoSwitches;
      doc_.Undo.UndoSwitches[0] = true;  // a row editor switches its recording on as it returns
    }
  };
  window_->OptImgMode[1]->setChecked(true);
  doc_.Pick.PickStep = 1;
  doc_.Pick.DragState = 2;

  window_->TabPre->setCurrentIndex(2);

  EXPECT_FALSE(switchesAtCommit[1]);
  EXPECT_EQ(doc_.Undo.UndoSwitches, (std::array<bool, 2>{false, true}));
  EXPECT_EQ(doc_.Pick.PicMode, 0);
  for (QRadioButton* option : window_->OptImgMode) EXPECT_FALSE(option->isChecked());
  EXPECT_EQ(doc_.Pick.PickStep, 0);
  EXPECT_EQ(doc_.Pick.DragState, 0);
}

TEST_F(TabPagesTest, SolvedPatternShowsItsResultsAfterTheChange) {
  doc_.Model.Patterns.Current = 3;
  doc_.Model.Patterns.Rec[1].Solved = 1;
  window_->TabPre->setCurrentIndex(2);
  EXPECT_EQ(Count("DspResultGrid"), 0);
  EXPECT_FALSE(doc_.ResultShown);

  doc_.Model.Patterns.Rec[3].Solved = 1;
  window_->calls.clear();
  window_->TabPre->setCurrentIndex(3);
  EXPECT_EQ(window_->calls, (Calls{"Set_Txt_Kyousei 0", "DspResultGrid", "Dsp_Grid_All", "Dsp_Pic"}));
  EXPECT_TRUE(doc_.ResultShown);
}

TEST_F(TabPagesTest, PageChangesAreRecordedForUndoOnlyWithoutResults) {
  for (const int resultShown : {0, 1}) {
    SCOPED_TRACE(resultShown);
    doc_.ResultShown = resultShown == 1;
    const int before = doc_.Undo.UndoPos;
    window_->TabPre->setCurrentIndex(window_->TabPre->currentIndex() == 2 ? 3 : 2);
    window_->TabLoad->setCurrentIndex(window_->TabLoad->currentIndex() == 1 ? 2 : 1);
    EXPECT_EQ(doc_.Undo.UndoPos - before, resultShown == 0 ? 2 : 0);
  }
}

TEST_F(TabPagesTest, LoadPageChangeCommitsTheFourLoadEditors) {
  std::vector<int> inUpdate;
  window_->onCall = [&](const std::string& call) {
    if (call.rfind("Set_Txt_Load", 0) == 0) inUpdate.push_back(doc_.InUpdate);
  };
  window_->TabLoad->setCurrentIndex(3);
  EXPECT_EQ(window_->calls,
            (Calls{"Set_Txt_LoadF 0", "Set_Txt_LoadM 0", "Set_Txt_LoadD 0", "Set_Txt_LoadTD 0", "Dsp_Pic"}));
  EXPECT_EQ(inUpdate, (std::vector<int>{1, 1, 1, 1}));
  EXPECT_FALSE(doc_.InUpdate);
}

TEST_F(TabPagesTest, TakeOffPageEnablesItsCommandsWithoutRedrawing) {
  window_->BtnPreView->setEnabled(false);
  window_->MnuFileOut->menuAction()->setEnabled(false);
  window_->MnuPrintOut->setEnabled(false);
  window_->MnuExcelOut->setEnabled(false);
  window_->ComboDialogWide->setCurrentIndex(0);  // its first choice lays out and redraws by itself
  window_->calls.clear();

  window_->TabMain->setCurrentIndex(2);

  // The only redraw is the layout's own.
  EXPECT_EQ(window_->calls, (Calls{"Dsp_Pic", "ChkShuukeiData", "DspShuukeiGrid"}));
  EXPECT_TRUE(window_->BtnPreView->isEnabled());
  EXPECT_EQ(window_->BtnPreView->toolTip(), "材料集計表をプレビューします");
  EXPECT_EQ(window_->BtnPreView->property("picture").toString(), "PicIcon(6)");
  EXPECT_TRUE(window_->MnuFileOut->menuAction()->isEnabled());
  EXPECT_TRUE(window_->MnuPrintOut->isEnabled());
  EXPECT_TRUE(window_->MnuExcelOut->isEnabled());

  window_->calls.clear();
  window_->TabMain->setCurrentIndex(0);
  EXPECT_EQ(window_->calls, (Calls{"Dsp_Pic", "Dsp_Pic"}));
}

TEST_F(TabPagesTest, PreviewTooltipFollowsThePageShown) {
  doc_.ResultShown = true;  // the result page is shown only with results
  for (int i = 1; i <= 15; ++i) window_->ComboShosai->addItem(QString::number(i));
  window_->ComboShosai->setCurrentIndex(11);
  struct Case {
    int post, shosai, main;
    const char* tooltip;
    int shosaiElemNo;  // -1: unchanged
  };
  const Case cases[] = {
      {2, 0, 1, "個別要素詳細をプレビューします", 12},
      {2, 1, 1, "通り別詳細をプレビューします", -1},
      {1, 0, 1, "計算結果をプレビューします", 0},
      {2, 0, 0, "計算結果をプレビューします", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tooltip);
    window_->TabMain->setCurrentIndex(c.main == 0 ? 1 : 0);
    window_->TabPost->setCurrentIndex(c.post);
    window_->TabShosai->setCurrentIndex(c.shosai);
    doc_.ShosaiElemNo = 99;
    window_->TabMain->setCurrentIndex(c.main);
    EXPECT_EQ(window_->BtnPreView->toolTip().toStdString(), c.tooltip);
    EXPECT_EQ(doc_.ShosaiElemNo, c.shosaiElemNo < 0 ? 99 : c.shosaiElemNo);
  }
}

class ResultPagesTest : public TabPagesTest {
 protected:
  ResultPagesTest() {
    for (int i = 1; i <= 15; ++i) window_->ComboShosai->addItem(QString::number(i));
    window_->ComboShosai->setCurrentIndex(2);  // element 3
    // Two rows per element, the number in the first as the grid shows it.
    platform::FlexGridModel& force = window_->GridForce->Model();
    force.SetRows(31);
    for (int e = 1; e <= 15; ++e) force.SetTextMatrix(2 * e - 1, 0, " " + std::to_string(e));
    for (int c = 0; c < force.Cols(); ++c) force.SetColWidth(c, 100 + c);
    window_->TabMain->setCurrentIndex(1);
    window_->TabPost->setCurrentIndex(1);
    window_->calls.clear();
  }

  platform::FlexGridModel& Force() { return window_->GridForce->Model(); }
};

TEST_F(ResultPagesTest, DetailPageShowsTheElementSelectedOnTheForcePage) {
  struct Case {
    const char* what;
    int from;            // page left
    int forceSelElemNo;  // element selected on the force page
    int shown;           // element the detail page shows
    int comboIndex;
  };
  const Case cases[] = {
      {"element 12 selected", 1, 12, 12, 11},
      {"nothing selected", 1, 0, 3, 2},
      {"from the node page", 0, 12, 3, 2},
      {"element not in the list", 1, 40, 3, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    window_->TabPost->setCurrentIndex(c.from);
    window_->ComboShosai->setCurrentIndex(2);
    doc_.ForceSelElemNo = c.forceSelElemNo;
    window_->calls.clear();
    window_->TabPost->setCurrentIndex(2);
    EXPECT_EQ(doc_.ShosaiElemNo, c.shown);
    EXPECT_EQ(window_->ComboShosai->currentIndex(), c.comboIndex);
    // Choosing the element in the list runs the list's own handler, which
    // fills the detail grids and redraws.
    const Calls chosen{"Dsp_Grid_Shosai", "Dsp_Pic", "Dsp_Pic"};
    EXPECT_EQ(window_->calls, c.comboIndex != 2 ? chosen : Calls{"Dsp_Pic"});
  }
  // The detail grid takes the force grid's widths, shifted past its leading columns.
  const platform::FlexGridModel& detail = window_->GridForce2->Model();
  EXPECT_EQ(detail.ColWidth(1), 103);
  EXPECT_EQ(detail.ColWidth(18), 120);
  EXPECT_EQ(detail.ColWidth(19), 124);
  EXPECT_EQ(detail.ColWidth(33), 138);
}

TEST_F(ResultPagesTest, ForcePageSelectsTheRowOfTheDetailElement) {
  doc_.ForceSelElemNo = 12;
  window_->TabPost->setCurrentIndex(2);
  Force().SetRow(1);
  window_->calls.clear();

  window_->TabPost->setCurrentIndex(1);
  EXPECT_EQ(doc_.ForceSelElemNo, 12);
  EXPECT_EQ(Force().Row(), 23);
  EXPECT_EQ(Force().TopRow(), std::min(23, Force().MaxTopRow()));
  EXPECT_EQ(window_->calls, (Calls{"GridForce_Click", "Dsp_Pic"}));

  // An element without a row still runs the selection, on the row as it was.
  window_->TabPost->setCurrentIndex(2);
  doc_.ShosaiElemNo = 40;
  window_->calls.clear();
  window_->TabPost->setCurrentIndex(1);
  EXPECT_EQ(doc_.ForceSelElemNo, 40);
  EXPECT_EQ(Force().Row(), 23);
  EXPECT_EQ(window_->calls, (Calls{"GridForce_Click", "Dsp_Pic"}));

  // From another page, or with no element, the selection is left alone.
  window_->TabPost->setCurrentIndex(0);
  window_->calls.clear();
  window_->TabPost->setCurrentIndex(1);
  EXPECT_EQ(window_->calls, (Calls{"Dsp_Pic"}));
}

TEST_F(ResultPagesTest, GridLineAndPerMaterialPages) {
  window_->TabShosai->setCurrentIndex(1);
  EXPECT_EQ(window_->calls, (Calls{"SelToriPlane", "Dsp_Pic"}));
  window_->calls.clear();
  window_->TabPost->setCurrentIndex(2);
  EXPECT_EQ(window_->calls, (Calls{"SelToriPlane", "Dsp_Pic"}));
  window_->calls.clear();
  window_->TabShosai->setCurrentIndex(0);
  EXPECT_EQ(window_->calls, (Calls{"Dsp_Grid_Shosai", "Dsp_Pic"}));

  // The per-material page refreshes its view without a redraw.
  window_->calls.clear();
  window_->TabPost->setCurrentIndex(3);
  EXPECT_EQ(window_->calls, (Calls{"ComboZaiBetu_Click"}));
  const platform::FlexGridModel& perMaterial = window_->GridForce3->Model();
  for (int c = 0; c <= 38; ++c) EXPECT_EQ(perMaterial.ColWidth(c), 100 + c) << c;
}

}  // namespace
}  // namespace frame

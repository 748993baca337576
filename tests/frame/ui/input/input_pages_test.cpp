// The input pages built alone on a plain form, driven as a user switches
// them: the pages' input-table and editing hooks and the window's calls are
// recorders, the model tables and the controls are real.

#include "frame/ui/input/input_pages.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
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
#include "frame/drawing/model_view_pass.h"
#include "common/ui/sections/free_input_help.h"
#include "platform/core/message_box.h"
#include "platform/qt/clipboard.h"
#include "platform/qt/flex_grid.h"
#include "platform/qt/form_kit.h"
#include "platform/qt/modal.h"
#include "tests/frame/ui/input/recording_input_host.h"

namespace frame {
namespace {

// These tests build the input pages on a bare form and switch tabs, press Escape, change units and
// paste as a user would. Page subclasses replace the commit and command hooks with notes in one
// shared host, whose list of strings such as "Set_Txt_Setten 0" gives both what ran and in what
// order. A test sets up the document, drives the pages, then compares that list and the model
// tables. Because showing a page leaves notes of its own, tests often clear the list first, or
// hang a callback on the host to look at the state in the middle of a change. The static cast
// below holds because the fixture hands the pages a RecordingHost.
RecordingHost& Log(InputHost& host) { return static_cast<RecordingHost&>(host); }

// The inherited constructor is enough, since the override reaches the recorder through the base's
// host_. An override replaces the base behaviour entirely, so a commit noted here moves no text
// from the boxes into the model.
class RecordingNodePage : public NodePage {
 public:
  using NodePage::NodePage;
  void BtnNodeCmd_Click(int i) override { Log(host_).Note("BtnNodeCmd", i); }
  void Set_Txt_Setten(int m) override { Log(host_).Note("Set_Txt_Setten", m); }
};

class RecordingSpringPage : public SpringPage {
 public:
  using SpringPage::SpringPage;
  void Set_Txt_Spring(int m) override { Log(host_).Note("Set_Txt_Spring", m); }
  void Set_Txt_RotSpring(int m) override { Log(host_).Note("Set_Txt_RotSpring", m); }
};

class RecordingForcedDisplacementPage : public ForcedDisplacementPage {
 public:
  using ForcedDisplacementPage::ForcedDisplacementPage;
  void Set_Txt_Kyousei(int m) override { Log(host_).Note("Set_Txt_Kyousei", m); }
};

class RecordingJointPage : public JointPage {
 public:
  using JointPage::JointPage;
  void Set_Txt_Setugou(int m) override { Log(host_).Note("Set_Txt_Setugou", m); }
};

// Deleting a member records an undo entry, as the editing command does,
// unless told otherwise.
class RecordingElementPage : public ElementPage {
 public:
  using ElementPage::ElementPage;
  // One test clears this to play a deletion that leaves no undo entry behind.
  bool deletionRecordsUndo = true;
  void BtnElemCmd_Click(int i) override {
    Log(host_).Note("BtnElemCmd", i);
    // Command 1 is the deletion. The position and the file count rise together, so code that takes
    // the entry back has to lower both: from 3 and 1 they go to 4 and 2, and must return to 3 and
    // 1.
    if (i == 1 && deletionRecordsUndo) {
      ++doc_.Session.Undo.UndoPos;
      ++doc_.Session.Undo.UndoFileCount;
    }
  }
  void Set_Txt_Zenk(int m) override { Log(host_).Note("Set_Txt_Zenk", m); }
};

class RecordingLoadPage : public LoadPage {
 public:
  using LoadPage::LoadPage;
  void Set_Txt_LoadF(int m) override { Log(host_).Note("Set_Txt_LoadF", m); }
  void Set_Txt_LoadD(int m) override { Log(host_).Note("Set_Txt_LoadD", m); }
  void Set_Txt_LoadM(int m) override { Log(host_).Note("Set_Txt_LoadM", m); }
  void Set_Txt_LoadTD(int m) override { Log(host_).Note("Set_Txt_LoadTD", m); }
};

class RecordingMassFlagPage : public MassFlagPage {
 public:
  using MassFlagPage::MassFlagPage;
  void Set_Txt_MassFlag(int m) override { Log(host_).Note("Set_Txt_MassFlag", m); }
};

// Handed to the InputPages constructor as the maker of its pages. The index into pages is also the
// tab index the tests use, so node is 0, material 5 and mass flags 7; swapping two lines would put
// a page's controls under the wrong tab. MaterialPage goes in unreplaced, which is why material
// values really reach the model in these tests while leaving that page notes no commit.
InputPages::PageSet RecordingPages(const std::array<QWidget*, InputPages::kPageCount>& pages, platform::FormKit& kit,
                                   FrameDoc& doc, InputHost& host) {
  InputPages::PageSet set;
  set.Node = std::make_unique<RecordingNodePage>(pages[0], kit, doc, host);
  set.Spring = std::make_unique<RecordingSpringPage>(pages[1], kit, doc, host);
  set.ForcedDisplacement = std::make_unique<RecordingForcedDisplacementPage>(pages[2], kit, doc, host);
  set.Joint = std::make_unique<RecordingJointPage>(pages[3], kit, doc, host);
  set.Element = std::make_unique<RecordingElementPage>(pages[4], kit, doc, host);
  set.Material = std::make_unique<MaterialPage>(pages[5], kit, doc, host);
  set.Load = std::make_unique<RecordingLoadPage>(pages[6], kit, doc, host);
  set.MassFlag = std::make_unique<RecordingMassFlagPage>(pages[7], kit, doc, host);
  return set;
}

class RecordingInputPages : public InputPages {
 public:
  // The base is constructed before log_ is bound. While it runs, a virtual call resolves to the
  // base's own function, so a grid refresh made during construction is not noted.
  RecordingInputPages(QWidget* page, platform::FormKit& kit, FrameDoc& doc, RecordingHost& host)
      : InputPages(page, kit, doc, host, RecordingPages), log_(host) {}
  void Dsp_Grid_All() override { log_.Note("Dsp_Grid_All"); }

 private:
  RecordingHost& log_;
};

class InputPagesTest : public ::testing::Test {
 protected:
  // Members are initialised in the order they are declared, whatever this list says, and input_
  // takes the other four. It must therefore stay the last member: it is then built after the form,
  // kit, document and host, and destroyed before them.
  InputPagesTest() : kit_(&form_), input_(&form_, kit_, doc_, host_) {}

  // Shows an input page as the user does, and forgets what that did.
  void ShowInputPage(int page) {
    // Qt signals a tab change only when the index differs, so asking for the page already shown
    // just clears the recordings.
    input_.TabPre->setCurrentIndex(page);
    // A fatal assertion in a helper returns from the helper only; the calling test goes on.
    ASSERT_EQ(input_.TabPre->currentIndex(), page);
    host_.calls.clear();
    host_.clearedPictureModes.clear();
  }

  // The tables count from 1: the count goes up first and then serves as the index, so the first
  // node lands in Rec[1] and Rec[0] stays unused. Coordinates keep their defaults unless a test
  // sets them.
  void AddNode(const char* supportKind) {
    NodeTable& nodes = doc_.Model.Model.Nodes;
    ++nodes.Count;
    nodes.Rec[nodes.Count].SupportKind = supportKind;
  }

  // The casts are needed because brace initialisation refuses to narrow int to int16_t. The end
  // nodes are not checked here, which lets tests add members with a missing node or with two equal
  // ends.
  void AddElem(int start, int end, int material, double angle) {
    ElemTable& elems = doc_.Model.Model.Elems;
    ++elems.Count;
    elems.Rec[elems.Count] = {static_cast<std::int16_t>(start), static_cast<std::int16_t>(end),
                              static_cast<std::int16_t>(material), angle};
  }

  static QStringList Items(const QComboBox* combo) {
    QStringList items;
    for (int i = 0; i < combo->count(); ++i) items << combo->itemText(i);
    return items;
  }

  // Compares whole strings, so a call noted with an argument must be given with it: "Set_Txt_Zenk
  // 0", not "Set_Txt_Zenk".
  int Count(const std::string& call) const {
    return static_cast<int>(std::count(host_.calls.begin(), host_.calls.end(), call));
  }

  // The downcast holds because RecordingPages put a RecordingElementPage in this place. Tests need
  // it only to reach the deletionRecordsUndo switch.
  RecordingElementPage& Element() { return static_cast<RecordingElementPage&>(input_.Element()); }

  QWidget form_;
  platform::FormKit kit_;
  FrameDoc doc_;
  RecordingHost host_;
  RecordingInputPages input_;
};

TEST_F(InputPagesTest, LeavingTheNodePageRebuildsSupportEntriesAndRepairsElements) {
  AddNode("強制変位");  // 1: was a spring node before
  AddNode("バネ支持");  // 2
  AddNode("柱脚");      // 3
  AddNode("バネ支持");  // 4
  doc_.Model.Model.Springs.Count = 1;
  doc_.Model.Model.Springs.EntryNode[1] = 1;
  doc_.Model.Model.Springs.K[1] = {10, 20, 30};
  // Spring constants are indexed by node number, not by entry. Node 4 becomes entry 2 of the
  // rebuilt list, yet its constants must still be found at K[4].
  doc_.Model.Model.Springs.K[4] = {4, 5, 6};
  AddElem(1, 2, 3, 15);
  AddElem(2, 5, 1, 0);  // node 5 does not exist (the last node was deleted)
  AddElem(3, 3, 1, 0);  // both ends the same node
  AddElem(4, 1, 7, 90);
  // Puts the node page in a picking mode, so that the return to button 0 and mode 0 checked below
  // is a real change.
  input_.Node().OptNodeImg[2]->setChecked(true);

  int inUpdateAtCommit = -1;
  host_.onCall = [&](const std::string& call) {
    // The flag is down again once the switch is over, so it has to be read from inside the commit.
    if (call == "Set_Txt_Setten 0") inUpdateAtCommit = doc_.View.InUpdate;
  };
  input_.TabPre->setCurrentIndex(3);

  EXPECT_EQ(host_.calls, (Calls{"Set_Txt_Setten 0", "Dsp_Grid_All", "Dsp_Pic"}));
  EXPECT_EQ(inUpdateAtCommit, 1);
  EXPECT_FALSE(doc_.View.InUpdate);
  EXPECT_TRUE(input_.Node().OptNodeImg[0]->isChecked());
  EXPECT_EQ(doc_.View.Pick.NodePickMode, 0);

  const ModelTables& m = doc_.Model.Model;
  // The old list held node 1, which is now a forced displacement. The new lists follow the support
  // kinds in node order: springs 2 and 4, rotational spring 3, forced displacement 1.
  ASSERT_EQ(m.Springs.Count, 2);
  EXPECT_EQ(m.Springs.EntryNode[1], 2);
  EXPECT_EQ(m.Springs.EntryNode[2], 4);
  EXPECT_EQ(m.Springs.K[4], (std::array<double, 3>{4, 5, 6}));  // constants stay with the node
  ASSERT_EQ(m.RotSprings.Count, 1);
  EXPECT_EQ(m.RotSprings.EntryNode[1], 3);
  ASSERT_EQ(m.Kyousei.Count, 1);
  EXPECT_EQ(m.Kyousei.EntryNode[1], 1);

  // Members 2 and 3 are dropped for the missing node 5 and for the equal ends. Member 4 moves up
  // into slot 2 and must bring its material 7 and angle 90 along.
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
  EXPECT_FALSE(doc_.Session.DataChanged);
}

TEST_F(InputPagesTest, LeavingEachInputPageCommitsItsEditors) {
  struct Case {
    int page;
    Calls commits;
  };
  // The material page has an empty list because it stores its boxes itself instead of going
  // through a recorded hook. The order within a row matters, as the whole call list is compared.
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
    // Arriving here leaves the previous case's page, whose commits would otherwise be counted for
    // this one.
    ShowInputPage(c.page);
    input_.Element().OptElemImg[3]->setChecked(true);
    // The target must differ from the page being left, or no change is signalled: page 2 goes to
    // 1, the others go to 2.
    input_.TabPre->setCurrentIndex(c.page == 2 ? 1 : 2);
    Calls expected = c.commits;
    expected.insert(expected.end(), {"Dsp_Grid_All", "Dsp_Pic"});
    EXPECT_EQ(host_.calls, expected);
    // Only the element page ends the element picking.
    EXPECT_EQ(input_.Element().OptElemImg[0]->isChecked(), c.page == 4);
  }
}

TEST_F(InputPagesTest, LeavingTheMaterialPageStoresTheEditorsInTheMaterialShown) {
  ShowInputPage(5);
  MaterialPage& page = input_.Material();
  // The leftmost column of the material grid is the number of the material shown, so the boxes now
  // stand for Rec[4].
  page.GridZairyo->Model().SetLeftCol(4);
  ASSERT_EQ(page.GridZairyo->Model().LeftCol(), 4);
  page.ComboZai->addItems({"SS400", "SN490B"});
  page.ComboZai->setCurrentIndex(1);
  page.TxtYang->setText(" 205000");
  // The leading number of a text counts and the rest is dropped. "2.35E2" gives 235, "  -12.5kN"
  // gives -12.5, and "x1" and the empty text give 0.
  const char* strengths[] = {"235", "2.35E2", "  -12.5kN", "x1", ""};
  for (int i = 0; i < 5; ++i) page.TxtTuyosa[i]->setText(strengths[i]);
  page.TxtMitudo->setText("7.85g/cm3");
  page.TxtPoisson->setText(".3");
  page.TxtAddMass->setText("abc");

  input_.TabPre->setCurrentIndex(0);

  const MaterialRecord& m = doc_.Model.Model.Materials.Rec[4];
  EXPECT_EQ(m.Grade, "SN490B");
  EXPECT_EQ(m.E, 205000);
  EXPECT_EQ(m.Strength, (std::array<double, 5>{235, 235, -12.5, 0, 0}));
  EXPECT_EQ(m.Density, 7.85);
  EXPECT_EQ(m.Poisson, 0.3);
  EXPECT_EQ(m.AddedMass, 0);
  EXPECT_EQ(doc_.Model.Model.Materials.Rec[1].Grade, "");  // only the material shown
  // Zero stands for no material shown, once the material page has been left.
  EXPECT_EQ(doc_.View.CurZaiNo, 0);
}

// Boxes filled from the model, and the grade list filled again, are no
// edits: leaving the page writes nothing until the user changes a box.
TEST_F(InputPagesTest, OnlyEditedMaterialBoxesWriteAndAnEditMarksTheDataChanged) {
  MaterialPage& page = input_.Material();
  page.GridZairyo->Model().SetLeftCol(2);
  // A reference into the table, so m shows later writes at once. The comparison further down needs
  // the separate copy taken in before.
  MaterialRecord& m = doc_.Model.Model.Materials.Rec[2];
  m.Grade = "SS400";
  m.E = 205000;
  m.Poisson = 0.3;
  GradeGroup steel;
  steel.Name = "鋼材";
  steel.Grades.push_back({});
  steel.Grades[0].Grade = "SS400";
  doc_.Model.Grades.Groups = {steel};
  doc_.Model.Grades.Current = 0;
  page.ShowGradeLists();
  ShowInputPage(5);
  // ShowStoredValue fills a box as coming from the model, while setText stands for the user's
  // typing. Both change the text, but only the second may lead to a write when the page is left.
  page.ShowStoredValue(MaterialBox::Yang, "205000");
  page.ShowStoredValue(MaterialBox::Grade, "SS400");
  // Qt sends no change signal when the text stays the same. The model holds 0.3 while this box is
  // empty, so a page that wrote its boxes regardless would turn the ratio into 0.
  page.TxtPoisson->clear();  // empty as it was: no change, no edit
  const MaterialRecord before = m;

  input_.TabPre->setCurrentIndex(0);
  EXPECT_EQ(m, before);
  EXPECT_FALSE(doc_.Session.DataChanged);

  ShowInputPage(5);
  page.TxtYang->setText("210000");
  page.ComboZai->setCurrentText("任意");
  input_.TabPre->setCurrentIndex(0);
  EXPECT_EQ(m.E, 210000);
  EXPECT_EQ(m.Grade, "任意");
  // Edits are tracked box by box: the modulus and the grade were changed and are stored, while the
  // untouched, empty ratio box still leaves 0.3 alone.
  EXPECT_EQ(m.Poisson, 0.3);
  EXPECT_TRUE(doc_.Session.DataChanged);
}

// A box redraws the picture only when its value really changes; the choice
// of a material redraws it when the picture highlights the members of the
// material shown.
TEST_F(InputPagesTest, MaterialBoxesRedrawForRealChangesAndTheChoiceForTheHighlight) {
  MaterialPage& page = input_.Material();
  doc_.Model.Model.Materials.Rec[3].E = 205000;
  page.ShowMaterialList();
  ShowInputPage(5);
  // List entries count from 0 and materials from 1, so entry 2 is material 3.
  page.ComboZaiScroll->setCurrentIndex(2);
  EXPECT_EQ(page.TxtYang->text(), "205000");
  EXPECT_EQ(Count("Dsp_Pic"), 0);
  // The text differs and the change handler runs, but the number is still 205000. Comparing texts
  // instead of values would redraw and mark the data changed here.
  page.TxtYang->setText("205000.0");
  EXPECT_EQ(Count("Dsp_Pic"), 0);
  EXPECT_FALSE(doc_.Session.DataChanged);
  page.TxtYang->setText("210000");
  EXPECT_EQ(Count("Dsp_Pic"), 1);
  // The new value is in the model while the page is still open; it does not wait for the page to
  // be left.
  EXPECT_EQ(doc_.Model.Model.Materials.Rec[3].E, 210000);

  page.ChkZaiImg[0]->setChecked(true);
  // Drops whatever ticking the highlight recorded, so that the count below belongs to the choice
  // of the material alone.
  host_.calls.clear();
  page.ComboZaiScroll->setCurrentIndex(4);
  EXPECT_EQ(Count("Dsp_Pic"), 1);
  EXPECT_EQ(doc_.View.Grids.GridZairyo.LeftCol(), 5) << "the column the highlight follows";
}

// Grade lists filled again (another grade file) show the grade of the
// material shown, as the model's value, not their first entry.
TEST_F(InputPagesTest, GradeListsFilledAgainShowTheGradeOfTheMaterialShown) {
  MaterialPage& page = input_.Material();
  GradeGroup steel;
  steel.Name = "鉄骨";
  for (const char* grade : {"SS400", "SN490B"}) {
    steel.Grades.push_back({});
    steel.Grades.back().Grade = grade;
  }
  doc_.Model.Grades.Groups = {steel};
  doc_.Model.Grades.Current = 0;
  doc_.Model.Model.Materials.Rec[3].Grade = "SN490B";
  page.ShowMaterial(3);
  page.ShowGradeLists();
  EXPECT_EQ(page.ComboZai->currentText(), "SN490B");
  // The source tells a filled box from an edited one. Were the refill taken for an edit, leaving
  // the page would write the grade back and mark the data changed.
  EXPECT_EQ(page.BoxEdits().SourceOf(MaterialBox::Grade), MaterialBoxEdits::Source::Model);
  doc_.Model.Model.Materials.Rec[3].Grade = "任意x";  // not in the list
  page.ShowGradeLists();
  // With a grade the list lacks, nothing is selected and the source is None. Falling back to the
  // first entry would show SS400 for a material that has another grade.
  EXPECT_EQ(page.ComboZai->currentIndex(), -1);
  EXPECT_EQ(page.BoxEdits().SourceOf(MaterialBox::Grade), MaterialBoxEdits::Source::None);
}

// The help on free grades changes nothing and gives the focus back to the
// picture once it is closed, however it was closed.
TEST_F(InputPagesTest, TheFreeGradeHelpHandsTheFocusBackToThePicture) {
  ShowInputPage(InputPages::kMaterialPage);
  const ModelTables before = doc_.Model.Model;
  for (bool byCloseLink : {true, false}) {
    SCOPED_TRACE(byCloseLink);
    host_.calls.clear();
    // Must exist before the command runs, since it stands in for the modal loop that would
    // otherwise wait for a user. A new one per pass makes the count of shown dialogs start from
    // zero.
    platform::ScriptedModalDialogs dialogs;
    dialogs.Queue([&](QDialog& d) {
      EXPECT_TRUE(host_.calls.empty()) << "nothing happens before the help closes";
      // In the second pass the script does nothing and the dialog ends without its link being
      // used. The cast to a reference throws if some other dialog was opened.
      if (byCloseLink) dynamic_cast<sections::FreeInputHelp&>(d).Label1_Click();
    });
    input_.Material().BtnEtcCmd_Click(5);
    ASSERT_EQ(dialogs.Shown().size(), 1u);
    EXPECT_EQ(host_.calls, Calls{"FocusPicture"});
  }
  EXPECT_EQ(doc_.Model.Model, before);
}

TEST_F(InputPagesTest, TheMaterialPageFollowsTheColumnShown) {
  input_.Material().GridZairyo->Model().SetLeftCol(7);
  ASSERT_EQ(input_.Material().GridZairyo->Model().LeftCol(), 7);
  // A stale number that differs from the grid's column, so the 7 below can only come from the grid
  // as the page is shown.
  doc_.View.CurZaiNo = 3;
  input_.TabPre->setCurrentIndex(5);
  EXPECT_EQ(doc_.View.CurZaiNo, 7);
  input_.TabPre->setCurrentIndex(6);
  EXPECT_EQ(doc_.View.CurZaiNo, 0);
}

TEST_F(InputPagesTest, ElementAndTrapezoidPagesOfferTheNodes) {
  for (int i = 0; i < 4; ++i) AddNode("自由");
  ElementPage& elements = input_.Element();
  LoadPage& loads = input_.Load();
  // A short list with "3" chosen. Showing the page refills it with 0 to 200, and the choice has to
  // survive the refill, while the rotation angle is put back to 0.
  elements.ComboZaiNo->addItems({"0", "1", "2", "3"});
  elements.ComboZaiNo->setCurrentIndex(3);
  elements.TxtRotAng->setText("45");

  input_.TabPre->setCurrentIndex(4);
  const QStringList nodes{"1", "2", "3", "4"};
  for (QComboBox* list : {elements.ComboStNo, elements.ComboEndNo}) {
    EXPECT_EQ(Items(list), nodes);
    EXPECT_EQ(list->currentIndex(), 0);
  }
  ASSERT_EQ(elements.ComboZaiNo->count(), 201);
  EXPECT_EQ(elements.ComboZaiNo->itemText(0), "0");
  EXPECT_EQ(elements.ComboZaiNo->itemText(200), "200");
  EXPECT_EQ(elements.ComboZaiNo->currentText(), "3");
  EXPECT_EQ(elements.TxtRotAng->text(), "0");

  // The trapezoid lists select nothing; a display group that is on offers
  // only its nodes.
  doc_.Session.Settings.View.GroupDspOn = 1;
  // Marks nodes 2 and 4 as the group's. With a group on, an entry's position no longer gives the
  // node: entry 0 is node 2 here, so the number has to be read from the text.
  doc_.Session.Settings.View.GroupNodeIn[2] = doc_.Session.Settings.View.GroupNodeIn[4] = 1;
  input_.TabPre->setCurrentIndex(6);
  for (QComboBox* list : {loads.ComboTDStNo, loads.ComboTDEndNo}) {
    EXPECT_EQ(Items(list), (QStringList{"2", "4"}));
    EXPECT_EQ(list->currentIndex(), -1);
  }

  // Without nodes the lists stay empty and nothing is selected.
  doc_.Model.Model.Nodes.Count = 0;
  input_.TabPre->setCurrentIndex(4);
  EXPECT_EQ(elements.ComboStNo->count(), 0);
  EXPECT_EQ(elements.ComboEndNo->currentIndex(), -1);
  input_.TabPre->setCurrentIndex(6);
  EXPECT_EQ(loads.ComboTDStNo->count(), 0);
}

TEST_F(InputPagesTest, InputPageChangeSuspendsUndoAndEndsPictureEditing) {
  // The two switches differ on purpose: restoring both to one fixed value would fail, and only
  // putting back the saved pair passes.
  doc_.Session.Undo.UndoSwitches = {false, true};
  ShowInputPage(1);
  std::array<bool, 2> switchesAtCommit{};
  std::vector<int> modesClearedAtCommit;
  host_.onCall = [&](const std::string& call) {
    if (call == "Set_Txt_Spring 0") {
      switchesAtCommit = doc_.Session.Undo.UndoSwitches;
      modesClearedAtCommit = host_.clearedPictureModes;
      doc_.Session.Undo.UndoSwitches[0] = true;  // a row editor switches its recording on as it returns
    }
  };
  doc_.View.Pick.PickStep = 1;
  doc_.View.Pick.DragState = 2;

  input_.TabPre->setCurrentIndex(2);

  EXPECT_FALSE(switchesAtCommit[1]);
  // The callback switched the first one on during the commit. Restoring the pair after the
  // commits, not before, is what brings back {false, true}.
  EXPECT_EQ(doc_.Session.Undo.UndoSwitches, (std::array<bool, 2>{false, true}));
  // The three picture modes end before the commit, the first two once more
  // after it.
  EXPECT_EQ(modesClearedAtCommit, std::vector<int>{3});
  EXPECT_EQ(host_.clearedPictureModes, (std::vector<int>{3, 2}));
  EXPECT_EQ(doc_.View.Pick.PickStep, 0);
  EXPECT_EQ(doc_.View.Pick.DragState, 0);
}

TEST_F(InputPagesTest, SolvedPatternShowsItsResultsAfterTheChange) {
  doc_.Model.Model.Patterns.Current = 3;
  // Pattern 1 is solved but pattern 3 is the current one, so the first page change must show no
  // results.
  doc_.Model.Model.Patterns.Rec[1].Solved = 1;
  input_.TabPre->setCurrentIndex(2);
  EXPECT_EQ(Count("DspResultGrid"), 0);
  EXPECT_FALSE(doc_.Session.ResultShown);

  doc_.Model.Model.Patterns.Rec[3].Solved = 1;
  host_.calls.clear();
  input_.TabPre->setCurrentIndex(3);
  // The results come after the commit and before the grids and the picture, so the later redraws
  // already see the result state.
  EXPECT_EQ(host_.calls, (Calls{"Set_Txt_Kyousei 0", "DspResultGrid", "Dsp_Grid_All", "Dsp_Pic"}));
  EXPECT_TRUE(doc_.Session.ResultShown);
}

TEST_F(InputPagesTest, PageChangesAreRecordedForUndoOnlyWithoutResults) {
  QTabWidget* tabLoad = input_.Load().TabLoad;
  for (const int resultShown : {0, 1}) {
    SCOPED_TRACE(resultShown);
    doc_.Session.ResultShown = resultShown == 1;
    const int before = doc_.Session.Undo.UndoPos;
    // Picks an index other than the current one, for both tab widgets, because the same index
    // would signal nothing and record nothing. Two real changes give 2 entries without results and
    // 0 with them.
    input_.TabPre->setCurrentIndex(input_.TabPre->currentIndex() == 2 ? 3 : 2);
    tabLoad->setCurrentIndex(tabLoad->currentIndex() == 1 ? 2 : 1);
    EXPECT_EQ(doc_.Session.Undo.UndoPos - before, resultShown == 0 ? 2 : 0);
  }
}

TEST_F(InputPagesTest, LoadPageChangeCommitsTheFourLoadEditors) {
  std::vector<int> inUpdate;
  host_.onCall = [&](const std::string& call) {
    // A prefix test that catches the four load editors whatever the rest of the name, so four ones
    // mean that the update flag was up for each commit.
    if (call.rfind("Set_Txt_Load", 0) == 0) inUpdate.push_back(doc_.View.InUpdate);
  };
  input_.Load().TabLoad->setCurrentIndex(3);
  // Here the moment editor commits before the distributed one, while leaving the whole load page
  // commits them the other way round. Only the picture is redrawn, not the grids.
  EXPECT_EQ(host_.calls,
            (Calls{"Set_Txt_LoadF 0", "Set_Txt_LoadM 0", "Set_Txt_LoadD 0", "Set_Txt_LoadTD 0", "Dsp_Pic"}));
  EXPECT_EQ(inUpdate, (std::vector<int>{1, 1, 1, 1}));
  EXPECT_FALSE(doc_.View.InUpdate);
}

// One press of Escape: the state before it, the state after it and the calls it makes. A mode is
// also the index of its option button, and 0 means that no picking is under way. The two texts go
// into the member's start and end lists.
struct EscCase {
  const char* what;
  int elemMode, nodeMode, pickStep;
  const char* stNo;
  const char* endNo;
  // Expected afterwards.
  int elemModeAfter, nodeModeAfter, pickStepAfter;
  Calls calls;
};

TEST_F(InputPagesTest, EscapeStepsBackTheMemberAndNodePicking) {
  // Escape undoes one level at a time. With a pick under way (step 1) only the step falls to 0 and
  // the mode stays; with step 0 the mode itself ends. In member add mode, equal ends such as 5 and
  // 5 mark a half-made member, which is deleted by command 1, while 5 and 7 make a finished member
  // that is kept.
  const EscCase cases[] = {
      {"element add, first node picked", 2, 0, 1, "5", "5", 2, 0, 0, {}},
      {"element add, half-made element", 2, 0, 0, "5", "5", 0, 0, 0, {"BtnElemCmd 1"}},
      {"element add, different ends", 2, 0, 0, "5", "7", 0, 0, 0, {}},
      {"element delete mode", 3, 0, 0, "5", "5", 0, 0, 0, {}},
      {"node add, node placed", 0, 1, 1, "", "", 0, 1, 0, {"BtnNodeCmd 2", "Set_Txt_Setten 0"}},
      {"node add, nothing placed", 0, 1, 0, "", "", 0, 0, 0, {}},
      {"node move, node taken", 0, 2, 1, "", "", 0, 2, 0, {"Set_Txt_Setten 0"}},
      {"node move, nothing taken", 0, 2, 0, "", "", 0, 0, 0, {}},
      {"member and node picking at once", 4, 1, 0, "", "", 0, 0, 0, {}},
      {"nothing under way", 0, 0, 0, "", "", 0, 0, 0, {}},
  };
  ElementPage& elements = input_.Element();
  NodePage& nodes = input_.Node();
  for (const EscCase& c : cases) {
    SCOPED_TRACE(c.what);
    host_.calls.clear();
    if (c.elemMode > 0) elements.OptElemImg[c.elemMode]->setChecked(true);
    if (c.nodeMode > 0) nodes.OptNodeImg[c.nodeMode]->setChecked(true);
    // Written after the buttons are checked, so that whatever their handlers did to these fields
    // does not change the case's starting state.
    doc_.View.Pick.ElemPickMode = static_cast<std::int16_t>(c.elemMode);
    doc_.View.Pick.NodePickMode = static_cast<std::int16_t>(c.nodeMode);
    doc_.View.Pick.PickStep = static_cast<std::int16_t>(c.pickStep);
    doc_.View.Pick.MoveOrigin = {1500, -0.5, 0};
    // Reset for every case and above zero, so that both an entry left behind (4) and one taken
    // back too often (2) would show.
    doc_.Session.Undo.UndoPos = 3;
    doc_.Session.Undo.UndoFileCount = 1;
    // The model has no nodes, so the lists have no entry to select. A list that is not editable
    // ignores setEditText.
    elements.ComboStNo->setEditable(true);
    elements.ComboEndNo->setEditable(true);
    elements.ComboStNo->setEditText(c.stNo);
    elements.ComboEndNo->setEditText(c.endNo);

    input_.EscapePicking();

    EXPECT_EQ(doc_.View.Pick.ElemPickMode, c.elemModeAfter);
    EXPECT_EQ(doc_.View.Pick.NodePickMode, c.nodeModeAfter);
    EXPECT_EQ(doc_.View.Pick.PickStep, c.pickStepAfter);
    EXPECT_EQ(host_.calls, c.calls);
    // The deletion's undo entry is taken back: UNDO cannot restore it.
    EXPECT_EQ(doc_.Session.Undo.UndoPos, 3);
    EXPECT_EQ(doc_.Session.Undo.UndoFileCount, 1);
    // A cancelled move puts the starting point back into the position boxes before the node editor
    // commits, so the node returns to where it was taken. The boxes drop the leading zero, so -0.5
    // reads "-.5".
    if (c.nodeMode == 2 && c.pickStep == 1) {
      EXPECT_EQ(nodes.TxtPos[0]->text(), "1500");
      EXPECT_EQ(nodes.TxtPos[1]->text(), "-.5");
      EXPECT_EQ(nodes.TxtPos[2]->text(), "0");
    }
  }
}

TEST_F(InputPagesTest, EscapeTakesBackOnlyAnUndoEntryTheDeletionRecorded) {
  Element().deletionRecordsUndo = false;
  ElementPage& elements = input_.Element();
  elements.OptElemImg[2]->setChecked(true);
  // Already at the bottom of the history: lowering the position without checking that the deletion
  // recorded something would give -1.
  doc_.Session.Undo.UndoPos = 0;
  doc_.Session.Undo.UndoFileCount = 0;
  elements.ComboStNo->setEditable(true);
  elements.ComboEndNo->setEditable(true);
  elements.ComboStNo->setEditText("4");
  elements.ComboEndNo->setEditText("4");
  input_.EscapePicking();
  EXPECT_EQ(host_.calls, Calls{"BtnElemCmd 1"});
  EXPECT_EQ(doc_.Session.Undo.UndoPos, 0);
  EXPECT_EQ(doc_.Session.Undo.UndoFileCount, 0);
}

// The buttons of other parts' commands stand on the pages under their
// names; the pages run nothing of their own for them: each runs its
// declared command (see the window's command binding test).
TEST_F(InputPagesTest, CopyAndCheckButtonsAreThePagesButRunNothingThere) {
  // The number is the table's, not the page's or the button's place on it, and it is both the
  // array index and part of the control's name. The load page, for one, holds 13, 9, 2, 3, 4 and
  // 17.
  const std::pair<int, QPushButton*> copies[] = {
      {0, input_.Node().BtnCopyExcel[0]},       {10, input_.Spring().BtnCopyExcel[10]},
      {16, input_.Spring().BtnCopyExcel[16]},   {11, input_.ForcedDisplacement().BtnCopyExcel[11]},
      {12, input_.Joint().BtnCopyExcel[12]},    {1, input_.Element().BtnCopyExcel[1]},
      {15, input_.Material().BtnCopyExcel[15]}, {13, input_.Load().BtnCopyExcel[13]},
      {9, input_.Load().BtnCopyExcel[9]},       {2, input_.Load().BtnCopyExcel[2]},
      {3, input_.Load().BtnCopyExcel[3]},       {4, input_.Load().BtnCopyExcel[4]},
      {17, input_.Load().BtnCopyExcel[17]},     {18, input_.MassFlag().BtnCopyExcel[18]},
  };
  for (const auto& [index, button] : copies) {
    ASSERT_NE(button, nullptr) << index;
    EXPECT_EQ(button->objectName().toStdString(), "BtnCopyExcel(" + std::to_string(index) + ")");
    button->click();
  }
  EXPECT_EQ(input_.Element().BtnElemChk->objectName(), "BtnElemChk");
  input_.Element().BtnElemChk->click();
  EXPECT_TRUE(host_.calls.empty());
}

// The unit captions the input pages show, made here when the pages have
// no such control yet.
template <class W>
W* Caption(platform::FormKit& kit, QWidget* form, const char* name) {
  // Looks the name up first, so that a second control of the same name is not made. The result is
  // null when the control found is not a W.
  if (QWidget* existing = kit.FindControl(name)) return qobject_cast<W*>(existing);
  return kit.Make<W>(form, name, {0, 0, 600, 300});
}

TEST_F(InputPagesTest, UnitChangeConvertsWhatTheEditorsWroteBackAndShowsTheNewUnits) {
  doc_.Model.Model.Units = {0, 0, 0, 0};  // kgf, mm
  AddNode("自由");
  doc_.Model.Model.Nodes.Rec[1].X = 1000;
  MaterialRecord& mat = doc_.Model.Model.Materials.Rec[4];
  // Stale on purpose: if the conversion used this value and not the box's 21000, the modulus
  // checked below would come out far too small.
  mat.E = 1;  // the box holds a value typed since
  ShowInputPage(5);
  MaterialPage& page = input_.Material();
  page.GridZairyo->Model().SetLeftCol(4);
  page.TxtYang->setText("21000");
  page.TxtTuyosa[0]->setText("24");
  host_.calls.clear();  // the typing's own redraws
  int boxChanges = 0;
  // Connected after the typing, so the counter sees only changes made by the unit change itself.
  for (QLineEdit* box : {page.TxtYang, page.TxtTuyosa[0]}) {
    QObject::connect(box, &QLineEdit::textChanged, [&boxChanges] { ++boxChanges; });
  }
  auto* length = Caption<QLabel>(kit_, &form_, "LblPosTan(0)");
  auto* modulus = Caption<QLabel>(kit_, &form_, "LblYangTan");
  auto* strengths = Caption<QGroupBox>(kit_, &form_, "FrmKijunTuyosa");
  double xAtCommit = 0;
  host_.onCall = [&](const std::string& call) {
    if (call == "Set_Txt_Setten 0") xAtCommit = doc_.Model.Model.Nodes.Rec[1].X;
  };

  ASSERT_TRUE(input_.Change_Unit(UnitCodes{0, 3, 2, 1}));  // kN, m

  EXPECT_EQ(xAtCommit, 1000) << "the editors write back before the values are converted";
  EXPECT_EQ(doc_.Model.Model.Nodes.Rec[1].X, 1);
  // 21000 kgf/mm2 times 9.80665 is 205939.65 N/mm2, and 1 N/mm2 is 1000 kN/m2, which gives
  // 205939650. The strength goes the same way: 24 becomes 235.3596 and then 235359.6.
  EXPECT_EQ(doc_.Model.Model.Materials.Rec[4].E, 205939650);
  EXPECT_EQ(doc_.Model.Model.Materials.Rec[4].Strength[0], 235359.6);
  EXPECT_EQ(page.TxtYang->text(), "205939650");
  EXPECT_EQ(page.TxtTuyosa[0]->text(), "235359.6");
  // The boxes already show converted values when they are refreshed. A handler run by that refresh
  // would take them for new input.
  EXPECT_EQ(boxChanges, 0) << "the boxes are refreshed without running their handlers";
  EXPECT_EQ(length->text(), "(m)");
  EXPECT_EQ(modulus->text(), "(kN/m2)");
  EXPECT_EQ(strengths->title(), "基準強さ (kN/m2)");
  EXPECT_EQ(doc_.View.Grids.GridNode.TextMatrix(0, 1), "総変位δ(mm)");
  EXPECT_EQ(doc_.View.Grids.GridForce.TextMatrix(0, 4), "曲げ応力σyB(kPa)");
  EXPECT_EQ(doc_.View.Grids.GridSetuLoad.TextMatrix(0, 7), "総伝達ﾓｰﾒﾝﾄＴrＭ(kN･m)");
  EXPECT_EQ(doc_.View.ResultPages.MaxResultTitles[0], "最大曲げﾓｰﾒﾝﾄ(kN･m)");
  EXPECT_EQ(doc_.View.ResultPages.ZaiBetuTitles[6], "Ｙ軸最大せん断力(kN)");
  Calls expected{"Set_Txt_Setten 0",  "Set_Txt_Zenk 0",    "Set_Txt_Setugou 0", "Set_Txt_Spring 0",
                 "Set_Txt_RotSpring 0", "Set_Txt_LoadF 0",   "Set_Txt_LoadM 0",   "Set_Txt_LoadD 0",
                 "Set_Txt_Kyousei 0", "Set_Txt_LoadTD 0",  "Set_Txt_MassFlag 0", "DspResultGrid",
                 "Dsp_Grid_All"};
  // The eleven editors commit first, then the results and the grids are filled from the converted
  // model.
  EXPECT_EQ(host_.calls, expected);
  EXPECT_TRUE(doc_.Session.DataChanged);
  EXPECT_FALSE(doc_.View.InUpdate);
}

TEST_F(InputPagesTest, RefusedUnitChangeSaysWhyAndChangesNothing) {
  platform::ScriptedMessageBoxes boxes;
  doc_.Model.Model.Units = {0, 0, 0, 0};
  AddNode("自由");
  doc_.Model.Model.Nodes.Rec[1].X = 1000;
  // Near the largest double, about 1.8e308. A square metre holds 1e6 square millimetres, so the
  // converted modulus overflows and the change has to be refused.
  doc_.Model.Model.Materials.Rec[4].E = 1e308;
  auto* length = Caption<QLabel>(kit_, &form_, "LblPosTan(0)");
  length->setText("(mm)");
  // The node page is already the one shown; the call serves to clear the recordings.
  ShowInputPage(0);

  EXPECT_FALSE(input_.Change_Unit(UnitCodes{0, 2, 2, 0}));

  ASSERT_EQ(boxes.Shown().size(), 1u);
  EXPECT_EQ(boxes.Shown()[0].title, "単位変更");
  EXPECT_EQ(boxes.Shown()[0].icon, platform::MsgIcon::Warning);
  EXPECT_NE(boxes.Shown()[0].text.find("材料4の縦弾性係数"), std::string::npos) << boxes.Shown()[0].text;
  EXPECT_EQ(doc_.Model.Model.Units, (UnitCodes{0, 0, 0, 0}));
  // The coordinate alone would convert without trouble. It must stay at 1000 because one value
  // that cannot be converted refuses the whole change, leaving no mix of old and new units.
  EXPECT_EQ(doc_.Model.Model.Nodes.Rec[1].X, 1000);
  EXPECT_EQ(length->text(), "(mm)");
  EXPECT_EQ(std::count(host_.calls.begin(), host_.calls.end(), "Dsp_Grid_All"), 0);
  EXPECT_FALSE(doc_.Session.DataChanged);
}

// Each table's paste button stands beside its spreadsheet button. The paste
// commits every editor before it reads the model; the grids and the picture
// are drawn again once the pasted tables are in place.
TEST_F(InputPagesTest, PasteCommitsEveryEditorFirstAndRefillsFromThePastedTables) {
  for (int index = 0; index < kCopyExcelButtons; ++index) {
    QPushButton* paste = input_.BtnClipPaste[static_cast<std::size_t>(index)];
    QWidget* excel = kit_.FindControl("BtnCopyExcel(" + std::to_string(index) + ")");
    // These numbers have no paste button, and their places in the array hold null. A spreadsheet
    // button may still exist, as it does for 9 on the load page.
    if (index == 5 || index == 6 || index == 7 || index == 8 || index == 9 || index == 14) {
      EXPECT_EQ(paste, nullptr) << index;
      continue;
    }
    ASSERT_NE(paste, nullptr) << index;
    ASSERT_NE(excel, nullptr) << index;
    EXPECT_EQ(paste->objectName().toStdString(), "BtnClipPaste(" + std::to_string(index) + ")");
    EXPECT_EQ(paste->parentWidget(), excel->parentWidget()) << index;
  }

  AddNode("自由");
  doc_.Session.Undo.UndoSwitches[1] = false;  // records nothing: this test keeps no snapshot files
  platform::Clipboard::SetText(
      "節点No\tX座標(mm)\tY座標(mm)\tZ座標(mm)\t支持の種類\r\n1\t0\t0\t0\t全固定\r\n2\t0\t0\t3000\t自由\r\n");
  // The host appends a call before it runs the callback, so the last entry is the current call and
  // can be given the node count of that moment.
  host_.onCall = [this](const std::string& call) {
    host_.calls.back() = call + " / " + std::to_string(doc_.Model.Model.Nodes.Count);
  };
  platform::ScriptedMessageBoxes boxes;
  // The model has 1 node and the clipboard 2, so the paste asks before it goes on. The answer has
  // to be queued before the click, which does not return until the paste is over.
  boxes.QueueAnswer(platform::MsgAnswer::Yes);
  input_.BtnClipPaste[0]->click();

  // The suffix proves the order: the commits still see 1 node, the redraws see the 2 pasted ones.
  // A commit after the paste would read "/ 2" and could write old editor contents over the new
  // tables.
  const Calls expected = {"Set_Txt_Setten 0 / 1", "Set_Txt_Zenk 0 / 1",      "Set_Txt_Setugou 0 / 1",
                          "Set_Txt_Spring 0 / 1", "Set_Txt_RotSpring 0 / 1", "Set_Txt_LoadF 0 / 1",
                          "Set_Txt_LoadM 0 / 1",  "Set_Txt_LoadD 0 / 1",     "Set_Txt_Kyousei 0 / 1",
                          "Set_Txt_LoadTD 0 / 1", "Set_Txt_MassFlag 0 / 1",  "Dsp_Grid_All / 2",
                          "Dsp_Pic / 2"};
  EXPECT_EQ(host_.calls, expected);
  ASSERT_EQ(boxes.Shown().size(), 2u);
  EXPECT_EQ(boxes.Shown()[0].text, "節点数が異なりますが貼り付けを実行してもよろしいですか？");
  EXPECT_EQ(boxes.Shown()[1].text, "節点・支持条件データをクリップボードから貼り付けました．");
  EXPECT_EQ(doc_.Model.Model.Nodes.Rec[1].SupportKind, "全固定");
  EXPECT_EQ(doc_.Model.Model.Nodes.Rec[2].Z, 3000);
  EXPECT_TRUE(doc_.Session.DataChanged);
}

}  // namespace
}  // namespace frame

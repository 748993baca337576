// The input pages of the beam window headless: the row editors over every
// grid, the commands of the pages through their buttons, the paste from
// the clipboard, the pattern header and navigation, the material boxes.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include <array>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "beam/document/beam_model_ops.h"
#include "beam/export/clip_data.h"
#include "beam/input/beam_edits.h"
#include "beam/input/clip_texts.h"
#include "beam/input/node_commands.h"
#include "beam/input/pattern_commands.h"
#include "common/basic/string_functions.h"
#include "beam/ui/input/input_pages.h"
#include "beam/ui/input/load_page.h"
#include "beam/ui/input/material_page.h"
#include "beam/ui/input/move_page.h"
#include "beam/ui/input/node_page.h"
#include "platform/qt/clipboard.h"
#include "platform/qt/flex_grid.h"
#include "tests/beam/beam_test_models.h"
#include "tests/beam/ui/bolk_window_fixture.h"
#include "tests/support/user_input.h"

namespace beam {
namespace {

class BolkInputPagesTest : public BolkWindowTest {
 protected:
  void SetUp() override { ASSERT_TRUE(StartOnSample()); }
  InputPages& Input() { return window_->Input(); }
  void Click(const char* name) {
    auto* b = qobject_cast<QPushButton*>(window_->Control(name));
    ASSERT_NE(b, nullptr) << name;
    ASSERT_TRUE(b->isEnabled()) << name;
    b->click();
  }
  // Opens the editor of a grid on row as a click on the cell does.
  static void OpenOn(platform::FlexGridModel& grid, grid_edit::GridRowEditor& editor, int row, int col) {
    grid.SetCurrentCell(row, col);
    editor.Set(-1);
    ASSERT_TRUE(editor.IsOpen());
  }
};

TEST_F(BolkInputPagesTest, EveryGridOpensItsEditorOnItsRowAndLeavingItChangesNothing) {
  const BeamModel before = doc_->Model;
  struct Grid {
    int Page;
    platform::FlexGridModel& Model;
    grid_edit::GridRowEditor& Editor;
    QWidget* First;
  } grids[] = {
      {0, Input().Nodes().GridModel, Input().Nodes().Editor(), Input().Nodes().TxtPos},
      {1, Input().Materials().ElemModel, Input().Materials().Editor(), Input().Materials().ComboZaiNo},
      {2, Input().Loads().LoadModel, Input().Loads().PointEditor(), Input().Loads().TxtLoadF},
      {2, Input().Loads().TrapModel, Input().Loads().TrapEditor(), Input().Loads().ComboTDStNo},
      {3, Input().Moves().GridModel, Input().Moves().Editor(), Input().Moves().ComboMvBaseNo},
  };
  for (Grid& g : grids) {
    SCOPED_TRACE(g.Model.Name());
    window_->TabMain->setCurrentIndex(g.Page);
    ASSERT_GT(g.Model.Rows(), 0);
    // The grids have no heading row: the first row edits the first record.
    OpenOn(g.Model, g.Editor, 0, 1);
    EXPECT_EQ(g.Editor.Editor().EditKey(), 1);
    OpenOn(g.Model, g.Editor, g.Model.Rows() - 1, 1);
    EXPECT_FALSE(g.First->isHidden());
    EXPECT_EQ(g.Editor.Editor().EditKey(), g.Model.Rows());
    g.Editor.Set(0);
    EXPECT_FALSE(g.Editor.IsOpen());
    EXPECT_TRUE(g.First->isHidden());
  }
  EXPECT_EQ(doc_->Model, before);
  EXPECT_FALSE(doc_->Session.DataChanged);
}

TEST_F(BolkInputPagesTest, ANodeInsertedByItsButtonKeepsEveryPatternsLoadsAtTheirXAndUndoes) {
  window_->TabMain->setCurrentIndex(0);
  const double x3 = doc_->Model.Nodes.Rec[3].X;
  doc_->Model.Patterns.Rec[7].Loads.P[3] = 7;
  const BeamModel before = doc_->Model;
  NodePage& nodes = Input().Nodes();
  OpenOn(nodes.GridModel, nodes.Editor(), 2, 1);
  platform::ScriptedMessageBoxes boxes;
  Click("BtnNodeCmd(1)");
  ASSERT_EQ(doc_->Model.Nodes.Count, before.Nodes.Count + 1);
  EXPECT_EQ(doc_->Model.Nodes.Rec[4].X, x3);
  EXPECT_EQ(doc_->Model.Patterns.Rec[7].Loads.P[4], 7);
  EXPECT_EQ(doc_->Model.Patterns.Rec[7].Loads.P[3], 0);
  EXPECT_TRUE(doc_->Session.DataChanged);
  EXPECT_EQ(nodes.GridModel.Rows(), doc_->Model.Nodes.Count);
  EXPECT_EQ(nodes.LblNodeCnt->text().toStdString(), std::to_string(doc_->Model.Nodes.Count));
  // The command is one undo step.
  Click("BtnUndoRedo(0)");
  EXPECT_EQ(doc_->Model.Nodes, before.Nodes);
  EXPECT_EQ(doc_->Model.Patterns.Rec[7].Loads.P[3], 7);
}

// A node added and given the X of another node by a slip, through the
// node page's buttons and real keys: the order check removes it with one
// message and the distributed load stays over the X it had (0 to 16000),
// now on the renumbered nodes; the node at the repeated X takes the values
// of the last node that had it, the added copy of the free end. Enter in
// the added row's X box adds no second node at that X; Enter after an X of
// its own appends the next row as before.
TEST_F(BolkInputPagesTest, ANodeAddedAtAnotherNodesXGoesWithOneMessageAndTheLoadsKeepTheirX) {
  struct Slip {
    const char* typed;
    bool enter;
    std::vector<double> xs;  // the nodes after the update
  } slips[] = {
      {"6000", false, {0, 6000, 14000, 16000}},
      {"6000", true, {0, 6000, 14000, 16000}},
      {"10000", true, {0, 6000, 10000, 14000, 16000}},
  };
  for (const Slip& slip : slips) {
    SCOPED_TRACE(std::string(slip.typed) + (slip.enter ? " Enter" : ""));
    BeamModel m = test::MakeBeam({{0, kSupportPinned}, {6000, kSupportPinned}, {14000, kSupportPinned}, {16000, kSupportFree}});
    m.Nodes.Rec[2].Mass = 250;
    test::UniformLoad(m, 1, 4, 15);
    doc_->Model = m;
    window_->DspGridNode();
    window_->TabMain->setCurrentIndex(0);
    NodePage& nodes = Input().Nodes();
    ASSERT_FALSE(nodes.Editor().IsOpen());
    platform::ScriptedMessageBoxes boxes;
    QTest::mouseClick(nodes.BtnNodeCmd[0], Qt::LeftButton);
    ASSERT_TRUE(nodes.Editor().IsOpen());
    ASSERT_EQ(doc_->Model.Nodes.Count, 5);
    testsupport::TypeOver(nodes.TxtPos, slip.typed);
    ASSERT_EQ(doc_->Model.Nodes.Rec[5].X, std::stod(slip.typed));
    if (slip.enter) {
      testsupport::PressKey(nodes.TxtPos, Qt::Key_Return);
      // At most the one slip beside the node that had the X.
      int atX = 0;
      for (int i = 1; i <= doc_->Model.Nodes.Count; ++i) atX += doc_->Model.Nodes.Rec[i].X == std::stod(slip.typed);
      EXPECT_LE(atX, 2);
    }
    QTest::mouseClick(nodes.BtnNodeCmd[3], Qt::LeftButton);

    const BeamNodeTable& after = doc_->Model.Nodes;
    std::vector<double> xs;
    for (int i = 1; i <= after.Count; ++i) xs.push_back(after.Rec[i].X);
    EXPECT_EQ(xs, slip.xs);
    const bool duplicate = std::string(slip.typed) == "6000";
    ASSERT_EQ(boxes.Shown().size(), 1u) << "one message for the one slip";
    EXPECT_EQ(boxes.Shown()[0].text, kDuplicateNodeMessage);
    EXPECT_EQ(boxes.Shown()[0].title, kDuplicateNodeTitle);
    EXPECT_EQ(nodes.GridModel.Rows(), after.Count);
    if (duplicate) {
      // The values of the added copy of node 4, which had the X last.
      EXPECT_EQ(after.Rec[2].SupportKind, kSupportFree);
      EXPECT_EQ(after.Rec[2].Mass, 0);
    }
    const int last = after.Count;
    for (const BeamLoadSet* loads : {&doc_->Model.LoadWork, &doc_->Model.Patterns.Rec[1].Loads}) {
      ASSERT_EQ(loads->TrapCount, 1);
      const BeamTrapLoad& t = loads->Trap[1];
      EXPECT_EQ(t.StartNode, 1);
      EXPECT_EQ(t.EndNode, last);
      EXPECT_EQ(t.StartX, 0);
      EXPECT_EQ(t.EndX, 16000);
      EXPECT_EQ(t.StartValue, 15);
      EXPECT_EQ(t.EndValue, 15);
    }
  }
}

TEST_F(BolkInputPagesTest, APasteFromTheClipboardTakesTheTableOrRefusesAndChangesNothing) {
  BeamModel edited = doc_->Model;
  edited.Nodes.Rec[2].X += 0.25;
  edited.Nodes.Rec[2].Mass = 42;
  platform::Clipboard::SetText(MakeClipData(edited, ClipLayout::Nodes));
  {
    platform::ScriptedMessageBoxes boxes;
    Click("BtnClipPaste(0)");
    ASSERT_EQ(boxes.Shown().size(), 1u);
    EXPECT_EQ(boxes.Shown()[0].title, "貼り付け");
  }
  EXPECT_EQ(doc_->Model.Nodes.Rec[2].X, edited.Nodes.Rec[2].X);
  EXPECT_EQ(doc_->Model.Nodes.Rec[2].Mass, 42);
  EXPECT_EQ(basic::Trim(Input().Nodes().GridModel.TextMatrix(1, 4)), "42");
  const BeamModel pasted = doc_->Model;
  platform::Clipboard::SetText("節点No\tＸ座標\t支持の種類\r\n1\tabc\t自由\r\n");
  {
    platform::ScriptedMessageBoxes boxes;
    Click("BtnClipPaste(0)");
    ASSERT_EQ(boxes.Shown().size(), 1u);
    EXPECT_EQ(boxes.Shown()[0].icon, platform::MsgIcon::Warning);
  }
  EXPECT_EQ(doc_->Model, pasted);
}

TEST_F(BolkInputPagesTest, ThePatternHeaderRefusesACommaAndTheButtonsMoveBetweenPatterns) {
  window_->TabMain->setCurrentIndex(2);
  LoadPage& loads = Input().Loads();
  const std::string name = doc_->Model.Patterns.Rec[1].Name;
  {
    platform::ScriptedMessageBoxes boxes;
    loads.TxtPLoadName->setText(QString::fromStdString(name + ",x"));
    EXPECT_EQ(boxes.Shown().size(), 1u);
  }
  EXPECT_EQ(doc_->Model.Patterns.Rec[1].Name, name);
  EXPECT_EQ(loads.TxtPLoadName->text().toStdString(), name);
  EXPECT_FALSE(doc_->Session.DataChanged);
  loads.TxtPLoadName->setText("積載荷重");
  EXPECT_EQ(doc_->Model.Patterns.Rec[1].Name, "積載荷重");
  EXPECT_TRUE(doc_->Session.DataChanged);
  EXPECT_EQ(loads.ComboPLoad->itemText(0).toStdString(), PatternListItem(1, "積載荷重"));
  // The next pattern, then the last and the first.
  const BeamLoadSet first = doc_->Model.LoadWork;
  Click("BtnScrollPLoad(3)");
  EXPECT_EQ(doc_->Model.Patterns.Current, 2);
  EXPECT_EQ(doc_->Model.Patterns.Rec[1].Loads, first);
  EXPECT_EQ(doc_->Model.LoadWork, doc_->Model.Patterns.Rec[2].Loads);
  EXPECT_EQ(loads.TxtPLoadName->text().toStdString(), doc_->Model.Patterns.Rec[2].Name);
  Click("BtnScrollPLoad(5)");
  EXPECT_EQ(doc_->Model.Patterns.Current, kMaxLoadPatterns);
  Click("BtnScrollPLoad(0)");
  EXPECT_EQ(doc_->Model.Patterns.Current, 1);
  EXPECT_EQ(doc_->Model.LoadWork, first);
}

TEST_F(BolkInputPagesTest, TheHeaderEditsAndASwitchToAPatternWithoutResultsAreUndoneOneByOne) {
  window_->TabMain->setCurrentIndex(InputPages::kLoadPage);
  LoadPage& loads = Input().Loads();
  const BeamLoadPattern first = doc_->Model.Patterns.Rec[1];
  ASSERT_EQ(first.SafetyClass, 0);
  loads.TxtPLoadName->setText("積載");
  loads.TxtGV->setText("1.5");
  loads.ChkPloadSafeRateID->click();
  ASSERT_EQ(doc_->Model.Patterns.Rec[1].Name, "積載(短期)");
  ASSERT_EQ(doc_->Model.Patterns.Current, 1);
  // A switch to a pattern without results changes the data shown.
  doc_->Session.DataChanged = false;
  Click("BtnScrollPLoad(3)");
  ASSERT_EQ(doc_->Model.Patterns.Current, 2);
  EXPECT_TRUE(doc_->Session.DataChanged);

  struct Step {
    int pattern;
    std::string name;
    double gv;
    std::int16_t safetyClass;
  };
  // Newest first: the switch, the class (with the name it marked), the
  // factor, the name.
  const Step undone[] = {{1, "積載(短期)", 1.5, 1}, {1, "積載", 1.5, 0}, {1, "積載", first.GV, 0}, {1, first.Name, first.GV, 0}};
  for (const Step& s : undone) {
    SCOPED_TRACE(s.name);
    Click("BtnUndoRedo(0)");
    EXPECT_EQ(window_->TabMain->currentIndex(), InputPages::kLoadPage);
    EXPECT_EQ(doc_->Model.Patterns.Current, s.pattern);
    const BeamLoadPattern& p = doc_->Model.Patterns.Rec[1];
    EXPECT_EQ(p.Name, s.name);
    EXPECT_EQ(p.GV, s.gv);
    EXPECT_EQ(p.SafetyClass, s.safetyClass);
    EXPECT_EQ(loads.TxtPLoadName->text().toStdString(), s.name);
    EXPECT_EQ(loads.ChkPloadSafeRateID->isChecked(), s.safetyClass == 1);
  }
  for (int i = 0; i < 4; ++i) Click("BtnUndoRedo(1)");
  EXPECT_EQ(doc_->Model.Patterns.Current, 2);
  EXPECT_EQ(doc_->Model.Patterns.Rec[1].Name, "積載(短期)");
  EXPECT_EQ(doc_->Model.Patterns.Rec[1].GV, 1.5);
  EXPECT_EQ(doc_->Model.Patterns.Rec[1].SafetyClass, 1);
}

TEST_F(BolkInputPagesTest, TheNameTheFactorAndTheFlagTakeOnlyTheKeysTheyCanHold) {
  window_->TabMain->setCurrentIndex(InputPages::kLoadPage);
  LoadPage& loads = Input().Loads();
  loads.TxtPLoadName->setFocus();
  testsupport::TypeOver(loads.TxtPLoadName, "A/B\\C:*?<>|,!，\"D");
  EXPECT_EQ(loads.TxtPLoadName->text(), "ABCD");
  EXPECT_EQ(doc_->Model.Patterns.Rec[1].Name, "ABCD");
  // The factor: a number's keys; a new factor shows the masses it weighs.
  doc_->Session.Settings.ImgSet.ChkMass = 0;
  testsupport::TypeOver(loads.TxtGV, "x1.2y");
  EXPECT_EQ(loads.TxtGV->text(), "1.2");
  EXPECT_EQ(doc_->Model.Patterns.Rec[1].GV, 1.2);
  EXPECT_EQ(doc_->Session.Settings.ImgSet.ChkMass, 1);

  // The flag of a node: a letter, upper or lower case.
  window_->TabMain->setCurrentIndex(InputPages::kNodePage);
  NodePage& nodes = Input().Nodes();
  OpenOn(nodes.GridModel, nodes.Editor(), 0, 5);
  QLineEdit* flag = nodes.ComboFlag->lineEdit();
  ASSERT_NE(flag, nullptr);
  flag->clear();
  testsupport::TypeKeys(flag, "1-c");
  EXPECT_EQ(nodes.ComboFlag->currentText(), "c");
  nodes.Editor().Set(0);
  EXPECT_EQ(doc_->Model.Nodes.Rec[1].Flag, "c");
}

TEST_F(BolkInputPagesTest, AMaterialsModulusMakesEveryPatternStaleAndKeepsWhatWasTyped) {
  window_->TabMain->setCurrentIndex(1);
  for (int p = 1; p <= kMaxLoadPatterns; ++p) doc_->Model.Patterns.Rec[p].ClcFlag = 1;
  doc_->Session.ResultShown = true;
  MaterialPage& m = Input().Materials();
  m.ComboZaiScroll->setCurrentIndex(0);
  m.TxtYang->setText("205123456.789");
  EXPECT_EQ(doc_->Model.Materials.Rec[1].E, 205123456.789);
  for (int p = 1; p <= kMaxLoadPatterns; ++p) EXPECT_EQ(doc_->Model.Patterns.Rec[p].ClcFlag, 0) << p;
  EXPECT_FALSE(doc_->Session.ResultShown);
  EXPECT_TRUE(doc_->Session.DataChanged);
  // Showing the material again does not cut E to the digits shown.
  m.ShowMaterial();
  window_->DspGridNode();
  EXPECT_EQ(doc_->Model.Materials.Rec[1].E, 205123456.789);
}

TEST_F(BolkInputPagesTest, UndoAndRedoPutATypedValueBackThroughItsRowEditor) {
  const double x2 = doc_->Model.Nodes.Rec[2].X;
  const double load = doc_->Model.LoadWork.P[3];
  window_->TabMain->setCurrentIndex(0);
  NodePage& nodes = Input().Nodes();
  OpenOn(nodes.GridModel, nodes.Editor(), 1, 1);
  nodes.TxtPos->setText("4.25");
  nodes.Editor().Set(0);
  window_->TabMain->setCurrentIndex(2);
  LoadPage& loads = Input().Loads();
  OpenOn(loads.LoadModel, loads.PointEditor(), 2, 1);
  loads.TxtLoadF->setText("12.5");
  loads.PointEditor().Set(0);
  ASSERT_EQ(doc_->Model.Nodes.Rec[2].X, 4.25);
  ASSERT_EQ(doc_->Model.LoadWork.P[3], 12.5);
  // Each undo takes back one edit, newest first, in its own page and row.
  Click("BtnUndoRedo(0)");
  EXPECT_EQ(doc_->Model.LoadWork.P[3], load);
  EXPECT_EQ(doc_->Model.Patterns.Rec[1].Loads.P[3], load);
  EXPECT_EQ(doc_->Model.Nodes.Rec[2].X, 4.25);
  // (the page change between the two edits is an undo step of its own)
  while (doc_->Model.Nodes.Rec[2].X == 4.25 && window_->Control("BtnUndoRedo(0)")->isEnabled()) Click("BtnUndoRedo(0)");
  EXPECT_EQ(doc_->Model.Nodes.Rec[2].X, x2);
  EXPECT_EQ(window_->TabMain->currentIndex(), 0);
  // Redo puts the X back.
  Click("BtnUndoRedo(1)");
  EXPECT_EQ(doc_->Model.Nodes.Rec[2].X, 4.25);
}

std::vector<double> NodeXs(const BeamModel& m) {
  std::vector<double> xs;
  for (int i = 1; i <= m.Nodes.Count; ++i) xs.push_back(m.Nodes.Rec[i].X);
  return xs;
}

// A node command is one undo step with the edits of the row it commits:
// node 3's X typed from 12 to 4, then update (which sorts), add, insert or
// delete; one UNDO gives back the nodes as they were before the X was
// typed, in their order, one REDO the nodes the command left.
TEST_F(BolkInputPagesTest, ANodeCommandAndTheRowItCommitsAreOneUndoStep) {
  const double xs[] = {0, 5, 12, 16, 17.5};
  doc_->Model.Nodes.Count = 5;
  for (int i = 1; i <= 5; ++i) {
    doc_->Model.Nodes.Rec[i].X = xs[i - 1];
    doc_->Model.Nodes.Rec[i].SupportKind = i < 5 ? kSupportPinned : kSupportFree;
  }
  doc_->Model.LoadWork.TrapCount = 0;
  StoreLoadWork(doc_->Model);
  window_->DspGridNode();
  const BeamNodeTable before = doc_->Model.Nodes;
  const struct {
    int index;
    std::vector<double> after;
  } cases[] = {
      {3, {0, 4, 5, 16, 17.5}},         // 更新: committed and sorted
      {0, {0, 5, 4, 16, 17.5, 4}},      // 追加: a copy of the row at the end
      {1, {0, 5, 4.5, 4, 16, 17.5}},    // 挿入: before node 3, halfway
      {2, {0, 5, 16, 17.5}},            // 削除: node 3 goes
  };
  window_->TabMain->setCurrentIndex(0);
  NodePage& nodes = Input().Nodes();
  platform::ScriptedMessageBoxes boxes;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.index);
    ASSERT_EQ(doc_->Model.Nodes, before);
    OpenOn(nodes.GridModel, nodes.Editor(), 2, 1);
    testsupport::TypeOver(nodes.TxtPos, "4");
    ASSERT_EQ(doc_->Model.Nodes.Rec[3].X, 4);
    Click(("BtnNodeCmd(" + std::to_string(c.index) + ")").c_str());
    EXPECT_EQ(NodeXs(doc_->Model), c.after);
    Click("BtnUndoRedo(0)");
    EXPECT_EQ(doc_->Model.Nodes, before);
    EXPECT_EQ(nodes.GridModel.Rows(), 5);
    Click("BtnUndoRedo(1)");
    EXPECT_EQ(NodeXs(doc_->Model), c.after);
    Click("BtnUndoRedo(0)");
    ASSERT_EQ(doc_->Model.Nodes, before);
    nodes.Editor().Set(0);
  }
  EXPECT_TRUE(boxes.Shown().empty());
}

// The same for the moving conditions' commands: a distance typed into the
// open row and a command; one UNDO gives back the conditions as they were
// before the distance was typed, one REDO what the command left.
TEST_F(BolkInputPagesTest, AMovingConditionCommandAndTheRowItCommitsAreOneUndoStep) {
  ASSERT_GE(doc_->Model.MoveNodes.Count, 2);
  window_->TabMain->setCurrentIndex(3);
  MovePage& moves = Input().Moves();
  const MoveNodeTable before = doc_->Model.MoveNodes;
  const int count = before.Count;
  platform::ScriptedMessageBoxes boxes;
  for (const int index : {3, 0, 1, 2}) {
    SCOPED_TRACE(index);
    ASSERT_EQ(doc_->Model.MoveNodes, before);
    OpenOn(moves.GridModel, moves.Editor(), 1, 2);
    testsupport::TypeOver(moves.TxtMvNodePos, "0.75");
    ASSERT_EQ(doc_->Model.MoveNodes.Rec[2].Distance, 0.75);
    Click(("BtnMvNodeCmd(" + std::to_string(index) + ")").c_str());
    const MoveNodeTable after = doc_->Model.MoveNodes;
    EXPECT_EQ(after.Count, index == 0 || index == 1 ? count + 1 : index == 2 ? count - 1 : count);
    Click("BtnUndoRedo(0)");
    EXPECT_EQ(doc_->Model.MoveNodes, before);
    Click("BtnUndoRedo(1)");
    EXPECT_EQ(doc_->Model.MoveNodes, after);
    Click("BtnUndoRedo(0)");
    ASSERT_EQ(doc_->Model.MoveNodes, before);
    moves.Editor().Set(0);
  }
  EXPECT_TRUE(boxes.Shown().empty());
}

TEST_F(BolkInputPagesTest, TheMergeMakesTheCalculationRowsTheNodesCalculatesAgainAndUndoes) {
  ASSERT_GT(doc_->Model.MoveNodes.Count, 0);
  const BeamModel before = doc_->Model;
  platform::ScriptedMessageBoxes boxes;
  window_->Calc().BtnClc_Click();
  ASSERT_TRUE(doc_->Session.ResultShown);
  const int rows = doc_->Model.Results.RowCount;
  window_->TabMain->setCurrentIndex(Bolk::kResultTab);
  Click("BtnMarge");
  EXPECT_EQ(doc_->Model.MoveNodes.Count, 0);
  EXPECT_EQ(doc_->Model.Nodes.Count, rows);
  EXPECT_GT(doc_->Model.Patterns.Rec[doc_->Model.Patterns.Current].ClcFlag, 0) << "calculated again";
  EXPECT_FALSE(window_->Control("BtnMarge")->isEnabled());
  EXPECT_TRUE(doc_->Session.DataChanged);
  // One undo step takes it back.
  Click("BtnUndoRedo(0)");
  EXPECT_EQ(doc_->Model.Nodes, before.Nodes);
  EXPECT_EQ(doc_->Model.MoveNodes, before.MoveNodes);
}

// ---- a three-span beam typed from scratch -----------------------------------------

// The deflection at x of a simply supported beam of length l under a unit
// load at a (downward), from the elastic line.
double UnitDeflection(double x, double a, double l, double ei) {
  if (x > a) std::swap(x, a);
  const double b = l - a;
  return b * x * (l * l - b * b - x * x) / (6 * ei * l);
}

TEST_F(BolkInputPagesTest, AThreeSpanBeamTypedFromScratchCalculatesSavesAndReadsBackAsTyped) {
  window_->InitBolkData();
  window_->DspGridNode();
  ASSERT_EQ(doc_->Model.Nodes.Count, 0);
  platform::ScriptedMessageBoxes boxes;
  // Nodes every 3 m; the supports at 0, 6 and 18, a spring at 12.
  const double xs[] = {0, 3, 6, 9, 12, 15, 18};
  const char* kinds[] = {kSupportPinned, kSupportFree, kSupportPinned, kSupportFree,
                         kSupportSpring, kSupportFree, kSupportPinned};
  const double k = 2000;
  window_->TabMain->setCurrentIndex(0);
  NodePage& nodes = Input().Nodes();
  for (int i = 0; i < 7; ++i) {
    Click("BtnNodeCmd(0)");
    ASSERT_TRUE(nodes.Editor().IsOpen());
    ASSERT_EQ(nodes.Editor().Editor().EditKey(), i + 1);
    nodes.TxtPos->setText(QString::number(xs[i]));
    nodes.ComboSup->setCurrentText(kinds[i]);
    if (kinds[i] == std::string(kSupportSpring)) nodes.TxtBaneK->setText(QString::number(k));
  }
  Click("BtnNodeCmd(3)");
  ASSERT_EQ(doc_->Model.Nodes.Count, 7);
  EXPECT_EQ(doc_->Model.Nodes.Rec[5].SupportKind, kSupportSpring);
  EXPECT_EQ(doc_->Model.Nodes.Rec[5].SpringK, k);

  // The material: E typed, a pipe of 267.4 x 6.6 from the section dialog.
  window_->TabMain->setCurrentIndex(1);
  MaterialPage& materials = Input().Materials();
  // The shipped section shapes, staged as code page 932 as the program
  // folder holds them.
  const fs::path library = Root() / "Zairyo12";
  fs::create_directories(library);
  for (const char* shape : {"PIPE.CSV", "ROUNDBAR.CSV", "FLATBAR.CSV"}) {
    const std::string from = testsupport::SourceDir() + "/common/program_folder/files/Zairyo12/" + shape;
    std::ifstream in(from, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    textfile::WriteLines((library / shape).string(), textfile::SplitLines(text));
  }
  materials.ShowSectionFolders({"付属断面"}, {library.string() + "/"});
  materials.ComboZaiScroll->setCurrentIndex(0);
  materials.TxtYang->setText("205000000");
  {
    platform::ScriptedModalDialogs dialogs;
    dialogs.Queue([](QDialog& d) {
      auto* kind = d.findChild<QComboBox*>("ComboKind");
      ASSERT_NE(kind, nullptr);
      const int pipe = kind->findText("鋼管");
      ASSERT_GE(pipe, 0);
      kind->setCurrentIndex(pipe);
      auto* size = d.findChild<QComboBox*>("ComboSize");
      size->setCurrentIndex(size->findText("任意"));
      d.findChild<QLineEdit*>("TxtSunpo(0)")->setText("267.4");
      d.findChild<QLineEdit*>("TxtSunpo(1)")->setText("6.6");
      d.findChild<QPushButton*>("BtnOK")->click();
    });
    Click("BtnZaiSele");
    ASSERT_EQ(dialogs.PendingActions(), 0u);
  }
  const BeamMaterial& mat = doc_->Model.Materials.Rec[1];
  EXPECT_EQ(mat.SectionName, "鋼管");
  EXPECT_EQ(mat.Size, "φ267.4xt6.6");
  // The sections are held in mm: (D^4 - d^4) pi / 64.
  const double pipeI = (std::pow(267.4, 4) - std::pow(267.4 - 13.2, 4)) * 3.14159265358979 / 64;
  EXPECT_NEAR(mat.I, pipeI, pipeI * 1e-12);
  ASSERT_EQ(doc_->Model.Units.Length, 2);  // m, as the sample has it

  // Pattern 1: 100 kN at every mid-span, no self weight; pattern 2 a
  // trapezoidal load over the first two spans.
  window_->TabMain->setCurrentIndex(2);
  LoadPage& loads = Input().Loads();
  loads.TxtGV->setText("0");
  for (int row : {1, 3, 5}) {
    OpenOn(loads.LoadModel, loads.PointEditor(), row, 1);
    loads.TxtLoadF->setText("100");
  }
  loads.PointEditor().Set(0);
  Click("BtnScrollPLoad(3)");
  ASSERT_EQ(doc_->Model.Patterns.Current, 2);
  loads.TxtPLoadName->setText("台形荷重");
  Click("BtnLoadTDCmd(0)");
  ASSERT_TRUE(loads.TrapEditor().IsOpen());
  loads.ComboTDEndNo->setCurrentText("3");
  loads.TxtLoadTDSt->setText("5");
  loads.TxtLoadTDEnd->setText("10");
  loads.TrapEditor().Set(0);
  EXPECT_EQ(doc_->Model.LoadWork.Trap[1], (BeamTrapLoad{1, 3, 5, 10, 0, 6}));
  Click("BtnScrollPLoad(0)");
  ASSERT_EQ(doc_->Model.Patterns.Current, 1);
  EXPECT_EQ(doc_->Model.Patterns.Rec[2].Loads.TrapCount, 1);

  // A moving group: a mass 1.5 m from base point 1 at 0.5, no loads.
  window_->TabMain->setCurrentIndex(3);
  MovePage& moves = Input().Moves();
  moves.TxtMvBaseX[0]->setText("0.5");
  Click("BtnMvNodeCmd(0)");
  ASSERT_TRUE(moves.Editor().IsOpen());
  moves.TxtMvNodePos->setText("1.5");
  moves.TxtMvMass->setText("10");
  moves.Editor().Set(0);
  ASSERT_EQ(doc_->Model.MoveNodes.Count, 1);
  EXPECT_EQ(doc_->Model.MoveNodes.Rec[1].Distance, 1.5);

  // Calculated: the deflections agree with the elastic line of the
  // continuous beam (point loads at nodes: exact to round-off).
  window_->TabMain->setCurrentIndex(0);
  window_->Calc().BtnClc_Click();
  ASSERT_GT(doc_->Model.Patterns.Rec[1].ClcFlag, 0);
  const double ei = mat.E * mat.I * 1e-12, l = 18;  // kN/m2 and m4
  const auto free = [&](double x) {
    return 100 * (UnitDeflection(x, 3, l, ei) + UnitDeflection(x, 9, l, ei) + UnitDeflection(x, 15, l, ei));
  };
  // δ(6) = 0 and δ(12) = R2 / k for the reactions R1 at 6 and R2 at 12.
  const double a11 = UnitDeflection(6, 6, l, ei), a12 = UnitDeflection(6, 12, l, ei);
  const double a21 = UnitDeflection(12, 6, l, ei), a22 = UnitDeflection(12, 12, l, ei) + 1 / k;
  const double det = a11 * a22 - a12 * a21;
  const double r1 = (free(6) * a22 - a12 * free(12)) / det;
  const double r2 = (a11 * free(12) - a21 * free(6)) / det;
  const auto closed = [&](double x) {
    return free(x) - r1 * UnitDeflection(x, 6, l, ei) - r2 * UnitDeflection(x, 12, l, ei);
  };
  int checked = 0;
  for (int row = 1; row <= doc_->Model.Results.RowCount; ++row) {
    const double x = doc_->Model.Results.Rows[static_cast<std::size_t>(row)].X;
    SCOPED_TRACE(x);
    EXPECT_NEAR(test::Deflection(doc_->Model, row), closed(x), std::abs(closed(9)) * 1e-9);
    ++checked;
  }
  EXPECT_EQ(checked, 8);  // the seven nodes and the moving condition

  // Saved and read back: every table as it was typed.
  const BeamModel typed = doc_->Model;
  {
    platform::ScriptedFileDialogs files;
    files.QueuePath(Data("typed.ZB12").string());
    window_->Files().BtnSave_Click();
  }
  ASSERT_TRUE(fs::exists(Data("typed.ZB12")));
  ASSERT_FALSE(doc_->Session.DataChanged);
  window_->InitBolkData();
  {
    platform::ScriptedFileDialogs files;
    files.QueuePath(Data("typed.ZB12").string());
    window_->Files().BtnRead_Click();
  }
  EXPECT_EQ(doc_->Model.Nodes, typed.Nodes);
  for (int j = 1; j <= kMaxMaterials; ++j) {
    const BeamMaterial& a = doc_->Model.Materials.Rec[j];
    const BeamMaterial& b = typed.Materials.Rec[j];
    SCOPED_TRACE(j);
    EXPECT_EQ(a.Name, b.Name);
    EXPECT_EQ(a.Grade, b.Grade);
    EXPECT_EQ(a.E, b.E);
    EXPECT_EQ(a.SectionName, b.SectionName);
    EXPECT_EQ(a.Size, b.Size);
    // The data file keeps numbers to 15 significant digits (as every value
    // typed comes back); the section values the dialog computes keep those.
    for (auto [x, y] : {std::pair{a.A, b.A}, {a.As, b.As}, {a.I, b.I}, {a.Z, b.Z}, {a.Ix, b.Ix}, {a.Iy, b.Iy},
                        {a.Zx, b.Zx}, {a.Zy, b.Zy}, {a.Ie, b.Ie}, {a.Ax, b.Ax}, {a.Ay, b.Ay}}) {
      EXPECT_NEAR(x, y, std::abs(y) * 1e-14);
    }
    EXPECT_EQ(a.Orientation, b.Orientation);
    EXPECT_EQ(a.Density, b.Density);
    EXPECT_EQ(a.BendingStrength, b.BendingStrength);
    EXPECT_EQ(a.ShearStrength, b.ShearStrength);
  }
  EXPECT_EQ(doc_->Model.Materials.GroupName, typed.Materials.GroupName);
  EXPECT_EQ(doc_->Model.Materials.Current, typed.Materials.Current);
  EXPECT_EQ(doc_->Model.MoveNodes, typed.MoveNodes);
  EXPECT_EQ(doc_->Model.Units, typed.Units);
  for (int p = 1; p <= kMaxLoadPatterns; ++p) {
    SCOPED_TRACE(p);
    EXPECT_EQ(doc_->Model.Patterns.Rec[p].Name, typed.Patterns.Rec[p].Name);
    EXPECT_EQ(doc_->Model.Patterns.Rec[p].GV, typed.Patterns.Rec[p].GV);
    EXPECT_EQ(doc_->Model.Patterns.Rec[p].Loads, typed.Patterns.Rec[p].Loads);
  }
}

// An entry of each kind goes back where it was recorded: UNDO shows its
// page, opens its row and puts its old text into its control, whose own
// change handling stores it.
TEST_F(BolkInputPagesTest, UndoPutsEachKindBackIntoItsOwnControl) {
  struct Case {
    UndoKind kind;
    int index;
    const char* old;
    int page;
    std::function<bool()> stored;
  } cases[] = {
      {UndoKind::NodeX, 2, "3.5", InputPages::kNodePage, [&] { return doc_->Model.Nodes.Rec[2].X == 3.5; }},
      {UndoKind::Mass, 2, "250", InputPages::kNodePage, [&] { return doc_->Model.Nodes.Rec[2].Mass == 250; }},
      {UndoKind::PatternName, 1, "旧名称", InputPages::kLoadPage,
       [&] { return doc_->Model.Patterns.Rec[1].Name == "旧名称"; }},
      {UndoKind::Gravity, 1, "1.5", InputPages::kLoadPage, [&] { return doc_->Model.Patterns.Rec[1].GV == 1.5; }},
  };
  for (const Case& c : cases) {
    window_->TabMain->setCurrentIndex(InputPages::kMaterialPage);
    AddBeamUndo(doc_->Model, doc_->Session, c.kind, static_cast<std::int16_t>(c.index), c.old, "9");
    Click("BtnUndoRedo(0)");
    EXPECT_EQ(window_->TabMain->currentIndex(), c.page) << KindNumber(c.kind);
    EXPECT_TRUE(c.stored()) << KindNumber(c.kind);
  }
}

}  // namespace
}  // namespace beam

// The bulk generators run from their dialogs on the started main window,
// the dialogs worked by scripts, and the models they make calculated.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QKeyEvent>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QLabel>
#include <filesystem>
#include <fstream>

#include "frame/ui/bar/command_bar.h"
#include "frame/ui/commands/calc_command.h"
#include "frame/ui/generate/generator_commands.h"
#include "frame/ui/generate/structure_addition_dialog.h"
#include "frame/ui/input/element_page.h"
#include "frame/ui/input/input_pages.h"
#include "frame/ui/input/node_page.h"
#include "platform/core/file_dialog.h"
#include "platform/core/message_box.h"
#include "platform/qt/modal.h"
#include "tests/frame/analysis/cantilever_model.h"
#include "tests/frame/ui/started_window_fixture.h"
#include "tests/support/test_paths.h"

namespace frame {
namespace {

using platform::MsgAnswer;

// Finds a control of the dialog by its object name, at any depth, and only if it is also of type
// W. A miss is reported with the name and null comes back, while the callers use the pointer at
// once, so an indexed name such as TxtPit(0) has to match the dialog's own spelling, parentheses
// included.
template <class W>
W* WindowChild(QDialog& d, const QString& name) {
  W* w = d.findChild<W*>(name);
  EXPECT_NE(w, nullptr) << name.toStdString();
  return w;
}

// Gives each test a started main window with a new, empty model, plus two helpers used throughout.
// RunWizard makes a starting frame through the real dialog, and CalculateWithoutError shows that
// whatever a generator left behind can be solved.
class GeneratorsWindow : public StartedWindowTest {
 protected:
  // The base fixture's set-up goes first, since StartWithNewModel works on what it prepares. The
  // fatal assertion makes googletest skip the test body when no window could be started.
  void SetUp() override {
    StartedWindowTest::SetUp();
    ASSERT_TRUE(StartWithNewModel());
  }

  // Complete steel sections for materials 1 to 6, so that the model can be
  // calculated.
  void CompleteMaterials() {
    ModelTables cantilever;
    testsupport::MakeCantilever(cantilever);
    for (int m = 1; m <= 6; ++m) {
      // The assignment below replaces the whole record, name included. The name the generator gave
      // is kept aside and put back, so that only the section and material values come from the
      // cantilever's material 1.
      const std::string name = doc_->Model.Model.Materials.Rec[m].Name;
      doc_->Model.Model.Materials.Rec[m] = cantilever.Materials.Rec[1];
      doc_->Model.Model.Materials.Rec[m].Name = name;
    }
  }

  // Loads the highest node sideways and calculates; the run must succeed.
  void CalculateWithoutError() {
    // The materials and the load are written straight into the tables, not through a command, so
    // they add no undo step. Tests that press undo after calculating therefore still take back the
    // generator's own step.
    CompleteMaterials();
    // This is the node highest in number, which need not be the highest in the frame. After the
    // node insertion test it is node 5, which lies on the line of the original member 1.
    const int top = doc_->Model.Model.Nodes.Count;
    doc_->Model.Model.PLoadWork.Loads.PointLoad[top] = {1000, 0, -500};
    // A box recorder of its own, so that only messages of the calculation are counted and not
    // those the calling test has already collected.
    platform::ScriptedMessageBoxes boxes;
    window_->Calc().BtnClc_Click();
    // The streamed part is evaluated only when the expectation fails, which is when at least one
    // box was shown, so front() is not reached on an empty list.
    EXPECT_TRUE(boxes.Shown().empty()) << boxes.Shown().front().text;
    EXPECT_EQ(window_->Calc().RunState.runState, RunStateCode::Success);
    EXPECT_EQ(doc_->Model.Model.Patterns.Rec[doc_->Model.Model.Patterns.Current].Solved, 1);
  }

  // Runs the node wizard with fixed pitches of 4000, 5000 and 3500. The arguments nx, ny and nz
  // count grid lines, not spans: "2", "1", "2" gives 2*1*2 = 4 nodes, one X span, no Y span and
  // one storey. The button argument picks which BtnOK is pressed.
  void RunWizard(const QString& nx, const QString& ny, const QString& nz, int button, bool diagonals = false) {
    platform::ScriptedModalDialogs dialogs;
    // The script has to be queued before the click below, because the dialog is opened and
    // finished inside that click. This is also why the lambda may hold its arguments by reference.
    dialogs.Queue([&](QDialog& d) {
      WindowChild<QLineEdit>(d, "TxtPit(0)")->setText("4000");
      WindowChild<QLineEdit>(d, "TxtPit(1)")->setText("5000");
      WindowChild<QLineEdit>(d, "TxtPit(2)")->setText("3500");
      WindowChild<QLineEdit>(d, "TxtStep(0)")->setText(nx);
      WindowChild<QLineEdit>(d, "TxtStep(1)")->setText(ny);
      WindowChild<QLineEdit>(d, "TxtStep(2)")->setText(nz);
      // Set in both directions, not only when true, because the wizard reopens with the values
      // confirmed last and could otherwise carry diagonals over from an earlier run.
      WindowChild<QCheckBox>(d, "ChkBrElemGen(1)")->setChecked(diagonals);
      WindowChild<QPushButton>(d, QString("BtnOK(%1)").arg(button))->click();
    });
    window_->Input().Node().BtnNodeGen->click();
    EXPECT_EQ(dialogs.Shown().size(), 1u);
  }
};

TEST_F(GeneratorsWindow, WizardBuildsAFrameAsOneUndoStepThatCalculates) {
  platform::ScriptedMessageBoxes boxes;
  RunWizard("3", "2", "3", 0, true);
  EXPECT_TRUE(boxes.Shown().empty());
  // Three lines in X, two in Y and three in Z give 3*2*3 = 18 nodes. In the member count below
  // each direction has one span fewer than lines, so X has 2 spans on 2*3 lines, and each X-Z
  // panel gets two diagonals: 12 + 9 + 12 + 16 = 49.
  EXPECT_EQ(doc_->Model.Model.Nodes.Count, 18);
  // X 2*2*3, Y 3*1*3, Z 3*2*2, XZ diagonals 2*2*2*2.
  EXPECT_EQ(doc_->Model.Model.Elems.Count, 12 + 9 + 12 + 16);
  EXPECT_EQ(doc_->Model.Model.Materials.Rec[1].Name, "Ｘ軸方向");
  EXPECT_EQ(doc_->Model.Model.Materials.Rec[5].Name, "ＸＺ対角");
  EXPECT_TRUE(doc_->Session.DataChanged);
  EXPECT_TRUE(fs::exists(fs::path(WorkDir()) / "NodeSet3D.def"));
  EXPECT_TRUE(window_->Bar().BtnUndoRedo[0]->isEnabled());

  // Replacing asks first; No leaves the model.
  boxes.QueueAnswer(MsgAnswer::No);
  // The model now holds nodes, so the same button leads to the question, which the first run on
  // the empty model did not raise. The answer must already be queued, as the box comes up inside
  // this call.
  RunWizard("2", "2", "2", 0);
  ASSERT_EQ(boxes.Shown().size(), 1u);
  EXPECT_EQ(boxes.Shown()[0].text, "現データを置き換えてもよろしいですか？");
  EXPECT_EQ(doc_->Model.Model.Nodes.Count, 18);

  CalculateWithoutError();

  // The wizard reopens with what was confirmed last.
  platform::ScriptedModalDialogs dialogs;
  QString shownSteps;
  dialogs.Queue([&](QDialog& d) {
    // The X and Z counts are joined into one string. The first run would give "33" and the refused
    // second run "22", so the text tells which of the two the wizard remembered.
    shownSteps = WindowChild<QLineEdit>(d, "TxtStep(0)")->text() + WindowChild<QLineEdit>(d, "TxtStep(2)")->text();
    EXPECT_EQ(WindowChild<QPushButton>(d, "BtnOK(0)")->text(), "更新作成");
  });
  window_->Input().Node().BtnNodeGen->click();
  EXPECT_EQ(shownSteps, "22");  // the refused replacement was still confirmed in the dialog
}

TEST_F(GeneratorsWindow, WizardRefusalsKeepTheDialogOpen) {
  platform::ScriptedMessageBoxes boxes;
  platform::ScriptedModalDialogs dialogs;
  dialogs.Queue([&](QDialog& d) {
    // Chosen so that the members and not the nodes exceed 999. The nodes are 10*10*9 = 900, while
    // the members are 9*10*9 = 810 in X, 10*9*9 = 810 in Y and 10*10*8 = 800 in Z, together the
    // 2420 quoted in the message.
    WindowChild<QLineEdit>(d, "TxtStep(0)")->setText("10");
    WindowChild<QLineEdit>(d, "TxtStep(1)")->setText("10");
    WindowChild<QLineEdit>(d, "TxtStep(2)")->setText("9");
    for (int i = 0; i < 3; ++i) WindowChild<QLineEdit>(d, QString("TxtPit(%1)").arg(i))->setText("1000");
    WindowChild<QPushButton>(d, "BtnOK(0)")->click();
  });
  window_->Input().Node().BtnNodeGen->click();
  ASSERT_EQ(boxes.Shown().size(), 1u);
  EXPECT_EQ(boxes.Shown()[0].title, "作成条件チェック");
  EXPECT_EQ(boxes.Shown()[0].text, "最大要素数(999)を越える条件(2420)ですので段数を減らしてください。");
  EXPECT_EQ(doc_->Model.Model.Nodes.Count, 0);
}

TEST_F(GeneratorsWindow, GridCopyAndMoveRunFromTheElementPageAndCalculate) {
  platform::ScriptedMessageBoxes boxes;
  RunWizard("2", "1", "2", 0);  // a portal in the plane Y = 0
  ASSERT_EQ(doc_->Model.Model.Elems.Count, 4);
  {
    platform::ScriptedModalDialogs dialogs;
    dialogs.Queue([&](QDialog& d) {
      // The list counts from one copy, so index 1 asks for two. Each copy then takes its own
      // distance from TxtCopyLen(0) and TxtCopyLen(1), which puts the last frame at Y = 5000 +
      // 5000 = 10000.
      WindowChild<QComboBox>(d, "ComboCopyCnt")->setCurrentIndex(1);
      WindowChild<QLineEdit>(d, "TxtCopyLen(0)")->setText("5000");
      WindowChild<QLineEdit>(d, "TxtCopyLen(1)")->setText("5000");
      WindowChild<QCheckBox>(d, "ChkElemGen")->setChecked(true);
      WindowChild<QComboBox>(d, "ComboCopyZai")->setCurrentIndex(4);
      WindowChild<QCheckBox>(d, "ChkMinZ")->setChecked(true);
      WindowChild<QPushButton>(d, "BtnOK")->click();
    });
    window_->Input().Element().BtnElemCopyMove[0]->click();
    ASSERT_EQ(dialogs.Shown().size(), 1u);
  }
  EXPECT_TRUE(boxes.Shown().empty());
  // Four nodes of the portal and four for each of the two copies. Each copy also brings its 4
  // members and 2 more from ChkElemGen, fewer than one per node, which makes 4 + 2*6 = 16 members.
  ASSERT_EQ(doc_->Model.Model.Nodes.Count, 12);
  EXPECT_EQ(doc_->Model.Model.Elems.Count, 4 + 2 * (4 + 2));
  EXPECT_EQ(doc_->Model.Model.Nodes.Rec[12].Y, 10000);
  EXPECT_EQ(doc_->Model.Model.Nodes.Rec[9].SupportKind, "全固定");
  // Lists of nodes are indexed from 0 and nodes numbered from 1, so index 8 is node 9, the first
  // node of the last copy. The base has moved on from the original frame to the newest one.
  EXPECT_EQ(doc_->Session.Generators.GridCopy.BaseNodeIndex, 8);
  // The settings file keeps the copy's base node, last span and options.
  EXPECT_EQ(doc_->Session.Settings.ElemCopy.ComboCopyNode, 8);
  EXPECT_EQ(doc_->Session.Settings.ElemCopy.CopyDistance, "5000");
  EXPECT_EQ(doc_->Session.Settings.ElemCopy.ComboCopyZai, 4);
  EXPECT_EQ(doc_->Session.Settings.ElemCopy.ChkMinZ, 1);
  {
    platform::ScriptedModalDialogs dialogs;
    dialogs.Queue([&](QDialog& d) {
      WindowChild<QComboBox>(d, "ComboKijunNode")->setCurrentIndex(11);  // node 12, top of the last frame
      WindowChild<QRadioButton>(d, "OptTaishoSide(0)")->setChecked(true);
      // Only the Z distance is set. Nodes 9 and 10 are feet and go from 0 to 500, nodes 11 and 12
      // go from 3500 to 4000, although node 12 alone was picked as the base.
      WindowChild<QLineEdit>(d, "TxtMoveLen(2)")->setText("500");
      WindowChild<QPushButton>(d, "BtnOK")->click();
    });
    window_->Input().Element().BtnElemCopyMove[1]->click();
  }
  EXPECT_EQ(doc_->Session.Settings.ElemMove.ComboKijunNode, 11);
  EXPECT_EQ(doc_->Session.Settings.ElemMove.MoveDistance[2], "500");
  // The whole last frame is joined to node 12 and rises.
  for (int k = 9; k <= 12; ++k) EXPECT_EQ(doc_->Model.Model.Nodes.Rec[k].Z, k == 9 || k == 10 ? 500 : 4000) << k;
  CalculateWithoutError();

  // Undo takes the move back in one step.
  window_->Bar().BtnUndoRedo[0]->click();
  // Back at the storey height of 3500, while the count of 12 shows that the copy, an earlier step,
  // is untouched.
  EXPECT_EQ(doc_->Model.Model.Nodes.Rec[12].Z, 3500);
  EXPECT_EQ(doc_->Model.Model.Nodes.Count, 12);
}

TEST_F(GeneratorsWindow, ARefusedCopyLeavesTheModelAndNoUndoStep) {
  platform::ScriptedMessageBoxes boxes;
  RunWizard("2", "1", "2", 0);
  ModelTables& m = doc_->Model.Model;
  // Fills the table with loose nodes up to 997, away from the portal at Y = 90000. Copying the
  // whole table is not needed to pass the limit: the portal's 4 nodes alone would give 1001, above
  // 999.
  for (int n = 5; n <= 997; ++n) m.Nodes.Rec[n] = {1.0 * n, 90000, 0, "自由", 0, ""};
  m.Nodes.Count = 997;
  // Taken after the filling, so the comparison at the end covers the filler nodes too. The undo
  // position is remembered rather than expected to be 0, because the wizard has already made a
  // step.
  const ModelTables before = m;
  const std::int16_t undoPos = doc_->Session.Undo.UndoPos;
  platform::ScriptedModalDialogs dialogs;
  dialogs.Queue([&](QDialog& d) {
    WindowChild<QLineEdit>(d, "TxtCopyLen(0)")->setText("5000");
    WindowChild<QPushButton>(d, "BtnOK")->click();
  });
  window_->Input().Element().BtnElemCopyMove[0]->click();
  ASSERT_EQ(boxes.Shown().size(), 1u);
  EXPECT_EQ(boxes.Shown()[0].title, "通りコピー機能");
  EXPECT_EQ(boxes.Shown()[0].text, "コピー後の節点数が最大数(999)を越えますので、コピーできません．");
  EXPECT_EQ(m, before);
  EXPECT_EQ(doc_->Session.Undo.UndoPos, undoPos);
}

TEST_F(GeneratorsWindow, NodeInsertionDialogSplitsTheMemberAndTheModelCalculates) {
  platform::ScriptedMessageBoxes boxes;
  RunWizard("2", "1", "2", 0);
  platform::ScriptedModalDialogs dialogs;
  dialogs.Queue([&](QDialog& d) {
    // Member 1 runs along X from node 1 to node 2 (4000 long).
    WindowChild<QRadioButton>(d, "OptKijunNode(1)")->setChecked(true);
    // With OptKijunNode(1) the distance counts from the member's end node, not its start, so 1000
    // on a length of 4000 puts the new node at X = 3000.
    WindowChild<QLineEdit>(d, "TxtNodePos(0)")->setText("1000");
    WindowChild<QPushButton>(d, "BtnOK")->click();
  });
  ASSERT_TRUE(RunNodeInsertion(*doc_, *window_, 1, true, window_.get()));
  EXPECT_TRUE(boxes.Shown().empty());
  ASSERT_EQ(doc_->Model.Model.Nodes.Count, 5);
  EXPECT_EQ(doc_->Model.Model.Nodes.Rec[5].X, 3000);
  // Member 1 keeps its number and its start and now ends at the new node. The other half becomes
  // member 2 directly after it instead of going to the end of the table.
  EXPECT_EQ(doc_->Model.Model.Elems.Rec[1].EndNode, 5);
  EXPECT_EQ(doc_->Model.Model.Elems.Rec[2].StartNode, 5);
  EXPECT_EQ(doc_->Session.Generators.HighlightElem, 0);

  // A point on an end is refused by the dialog, which stays open.
  dialogs.Queue([&](QDialog& d) {
    // Zero distance falls on an end of the member whichever end is the base, so it would make a
    // member without length. Member 1 is by now the shortened half from the first insertion.
    WindowChild<QLineEdit>(d, "TxtNodePos(0)")->setText("0");
    WindowChild<QPushButton>(d, "BtnOK")->click();
  });
  EXPECT_FALSE(RunNodeInsertion(*doc_, *window_, 1, true, window_.get()));
  ASSERT_EQ(boxes.Shown().size(), 1u);
  EXPECT_EQ(boxes.Shown()[0].text, "挿入位置は要素の両端の間に指定してください．");
  EXPECT_EQ(doc_->Model.Model.Nodes.Count, 5);
  CalculateWithoutError();
}

TEST_F(GeneratorsWindow, LatticeWallFillsAFrameBayAndTheModelCalculates) {
  platform::ScriptedMessageBoxes boxes;
  RunWizard("2", "1", "2", 0);  // a 4000 x 3500 bay with columns and both beams
  platform::ScriptedModalDialogs dialogs;
  dialogs.Queue([&](QDialog& d) {
    // Picks the corners in falling order, nodes 4, 3, 2, 1, so that a dialog that kept its preset
    // order or sorted them would be noticed in LatticeCorner below.
    for (int i = 0; i < 4; ++i) WindowChild<QComboBox>(d, QString("ComboWallNodeNo(%1)").arg(i))->setCurrentIndex(3 - i);
    WindowChild<QLineEdit>(d, "TxtItaatu")->setText("9");
    WindowChild<QComboBox>(d, "ComboZaiNo")->setCurrentIndex(6);  // materials 7, 8 and 9
    WindowChild<QLineEdit>(d, "TxtGridMass")->setText("900");
    WindowChild<QLineEdit>(d, "TxtGridLoad(2)")->setText("-9000");
    EXPECT_EQ(WindowChild<QLineEdit>(d, "TxtBunkatuW")->text(), "3");
    // The total after the build, not the number of new bars. Three bars each way put 3 nodes on
    // each of the 4 frame members, cutting them into 4*4 = 16 pieces, and the 6 bars are cut into
    // 4 pieces each, 24 more.
    EXPECT_EQ(WindowChild<QLabel>(d, "LblAddElem")->text(), "40");
    // The picture marks the chosen corners while the dialog is open.
    EXPECT_EQ(doc_->Session.Generators.LatticePickMode, 5);
    // Slot 0 stays 0 and the corners stand in slots 1 to 4 as node numbers, one more than the list
    // indexes chosen above.
    EXPECT_EQ(doc_->Session.Generators.LatticeCorner, (std::array<std::int16_t, 5>{0, 4, 3, 2, 1}));
    WindowChild<QPushButton>(d, "BtnOK")->click();
  });
  window_->Input().Element().BtnGridWall->click();
  ASSERT_EQ(dialogs.Shown().size(), 1u);
  EXPECT_TRUE(boxes.Shown().empty());
  // The 21 new nodes are the 3*3 = 9 crossings of the bars and the 4*3 = 12 points where they meet
  // the frame.
  EXPECT_EQ(doc_->Model.Model.Nodes.Count, 4 + 21);
  EXPECT_EQ(doc_->Model.Model.Elems.Count, 16 + 24);
  EXPECT_EQ(doc_->Session.Generators.LatticePickMode, 0);  // off after a confirmed lattice
  EXPECT_EQ(doc_->Model.Model.Materials.Rec[7].Name, "(格子01H)");
  EXPECT_EQ(doc_->Model.Model.Materials.Rec[9].Size, "9xt9");
  // The bar's area is its share of the bay's 3500 side, a third, times the thickness of 9, which
  // is 10500.
  EXPECT_DOUBLE_EQ(doc_->Model.Model.Materials.Rec[8].A, 3500.0 / 3 * 9);
  EXPECT_TRUE(doc_->Session.DataChanged);
  // The flat bars take a steel's stiffness where the grade list has none.
  for (int m = 7; m <= 9; ++m) {
    // CompleteMaterials reaches only materials 1 to 6, so the lattice's 7 to 9 are completed here.
    // Values the lattice did supply are kept, as only zeros are replaced.
    if (doc_->Model.Model.Materials.Rec[m].E == 0) doc_->Model.Model.Materials.Rec[m].E = 205000;
    if (doc_->Model.Model.Materials.Rec[m].Poisson == 0) doc_->Model.Model.Materials.Rec[m].Poisson = 0.3;
  }
  CalculateWithoutError();
  window_->Bar().BtnUndoRedo[0]->click();
  EXPECT_EQ(doc_->Model.Model.Nodes.Count, 4);
}

TEST_F(GeneratorsWindow, DxfImportedPortalCalculates) {
  // Every line of the drawing in the X-Z plane: two columns, a beam and a
  // raised member; the column feet fixed.
  platform::ScriptedMessageBoxes boxes;
  platform::ScriptedFileDialogs files;
  platform::ScriptedModalDialogs dialogs;
  files.QueuePath(testsupport::TestDataDir() + "/model_files/dxf/import/frame_r12.dxf");
  dialogs.Queue([&](QDialog& d) {
    WindowChild<QRadioButton>(d, "OptDxfType(1)")->setChecked(true);
    WindowChild<QRadioButton>(d, "OptDxfType2(1)")->setChecked(true);
    WindowChild<QPushButton>(d, "BtnOK(0)")->click();
  });
  window_->Bar().BtnDXFIN->click();
  EXPECT_TRUE(boxes.Shown().empty());
  ASSERT_EQ(doc_->Model.Model.Elems.Count, 4);
  ASSERT_EQ(doc_->Model.Model.Nodes.Count, 5);
  int fixed = 0;
  for (int n = 1; n <= doc_->Model.Model.Nodes.Count; ++n) {
    // The supports are set by hand on the nodes at height 0. Expecting exactly 2 of them also
    // checks that the drawing was laid into the X-Z plane with its column feet at the bottom.
    if (doc_->Model.Model.Nodes.Rec[n].Z == 0) {
      doc_->Model.Model.Nodes.Rec[n].SupportKind = "全固定";
      ++fixed;
    }
  }
  EXPECT_EQ(fixed, 2);
  CalculateWithoutError();
}

TEST_F(GeneratorsWindow, StructureAdditionFromTheSampleIsOneUndoStepThatCalculates) {
  platform::ScriptedMessageBoxes boxes;
  RunWizard("2", "1", "2", 0);  // a portal in the plane Y = 0
  const ModelTables before = doc_->Model.Model;
  const int n0 = before.Nodes.Count;
  StructureAdditionMemory() = AddDialogMemory{};  // nothing held from an earlier addition
  const std::string sample = testsupport::ProgramDir() + "/Sample/sample.ZS12";
  platform::ScriptedFileDialogs files;
  files.QueuePath(sample);
  platform::ScriptedModalDialogs dialogs;
  int addedNodes = 0;
  // Starts as the opposite of what is expected, so the check after the dialog also fails if the
  // script never ran.
  bool okBeforeRead = true;
  dialogs.Queue([&](QDialog& d) {
    okBeforeRead = WindowChild<QPushButton>(d, "BtnOK")->isEnabled();
    WindowChild<QPushButton>(d, "BtnRead")->click();
    // The list holds the nodes of the structure just read, so its length serves as the expected
    // increase without fixing the sample's size in the test.
    addedNodes = WindowChild<QComboBox>(d, "ComboKijunNode")->count();
    WindowChild<QRadioButton>(d, "OptAddType(1)")->setChecked(true);
    // Sets the structure down at X = 20000, well off the portal, which ends at X = 4000. The node
    // count below must grow by every node read, even with ChkNodeMarge on.
    WindowChild<QLineEdit>(d, "TxtZahyo(0)")->setText("20000");
    WindowChild<QCheckBox>(d, "ChkSupType")->setChecked(true);
    WindowChild<QCheckBox>(d, "ChkNodeMarge")->setChecked(true);
    WindowChild<QPushButton>(d, "BtnRotZ(0)")->click();
    WindowChild<QPushButton>(d, "BtnOK")->click();
  });
  window_->Bar().BtnElemAdd->click();
  ASSERT_EQ(dialogs.Shown().size(), 1u);
  EXPECT_EQ(dialogs.Shown()[0].windowTitle, "既存データから構造追加");
  EXPECT_FALSE(okBeforeRead);
  ASSERT_EQ(files.Requests().size(), 1u);
  EXPECT_EQ(files.Requests()[0].title, "構造を追加する既存データを開く");
  ASSERT_EQ(boxes.Shown().size(), 1u);
  EXPECT_EQ(boxes.Shown()[0].text, "データ読込が完了しました．");
  ASSERT_GT(addedNodes, 0);
  EXPECT_EQ(doc_->Model.Model.Nodes.Count, n0 + addedNodes);
  EXPECT_GT(doc_->Model.Model.Elems.Count, before.Elems.Count);
  EXPECT_TRUE(doc_->Session.DataChanged);
  // The whole addition is one step back.
  const ModelTables added = doc_->Model.Model;
  window_->Bar().BtnUndoRedo[0]->click();
  EXPECT_EQ(doc_->Model.Model.Nodes.Count, n0);
  EXPECT_EQ(doc_->Model.Model.Elems.Count, before.Elems.Count);
  // The second button of the pair is redo. It has to restore the addition before the calculation,
  // which would otherwise run on the bare portal.
  window_->Bar().BtnUndoRedo[1]->click();
  EXPECT_EQ(doc_->Model.Model.Nodes.Count, added.Nodes.Count);
  CalculateWithoutError();
}

TEST_F(GeneratorsWindow, StructureAdditionCancelledOrFailedLeavesTheModel) {
  platform::ScriptedMessageBoxes boxes;
  RunWizard("2", "1", "2", 0);
  const ModelTables before = doc_->Model.Model;
  const std::string folder = WorkDir();
  {
    // The inner block closes the stream, so the text is on disk before the dialog opens the file.
    std::ofstream bad(folder + "/broken.ZS12");
    bad << "not a data file\n";
  }
  platform::ScriptedFileDialogs files;
  files.QueuePath(folder + "/broken.ZS12");
  platform::ScriptedModalDialogs dialogs;
  // Both start values are ones the script cannot leave behind when the reading fails as expected:
  // OK must turn out disabled and the node list empty.
  bool okAfterFailure = true;
  int baseNodes = -1;
  dialogs.Queue([&](QDialog& d) {
    WindowChild<QPushButton>(d, "BtnRead")->click();
    okAfterFailure = WindowChild<QPushButton>(d, "BtnOK")->isEnabled();
    baseNodes = WindowChild<QComboBox>(d, "ComboKijunNode")->count();
    d.reject();
  });
  window_->Bar().BtnElemAdd->click();
  ASSERT_EQ(boxes.Shown().size(), 1u);
  EXPECT_EQ(boxes.Shown()[0].text, "データ読込に失敗しました．");
  EXPECT_FALSE(okAfterFailure);
  EXPECT_EQ(baseNodes, 0);
  EXPECT_EQ(doc_->Model.Model, before);
}

// The pattern buttons of the structure addition step through the added
// structure's patterns (the named ones for << and >>), and the number
// boxes take only the keys of their kind.
TEST_F(GeneratorsWindow, StructureAdditionPatternStepsAndKeyFilters) {
  // Built directly with a memory of its own instead of through the command bar, so the added
  // structure can be made up here and nothing passes to or from the shared dialog memory.
  AddDialogMemory memory;
  ModelTables& added = memory.Structure.Model;
  added.Nodes.Count = 2;
  added.Nodes.Rec[2].X = 1000;
  added.Elems.Count = 1;
  added.Elems.Rec[1] = {1, 2, 1, 0};
  added.Patterns.Rec[3].Name = "地震X";
  added.Patterns.Rec[7].Name = "地震Y";
  memory.KeepLoads = true;
  doc_->Model.Model.Patterns.Current = 1;
  doc_->Model.Model.Nodes.Count = 2;  // a model to place the structure on
  // One entry for each number from 0 to 999, all zero.
  const std::array<std::int16_t, 1000> none{};
  StructureAdditionDialog dialog(*doc_, memory, "(mm)", WorkDir(), false, none, none, AddPreviewSettings{});
  ASSERT_EQ(dialog.ComboPLoadScroll->currentIndex() + 1, 1);
  struct Step {
    int button, pattern;
  };
  // |< 0, << 1, < 2, > 3, >> 4, >| 5
  const Step steps[] = {{4, 3}, {4, 7}, {4, 7}, {3, 8}, {1, 7}, {2, 6}, {1, 3},
                        {1, 3}, {0, 1}, {2, 1}, {5, 50}, {3, 50}};
  // The steps form one chain, each starting where the last one ended. From 1, >> finds the named
  // patterns 3 and 7 and then stays at 7, as no later one has a name. After > to 8, << returns to
  // 7; after < to 6, << goes to 3 and stays there. The last four check that the ends 1 and 50
  // hold.
  for (const Step& s : steps) {
    dialog.BtnScrollPLoad[static_cast<std::size_t>(s.button)]->click();
    EXPECT_EQ(dialog.ComboPLoadScroll->currentIndex() + 1, s.pattern) << "after button " << s.button;
  }
  EXPECT_EQ(dialog.BtnScrollPLoad[4]->toolTip(), "１つ先の荷重パターン名称のある荷重パターン番号に進めます");

  // Sends each character as its own key press, as typing would, so that the box can refuse one and
  // take the next. setText would go past the key filter. sendEvent returns after the event was
  // handled, so the text can be checked at once.
  auto type = [](QLineEdit* box, const QString& text) {
    for (const QChar ch : text) {
      QKeyEvent key(QEvent::KeyPress, ch.unicode(), Qt::NoModifier, QString(ch));
      QApplication::sendEvent(box, &key);
    }
  };
  dialog.TxtRotZ->clear();
  type(dialog.TxtRotZ, "-4.5a");
  // The point and the letter are dropped one by one and the 5 after the point is still taken, so
  // the result is -45 and not -4.
  EXPECT_EQ(dialog.TxtRotZ->text(), "-45") << "digits and a minus";
  QLineEdit* x = dialog.TxtZahyo[0];
  x->clear();
  type(x, "-12.5z");
  EXPECT_EQ(x->text(), "-12.5");
  // Nothing is selected when Ctrl+X arrives, yet the box is expected to cut its whole text to the
  // clipboard and to show 0 rather than stay empty.
  QKeyEvent cut(QEvent::KeyPress, Qt::Key_X, Qt::ControlModifier, QString(QChar(24)));
  QApplication::sendEvent(x, &cut);
  EXPECT_EQ(x->text(), "0");
  EXPECT_EQ(QApplication::clipboard()->text(), "-12.5");

  // The placement chosen puts the focus on its box.
  dialog.show();
  // focusWidget() answers only for the active window, so the dialog has to be shown and activated
  // before focus changes can be seen.
  QApplication::setActiveWindow(&dialog);
  dialog.OptAddType[1]->setChecked(true);
  EXPECT_EQ(QApplication::focusWidget(), dialog.TxtZahyo[0]);
  dialog.OptAddType[0]->setChecked(true);
  EXPECT_EQ(QApplication::focusWidget(), dialog.ComboHaitiNode);
}

// In the wizard Enter goes from an axis's pitch to its count and from the
// count to the next axis's pitch, around; it never presses a button.
TEST_F(GeneratorsWindow, WizardEnterMovesThroughThePitchAndCountBoxes) {
  platform::ScriptedModalDialogs dialogs;
  std::vector<std::string> visited;
  dialogs.Queue([&](QDialog& d) {
    QApplication::setActiveWindow(&d);
    WindowChild<QLineEdit>(d, "TxtPit(0)")->setFocus();
    // Seven rounds for six boxes: the name is noted before Enter is sent, so the last round
    // records where the sixth Enter led, back to the first pitch.
    for (int i = 0; i < 7; ++i) {
      QWidget* box = QApplication::focusWidget();
      ASSERT_NE(box, nullptr);
      visited.push_back(box->objectName().toStdString());
      QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QString(QChar(13)));
      // A key press the box does not accept would pass on to the dialog, where Qt lets Enter press
      // the default button. The empty model at the end shows that no frame was built on the way.
      QApplication::sendEvent(box, &enter);
    }
    d.reject();
  });
  window_->Input().Node().BtnNodeGen->click();
  ASSERT_EQ(dialogs.Shown().size(), 1u);
  EXPECT_EQ(visited, (std::vector<std::string>{"TxtPit(0)", "TxtStep(0)", "TxtPit(1)", "TxtStep(1)", "TxtPit(2)",
                                               "TxtStep(2)", "TxtPit(0)"}));
  EXPECT_EQ(doc_->Model.Model.Nodes.Count, 0);
}

}  // namespace
}  // namespace frame

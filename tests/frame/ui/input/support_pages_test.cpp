// The spring, forced-displacement and joint pages on the real input pages,
// driven with the user's clicks, keys and choices; the window's calls are
// recorded.

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <algorithm>
#include <string>
#include <vector>

#include "frame/document/frame_doc.h"
#include "frame/input/grid_layouts.h"
#include "frame/ui/input/input_pages.h"
#include "platform/core/message_box.h"
#include "platform/qt/clipboard.h"
#include "platform/qt/flex_grid.h"
#include "platform/qt/form_kit.h"
#include "platform/qt/modal.h"
#include "frame/ui/tyuukyaku_dialog.h"
#include "tests/support/grid_cells.h"
#include "tests/support/temp_folder.h"
#include "tests/frame/ui/input/recording_input_host.h"

namespace frame {
namespace {

class SupportPagesTest : public ::testing::Test {
 protected:
  SupportPagesTest() : kit_(&form_), input_(&form_, kit_, doc_, host_) {
    ModelTables& m = doc_.Model.Model;
    // Springs on nodes 1 and 2, a column base on node 3, forced
    // displacements on nodes 4 and 5; joint 1 joins nodes 6 and 7 where
    // members 1 and 3 end.
    m.Nodes.Count = 8;
    const char* kinds[] = {"", "バネ支持", "バネ支持", "柱脚", "強制変位", "強制変位", "自由", "自由", "自由"};
    for (int n = 1; n <= 8; ++n) m.Nodes.Rec[n] = {1000.0 * n, 0, 0, kinds[n], 0, ""};
    m.Nodes.Rec[7].X = m.Nodes.Rec[6].X;
    m.Springs.Count = 2;
    m.Springs.EntryNode[1] = 1;
    m.Springs.EntryNode[2] = 2;
    m.Springs.K[1] = {100, 200, 300};
    m.Springs.K[2] = {400, 500, 600};
    m.RotSprings.Count = 1;
    m.RotSprings.EntryNode[1] = 3;
    m.RotSprings.K[3] = {1e10, 2e10, 3e10};
    m.Kyousei.Count = 2;
    m.Kyousei.EntryNode[1] = 4;
    m.Kyousei.EntryNode[2] = 5;
    m.Kyousei.Values[4] = {"0", "", "-5", "", "", ""};
    m.Kyousei.Values[5] = {"1", "2", "3", ".001", ".002", ".003"};
    m.Elems.Count = 3;
    m.Elems.Rec[1] = {1, 6, 1, 0};
    m.Elems.Rec[2] = {1, 2, 1, 0};
    m.Elems.Rec[3] = {8, 7, 1, 0};
    m.Joints.Count = 1;
    m.Joints.Rec[1] = {6, 7, 0, 0, 0, "全拘束", "全回転", "部材座標:3", 0};
    for (int p = 1; p <= kMaxLoadPatterns; ++p) m.Patterns.Rec[p].Solved = 1;
    input_.Dsp_Grid_All();
    host_.calls.clear();
  }

  int SolvedCount() const {
    int n = 0;
    for (int p = 1; p <= kMaxLoadPatterns; ++p) n += doc_.Model.Model.Patterns.Rec[p].Solved;
    return n;
  }
  int Count(const std::string& call) const {
    return static_cast<int>(std::count(host_.calls.begin(), host_.calls.end(), call));
  }
  // The page shown, with the undo entry of the page change left out.
  void ShowPage(int page) {
    input_.TabPre->setCurrentIndex(page);
    host_.calls.clear();
    doc_.Session.Undo.UndoPos = 0;
  }
  // A click on a cell, as the grid turns it into a move of the current cell.
  static void Click(platform::FlexGrid* grid, int row, int col) {
    grid->Model().SetCurrentCell(row, col);
    emit grid->MouseDown(1, 0, 0, 0);
  }
  static void Key(QWidget* receiver, int key, const QString& text = {},
                  Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QKeyEvent event(QEvent::KeyPress, key, modifiers, text);
    QApplication::sendEvent(receiver, &event);
  }
  static void Type(QLineEdit* box, const QString& text) {
    box->selectAll();
    for (const QChar c : text) Key(box, c.unicode(), QString(c));
  }
  static std::vector<std::string> Items(const QComboBox* list) {
    std::vector<std::string> items;
    for (int i = 0; i < list->count(); ++i) items.push_back(list->itemText(i).toStdString());
    return items;
  }

  platform::ScriptedMessageBoxes boxes_;
  QWidget form_;
  platform::FormKit kit_;
  FrameDoc doc_;
  RecordingHost host_;
  InputPages input_;
};

// ---- springs and column bases ---------------------------------------------------------------

TEST_F(SupportPagesTest, TheTwoSpringEditorsOpenOverTheirRowsAndChangeNothing) {
  ShowPage(InputPages::kSpringPage);
  SpringPage& page = input_.Spring();
  Click(page.GridSpring, 2, 2);
  ASSERT_TRUE(page.SpringEditor().IsOpen());
  EXPECT_EQ(page.SpringEditor().Editor().EditKey(), 2);
  const char* texts[] = {"400", "500", "600"};
  for (int j = 0; j < 3; ++j) {
    QLineEdit* box = page.TxtSpK[static_cast<std::size_t>(j)];
    EXPECT_FALSE(box->isHidden()) << j;
    EXPECT_EQ(box->text().toStdString(), texts[j]);
  }
  testsupport::ExpectEveryControlOverItsCell(page.SpringEditor());
  EXPECT_FALSE(page.BtnColumnBaseCalc->isEnabled());
  EXPECT_TRUE(page.TxtRotSpK[0]->isHidden());

  // The column-base editor opens beside it; only it enables the calculator.
  Click(page.GridRotSpring, 1, 3);
  EXPECT_TRUE(page.SpringEditor().IsOpen());
  ASSERT_TRUE(page.RotSpringEditor().IsOpen());
  testsupport::ExpectEveryControlOverItsCell(page.RotSpringEditor());
  EXPECT_EQ(page.TxtRotSpK[2]->text(), "30000000000");
  EXPECT_TRUE(page.BtnColumnBaseCalc->isEnabled());
  page.Set_Txt_RotSpring(0);
  EXPECT_FALSE(page.BtnColumnBaseCalc->isEnabled());
  EXPECT_TRUE(page.TxtRotSpK[0]->isHidden());

  EXPECT_EQ(doc_.Model.Model.Springs.K[2], (std::array<double, 3>{400, 500, 600}));
  EXPECT_EQ(doc_.Model.Model.RotSprings.K[3], (std::array<double, 3>{1e10, 2e10, 3e10}));
  EXPECT_FALSE(doc_.Session.DataChanged);
  EXPECT_EQ(SolvedCount(), kMaxLoadPatterns);
  EXPECT_EQ(doc_.Session.Undo.UndoPos, 0);
}

// A spring constant takes no minus key; a pasted negative number goes in
// as it reads. Both editors open: the commit of the page closes both.
TEST_F(SupportPagesTest, SpringKeysAndTheCommitOfBothEditors) {
  ShowPage(InputPages::kSpringPage);
  SpringPage& page = input_.Spring();
  Click(page.GridSpring, 1, 1);
  Click(page.GridRotSpring, 1, 1);
  Type(page.TxtSpK[1], "-25");
  EXPECT_EQ(page.TxtSpK[1]->text(), "25");
  EXPECT_EQ(doc_.Model.Model.Springs.K[1][1], 25);
  platform::Clipboard::SetText("-7.5");
  Key(page.TxtRotSpK[0], Qt::Key_V, QString(QChar(22)), Qt::ControlModifier);
  EXPECT_EQ(doc_.Model.Model.RotSprings.K[3][0], -7.5);
  Key(page.TxtSpK[2], Qt::Key_X, QString(QChar(24)), Qt::ControlModifier);
  EXPECT_EQ(page.TxtSpK[2]->text(), "0");
  EXPECT_EQ(platform::Clipboard::GetText(), "300");
  EXPECT_EQ(doc_.Model.Model.Springs.K[1][2], 0);
  ASSERT_EQ(doc_.Session.Undo.UndoPos, 4);
  EXPECT_EQ(doc_.Session.Undo.UndoEntries[1], (undo::UndoEntry{"7", "1", "200", "2"}));
  EXPECT_EQ(doc_.Session.Undo.UndoEntries[3], (undo::UndoEntry{"47", "1", "10000000000", "-7.5"}));
  EXPECT_EQ(doc_.Session.Undo.UndoEntries[4], (undo::UndoEntry{"8", "1", "300", "0"}));
  EXPECT_TRUE(doc_.Session.DataChanged);
  EXPECT_EQ(SolvedCount(), 0);

  EXPECT_TRUE(input_.Close_Get_Data_Box());
  EXPECT_FALSE(page.RowEditorOpen());
  EXPECT_FALSE(page.BtnColumnBaseCalc->isEnabled());
  EXPECT_EQ(page.GridSpring->Model().TextMatrix(1, 2), " 25");
  EXPECT_EQ(page.GridRotSpring->Model().TextMatrix(1, 1), "-7.5");
  EXPECT_FALSE(input_.Close_Get_Data_Box());
}

// Enter goes to the next row and from the last row back to the first,
// whatever the option of the node grid says; Shift with Enter goes back.
TEST_F(SupportPagesTest, EnterMovesTheSpringRowsAndNeverAddsOne) {
  ShowPage(InputPages::kSpringPage);
  SpringPage& page = input_.Spring();
  struct Case {
    int from;
    Qt::KeyboardModifiers modifiers;
    std::int16_t wraps;
    int to;
  };
  const Case cases[] = {{1, Qt::NoModifier, 0, 2}, {2, Qt::NoModifier, 0, 1}, {2, Qt::NoModifier, 1, 1},
                        {1, Qt::ShiftModifier, 0, 2}, {2, Qt::ShiftModifier, 0, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "from " << c.from << " shift " << (c.modifiers != Qt::NoModifier));
    doc_.Session.Settings.OptionSet.ChkEnterMode = c.wraps;
    Click(page.GridSpring, c.from, 1);
    Key(page.TxtSpK[0], Qt::Key_Return, "\r", c.modifiers);
    EXPECT_EQ(page.GridSpring->Model().Row(), c.to);
    EXPECT_EQ(page.SpringEditor().Editor().EditKey(), c.to);
    EXPECT_EQ(page.TxtSpK[0]->text(), c.to == 1 ? "100" : "400");
  }
  EXPECT_EQ(doc_.Model.Model.Springs.Count, 2);
  EXPECT_EQ(page.GridSpring->Model().Rows(), 3);
}

// The constants are held by node: a node that loses its spring support on
// the node page and gets it back finds its constants again.
TEST_F(SupportPagesTest, ASpringNodeThatRegainsItsKindGetsItsConstantsBack) {
  NodePage& node = input_.Node();
  SpringPage& springs = input_.Spring();
  const struct {
    const char* kind;
    int springRows;
  } steps[] = {{"自由", 1}, {"バネ支持", 2}};
  for (const auto& step : steps) {
    SCOPED_TRACE(step.kind);
    ShowPage(InputPages::kNodePage);
    Click(node.GridSetten, 1, node_col::kSupport);
    node.ComboSup->setCurrentText(step.kind);
    ShowPage(InputPages::kSpringPage);
    ASSERT_EQ(springs.GridSpring->Model().Rows(), step.springRows + 1);
  }
  EXPECT_EQ(springs.GridSpring->Model().TextMatrix(1, spring_col::kNode), "1");
  Click(springs.GridSpring, 1, 1);
  EXPECT_EQ(springs.TxtSpK[2]->text(), "300");
  EXPECT_EQ(doc_.Model.Model.Springs.K[1], (std::array<double, 3>{100, 200, 300}));
}

// ---- forced displacements ---------------------------------------------------------------------

TEST_F(SupportPagesTest, AnEmptiedForcedDisplacementBoxPrescribesNothing) {
  ShowPage(InputPages::kKyouseiPage);
  ForcedDisplacementPage& page = input_.ForcedDisplacement();
  Click(page.GridKyousei, 1, 3);
  ASSERT_TRUE(page.RowEditorOpen());
  const char* texts[] = {"0", "", "-5", "", "", ""};
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(page.TxtKyousei[static_cast<std::size_t>(i)]->text().toStdString(), texts[i]) << i;
  }
  testsupport::ExpectEveryControlOverItsCell(page.KyouseiEditor());
  // Ctrl+X empties the box: DfX is no longer prescribed.
  platform::Clipboard::SetText("");
  Key(page.TxtKyousei[0], Qt::Key_X, QString(QChar(24)), Qt::ControlModifier);
  EXPECT_EQ(page.TxtKyousei[0]->text(), "");
  EXPECT_EQ(platform::Clipboard::GetText(), "0");
  EXPECT_EQ(doc_.Model.Model.Kyousei.Values[4][0], "");
  // Typed values are signed and held in their short form.
  Type(page.TxtKyousei[1], "-0.5");
  EXPECT_EQ(doc_.Model.Model.Kyousei.Values[4][1], "-.5");
  ASSERT_EQ(doc_.Session.Undo.UndoPos, 5);
  EXPECT_EQ(doc_.Session.Undo.UndoEntries[1], (undo::UndoEntry{"9", "1", "0", ""}));
  EXPECT_EQ(doc_.Session.Undo.UndoEntries[5], (undo::UndoEntry{"10", "1", "-0.", "-0.5"}));

  // Enter on the last row goes back to the first; the row left shows what
  // was stored.
  Key(page.TxtKyousei[1], Qt::Key_Return, "\r");
  EXPECT_EQ(page.KyouseiEditor().Editor().EditKey(), 2);
  Key(page.TxtKyousei[1], Qt::Key_Return, "\r");
  EXPECT_EQ(page.KyouseiEditor().Editor().EditKey(), 1);
  platform::FlexGridModel& cells = page.GridKyousei->Model();
  EXPECT_EQ(cells.TextMatrix(1, kyousei_col::kFirstValue), "");
  EXPECT_EQ(cells.TextMatrix(1, kyousei_col::kFirstValue + 1), "-0.5");
  // Row 2 was opened and left as it was.
  EXPECT_EQ(doc_.Model.Model.Kyousei.Values[5], (std::array<std::string, 6>{"1", "2", "3", ".001", ".002", ".003"}));
  EXPECT_EQ(doc_.Session.Undo.UndoPos, 5);
}

// The unit labels over the columns follow the model's units.
TEST_F(SupportPagesTest, TheUnitLabelsShowTheUnitsOfTheValues) {
  struct Case {
    UnitCodes units;
    const char* perLength;
    const char* rotSpring;
    const char* displacement;
    const char* rotation;
  };
  const Case cases[] = {
      {{0, 2, 0, 0}, "(N/mm)", "(N･mm/rad)", "(mm)", "(deg)"},
      {{3, 3, 2, 0}, "(kN/m)", "(kN･m/rad)", "(cm)", "(rad)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.perLength);
    doc_.Model.Model.Units = c.units;
    input_.Change_Unit();
    for (const QLabel* label : input_.Spring().LblSprTan) EXPECT_EQ(label->text().toStdString(), c.perLength);
    EXPECT_EQ(input_.Spring().LblRotSprTan->text().toStdString(), c.rotSpring);
    EXPECT_EQ(input_.ForcedDisplacement().LblKyouseiTan[0]->text().toStdString(), c.displacement);
    EXPECT_EQ(input_.ForcedDisplacement().LblKyouseiTan[1]->text().toStdString(), c.rotation);
  }
}

// ---- joints -----------------------------------------------------------------------------------

TEST_F(SupportPagesTest, TheJointListsOfferTheConditionsAndTheMembersThatTouchTheJoint) {
  ShowPage(InputPages::kSetugouPage);
  JointPage& page = input_.Joint();
  EXPECT_FALSE(page.BtnDeleteCurrentJoint->isEnabled());
  Click(page.GridSetugou, 1, joint_col::kReference);
  ASSERT_TRUE(page.RowEditorOpen());
  EXPECT_TRUE(page.BtnDeleteCurrentJoint->isEnabled());
  EXPECT_EQ(page.ComboSetugou[0]->currentText().toStdString(), "全拘束");
  EXPECT_EQ(page.ComboSetugou[1]->currentText().toStdString(), "全回転");
  EXPECT_EQ(Items(page.ComboSetugou[2]), (std::vector<std::string>{"全体座標", "部材座標:1", "部材座標:3"}));
  EXPECT_EQ(page.ComboSetugou[2]->currentText().toStdString(), "部材座標:3");
  EXPECT_EQ(Items(page.ComboSetugou[0]).size(), 8u);
  EXPECT_FALSE(doc_.Session.DataChanged);
  EXPECT_EQ(doc_.Session.Undo.UndoPos, 0);

  // A choice is stored at once, recorded under the grid row.
  page.ComboSetugou[2]->setCurrentIndex(1);
  page.ComboSetugou[0]->setCurrentText("Ｘ可動");
  const JointRecord& j = doc_.Model.Model.Joints.Rec[1];
  EXPECT_EQ(j.ReferenceFrame, "部材座標:1");
  EXPECT_EQ(j.PositionConstraint, "Ｘ可動");
  ASSERT_EQ(doc_.Session.Undo.UndoPos, 2);
  EXPECT_EQ(doc_.Session.Undo.UndoEntries[1], (undo::UndoEntry{"54", "1", "部材座標:3", "部材座標:1"}));
  EXPECT_EQ(Count("Dsp_Pic"), 3);  // opening, and the two choices
  EXPECT_EQ(SolvedCount(), 0);

  // The right button closes the editor and the row shows the choices.
  emit page.GridSetugou->MouseDown(2, 0, 0, 0);
  EXPECT_FALSE(page.RowEditorOpen());
  EXPECT_FALSE(page.BtnDeleteCurrentJoint->isEnabled());
  EXPECT_TRUE(page.ComboSetugou[0]->isHidden());
  EXPECT_EQ(page.GridSetugou->Model().TextMatrix(1, joint_col::kPosition), "Ｘ可動");
  EXPECT_EQ(page.GridSetugou->Model().TextMatrix(1, joint_col::kReference), "部材座標:1");
}

// A member renumbered or moved away leaves a reference the joint cannot
// take: the list shows the global axes, which the joint takes.
TEST_F(SupportPagesTest, AJointWhoseMemberNoLongerTouchesItTakesTheGlobalAxes) {
  doc_.Model.Model.Elems.Rec[3] = {8, 5, 1, 0};
  ShowPage(InputPages::kSetugouPage);
  JointPage& page = input_.Joint();
  Click(page.GridSetugou, 1, 2);
  EXPECT_EQ(Items(page.ComboSetugou[2]), (std::vector<std::string>{"全体座標", "部材座標:1"}));
  EXPECT_EQ(page.ComboSetugou[2]->currentText().toStdString(), "全体座標");
  EXPECT_EQ(doc_.Model.Model.Joints.Rec[1].ReferenceFrame, "全体座標");
  ASSERT_EQ(doc_.Session.Undo.UndoPos, 1);
  EXPECT_EQ(doc_.Session.Undo.UndoEntries[1], (undo::UndoEntry{"54", "1", "部材座標:3", "全体座標"}));
  EXPECT_TRUE(doc_.Session.DataChanged);
}


// The calculator's constant (kN·m/rad) goes into the open column-base row
// in the unit of the boxes, about the axes of the button pressed, at full
// precision and as one undoable step; a cancelled calculator writes
// nothing and records nothing.
TEST_F(SupportPagesTest, TheColumnBaseCalculatorFillsTheOpenRowInTheBoxesUnit) {
  testsupport::TempFolder work("column_base");
  doc_.Session.Paths.WorkDir = work.Path().string();
  doc_.Session.Process.ProcessPrefix = "T_1";
  ShowPage(InputPages::kSpringPage);
  SpringPage& page = input_.Spring();
  Click(page.GridRotSpring, 1, 1);
  ASSERT_TRUE(page.RotSpringEditor().IsOpen());
  page.LblRotSprTan->setText("(kgf･m/rad)");

  platform::ScriptedModalDialogs script;
  script.Queue([](QDialog& d) { static_cast<ColumnBaseSpringDialog&>(d).BtnCancel_Click(); });
  page.BtnColumnBaseCalc->click();
  EXPECT_EQ(doc_.Model.Model.RotSprings.K[3], (std::array<double, 3>{1e10, 2e10, 3e10}));
  EXPECT_EQ(doc_.Session.Undo.UndoPos, 0);

  double kb = 0;
  script.Queue([&kb](QDialog& d) {
    auto& dialog = static_cast<ColumnBaseSpringDialog&>(d);
    ASSERT_GT(dialog.Kb, 0) << "the remembered or default inputs give a constant";
    kb = dialog.Kb;
    dialog.BtnOK_Click(1);  // about X only
  });
  page.BtnColumnBaseCalc->click();
  const double expected = kb * 1000 / 9.80665;
  EXPECT_NEAR(doc_.Model.Model.RotSprings.K[3][0], expected, expected * 1e-14) << "not cut to whole units";
  EXPECT_EQ(doc_.Model.Model.RotSprings.K[3][1], 2e10);
  EXPECT_EQ(doc_.Model.Model.RotSprings.K[3][2], 3e10);
  ASSERT_GE(doc_.Session.Undo.UndoPos, 1);
  EXPECT_EQ(doc_.Session.Undo.UndoEntries[1].Kind, "90");
}

// A click where a button stands reaches the button the user sees there:
// the window hands the press to the topmost control at the point.
void ClickWhereItStands(QWidget& window, const QWidget& button) {
  const QPoint at = button.mapTo(&window, button.rect().center());
  QWidget* target = window.childAt(at);
  ASSERT_NE(target, nullptr);
  const QPointF local = target->mapFrom(&window, at);
  const QPointF global = window.mapToGlobal(at);
  QMouseEvent press(QEvent::MouseButtonPress, local, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(target, &press);
  QMouseEvent release(QEvent::MouseButtonRelease, local, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(target, &release);
}

// With a column-base row open, 柱脚計算 and 先頭の値を全てに適用 both show
// in the frame's row of buttons, none over another: a click on 柱脚計算
// opens the calculator and one on 先頭の値を全てに適用 copies the first row.
TEST_F(SupportPagesTest, TheColumnBaseButtonsStandApartAndEachClickReachesItsOwn) {
  testsupport::TempFolder work("column_base_click");
  doc_.Session.Paths.WorkDir = work.Path().string();
  doc_.Session.Process.ProcessPrefix = "T_1";
  form_.resize(1200, 900);
  form_.show();
  ShowPage(InputPages::kSpringPage);
  SpringPage& page = input_.Spring();
  Click(page.GridRotSpring, 1, 1);
  ASSERT_TRUE(page.RotSpringEditor().IsOpen());
  QApplication::processEvents();

  std::vector<QPushButton*> buttons;
  for (QPushButton* b : page.FrmSpring[1]->findChildren<QPushButton*>()) {
    if (b->isVisible()) buttons.push_back(b);
  }
  ASSERT_GE(buttons.size(), 2u);
  for (std::size_t i = 0; i < buttons.size(); ++i) {
    for (std::size_t j = i + 1; j < buttons.size(); ++j) {
      EXPECT_FALSE(buttons[i]->geometry().intersects(buttons[j]->geometry()))
          << buttons[i]->objectName().toStdString() << " covers " << buttons[j]->objectName().toStdString();
    }
  }

  platform::ScriptedModalDialogs script;
  script.Queue([](QDialog& d) { static_cast<ColumnBaseSpringDialog&>(d).BtnCancel_Click(); });
  ClickWhereItStands(form_, *page.BtnColumnBaseCalc);
  ASSERT_EQ(script.Shown().size(), 1u) << "no calculator came up";
  EXPECT_EQ(script.Shown()[0].objectName, "TyuuKyaku");
  EXPECT_EQ(doc_.Model.Model.RotSprings.K[3], (std::array<double, 3>{1e10, 2e10, 3e10}));

  ClickWhereItStands(form_, *page.BtnApplyFirst[1]);
  EXPECT_EQ(script.Shown().size(), 1u);
  EXPECT_GE(doc_.Session.Undo.UndoPos, 1) << "the copy of the first row is one undoable step";
}

}  // namespace
}  // namespace frame

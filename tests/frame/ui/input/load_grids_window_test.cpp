// The load grids in the started window: loads typed into each grid's row
// editor, rows moved by Enter, and the keystrokes undone through the UNDO
// button; the pattern switch and the pattern's name, comments and
// accelerations above the grids.

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <functional>

#include "frame/files/model_files.h"
#include "frame/input/grid_layouts.h"
#include "platform/qt/clipboard.h"
#include "platform/qt/flex_grid.h"
#include "tests/frame/ui/started_window_fixture.h"
#include "tests/support/grid_cells.h"
#include "tests/support/user_input.h"

namespace frame {
namespace {

class LoadGridsWindowTest : public StartedWindowTest {
 protected:
  void SetUp() override {
    StartedWindowTest::SetUp();
    ASSERT_TRUE(StartWithNewModel());
    // Three nodes, two members, two trapezoidal loads in pattern 1, and a
    // point load in pattern 3 named "風".
    ModelTables& m = doc_->Model.Model;
    m.Nodes.Count = 3;
    for (int n = 1; n <= 3; ++n) m.Nodes.Rec[n].X = 1000.0 * n;
    m.Elems.Count = 2;
    m.Elems.Rec[1] = {1, 2, 1, 0};
    m.Elems.Rec[2] = {2, 3, 1, 0};
    PatternLoads& work = m.PLoadWork.Loads;
    work.PointLoad[2] = {0, -5, 0};
    work.TrapCount = 2;
    work.TrapNodes[1] = {1, 2};
    work.TrapNodes[2] = {2, 3};
    work.TrapValues[2] = {0, 0, -1, 0, 0, -2};
    m.Patterns.Rec[1].Loads = work;
    m.Patterns.Rec[3].Loads.PointLoad[1] = {9, 0, 0};
    m.Patterns.Rec[3].Name = "風";
    m.Patterns.Rec[3].GX = 0.2;
    for (int p = 1; p <= kMaxLoadPatterns; ++p) m.Patterns.Rec[p].Solved = 1;
    Input().ShowModelLists();
    Input().TabPre->setCurrentIndex(InputPages::kLoadPage);
    doc_->Session.DataChanged = false;
    doc_->Session.Undo.UndoPos = 0;
    doc_->Session.Undo.RedoPos = 0;
  }

  InputPages& Input() { return window_->Input(); }
  LoadPage& Load() { return Input().Load(); }

  void Undo() { window_->Undo().BtnUndoRedo_Click(0); }
  PatternLoads& Work() { return doc_->Model.Model.PLoadWork.Loads; }
  PatternLoads& Pattern(int p) { return doc_->Model.Model.Patterns.Rec[p].Loads; }
};

// Each grid of one row per record: the row opens on a click and changes
// nothing, each keystroke goes into both copies, Enter moves the row and
// wraps, and UNDO takes the keystrokes back through the same boxes.
TEST_F(LoadGridsWindowTest, TypedLoadsGoIntoBothCopiesAndAreUndoneKeyByKey) {
  struct Case {
    const char* what;
    int tab;
    std::function<platform::FlexGrid*(LoadPage&)> grid;
    std::function<QLineEdit*(LoadPage&)> box;
    std::function<double&(PatternLoads&)> value;
    int row, col;
    const char* kind;
    const char* before;  // the box's text when the row opens
  };
  const Case cases[] = {
      {"point load Y of node 2", 0, [](LoadPage& p) { return p.GridLoadF; }, [](LoadPage& p) { return p.TxtLoadF[1]; },
       [](PatternLoads& l) -> double& { return l.PointLoad[2][1]; }, 2, 2, "31", "-5"},
      {"distributed Z of member 1", 1, [](LoadPage& p) { return p.GridLoadD; },
       [](LoadPage& p) { return p.TxtLoadD[2]; }, [](PatternLoads& l) -> double& { return l.DistLoad[1][2]; }, 1, 5,
       "35", "0"},
      {"moment X of node 3", 2, [](LoadPage& p) { return p.GridLoadM; }, [](LoadPage& p) { return p.TxtLoadM[0]; },
       [](PatternLoads& l) -> double& { return l.MomentLoad[3][0]; }, 3, 1, "36", "0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Load().TabLoad->setCurrentIndex(c.tab);
    platform::FlexGrid* grid = c.grid(Load());
    QLineEdit* box = c.box(Load());
    const double original = c.value(Work());
    doc_->Session.Undo.UndoPos = 0;
    doc_->Session.DataChanged = false;
    for (int p = 1; p <= kMaxLoadPatterns; ++p) doc_->Model.Model.Patterns.Rec[p].Solved = 1;

    grid->Model().SetCurrentCell(c.row, c.col);
    ASSERT_TRUE(Load().RowEditorOpen());
    EXPECT_FALSE(box->isHidden());
    EXPECT_EQ(box->text().toStdString(), c.before);
    EXPECT_FALSE(doc_->Session.DataChanged);
    EXPECT_EQ(doc_->Model.Model.Patterns.Rec[1].Solved, 1);

    testsupport::TypeOver(box, "-2.5");
    EXPECT_EQ(c.value(Work()), -2.5);
    EXPECT_EQ(c.value(Pattern(1)), -2.5);
    EXPECT_TRUE(doc_->Session.DataChanged);
    EXPECT_EQ(doc_->Model.Model.Patterns.Rec[1].Solved, 0);
    EXPECT_EQ(doc_->Model.Model.Patterns.Rec[2].Solved, 1);
    ASSERT_EQ(doc_->Session.Undo.UndoPos, 4);
    EXPECT_EQ(doc_->Session.Undo.UndoEntries[4].Kind, c.kind);
    EXPECT_EQ(doc_->Session.Undo.UndoEntries[1].OldText, c.before);

    // Enter leaves the row (its cell shows the value) and wraps at the end.
    const int rows = grid->Model().Rows();
    int row = c.row;
    for (int step = 0; step < rows; ++step) {
      testsupport::PressKey(box, Qt::Key_Return, "\r");
      row = row == rows - 1 ? 1 : row + 1;
      EXPECT_EQ(grid->Model().Row(), row);
    }
    testsupport::PressKey(box, Qt::Key_Return, "\r", Qt::ShiftModifier);
    EXPECT_EQ(grid->Model().Row(), row == 1 ? rows - 1 : row - 1);
    EXPECT_EQ(grid->Model().TextMatrix(c.row, c.col), "-2.5");

    for (int i = 0; i < 4; ++i) Undo();
    EXPECT_EQ(c.value(Work()), original);
    EXPECT_EQ(c.value(Pattern(1)), original);
    EXPECT_EQ(box->text().toStdString(), c.before);
    Load().Set_Txt_LoadF(0);
    Load().Set_Txt_LoadD(0);
    Load().Set_Txt_LoadM(0);
  }
}

// Two lines per load: a click on an end line edits the load from its start
// line, the node lists and the six boxes write both copies, Enter moves by
// loads.
TEST_F(LoadGridsWindowTest, TheTrapezoidEditorWorksByLoads) {
  Load().TabLoad->setCurrentIndex(3);
  doc_->Session.Undo.UndoPos = 0;
  platform::FlexGridModel& grid = Load().GridLoadTD->Model();
  ASSERT_EQ(grid.Rows(), 5);
  grid.SetCurrentCell(4, 3);  // the end line of load 2
  ASSERT_TRUE(Load().RowEditorOpen());
  EXPECT_EQ(grid.Row(), 3);
  EXPECT_EQ(Load().LoadTDEditor().Editor().EditKey(), 2);
  EXPECT_EQ(Load().ComboTDStNo->currentText(), "2");
  EXPECT_EQ(Load().ComboTDEndNo->currentText(), "3");
  EXPECT_EQ(Load().TxtLoadTD[5]->text(), "-2");
  // The end controls lie over the end line, each over its cell.
  testsupport::ExpectEveryControlOverItsCell(Load().LoadTDEditor());
  EXPECT_EQ(testsupport::ScreenRectOf(*Load().ComboTDEndNo),
            testsupport::ScreenRectOfCell(*Load().GridLoadTD, grid, 4, 1));
  EXPECT_FALSE(doc_->Session.DataChanged);

  Load().ComboTDEndNo->setCurrentText("1");
  EXPECT_EQ(Work().TrapNodes[2][1], 1);
  EXPECT_EQ(Pattern(1).TrapNodes[2][1], 1);
  testsupport::TypeOver(Load().TxtLoadTD[4], "7");
  EXPECT_EQ(Work().TrapValues[2][4], 7);
  EXPECT_EQ(Pattern(1).TrapValues[2][4], 7);
  ASSERT_EQ(doc_->Session.Undo.UndoPos, 2);
  EXPECT_EQ(doc_->Session.Undo.UndoEntries[1], (undo::UndoEntry{"40", "2", "3", "1"}));
  EXPECT_EQ(doc_->Session.Undo.UndoEntries[2], (undo::UndoEntry{"45", "2", "0", "7"}));

  testsupport::PressKey(Load().TxtLoadTD[4], Qt::Key_Return, "\r");  // the last load to the first
  EXPECT_EQ(grid.Row(), 1);
  EXPECT_EQ(Load().LoadTDEditor().Editor().EditKey(), 1);
  EXPECT_EQ(grid.TextMatrix(4, 1), "終点=1");
  EXPECT_EQ(grid.TextMatrix(4, 3), " 7");
  testsupport::PressKey(Load().TxtLoadTD[0], Qt::Key_Return, "\r", Qt::ShiftModifier);  // the first to the last
  EXPECT_EQ(grid.Row(), 3);

  Undo();
  Undo();
  EXPECT_EQ(Work().TrapValues[2][4], 0);
  EXPECT_EQ(Work().TrapNodes[2][1], 3);
  EXPECT_EQ(Pattern(1).TrapNodes[2][1], 3);
}

// Digits typed into the trapezoid's node lists pick the node of that
// number, not the next entry that begins with them (node 1 of twelve
// typed "1" stays 1, not 10); a pause begins the next number.
TEST_F(LoadGridsWindowTest, ANodeNumberTypedIntoATrapezoidsListIsTheNodeTaken) {
  ModelTables& m = doc_->Model.Model;
  m.Nodes.Count = 12;
  for (int n = 1; n <= 12; ++n) m.Nodes.Rec[n].X = 1000.0 * n;
  // The page shown anew fills its lists with the twelve nodes.
  Input().TabPre->setCurrentIndex(0);
  Input().TabPre->setCurrentIndex(InputPages::kLoadPage);
  Load().TabLoad->setCurrentIndex(3);
  ASSERT_EQ(Load().ComboTDEndNo->count(), 12);
  const int interval = QApplication::keyboardInputInterval();
  QApplication::setKeyboardInputInterval(150);
  const auto typeNumber = [](QWidget* list, const QString& digits) {
    QTest::qWait(200);
    QTest::keyClicks(list, digits);
  };
  Load().GridLoadTD->Model().SetCurrentCell(1, 1);  // load 1, from node 1 to node 2
  ASSERT_TRUE(Load().RowEditorOpen());
  ASSERT_EQ(Load().ComboTDStNo->currentText(), "1");
  typeNumber(Load().ComboTDStNo, "1");
  EXPECT_EQ(Work().TrapNodes[1][0], 1);
  typeNumber(Load().ComboTDEndNo, "1");
  typeNumber(Load().ComboTDEndNo, "12");
  EXPECT_EQ(Work().TrapNodes[1][1], 12);
  typeNumber(Load().ComboTDStNo, "11");
  EXPECT_EQ(Work().TrapNodes[1][0], 11);
  EXPECT_EQ(Pattern(1).TrapNodes[1][0], 11);
  typeNumber(Load().ComboTDStNo, "13");  // no such node: as it was
  EXPECT_EQ(Work().TrapNodes[1][0], 11);
  QApplication::setKeyboardInputInterval(interval);
}

// A new load takes the nodes the lists show, or the first node where a list
// shows none, and comes into the pattern too; UNDO takes it away whole.
TEST_F(LoadGridsWindowTest, AnAddedTrapezoidalLoadOpensItsEditorAndIsUndoneWhole) {
  Load().TabLoad->setCurrentIndex(3);
  platform::FlexGridModel& grid = Load().GridLoadTD->Model();
  {
    const QSignalBlocker quiet(Load().ComboTDEndNo);
    Load().ComboTDEndNo->setCurrentText("3");
  }
  platform::ScriptedMessageBoxes boxes;
  Load().BtnLoadTDCmd[0]->click();
  ASSERT_EQ(Work().TrapCount, 3);
  EXPECT_EQ(Pattern(1).TrapCount, 3);
  EXPECT_EQ(Work().TrapNodes[3], (std::array<std::int16_t, 2>{1, 3}));
  EXPECT_EQ(Pattern(1).TrapNodes[3], (std::array<std::int16_t, 2>{1, 3}));
  EXPECT_EQ(grid.Rows(), 7);
  EXPECT_EQ(grid.TextMatrix(5, trap_col::kKey), "3");
  EXPECT_EQ(grid.TextMatrix(6, trap_col::kNode), "終点=3");
  ASSERT_TRUE(Load().RowEditorOpen());
  EXPECT_EQ(Load().LoadTDEditor().Editor().EditKey(), 3);
  EXPECT_TRUE(doc_->Session.DataChanged);
  EXPECT_EQ(doc_->Model.Model.Patterns.Rec[1].Solved, 0);
  EXPECT_EQ(doc_->Model.Model.Patterns.Rec[2].Solved, 1);
  testsupport::TypeOver(Load().TxtLoadTD[2], "-3");
  EXPECT_EQ(Pattern(1).TrapValues[3][2], -3);

  Undo();
  Undo();
  EXPECT_EQ(Work().TrapValues[3][2], 0);
  Undo();  // the load itself
  EXPECT_EQ(Work().TrapCount, 2);
  EXPECT_EQ(Pattern(1).TrapCount, 2);
  EXPECT_EQ(Load().GridLoadTD->Model().Rows(), 5);
  EXPECT_TRUE(boxes.Shown().empty());

  // At the table bound nothing is added.
  Work().TrapCount = kMaxTrapezoids;
  Load().BtnLoadTDCmd[0]->click();
  EXPECT_EQ(Work().TrapCount, kMaxTrapezoids);
  ASSERT_EQ(boxes.Shown().size(), 1u);
  EXPECT_EQ(boxes.Shown()[0].title, "台形分布荷重追加");
}

// Insert copies the load of the row pair being edited before it, delete
// removes it; both change pattern 1 with its working copy, leave the other
// patterns, and are undone whole.
TEST_F(LoadGridsWindowTest, InsertAndDeleteOfTrapezoidalLoadsWorkOnTheRowPairBeingEdited) {
  Load().TabLoad->setCurrentIndex(3);
  platform::FlexGridModel& grid = Load().GridLoadTD->Model();
  const PatternLoads pattern3 = Pattern(3);
  platform::ScriptedMessageBoxes boxes;

  grid.SetCurrentCell(3, 2);  // load 2
  ASSERT_EQ(Load().LoadTDEditor().Editor().EditKey(), 2);
  Load().BtnLoadTDCmd[1]->click();
  ASSERT_EQ(Work().TrapCount, 3);
  for (PatternLoads* loads : {&Work(), &Pattern(1)}) {
    EXPECT_EQ(loads->TrapNodes[2], (std::array<std::int16_t, 2>{2, 3}));
    EXPECT_EQ(loads->TrapNodes[3], (std::array<std::int16_t, 2>{2, 3}));
    EXPECT_EQ(loads->TrapValues[3], (std::array<double, 6>{0, 0, -1, 0, 0, -2}));
  }
  EXPECT_EQ(grid.Rows(), 7);
  EXPECT_EQ(grid.TextMatrix(5, trap_col::kKey), "3");
  EXPECT_EQ(Load().LoadTDEditor().Editor().EditKey(), 2);
  EXPECT_EQ(doc_->Model.Model.Patterns.Rec[1].Solved, 0);
  EXPECT_TRUE(doc_->Session.DataChanged);

  grid.SetCurrentCell(1, 2);  // load 1
  Load().BtnLoadTDCmd[2]->click();
  ASSERT_EQ(Work().TrapCount, 2);
  EXPECT_EQ(Pattern(1).TrapCount, 2);
  EXPECT_EQ(Work().TrapNodes[1], (std::array<std::int16_t, 2>{2, 3}));
  EXPECT_EQ(Pattern(1).TrapNodes[3], (std::array<std::int16_t, 2>{}));
  EXPECT_EQ(grid.Rows(), 5);
  EXPECT_EQ(Load().LoadTDEditor().Editor().EditKey(), 1);
  EXPECT_TRUE(Pattern(3) == pattern3);
  EXPECT_TRUE(boxes.Shown().empty());

  Undo();
  EXPECT_EQ(Work().TrapCount, 3);
  EXPECT_EQ(Work().TrapNodes[1], (std::array<std::int16_t, 2>{1, 2}));
  Undo();
  EXPECT_EQ(Work().TrapCount, 2);
  EXPECT_EQ(Pattern(1).TrapCount, 2);
}

// The load typed into pattern 1 and not yet committed goes with pattern 1
// when pattern 3 is chosen; the grids, the name and the accelerations then
// show pattern 3, and switching back brings pattern 1's loads back.
TEST_F(LoadGridsWindowTest, ThePatternSwitchCommitsAndExchangesTheWorkingLoads) {
  // Both patterns unsolved: each switch is a step of the history.
  doc_->Model.Model.Patterns.Rec[1].Solved = doc_->Model.Model.Patterns.Rec[3].Solved = 0;
  Load().TabLoad->setCurrentIndex(0);
  Load().GridLoadF->Model().SetCurrentCell(1, 1);
  ASSERT_TRUE(Load().RowEditorOpen());
  {
    // A text set without its change handler: only the commit stores it.
    const QSignalBlocker quiet(Load().TxtLoadF[0]);
    Load().TxtLoadF[0]->setText("4");
  }
  Load().ComboPLoadScroll->setCurrentIndex(2);
  EXPECT_EQ(doc_->Model.Model.Patterns.Current, 3);
  EXPECT_FALSE(Load().RowEditorOpen());
  EXPECT_EQ(Pattern(1).PointLoad[1][0], 4);
  EXPECT_EQ(Work().PointLoad[1][0], 9);
  EXPECT_EQ(Work().PointLoad[2][1], 0);
  EXPECT_EQ(Work().TrapCount, 0);
  EXPECT_EQ(Load().GridLoadF->Model().TextMatrix(1, 1), " 9");
  EXPECT_EQ(Load().GridLoadTD->Model().Rows(), 1);
  EXPECT_EQ(Load().TxtPLoadName->text().toStdString(), "風");
  EXPECT_EQ(Load().TxtGX->text().toStdString(), ".2");
  EXPECT_EQ(doc_->Model.Model.Patterns.Rec[3].GX, 0.2);
  EXPECT_EQ(doc_->Session.Undo.UndoEntries[doc_->Session.Undo.UndoPos], (undo::UndoEntry{"24", "3", "1", "3"}));

  Load().ComboPLoadScroll->setCurrentIndex(0);
  EXPECT_EQ(Work().PointLoad[1][0], 4);
  EXPECT_EQ(Work().PointLoad[2][1], -5);
  EXPECT_EQ(Work().TrapCount, 2);
  EXPECT_EQ(Load().GridLoadTD->Model().Rows(), 5);
  EXPECT_EQ(Pattern(3).PointLoad[1][0], 9);
  // UNDO goes back to pattern 3.
  Undo();
  EXPECT_EQ(doc_->Model.Model.Patterns.Current, 3);
  EXPECT_EQ(Work().PointLoad[1][0], 9);
}

// A switch to a solved pattern shows its results and is no change of the
// data; a switch to an unsolved one marks the data changed and is recorded
// with the pattern it went to.
TEST_F(LoadGridsWindowTest, OnlyASwitchToAnUnsolvedPatternChangesTheDataAndIsRecorded) {
  doc_->Model.Model.Patterns.Rec[4].Solved = 0;
  Load().ComboPLoadScroll->setCurrentIndex(1);
  EXPECT_EQ(doc_->Model.Model.Patterns.Current, 2);
  EXPECT_TRUE(doc_->Session.ResultShown);
  EXPECT_FALSE(doc_->Session.DataChanged);
  EXPECT_EQ(doc_->Session.Undo.UndoPos, 0);

  Load().ComboPLoadScroll->setCurrentIndex(3);
  EXPECT_EQ(doc_->Model.Model.Patterns.Current, 4);
  EXPECT_FALSE(doc_->Session.ResultShown);
  EXPECT_TRUE(doc_->Session.DataChanged);
  ASSERT_EQ(doc_->Session.Undo.UndoPos, 1);
  EXPECT_EQ(doc_->Session.Undo.UndoEntries[1], (undo::UndoEntry{"24", "4", "2", "4"}));
  Undo();
  EXPECT_EQ(doc_->Model.Model.Patterns.Current, 2);
  EXPECT_EQ(doc_->Session.Undo.UndoPos, 0);
}

// What is typed goes into the patterns that the data file stores: the file
// written while the editors are still open reads back with every pattern's
// loads, name and accelerations as typed.
TEST_F(LoadGridsWindowTest, TypedPatternsComeBackFromTheDataFile) {
  Load().TabLoad->setCurrentIndex(0);
  Load().GridLoadF->Model().SetCurrentCell(3, 3);
  testsupport::TypeOver(Load().TxtLoadF[2], "-12.5");
  testsupport::TypeOver(Load().TxtPLoadName, "固定");
  Load().ComboPLoadScroll->setCurrentIndex(2);
  Load().TabLoad->setCurrentIndex(3);
  Load().BtnLoadTDCmd[0]->click();
  testsupport::TypeOver(Load().TxtLoadTD[3], "4.25");
  testsupport::TypeOver(Load().TxtGY, "0.15");

  const std::string folder = (root_ / "data").string();
  WriteDataFile(doc_->Model, doc_->Session, folder, "loads.ZS12");
  FrameDoc read;
  ReadDataFile(read.Model, folder, "loads.ZS12");
  const LoadPatternTable& patterns = read.Model.Model.Patterns;
  EXPECT_EQ(patterns.Current, 3);
  EXPECT_EQ(patterns.Rec[1].Loads.PointLoad[3][2], -12.5);
  EXPECT_EQ(patterns.Rec[1].Loads.PointLoad[2][1], -5);
  EXPECT_EQ(patterns.Rec[1].Name, "固定");
  EXPECT_EQ(patterns.Rec[3].Loads.PointLoad[1][0], 9);
  ASSERT_EQ(patterns.Rec[3].Loads.TrapCount, 1);
  EXPECT_EQ(patterns.Rec[3].Loads.TrapValues[1][3], 4.25);
  EXPECT_EQ(patterns.Rec[3].GY, 0.15);
  EXPECT_TRUE(read.Model.Model.PLoadWork.Loads == patterns.Rec[3].Loads);
}

// Each value column of the three grids shows its unit, and a unit change
// made with an editor open converts what was typed in the old units, in the
// working loads and in the pattern alike.
TEST_F(LoadGridsWindowTest, TheUnitsStandAboveTheGridsAndFollowAUnitChange) {
  const auto caption = [this](const char* name) { return window_->Kit().Get<QLabel>(name)->text().toStdString(); };
  EXPECT_EQ(caption("LblLoadFTan(0)"), "(N)");
  EXPECT_EQ(caption("LblLoadDTan(2)"), "(N/mm)");
  Load().GridLoadF->Model().SetCurrentCell(2, 2);
  testsupport::TypeOver(Load().TxtLoadF[1], "-3000");
  UnitCodes kNm = doc_->Model.Model.Units;
  kNm.Force = 3;
  kNm.Length = 2;
  ASSERT_TRUE(Input().Change_Unit(kNm));
  EXPECT_EQ(caption("LblLoadFTan(0)"), "(kN)");
  EXPECT_EQ(caption("LblLoadFTan(2)"), "(kN)");
  EXPECT_EQ(caption("LblLoadDTan(1)"), "(kN/m)");
  EXPECT_EQ(caption("LblLoadMTan(0)"), "(kN･m)");
  EXPECT_EQ(Work().PointLoad[2][1], -3);
  EXPECT_EQ(Pattern(1).PointLoad[2][1], -3);
  EXPECT_EQ(Load().GridLoadF->Model().TextMatrix(2, 2), "-3");
}

TEST_F(LoadGridsWindowTest, NameCommentAndAccelerationsGoToTheCurrentPattern) {
  Load().ComboPLoadScroll->setCurrentIndex(2);
  // The list stands elsewhere: the renamed entry is still pattern 3's.
  {
    const QSignalBlocker quiet(Load().ComboPLoadScroll);
    Load().ComboPLoadScroll->setCurrentIndex(9);
  }
  doc_->Session.DataChanged = false;
  testsupport::TypeOver(Load().TxtPLoadName, "風?X");  // the question mark is refused
  EXPECT_EQ(doc_->Model.Model.Patterns.Rec[3].Name, "風X");
  EXPECT_EQ(Load().ComboPLoadScroll->itemText(2).toStdString(), "  3 風X");
  EXPECT_EQ(Load().ComboPLoadScroll->itemText(9).toStdString(), " 10 ");
  EXPECT_TRUE(doc_->Session.DataChanged);
  EXPECT_EQ(doc_->Model.Model.Patterns.Rec[3].Solved, 1);

  // A pasted text with a comma is refused whole.
  platform::Clipboard::SetText("a,b");
  Load().TxtPLoadName->paste();
  EXPECT_EQ(Load().TxtPLoadName->text().toStdString(), "風X");
  EXPECT_EQ(doc_->Model.Model.Patterns.Rec[3].Name, "風X");

  testsupport::TypeOver(Load().TxtPloadComment[1], "短期");
  EXPECT_EQ(doc_->Model.Model.Patterns.Rec[3].Comments[1], "短期");

  Load().TxtGZ->end(false);
  testsupport::PressKey(Load().TxtGZ, Qt::Key_X, "x");  // a letter is refused
  EXPECT_EQ(Load().TxtGZ->text().toStdString(), "-1");
  EXPECT_EQ(doc_->Model.Model.Patterns.Rec[3].Solved, 1);
  testsupport::TypeOver(Load().TxtGZ, "-2");
  EXPECT_EQ(doc_->Model.Model.Patterns.Rec[3].GZ, -2);
  EXPECT_EQ(doc_->Model.Model.Patterns.Rec[3].Solved, 0);
  EXPECT_EQ(doc_->Model.Model.Patterns.Rec[1].GZ, -1);
  EXPECT_EQ(doc_->Model.ClcSet.SelfWeightFactors[2], "-2");

  // UNDO puts the acceleration back, then the name.
  Undo();
  Undo();
  EXPECT_EQ(doc_->Model.Model.Patterns.Rec[3].GZ, -1);
  Undo();
  EXPECT_EQ(doc_->Model.Model.Patterns.Rec[3].Name, "風");
  EXPECT_EQ(Load().TxtPLoadName->text().toStdString(), "風");

  // The reset empties the boxes with the patterns.
  Input().Init_Input_Ctrl();
  EXPECT_TRUE(Load().TxtPLoadName->text().isEmpty());
  EXPECT_TRUE(Load().TxtPloadComment[1]->text().isEmpty());
  EXPECT_EQ(doc_->Model.Model.Patterns.Rec[3].Name, "");
}

}  // namespace
}  // namespace frame

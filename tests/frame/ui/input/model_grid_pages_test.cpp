// The row editors of the member grid and of the mass and attention-flag
// grid on the real input pages, driven with the user's clicks and keys;
// the window's calls are recorded.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <algorithm>
#include <random>
#include <string>

#include "frame/document/frame_doc.h"
#include "frame/input/grid_layouts.h"
#include "frame/ui/input/input_pages.h"
#include "platform/core/message_box.h"
#include "platform/qt/clipboard.h"
#include "platform/qt/eliding_combo.h"
#include "platform/qt/flex_grid.h"
#include "platform/qt/form_kit.h"
#include "tests/frame/ui/input/recording_input_host.h"
#include "tests/support/grid_cells.h"
#include "tests/support/temp_folder.h"
#include "tests/support/user_input.h"

namespace frame {
namespace {

using testsupport::PressKey;
using testsupport::TypeKeys;

void Enter(QWidget* control, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  PressKey(control, Qt::Key_Return, "\r", modifiers);
}
void Cut(QWidget* control) { PressKey(control, Qt::Key_X, QString(QChar(24)), Qt::ControlModifier); }

// The input pages on a model of six nodes and three members, every pattern
// solved, the page of the grid shown and nothing yet recorded.
class ModelGridPageTest : public ::testing::Test {
 protected:
  ModelGridPageTest() : kit_(&form_), input_(&form_, kit_, doc_, host_) {
    doc_.Session.Paths.WorkDir = work_.Path().string();
    NodeTable& nodes = doc_.Model.Model.Nodes;
    nodes.Count = 6;
    for (int i = 1; i <= 6; ++i) nodes.Rec[i] = {1000.0 * i, 0, 0, "自由", 0, ""};
    nodes.Rec[2].Mass = 12.5;
    nodes.Rec[2].Flag = "A";
    ElemTable& elems = doc_.Model.Model.Elems;
    elems.Count = 3;
    elems.Rec[1] = {1, 2, 1, 0};
    elems.Rec[2] = {2, 3, 5, 22.5};
    elems.Rec[3] = {3, 4, 200, -90};
  }

  void ShowPage(int page) {
    input_.TabPre->setCurrentIndex(page);
    for (int p = 1; p <= kMaxLoadPatterns; ++p) doc_.Model.Model.Patterns.Rec[p].Solved = 1;
    doc_.Session.Undo.UndoPos = 0;
    doc_.Session.DataChanged = false;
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
  // A left click on a cell, as the grid turns it into a move of the
  // current cell and a press.
  static void Click(platform::FlexGrid* grid, int row, int col) {
    grid->Model().SetCurrentCell(row, col);
    emit grid->MouseDown(1, 0, 0, 0);
  }
  std::vector<undo::UndoEntry> Entries() const {
    return {doc_.Session.Undo.UndoEntries.begin() + 1,
            doc_.Session.Undo.UndoEntries.begin() + 1 + static_cast<std::ptrdiff_t>(doc_.Session.Undo.UndoPos)};
  }

  testsupport::TempFolder work_{"zenk_model_grid_pages"};
  platform::ScriptedMessageBoxes boxes_;
  QWidget form_;
  platform::FormKit kit_;
  FrameDoc doc_;
  RecordingHost host_;
  InputPages input_;
};

// ---- the member grid ----------------------------------------------------------------

class ElementPageTest : public ModelGridPageTest {
 protected:
  ElementPageTest() { ShowPage(InputPages::kElemPage); }
  ElementPage& Elem() { return input_.Element(); }
  platform::FlexGridModel& Grid() { return Elem().GridZenk->Model(); }
  void Click(int row, int col) { ModelGridPageTest::Click(Elem().GridZenk, row, col); }
  int EditKey() { return Elem().ZenkEditor().Editor().EditKey(); }
};

TEST_F(ElementPageTest, ClickingARowOpensItsEditorOverTheRowAndChangesNothing) {
  Click(2, 1);
  ASSERT_TRUE(Elem().RowEditorOpen());
  EXPECT_EQ(EditKey(), 2);
  EXPECT_EQ(Elem().ComboStNo->currentText(), "2");
  EXPECT_EQ(Elem().ComboEndNo->currentText(), "3");
  EXPECT_EQ(Elem().ComboZaiNo->currentText(), "5");
  EXPECT_EQ(Elem().TxtRotAng->text(), "22.5");
  for (QWidget* control : {static_cast<QWidget*>(Elem().ComboStNo), static_cast<QWidget*>(Elem().ComboEndNo),
                           static_cast<QWidget*>(Elem().ComboZaiNo), static_cast<QWidget*>(Elem().TxtRotAng)}) {
    EXPECT_FALSE(control->isHidden()) << control->objectName().toStdString();
  }
  testsupport::ExpectEveryControlOverItsCell(Elem().ZenkEditor());
  Click(3, 4);
  EXPECT_EQ(EditKey(), 3);
  EXPECT_EQ(Elem().ComboZaiNo->currentText(), "200");
  emit Elem().GridZenk->MouseDown(2, 0, 0, 0);  // the right button closes it
  EXPECT_FALSE(Elem().RowEditorOpen());
  EXPECT_TRUE(Elem().ComboStNo->isHidden());
  EXPECT_TRUE(Elem().TxtRotAng->isHidden());

  EXPECT_EQ(doc_.Model.Model.Elems.Rec[2], (ElemRecord{2, 3, 5, 22.5}));
  EXPECT_EQ(doc_.Model.Model.Elems.Rec[3], (ElemRecord{3, 4, 200, -90}));
  EXPECT_FALSE(doc_.Session.DataChanged);
  EXPECT_EQ(SolvedCount(), kMaxLoadPatterns);
  EXPECT_EQ(doc_.Session.Undo.UndoPos, 0);
}

TEST_F(ElementPageTest, ListChoicesAndAngleKeysGoIntoTheMemberAtOnce) {
  Click(1, 1);
  host_.calls.clear();
  testsupport::ChooseInDropDown(Elem().ComboEndNo, 4);  // node 5
  testsupport::ChooseInDropDown(Elem().ComboZaiNo, 7);
  EXPECT_EQ(doc_.Model.Model.Elems.Rec[1], (ElemRecord{1, 5, 7, 0}));
  EXPECT_EQ(Count("Dsp_Pic"), 2);

  // Typing 400: after the third digit the box shows 0 and the angle is 0.
  Elem().TxtRotAng->selectAll();
  TypeKeys(Elem().TxtRotAng, "40");
  EXPECT_EQ(doc_.Model.Model.Elems.Rec[1].Angle, 40);
  TypeKeys(Elem().TxtRotAng, "0");
  EXPECT_EQ(Elem().TxtRotAng->text(), "0");
  EXPECT_EQ(doc_.Model.Model.Elems.Rec[1].Angle, 0);
  // A minus sign over the selected text, then a whole turn back.
  Elem().TxtRotAng->selectAll();
  TypeKeys(Elem().TxtRotAng, "-360");
  EXPECT_EQ(doc_.Model.Model.Elems.Rec[1].Angle, -360);
  // Ctrl+X only beeps.
  platform::Clipboard::SetText("untouched");
  Cut(Elem().TxtRotAng);
  EXPECT_EQ(Elem().TxtRotAng->text(), "-360");
  EXPECT_EQ(platform::Clipboard::GetText(), "untouched");

  const std::vector<undo::UndoEntry> expected = {
      {"17", "1", "2", "5"},    {"18", "1", "1", "7"},     {"19", "1", "0", "4"},     {"19", "1", "4", "40"},
      {"19", "1", "40", "0"},   {"19", "1", "0", "-"},     {"19", "1", "-", "-3"},    {"19", "1", "-3", "-36"},
      {"19", "1", "-36", "-360"},
  };
  EXPECT_EQ(Entries(), expected);
  EXPECT_TRUE(doc_.Session.DataChanged);
  EXPECT_EQ(SolvedCount(), 0);

  // Leaving the row shows the stored values in its cells.
  Click(2, 1);
  EXPECT_EQ(Grid().TextMatrix(1, elem_col::kEnd), "5");
  EXPECT_EQ(Grid().TextMatrix(1, elem_col::kMaterial), "7");
  EXPECT_EQ(Grid().TextMatrix(1, elem_col::kAngle), "-360");
}

// Digits typed into the material list pick the material of that number, as
// the node boxes take theirs, not the next entry that begins with them
// ("1" on material 1 is 1, not 10); a number the list lacks leaves the
// material as it was.
TEST_F(ElementPageTest, AMaterialNumberTypedIntoItsListIsTheMaterialTaken) {
  const int interval = QApplication::keyboardInputInterval();
  QApplication::setKeyboardInputInterval(150);
  // Each number after a pause longer than the keyboard's interval.
  const auto typeNumber = [](QWidget* list, const QString& digits) {
    QTest::qWait(200);
    QTest::keyClicks(list, digits);
  };
  Click(1, elem_col::kMaterial);
  ASSERT_TRUE(Elem().RowEditorOpen());
  QComboBox* list = Elem().ComboZaiNo;
  ASSERT_EQ(list->currentText(), "1");
  typeNumber(list, "1");
  EXPECT_EQ(list->currentText(), "1");
  EXPECT_EQ(doc_.Model.Model.Elems.Rec[1].Material, 1);
  typeNumber(list, "007");
  EXPECT_EQ(doc_.Model.Model.Elems.Rec[1].Material, 7);

  std::mt19937 random(20261229);
  std::uniform_int_distribution<int> material(1, kMaxMaterials);
  int expected = 7;
  for (int i = 0; i < 16; ++i) {
    const int typed = i % 4 == 3 ? material(random) % 9 + 1 : material(random);
    typeNumber(list, QString::number(typed));
    expected = typed;
    EXPECT_EQ(list->currentText().toInt(), expected) << "typed " << typed;
    EXPECT_EQ(doc_.Model.Model.Elems.Rec[1].Material, expected) << "typed " << typed;
  }
  // Beyond the list: the material it had.
  typeNumber(list, QString::number(kMaxMaterials + 1));
  EXPECT_EQ(doc_.Model.Model.Elems.Rec[1].Material, expected);
  EXPECT_EQ(list->currentText().toInt(), expected);
  // Enter moves on; the row's cell shows the material taken.
  QTest::keyClick(list, Qt::Key_Return);
  EXPECT_EQ(Grid().TextMatrix(1, elem_col::kMaterial), std::to_string(expected));
  QApplication::setKeyboardInputInterval(interval);
}

TEST_F(ElementPageTest, ANodeNumberIsTypedIntoItsList) {
  Click(2, 1);
  QLineEdit* typed = Elem().ComboStNo->lineEdit();
  ASSERT_NE(typed, nullptr);
  typed->selectAll();
  TypeKeys(Elem().ComboStNo, "6x");  // the letter is refused
  EXPECT_EQ(Elem().ComboStNo->currentText(), "6");
  EXPECT_EQ(doc_.Model.Model.Elems.Rec[2].StartNode, 6);
  // Enter moves to the next row and adds no item to the list.
  Enter(Elem().ComboStNo);
  EXPECT_EQ(EditKey(), 3);
  EXPECT_EQ(Elem().ComboStNo->count(), 6);
  EXPECT_EQ(Grid().TextMatrix(2, elem_col::kStart), "6");
}

// A member whose node the list does not offer (hidden by a display group,
// or 0 for an end not yet set) shows that number, and leaving the row keeps
// it: the list does not carry the node of the row loaded before.
TEST_F(ElementPageTest, ANodeTheListLacksIsShownAndKept) {
  doc_.Model.Model.Elems.Rec[2] = {0, 9, 5, 22.5};
  input_.Dsp_Grid_All();
  Click(1, 1);
  Click(2, 1);
  EXPECT_EQ(Elem().ComboStNo->currentText(), "0");
  EXPECT_EQ(Elem().ComboEndNo->currentText(), "9");
  EXPECT_EQ(Elem().ComboStNo->currentIndex(), -1);
  Click(3, 1);
  EXPECT_EQ(doc_.Model.Model.Elems.Rec[2], (ElemRecord{0, 9, 5, 22.5}));
  EXPECT_FALSE(doc_.Session.DataChanged);
}

TEST_F(ElementPageTest, EnterMovesRowsAndPressesTheAddButtonOnTheLastRow) {
  int adds = 0;
  QObject::connect(Elem().BtnElemCmd[0], &QPushButton::clicked, [&adds] { ++adds; });
  struct Case {
    const char* what;
    int from;
    Qt::KeyboardModifiers modifiers;
    int wraps;
    int toRow;
    int adds;
  };
  const Case cases[] = {
      {"next row", 1, Qt::NoModifier, 0, 2, 0},
      {"previous row", 3, Qt::ShiftModifier, 0, 2, 0},
      {"from the first row back to the last", 1, Qt::AltModifier, 0, 3, 0},
      {"the last row wraps when told", 3, Qt::NoModifier, 1, 1, 0},
      {"the last row adds a member", 3, Qt::NoModifier, 0, 3, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    adds = 0;
    doc_.Session.Settings.OptionSet.ChkEnterMode = static_cast<std::int16_t>(c.wraps);
    Click(c.from, 4);
    Enter(Elem().TxtRotAng, c.modifiers);
    EXPECT_EQ(Grid().Row(), c.toRow);
    EXPECT_EQ(adds, c.adds);
    // The add command finds the grid's column as Enter left it.
    EXPECT_EQ(Grid().Col(), elem_col::kAngle);
  }
}

// Column 0 outside the picture modes chooses the whole row and closes the
// editor; in a picture mode it opens the editor like any other column.
TEST_F(ElementPageTest, ColumnZeroChoosesTheWholeRow) {
  Click(2, 2);
  {
    const QSignalBlocker quiet(Elem().TxtRotAng);
    Elem().TxtRotAng->setText("15");
  }
  Click(3, 0);
  EXPECT_FALSE(Elem().RowEditorOpen());
  EXPECT_EQ(doc_.Model.Model.Elems.Rec[2].Angle, 15);  // written back on closing
  EXPECT_EQ(Grid().RowSel(), 3);
  EXPECT_EQ(Grid().ColSel(), Grid().Cols() - 1);
  EXPECT_TRUE(Elem().ComboStNo->isHidden());

  doc_.View.Pick.ElemPickMode = 3;
  Click(1, 0);
  EXPECT_TRUE(Elem().RowEditorOpen());
  EXPECT_EQ(EditKey(), 1);
}

// Leaving the page writes the open row back and hides its controls.
TEST_F(ElementPageTest, LeavingThePageCommitsTheRow) {
  Click(3, 3);
  {
    const QSignalBlocker quiet(Elem().ComboZaiNo);
    Elem().ComboZaiNo->setCurrentText("12");
  }
  input_.TabPre->setCurrentIndex(InputPages::kMassPage);
  EXPECT_FALSE(Elem().RowEditorOpen());
  EXPECT_EQ(doc_.Model.Model.Elems.Rec[3].Material, 12);
  EXPECT_EQ(Grid().TextMatrix(3, elem_col::kMaterial), "12");
}

// ---- the mass and attention-flag grid ----------------------------------------------

class MassFlagPageTest : public ModelGridPageTest {
 protected:
  MassFlagPageTest() {
    // The flag list as start-up fills it: no flag, then A to Z.
    std::vector<std::string> flags{""};
    for (char c = 'A'; c <= 'Z'; ++c) flags.emplace_back(1, c);
    Mass().ShowFlagList(flags, 0);
    ShowPage(InputPages::kMassPage);
  }
  MassFlagPage& Mass() { return input_.MassFlag(); }
  platform::FlexGridModel& Grid() { return Mass().GridMassFlag->Model(); }
  void Click(int row, int col) { ModelGridPageTest::Click(Mass().GridMassFlag, row, col); }
  int EditKey() { return Mass().MassFlagEditor().Editor().EditKey(); }
};

TEST_F(MassFlagPageTest, ClickingARowOpensItsEditorAndChangesNothing) {
  Click(2, 1);
  ASSERT_TRUE(Mass().RowEditorOpen());
  EXPECT_EQ(EditKey(), 2);
  EXPECT_EQ(Mass().TxtMass->text(), "12.5");
  EXPECT_EQ(Mass().ComboFlag->currentText(), "A");
  testsupport::ExpectEveryControlOverItsCell(Mass().MassFlagEditor());
  EXPECT_FALSE(Mass().TxtMass->isHidden());
  EXPECT_FALSE(Mass().ComboFlag->isHidden());
  Click(3, 5);
  EXPECT_EQ(Mass().ComboFlag->currentText(), "");
  Mass().Set_Txt_MassFlag(0);
  EXPECT_TRUE(Mass().TxtMass->isHidden());
  EXPECT_EQ(doc_.Model.Model.Nodes.Rec[2].Mass, 12.5);
  EXPECT_EQ(doc_.Model.Model.Nodes.Rec[2].Flag, "A");
  EXPECT_FALSE(doc_.Session.DataChanged);
  EXPECT_EQ(SolvedCount(), kMaxLoadPatterns);
  EXPECT_EQ(doc_.Session.Undo.UndoPos, 0);
}

TEST_F(MassFlagPageTest, MassKeysFlagsAndTheCutKey) {
  Click(3, 4);
  Mass().TxtMass->selectAll();
  TypeKeys(Mass().TxtMass, "-2.5");  // the minus sign is refused
  EXPECT_EQ(Mass().TxtMass->text(), "2.5");
  EXPECT_EQ(doc_.Model.Model.Nodes.Rec[3].Mass, 2.5);
  EXPECT_EQ(SolvedCount(), 0);  // every pattern turns masses into loads

  platform::Clipboard::SetText("");
  Cut(Mass().TxtMass);
  EXPECT_EQ(Mass().TxtMass->text(), "0");
  EXPECT_EQ(platform::Clipboard::GetText(), "2.5");
  EXPECT_EQ(doc_.Model.Model.Nodes.Rec[3].Mass, 0);

  testsupport::ChooseInDropDown(Mass().ComboFlag, 3);  // C
  EXPECT_EQ(doc_.Model.Model.Nodes.Rec[3].Flag, "C");
  const std::vector<undo::UndoEntry> expected = {{"50", "3", "0", "2"},  {"50", "3", "2", "2."}, {"50", "3", "2.", "2.5"},
                                           {"50", "3", "2.5", "0"}, {"51", "3", "", "C"}};
  EXPECT_EQ(Entries(), expected);

  // Leaving the row shows the stored values in its cells; an empty flag
  // shows a single blank.
  Click(2, 5);
  testsupport::ChooseInDropDown(Mass().ComboFlag, 0);  // no flag
  EXPECT_EQ(doc_.Model.Model.Nodes.Rec[2].Flag, "");
  Click(1, 4);
  EXPECT_EQ(Grid().TextMatrix(3, mass_col::kMass), " 0");
  EXPECT_EQ(Grid().TextMatrix(3, mass_col::kFlag), " C");
  EXPECT_EQ(Grid().TextMatrix(2, mass_col::kFlag), " ");
}

// Only letters go into the flag list, lower case as typed; the marks that
// lie between the upper-case and the lower-case letters do not.
TEST_F(MassFlagPageTest, TheFlagListTakesLettersOnly) {
  Click(3, 5);
  QLineEdit* edit = Mass().ComboFlag->lineEdit();
  ASSERT_NE(edit, nullptr);
  for (const char* typed : {"_", "[", "^", "`", "1", "-"}) {
    edit->clear();
    TypeKeys(edit, typed);
    EXPECT_EQ(edit->text().toStdString(), "") << typed;
  }
  edit->clear();
  TypeKeys(edit, "b");
  EXPECT_EQ(edit->text().toStdString(), "b");
  EXPECT_EQ(doc_.Model.Model.Nodes.Rec[3].Flag, "b");
}

TEST_F(MassFlagPageTest, EnterMovesRowsAndWrapsOnTheLastRow) {
  struct Case {
    const char* what;
    int from;
    Qt::KeyboardModifiers modifiers;
    int toRow;
  };
  const Case cases[] = {
      {"next row", 1, Qt::NoModifier, 2},
      {"previous row", 4, Qt::ShiftModifier, 3},
      {"from the first row back to the last", 1, Qt::ShiftModifier, 6},
      {"the last row goes back to the first", 6, Qt::NoModifier, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Click(c.from, 4);
    Enter(Mass().TxtMass, c.modifiers);
    EXPECT_EQ(Grid().Row(), c.toRow);
    EXPECT_EQ(EditKey(), c.toRow);
  }
  // From the flag list too.
  Click(6, 5);
  Enter(Mass().ComboFlag);
  EXPECT_EQ(EditKey(), 1);
  EXPECT_EQ(doc_.Model.Model.Nodes.Count, 6);
}

}  // namespace
}  // namespace frame

namespace frame {
namespace {

// ---- the load-pattern list ------------------------------------------------------------

// The closed list shows the current pattern's number and name in the room
// its box has, measured in the list's font: a name too long for it is cut
// at a whole character with "…" (never a glyph cut through at the edge),
// the whole entry then the box's tool tip; a name that fits shows whole.
TEST_F(ModelGridPageTest, ThePatternListShowsItsEntryInTheRoomOfItsBox) {
  ShowPage(InputPages::kLoadPage);
  auto* list = dynamic_cast<platform::ElidingComboBox*>(input_.Load().ComboPLoadScroll);
  ASSERT_NE(list, nullptr);
  // The list as a new model fills it, pattern 1 chosen.
  input_.Init_Input_Ctrl();
  list->setCurrentIndex(1);
  testsupport::ChooseInDropDown(list, 0);
  ASSERT_EQ(doc_.Model.Model.Patterns.Current, 1);
  // Names of every length up to well beyond the box, in wide and narrow
  // characters, and a mixed one.
  std::vector<QString> names = {QString::fromUtf8("鉛直荷重＋水平荷重 lateral X")};
  for (int n = 1; n <= 24; ++n) {
    names.push_back(QString(n, QChar(0x925B)));  // 鉛
    names.push_back(QString(n, QChar('W')));
  }
  for (const QString& name : names) {
    SCOPED_TRACE(name.toStdString());
    testsupport::TypeOver(input_.Load().TxtPLoadName, name);
    const QString entry = list->currentText();
    ASSERT_EQ(entry, "  1 " + name);
    // The box shows the number and as much of the name as its room
    // holds: the longest beginning of "1 name" that fits with "…", or of
    // the name alone where that one would hold none of the name.
    const QString shown = list->ShownText();
    const int room = list->TextRoom().width();
    const QFontMetrics& metrics = list->fontMetrics();
    EXPECT_LE(metrics.horizontalAdvance(shown), room);
    EXPECT_GT(room, 0);
    const auto held = [&](const QString& text) {
      qsizetype n = text.size() - 1;
      while (n > 0 && metrics.horizontalAdvance(text.left(n) + QChar(0x2026)) > room) --n;
      return n;
    };
    const QString numbered = "1 " + name;
    if (metrics.horizontalAdvance(numbered) <= room) {
      EXPECT_EQ(shown, numbered);
      EXPECT_EQ(list->TipText(), list->toolTip());
    } else {
      const qsizetype withNumber = held(numbered);
      const QString expected = withNumber > 2 ? numbered.left(withNumber) + QChar(0x2026)
                               : metrics.horizontalAdvance(name) <= room ? name
                                                                          : name.left(held(name)) + QChar(0x2026);
      EXPECT_EQ(shown, expected);
      EXPECT_TRUE(shown.contains(name.left(1))) << "the name's first character at least";
      EXPECT_EQ(list->TipText(), entry);
    }
  }
}

}  // namespace
}  // namespace frame

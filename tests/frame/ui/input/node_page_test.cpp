// The node grid's row editor on the real input pages, driven with the
// user's clicks and keys; the window's calls are recorded.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTest>
#include <algorithm>
#include <stdexcept>
#include <string>

#include "frame/document/frame_doc.h"
#include "frame/input/grid_layouts.h"
#include "frame/ui/input/input_pages.h"
#include "frame/ui/support_picker_dialog.h"
#include "platform/core/message_box.h"
#include "platform/qt/clipboard.h"
#include "platform/qt/flex_grid.h"
#include "platform/qt/form_kit.h"
#include "platform/qt/form_events.h"
#include "platform/qt/modal.h"
#include "tests/frame/ui/input/recording_input_host.h"
#include "tests/support/grid_cells.h"
#include "tests/support/temp_folder.h"
#include "tests/support/user_input.h"

namespace frame {
namespace {

class NodePageTest : public ::testing::Test {
 protected:
  NodePageTest() : kit_(&form_), input_(&form_, kit_, doc_, host_) {
    doc_.Session.Paths.WorkDir = work_.Path().string();  // for the undo snapshots
    NodeTable& nodes = doc_.Model.Model.Nodes;
    nodes.Count = 3;
    nodes.Rec[1] = {0, 0, 0, "全固定", 0, ""};
    nodes.Rec[2] = {6000, 1500, 3000, "自由", 0, ""};
    nodes.Rec[3] = {-2.5, 0, 4000, "ピン支持", 0, ""};
    MarkAllSolved();
    input_.Dsp_Grid_All();
    host_.calls.clear();
  }

  void MarkAllSolved() {
    for (int p = 1; p <= kMaxLoadPatterns; ++p) doc_.Model.Model.Patterns.Rec[p].Solved = 1;
  }
  int SolvedCount() const {
    int n = 0;
    for (int p = 1; p <= kMaxLoadPatterns; ++p) n += doc_.Model.Model.Patterns.Rec[p].Solved;
    return n;
  }
  int Count(const std::string& call) const {
    return static_cast<int>(std::count(host_.calls.begin(), host_.calls.end(), call));
  }

  NodePage& Node() { return input_.Node(); }
  platform::FlexGridModel& Grid() { return Node().GridSetten->Model(); }
  QLineEdit* Box(int i) { return Node().TxtPos[static_cast<std::size_t>(i)]; }

  // A click on a cell, as the grid turns it into a move of the current cell.
  void Click(int row, int col) {
    Grid().SetCurrentCell(row, col);
    emit Node().GridSetten->MouseDown(1, 0, 0, 0);
  }

  testsupport::TempFolder work_{"zenk_node_page"};
  platform::ScriptedMessageBoxes boxes_;
  QWidget form_;
  platform::FormKit kit_;
  FrameDoc doc_;
  RecordingHost host_;
  InputPages input_;
};

// The support-kind picker works on the row being edited: its kind becomes
// the list's choice and is stored like one made in the list; Esc keeps it.
TEST_F(NodePageTest, SupportPickerSetsTheKindOfTheRowBeingEdited) {
  QPushButton* help = Node().BtnSupportHelp;
  EXPECT_EQ(help->objectName().toStdString(), "BtnEtcCmd(3)");
  EXPECT_EQ(help->text().toStdString(), "支持解説>>");
  EXPECT_FALSE(help->isEnabled());
  {
    platform::ScriptedModalDialogs script;
    Node().BtnEtcCmd_Click(3);  // no row open: nothing to pick for
    EXPECT_TRUE(script.Shown().empty());
  }

  Click(3, 1);
  ASSERT_TRUE(help->isEnabled());
  {
    platform::ScriptedModalDialogs script;
    script.Queue([](QDialog& d) {
      auto& picker = static_cast<SupportKindPicker&>(d);
      EXPECT_EQ(picker.GridSup->Model().Row(), 3);  // ピン支持, the row's kind
      testsupport::PressKey(picker.GridSup, Qt::Key_Down);
      testsupport::PressKey(picker.GridSup, Qt::Key_Escape, QString(QChar(27)));
    });
    script.Queue([](QDialog& d) {
      auto& picker = static_cast<SupportKindPicker&>(d);
      testsupport::PressKey(picker.GridSup, Qt::Key_Down);
      testsupport::PressKey(picker.GridSup, Qt::Key_Return, "\r");
    });
    platform::Press(help);
    EXPECT_EQ(Node().ComboSup->currentText().toStdString(), "ピン支持");
    platform::Press(help);
    EXPECT_EQ(script.Shown().size(), 2u);
  }
  EXPECT_EQ(Node().ComboSup->currentText().toStdString(), "バネ支持");
  emit Node().GridSetten->MouseDown(2, 0, 0, 0);  // the right button closes the row
  EXPECT_FALSE(help->isEnabled());
  EXPECT_EQ(doc_.Model.Model.Nodes.Rec[3].SupportKind, "バネ支持");
  EXPECT_EQ(doc_.Model.Model.Nodes.Rec[2].SupportKind, "自由");
}

TEST_F(NodePageTest, ClickingARowOpensItsEditorOverTheRowAndChangesNothing) {
  // Shown, as the user sees it: the frames the grid lies in laid out in
  // their style.
  form_.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&form_));
  Click(2, 2);
  ASSERT_TRUE(Node().RowEditorOpen());
  EXPECT_EQ(Node().SettenEditor().Editor().EditKey(), 2);
  const char* texts[] = {"6000", "1500", "3000"};
  for (int i = 0; i < 3; ++i) {
    EXPECT_FALSE(Box(i)->isHidden()) << i;
    EXPECT_EQ(Box(i)->text().toStdString(), texts[i]);
  }
  testsupport::ExpectEveryControlOverItsCell(Node().SettenEditor());
  EXPECT_FALSE(Node().ComboSup->isHidden());
  EXPECT_EQ(Node().ComboSup->currentText().toStdString(), "自由");
  EXPECT_EQ(Count("Dsp_Pic"), 1);

  Click(3, 1);  // leaves row 2 as it was
  EXPECT_EQ(Node().SettenEditor().Editor().EditKey(), 3);
  EXPECT_EQ(Node().ComboSup->currentText().toStdString(), "ピン支持");
  emit Node().GridSetten->MouseDown(2, 0, 0, 0);  // the right button closes it
  EXPECT_FALSE(Node().RowEditorOpen());
  EXPECT_TRUE(Box(0)->isHidden());
  EXPECT_TRUE(Node().ComboSup->isHidden());

  EXPECT_EQ(doc_.Model.Model.Nodes.Rec[2], (NodeRecord{6000, 1500, 3000, "自由", 0, ""}));
  EXPECT_EQ(doc_.Model.Model.Nodes.Rec[3], (NodeRecord{-2.5, 0, 4000, "ピン支持", 0, ""}));
  EXPECT_FALSE(doc_.Session.DataChanged);
  EXPECT_EQ(SolvedCount(), kMaxLoadPatterns);
  EXPECT_EQ(doc_.Session.Undo.UndoPos, 0);
}

TEST_F(NodePageTest, EveryAcceptedKeyStoresTheValueRecordsUndoAndRedraws) {
  Click(2, 2);
  host_.calls.clear();
  Box(1)->selectAll();
  testsupport::TypeKeys(Box(1), "25.a");  // the letter is refused
  EXPECT_EQ(Box(1)->text(), "25.");
  EXPECT_EQ(doc_.Model.Model.Nodes.Rec[2].Y, 25);
  ASSERT_EQ(doc_.Session.Undo.UndoPos, 3);
  const std::vector<undo::UndoEntry> expected = {{"3", "2", "1500", "2"}, {"3", "2", "2", "25"}, {"3", "2", "25", "25."}};
  for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(doc_.Session.Undo.UndoEntries[i + 1], expected[i]);
  // "25." holds the value of "25": the picture is drawn for the two changes.
  EXPECT_EQ(Count("Dsp_Pic"), 2);
  EXPECT_TRUE(doc_.Session.DataChanged);
  EXPECT_EQ(SolvedCount(), 0);

  // A minus sign over a selected negative text replaces it.
  Click(3, 1);
  Box(0)->selectAll();
  testsupport::TypeKeys(Box(0), "-7");
  EXPECT_EQ(doc_.Model.Model.Nodes.Rec[3].X, -7);
  EXPECT_EQ(doc_.Session.Undo.UndoEntries[4], (undo::UndoEntry{"2", "3", "-2.5", "-"}));

  // Leaving the row shows the stored values in the row's cells.
  Click(1, 1);
  EXPECT_EQ(Grid().TextMatrix(2, node_col::kY), " 25");
  EXPECT_EQ(Grid().TextMatrix(3, node_col::kX), "-7");
}

TEST_F(NodePageTest, ClipboardKeysOfTheCoordinateBoxes) {
  Click(2, 1);
  platform::Clipboard::SetText("");
  testsupport::PressKey(Box(0), Qt::Key_X, QString(QChar(24)), Qt::ControlModifier);
  EXPECT_EQ(Box(0)->text(), "0");
  EXPECT_EQ(platform::Clipboard::GetText(), "6000");
  EXPECT_EQ(doc_.Model.Model.Nodes.Rec[2].X, 0);
  ASSERT_EQ(doc_.Session.Undo.UndoPos, 1);
  EXPECT_EQ(doc_.Session.Undo.UndoEntries[1], (undo::UndoEntry{"2", "2", "6000", "0"}));

  platform::Clipboard::SetText("12abc");
  testsupport::PressKey(Box(2), Qt::Key_V, QString(QChar(22)), Qt::ControlModifier);
  EXPECT_EQ(Box(2)->text(), "12abc");
  EXPECT_EQ(doc_.Model.Model.Nodes.Rec[2].Z, 12);

  testsupport::PressKey(Box(1), Qt::Key_C, QString(QChar(3)), Qt::ControlModifier);
  EXPECT_EQ(platform::Clipboard::GetText(), "1500");
  EXPECT_EQ(Box(1)->text(), "1500");
}

TEST_F(NodePageTest, EnterMovesRowsAndAppendsANodeOnTheLastRow) {
  struct Case {
    const char* what;
    int from;
    Qt::KeyboardModifiers modifiers;
    int wraps;
    int toRow;
    int nodeCount;
  };
  const Case cases[] = {
      {"next row", 1, Qt::NoModifier, 0, 2, 3},
      {"previous row", 3, Qt::ShiftModifier, 0, 2, 3},
      {"from the first row back to the last", 1, Qt::ShiftModifier, 0, 3, 3},
      {"Ctrl with Enter goes back too", 2, Qt::ControlModifier, 0, 1, 3},
      {"the last row wraps when told", 3, Qt::NoModifier, 1, 1, 3},
      {"the last row appends", 3, Qt::NoModifier, 0, 4, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    doc_.Session.Settings.OptionSet.ChkEnterMode = static_cast<std::int16_t>(c.wraps);
    Click(c.from, 3);
    testsupport::PressKey(Box(2), Qt::Key_Return, "\r", c.modifiers);
    EXPECT_EQ(Grid().Row(), c.toRow);
    EXPECT_EQ(Node().SettenEditor().Editor().EditRow(), c.toRow);
    EXPECT_EQ(doc_.Model.Model.Nodes.Count, c.nodeCount);
  }
  // The new node takes the coordinates of the row it was appended from,
  // with a free support, and its row opens on the first box.
  EXPECT_EQ(doc_.Model.Model.Nodes.Rec[4], (NodeRecord{-2.5, 0, 4000, "自由", 0, ""}));
  EXPECT_EQ(Grid().Rows(), 5);
  EXPECT_EQ(Grid().TextMatrix(4, node_col::kKey), "4");
  EXPECT_EQ(Grid().Col(), 1);
  EXPECT_EQ(Node().LblNodeCnt->text(), "4");
  // A snapshot before the node came, for UNDO.
  EXPECT_EQ(doc_.Session.Undo.UndoFileCount, 1);
  EXPECT_EQ(doc_.Session.Undo.UndoEntries[static_cast<std::size_t>(doc_.Session.Undo.UndoPos)].Kind, "90");
  EXPECT_TRUE(doc_.Session.DataChanged);
  EXPECT_TRUE(boxes_.Shown().empty());
}

TEST_F(NodePageTest, TheCentreOfGravityRowStaysOutOfTheEditor) {
  doc_.Model.Juusin = {1, 1, 10, 20, 30};
  input_.Dsp_Grid_All();
  ASSERT_EQ(Grid().TextMatrix(4, node_col::kLabel), kCentreOfGravityLabel);
  Click(3, 1);
  testsupport::PressKey(Box(0), Qt::Key_Return, "\r");
  EXPECT_EQ(Grid().Row(), 4);
  EXPECT_EQ(Node().SettenEditor().Editor().EditRow(), 3);
  EXPECT_FALSE(Box(0)->isHidden());
  Click(4, 1);
  EXPECT_EQ(Node().SettenEditor().Editor().EditRow(), 3);
  EXPECT_EQ(doc_.Model.Model.Nodes.Count, 3);
}

TEST_F(NodePageTest, NoNodeIsAddedBeyondTheTableBound) {
  doc_.Model.Model.Nodes.Count = kMaxNodes;
  Node().BtnNodeCmd[0]->click();
  ASSERT_EQ(boxes_.Shown().size(), 1u);
  EXPECT_EQ(boxes_.Shown()[0].title, "節点追加");
  EXPECT_EQ(boxes_.Shown()[0].text, "これ以上節点数は増やせません");
  EXPECT_EQ(doc_.Model.Model.Nodes.Count, kMaxNodes);
  EXPECT_EQ(doc_.Session.Undo.UndoPos, 0);
}

TEST_F(NodePageTest, CloseGetDataBoxSaysWhetherAnEditorWasOpen) {
  Click(2, 1);
  EXPECT_TRUE(input_.Close_Get_Data_Box());
  EXPECT_TRUE(input_.EditorWasOpen);
  EXPECT_FALSE(Node().RowEditorOpen());
  EXPECT_FALSE(input_.Close_Get_Data_Box());
  EXPECT_FALSE(input_.EditorWasOpen);

  Click(2, 1);
  input_.TabPre->setCurrentIndex(InputPages::kMaterialPage);  // leaving the node page closes it
  host_.calls.clear();
  EXPECT_FALSE(input_.Close_Get_Data_Box());
  EXPECT_TRUE(host_.calls.empty());
}

// The row editor writes back before the grid's rows are rewritten, and
// stays closed: its boxes would lie over a row that may show another node.
TEST_F(NodePageTest, ARefillCommitsAndClosesTheEditorFirst) {
  Click(2, 1);
  {
    const QSignalBlocker quiet(Box(0));
    Box(0)->setText("77");
  }
  doc_.Model.Model.Nodes.Rec[1].Z = 5;  // changed elsewhere
  input_.Dsp_Grid_All();
  EXPECT_EQ(doc_.Model.Model.Nodes.Rec[2].X, 77);
  EXPECT_FALSE(Node().RowEditorOpen());
  EXPECT_TRUE(Box(0)->isHidden());
  EXPECT_EQ(Grid().TextMatrix(1, node_col::kZ), " 5");
  EXPECT_EQ(Grid().TextMatrix(2, node_col::kX), " 77");
}

// A refill that fails half-way does not keep the next one from running.
TEST_F(NodePageTest, AFailedRefillDoesNotBlockTheNext) {
  Grid().SetCols(3);
  EXPECT_THROW(input_.Dsp_Grid_All(), std::out_of_range);
  EXPECT_FALSE(doc_.View.LoadingFlags[1]);  // the picture draws again
  Grid().SetCols(6);
  doc_.Model.Model.Nodes.Rec[3].X = 99;
  input_.Dsp_Grid_All();
  EXPECT_EQ(Grid().TextMatrix(3, node_col::kX), " 99");
  EXPECT_EQ(Grid().TextMatrix(3, node_col::kKey), "3");
}

// The reset puts every control back as a new model needs it, without
// running their handlers: no page change is logged, nothing is marked.
TEST_F(NodePageTest, TheResetPutsTheInputControlsBackQuietly) {
  Click(2, 1);
  testsupport::TypeKeys(Box(0), "5");
  input_.TabPre->setCurrentIndex(InputPages::kSetugouPage);
  Node().TabSagyo->setCurrentIndex(0);
  doc_.Session.Undo.UndoPos = 0;
  host_.calls.clear();

  input_.Init_Input_Ctrl();

  EXPECT_FALSE(Node().RowEditorOpen());
  EXPECT_EQ(doc_.Model.Model.Nodes.Count, 0);
  EXPECT_EQ(Grid().Rows(), 1);
  EXPECT_EQ(Grid().TextMatrix(0, node_col::kSupport), "支持の種類");
  for (int i = 0; i < 3; ++i) EXPECT_EQ(Box(i)->text(), "0") << i;
  ASSERT_EQ(Node().ComboSup->count(), 30);
  EXPECT_EQ(Node().ComboSup->currentText().toStdString(), "自由");
  EXPECT_EQ(Node().ComboSup->itemText(29).toStdString(), "Ｘ＋固定");
  const JointPage& joint = input_.Joint();
  ASSERT_EQ(joint.ComboSetugou[0]->count(), 8);
  EXPECT_EQ(joint.ComboSetugou[0]->currentText().toStdString(), "全拘束");
  EXPECT_EQ(joint.ComboSetugou[1]->currentText().toStdString(), "全回転");
  const ElementPage& elem = input_.Element();
  ASSERT_EQ(elem.ComboZaiNo->count(), kMaxMaterials + 1);
  EXPECT_EQ(elem.ComboZaiNo->currentText(), "1");
  const LoadPage& load = input_.Load();
  EXPECT_EQ(load.ComboPLoadScroll->count(), kMaxLoadPatterns);
  EXPECT_EQ(load.ComboPLoadScroll->currentIndex(), 0);
  EXPECT_EQ((std::array<QString, 3>{load.TxtGX->text(), load.TxtGY->text(), load.TxtGZ->text()}),
            (std::array<QString, 3>{"0", "0", "-1"}));
  EXPECT_EQ(input_.TabPre->currentIndex(), InputPages::kNodePage);
  EXPECT_EQ(Node().TabSagyo->currentIndex(), 1);
  // The first page came by its page change, which the next one starts from.
  EXPECT_EQ(host_.calls, (Calls{"Dsp_Pic", "ShowMainPage 0", "EnableResultsPage 0"}));
  EXPECT_EQ(doc_.Session.Undo.UndoPos, 0);
  EXPECT_FALSE(doc_.Session.DataChanged);
  // The next page change leaves the node page, which rebuilds the spring
  // entries from the support kinds.
  doc_.Model.Model.Nodes.Count = 1;
  doc_.Model.Model.Nodes.Rec[1].SupportKind = "バネ支持";
  input_.TabPre->setCurrentIndex(InputPages::kElemPage);
  EXPECT_EQ(doc_.Model.Model.Springs.Count, 1);
}

}  // namespace
}  // namespace frame

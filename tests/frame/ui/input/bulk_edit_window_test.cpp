// The right-click bulk edit in the started window, with scripted dialogs in
// place of the real ones: what the dialogs are handed, which records the
// answer reaches, and that one UNDO takes it all back.

#include <gtest/gtest.h>

#include <optional>

#include "frame/input/grid_layouts.h"
#include "frame/ui/input/bulk_edit_entry.h"
#include "platform/qt/flex_grid.h"
#include "tests/frame/ui/started_window_fixture.h"

namespace frame {
namespace {

// Stands in for the four bulk edit dialogs. Each call counts itself in the shared counter and
// returns the answer the test stored beforehand; three of them also keep what they were handed.
class ScriptedBulkDialogs : public BulkEditDialogs {
 public:
  // An answer left unset means that the dialog was cancelled. One that is set but holds empty
  // texts means confirmed with nothing chosen, which is a different case for the caller.
  std::optional<NodeBulkAnswer> node;
  std::optional<ElemBulkAnswer> elem;
  std::optional<std::array<std::string, 3>> load;
  std::optional<MassFlagBulkAnswer> mass;
  std::string handedAngle, handedNote, handedUnit;
  std::array<std::string, 3> handedXyz, handedLoads;
  int shown = 0;

  std::optional<NodeBulkAnswer> SelectNodeMod(const std::array<std::string, 3>& xyz) override {
    ++shown;
    handedXyz = xyz;
    return node;
  }
  std::optional<ElemBulkAnswer> SelectElemMod(const std::string& angle, const std::string& note) override {
    ++shown;
    handedAngle = angle;
    handedNote = note;
    return elem;
  }
  std::optional<std::array<std::string, 3>> SelectLoadMod(BulkLoad, const std::array<std::string, 3>& values,
                                                          const std::string& unit) override {
    ++shown;
    handedLoads = values;
    handedUnit = unit;
    return load;
  }
  // Counts the call and answers, but keeps neither text, so a test can't look at what this dialog
  // was handed.
  std::optional<MassFlagBulkAnswer> SelectMassFlagMod(const std::string&, const std::string&) override {
    ++shown;
    return mass;
  }
};

// A new model of five nodes in a row, joined by four members, with the scripted dialogs in place
// of the real ones. Tests set an answer, select cells and send the grid a mouse press.
class BulkEditWindowTest : public StartedWindowTest {
 protected:
  void SetUp() override {
    StartedWindowTest::SetUp();
    ASSERT_TRUE(StartWithNewModel());
    // What is handed over is a pointer to a member of this fixture, so TearDown has to take it
    // back before the fixture goes.
    SetBulkEditDialogs(&dialogs_);
    ModelTables& m = doc_->Model.Model;
    m.Nodes.Count = 5;
    // Records count from 1. X runs from 1000 to 5000 while Y and Z are the same for every node, so
    // X is the one coordinate with no common value to show.
    for (int n = 1; n <= 5; ++n) m.Nodes.Rec[n] = {1000.0 * n, 0, 0, "自由", 0, ""};
    m.Elems.Count = 4;
    // Member e joins nodes e and e + 1, with material 1 and angle 0.
    for (int e = 1; e <= 4; ++e) m.Elems.Rec[e] = {static_cast<std::int16_t>(e), static_cast<std::int16_t>(e + 1), 1, 0};
    // Marked as solved so that a test can see an edit drop the result.
    m.Patterns.Rec[1].Solved = 1;
    // The records were written past the grids, so the grids are filled again from the model.
    window_->Input().Dsp_Grid_All();
  }
  void TearDown() override {
    SetBulkEditDialogs(nullptr);
    StartedWindowTest::TearDown();
  }
  // Sends the grid's own signal instead of a real mouse event. Button 2 is the right one; the last
  // test sends 1 for a plain press.
  static void RightClick(platform::FlexGrid* grid) { emit grid->MouseDown(2, 0, 0, 0); }

  ScriptedBulkDialogs dialogs_;
};

TEST_F(BulkEditWindowTest, MembersOfADraggedRangeTakeTheMaterialAndOneUndoTakesItBack) {
  window_->Input().TabPre->setCurrentIndex(InputPages::kElemPage);
  platform::FlexGrid* grid = window_->Input().Element().GridZenk;
  // The current cell is in row 2 and the selection reaches to row 3, as after a drag over members
  // 2 and 3.
  grid->Model().SetCurrentCell(2, 0);
  grid->Model().SetRowSel(3);
  dialogs_.elem = ElemBulkAnswer{"7", ""};
  RightClick(grid);
  ASSERT_EQ(dialogs_.shown, 1);
  EXPECT_EQ(dialogs_.handedNote, "注）選択範囲のデータを修正");
  EXPECT_NE(dialogs_.handedAngle, "");  // every member at the same angle
  // Entry 0 fills the place of the unused record 0. Members 2 and 3 take material 7; 1 and 4,
  // outside the range, keep 1.
  const int expected[] = {0, 1, 7, 7, 1};
  for (int e = 1; e <= 4; ++e) EXPECT_EQ(doc_->Model.Model.Elems.Rec[e].Material, expected[e]) << e;
  EXPECT_EQ(grid->Model().TextMatrix(2, elem_col::kMaterial), "7");
  // After the edit the selection has shrunk back to a single row.
  EXPECT_EQ(grid->Model().RowSel(), grid->Model().Row());
  EXPECT_EQ(doc_->Model.Model.Patterns.Rec[1].Solved, 0);
  EXPECT_TRUE(doc_->Session.DataChanged);

  // Two members changed, yet one step back restores both.
  window_->Undo().BtnUndoRedo_Click(0);
  for (int e = 1; e <= 4; ++e) EXPECT_EQ(doc_->Model.Model.Elems.Rec[e].Material, 1) << e;
}

TEST_F(BulkEditWindowTest, CancelOrAnEmptyAnswerWritesNothing) {
  window_->Input().TabPre->setCurrentIndex(InputPages::kNodePage);
  // A copy of the whole tables, so a change in any record would show in the comparison below.
  const ModelTables before = doc_->Model.Model;
  const std::int16_t undoPos = doc_->Session.Undo.UndoPos;
  RightClick(window_->Input().Node().GridSetten);  // cancelled
  dialogs_.node = NodeBulkAnswer{};                // confirmed, nothing chosen
  RightClick(window_->Input().Node().GridSetten);
  EXPECT_EQ(dialogs_.shown, 2);
  EXPECT_EQ(dialogs_.handedXyz[0], "");  // X differs from node to node
  EXPECT_EQ(doc_->Model.Model, before);
  // An answer that changes nothing must not use up an undo step either.
  EXPECT_EQ(doc_->Session.Undo.UndoPos, undoPos);

  // Without dialogs a right click only closes the editor.
  SetBulkEditDialogs(nullptr);
  // An answer that would change the nodes if it were asked for, so the unchanged model shows that
  // no dialog was reached.
  dialogs_.node = NodeBulkAnswer{"ピン支持", {}};
  RightClick(window_->Input().Node().GridSetten);
  EXPECT_EQ(dialogs_.shown, 2);
  EXPECT_EQ(doc_->Model.Model, before);
}

TEST_F(BulkEditWindowTest, NodeSupportsAndMassesOfEveryRowShown) {
  window_->Input().TabPre->setCurrentIndex(InputPages::kNodePage);
  // No range is selected, so the edit reaches all five nodes. The empty X and Y leave those
  // coordinates alone, and Z becomes 250.
  dialogs_.node = NodeBulkAnswer{"全固定", {"", "", "250"}};
  RightClick(window_->Input().Node().GridSetten);
  for (int n = 1; n <= 5; ++n) {
    EXPECT_EQ(doc_->Model.Model.Nodes.Rec[n].SupportKind, "全固定");
    EXPECT_EQ(doc_->Model.Model.Nodes.Rec[n].Z, 250);
    EXPECT_EQ(doc_->Model.Model.Nodes.Rec[n].X, 1000.0 * n);
  }
  window_->Input().TabPre->setCurrentIndex(InputPages::kMassPage);
  dialogs_.mass = MassFlagBulkAnswer{"12.5", "B"};
  RightClick(window_->Input().MassFlag().GridMassFlag);
  for (int n = 1; n <= 5; ++n) {
    EXPECT_EQ(doc_->Model.Model.Nodes.Rec[n].Mass, 12.5);
    EXPECT_EQ(doc_->Model.Model.Nodes.Rec[n].Flag, "B");
  }
}

// A press on the node grid's centre-of-gravity row does nothing at all; a
// press on a node row makes the centre of gravity stale.
TEST_F(BulkEditWindowTest, TheCentreOfGravityRowIsLeftAloneAndOtherRowsDropTheResult) {
  // The grid gains its CG row when it is drawn with a valid centre of gravity, hence the redraw
  // after this line.
  doc_->Model.Juusin = {1, 1, 100, 200, 300};
  window_->Input().Dsp_Grid_All();
  window_->Input().TabPre->setCurrentIndex(InputPages::kNodePage);
  platform::FlexGrid* grid = window_->Input().Node().GridSetten;
  // The CG row comes after the node rows, as the last one.
  const int cgRow = grid->Model().Rows() - 1;
  ASSERT_EQ(grid->Model().TextMatrix(cgRow, node_col::kLabel), "CG");
  // With this answer ready, a press that wrongly reached the dialog would also be counted in
  // shown.
  dialogs_.node = NodeBulkAnswer{"全固定", {}};
  grid->Model().SetCurrentCell(cgRow, 1);
  RightClick(grid);
  EXPECT_EQ(dialogs_.shown, 0);
  EXPECT_EQ(doc_->Model.Juusin.Valid, 1);

  grid->Model().SetCurrentCell(1, 1);
  // A plain press is enough on a node row; no edit has to follow for the centre of gravity to
  // become stale.
  emit grid->MouseDown(1, 0, 0, 0);
  EXPECT_EQ(doc_->Model.Juusin.Valid, 0);
  EXPECT_EQ(grid->toolTip().toStdString(), kBulkEditTip);
}

}  // namespace
}  // namespace frame

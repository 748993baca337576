// The member grid and the mass and attention-flag grid in the started
// window: rows edited and left, then undone and redone through the UNDO and
// REDO buttons, whose replay puts the logged texts back through the same
// row editors.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QTabWidget>

#include "frame/drawing/draw_context.h"
#include "frame/input/grid_layouts.h"
#include "platform/qt/flex_grid.h"
#include "tests/frame/ui/started_window_fixture.h"
#include "tests/support/user_input.h"

namespace frame {
namespace {

class ModelGridsWindowTest : public StartedWindowTest {
 protected:
  void SetUp() override {
    StartedWindowTest::SetUp();
    ASSERT_TRUE(StartWithNewModel());
    ModelTables& m = doc_->Model.Model;
    m.Nodes.Count = 4;
    for (int i = 1; i <= 4; ++i) m.Nodes.Rec[i] = {1000.0 * i, 0, 0, "自由", 0, ""};
    m.Elems.Count = 2;
    m.Elems.Rec[1] = {1, 2, 1, 0};
    m.Elems.Rec[2] = {2, 3, 1, 0};
    window_->Input().Dsp_Grid_All();
  }

  ElementPage& Elem() { return window_->Input().Element(); }
  MassFlagPage& Mass() { return window_->Input().MassFlag(); }
  static void Type(QLineEdit* box, const QString& text) {
    box->selectAll();
    testsupport::TypeKeys(box, text);
  }
  void Undo() { window_->Undo().BtnUndoRedo_Click(0); }
  void Redo() { window_->Undo().BtnUndoRedo_Click(1); }
};

TEST_F(ModelGridsWindowTest, MemberEditsAreUndoneThroughTheirControls) {
  window_->Input().TabPre->setCurrentIndex(InputPages::kElemPage);
  platform::FlexGridModel& grid = Elem().GridZenk->Model();
  grid.SetCurrentCell(2, 2);
  ASSERT_TRUE(Elem().RowEditorOpen());
  Elem().ComboEndNo->setCurrentText("4");
  Type(Elem().TxtRotAng, "30");
  testsupport::PressKey(Elem().TxtRotAng, Qt::Key_Return, "\r", Qt::ShiftModifier);
  EXPECT_EQ(Elem().ZenkEditor().Editor().EditKey(), 1);
  EXPECT_EQ(doc_->Model.Model.Elems.Rec[2], (ElemRecord{2, 4, 1, 30}));
  EXPECT_EQ(grid.TextMatrix(2, elem_col::kEnd), "4");
  EXPECT_EQ(grid.TextMatrix(2, elem_col::kAngle), "30");

  Undo();  // "30" back to "3"
  EXPECT_EQ(doc_->Model.Model.Elems.Rec[2].Angle, 3);
  EXPECT_EQ(Elem().ZenkEditor().Editor().EditKey(), 2);
  EXPECT_EQ(Elem().TxtRotAng->text(), "3");
  Undo();
  Undo();  // the end node, through its list: the start node stays
  EXPECT_EQ(doc_->Model.Model.Elems.Rec[2], (ElemRecord{2, 3, 1, 0}));
  EXPECT_EQ(Elem().ComboEndNo->currentText(), "3");
  Redo();
  EXPECT_EQ(doc_->Model.Model.Elems.Rec[2], (ElemRecord{2, 4, 1, 0}));
  EXPECT_EQ(doc_->Model.Model.Elems.Rec[1], (ElemRecord{1, 2, 1, 0}));
}

TEST_F(ModelGridsWindowTest, MassAndFlagEditsAreUndoneThroughTheirControls) {
  window_->Input().TabPre->setCurrentIndex(InputPages::kMassPage);
  platform::FlexGridModel& grid = Mass().GridMassFlag->Model();
  grid.SetCurrentCell(3, 4);
  ASSERT_TRUE(Mass().RowEditorOpen());
  Type(Mass().TxtMass, "7");
  Mass().ComboFlag->setCurrentText("B");
  testsupport::PressKey(Mass().TxtMass, Qt::Key_Return, "\r");
  EXPECT_EQ(Mass().MassFlagEditor().Editor().EditKey(), 4);
  EXPECT_EQ(grid.TextMatrix(3, mass_col::kMass), " 7");
  EXPECT_EQ(grid.TextMatrix(3, mass_col::kFlag), " B");

  Undo();
  EXPECT_EQ(doc_->Model.Model.Nodes.Rec[3].Flag, "");
  EXPECT_EQ(Mass().MassFlagEditor().Editor().EditKey(), 3);
  EXPECT_EQ(Mass().ComboFlag->currentText(), "");
  Undo();
  EXPECT_EQ(doc_->Model.Model.Nodes.Rec[3].Mass, 0);
  EXPECT_EQ(Mass().TxtMass->text(), "0");
  Redo();
  EXPECT_EQ(doc_->Model.Model.Nodes.Rec[3].Mass, 7);
  EXPECT_EQ(doc_->Model.Model.Nodes.Rec[3].Flag, "");
  EXPECT_EQ(doc_->Model.Model.Nodes.Rec[4], (NodeRecord{4000, 0, 0, "自由", 0, ""}));
}

// With a display group on, the grid lists member 3 on row 2: the undo
// replay opens the row that shows the logged member, and puts nothing into
// another member's row when the logged one is not listed.
TEST_F(ModelGridsWindowTest, UndoFindsTheLoggedMemberWhereTheDisplayGroupListsIt) {
  ModelTables& m = doc_->Model.Model;
  m.Nodes.Count = 4;
  m.Elems.Count = 3;
  m.Elems.Rec[3] = {3, 4, 1, 45};
  ViewState& view = doc_->Session.Settings.View;
  view.GroupDspOn = 1;
  for (int n = 1; n <= 4; ++n) view.GroupNodeIn.at(static_cast<std::size_t>(n)) = 1;
  view.GroupElemIn.at(2) = 1;
  view.GroupElemIn.at(3) = 1;
  window_->Input().TabPre->setCurrentIndex(InputPages::kElemPage);
  platform::FlexGridModel& grid = Elem().GridZenk->Model();
  ASSERT_EQ(grid.TextMatrix(2, elem_col::kKey), "3");
  grid.SetCurrentCell(1, 4);
  Type(Elem().TxtRotAng, "7");
  grid.SetCurrentCell(2, 4);
  Type(Elem().TxtRotAng, "9");
  grid.SetCurrentCell(1, 4);

  Undo();  // member 3, listed on row 2
  EXPECT_EQ(m.Elems.Rec[3].Angle, 45);
  EXPECT_EQ(Elem().ZenkEditor().Editor().EditKey(), 3);
  EXPECT_EQ(m.Elems.Rec[2].Angle, 7);
  // Member 2 leaves the group: its undo step finds no row and writes into
  // no other member.
  view.GroupElemIn.at(2) = 0;
  window_->Input().Dsp_Grid_All();
  Undo();
  EXPECT_EQ(m.Elems.Rec[3].Angle, 45);
  EXPECT_EQ(m.Elems.Rec[1].Angle, 0);
}

// The picture marks the member and the node of the row being edited, and
// nothing once the editor is closed.
TEST_F(ModelGridsWindowTest, ThePictureMarksTheRowsBeingEdited) {
  PicturePaneHost& picture = *window_;
  const auto inputs = [&picture] {
    DrawInputs in;
    picture.PictureControlInputs(in);
    return in;
  };
  window_->Input().TabPre->setCurrentIndex(InputPages::kElemPage);
  Elem().GridZenk->Model().SetCurrentCell(2, 1);
  EXPECT_EQ(inputs().ElemGridRow, 2);
  window_->Input().TabPre->setCurrentIndex(InputPages::kMassPage);
  EXPECT_EQ(inputs().ElemGridRow, 0);
  Mass().GridMassFlag->Model().SetCurrentCell(3, 4);
  EXPECT_EQ(inputs().MassFlagGridRowNode, 3);
  Mass().Set_Txt_MassFlag(0);
  EXPECT_EQ(inputs().MassFlagGridRowNode, 0);
}

}  // namespace
}  // namespace frame

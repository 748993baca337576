// The bulk-edit dialogs opened by a right press on their grids in the
// started window: captions and lists, expressions settled on 確定, the
// change as one UNDO step, and ｷｬﾝｾﾙ or the title-bar box changing nothing
// (also after an inclined-load wizard run).

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "frame/ui/bulk_edit_dialogs.h"
#include "platform/qt/flex_grid.h"
#include "tests/frame/ui/started_window_fixture.h"

namespace frame {
namespace {

// Plays the user inside each modal dialog: a test queues a lambda as the dialog's script, sends a
// right press to a grid, and the lambda edits boxes and presses a button. SetUp provides a shared
// model of three nodes, two elements and one load pattern. The script has to be queued before the
// press, because the dialog opens and ends within it. Once the press returns, the test compares
// the model records and, where something was written, undoes the step.
class BulkEditDialogsWindowTest : public StartedWindowTest {
 protected:
  void SetUp() override {
    StartedWindowTest::SetUp();
    ASSERT_TRUE(StartWithNewModel());
    ModelTables& m = doc_->Model.Model;
    m.Nodes.Count = 3;
    // Only X differs between the rows (1000, 2000, 3000). The enabled and locked coordinate boxes
    // checked below follow from that.
    for (int n = 1; n <= 3; ++n) m.Nodes.Rec[n] = {1000.0 * n, 0, 0, "自由", 0, ""};
    m.Elems.Count = 2;
    // Element e joins nodes e and e + 1, so the chain is 1-2 and 2-3, with material 1 and angle 0.
    for (int e = 1; e <= 2; ++e) m.Elems.Rec[e] = {static_cast<std::int16_t>(e), static_cast<std::int16_t>(e + 1), 1, 0};
    m.Patterns.Current = 1;
    for (int n = 1; n <= 3; ++n) m.PLoadWork.Loads.PointLoad[n] = {0, 0, -1};
    // The loads exist twice, in the work set and in the record of pattern 1. They start out equal,
    // and the load test expects OK to change both.
    m.Patterns.Rec[1].Loads = m.PLoadWork.Loads;
    // The records above were written straight into the tables, so lists and grids have to be
    // filled again before a grid is pressed.
    window_->Input().ShowModelLists();
    window_->Input().Dsp_Grid_All();
  }
  void TearDown() override {
    // The wizard maker is set through a free function, not through the window, and the load test's
    // maker refers to that test's local counters. It is cleared here so that no later test can
    // call into a finished one.
    SetSlantLoadWizard({});
    StartedWindowTest::TearDown();
  }
  // Emits the grid's own signal with button 2. No cursor position or window focus is involved.
  static void RightClick(platform::FlexGrid* grid) { emit grid->MouseDown(2, 0, 0, 0); }
  void Undo() { window_->Undo().BtnUndoRedo_Click(0); }
};

TEST_F(BulkEditDialogsWindowTest, NodeDialogSettlesItsExpressionAndOneUndoTakesItBack) {
  window_->Input().TabPre->setCurrentIndex(InputPages::kNodePage);
  // A copy by value, so the comparison after the undo is with the old tables and not with the live
  // ones.
  const ModelTables before = doc_->Model.Model;
  platform::ScriptedModalDialogs dialogs;
  dialogs.Queue([](QDialog& dialog) {
    auto& d = static_cast<SelectNodeMod&>(dialog);
    EXPECT_EQ(d.windowTitle().toStdString(), "節点・支持一括修正");
    EXPECT_EQ(d.ComboSup->count(), 31);
    EXPECT_EQ(d.ComboSup->currentText().toStdString(), "修正なし");
    EXPECT_FALSE(d.TxtPos[0]->isEnabled());  // X differs from row to row
    // Z is 0 in all three rows, so there is one common value to edit.
    EXPECT_TRUE(d.TxtPos[2]->isEnabled());
    d.ComboSup->setCurrentIndex(3);  // ピン支持
    // The box takes the sum as typed. It is worked out on OK, and the rows then hold Z = 150.
    d.TxtPos[2]->setText("100+50");
    d.BtnOK->click();
  });
  RightClick(window_->Input().Node().GridSetten);
  ASSERT_EQ(dialogs.Shown().size(), 1u);
  EXPECT_EQ(dialogs.Shown()[0].result, QDialog::Accepted);
  for (int n = 1; n <= 3; ++n) {
    EXPECT_EQ(doc_->Model.Model.Nodes.Rec[n].SupportKind, "ピン支持");
    EXPECT_EQ(doc_->Model.Model.Nodes.Rec[n].Z, 150);
    // The locked X box must leave each row its own coordinate.
    EXPECT_EQ(doc_->Model.Model.Nodes.Rec[n].X, 1000.0 * n);
  }
  // A single undo has to bring back both the support kind and Z in all three rows, hence the
  // comparison of the whole node table.
  Undo();
  EXPECT_EQ(doc_->Model.Model.Nodes, before.Nodes);
}

TEST_F(BulkEditDialogsWindowTest, APlaneModelLocksTheBoxesOutsideItsPlane) {
  // Y and Z are 0 in every row, so neither is locked for differing values. With the plane XY only
  // the plane can lock Z.
  doc_->Model.FramePlane = "XY";
  platform::ScriptedModalDialogs dialogs;
  dialogs.Queue([](QDialog& dialog) {
    auto& d = static_cast<SelectNodeMod&>(dialog);
    EXPECT_TRUE(d.TxtPos[1]->isEnabled());
    EXPECT_FALSE(d.TxtPos[2]->isEnabled());
    d.BtnCancel->click();
  });
  RightClick(window_->Input().Node().GridSetten);
  EXPECT_EQ(dialogs.Shown().size(), 1u);
}

TEST_F(BulkEditDialogsWindowTest, TheCloseBoxAndADivisionByZeroWriteNothing) {
  window_->Input().TabPre->setCurrentIndex(InputPages::kNodePage);
  const ModelTables before = doc_->Model.Model;
  // A dialog that wrote nothing must not leave an undo step either, which comparing the tables
  // alone would not show.
  const std::int16_t undoPos = doc_->Session.Undo.UndoPos;
  platform::ScriptedModalDialogs dialogs;
  dialogs.Queue([](QDialog& dialog) {
    auto& d = static_cast<SelectNodeMod&>(dialog);
    // A choice is made before closing, so there is something for the close box to discard.
    d.ComboSup->setCurrentIndex(2);
    d.close();
  });
  dialogs.Queue([](QDialog& dialog) {
    auto& d = static_cast<SelectNodeMod&>(dialog);
    d.TxtPos[1]->setText("4/0");
    d.BtnOK->click();
    EXPECT_FALSE(d.Answer.has_value());  // refused: the dialog stays open
    EXPECT_EQ(d.TxtPos[1]->text().toStdString(), "4/0");
  });
  RightClick(window_->Input().Node().GridSetten);
  RightClick(window_->Input().Node().GridSetten);
  ASSERT_EQ(dialogs.Shown().size(), 2u);
  EXPECT_EQ(doc_->Model.Model, before);
  EXPECT_EQ(doc_->Session.Undo.UndoPos, undoPos);
}

TEST_F(BulkEditDialogsWindowTest, MassDialogShowsTheUnitAndTakesMassAndFlag) {
  window_->Input().TabPre->setCurrentIndex(InputPages::kMassPage);
  platform::ScriptedModalDialogs dialogs;
  dialogs.Queue([](QDialog& dialog) {
    auto& d = static_cast<SelectMassFlagMod&>(dialog);
    EXPECT_EQ(d.windowTitle().toStdString(), "節点質量・注目フラグ一括修正");
    EXPECT_EQ(d.LblMass->text().toStdString(), "節点質量(kg)");
    EXPECT_EQ(d.ComboFlag->count(), 28);
    // The product settles to 2 x 1.5 = 3 and goes to all three nodes together with the flag.
    d.TxtMass->setText("2*1.5");
    d.ComboFlag->setCurrentIndex(4);  // C
    d.BtnOK->click();
  });
  RightClick(window_->Input().MassFlag().GridMassFlag);
  ASSERT_EQ(dialogs.Shown().size(), 1u);
  for (int n = 1; n <= 3; ++n) {
    EXPECT_EQ(doc_->Model.Model.Nodes.Rec[n].Mass, 3);
    EXPECT_EQ(doc_->Model.Model.Nodes.Rec[n].Flag, "C");
  }
  Undo();
  EXPECT_EQ(doc_->Model.Model.Nodes.Rec[2].Mass, 0);
  EXPECT_EQ(doc_->Model.Model.Nodes.Rec[2].Flag, "");
}

TEST_F(BulkEditDialogsWindowTest, LoadDialogTakesTheWizardsComponentsOnlyOnItsOwnOk) {
  window_->Input().TabPre->setCurrentIndex(InputPages::kLoadPage);
  int wizardRuns = 0, wizardsMade = 0;
  // What is registered is a maker that returns the wizard, so two counters are kept: one for
  // wizards made, one for wizards run.
  SetSlantLoadWizard([&] {
    ++wizardsMade;
    return SlantLoadWizard([&wizardRuns](QWidget*, const std::string& unit) {
      ++wizardRuns;
      EXPECT_FALSE(unit.empty());
      // The components come back as text, with a blank where a minus would stand. They end up in
      // the model as 1, 0 and -2.
      return std::optional<std::array<std::string, 3>>({" 1", " 0", "-2"});
    });
  });
  const ModelTables before = doc_->Model.Model;
  platform::ScriptedModalDialogs dialogs;
  // A confirmed wizard run, then the close box: Cancel.
  dialogs.Queue([](QDialog& dialog) {
    auto& d = static_cast<SelectLoadMod&>(dialog);
    EXPECT_EQ(d.windowTitle().toStdString(), "集中荷重一括修正");
    EXPECT_TRUE(d.BtnSlantLoad->isEnabled());
    d.BtnSlantLoad->click();
    // The wizard fills the boxes at once. The model must still wait for the dialog's own OK.
    EXPECT_EQ(d.TxtLoad[2]->text().toStdString(), "-2");
    d.close();
  });
  dialogs.Queue([](QDialog& dialog) {
    auto& d = static_cast<SelectLoadMod&>(dialog);
    d.BtnSlantLoad->click();
    d.BtnOK->click();
  });
  platform::FlexGrid* grid = window_->Input().Load().GridLoadF;
  RightClick(grid);
  // Checked between the two presses, because the second one does write.
  EXPECT_EQ(doc_->Model.Model, before);
  RightClick(grid);
  ASSERT_EQ(dialogs.Shown().size(), 2u);
  EXPECT_EQ(wizardRuns, 2);
  EXPECT_EQ(wizardsMade, 2);  // each dialog starts its wizard afresh
  for (int n = 1; n <= 3; ++n) {
    const std::array<double, 3> expected = {1, 0, -2};
    // Both copies of the loads must change; updating one alone would let the work set and the
    // pattern drift apart.
    EXPECT_EQ(doc_->Model.Model.Patterns.Rec[1].Loads.PointLoad[n], expected);
    EXPECT_EQ(doc_->Model.Model.PLoadWork.Loads.PointLoad[n], expected);
  }
  Undo();
  EXPECT_EQ(doc_->Model.Model.Patterns.Rec[1].Loads.PointLoad[2], before.Patterns.Rec[1].Loads.PointLoad[2]);
}

TEST_F(BulkEditDialogsWindowTest, MomentDialogHasNoWizard) {
  window_->Input().TabPre->setCurrentIndex(InputPages::kLoadPage);
  platform::ScriptedModalDialogs dialogs;
  dialogs.Queue([](QDialog& dialog) {
    auto& d = static_cast<SelectLoadMod&>(dialog);
    EXPECT_EQ(d.windowTitle().toStdString(), "モーメント荷重一括修正");
    // The moment grid opens the same dialog class as the force grid. isHidden tells that the
    // button was hidden itself, not merely disabled.
    EXPECT_TRUE(d.BtnSlantLoad->isHidden());
    d.BtnCancel->click();
  });
  RightClick(window_->Input().Load().GridLoadM);
  EXPECT_EQ(dialogs.Shown().size(), 1u);
}

TEST_F(BulkEditDialogsWindowTest, ElementDialogChangesTheMaterialAndLeavesAnEmptyAngle) {
  window_->Input().TabPre->setCurrentIndex(InputPages::kElemPage);
  platform::ScriptedModalDialogs dialogs;
  dialogs.Queue([](QDialog& dialog) {
    auto& d = static_cast<SelectElemMod&>(dialog);
    EXPECT_EQ(d.windowTitle().toStdString(), "材料番号・部材回転角一括修正");
    EXPECT_EQ(d.ComboZaiNo->count(), 201);
    // The list opens on a blank although both elements have material 1.
    EXPECT_EQ(d.ComboZaiNo->currentText().toStdString(), "");
    EXPECT_EQ(d.ComboRotAng->count(), 4);
    EXPECT_EQ(d.Label2->text().toStdString(), "注）表示されている全てのデータを修正");
    // Entry index and material number agree: index 7 is stored as material 7.
    d.ComboZaiNo->setCurrentIndex(7);
    // An empty angle must not keep OK from writing the material.
    d.ComboRotAng->setEditText("");
    d.BtnOK->click();
  });
  RightClick(window_->Input().Element().GridZenk);
  ASSERT_EQ(dialogs.Shown().size(), 1u);
  for (int e = 1; e <= 2; ++e) {
    EXPECT_EQ(doc_->Model.Model.Elems.Rec[e].Material, 7);
    EXPECT_EQ(doc_->Model.Model.Elems.Rec[e].Angle, 0);
  }
  Undo();
  EXPECT_EQ(doc_->Model.Model.Elems.Rec[1].Material, 1);
}

}  // namespace
}  // namespace frame

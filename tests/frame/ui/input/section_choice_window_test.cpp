// The section dialog opened from the material page of the started window,
// on a section library that start-up read from the folder list: OK writes
// the chosen section into the material shown as one undoable step, Cancel
// and the close box write nothing, and the dialog keeps its choices from
// one opening to the next.

#include <gtest/gtest.h>

#include <QComboBox>
#include <functional>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

#include "frame/input/grid_layouts.h"
#include "frame/ui/input/input_pages.h"
#include "frame/ui/input/material_page.h"
#include "frame/ui/zai_sele_dialog.h"
#include "platform/qt/flex_grid.h"
#include "platform/qt/modal.h"
#include "tests/frame/input/sample_section_library.h"
#include "tests/frame/ui/started_window_fixture.h"
#include "tests/support/user_input.h"

namespace frame {
namespace {

class SectionChoiceWindowTest : public StartedWindowTest {
 protected:
  void SetUp() override {
    StartedWindowTest::SetUp();
    const ZairyoPathList lib = testlib::WriteSampleSectionLibrary(root_ / "lib");
    textfile::WriteLines((root_ / "app" / "ZairyoPath.dat").string(),
                         {"h", "h", "h", "h", lib.ZairyoNames[0], lib.ZairyoDirs[0], lib.ZairyoNames[1], lib.ZairyoDirs[1]});
    ASSERT_TRUE(StartWithNewModel());
    ASSERT_EQ(doc_->Session.Zairyo.ZairyoDirs.size(), 3u) << "the two folders and the standard one";
    window_->Input().TabPre->setCurrentIndex(InputPages::kMaterialPage);
    testsupport::ChooseInDropDown(Page().ComboZaiScroll, 2);  // material 3
  }

  MaterialPage& Page() { return window_->Input().Material(); }

  // Opens the dialog with the page's button and works it with action.
  void OpenSectionDialog(const std::function<void(SectionChoiceDialog&)>& action) {
    platform::ScriptedModalDialogs script;
    script.Queue([&](QDialog& d) { action(static_cast<SectionChoiceDialog&>(d)); });
    Page().BtnEtcCmd[0]->click();
    ASSERT_EQ(script.Shown().size(), 1u);
    EXPECT_EQ(script.Shown()[0].objectName, "ZaiSele");
    EXPECT_EQ(script.Shown()[0].windowTitle, "断面形状 3 選択");
  }
  static void Choose(QComboBox* combo, const QString& text) {
    const int row = combo->findText(text);
    ASSERT_GE(row, 0) << text.toStdString();
    testsupport::ChooseInDropDown(combo, row);
  }

  platform::ScriptedMessageBoxes boxes_;
};

TEST_F(SectionChoiceWindowTest, OkWritesTheChosenSectionIntoTheMaterial) {
  const MaterialRecord before = doc_->Model.Model.Materials.Rec[3];
  const int undoBefore = doc_->Session.Undo.UndoPos;
  OpenSectionDialog([&](SectionChoiceDialog& d) {
    Choose(d.ComboKind, "H形鋼");
    Choose(d.ComboSize, "H-100x100");
    testsupport::TypeOver(d.TxtZaiCol[0], "300");
    EXPECT_EQ(d.TxtZaiCol[0]->text(), "255");
    d.BtnOK->click();
  });
  const MaterialRecord& m = doc_->Model.Model.Materials.Rec[3];
  EXPECT_EQ(m.SectionName, "H形鋼");
  EXPECT_EQ(m.Size, "H-100x100");
  EXPECT_EQ(m.A, 21.5912345) << "the library's value in full";
  EXPECT_EQ(m.Ay, 21.5912345);
  EXPECT_EQ(m.Az, 6.5);
  EXPECT_EQ(m.IyB, 378.123456);
  EXPECT_EQ(m.IxB, 4.81234567);
  EXPECT_EQ(m.ZxB, 3.12345678);
  EXPECT_EQ(m.Ie, 2.49876543);
  EXPECT_EQ(m.Color, (std::array<std::int16_t, 3>{255, 0, 0}));
  EXPECT_EQ(m.Grade, before.Grade);
  EXPECT_TRUE(doc_->Session.DataChanged);
  EXPECT_EQ(doc_->Session.Undo.UndoPos, undoBefore + 1);
  platform::FlexGridModel& grid = Page().GridZairyo->Model();
  EXPECT_EQ(grid.TextMatrix(mat_row::kSection, 3), "H形鋼");
  EXPECT_EQ(grid.TextMatrix(mat_row::kArea, 3), " 21.59") << "rounded for display only";
  EXPECT_EQ(doc_->Session.Settings.ZairyoDir, doc_->Session.Zairyo.ZairyoDirs[0]);

  // The next opening finds the section chosen; the close box writes nothing.
  const MaterialRecord chosen = m;
  OpenSectionDialog([&](SectionChoiceDialog& d) {
    EXPECT_EQ(d.ComboKind->currentText(), "H形鋼");
    EXPECT_EQ(d.ComboSize->currentText(), "H-100x100");
    Choose(d.ComboSize, "H-150x75");
    Choose(d.ComboVesTan, "cm");
    d.close();
  });
  EXPECT_TRUE(doc_->Model.Model.Materials.Rec[3] == chosen);
  EXPECT_EQ(doc_->Session.Settings.ZaiSele.ComboVesTan, 0);
  EXPECT_EQ(doc_->Session.Undo.UndoPos, undoBefore + 1);

  // Undo takes the section back.
  window_->Undo().BtnUndoRedo_Click(0);
  EXPECT_TRUE(doc_->Model.Model.Materials.Rec[3] == before);
}

// The settings menu's re-read of the library reaches the dialog: a shape
// added to the folder shown is offered, and the folder stays.
TEST_F(SectionChoiceWindowTest, TheLibraryReadAgainIsOffered) {
  OpenSectionDialog([&](SectionChoiceDialog& d) {
    Choose(d.ComboZairyoPath, "その他");
    EXPECT_EQ(d.ComboKind->findText("L形鋼"), -1);
    d.BtnCancel->click();
  });
  EXPECT_EQ(doc_->Session.Settings.ZairyoDir, doc_->Session.Zairyo.ZairyoDirs[1]) << "the folder chosen is the current one";
  testlib::WriteTable(doc_->Session.Zairyo.ZairyoDirs[1], "L.CSV",
                      {"L形鋼", testlib::kSizeHeader, "L-50x50x6,5.644,12.6,12.6,0.98,3.55,3.55,0.7,0.6,0,0"});
  boxes_.QueueAnswer(platform::MsgAnswer::Ok);
  window_->Settings().mnuconfig_Click(8);
  EXPECT_EQ(boxes_.Shown().back().text, "断面データファイルの再読込が完了しました．");
  OpenSectionDialog([&](SectionChoiceDialog& d) {
    EXPECT_EQ(d.ComboZairyoPath->currentText(), "その他");
    Choose(d.ComboKind, "L形鋼");
    EXPECT_EQ(d.ComboSize->currentText(), "L-50x50x6");
    d.BtnOK->click();
  });
  EXPECT_EQ(doc_->Model.Model.Materials.Rec[3].SectionName, "L形鋼");
  EXPECT_EQ(doc_->Model.Model.Materials.Rec[3].Az, 5.644);
}

}  // namespace
}  // namespace frame

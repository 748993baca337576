// The material page in the started window on the sample model: the boxes
// show the material chosen, a number typed into a box goes into that
// material alone and survives a save and a reopen, and the unit change
// shows the converted material without the boxes writing anything back.

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <memory>
#include <string>

#include "common/basic/number_text.h"
#include "frame/input/unit_change.h"
#include "platform/core/file_dialog.h"
#include "platform/qt/flex_grid.h"
#include "tests/frame/ui/started_window_fixture.h"
#include "tests/support/user_input.h"

namespace frame {
namespace {

class MaterialPageWindowTest : public StartedWindowTest {
 protected:
  void SetUp() override {
    StartedWindowTest::SetUp();
    ASSERT_TRUE(StartWithNewModel());
    StageProgramFile("Sample/sample.ZS12", root_ / "data" / "sample.ZS12");
    Open("sample.ZS12");
    ASSERT_EQ(doc_->Paths.DataFileName, "sample.ZS12");
    window_->Input().TabPre->setCurrentIndex(InputPages::kMaterialPage);
  }

  std::string Data(const std::string& name) const { return (root_ / "data" / name).string(); }
  void Open(const std::string& name) {
    platform::ScriptedFileDialogs files;
    files.QueuePath(Data(name));
    window_->Files().BtnRead_Click();
  }
  void Save(const std::string& name) {
    platform::ScriptedFileDialogs files;
    files.QueuePath(Data(name));
    window_->Files().BtnSave_Click();
  }

  MaterialPage& Page() { return window_->Input().Material(); }
  void Choose(int material) { testsupport::ChooseInDropDown(Page().ComboZaiScroll, material - 1); }
  // Types a text over the whole text of a box, key by key, as the user does.
  static void Type(QLineEdit* box, const QString& text) {
    box->setFocus();
    box->selectAll();
    for (const QChar c : text) {
      QKeyEvent key(QEvent::KeyPress, c.unicode(), Qt::NoModifier, QString(c));
      QApplication::sendEvent(box, &key);
    }
  }
  static std::string Text(const QLineEdit* box) { return box->text().toStdString(); }

  platform::ScriptedMessageBoxes boxes_;
};

TEST_F(MaterialPageWindowTest, AnEditOfEIsStoredInItsMaterialAloneAndSurvivesSaveAndReopen) {
  const ModelTables read = doc_->Model;
  ASSERT_EQ(read.Materials.Rec[2].E, 205000);
  ASSERT_FALSE(doc_->DataChanged);

  Choose(2);
  EXPECT_EQ(Page().LblScroll->text(), "2/200");
  EXPECT_EQ(doc_->CurZaiNo, 2);
  EXPECT_EQ(Text(Page().TxtYang), "205000");
  EXPECT_EQ(Text(Page().TxtTuyosa[3]), "135.677");
  EXPECT_EQ(Text(Page().TxtPoisson), ".3");
  // The grade shows as stored, or, where the grade list lacks it, not at all.
  const int grade = Page().ComboZai->findText("SS400");
  EXPECT_EQ(Page().ComboZai->currentIndex(), grade);
  EXPECT_TRUE(doc_->Model.Materials.Rec == read.Materials.Rec) << "showing a material is no edit";
  EXPECT_FALSE(doc_->DataChanged);

  Type(Page().TxtYang, "2100x00");  // the letter is refused by the key filter
  EXPECT_EQ(Text(Page().TxtYang), "210000");
  EXPECT_EQ(doc_->Model.Materials.Rec[2].E, 210000) << "stored as typed";
  EXPECT_TRUE(doc_->DataChanged);

  Choose(3);
  EXPECT_EQ(Text(Page().TxtYang), "205000");
  Choose(2);
  EXPECT_EQ(Text(Page().TxtYang), "210000");
  window_->Input().TabPre->setCurrentIndex(InputPages::kNodePage);

  ModelTables expected = read;
  expected.Materials.Rec[2].E = 210000;
  expected.Materials.Current = 2;  // the material chosen last
  EXPECT_TRUE(doc_->Model.Materials == expected.Materials);

  Save("edited.ZS12");
  EXPECT_FALSE(doc_->DataChanged);
  Open("edited.ZS12");
  ASSERT_EQ(doc_->Paths.DataFileName, "edited.ZS12");
  expected.DimLines.History = doc_->Model.DimLines.History;
  expected.DimLines.HistoryLevel = doc_->Model.DimLines.HistoryLevel;
  expected.SectionOutlineRefresh = doc_->Model.SectionOutlineRefresh;
  EXPECT_TRUE(doc_->Model == expected) << "the edit, and nothing else";
  // The reopened model shows its current material.
  EXPECT_EQ(Page().ComboZaiScroll->currentIndex(), 1);
  EXPECT_EQ(Text(Page().TxtYang), "210000");
}

// The boxes write into the material they show, which the list, the label
// and the grid's scrolling keep in step, also for the last materials,
// which the grid cannot scroll to its left edge.
TEST_F(MaterialPageWindowTest, TheBoxesWriteIntoTheMaterialTheyShow) {
  platform::FlexGridModel& grid = Page().GridZairyo->Model();
  grid.SetLeftCol(5);  // the user scrolls the grid
  EXPECT_EQ(Page().ComboZaiScroll->currentIndex(), 4);
  EXPECT_EQ(Page().LblScroll->text(), "5/200");
  Type(Page().TxtPoisson, "0.25");
  EXPECT_EQ(doc_->Model.Materials.Rec[5].Poisson, 0.25);
  EXPECT_EQ(doc_->Model.Materials.Rec[1].Poisson, 0.3);

  // A grid wide enough for three material columns shows the last three
  // together.
  grid.SetClientSize(grid.ColWidth(0) + 3 * grid.ColWidth(200), 6000);
  Choose(200);
  ASSERT_LT(grid.LeftCol(), 200);
  const int left = grid.LeftCol();
  EXPECT_EQ(Page().LblScroll->text(), "200/200");
  Type(Page().TxtMitudo, "2.4");
  EXPECT_EQ(doc_->Model.Materials.Rec[200].Density, 2.4);
  EXPECT_EQ(doc_->Model.Materials.Rec[left].Density, 7.85);
  // A look at another page and back keeps the material.
  window_->Input().TabPre->setCurrentIndex(InputPages::kNodePage);
  window_->Input().TabPre->setCurrentIndex(InputPages::kMaterialPage);
  EXPECT_EQ(doc_->CurZaiNo, 200);
  EXPECT_EQ(Text(Page().TxtMitudo), "2.4");
}

TEST_F(MaterialPageWindowTest, TheNameBoxRenamesTheMaterialChosenAndRefusesSeparators) {
  Choose(3);
  doc_->DataChanged = false;
  Page().TxtZairyoMeisho->setFocus();
  Type(Page().TxtZairyoMeisho, "梁,B1");  // the comma is dropped
  EXPECT_EQ(doc_->Model.Materials.Rec[3].Name, "梁B1");
  EXPECT_EQ(Page().ComboZaiScroll->itemText(2).toStdString(), "  3 梁B1");
  EXPECT_TRUE(doc_->DataChanged);

  // A pasted text with a tab is taken back.
  Page().TxtZairyoMeisho->setText("梁\tB2");
  EXPECT_EQ(Text(Page().TxtZairyoMeisho), "梁B1");
  EXPECT_EQ(doc_->Model.Materials.Rec[3].Name, "梁B1");
}

TEST_F(MaterialPageWindowTest, TheUnitChangeShowsTheConvertedMaterialWithoutTheBoxesWritingBack) {
  Choose(2);
  Type(Page().TxtAddMass, "12.5");
  ASSERT_EQ(doc_->Model.Materials.Rec[2].AddedMass, 12.5);
  const std::int16_t undoBefore = doc_->Undo.UndoPos;
  // The same conversion of the model alone, for comparison.
  auto converted = std::make_unique<FrameModel>(static_cast<const FrameModel&>(*doc_));
  const UnitCodes to{0, 0, 0, 0};  // kgf, mm
  ASSERT_TRUE(ChangeUnits(*converted, to).Changed);

  ASSERT_TRUE(window_->Input().Change_Unit(to));

  const MaterialRecord& m = doc_->Model.Materials.Rec[2];
  EXPECT_TRUE(m == converted->Model.Materials.Rec[2]) << "converted once";
  EXPECT_EQ(m.AddedMass, 12.5) << "held in fixed units";
  EXPECT_EQ(Text(Page().TxtYang), basic::PlainNumberText(m.E));
  EXPECT_EQ(Text(Page().TxtTuyosa[0]), basic::PlainNumberText(m.Strength[0]));
  EXPECT_EQ(Text(Page().TxtAddMass), "12.5");
  EXPECT_EQ(doc_->Undo.UndoPos, undoBefore) << "the boxes recorded nothing";
  for (std::size_t i = 0; i < kMaterialBoxCount; ++i) {
    EXPECT_NE(Page().BoxEdits().SourceOf(static_cast<MaterialBox>(i)), MaterialBoxEdits::Source::Edit) << i;
  }
  window_->Input().TabPre->setCurrentIndex(InputPages::kNodePage);
  EXPECT_TRUE(doc_->Model.Materials == converted->Model.Materials) << "leaving the page writes nothing back";
}

// The undo of an added mass goes back to the material page and into the
// material it was typed for, also when the grid shows another one by then.
TEST_F(MaterialPageWindowTest, AnAddedMassChangeIsUndoneInItsMaterial) {
  Choose(2);
  Type(Page().TxtAddMass, "7");
  ASSERT_EQ(doc_->Model.Materials.Rec[2].AddedMass, 7);
  doc_->Model.Materials.Rec[5].AddedMass = 3;
  Page().GridZairyo->Model().SetLeftCol(5);  // scrolled: no undo entry
  ASSERT_EQ(Text(Page().TxtAddMass), "3");
  window_->Input().TabPre->setCurrentIndex(InputPages::kNodePage);

  window_->Undo().BtnUndoRedo_Click(0);  // the page change
  ASSERT_EQ(window_->Input().TabPre->currentIndex(), InputPages::kMaterialPage);
  EXPECT_EQ(doc_->Model.Materials.Rec[2].AddedMass, 7);
  window_->Undo().BtnUndoRedo_Click(0);
  EXPECT_EQ(window_->Input().TabPre->currentIndex(), InputPages::kMaterialPage);
  EXPECT_EQ(doc_->Model.Materials.Rec[2].AddedMass, 0);
  EXPECT_EQ(doc_->Model.Materials.Rec[5].AddedMass, 3);
  EXPECT_EQ(Page().ComboZaiScroll->currentIndex(), 1);
  EXPECT_EQ(Text(Page().TxtAddMass), "0");

  window_->Undo().BtnUndoRedo_Click(1);  // and redone
  EXPECT_EQ(doc_->Model.Materials.Rec[2].AddedMass, 7);
}

}  // namespace
}  // namespace frame

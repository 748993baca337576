// The material page in the started window on the sample model: the boxes
// show the material chosen, a number typed into a box goes into that
// material alone and survives a save and a reopen, and the unit change
// shows the converted material without the boxes writing anything back.

#include <gtest/gtest.h>

#include <optional>

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QGroupBox>
#include <QInputMethodEvent>
#include <QPushButton>
#include <filesystem>
#include <QTabWidget>
#include <memory>
#include <string>

#include "common/basic/number_text.h"
#include "frame/input/material_grades.h"
#include "frame/input/unit_change.h"
#include "common/ui/sections/free_input_help.h"
#include "platform/qt/modal.h"
#include "common/textfile/text_file.h"
#include "platform/qt/clipboard.h"
#include "platform/qt/desktop.h"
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
    ASSERT_EQ(doc_->Session.Paths.DataFileName, "sample.ZS12");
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
  const ModelTables read = doc_->Model.Model;
  ASSERT_EQ(read.Materials.Rec[2].E, 205000);
  ASSERT_FALSE(doc_->Session.DataChanged);

  Choose(2);
  EXPECT_EQ(Page().LblScroll->text(), "2/200");
  EXPECT_EQ(doc_->View.CurZaiNo, 2);
  EXPECT_EQ(Text(Page().TxtYang), "205000");
  EXPECT_EQ(Text(Page().TxtTuyosa[3]), "135.677");
  EXPECT_EQ(Text(Page().TxtPoisson), ".3");
  // The grade shows as stored, or, where the grade list lacks it, not at all.
  const int grade = Page().ComboZai->findText("SS400");
  EXPECT_EQ(Page().ComboZai->currentIndex(), grade);
  EXPECT_TRUE(doc_->Model.Model.Materials.Rec == read.Materials.Rec) << "showing a material is no edit";
  EXPECT_FALSE(doc_->Session.DataChanged);

  Type(Page().TxtYang, "2100x00");  // the letter is refused by the key filter
  EXPECT_EQ(Text(Page().TxtYang), "210000");
  EXPECT_EQ(doc_->Model.Model.Materials.Rec[2].E, 210000) << "stored as typed";
  EXPECT_TRUE(doc_->Session.DataChanged);

  Choose(3);
  EXPECT_EQ(Text(Page().TxtYang), "205000");
  Choose(2);
  EXPECT_EQ(Text(Page().TxtYang), "210000");
  window_->Input().TabPre->setCurrentIndex(InputPages::kNodePage);

  ModelTables expected = read;
  expected.Materials.Rec[2].E = 210000;
  expected.Materials.Current = 2;  // the material chosen last
  EXPECT_TRUE(doc_->Model.Model.Materials == expected.Materials);

  Save("edited.ZS12");
  EXPECT_FALSE(doc_->Session.DataChanged);
  Open("edited.ZS12");
  ASSERT_EQ(doc_->Session.Paths.DataFileName, "edited.ZS12");
  expected.DimLines.History = doc_->Model.Model.DimLines.History;
  expected.DimLines.HistoryLevel = doc_->Model.Model.DimLines.HistoryLevel;
  expected.SectionOutlineRefresh = doc_->Model.Model.SectionOutlineRefresh;
  EXPECT_TRUE(doc_->Model.Model == expected) << "the edit, and nothing else";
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
  EXPECT_EQ(doc_->Model.Model.Materials.Rec[5].Poisson, 0.25);
  EXPECT_EQ(doc_->Model.Model.Materials.Rec[1].Poisson, 0.3);

  // A grid wide enough for three material columns shows the last three
  // together.
  grid.SetClientSize(grid.ColWidth(0) + 3 * grid.ColWidth(200), 6000);
  Choose(200);
  ASSERT_LT(grid.LeftCol(), 200);
  const int left = grid.LeftCol();
  EXPECT_EQ(Page().LblScroll->text(), "200/200");
  Type(Page().TxtMitudo, "2.4");
  EXPECT_EQ(doc_->Model.Model.Materials.Rec[200].Density, 2.4);
  EXPECT_EQ(doc_->Model.Model.Materials.Rec[left].Density, 7.85);
  // A look at another page and back keeps the material.
  window_->Input().TabPre->setCurrentIndex(InputPages::kNodePage);
  window_->Input().TabPre->setCurrentIndex(InputPages::kMaterialPage);
  EXPECT_EQ(doc_->View.CurZaiNo, 200);
  EXPECT_EQ(Text(Page().TxtMitudo), "2.4");
}

TEST_F(MaterialPageWindowTest, TheNameBoxRenamesTheMaterialChosenAndRefusesSeparators) {
  Choose(3);
  doc_->Session.DataChanged = false;
  Page().TxtZairyoMeisho->setFocus();
  Type(Page().TxtZairyoMeisho, "梁,B1");  // the comma is dropped
  EXPECT_EQ(doc_->Model.Model.Materials.Rec[3].Name, "梁B1");
  EXPECT_EQ(Page().ComboZaiScroll->itemText(2).toStdString(), "  3 梁B1");
  EXPECT_TRUE(doc_->Session.DataChanged);

  // A pasted text with a tab is taken back.
  Page().TxtZairyoMeisho->setText("梁\tB2");
  EXPECT_EQ(Text(Page().TxtZairyoMeisho), "梁B1");
  EXPECT_EQ(doc_->Model.Model.Materials.Rec[3].Name, "梁B1");
}

// A character the data file cannot hold is refused as it is typed, pasted
// or committed by an input method, with a message that names it; the name
// stays as it was and nothing is recorded.
TEST_F(MaterialPageWindowTest, TheNameBoxRefusesCharactersTheDataFileCannotHold) {
  Choose(3);
  QLineEdit* box = Page().TxtZairyoMeisho;
  Type(box, "柱①髙ｱ");
  ASSERT_EQ(doc_->Model.Model.Materials.Rec[3].Name, "柱①髙ｱ");
  const std::int16_t undoBefore = doc_->Session.Undo.UndoPos;
  boxes_.Clear();
  const auto refused = [&](const std::string& how, const std::string& named) {
    SCOPED_TRACE(how);
    QApplication::processEvents();  // the message comes once the edit is undone
    EXPECT_EQ(Text(box), "柱①髙ｱ");
    EXPECT_EQ(doc_->Model.Model.Materials.Rec[3].Name, "柱①髙ｱ");
    EXPECT_EQ(doc_->Session.Undo.UndoPos, undoBefore);
    ASSERT_EQ(boxes_.Shown().size(), 1u);
    EXPECT_NE(boxes_.Shown()[0].text.find(named), std::string::npos) << boxes_.Shown()[0].text;
    boxes_.Clear();
  };
  box->end(false);
  QKeyEvent typed(QEvent::KeyPress, 0, Qt::NoModifier, "é");
  QApplication::sendEvent(box, &typed);
  refused("typed", "「é」");
  QInputMethodEvent composed;
  composed.setCommitString("𠮷");
  QApplication::sendEvent(box, &composed);
  refused("input method", "「𠮷」");
  platform::Clipboard::SetText("梁½〜");
  QKeyEvent paste(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier, QString(QChar(22)));
  QApplication::sendEvent(box, &paste);
  refused("pasted", "「½」「〜」");

  // The box takes what the file holds as before.
  Type(box, "B");
  EXPECT_EQ(doc_->Model.Model.Materials.Rec[3].Name, "B");
  QApplication::processEvents();
  EXPECT_TRUE(boxes_.Shown().empty());
}

TEST_F(MaterialPageWindowTest, TheUnitChangeShowsTheConvertedMaterialWithoutTheBoxesWritingBack) {
  Choose(2);
  Type(Page().TxtAddMass, "12.5");
  ASSERT_EQ(doc_->Model.Model.Materials.Rec[2].AddedMass, 12.5);
  const std::int16_t undoBefore = doc_->Session.Undo.UndoPos;
  // The same conversion of the model alone, for comparison.
  auto converted = std::make_unique<FrameModel>(doc_->Model);
  const UnitCodes to{0, 0, 0, 0};  // kgf, mm
  ASSERT_TRUE(ChangeUnits(*converted, to).Changed);

  ASSERT_TRUE(window_->Input().Change_Unit(to));

  const MaterialRecord& m = doc_->Model.Model.Materials.Rec[2];
  EXPECT_TRUE(m == converted->Model.Materials.Rec[2]) << "converted once";
  EXPECT_EQ(m.AddedMass, 12.5) << "held in fixed units";
  EXPECT_EQ(Text(Page().TxtYang), basic::PlainNumberText(m.E));
  EXPECT_EQ(Text(Page().TxtTuyosa[0]), basic::PlainNumberText(m.Strength[0]));
  EXPECT_EQ(Text(Page().TxtAddMass), "12.5");
  EXPECT_EQ(doc_->Session.Undo.UndoPos, undoBefore) << "the boxes recorded nothing";
  for (std::size_t i = 0; i < kMaterialBoxCount; ++i) {
    EXPECT_NE(Page().BoxEdits().SourceOf(static_cast<MaterialBox>(i)), MaterialBoxEdits::Source::Edit) << i;
  }
  window_->Input().TabPre->setCurrentIndex(InputPages::kNodePage);
  EXPECT_TRUE(doc_->Model.Model.Materials == converted->Model.Materials) << "leaving the page writes nothing back";
}

// The undo of an added mass goes back to the material page and into the
// material it was typed for, also when the grid shows another one by then.
TEST_F(MaterialPageWindowTest, AnAddedMassChangeIsUndoneInItsMaterial) {
  Choose(2);
  Type(Page().TxtAddMass, "7");
  ASSERT_EQ(doc_->Model.Model.Materials.Rec[2].AddedMass, 7);
  doc_->Model.Model.Materials.Rec[5].AddedMass = 3;
  Page().GridZairyo->Model().SetLeftCol(5);  // scrolled: no undo entry
  ASSERT_EQ(Text(Page().TxtAddMass), "3");
  window_->Input().TabPre->setCurrentIndex(InputPages::kNodePage);

  window_->Undo().BtnUndoRedo_Click(0);  // the page change
  ASSERT_EQ(window_->Input().TabPre->currentIndex(), InputPages::kMaterialPage);
  EXPECT_EQ(doc_->Model.Model.Materials.Rec[2].AddedMass, 7);
  window_->Undo().BtnUndoRedo_Click(0);
  EXPECT_EQ(window_->Input().TabPre->currentIndex(), InputPages::kMaterialPage);
  EXPECT_EQ(doc_->Model.Model.Materials.Rec[2].AddedMass, 0);
  EXPECT_EQ(doc_->Model.Model.Materials.Rec[5].AddedMass, 3);
  EXPECT_EQ(Page().ComboZaiScroll->currentIndex(), 1);
  EXPECT_EQ(Text(Page().TxtAddMass), "0");

  window_->Undo().BtnUndoRedo_Click(1);  // and redone
  EXPECT_EQ(doc_->Model.Model.Materials.Rec[2].AddedMass, 7);
}


// A grade file of two groups in the work folder, taken as the page's grade
// file, the steel group current.
// The swatch beside the name shows the colour of the material shown while
// the members are coloured by material, and nothing otherwise.
TEST_F(MaterialPageWindowTest, TheSwatchShowsTheColourOfTheMaterialShownWhileColouringByMaterial) {
  MatTable& mats = doc_->Model.Model.Materials;
  mats.Rec[1].Color = {255, 0, 0};
  mats.Rec[2].Color = {0, 128, 0};
  const auto swatchCentre = [this]() -> std::optional<QColor> {
    const QPixmap shown = Page().PicAni[3]->pixmap();
    if (shown.isNull()) return std::nullopt;
    const QImage image = shown.toImage();
    return image.pixelColor(image.width() / 2, image.height() / 2);
  };
  Choose(1);
  EXPECT_FALSE(swatchCentre()) << "no colouring by material: no swatch";
  Page().ChkZaiImg[2]->click();
  ASSERT_TRUE(swatchCentre());
  EXPECT_EQ(*swatchCentre(), QColor(255, 0, 0));
  Choose(2);
  ASSERT_TRUE(swatchCentre());
  EXPECT_EQ(*swatchCentre(), QColor(0, 128, 0));
  Page().ChkZaiImg[2]->click();
  EXPECT_FALSE(swatchCentre());
}

class MaterialCommandsWindowTest : public MaterialPageWindowTest {
 protected:
  void SetUp() override {
    MaterialPageWindowTest::SetUp();
    good_ = WorkDir() + "/ZNT_MAT12.CSV";
    textfile::WriteLines(good_, {"グループ名,鉄骨", "基準強さ,F値", "備考,", "説明,材質名,E",
                                 "一般構造用,SS400,205000,0.3,7.85,235,235,235,135.677,135.677",
                                 "建築構造用,SN490B,205000,0.3,7.85,325,325,325,187.639,187.639",
                                 "グループ名,ＲＣ", "基準強さ,Fc", "備考,コンクリート", "",
                                 "普通,Fc21,21700,0.2,2.3,21,21,21,0.7,0.7",
                                 "グループ名,空", "", "", ""});
    std::vector<std::string> overfull = {"グループ名,鉄骨", "", "", ""};
    for (int i = 0; i < 102; ++i) overfull.push_back("説明,G" + std::to_string(i) + ",205000,0.3,7.85,235");
    bad_ = WorkDir() + "/OVERFULL.CSV";
    textfile::WriteLines(bad_, overfull);
    doc_->Session.Zaisitu.ZaisituNames = {"標準", "多すぎる"};
    doc_->Session.Zaisitu.ZaisituFiles = {good_, bad_};
    doc_->Session.Zaisitu.SelectedIndex = 0;
    doc_->Model.Model.Materials.GradeGroup = "鉄骨";
    Page().ShowZaisituList();
    ASSERT_EQ(doc_->Model.Grades.Groups.size(), 3u);
    ASSERT_EQ(doc_->Model.Grades.Current, 0);
    boxes_.Clear();
  }
  int GradeRow(const std::string& head) const {
    for (int i = 0; i < window_->Input().Material().ComboZai->count(); ++i) {
      if (window_->Input().Material().ComboZai->itemText(i).toStdString().starts_with(head)) return i;
    }
    return -1;
  }
  std::vector<std::string> Titles() const {
    std::vector<std::string> titles;
    for (const platform::MsgShown& b : boxes_.Shown()) titles.push_back(b.title);
    return titles;
  }

  std::string good_, bad_;
};

TEST_F(MaterialCommandsWindowTest, AGradeChosenGivesItsValuesAndLocksTheBoxesFreeInputOpensThem) {
  Choose(3);
  doc_->Model.Model.Materials.Rec[3].AddedMass = 4;
  Page().ShowMaterial(3);
  const MaterialRecord before = doc_->Model.Model.Materials.Rec[3];
  doc_->Model.Model.Patterns.Rec[1].Solved = 1;
  testsupport::ChooseInDropDown(Page().ComboZai, GradeRow("SN490B"));
  const MaterialRecord& m = doc_->Model.Model.Materials.Rec[3];
  EXPECT_TRUE(m.Grade.starts_with("SN490B"));
  const double toModel = GradeStressInUnits(1 / 9.80665, doc_->Model.Model.Units);
  EXPECT_DOUBLE_EQ(m.Strength[0], 325 * toModel);
  EXPECT_DOUBLE_EQ(m.E, 205000 * toModel);
  EXPECT_EQ(m.AddedMass, 4);
  EXPECT_EQ(doc_->Model.Model.Patterns.Rec[1].Solved, 0);
  EXPECT_FALSE(Page().TxtYang->isEnabled());
  EXPECT_FALSE(Page().TxtTuyosa[4]->isEnabled());
  EXPECT_TRUE(Page().TxtAddMass->isEnabled());
  EXPECT_TRUE(Page().BtnEtcCmd[5]->isHidden());

  testsupport::ChooseInDropDown(Page().ComboZai, Page().ComboZai->count() - 1);
  EXPECT_EQ(m.Grade, kFreeGrade);
  EXPECT_DOUBLE_EQ(m.E, 205000 * toModel) << "free input starts from the values held";
  EXPECT_TRUE(Page().TxtYang->isEnabled());
  EXPECT_FALSE(Page().BtnEtcCmd[5]->isHidden());
  {
    // The help button opens the page on free grades beside the main window.
    platform::ScriptedModalDialogs dialogs;
    QPoint shownAt;
    bool gradePageShown = false;
    dialogs.Queue([&](QDialog& d) {
      auto& help = dynamic_cast<sections::FreeInputHelp&>(d);
      shownAt = help.pos();
      gradePageShown = !help.PicHelp[0]->isHidden() && help.PicHelp[1]->isHidden();
      help.Label1_Click();
    });
    Page().BtnEtcCmd[5]->click();
    ASSERT_EQ(dialogs.Shown().size(), 1u);
    EXPECT_EQ(dialogs.Shown()[0].objectName, "NinniZaiHelp");
    EXPECT_EQ(dialogs.Shown()[0].result, QDialog::Accepted);
    EXPECT_TRUE(gradePageShown);
    const QRect main = window_->frameGeometry();
    EXPECT_EQ(shownAt, QPoint(main.x() + 233, main.y() + 15)) << "3500 and 220 twips off its corner";
  }
  Type(Page().TxtYang, "100000");
  EXPECT_EQ(m.E, 100000);

  // Undo gives back each grade with the values it had.
  // (A snapshot's undo replaces the tables: the material is looked up anew.)
  auto material = [this] { return doc_->Model.Model.Materials.Rec[3]; };
  window_->Undo().BtnUndoRedo_Click(0);  // 任意, with the E typed after it
  EXPECT_TRUE(material().Grade.starts_with("SN490B"));
  EXPECT_DOUBLE_EQ(material().E, 205000 * toModel);
  window_->Undo().BtnUndoRedo_Click(0);  // SN490B
  EXPECT_EQ(material().Grade, before.Grade);
  // The snapshot is the data file, whose numbers carry 15 digits.
  EXPECT_NEAR(material().E, before.E, before.E * 1e-14);
  for (std::size_t i = 0; i < 5; ++i) EXPECT_NEAR(material().Strength[i], before.Strength[i], 1e-12) << i;
}

TEST_F(MaterialCommandsWindowTest, AGroupChangeAsksFirstAndAGroupWithoutGradesIsRefused) {
  doc_->Model.Model.Materials.Rec[2].Grade = doc_->Model.Grades.Groups[0].Grades[0].Grade;
  const ModelTables before = doc_->Model.Model;

  boxes_.QueueAnswer(platform::MsgAnswer::Cancel);
  testsupport::ChooseInDropDown(Page().ComboMatGroup, 1);
  EXPECT_EQ(Titles(), std::vector<std::string>{"材質グループ選択"});
  EXPECT_EQ(Page().ComboMatGroup->currentIndex(), 0);
  EXPECT_EQ(doc_->Model.Grades.Current, 0);
  EXPECT_TRUE(doc_->Model.Model == before);

  boxes_.Clear();
  testsupport::ChooseInDropDown(Page().ComboMatGroup, 2);  // 空: no grades
  EXPECT_EQ(Titles(), std::vector<std::string>{"材質グループ選択"});
  EXPECT_EQ(Page().ComboMatGroup->currentIndex(), 0);
  EXPECT_TRUE(doc_->Model.Model == before);

  boxes_.Clear();
  boxes_.QueueAnswer(platform::MsgAnswer::Ok);
  boxes_.QueueAnswer(platform::MsgAnswer::Ok);
  const std::int16_t undo = doc_->Session.Undo.UndoPos;
  testsupport::ChooseInDropDown(Page().ComboMatGroup, 1);
  EXPECT_EQ(doc_->Model.Grades.Current, 1);
  EXPECT_EQ(doc_->Model.Model.Materials.GradeGroup, "ＲＣ");
  EXPECT_TRUE(doc_->Model.Model.Materials.Rec[2].Grade.starts_with("Fc21"));
  EXPECT_EQ(Page().ComboZai->count(), 2) << "Fc21 and 任意";
  auto* strengths = window_->findChild<QGroupBox*>("FrmKijunTuyosa");
  auto* unit = window_->findChild<QLabel*>("LblYangTan");
  ASSERT_TRUE(strengths != nullptr && unit != nullptr);
  EXPECT_EQ(strengths->title(), "Fc " + unit->text()) << "the group's own title of the strengths";
  EXPECT_EQ(Page().ComboMatGroup->toolTip(), "コンクリート");
  EXPECT_GT(doc_->Session.Undo.UndoPos, undo);
}

TEST_F(MaterialCommandsWindowTest, AGradeFileWithAnOverfullGroupIsRefusedAndTheGradesStay) {
  const GradeGroups grades = doc_->Model.Grades;
  const ModelTables before = doc_->Model.Model;
  testsupport::ChooseInDropDown(Page().ComboZaisituPath, 1);
  ASSERT_EQ(boxes_.Shown().size(), 1u);
  EXPECT_NE(boxes_.Shown()[0].text.find("101"), std::string::npos) << boxes_.Shown()[0].text;
  EXPECT_TRUE(doc_->Model.Grades == grades);
  EXPECT_TRUE(doc_->Model.Model == before);
  EXPECT_EQ(doc_->Session.Settings.ZaisituFile, good_);
  EXPECT_EQ(Page().ComboZaisituPath->currentIndex(), 0);
}

// A number too large in a grade file: the message names the file's line
// in Japanese (before, the runtime's English overflow text) and nothing
// is lost.
TEST_F(MaterialCommandsWindowTest, AGradeFileWithANumberTooLargeIsRefusedAtItsLine) {
  textfile::WriteLines(bad_, {"グループ名,鉄骨", "", "", "", "説明,SS400,1e999,0.3,7.85,235"});
  const GradeGroups grades = doc_->Model.Grades;
  const ModelTables before = doc_->Model.Model;
  testsupport::ChooseInDropDown(Page().ComboZaisituPath, 1);
  ASSERT_EQ(boxes_.Shown().size(), 1u);
  EXPECT_EQ(boxes_.Shown()[0].text, "材質データファイルを読めませんでした．\r\n" + bad_ + "\r\n" + bad_ +
                                        " (5行目): 3番目の値 1e999 は数値の範囲を超えています");
  EXPECT_TRUE(doc_->Model.Grades == grades);
  EXPECT_TRUE(doc_->Model.Model == before);
  EXPECT_EQ(Page().ComboZaisituPath->currentIndex(), 0);
}

TEST_F(MaterialCommandsWindowTest, PagingButtonsMemberKindAndSectionClearingOnTheRealPage) {
  const MatTable& mats = doc_->Model.Model.Materials;
  int withSection = 0;
  for (int m = kMaxMaterials; m >= 1; --m) {
    if (!mats.Rec[m].SectionName.empty() && mats.Rec[m].A != 0) withSection = m;
  }
  ASSERT_GT(withSection, 0);
  Page().BtnScroll[5]->click();
  EXPECT_EQ(Page().LblScroll->text(), "200/200");
  Page().BtnScroll[2]->click();
  EXPECT_EQ(Page().LblScroll->text(), "199/200");
  Page().BtnScroll[0]->click();
  EXPECT_EQ(Page().LblScroll->text(), "1/200");
  Choose(withSection);

  // Three clicks on the member-kind row come back to the plain member.
  const std::int16_t kind = mats.Rec[withSection].TrussKind;
  platform::FlexGridModel& grid = Page().GridZairyo->Model();
  for (int i = 1; i <= 3; ++i) {
    grid.SetRow(11);
    emit Page().GridZairyo->Click();
    EXPECT_EQ(mats.Rec[withSection].TrussKind, (kind + i) % 3);
    EXPECT_EQ(grid.TextMatrix(11, withSection),
              (std::vector<std::string>{"適用はここをクリック", "トラス部材とする",
                                        "ブレース材(圧縮無効)"})[static_cast<std::size_t>((kind + i) % 3)]);
  }

  doc_->Model.Model.Patterns.Rec[1].Solved = 1;
  boxes_.QueueAnswer(platform::MsgAnswer::Cancel);
  Page().BtnEtcCmd[1]->click();
  EXPECT_FALSE(mats.Rec[withSection].SectionName.empty());
  boxes_.QueueAnswer(platform::MsgAnswer::Ok);
  Page().BtnEtcCmd[1]->click();
  ASSERT_EQ(boxes_.Shown().size(), 2u);
  EXPECT_EQ(boxes_.Shown()[1].text, "材料No" + std::to_string(withSection) + "のデータを消去してもよろしいですか？");
  EXPECT_TRUE(mats.Rec[withSection].SectionName.empty());
  EXPECT_EQ(mats.Rec[withSection].A, 0);
  EXPECT_EQ(grid.TextMatrix(1, withSection), "");
  EXPECT_EQ(doc_->Model.Model.Patterns.Rec[1].Solved, 0);
  window_->Undo().BtnUndoRedo_Click(0);
  EXPECT_FALSE(doc_->Model.Model.Materials.Rec[withSection].SectionName.empty()) << "one undoable step";
}

TEST_F(MaterialCommandsWindowTest, TheMaterialListIsWrittenAndKeptWhenNothingCanOpenIt) {
  platform::ScriptedDesktop desktop;
  desktop.SetResult(false);
  boxes_.QueueAnswer(platform::MsgAnswer::Ok);
  Page().BtnEtcCmd[2]->click();
  ASSERT_EQ(desktop.Opened().size(), 1u);
  const std::string path = desktop.Opened()[0];
  EXPECT_TRUE(std::filesystem::exists(path)) << path;
  EXPECT_EQ(std::filesystem::path(path).parent_path().string(), WorkDir());
  EXPECT_EQ(Titles(), (std::vector<std::string>{"材料一覧表エクセル出力", "エクセルへ貼り付け"}));

  // Cancelled: nothing written, nothing opened.
  boxes_.Clear();
  boxes_.QueueAnswer(platform::MsgAnswer::Cancel);
  desktop.SetResult(true);
  Page().BtnEtcCmd[2]->click();
  EXPECT_EQ(desktop.Opened().size(), 1u);
  EXPECT_EQ(Titles(), std::vector<std::string>{"材料一覧表エクセル出力"});
}


TEST_F(MaterialCommandsWindowTest, TheSwitchesOfThePageStoreInTheModelAndShowWhatAModelHolds) {
  doc_->Model.Model.Patterns.Rec[2].Solved = 1;
  Page().ChkTrussAll->click();
  EXPECT_EQ(doc_->Model.Model.Materials.AllTruss, 1);
  EXPECT_EQ(doc_->Model.Model.Patterns.Rec[2].Solved, 0) << "every member pinned: the results are stale";
  EXPECT_EQ(doc_->Session.Undo.UndoEntries[static_cast<std::size_t>(doc_->Session.Undo.UndoPos)].Kind, "61");
  doc_->Model.Model.Patterns.Rec[2].Solved = 1;
  Page().ChkZaiRAFlg->click();
  EXPECT_EQ(doc_->Model.Model.Materials.AngleReversal, 1);
  EXPECT_EQ(doc_->Model.Model.Patterns.Rec[2].Solved, 0);

  // A model read shows its switches without running their handlers.
  doc_->Model.Model.Materials.AllTruss = 0;
  doc_->Model.Model.Materials.AngleReversal = 0;
  const std::int16_t undo = doc_->Session.Undo.UndoPos;
  Page().ShowMaterialList();
  EXPECT_FALSE(Page().ChkTrussAll->isChecked());
  EXPECT_FALSE(Page().ChkZaiRAFlg->isChecked());
  EXPECT_EQ(doc_->Session.Undo.UndoPos, undo);
}

}  // namespace
}  // namespace frame

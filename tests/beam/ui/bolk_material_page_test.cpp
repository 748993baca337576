// The material page of the beam window headless, as a user works it: the
// scroll buttons through the materials, the help on "任意", the names and
// colours with their templates, the section-shape dialog with its picture,
// arrows, colour, buckling check and help, the grade file and the section
// library read again from the settings menu; and the load page's counter.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "beam/document/beam_model_ops.h"
#include "beam/input/material_commands.h"
#include "beam/ui/dialogs/section_pick_dialog.h"
#include "beam/ui/input/input_pages.h"
#include "beam/ui/input/load_page.h"
#include "beam/ui/input/material_page.h"
#include "common/basic/number_text.h"
#include "common/textfile/text_file.h"
#include "common/ui/sections/buckling_check_dialog.h"
#include "common/ui/templates/material_names_dialog.h"
#include "common/ui/templates/template_chooser.h"
#include "platform/qt/flex_grid.h"
#include "tests/beam/ui/bolk_window_fixture.h"

namespace beam {
namespace {

// Twips are 1/1440 inch, so 15 of them make a pixel at 96 dots per inch. The dialog offsets
// expected below are written in twips, and ExpectNear takes the same figure as its tolerance of
// one pixel.
constexpr double kTwipsPerPixel = 15;

// Starts each test on the sample with the material page in front. The helpers write section and
// grade files under Root() and hand them to the page, so a test knows the figures it later finds
// in the model.
class BolkMaterialPageTest : public BolkWindowTest {
 protected:
  // A failed ASSERT here keeps the test body from running, so the tests may use window_ and doc_
  // without checking them again.
  void SetUp() override {
    ASSERT_TRUE(StartOnSample());
    window_->TabMain->setCurrentIndex(InputPages::kMaterialPage);
  }
  // Looked up through window_ on each call instead of being kept, so a test that calls
  // StartOnSample a second time reaches the page of the window then in place.
  MaterialPage& Page() { return window_->Input().Materials(); }
  // The name must be that of a push button: the cast gives null for another kind of widget, and
  // the callers click the result at once.
  QPushButton* Button(const char* name) { return qobject_cast<QPushButton*>(window_->Control(name)); }

  // A section folder of one shape with two sizes and the shape's picture.
  std::string WriteLibrary() {
    const fs::path folder = Root() / "Zairyo12";
    fs::create_directories(folder);
    textfile::WriteLines((folder / "H_SHAPE.CSV").string(),
                         {"H形鋼", "サイズ,断面積A,IyB,IzB,iv,ZyB,ZzB,Ix',Zx',Ay,Az",
                          "H-100x100,2159,3780000,1340000,24.9,75600,26900,48100,3100,600,1400",
                          "H-200x100,2667,18100000,1340000,22.2,181000,26800,51000,3900,900,1700"});
    // The picture has the base name of the shape's CSV file, and the section dialog is expected to
    // show it for that shape. Checking the save here tells a picture that was never written from
    // one the dialog did not load.
    QImage picture(40, 30, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    EXPECT_TRUE(picture.save(QString::fromStdString((folder / "H_SHAPE.bmp").string()), "BMP"));
    // The names and the paths are lists in step, one entry each. The files have to be written
    // before this call: a shape added to the folder afterwards is not offered until the library is
    // read again.
    Page().ShowSectionFolders({"標準"}, {folder.string()});
    return folder.string();
  }
  // A grade file of one steel group; the description of SM400A as given.
  std::string WriteGrades(const std::string& name, const std::string& sm400aText, int sm400aE) {
    // The same name writes over the earlier file at the same path, which is how a test changes a
    // grade file the page has already read.
    const fs::path path = Root() / name;
    // A grade row gives the description first and the name second, while the page's list shows the
    // name padded to 15 characters and then the description: "SS400", ten spaces, "一般構造用圧延鋼材".
    // Tests that choose a grade must spell the entry with that padding.
    textfile::WriteLines(path.string(),
                         {"材質データ", "", "", "", "グループ名,鉄骨", "基準強さ,基準強度", "備考,鋼材",
                          "説明,材質名,縦弾性係数,ポアソン比,密度,引張り,圧縮,曲げ,せん断,ねじり",
                          "一般構造用圧延鋼材,SS400,205000,0.3,7.85,235,235,235,135.68,135.68",
                          sm400aText + ",SM400A," + std::to_string(sm400aE) + ",0.3,7.85,235,235,235,135.68,135.68"});
    return path.string();
  }
  // The offset of a dialog's corner from the main window's, in twips.
  QPoint OffsetOf(const QWidget& dialog) const {
    // pos() of a top-level widget is the corner of its frame, so the main window's frame corner is
    // taken too; its client corner would add the title bar and border to the difference.
    const QPoint d = dialog.pos() - window_->frameGeometry().topLeft();
    return {static_cast<int>(std::lround(d.x() * kTwipsPerPixel)), static_cast<int>(std::lround(d.y() * kTwipsPerPixel))};
  }
  // The text must match an entry exactly. Choosing the row already shown emits no change signal,
  // so a test that needs the page to react has to start from another row. The ASSERT leaves this
  // helper alone: the calling test goes on.
  static void Choose(QComboBox* combo, const QString& text) {
    const int row = combo->findText(text);
    ASSERT_GE(row, 0) << text.toStdString();
    combo->setCurrentIndex(row);
  }
};

void ExpectNear(const QPoint& offset, int x, int y) {
  EXPECT_NEAR(offset.x(), x, kTwipsPerPixel);
  EXPECT_NEAR(offset.y(), y, kTwipsPerPixel);
}

TEST_F(BolkMaterialPageTest, TheScrollButtonsGoThroughTheMaterialsAndCloseTheElementList) {
  const char* captions[] = {"|<", "<<", "<", ">", ">>", ">|"};
  const char* tips[] = {"先頭の材料番号に戻します",         "１つ前の材料名称のある材料番号に戻します",
                        "１つ前の材料番号に戻します",       "１つ先の材料番号に進めます",
                        "１つ先の材料名称のある材料番号に進めます", "最後の材料番号に進めます"};
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(Page().BtnScroll[static_cast<std::size_t>(i)]->text(), captions[i]);
    EXPECT_EQ(Page().BtnScroll[static_cast<std::size_t>(i)]->toolTip(), tips[i]);
  }
  // With the names cleared, 3 and 10 are the only named materials whatever the sample holds, which
  // fixes where the buttons << and >> must stop. Records count from 1.
  for (int m = 1; m <= kMaxMaterials; ++m) doc_->Model.Materials.Rec[m].Name.clear();
  doc_->Model.Materials.Rec[3].Name = "柱";
  doc_->Model.Materials.Rec[10].Name = "梁";
  Page().ComboZaiScroll->setCurrentIndex(0);
  // Called directly because setting row 0 signals nothing when the list already stands there; the
  // steps below rely on starting from material 1.
  Page().ComboZaiScroll_Click();
  struct Step {
    int button, shown;
  };
  // Each step starts where the one before ended. From 1, >> stops at 3, then 10, and stays at 10
  // as no later material is named; << returns to 3, < gives 2, |< gives 1. There < and << stay
  // put, >| goes to 200, > stays there, and < ends on 199.
  const Step steps[] = {{4, 3}, {4, 10}, {4, 10}, {1, 3}, {2, 2}, {0, 1}, {2, 1}, {1, 1}, {5, 200}, {3, 200}, {2, 199}};
  for (const Step& s : steps) {
    SCOPED_TRACE(s.button);
    Page().BtnScroll[static_cast<std::size_t>(s.button)]->click();
    EXPECT_EQ(doc_->Model.Materials.Current, s.shown);
    // The material number counts from 1 and the list's rows from 0, so material 3 stands in row 2.
    EXPECT_EQ(Page().ComboZaiScroll->currentIndex(), s.shown - 1);
    EXPECT_EQ(Page().LblScroll->text().toStdString(), std::to_string(s.shown) + "/200");
    EXPECT_EQ(Page().TxtZairyoMeisho->text().toStdString(), doc_->Model.Materials.Rec[s.shown].Name);
  }

  // The element grid's material list open: a scroll commits and closes it.
  Page().ElemModel.SetCurrentCell(0, 2);
  // Set(-1) opens the editor on the current cell, here the material column of the first row, which
  // is Nodes.Rec[1] in the model. The cell therefore has to be made current first.
  Page().Editor().Set(-1);
  ASSERT_TRUE(Page().ComboZaiNo->isVisibleTo(window_.get()));
  Page().ComboZaiNo->setCurrentText("7");
  // click() moves no focus, so the list is not closed by losing the focus to the button: the
  // scroll itself has to commit the 7.
  Page().BtnScroll[0]->click();
  EXPECT_FALSE(Page().Editor().IsOpen());
  EXPECT_EQ(doc_->Model.Nodes.Rec[1].MaterialNo, 7);
}

// Digits typed into the element grid's material list pick the material of
// that number, not the next entry that begins with them; a number beyond
// the list leaves the material as it was.
TEST_F(BolkMaterialPageTest, AMaterialNumberTypedIntoTheElementsListIsTheMaterialTaken) {
  // The interval belongs to the whole application, so the old value is kept and put back at the
  // end for the tests that follow.
  const int interval = QApplication::keyboardInputInterval();
  QApplication::setKeyboardInputInterval(150);
  // The wait of 200 ms outlasts the interval of 150 ms, so the digits of the last number are no
  // longer joined to the new one. The digits themselves are sent without a pause and count as one
  // number: after 12, typing 5 must mean 5 and not 125.
  const auto typeNumber = [](QWidget* list, const QString& digits) {
    QTest::qWait(200);
    QTest::keyClicks(list, digits);
  };
  Page().ElemModel.SetCurrentCell(0, 2);
  Page().Editor().Set(-1);
  QComboBox* list = Page().ComboZaiNo;
  ASSERT_TRUE(list->isVisibleTo(window_.get()));
  const int first = list->currentText().toInt();
  ASSERT_GE(first, 1);
  // Typing the number already shown must keep it; a search that starts at the next entry would
  // move on to another one with the same first digits.
  typeNumber(list, QString::number(first));
  EXPECT_EQ(list->currentText().toInt(), first);

  // The fixed seed repeats the same numbers from run to run, so a failure can be reproduced.
  std::mt19937 random(20261229);
  std::uniform_int_distribution<int> material(1, 200);
  int expected = first;
  for (int i = 0; i < 12; ++i) {
    // Every third round takes a number from 1 to 9, where a search by first digits goes wrong most
    // easily: 1 also begins 10 to 19 and 100 to 199. A draw of 127 gives 127 % 9 + 1 = 2.
    expected = i % 3 == 2 ? material(random) % 9 + 1 : material(random);
    typeNumber(list, QString::number(expected));
    EXPECT_EQ(list->currentText().toInt(), expected);
  }
  // 201 is one past the last material, but its beginnings 2 and 20 are both valid numbers. The
  // list must still end on the material it showed before the first digit.
  typeNumber(list, "201");
  EXPECT_EQ(list->currentText().toInt(), expected);
  // Set(0) ends the edit that Set(-1) began, so the model is read after it.
  Page().Editor().Set(0);
  EXPECT_EQ(doc_->Model.Nodes.Rec[1].MaterialNo, expected);
  QApplication::setKeyboardInputInterval(interval);
}

TEST_F(BolkMaterialPageTest, TheHelpOnFreeGradesShowsWithTheFreeGradeAndOpensItsPage) {
  window_->show();
  // Qt reports a focus widget only while the application has an active window, and the last check
  // of this test asks for it; hence the window is shown and activated first.
  QApplication::setActiveWindow(window_.get());
  EXPECT_EQ(Page().BtnHelp->toolTip(), "任意についての考え方を表示");
  Page().ShowGradeFiles({"試験"}, {WriteGrades("grades.csv", "溶接構造用圧延鋼材", 205000)}, 0);
  ASSERT_GT(Page().ComboZai->count(), 1);
  Choose(Page().ComboZai, Page().ComboZai->itemText(0));
  EXPECT_FALSE(Page().BtnHelp->isVisibleTo(window_.get()));
  Choose(Page().ComboZai, kFreeGrade);
  ASSERT_TRUE(Page().BtnHelp->isVisibleTo(window_.get()));

  platform::ScriptedModalDialogs dialogs;
  QPoint offset;
  // Queued before the click, because the click does not return until the dialog is gone. The
  // offset is taken while the dialog stands and compared afterwards.
  dialogs.Queue([&](QDialog& d) {
    offset = OffsetOf(d);
    auto* grade = d.findChild<QWidget*>("PicHelp(0)");
    ASSERT_NE(grade, nullptr);
    EXPECT_TRUE(grade->isVisibleTo(&d)) << "the page on free grades";
    EXPECT_FALSE(d.findChild<QWidget*>("PicHelp(1)")->isVisibleTo(&d));
  });
  // The focus is put on another control first, so finding it on PicBolk at the end shows that the
  // help moved it there; click() alone would leave it here.
  Page().BtnTplRead0->setFocus();
  Button("BtnHelp")->click();
  ASSERT_EQ(dialogs.Shown().size(), 1u);
  EXPECT_EQ(dialogs.Shown()[0].objectName, "NinniZaiHelp");
  ExpectNear(offset, 6800, 2500);
  EXPECT_EQ(QApplication::focusWidget(), window_->Control("PicBolk"));
}

TEST_F(BolkMaterialPageTest, TheNamesAndColoursTemplatesChangeTheMaterialsAsOneUndoableStep) {
  EXPECT_EQ(Page().BtnTplRead0->text(), " ﾃﾝﾌﾟﾚｰﾄ 入出力");
  // Set by hand so that the check below has something to lose: the shown result goes with the
  // change, but the pattern must still count as calculated.
  doc_->Model.Patterns.Rec[1].ClcFlag = 1;
  const BeamMatTable before = doc_->Model.Materials;
  platform::ScriptedMessageBoxes boxes;
  platform::ScriptedModalDialogs dialogs;
  QPoint offset;
  dialogs.Queue([&](QDialog& dialog) {
    // The cast to a reference throws when another dialog opens, so the script never works on the
    // wrong type.
    auto& d = dynamic_cast<templates::MaterialNamesColoursDialog&>(dialog);
    offset = OffsetOf(d);
    d.TxtZairyoMeisho[0]->setText("通し柱");
    // The boxes count from 0, so box 1 belongs to material 2. The 300 is cut to 255 as soon as it
    // is entered, and Rec[2].Color[0] receives that 255.
    d.TxtZaiCol1[1]->setText("300");
    EXPECT_EQ(d.TxtZaiCol1[1]->text(), "255");
    d.TxtTplCom[0]->setText("柱と梁");
    // Saving comes before OK, which ends the dialog.
    d.BtnTplSave[0]->click();
    d.BtnOK[0]->click();
  });
  Page().BtnTplRead0->click();
  ASSERT_EQ(dialogs.Shown().size(), 1u);
  EXPECT_EQ(dialogs.Shown()[0].objectName, "ZaiSetNameCol");
  EXPECT_EQ(dialogs.Shown()[0].windowTitle, "材料名称・部材色設定／テンプレート入出力");
  ExpectNear(offset, 7800, 2000);
  EXPECT_EQ(doc_->Model.Materials.Rec[1].Name, "通し柱");
  EXPECT_EQ(doc_->Model.Materials.Rec[2].Color[0], 255);
  EXPECT_EQ(doc_->Model.Materials.Rec[1].E, before.Rec[1].E);
  // The list pads the number to three places before the name, so the entry begins with two blanks.
  EXPECT_EQ(Page().ComboZaiScroll->itemText(0), "  1 通し柱");
  EXPECT_TRUE(doc_->Session.DataChanged);
  EXPECT_FALSE(doc_->Session.ResultShown);
  EXPECT_EQ(doc_->Model.Patterns.Rec[1].ClcFlag, 1) << "names and colours change no result";
  // The template the dialog saved, under the beam's own name.
  const std::vector<std::string> saved =
      textfile::ReadLines((TemplateDir() / "TplBolkZairyo01.csv").string());
  ASSERT_GE(saved.size(), 3u);
  EXPECT_EQ(saved[0], "テンプレート名称＝,柱と梁,部材色,,");
  EXPECT_EQ(saved[2].substr(0, std::string("1,通し柱,").size()), "1,通し柱,");

  // A single undo has to bring back both the name of material 1 and the colour of material 2,
  // which proves the dialog's changes were recorded as one step.
  window_->RunCommand("edit.undo");
  EXPECT_EQ(doc_->Model.Materials.Rec[1].Name, before.Rec[1].Name);
  EXPECT_EQ(doc_->Model.Materials.Rec[2].Color, before.Rec[2].Color);

  // Cancel changes nothing.
  const BeamMatTable kept = doc_->Model.Materials;
  dialogs.Queue([](QDialog& dialog) {
    auto& d = dynamic_cast<templates::MaterialNamesColoursDialog&>(dialog);
    d.TxtZairyoMeisho[0]->setText("取消");
    d.BtnCancel->click();
  });
  Page().BtnTplRead0->click();
  EXPECT_EQ(doc_->Model.Materials, kept);
}

TEST_F(BolkMaterialPageTest, AReadOnlyTemplateFolderSavesNoNamesAndColoursAndOpensNoNameTemplate) {
  // The path file's switch (its third line) read at start-up.
  textfile::WriteLines((Root() / "app" / "TemplatePath.dat").string(),
                       {"header", "BOLK12", "1", "header", "テスト用", TemplateDir().string()});
  // SetUp has already started the program once, without this path file. The switch is read at
  // start-up, so the program is started again and the material page brought to the front anew.
  ASSERT_TRUE(StartOnSample());
  ASSERT_TRUE(doc_->Session.TemplateReadOnly);
  window_->TabMain->setCurrentIndex(InputPages::kMaterialPage);
  platform::ScriptedMessageBoxes boxes;
  platform::ScriptedModalDialogs dialogs;
  dialogs.Queue([](QDialog& dialog) {
    auto& d = dynamic_cast<templates::MaterialNamesColoursDialog&>(dialog);
    d.TxtTplCom[0]->setText("柱と梁");
    d.BtnTplSave[0]->click();
    d.BtnCancel->click();
  });
  Page().BtnTplRead0->click();
  ASSERT_EQ(boxes.Shown().size(), 1u);
  EXPECT_EQ(boxes.Shown()[0].text, "テンプレートの変更が禁止されているため保存できません．");
  EXPECT_FALSE(fs::exists(TemplateDir() / "TplBolkZairyo01.csv"));

  // The load patterns' name templates: read, but not opened for a change.
  textfile::WriteLines((TemplateDir() / "TplBolkLoadPt01.csv").string(), {"テンプレート名称＝,標準", "No,名称"});
  dialogs.Queue([](QDialog& dialog) {
    auto& d = dynamic_cast<templates::TemplateChooserDialog&>(dialog);
    // The template file written above makes the first entry readable, so the disabled open buttons
    // are due to the read-only switch and not to an empty folder.
    EXPECT_TRUE(d.BtnTplRead[0]->isEnabled());
    for (QPushButton* open : d.BtnTplOpen) EXPECT_FALSE(open->isEnabled());
    d.BtnCansel->click();
  });
  window_->TabMain->setCurrentIndex(InputPages::kLoadPage);
  window_->RunCommand("pattern.name_template");
  // The checks on the chooser sit inside the queued action; an action still pending would mean
  // that the dialog never opened and nothing was checked.
  EXPECT_EQ(dialogs.PendingActions(), 0u);
}

TEST_F(BolkMaterialPageTest, AGradeChosenIsOneUndoStepOfItsMaterial) {
  Page().ShowGradeFiles({"試験"}, {WriteGrades("grades.csv", "溶接構造用圧延鋼材", 206000)}, 0);
  const int shown = doc_->Model.Materials.Current;
  // Two choices make two undo steps. The copy taken between them is the state a single undo must
  // restore.
  Choose(Page().ComboZai, "SS400          一般構造用圧延鋼材");
  const BeamMaterial ss400 = doc_->Model.Materials.Rec[shown];
  Choose(Page().ComboZai, "SM400A         溶接構造用圧延鋼材");
  // The grade file gives SS400 an E of 205000 and SM400A one of 206000. Were they equal, the check
  // of E after the undo would prove nothing.
  ASSERT_NE(doc_->Model.Materials.Rec[shown].E, ss400.E);
  // Another material shown meanwhile: the undo goes back to the one chosen for.
  Page().BtnScroll[5]->click();
  window_->RunCommand("edit.undo");
  EXPECT_EQ(doc_->Model.Materials.Current, shown);
  EXPECT_EQ(doc_->Model.Materials.Rec[shown].Grade, ss400.Grade);
  EXPECT_EQ(doc_->Model.Materials.Rec[shown].E, ss400.E);
  EXPECT_EQ(Page().ComboZai->currentText().toStdString(), ss400.Grade);
  window_->RunCommand("edit.redo");
  EXPECT_EQ(doc_->Model.Materials.Rec[shown].Grade, "SM400A         溶接構造用圧延鋼材");
}

TEST_F(BolkMaterialPageTest, TheSectionDialogShowsThePictureArrowsColourBucklingAndHelp) {
  WriteLibrary();
  Page().ComboZaiScroll->setCurrentIndex(0);
  Page().ComboZaiScroll_Click();
  ASSERT_EQ(doc_->Model.Units.Length, 2);  // the sample's lengths are in m
  // The length is the span between the smallest and largest X, so it does not depend on the order
  // of the nodes. The factor 1000 holds for metres alone, which is why the unit is asserted first.
  double lo = doc_->Model.Nodes.Rec[1].X, hi = lo;
  for (int n = 1; n <= doc_->Model.Nodes.Count; ++n) {
    lo = std::min(lo, doc_->Model.Nodes.Rec[n].X);
    hi = std::max(hi, doc_->Model.Nodes.Rec[n].X);
  }
  const double beamLengthMm = (hi - lo) * 1000;
  ASSERT_GT(beamLengthMm, 0);

  platform::ScriptedMessageBoxes boxes;
  platform::ScriptedModalDialogs dialogs;
  std::string crushLength;
  double crushArea = 0;
  std::vector<bool> shownArrows;
  // The actions are taken in the order queued, one per dialog opened. This first one runs inside
  // the section dialog, and its clicks on the buckling check, the colour list and the help open
  // the next three; the actions queued below must keep that order.
  dialogs.Queue([&](QDialog& dialog) {
    auto& d = dynamic_cast<SectionPickDialog&>(dialog);
    EXPECT_EQ(d.Frame1->title(), "断面性能設定");
    EXPECT_EQ(d.FrmNini->title(), "任意材料(&N)");
    EXPECT_EQ(d.FrmMuki->title(), "使用する向き(&D)");
    EXPECT_EQ(d.Label2->text(), "形状ｲﾒｰｼﾞ無し");
    EXPECT_EQ(d.BtnCrush->text(), "座屈チェック");
    EXPECT_EQ(d.BtnSeleZaiCol->text(), "< 一覧から選択");
    EXPECT_EQ(d.Label3[kBoxIx]->text(), "断面２次ﾓｰﾒﾝﾄＸ");
    EXPECT_EQ(d.Label3[kBoxAy]->text(), "Y方向せん断有効断面積");
    EXPECT_EQ(d.LblVesZTan[1]->text(), "(mm3)");

    // A shape of the library with its picture: the caption behind it hides.
    Choose(d.ComboKind, "H形鋼");
    Choose(d.ComboSize, "H-100x100");
    EXPECT_FALSE(d.Image1->pixmap().isNull());
    EXPECT_FALSE(d.Label2->isVisibleTo(&d));
    // The arrows at the values taken, by orientation and shear-area option.
    const auto arrows = [&] {
      // Seven flags are added per call, and four calls give the 28 entries of the table below.
      // Between calls either the option or the orientation changes, never both, so a wrong row
      // points to one control.
      for (QLabel* l : {d.LblX[0], d.LblX[1], d.LblY[0], d.LblY[1], d.LblS[0], d.LblS[1], d.LblS[2]}) {
        shownArrows.push_back(l->isVisibleTo(&d));
      }
    };
    d.ChkSendanVesnor->setChecked(false);
    arrows();
    d.ChkSendanVesnor->setChecked(true);
    arrows();
    d.OptMuki[1]->setChecked(true);
    arrows();
    d.ChkSendanVesnor->setChecked(false);
    arrows();
    EXPECT_EQ(d.LblX[0]->text(), "⇒");

    d.BtnCrush->click();
    d.BtnSeleZaiCol->click();
    EXPECT_EQ(d.TxtZaiCol[2]->text(), "255");
    EXPECT_EQ(d.PicZaiCol->palette().color(QPalette::Window), QColor(0, 0, 255));

    // "任意": no picture, the help shown; values without a shear area are
    // refused while the option is on.
    Choose(d.ComboKind, "任意");
    EXPECT_TRUE(d.Label2->isVisibleTo(&d));
    EXPECT_TRUE(d.Image1->pixmap().isNull());
    ASSERT_TRUE(d.BtnHelp->isVisibleTo(&d));
    d.BtnHelp->click();
    // The boxes from kBoxAx on are the two shear areas. With 1 in the others, the zero shear areas
    // are the sole reason for the first refusal.
    for (int b = 0; b < kSectionBoxes; ++b) d.TxtData[static_cast<std::size_t>(b)]->setText(b >= kBoxAx ? "0" : "1");
    d.ChkSendanVesnor->setChecked(true);
    d.BtnOK->click();
    // With the section area 0 as well, OK names the zero property instead of the shear areas. The
    // buckling check then gives a message and opens no dialog, so "Crush" appears once in the list
    // of dialogs.
    d.TxtData[kBoxA]->setText("0");
    d.BtnOK->click();
    d.BtnCrush->click();
    d.BtnCancel->click();
  });
  dialogs.Queue([&](QDialog& d) {
    auto& crush = dynamic_cast<sections::BucklingCheckDialog&>(d);
    crushLength = crush.txtlen->text().toStdString();
    crushArea = crush.values.bucklingArea;
  });
  // This choice must give pure blue: the section dialog then expects 255 in its third colour box
  // and (0, 0, 255) in the sample field.
  dialogs.Queue([](QDialog& d) { d.findChild<QPushButton*>("BtnSelect(1)")->click(); });
  dialogs.Queue([](QDialog& d) {
    auto* page = d.findChild<QWidget*>("PicHelp(1)");
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->isVisibleTo(&d)) << "the page on arbitrary sections";
  });
  const BeamMaterial before = doc_->Model.Materials.Rec[1];
  Button("BtnZaiSele")->click();

  std::vector<std::string> opened;
  for (const platform::ModalShown& shown : dialogs.Shown()) opened.push_back(shown.objectName);
  EXPECT_EQ(opened, (std::vector<std::string>{"ZaiSele", "Crush", "SelectDspColor", "NinniZaiHelp"}));
  // LblX(0..1), LblY(0..1), LblS(0..2): X without and with the shear-area
  // option, then Y with and without it.
  const std::vector<bool> table = {true,  true,  false, false, true,  false, false,   // X
                                   true,  true,  false, false, false, true,  false,   // X, shear
                                   false, false, true,  true,  false, false, true,    // Y, shear
                                   false, false, true,  true,  true,  false, false};  // Y
  EXPECT_EQ(shownArrows, table);
  EXPECT_EQ(crushLength, basic::CStr(beamLengthMm)) << "the buckling length is the beam's";
  EXPECT_EQ(crushArea, 2159);
  std::vector<std::string> said;
  for (const platform::MsgShown& m : boxes.Shown()) said.push_back(m.title + ": " + m.text);
  EXPECT_EQ(said, (std::vector<std::string>{"断面性能チェック: せん断有効断面積が０になっています．",
                                            "断面性能チェック: 断面性能の値が０のものがあります．",
                                            "座屈チェック: 断面積か断面２次半径が０になっています．"}));
  ASSERT_EQ(boxes.Shown().size(), 3u);
  for (const platform::MsgShown& m : boxes.Shown()) EXPECT_EQ(m.icon, platform::MsgIcon::Error);
  // The whole record is compared, so neither the colour picked nor the values typed before Cancel
  // may have reached the material.
  EXPECT_EQ(doc_->Model.Materials.Rec[1], before) << "Cancel";

  // Confirmed, the size and the colour chosen are the material's.
  dialogs.Queue([&](QDialog& dialog) {
    auto& d = dynamic_cast<SectionPickDialog&>(dialog);
    Choose(d.ComboKind, "H形鋼");
    Choose(d.ComboSize, "H-200x100");
    d.TxtZaiCol[0]->setText("12");
    d.BtnOK->click();
  });
  Button("BtnZaiSele")->click();
  const BeamMaterial& m = doc_->Model.Materials.Rec[1];
  EXPECT_EQ(m.SectionName, "H形鋼");
  EXPECT_EQ(m.Size, "H-200x100");
  // This is the IyB of the library's row as written in the file, although the sample's lengths are
  // in metres.
  EXPECT_EQ(m.I, 18100000);
  EXPECT_EQ(m.Color[0], 12);
}

// Every property row of the section dialog shows its unit beside its box in
// the unit chosen, the shear areas the area's as the section area does.
TEST_F(BolkMaterialPageTest, EverySectionPropertyRowShowsItsUnitBesideItsBox) {
  WriteLibrary();
  // TxtData's order: A, Ix, Iy, ie, Zx, Zy, Ax, Ay.
  const char* powers[kSectionBoxes] = {"2", "4", "4", "", "3", "3", "2", "2"};
  platform::ScriptedModalDialogs dialogs;
  dialogs.Queue([&](QDialog& dialog) {
    auto& d = dynamic_cast<SectionPickDialog&>(dialog);
    for (const char* unit : {"mm", "cm", "m"}) {
      SCOPED_TRACE(unit);
      Choose(d.ComboVesTan, unit);
      for (int k = 0; k < kSectionBoxes; ++k) {
        const auto b = static_cast<std::size_t>(k);
        SCOPED_TRACE(d.Label3[b]->text().toStdString());
        const QRect box = d.TxtData[b]->geometry();
        std::vector<std::string> beside;
        for (const QLabel* label : d.findChildren<QLabel*>()) {
          // Geometry is relative to the parent, so a label under another parent cannot be compared
          // with the box.
          if (!label->isVisibleTo(&d) || label->parentWidget() != d.TxtData[b]->parentWidget()) continue;
          if (label->text() == "⇒") continue;  // the arrow of a value taken
          const QRect r = label->geometry();
          // Beside means starting at or past the box's right edge, with the label's middle within
          // the box's height.
          if (r.left() >= box.right() && r.center().y() >= box.top() && r.center().y() <= box.bottom()) {
            beside.push_back(label->text().toStdString());
          }
        }
        // Comparing the whole list also fails on a missing label or a second one. With mm chosen,
        // the area's row must give "(mm2)" and the row of ie, whose power is empty, "(mm)".
        EXPECT_EQ(beside, std::vector<std::string>{std::string("(") + unit + powers[k] + ")"});
      }
    }
    d.BtnCancel->click();
  });
  Button("BtnZaiSele")->click();
  EXPECT_EQ(dialogs.Shown().size(), 1u);
}

TEST_F(BolkMaterialPageTest, TheSettingsMenuReadsTheGradeFileAndTheSectionLibraryAgain) {
  const std::string grades = WriteGrades("grades.csv", "溶接構造用圧延鋼材", 205000);
  Page().ShowGradeFiles({"試験"}, {grades}, 0);
  Choose(Page().ComboZai, "SM400A         溶接構造用圧延鋼材");
  ASSERT_EQ(doc_->Model.Materials.Rec[doc_->Model.Materials.Current].Grade, "SM400A         溶接構造用圧延鋼材");
  for (int p = 1; p <= 3; ++p) doc_->Model.Patterns.Rec[p].ClcFlag = 1;

  platform::ScriptedMessageBoxes boxes;
  // Cancel reads nothing.
  WriteGrades("grades.csv", "溶接構造用鋼材", 206000);
  boxes.QueueAnswer(platform::MsgAnswer::Cancel);
  window_->Menus().MnuZairyoConfig->trigger();
  ASSERT_EQ(boxes.Shown().size(), 1u);
  EXPECT_EQ(boxes.Shown()[0].title, "材質データ更新");
  EXPECT_EQ(boxes.Shown()[0].text, "材質データファイルを再読込して更新します。よろしいですか？");
  EXPECT_EQ(doc_->Model.Patterns.Rec[1].ClcFlag, 1);

  // OK: the grade found again by its first 8 characters and applied, the
  // change said, no pattern calculated any more.
  boxes.Clear();
  // No answer is queued this time, and the box's default lets the reading go ahead.
  window_->Menus().MnuZairyoConfig->trigger();
  std::vector<std::string> said;
  for (const platform::MsgShown& m : boxes.Shown()) said.push_back(m.title + ": " + m.text);
  EXPECT_EQ(said, (std::vector<std::string>{"材質データ更新: 材質データファイルを再読込して更新します。よろしいですか？",
                                            "材質フォルダ名称選択: 材質が変更されていますので確認して下さい。",
                                            "材質データ更新: 材質データファイルの再読込が完了しました．"}));
  const BeamMaterial& m = doc_->Model.Materials.Rec[doc_->Model.Materials.Current];
  // "SM400A" and two blanks are the 8 characters that match; the description behind them has
  // changed, and the material takes the new entry.
  EXPECT_EQ(m.Grade, "SM400A         溶接構造用鋼材");
  EXPECT_EQ(Page().ComboZai->currentText().toStdString(), m.Grade);
  // E of the new file, in the sample's units (kN and m): N/mm2 x 1000.
  ASSERT_EQ(doc_->Model.Units.Force, 3);
  // 1 N/mm2 is 1000 kN/m2, so 206000 becomes 206000000. The unit of force is asserted above
  // because the factor depends on it.
  EXPECT_NEAR(m.E, 206000.0 * 1000, 1e-6);
  for (int p = 1; p <= 3; ++p) EXPECT_EQ(doc_->Model.Patterns.Rec[p].ClcFlag, 0) << p;

  // The section library: a shape written since start-up is offered once
  // the library is read again.
  const std::string folder = WriteLibrary();
  textfile::WriteLines(folder + "/CHANNEL.CSV", {"溝形鋼", "サイズ,断面積A,IyB,IzB,iv,ZyB,ZzB,Ix',Zx',Ay,Az",
                                                 "C-100x50,1192,1880000,260000,14.8,37600,7520,1,1,500,600"});
  // The list is fetched anew on each call, so the count after the menu command is of the kinds
  // then offered.
  const auto offered = [&](const std::string& kind) {
    const std::vector<std::string>& kinds = Page().Pick().View().Kinds;
    return std::count(kinds.begin(), kinds.end(), kind);
  };
  EXPECT_EQ(offered("溝形鋼"), 0);
  boxes.Clear();
  window_->Menus().MnuVesnorConfig->trigger();
  said.clear();
  for (const platform::MsgShown& s : boxes.Shown()) said.push_back(s.title + ": " + s.text);
  EXPECT_EQ(said, (std::vector<std::string>{"断面データ更新: 断面データファイルを再読込して更新します。よろしいですか？",
                                            "断面データ更新: 断面データファイルの再読込が完了しました．"}));
  EXPECT_EQ(offered("溝形鋼"), 1);
}

TEST_F(BolkMaterialPageTest, TheGradeListsAreLabelledAndTheLoadPageCountsThePattern) {
  std::vector<std::string> labels;
  for (const QLabel* l : window_->Input().Pages[InputPages::kMaterialPage]->findChildren<QLabel*>()) {
    labels.push_back(l->text().toStdString());
  }
  for (const char* caption : {"材質フルパス名称", "材質グループ名称", "材質"}) {
    // Whole texts are compared, so "材質" is not also counted in the two longer captions that begin
    // with it.
    EXPECT_EQ(std::count(labels.begin(), labels.end(), caption), 1) << caption;
  }
  LoadPage& loads = window_->Input().Loads();
  EXPECT_EQ(loads.LblPLoadNo->text().toStdString(), std::to_string(doc_->Model.Patterns.Current) + "/50");
  // The buttons are ordered as on the material page: 5 goes to the last pattern, 50, and 2 goes
  // one back, to 49.
  loads.BtnScrollPLoad[5]->click();
  EXPECT_EQ(loads.LblPLoadNo->text(), "50/50");
  loads.BtnScrollPLoad[2]->click();
  EXPECT_EQ(loads.LblPLoadNo->text(), "49/50");
}

}  // namespace
}  // namespace beam

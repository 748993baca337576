// The template buttons pressed in the started window: the material page's
// names and colours dialog and the load page's template chooser, answered
// by scripts; the model, the lists and the undo step are read back.

#include <gtest/gtest.h>

#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <filesystem>
#include <functional>

#include "common/textfile/text_file.h"
#include "common/ui/templates/template_chooser.h"
#include "frame/input/material_templates.h"
#include "frame/input/pattern_templates.h"
#include "common/ui/templates/material_names_dialog.h"
#include "common/ui/picture_settings/select_dsp_color.h"
#include "platform/qt/desktop.h"
#include "platform/qt/modal.h"
#include "tests/frame/ui/started_window_fixture.h"
#include "tests/support/user_input.h"

namespace frame {
namespace {

// Starts the window on a new model with a few known materials, presses a template button and lets
// a script work the modal dialog that comes up. The two opening helpers select the page, queue the
// script and click; the script runs inside that click, so its checks are finished when the helper
// returns. The tests then read the model tables, the page lists, the message boxes and the undo
// result. Files a dialog is to list must be in the template folder before the helper is called.
class TemplateCommandsWindowTest : public StartedWindowTest {
 protected:
  void SetUp() override {
    StartedWindowTest::SetUp();
    ASSERT_TRUE(StartWithNewModel());
    MatTable& t = doc_->Model.Model.Materials;
    t.Rec[1].Name = "柱";
    t.Rec[1].Color = {10, 20, 30};
    t.Rec[2].Name = "梁";
    // Material 25 has a colour but is given no name. With 20 materials to a page it stands on the
    // second one, in the box with index 25 - 21 = 4.
    t.Rec[25].Color = {1, 2, 3};
    // The table was written directly, so the lists are filled again here to show the names.
    window_->Input().ShowModelLists();
    // Cleared last, so that a flag found set later comes from what the test did and not from this
    // preparation.
    doc_->Session.DataChanged = false;
  }

  InputPages& Input() { return window_->Input(); }
  std::filesystem::path Templates() const { return root_ / "Template"; }

  // Presses the material page's template button with the dialog worked by
  // action.
  void OpenNamesColours(const std::function<void(templates::MaterialNamesColoursDialog&)>& action) {
    Input().TabPre->setCurrentIndex(InputPages::kMaterialPage);
    platform::ScriptedModalDialogs dialogs;
    // Queued before the click, because the click does not return until the dialog is closed; this
    // is also why action can be held by reference. The cast is to a reference, so a dialog of
    // another type throws instead of being worked wrongly.
    dialogs.Queue([&](QDialog& d) { action(dynamic_cast<templates::MaterialNamesColoursDialog&>(d)); });
    Input().Material().BtnTplRead0->click();
    // A failed ASSERT leaves only this helper; the calling test goes on with its own checks.
    ASSERT_EQ(dialogs.Shown().size(), 1u);
    EXPECT_EQ(dialogs.Shown()[0].objectName, "ZaiSetNameCol");
    EXPECT_EQ(dialogs.Shown()[0].windowTitle, "材料名称・部材色設定／テンプレート入出力");
  }

  // Works like the material helper, but on the load page and with the template chooser. Exactly
  // one dialog may come up per call.
  void ChooseTemplate(const std::function<void(templates::TemplateChooserDialog&)>& action) {
    Input().TabPre->setCurrentIndex(InputPages::kLoadPage);
    platform::ScriptedModalDialogs dialogs;
    dialogs.Queue([&](QDialog& d) { action(dynamic_cast<templates::TemplateChooserDialog&>(d)); });
    Input().Load().BtnTplRead1->click();
    ASSERT_EQ(dialogs.Shown().size(), 1u);
    EXPECT_EQ(dialogs.Shown()[0].windowTitle, "荷重パターン名称テンプレート読込");
  }
};

TEST_F(TemplateCommandsWindowTest, TheDialogShowsThePagesAndSlotsWithTheirCaptions) {
  // Slot numbers count from 1 and control indexes from 0: file 2 is checked below through index 1.
  // It holds a title line and no material rows.
  textfile::WriteFileAtomic((Templates() / MaterialTemplateFileName(2)).string(),
                            textfile::ToCp932("テンプレート名称＝,空ファイル,部材色,,\r\n"));
  EXPECT_EQ(Input().Material().BtnTplRead0->text(), " ﾃﾝﾌﾟﾚｰﾄ 入出力");
  OpenNamesColours([](templates::MaterialNamesColoursDialog& d) {
    EXPECT_EQ(d.OptPage[0]->text(), "1-20");
    EXPECT_EQ(d.OptPage[9]->text(), "181-200");
    EXPECT_TRUE(d.OptPage[0]->isChecked());
    EXPECT_EQ(d.LblNo[0]->text(), "1");
    EXPECT_EQ(d.TxtZairyoMeisho[0]->text(), "柱");
    EXPECT_EQ(d.TxtZaiCol3[0]->text(), "30");
    EXPECT_EQ(d.PicZaiCol[0]->palette().color(QPalette::Window), QColor(10, 20, 30));
    EXPECT_EQ(d.BtnSeleZaiCol[0]->text(), "<");
    EXPECT_EQ(d.TxtTplCom[0]->text(), "Aプラントフレーム") << "the design text of a slot without a file";
    EXPECT_EQ(d.TxtTplCom[1]->text(), "空ファイル");
    // A template with a title but no rows can neither be loaded nor, at first, saved over, while
    // slot 1, which has no file, can be saved at once.
    EXPECT_FALSE(d.OptUserSet[1]->isEnabled());
    EXPECT_FALSE(d.BtnTplSave[1]->isEnabled());
    EXPECT_TRUE(d.BtnTplSave[0]->isEnabled());
    EXPECT_EQ(d.BtnOK[0]->text(), "全確定");
    EXPECT_EQ(d.BtnOK[1]->text(), " 材料名称　のみ反映");
    EXPECT_EQ(d.BtnOK[2]->text(), "　 部材色　　のみ反映");
    d.OptPage[1]->click();
    // The same 20 boxes serve each page, so index 0 now stands for material 21 and index 4 for
    // material 25, whose red is 1.
    EXPECT_EQ(d.LblNo[0]->text(), "21");
    EXPECT_EQ(d.TxtZaiCol1[4]->text(), "1");
    // An empty template gets a comment, then its save button.
    d.TxtTplCom[1]->setText("新しい");
    EXPECT_TRUE(d.BtnTplSave[1]->isEnabled());
    d.BtnCancel->click();
  });
}

// Edits on the pages, a colour from the picker, a template saved into a
// slot without a file (creating it) and "全確定": the materials take the
// names and colours as one undo step.
TEST_F(TemplateCommandsWindowTest, AConfirmWritesTheMaterialsAsOneUndoStep) {
  platform::ScriptedMessageBoxes boxes;
  // Answers are used up in the order they are queued, so they must follow the order of the clicks:
  // template save first, confirm second.
  boxes.QueueAnswer(platform::MsgAnswer::Ok);  // the save question
  boxes.QueueAnswer(platform::MsgAnswer::Ok);  // the confirm question
  const MatTable before = doc_->Model.Model.Materials;
  // No colour part can be -1, so the later comparison with these values proves that the picker
  // script really ran.
  std::array<std::int16_t, 3> picked{-1, -1, -1};
  OpenNamesColours([&picked](templates::MaterialNamesColoursDialog& d) {
    testsupport::TypeOver(d.TxtZaiCol1[1], "300");
    EXPECT_EQ(d.TxtZaiCol1[1]->text(), "255");
    testsupport::TypeOver(d.TxtZaiCol2[1], "4a");
    EXPECT_EQ(d.TxtZaiCol2[1]->text(), "4") << "only digits";
    d.TxtZairyoMeisho[1]->setText("大梁");
    testsupport::TypeKeys(d.TxtZairyoMeisho[1], ",，");
    EXPECT_EQ(d.TxtZairyoMeisho[1]->text(), "大梁") << "commas are dropped";
    d.TxtZairyoMeisho[1]->setText("大,梁");
    EXPECT_EQ(d.TxtZairyoMeisho[1]->text(), "大梁") << "a pasted comma is refused";
    // A second script, nested in the one that works the outer dialog; it has to be queued before
    // the button that opens the picker is clicked.
    platform::ScriptedModalDialogs picker;
    picker.Queue([&picked](QDialog& p) {
      auto& colours = dynamic_cast<picture_settings::SelectDspColor&>(p);
      // The colour is read before the click that chooses it, while the picker is still being
      // worked.
      picked = PickedRgb(colours.Colours()[1]);
      colours.BtnSelect[1]->click();
    });
    d.BtnSeleZaiCol[2]->click();
    EXPECT_EQ(d.TxtZaiCol1[2]->text().toInt(), picked[0]);
    EXPECT_EQ(d.TxtZaiCol3[2]->text().toInt(), picked[2]);
    EXPECT_EQ(d.PicZaiCol[2]->palette().color(QPalette::Window), QColor(picked[0], picked[1], picked[2]));
    d.TxtTplCom[3]->setText("現場D");
    // Saves the edited working copy, before anything is confirmed into the model. Index 3 is slot
    // 4, hence the file name ending in 04 read back below.
    d.BtnTplSave[3]->click();
    EXPECT_TRUE(d.OptUserSet[3]->isEnabled());
    d.BtnOK[0]->click();
  });
  ASSERT_EQ(boxes.Shown().size(), 2u);
  EXPECT_EQ(boxes.Shown()[0].title, "イメージテンプレート保存");
  EXPECT_EQ(boxes.Shown()[0].text, "現設定をNo4(タイトル：現場D）に保存します。よろしいですか？");
  EXPECT_EQ(boxes.Shown()[1].text, "材料名称と部材色を反映します。よろしいですか？");

  const MatTable& t = doc_->Model.Model.Materials;
  EXPECT_EQ(t.Rec[2].Name, "大梁");
  // Red was typed as 300 and held to 255, green was typed as "4a" and kept the 4, and blue was
  // never touched and stays 0.
  EXPECT_EQ(t.Rec[2].Color, (std::array<std::int16_t, 3>{255, 4, 0}));
  EXPECT_EQ(t.Rec[3].Color, picked);
  EXPECT_NE(picked, (std::array<std::int16_t, 3>{-1, -1, -1}));
  // Material 25 is on a page this test never opened; confirming must carry its colour through
  // unchanged.
  EXPECT_EQ(t.Rec[25].Color, before.Rec[25].Color);
  EXPECT_EQ(Input().Material().ComboZaiScroll->itemText(1).toStdString(), "  2 大梁");
  EXPECT_TRUE(doc_->Session.DataChanged);

  const std::string saved = (Templates() / "Tpl3dZairyo04.csv").string();
  ASSERT_TRUE(std::filesystem::exists(saved));
  // The list read back counts from 0, so entry 1 is material 2.
  EXPECT_EQ(templates::ReadMaterialTemplate(saved)[1].Name, "大梁");

  // One press must bring back the whole table, names and colours together; separate steps would
  // leave part of the change behind.
  window_->Undo().BtnUndoRedo_Click(0);
  EXPECT_EQ(doc_->Model.Model.Materials, before);
}

TEST_F(TemplateCommandsWindowTest, CancelTheCloseBoxAndRefusedConfirmsLeaveTheMaterials) {
  platform::ScriptedMessageBoxes boxes;
  const MatTable before = doc_->Model.Model.Materials;
  const std::function<void(templates::MaterialNamesColoursDialog&)> closers[] = {
      [](templates::MaterialNamesColoursDialog& d) { d.BtnCancel->click(); },
      [](templates::MaterialNamesColoursDialog& d) {
        // Sent straight to the dialog, as closing its window would do, so this path does not pass
        // through the cancel button.
        QCloseEvent close;
        QCoreApplication::sendEvent(&d, &close);
      },
  };
  for (const auto& closeIt : closers) {
    OpenNamesColours([&](templates::MaterialNamesColoursDialog& d) {
      // Without an edit, an unchanged table would not show whether closing discards the working
      // copy.
      d.TxtZairyoMeisho[0]->setText("変更");
      closeIt(d);
    });
    EXPECT_EQ(doc_->Model.Model.Materials, before);
    EXPECT_FALSE(doc_->Session.DataChanged);
  }

  // All names emptied: both confirms that write names are refused and the
  // dialog stays; the colours alone go in.
  boxes.Clear();
  // Three answers for three boxes: the two refusals each show a message that has to be answered,
  // and the third is the question for the colours.
  boxes.QueueAnswer(platform::MsgAnswer::Ok);
  boxes.QueueAnswer(platform::MsgAnswer::Ok);
  boxes.QueueAnswer(platform::MsgAnswer::Ok);
  OpenNamesColours([](templates::MaterialNamesColoursDialog& d) {
    d.TxtZairyoMeisho[0]->setText("");
    // Only materials 1 and 2 were given names, so emptying these two boxes leaves no name in the
    // whole table.
    d.TxtZairyoMeisho[1]->setText("");
    d.TxtZaiCol1[0]->setText("99");
    d.BtnOK[0]->click();
    d.BtnOK[1]->click();
    EXPECT_FALSE(d.Answer.has_value()) << "still open";
    d.BtnOK[2]->click();
  });
  ASSERT_EQ(boxes.Shown().size(), 3u);
  EXPECT_EQ(boxes.Shown()[0].title, "材料名称チェック");
  EXPECT_EQ(boxes.Shown()[0].text, "材料名称が設定されていません．");
  EXPECT_EQ(boxes.Shown()[1].title, "材料名称チェック");
  EXPECT_EQ(boxes.Shown()[2].text, "部材色のみ反映します。よろしいですか？");
  // The name box was empty at the confirm, yet the model keeps its name: the third button takes
  // over colours only.
  EXPECT_EQ(doc_->Model.Model.Materials.Rec[1].Name, "柱");
  EXPECT_EQ(doc_->Model.Model.Materials.Rec[1].Color[0], 99);
}

// A template loaded over edits; the option is cleared by an edit so that a
// second click loads it again.
TEST_F(TemplateCommandsWindowTest, ATemplateLoadsOverTheEditsAndAgainAfterAnEdit) {
  MaterialNameColours values{};
  values[0] = {"テンプレ柱", {5, 6, 7}};
  // Index 20 is material 21, the first of the second page, so the template has values beyond the
  // page shown after loading.
  values[20] = {"二十一", {8, 9, 10}};
  WriteMaterialTemplate((Templates() / MaterialTemplateFileName(10)).string(), "十番", values);
  OpenNamesColours([](templates::MaterialNamesColoursDialog& d) {
    EXPECT_EQ(d.TxtTplCom[9]->text(), "十番");
    // Leaves the first page before loading, so that the check after it shows the load itself going
    // back there.
    d.OptPage[1]->click();
    d.OptUserSet[9]->click();
    EXPECT_TRUE(d.OptPage[0]->isChecked());
    EXPECT_EQ(d.TxtZairyoMeisho[0]->text(), "テンプレ柱");
    EXPECT_EQ(d.TxtZaiCol3[0]->text(), "7");
    d.TxtZairyoMeisho[0]->setText("手直し");
    EXPECT_FALSE(d.OptUserSet[9]->isChecked());
    d.OptUserSet[9]->click();
    EXPECT_EQ(d.TxtZairyoMeisho[0]->text(), "テンプレ柱");
    d.BtnCancel->click();
  });
  EXPECT_EQ(doc_->Model.Model.Materials.Rec[1].Name, "柱") << "loading changes only the working copy";
}

// The load page's chooser: slots with a template show their titles, an
// empty template can be opened but not read, the others neither; a read
// puts the template into the patterns, an open hands the file to the
// desktop, and the close box does nothing.
TEST_F(TemplateCommandsWindowTest, TheChooserReadsOrOpensAPatternTemplate) {
  std::string text = "テンプレート名称＝,標準\r\ncaptions\r\n";
  // Builds one row per pattern; for p = 2 it reads "2,名2,,,,0,0,-1,長期,実長". The second field is the
  // name looked for after the read.
  for (int p = 1; p <= 50; ++p) text += std::to_string(p) + ",名" + std::to_string(p) + ",,,,0,0,-1,長期,実長\r\n";
  textfile::WriteFileAtomic((Templates() / PatternTemplateFileName(1)).string(), textfile::ToCp932(text));
  textfile::WriteFileAtomic((Templates() / PatternTemplateFileName(3)).string(),
                            textfile::ToCp932("テンプレート名称＝,空ファイル\r\n"));
  EXPECT_EQ(Input().Load().BtnTplRead1->text(), " ﾃﾝﾌﾟﾚｰﾄ 読込");
  // Records the paths handed to the desktop, and must exist before a chooser button is pressed.
  platform::ScriptedDesktop desktop;

  const LoadPatternTable before = doc_->Model.Model.Patterns;
  ChooseTemplate([](templates::TemplateChooserDialog& d) {
    EXPECT_EQ(d.LblTplCom[0]->text(), "標準");
    EXPECT_EQ(d.LblTplCom[2]->text(), "空ファイル");
    EXPECT_EQ(d.Label2[9]->text(), "10");
    EXPECT_TRUE(d.BtnTplRead[0]->isEnabled());
    EXPECT_TRUE(d.BtnTplOpen[0]->isEnabled());
    EXPECT_FALSE(d.BtnTplRead[2]->isEnabled());
    EXPECT_TRUE(d.BtnTplOpen[2]->isEnabled());
    // Indexes 1, 3 and 9 are slots 2, 4 and 10, for which no file was written.
    for (int i : {1, 3, 9}) {
      EXPECT_FALSE(d.BtnTplRead[static_cast<std::size_t>(i)]->isEnabled()) << i;
      EXPECT_FALSE(d.BtnTplOpen[static_cast<std::size_t>(i)]->isEnabled()) << i;
    }
    EXPECT_EQ(d.BtnCansel->text(), "キャンセル");
    QCloseEvent close;
    QCoreApplication::sendEvent(&d, &close);
  });
  EXPECT_EQ(doc_->Model.Model.Patterns, before);
  EXPECT_TRUE(desktop.Opened().empty());

  ChooseTemplate([](templates::TemplateChooserDialog& d) { d.BtnTplOpen[2]->click(); });
  ASSERT_EQ(desktop.Opened().size(), 1u);
  EXPECT_EQ(desktop.Opened()[0], (Templates() / "Tpl3dLoadPt03.csv").string());
  // Opening a file for the user must leave the patterns alone; only the read button changes them.
  EXPECT_EQ(doc_->Model.Model.Patterns, before);

  ChooseTemplate([](templates::TemplateChooserDialog& d) { d.BtnTplRead[0]->click(); });
  // The last of the 50 rows is checked, which shows that the read went through to the end of the
  // file.
  EXPECT_EQ(doc_->Model.Model.Patterns.Rec[50].Name, "名50");
  EXPECT_EQ(doc_->Model.Model.Patterns.Rec[2].SafetyClass, 0);
  EXPECT_EQ(Input().Load().ComboPLoadScroll->itemText(1).toStdString(), "  2 名2");
  window_->Undo().BtnUndoRedo_Click(0);
  EXPECT_EQ(doc_->Model.Model.Patterns.Rec[50].Name, before.Rec[50].Name);
}

TEST_F(TemplateCommandsWindowTest, ALockedTemplateFolderOpensNothing) {
  // Set before the chooser opens, since the buttons are checked as soon as it is up.
  doc_->Session.Templates.TplReadOnly = 1;
  // An empty template can normally be opened, as the chooser test shows for slot 3. With this file
  // present, a disabled button in slot 1 is due to the lock and not to a lacking file.
  textfile::WriteFileAtomic((Templates() / PatternTemplateFileName(1)).string(),
                            textfile::ToCp932("テンプレート名称＝,空ファイル\r\n"));
  ChooseTemplate([](templates::TemplateChooserDialog& d) {
    for (QPushButton* open : d.BtnTplOpen) EXPECT_FALSE(open->isEnabled());
    d.BtnCansel->click();
  });
}

}  // namespace
}  // namespace frame

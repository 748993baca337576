// The output template chooser on any program's templates: the list and the
// boxes as the chooser fills them, a click on an entry, a name typed, OK
// with its question and its refusal, Cancel.

#include "common/ui/report/template_file_dialog.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <filesystem>
#include <string>
#include <vector>

#include "common/textfile/text_file.h"
#include "platform/core/message_box.h"
#include "platform/qt/modal.h"
#include "tests/support/temp_folder.h"

namespace report {
namespace {

// Each test starts on a fresh temporary folder of three templates. Two carry version tags that
// folder_ lists as accepted; Frame.ZSB carries ZENK3D12, which is not in that list, and so stands
// for another program's template.
class TemplateFileDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Write("Default.ZSB", "標準", "BOLK12");
    Write("Mine.ZSB", "私の", "BOLK11");
    Write("Frame.ZSB", "立体", "ZENK3D12");
  }
  // The first line is the comma separated header: a label, the title, a label, the version tag.
  // The second line only gives the file a body.
  void Write(const std::string& name, const std::string& title, const std::string& tag) {
    textfile::WriteLines((tmp_.Path() / name).string(), {"タイトル," + title + ",バージョン," + tag, "x"});
  }

  testsupport::TempFolder tmp_{"zenk_otdialog"};
  // Must stay below tmp_: members are initialised in the order they are declared, and this one
  // takes the folder's path.
  OutTemplateFolder folder_{tmp_.Path().string(), "ZSB", {"BOLK12", "BOLK11", "BOLK10"}, "ゼンク12－はり", 1, 2, 4};
};

TEST_F(TemplateFileDialogTest, OpenShowsTheFolderAndHandsTheClickedTemplateBack) {
  PreViewFileIO dialog(folder_, FileIoMode::Open, "Mine.ZSB", "");
  EXPECT_EQ(dialog.windowTitle(), "テンプレートを開く");
  EXPECT_EQ(dialog.BtnOK->text(), "開く(&O)");
  ASSERT_EQ(dialog.File1->count(), 3);
  EXPECT_EQ(dialog.File1->item(0)->text(), "Default.ZSB");
  // The names come sorted as Default, Frame, Mine, so the preselected Mine.ZSB is row 2.
  EXPECT_EQ(dialog.File1->currentRow(), 2);
  EXPECT_EQ(dialog.TxtFile->text(), "Mine.ZSB");
  EXPECT_EQ(dialog.TxtCom->text(), "私の");
  EXPECT_FALSE(dialog.TxtFile->isEnabled()) << "in open mode the boxes only show the list's choice";

  dialog.File1->setCurrentRow(0);
  // setCurrentRow only moves the selection, so the click's handler is called by hand.
  dialog.File1_Click();
  EXPECT_EQ(dialog.TxtFile->text(), "Default.ZSB");
  EXPECT_EQ(dialog.TxtCom->text(), "標準");
  dialog.BtnOK_Click();
  ASSERT_TRUE(dialog.Chosen().has_value());
  EXPECT_EQ(*dialog.Chosen(), (ChosenOutTemplate{"Default.ZSB", "標準"}));

  // Another program's template empties the name: OK refuses and stays.
  PreViewFileIO other(folder_, FileIoMode::Open, "", "");
  // Row 1 is Frame.ZSB, whose tag is not accepted.
  other.File1->setCurrentRow(1);
  other.File1_Click();
  EXPECT_EQ(other.TxtFile->text(), "");
  platform::ScriptedMessageBoxes boxes;
  other.BtnOK_Click();
  EXPECT_FALSE(other.Chosen().has_value());
  ASSERT_EQ(boxes.Shown().size(), 1u);
  EXPECT_EQ(boxes.Shown()[0].text, "ファイル名がありません．");
}

TEST_F(TemplateFileDialogTest, SaveAsksBeforeReplacingAndCompletesTheName) {
  platform::ScriptedMessageBoxes boxes;
  {
    PreViewFileIO dialog(folder_, FileIoMode::Save, "", "現在の");
    EXPECT_EQ(dialog.windowTitle(), "テンプレートを保存する");
    EXPECT_TRUE(dialog.TxtFile->isEnabled());
    EXPECT_EQ(dialog.TxtCom->text(), "現在の");
    // Typed without its extension. The replace question below still finds Mine.ZSB, so the name is
    // completed before the folder is searched.
    dialog.TxtFile->setText("Mine");
    dialog.TxtCom->setText("新しい題");
    boxes.QueueAnswer(platform::MsgAnswer::Cancel);
    dialog.BtnOK_Click();
    EXPECT_FALSE(dialog.Chosen().has_value()) << "the replace question answered Cancel";
    ASSERT_EQ(boxes.Shown().size(), 1u);
    EXPECT_EQ(boxes.Shown()[0].text, "同名のファイルがあります．上書きしてもよろしいですか？");
    // Cancel left the dialog usable, so a second OK asks again and this time gets its consent.
    boxes.QueueAnswer(platform::MsgAnswer::Ok);
    dialog.BtnOK_Click();
    ASSERT_TRUE(dialog.Chosen().has_value());
    EXPECT_EQ(*dialog.Chosen(), (ChosenOutTemplate{"Mine.ZSB", "新しい題"}));
  }
  // A name that leads out of the folder is taken out of the box.
  PreViewFileIO dialog(folder_, FileIoMode::Save, "", "");
  dialog.TxtFile->setText("../x");
  // The box is emptied as the text changes, before any OK.
  EXPECT_EQ(dialog.TxtFile->text(), "");
}

TEST_F(TemplateFileDialogTest, ShownModallyCancelHandsNothingBack) {
  platform::ScriptedModalDialogs modal;
  // The queued action plays the user while the call below runs its dialog; the cast relies on that
  // dialog being the chooser.
  modal.Queue([](QDialog& d) { static_cast<PreViewFileIO&>(d).btnCancel_Click(); });
  EXPECT_FALSE(ShowPreViewFileIO(folder_, FileIoMode::Open, "Mine.ZSB", "").has_value());
  modal.Queue([](QDialog& d) { static_cast<PreViewFileIO&>(d).BtnOK_Click(); });
  const std::optional<ChosenOutTemplate> chosen = ShowPreViewFileIO(folder_, FileIoMode::Open, "Mine.ZSB", "");
  ASSERT_TRUE(chosen.has_value());
  EXPECT_EQ(chosen->File, "Mine.ZSB");
}

}  // namespace
}  // namespace report

// The bitmap size dialog opened by the bitmap export of the started window,
// and in its spreadsheet form, with templates in the template folder.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <filesystem>

#include "common/textfile/text_file.h"
#include "frame/ui/settings/bmp_size_dialog.h"
#include "platform/core/file_dialog.h"
#include "platform/core/message_box.h"
#include "platform/qt/desktop.h"
#include "tests/frame/ui/started_window_fixture.h"

namespace frame {
namespace {

// Drives the size dialog with queued actions and checks what reaches the session settings, the
// exported image and the template file. SetUp gives the document known settings and one stored
// template. Two tests then go through the export command by ExportWith, and two call RunBmpSizeSet
// directly, whose flag picks the bitmap or the spreadsheet form. Answers have to be queued before
// the command, since the dialog's action runs inside that call and the checks follow it.
constexpr int kBmp = 2;

class BmpSizeDialogTest : public StartedWindowTest {
 protected:
  void SetUp() override {
    StartedWindowTest::SetUp();
    StageProgramFile("Sample/sample.ZS12", root_ / "data" / "sample.ZS12");
    ASSERT_TRUE(StartWithNewModel());
    {
      // The scripted dialogs live only in this block, so a test's own queues start after the ones
      // used for reading the sample are gone.
      platform::ScriptedFileDialogs files;
      files.QueuePath((root_ / "data" / "sample.ZS12").string());
      platform::ScriptedMessageBoxes boxes;
      window_->Files().BtnRead_Click();
    }
    BmpSizeSettings& s = doc_->Session.Settings.BmpSizeSet;
    // Pixel mode with 320 x 200 differs from every size in the template below, so a test can tell
    // which source a value came from.
    s.OptBmpMode = 1, s.TxtW = 320, s.TxtH = 200, s.WidthMm = 80, s.HeightMm = 50;
    s.OptUserSet = 0, s.ImgCell = "H3", s.ResCell = "A3";
    doc_->Session.Settings.OptionSet.ChkExlImgPaste = 1;
    // File number 03 is the dialog's index 2: slots count from 1 in file names and settings, from
    // 0 in the control arrays. The file has to be there before a dialog opens, as its title is
    // expected in the box at once.
    textfile::WriteLines(doc_->Session.Templates.TemplateDir + "/Tpl3dBmpSet03.csv",
                         {"ゼンク構造解析12 Bmp画像サイズ設定テンプレート,ZENK3D12", "タイトル,小", "スケール(0=mm 1=pixel),1",
                          "幅(mm),60", "高さ(mm),40", "幅(pixel),240", "高さ(pixel),160", "画像貼り付け位置,K2",
                          "計算結果開始位置,A2", "BmpSet_End"});
  }

  // The bitmap export with the size dialog answered by action.
  void ExportWith(platform::ScriptedModalDialogs::Action action) {
    // The folder is made first, so that a missing bitmap means that none was written and not that
    // the path was unusable.
    std::filesystem::create_directories(root_ / "data" / "out");
    platform::ScriptedFileDialogs files;
    files.QueuePath(Out());
    platform::ScriptedModalDialogs dialogs;
    dialogs.Queue(std::move(action));
    platform::ScriptedMessageBoxes boxes;
    boxes.QueueAnswer(platform::MsgAnswer::No);
    window_->Outputs().BtnOutPut_Click(kBmp);
    // ASSERT returns from this helper only; the calling test goes on with its own checks.
    ASSERT_EQ(dialogs.Shown().size(), 1u);
    EXPECT_EQ(dialogs.Shown()[0].windowTitle, "BMP画像サイズ設定");
  }
  std::string Out() const { return (root_ / "data" / "out" / "frame.bmp").string(); }
};

TEST_F(BmpSizeDialogTest, CancelAfterLoadingATemplateLeavesEverySettingAndWritesNothing) {
  // A copy, not a reference, so the comparison at the end still has the old values.
  const BmpSizeSettings before = doc_->Session.Settings.BmpSizeSet;
  ExportWith([](QDialog& dialog) {
    auto& d = static_cast<BmpSizeSet&>(dialog);
    EXPECT_EQ(d.TxtTplCom[2]->text(), "小");
    EXPECT_EQ(d.TxtW->text(), "320");
    // The bitmap form ends above the spreadsheet frame.
    EXPECT_LT(d.height() * 15, 3000);
    // Choosing the slot fills the boxes by the template's scale line: 1 is pixel, so the width is
    // 240. Switching to mode 0 then shows the same template's millimetre width, 60.
    d.OptUserSet[2]->click();
    EXPECT_TRUE(d.OptUserSet[2]->isChecked());
    EXPECT_EQ(d.TxtW->text(), "240");
    d.OptBmpMode[0]->click();
    EXPECT_EQ(d.TxtW->text(), "60");
    // Resetting just before the cancel adds one more change that must not reach the settings.
    d.BtnDefault->click();
    d.BtnCancel->click();
  });
  EXPECT_EQ(doc_->Session.Settings.BmpSizeSet, before);
  EXPECT_FALSE(std::filesystem::exists(Out()));
}

TEST_F(BmpSizeDialogTest, ConfirmedTemplateBecomesTheSettingsAndSizesTheBitmap) {
  ExportWith([](QDialog& dialog) {
    auto& d = static_cast<BmpSizeSet&>(dialog);
    d.OptUserSet[2]->click();
    // Typing leaves the program's settings alone until OK.
    d.TxtH->setText("150");
    // An edit by hand deselects the slot, because the boxes no longer match the stored template.
    // That is why OptUserSet is 0 after OK, although the template's title and cells are kept.
    EXPECT_FALSE(d.OptUserSet[2]->isChecked());
    d.BtnOK->click();
  });
  const BmpSizeSettings& s = doc_->Session.Settings.BmpSizeSet;
  EXPECT_EQ(s.TxtW, 240);
  EXPECT_EQ(s.TxtH, 150);
  EXPECT_EQ(s.OptUserSet, 0);
  EXPECT_EQ(s.TemplateText, "小");
  EXPECT_EQ(s.ImgCell, "K2");
  const QImage written(QString::fromStdString(Out()));
  // The width comes from the template and the height from the typed text, so the size shows that
  // the export used the confirmed values and not the 320 x 200 it started with.
  EXPECT_EQ(written.size(), QSize(240, 150));
}

TEST_F(BmpSizeDialogTest, SaveAsksWritesTheSlotAndSelectsIt) {
  platform::ScriptedModalDialogs dialogs;
  platform::ScriptedMessageBoxes boxes;
  boxes.QueueAnswer(platform::MsgAnswer::Ok);
  dialogs.Queue([](QDialog& dialog) {
    auto& d = static_cast<BmpSizeSet&>(dialog);
    d.TxtTplCom[4]->setText("中");
    d.TxtW->setText("1024");
    // Saving comes after the edits, since an edit deselects a slot while saving selects the one
    // written. Index 4 gives No5 in the question, 05 in the file name and 5 in the setting.
    d.BtnTplSave[4]->click();
    EXPECT_TRUE(d.OptUserSet[4]->isChecked());
    d.BtnOK->click();
  });
  ASSERT_TRUE(RunBmpSizeSet(*doc_, false, window_.get()));
  ASSERT_EQ(boxes.Shown().size(), 1u);
  EXPECT_EQ(boxes.Shown()[0].title, "BMP画像サイズ設定テンプレート保存");
  EXPECT_EQ(boxes.Shown()[0].text, "現設定をNo5(タイトル：中）に保存します。よろしいですか？");
  EXPECT_EQ(doc_->Session.Settings.BmpSizeSet.OptUserSet, 5);
  EXPECT_EQ(doc_->Session.Settings.BmpSizeSet.TxtW, 1024);
  const std::vector<std::string> lines = textfile::ReadLines(doc_->Session.Templates.TemplateDir + "/Tpl3dBmpSet05.csv");
  // Ten lines as in the template of SetUp: heading, title, scale, four sizes, two cells and the
  // end mark. Index 5 is therefore the pixel width.
  ASSERT_EQ(lines.size(), 10u);
  EXPECT_EQ(lines[1], "タイトル,中");
  EXPECT_EQ(lines[5], "幅(pixel),1024");
}

TEST_F(BmpSizeDialogTest, SpreadsheetFormSetsThePasteSwitchAndTheCells) {
  platform::ScriptedModalDialogs dialogs;
  platform::ScriptedMessageBoxes boxes;
  dialogs.Queue([](QDialog& dialog) {
    auto& d = static_cast<BmpSizeSet&>(dialog);
    // The stored cell H3 is split into a column entry, listed with a leading space, and a row
    // text.
    EXPECT_EQ(d.ComboImgCol->currentText(), " H");
    EXPECT_EQ(d.TxtImgRow->text(), "3");
    d.TxtResRow->setText("0");
    d.BtnOK->click();  // refused: the dialog stays
    // Column entries count from 0 for A, so index 2 with row 20 is joined to C20.
    d.ComboResCol->setCurrentIndex(2);
    d.TxtResRow->setText("20");
    d.BtnOK->click();
  });
  ASSERT_TRUE(RunBmpSizeSet(*doc_, true, window_.get()));
  ASSERT_EQ(dialogs.Shown().size(), 1u);
  EXPECT_EQ(dialogs.Shown()[0].windowTitle, "エクセル貼付け画像サイズ設定");
  // One message for two presses of OK: row 0 was refused, row 20 was not.
  ASSERT_EQ(boxes.Shown().size(), 1u);
  EXPECT_EQ(boxes.Shown()[0].title, "エクセル貼り付けチェック");
  EXPECT_EQ(doc_->Session.Settings.BmpSizeSet.ResCell, "C20");
  EXPECT_EQ(doc_->Session.Settings.OptionSet.ChkExlImgPaste, 1);

  dialogs.Queue([](QDialog& dialog) {
    auto& d = static_cast<BmpSizeSet&>(dialog);
    d.TxtImgRow->setText("0");
    // With pasting switched off, the image row 0 is accepted without a refusal, but it is not
    // stored: ImgCell stays H3. The check box is the inverse of ChkExlImgPaste, so checked is
    // stored as 0.
    d.ChkNotExlPaste->setChecked(true);
    d.BtnOK->click();
  });
  ASSERT_TRUE(RunBmpSizeSet(*doc_, true, window_.get()));
  EXPECT_EQ(doc_->Session.Settings.OptionSet.ChkExlImgPaste, 0);
  EXPECT_EQ(doc_->Session.Settings.BmpSizeSet.ImgCell, "H3");
  EXPECT_EQ(doc_->Session.Settings.BmpSizeSet.ResCell, "C20");

  // The close box is a cancel.
  dialogs.Queue([](QDialog& dialog) {
    static_cast<BmpSizeSet&>(dialog).ChkNotExlPaste->setChecked(false);
    dialog.close();
  });
  // The switch is still 0 from the run before, so unchecking the box would have made it 1 had
  // closing applied it.
  EXPECT_FALSE(RunBmpSizeSet(*doc_, true, window_.get()));
  EXPECT_EQ(doc_->Session.Settings.OptionSet.ChkExlImgPaste, 0);
}

}  // namespace
}  // namespace frame

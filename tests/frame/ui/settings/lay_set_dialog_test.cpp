// The CAD and DXF output dialog opened from the settings menu of the
// started window, with the CAD program list of the work folder.

#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include "common/env/cad_list.h"
#include "common/textfile/text_file.h"
#include "frame/ui/bar/menu_bar.h"
#include "frame/ui/settings/lay_set_dialog.h"
#include "platform/core/message_box.h"
#include "tests/frame/ui/started_window_fixture.h"

namespace frame {
namespace {

// Opens the dialog through its real menu action: OpenFromMenu queues a callback, triggers the menu
// entry, and the callback edits the widgets and presses a button while the dialog is up. Once the
// menu call returns, the tests compare the session's settings and the list file in the work folder
// with what the button should have done. A list file, valid or damaged, is written before the menu
// is triggered, so that the dialog finds it when it opens. The last test needs no window and calls
// the list functions directly.
class LaySetDialogTest : public StartedWindowTest {
 protected:
  void SetUp() override {
    StartedWindowTest::SetUp();
    ASSERT_TRUE(StartWithNewModel());
  }
  std::string ListPath() const { return WorkDir() + "/PLOTWAY.INI"; }
  // The callback has to end the dialog itself. A failed ASSERT here leaves only this helper, so
  // the calling test still runs on to its own checks.
  void OpenFromMenu(platform::ScriptedModalDialogs::Action action) {
    platform::ScriptedModalDialogs dialogs;
    dialogs.Queue(std::move(action));
    window_->Menus().mnuconfig[4]->trigger();
    ASSERT_EQ(dialogs.Shown().size(), 1u);
    EXPECT_EQ(dialogs.Shown()[0].windowTitle, "CAD・DXF出力設定");
  }
  const std::vector<env::CadProgram> programs_{{"作図A", "a.exe"}, {"作図B", "b.exe"}, {"作図C", "c.exe"}};
};

TEST_F(LaySetDialogTest, ChoosingAProgramRewritesOnlyTheChoice) {
  env::WriteCadList(ListPath(), 0, programs_);
  OpenFromMenu([](QDialog& dialog) {
    auto& d = static_cast<LaySet&>(dialog);
    // Three programs give four entries, because entry 0 stands for using none. Combo index 3 is
    // therefore the third program, programs_[2].
    EXPECT_EQ(d.ComboCAD->count(), 4);
    EXPECT_EQ(d.ComboCAD->currentIndex(), 0);
    d.ComboCAD->setCurrentIndex(3);
    d.TxtLayer[2]->setText("部材");
    d.TxtScale->setText("2");
    d.BtnOK->click();
  });
  const env::CadListRead list = env::ReadCadList(ListPath());
  EXPECT_FALSE(list.Damaged);
  EXPECT_EQ(list.Index, 3);
  EXPECT_EQ(list.Programs, programs_);
  EXPECT_EQ(doc_->Session.Paths.CadIndex, 3);
  EXPECT_EQ(doc_->Session.Paths.CadName, "作図C");
  EXPECT_EQ(doc_->Session.Paths.CadExe, "c.exe");
  EXPECT_EQ(doc_->Session.Settings.LaySet.TxtLayer[2], "部材");
  EXPECT_EQ(doc_->Session.Settings.LaySet.TxtScale, 2);

  // "使用しない" empties the choice and keeps every program.
  OpenFromMenu([](QDialog& dialog) {
    auto& d = static_cast<LaySet&>(dialog);
    // The second opening starts from the index that the first OK stored.
    EXPECT_EQ(d.ComboCAD->currentIndex(), 3);
    d.ComboCAD->setCurrentIndex(0);
    d.BtnOK->click();
  });
  EXPECT_EQ(env::ReadCadList(ListPath()).Index, 0);
  EXPECT_EQ(env::ReadCadList(ListPath()).Programs, programs_);
  EXPECT_EQ(doc_->Session.Paths.CadName, "");
  EXPECT_EQ(doc_->Session.Paths.CadExe, "");
}

TEST_F(LaySetDialogTest, CancelAndCloseBoxLeaveValuesAndFileUntouched) {
  env::WriteCadList(ListPath(), 2, programs_);
  const std::string file = textfile::ReadTextFile(ListPath());
  const LaySetSettings before = doc_->Session.Settings.LaySet;
  // Each pass opens the dialog afresh, and the checks after it show that neither way out leaves
  // anything behind for the next.
  for (const bool closeBox : {true, false}) {
    OpenFromMenu([closeBox](QDialog& dialog) {
      auto& d = static_cast<LaySet&>(dialog);
      d.ComboCAD->setCurrentIndex(1);
      for (QLineEdit* box : d.TxtLayer) box->setText("x");
      // close() returns bool and click() returns void, so the cast gives both arms of the
      // conditional the same type.
      closeBox ? void(d.close()) : d.BtnCancel->click();
    });
    EXPECT_EQ(doc_->Session.Settings.LaySet, before);
    EXPECT_EQ(textfile::ReadTextFile(ListPath()), file);
  }
}

// A colour that is no DXF colour number (0 to 256) keeps the dialog open
// with its message: every box keeps what was typed, the refused one shows
// its text selected, and nothing is taken until the colour is mended.
TEST_F(LaySetDialogTest, ColourOutsideTheDxfColoursKeepsTheDialogOpen) {
  env::WriteCadList(ListPath(), 0, programs_);
  const LaySetSettings before = doc_->Session.Settings.LaySet;
  platform::ScriptedMessageBoxes boxes;
  OpenFromMenu([&](QDialog& dialog) {
    auto& d = static_cast<LaySet&>(dialog);
    d.TxtLayer[4]->setText("分布");
    d.TxtScale->setText("2");
    // An empty colour is allowed. It stays empty through all the refusals below, which name only
    // the box at index 3.
    d.TxtCol[0]->setText("");
    // One text that is no number, then the values just below and just above the range. All three
    // are tried in the same open dialog.
    for (const char* bad : {"赤", "-1", "257"}) {
      d.TxtCol[3]->setText(bad);
      d.BtnOK->click();
      EXPECT_NE(d.result(), QDialog::Accepted) << bad;
      EXPECT_FALSE(d.Result) << bad;
      EXPECT_EQ(d.TxtCol[3]->text(), bad);
      EXPECT_EQ(d.TxtCol[3]->selectedText(), bad);
      EXPECT_EQ(d.TxtLayer[4]->text(), "分布");
      EXPECT_EQ(d.TxtScale->text(), "2");
      EXPECT_EQ(doc_->Session.Settings.LaySet, before) << bad;
    }
    // 256 is the upper end of the range and still counts as valid, so this OK closes the dialog.
    d.TxtCol[3]->setText("256");
    d.BtnOK->click();
  });
  // Three refusals make three messages; the fourth OK adds none.
  ASSERT_EQ(boxes.Shown().size(), 3u);
  for (const platform::MsgShown& box : boxes.Shown()) {
    EXPECT_EQ(box.title, "CAD・DXF出力設定");
    EXPECT_EQ(box.text, "「集中荷重」の色番号は0～256の整数で入力してください．\n空欄にすると色を指定しません．");
  }
  EXPECT_EQ(doc_->Session.Settings.LaySet.TxtCol[3], "256");
  EXPECT_EQ(doc_->Session.Settings.LaySet.TxtCol[0], "");
  EXPECT_EQ(doc_->Session.Settings.LaySet.TxtLayer[4], "分布");
  EXPECT_EQ(doc_->Session.Settings.LaySet.TxtScale, 2);
}

TEST_F(LaySetDialogTest, DamagedListIsNeitherOfferedNorRewritten) {
  textfile::WriteFileAtomic(ListPath(), "abc\r\n");
  const std::string file = textfile::ReadTextFile(ListPath());
  OpenFromMenu([](QDialog& dialog) {
    auto& d = static_cast<LaySet&>(dialog);
    // With an unreadable list the program choice is locked, but OK still takes the layer names and
    // leaves the file's text as it was.
    EXPECT_FALSE(d.ComboCAD->isEnabled());
    d.TxtLayer[0]->setText("節");
    d.BtnOK->click();
  });
  EXPECT_EQ(textfile::ReadTextFile(ListPath()), file);
  EXPECT_EQ(doc_->Session.Settings.LaySet.TxtLayer[0], "節");
}

TEST(CadList, TextsWithDoubleQuotesAreRefused) {
  // Only the second name holds a double quote. The backslash in the first path is no obstacle, so
  // the check returns the second name.
  const std::vector<env::CadProgram> quoted{{"作図", "c:\\a.exe"}, {"名\"前", "b.exe"}};
  EXPECT_EQ(env::UnwritableCadText(quoted), "名\"前");
  EXPECT_THROW(env::WriteCadList(::testing::TempDir() + "/never.ini", 0, quoted), std::invalid_argument);
  // An empty result means that every text can be written.
  EXPECT_EQ(env::UnwritableCadText({{"作図", "a.exe"}}), "");
}

}  // namespace
}  // namespace frame

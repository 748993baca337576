// The output template at the beam window's start-up: the template of the
// settings is used; another program's template gives a warning and the
// default; without a template the program does not start.

#include <gtest/gtest.h>

#include <filesystem>

#include "beam/report/beam_template.h"
#include "tests/beam/ui/bolk_window_fixture.h"

namespace beam {
namespace {

class BolkStartupTemplateTest : public BolkWindowTest {
 protected:
  // Start-up with the template the settings file named; the chooser
  // answered "０からスタート" when it comes.
  bool StartNaming(const std::string& templateName, platform::ScriptedModalDialogs& dialogs) {
    dialogs.Queue(PressStartButton(0));
    Bolk& window = MakeWindow();
    // What line 26 of the settings file held; the defaults leave it.
    doc_->Session.OutTemplate.TemplateFile = templateName;
    return window.Form_Load(Inputs());
  }
  void WriteTemplate(const std::string& name, const std::string& tag, const std::string& title) const {
    std::vector<std::string> lines(41, ",,,,,,,,,,,,");
    lines[0] = "x," + title + ",x," + tag + ",,,,,,,,,";
    lines[1] = "x,0,x,0,x,私の見出し,,,,,,,";
    textfile::WriteLines((TemplateDir() / name).string(), lines);
  }
};

TEST_F(BolkStartupTemplateTest, TheNamedTemplateIsAppliedWithoutAMessage) {
  WriteTemplate("Mine.ZSB", "BOLK11", "私の");
  platform::ScriptedMessageBoxes boxes;
  platform::ScriptedModalDialogs dialogs;
  ASSERT_TRUE(StartNaming("Mine.ZSB", dialogs));
  EXPECT_TRUE(boxes.Shown().empty());
  EXPECT_EQ(dialogs.Shown().size(), 1u) << "start-up went on to the chooser";
  EXPECT_EQ(doc_->Session.OutTemplate.TemplateFile, "Mine.ZSB");
  EXPECT_EQ(doc_->Session.OutTemplate.Title, "私の");
  EXPECT_EQ(doc_->Session.OutTemplate.Komoku[1], "私の見出し");
  EXPECT_EQ(doc_->Session.TemplateCells.Cell(1, 4), "BOLK11");
}

TEST_F(BolkStartupTemplateTest, AnotherProgramsTemplateIsReplacedByTheDefaultWithAWarning) {
  WriteTemplate("Frame.ZSB", "ZENK3D12", "枠");
  platform::ScriptedMessageBoxes boxes;
  platform::ScriptedModalDialogs dialogs;
  ASSERT_TRUE(StartNaming("Frame.ZSB", dialogs));
  ASSERT_EQ(boxes.Shown().size(), 1u);
  EXPECT_EQ(boxes.Shown()[0].title, "出力テンプレートファイルチェック");
  EXPECT_EQ(boxes.Shown()[0].text,
            "出力テンプレートファイル（Frame.ZSB）に不正がありますのでデフォルトのテンプレートファイルを使用します．");
  EXPECT_EQ(boxes.Shown()[0].icon, platform::MsgIcon::Warning);
  EXPECT_EQ(doc_->Session.OutTemplate.TemplateFile, "Default.ZSB");
  EXPECT_EQ(doc_->Session.OutTemplate.Title, "標準");
  EXPECT_EQ(doc_->Session.OutTemplate.Komoku[7], "たわみ・応力");
  EXPECT_EQ(dialogs.Shown().size(), 1u);
}

TEST_F(BolkStartupTemplateTest, WithoutATemplateTheProgramEndsBeforeTheChooser) {
  fs::remove(TemplateDir() / "Default.ZSB");
  platform::ScriptedMessageBoxes boxes;
  platform::ScriptedModalDialogs dialogs;
  EXPECT_FALSE(StartNaming("Default.ZSB", dialogs));
  ASSERT_EQ(boxes.Shown().size(), 2u) << "the default fails the check, then is missing";
  EXPECT_EQ(boxes.Shown()[1].text, "出力テンプレートファイルが見つかりませんので起動を中止します．");
  EXPECT_EQ(boxes.Shown()[1].icon, platform::MsgIcon::Error);
  EXPECT_TRUE(dialogs.Shown().empty()) << "no start-up chooser";
  EXPECT_FALSE(doc_->Session.DataChanged);
}

}  // namespace
}  // namespace beam

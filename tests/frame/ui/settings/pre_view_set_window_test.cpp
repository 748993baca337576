// The output template editor on the started window: opened from the
// settings menu and from the report preview's "設定", what its buttons put
// in force, and the report laid out after it.

#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <filesystem>

#include "common/ui/report/report_preview.h"
#include "frame/report/layout/report_run.h"
#include "frame/ui/bar/menu_bar.h"
#include "frame/ui/commands/output_commands.h"
#include "frame/ui/report/out_template_choice.h"
#include "common/ui/report/template_file_dialog.h"
#include "frame/ui/report/template_file_dialog.h"
#include "frame/ui/settings/pre_view_set_dialog.h"
#include "platform/core/message_box.h"
#include "tests/frame/ui/started_window_fixture.h"

namespace frame {
namespace {

using Action = platform::ScriptedModalDialogs::Action;

class PreViewSetWindowTest : public StartedWindowTest {
 protected:
  void SetUp() override {
    StartedWindowTest::SetUp();
    ASSERT_TRUE(StartWithSample("sample.ZS12"));
    platform::ScriptedMessageBoxes boxes;
    window_->Calc().BtnClc_Click();
    ASSERT_EQ(window_->Calc().RunState.runState, RunStateCode::Success);
  }

  // The editor from the settings menu, worked by `action` and whatever the
  // further dialogs queued in `more` answer.
  void OpenFromMenu(const Action& action, std::vector<Action> more = {}) {
    platform::ScriptedModalDialogs dialogs;
    dialogs.Queue(action);
    for (Action& a : more) dialogs.Queue(std::move(a));
    window_->Menus().mnuconfig[3]->trigger();
    ASSERT_GE(dialogs.Shown().size(), 1u);
    EXPECT_EQ(dialogs.Shown()[0].windowTitle, "出力テンプレート設定");
    EXPECT_EQ(dialogs.PendingActions(), 0u);
  }

  // The pages of the report of the page shown, as the preview lays it out.
  int PreviewPages() {
    platform::ScriptedModalDialogs dialogs;
    int pages = 0;
    dialogs.Queue([&](QDialog& d) {
      pages = dynamic_cast<report::ReportPreview&>(d).PageCount();
      d.reject();
    });
    window_->Outputs().BtnPreView_Click();
    return pages;
  }

  // Whether the report laid out from the work files the last preview
  // wrote, with the template in force, shows the text; whether pages do.
  bool ReportShows(const std::string& text) const { return Shows(RunReport(doc_->Model, doc_->Session), text); }
  static bool Shows(const report::ReportPages& pages, const std::string& text) {
    for (const report::ReportPage& page : pages.Pages) {
      for (const report::PageOp& op : page.Ops) {
        if (op.Kind == report::PageOpKind::Text && op.Text.find(text) != std::string::npos) return true;
      }
    }
    return false;
  }

  // The chooser answered with a file name and, when saving, a title.
  static Action Choose(const std::string& file, const std::string& title = {}) {
    return [file, title](QDialog& d) {
      auto& io = dynamic_cast<report::PreViewFileIO&>(d);
      io.TxtFile->setText(QString::fromStdString(file));
      if (!title.empty()) {
        io.TxtCom->setText(QString::fromStdString(title));
        emit io.TxtCom->textEdited(io.TxtCom->text());
      }
      io.BtnOK->click();
    };
  }
};

TEST_F(PreViewSetWindowTest, FromTheMenuTheEditorOffersNoApplyAndItsCloseBoxKeepsEverything) {
  const OutTemplate record = doc_->Session.OutTemplate;
  const OutTemplateTable table = doc_->Session.OutTemplateTable;
  const std::string current = doc_->Session.Settings.OutTemplateName;
  const std::string width = std::to_string(record.ColW[1][1]);
  platform::ScriptedMessageBoxes boxes;
  OpenFromMenu(
      [width](QDialog& d) {
        auto& editor = dynamic_cast<OutputTemplateEditor&>(d);
        EXPECT_TRUE(editor.BtnOK->isHidden());
        EXPECT_TRUE(editor.BtnSave->isEnabled());
        editor.Check("ChkNotOutFlg(12)")->click();
        editor.Box("TxtColW1(0)")->setText("40");
        // A template read into the editor, then the close box.
        editor.BtnRead->click();
        EXPECT_EQ(editor.Box("TxtColW1(0)")->text().toStdString(), width);
        editor.Check("ChkNotOutFlg(0)")->click();
        editor.close();
      },
      {Choose("Default.ZSS")});
  EXPECT_EQ(doc_->Session.OutTemplate, record);
  EXPECT_EQ(doc_->Session.Settings.OutTemplateName, current);
  const report::OutTemplateFolder folder = OutTemplateFolderOf(*doc_);
  EXPECT_EQ(report::OutTemplateLines(folder, doc_->Session.OutTemplateTable), report::OutTemplateLines(folder, table));
  EXPECT_TRUE(boxes.Shown().empty());
}

// Saved from the menu, the template is the current one and in force: the
// next report leaves the node tables out, and so does the report after a
// restart, which reads the current template again.
TEST_F(PreViewSetWindowTest, ASaveFromTheMenuPutsTheTemplateInForceForTheNextReport) {
  ASSERT_GT(PreviewPages(), 0);
  ASSERT_TRUE(ReportShows("節点データ"));
  platform::ScriptedMessageBoxes boxes;
  OpenFromMenu(
      [](QDialog& d) {
        auto& editor = dynamic_cast<OutputTemplateEditor&>(d);
        editor.Check("ChkNotOutFlg(1)")->click();
        editor.Box("TxtKomoku(0)")->setText("基本");
        editor.BtnSave->click();
      },
      {Choose("Mine", "節点なし")});
  EXPECT_EQ(doc_->Session.Settings.OutTemplateName, "Mine.ZSS");
  EXPECT_TRUE(std::filesystem::exists(root_ / "Template" / "Mine.ZSS"));
  EXPECT_EQ(doc_->Session.OutTemplate.NotOutFlg[2], 1);
  EXPECT_EQ(doc_->Session.OutTemplate.Komoku[1], "基本");
  EXPECT_EQ(doc_->Session.OutTemplate.Title, "節点なし");
  ASSERT_GT(PreviewPages(), 0);
  EXPECT_FALSE(ReportShows("節点データ"));
  EXPECT_TRUE(ReportShows("基本"));

  // The program ended and started again.
  window_->Startup().SaveLastRunSettings();
  ASSERT_TRUE(StartWithNewModel());
  EXPECT_EQ(doc_->Session.Settings.OutTemplateName, "Mine.ZSS");
  EXPECT_EQ(doc_->Session.OutTemplate.NotOutFlg[2], 1);
  EXPECT_EQ(doc_->Session.OutTemplate.Komoku[1], "基本");
}

// From the preview, "保存しないで適用" puts the edits in force at once: the
// preview lays the report out again with them, and its template list no
// longer names a template.
TEST_F(PreViewSetWindowTest, ApplyFromThePreviewLaysTheReportOutAgain) {
  platform::ScriptedMessageBoxes boxes;
  platform::ScriptedModalDialogs dialogs;
  bool before = false, after = true;
  int listed = 0;
  bool editorHadApply = false;
  dialogs.Queue([&](QDialog& d) {
    auto& preview = dynamic_cast<report::ReportPreview&>(d);
    before = Shows(preview.Pages(), "節点データ");
    dialogs.Queue([&](QDialog& e) {
      auto& editor = dynamic_cast<OutputTemplateEditor&>(e);
      editorHadApply = !editor.BtnOK->isHidden();
      editor.Check("ChkNotOutFlg(1)")->click();
      editor.BtnOK->click();
    });
    auto* choice = preview.findChild<OutTemplateChoice*>();
    ASSERT_NE(choice, nullptr);
    choice->BtnARSet->click();
    after = Shows(preview.Pages(), "節点データ");
    listed = choice->ComboTemplate->currentIndex();
    EXPECT_EQ(doc_->Session.OutTemplate.NotOutFlg[2], 1);
    d.reject();
  });
  window_->Outputs().BtnPreView_Click();
  EXPECT_TRUE(editorHadApply);
  EXPECT_TRUE(before);
  EXPECT_FALSE(after);
  EXPECT_EQ(listed, -1);
  EXPECT_EQ(dialogs.PendingActions(), 0u);
}

}  // namespace
}  // namespace frame

// The beam window's report preview: opened by its button with the pages of
// the calculated pattern, its template list of the beam's templates, a
// pick that applies a template and lays the pages out again, and the
// template in force put back when the window is cancelled.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QPushButton>
#include <algorithm>

#include "beam/report/report_data_file.h"
#include "common/ui/report/out_template_choice.h"
#include "common/ui/report/report_preview.h"
#include "tests/beam/ui/bolk_window_fixture.h"

namespace beam {
namespace {

bool PagesShow(const report::ReportPages& pages, const std::string& text) {
  for (const report::ReportPage& p : pages.Pages) {
    for (const report::PageOp& op : p.Ops) {
      if (op.Kind == report::PageOpKind::Text && op.Text == text) return true;
    }
  }
  return false;
}

class BolkReportPreviewTest : public BolkWindowTest {};

TEST_F(BolkReportPreviewTest, ThePreviewListsTheTemplatesAndAPickLaysThePagesOutAgain) {
  std::vector<std::string> lines(41, ",,,,,,,,,,,,");
  lines[0] = "x,私の,x,BOLK12,,,,,,,,,";
  lines[1] = "x,0,x,0,x,概要,,,,,,,";
  textfile::WriteLines((TemplateDir() / "Mine.ZSB").string(), lines);
  ASSERT_TRUE(StartOnSample());
  {
    platform::ScriptedMessageBoxes boxes;
    window_->Bar().BtnClc->click();
  }
  ASSERT_TRUE(window_->Bar().BtnPreView->isEnabled());
  platform::ScriptedModalDialogs dialogs;
  bool looked = false;
  dialogs.Queue([&](QDialog& d) {
    auto* preview = dynamic_cast<report::ReportPreview*>(&d);
    ASSERT_NE(preview, nullptr);
    EXPECT_TRUE(PagesShow(preview->Pages(), "基本データ"));
    // The beam's picture heads the first page: drawn lines, and its file
    // beside the report data file.
    ASSERT_FALSE(preview->Pages().Pages.empty());
    const auto& ops = preview->Pages().Pages[0].Ops;
    EXPECT_GT(std::count_if(ops.begin(), ops.end(), [](const report::PageOp& op) { return op.Kind == report::PageOpKind::Line; }), 3);
    EXPECT_TRUE(fs::exists(fs::path(doc_->Session.Paths.WorkDir) / "BOLKIMG.TMP"));
    auto* choice = preview->findChild<report::OutTemplateChoice*>("FrmTemplate");
    ASSERT_NE(choice, nullptr);
    ASSERT_EQ(choice->TemplateFiles.size(), 2u);
    EXPECT_EQ(choice->ComboTemplate->currentText(), "標準");
    const auto mine = std::find(choice->TemplateFiles.begin(), choice->TemplateFiles.end(), "Mine.ZSB");
    ASSERT_NE(mine, choice->TemplateFiles.end());
    choice->ComboTemplate->setCurrentIndex(static_cast<int>(mine - choice->TemplateFiles.begin()));
    choice->ComboTemplate_Click();
    EXPECT_EQ(doc_->Session.OutTemplate.TemplateFile, "Mine.ZSB");
    EXPECT_EQ(doc_->Session.OutTemplate.Title, "私の");
    EXPECT_TRUE(PagesShow(preview->Pages(), "概要")) << "laid out again with the template picked";
    looked = true;
    preview->reject();
  });
  window_->Bar().BtnPreView->click();
  ASSERT_TRUE(looked);
  EXPECT_EQ(doc_->Session.OutTemplate.TemplateFile, "Default.ZSB") << "put back on cancel";
  EXPECT_EQ(doc_->Session.OutTemplate.Komoku[1], "基本データ");
}

// A step of the report that cannot be done is named in the message, with
// its cause, and no preview opens.
TEST_F(BolkReportPreviewTest, AReportDataFileThatCannotBeWrittenNamesItsStep) {
  ASSERT_TRUE(StartOnSample());
  {
    platform::ScriptedMessageBoxes boxes;
    window_->Bar().BtnClc->click();
  }
  ASSERT_TRUE(window_->Bar().BtnPreView->isEnabled());
  // A folder where the report data file goes: no user can write it.
  fs::create_directories(fs::path(doc_->Session.Paths.WorkDir) / kBeamReportDataName / "in_the_way");
  platform::ScriptedModalDialogs dialogs;
  platform::ScriptedMessageBoxes boxes;
  window_->Bar().BtnPreView->click();
  EXPECT_TRUE(dialogs.Shown().empty()) << "no preview of a report that was not made";
  ASSERT_EQ(boxes.Shown().size(), 1u);
  EXPECT_EQ(boxes.Shown()[0].title, "プレビュー");
  EXPECT_EQ(boxes.Shown()[0].icon, platform::MsgIcon::Error);
  EXPECT_TRUE(boxes.Shown()[0].text.starts_with("計算書を作成できませんでした．（計算書データファイルの書き込み）\n"))
      << boxes.Shown()[0].text;
  EXPECT_GT(boxes.Shown()[0].text.size(), std::string("計算書を作成できませんでした．（計算書データファイルの書き込み）\n").size())
      << "the cause follows";
}

}  // namespace
}  // namespace beam

// The section window's report commands: the preview opens on the pages of
// the report data file written anew, the print settings open alone before
// any calculation, the direct print prints them, and the PDF is read by
// poppler and, protected, by qpdf (AES-256, its password and permissions).

#include <QPushButton>
#include <QTabWidget>
#include <filesystem>

#include "common/basic/number_text.h"
#include "common/ui/report/report_print.h"
#include "common/ui/report/report_render.h"
#include "section/report/section_report.h"
#include "section/ui/commands/report_commands.h"
#include "section/ui/panels/calc_pages.h"
#include "tests/section/ui/vesnor_window_fixture.h"
#include "tests/support/tool_run.h"

namespace section {

class VesnorReportTest : public VesnorWindowTest {
 protected:
  void Calculated() {
    StartCalculated();
    D().FileSettings.DataTitle = "箱形断面";
    D().FileSettings.DataComment = "注記 \"引用\", 続き";
  }
};

TEST_F(VesnorReportTest, PreviewAndPrintSettingsOpenOnTheirPages) {
  Start(StageSample("sample_box.ZC12"));
  EXPECT_FALSE(W().Commands().IsEnabled("report.preview"));
  EXPECT_TRUE(W().Commands().IsEnabled("report.settings"));
  platform::ScriptedModalDialogs modal;
  report::PreviewMode mode = report::PreviewMode::Full;
  modal.Queue([&mode](QDialog& d) {
    mode = static_cast<report::ReportPreview&>(d).Mode();
    d.reject();
  });
  W().RunCommand("report.settings");
  EXPECT_EQ(mode, report::PreviewMode::PrintSettings);

  platform::ScriptedMessageBoxes boxes;
  W().Calc().TabClc->setCurrentIndex(1);
  ASSERT_TRUE(W().RunCommand("calc.run"));
  int pages = 0;
  modal.Queue([&](QDialog& d) {
    auto& p = static_cast<report::ReportPreview&>(d);
    mode = p.Mode();
    pages = p.PageCount();
    d.reject();
  });
  ASSERT_TRUE(W().RunCommand("report.preview"));
  EXPECT_EQ(mode, report::PreviewMode::Full);
  EXPECT_EQ(pages, 1);
  EXPECT_TRUE(fs::exists(fs::path(D().Paths.WorkDir) / kSectionReportDataName));
}

TEST_F(VesnorReportTest, PdfAndPrintHoldTheResults) {
  if (testsupport::RunTool("command -v qpdf && command -v pdftotext").status != 0) GTEST_SKIP() << "qpdf or poppler missing";
  Calculated();
  platform::ScriptedMessageBoxes boxes;
  const std::optional<report::ReportPages> pages = W().Reports().MakeReport("テスト");
  ASSERT_TRUE(pages);
  const std::string plain = Data("box.pdf").string();
  report::WriteReportPdf(*pages, plain, "箱形断面", std::nullopt);
  const testsupport::ToolRun text = testsupport::RunTool("pdftotext -layout '" + plain + "' -");
  ASSERT_EQ(text.status, 0) << text.out;
  for (const char* t : {"断面性能計算", "箱形断面", "断面積", "6876", "図形左下を原点", "注記 \"引用\", 続き"})
    EXPECT_NE(text.out.find(t), std::string::npos) << t << "\n" << text.out;
  const std::string locked = Data("locked.pdf").string();
  report::WriteReportPdf(*pages, locked, "箱形断面", report::PdfProtection{"box7", {true, false, false}});
  const testsupport::ToolRun shown = testsupport::RunTool("qpdf --show-encryption --password=box7 '" + locked + "'");
  ASSERT_EQ(shown.status, 0) << shown.out;
  EXPECT_NE(shown.out.find("AESv3"), std::string::npos) << shown.out;
  EXPECT_NE(shown.out.find("extract for any purpose: not allowed"), std::string::npos) << shown.out;
  EXPECT_NE(testsupport::RunTool("qpdf --check --password=wrong '" + locked + "'").status, 0);

  // The direct print: the question, then one job of the same pages.
  const std::string printed = Data("printed.pdf").string();
  report::ScriptedPrintOutput output(printed);
  boxes.QueueAnswer(platform::MsgAnswer::Cancel);
  W().RunCommand("report.print");
  EXPECT_EQ(output.Jobs(), 0);
  boxes.QueueAnswer(platform::MsgAnswer::Ok);
  W().RunCommand("report.print");
  EXPECT_EQ(output.Jobs(), 1);
  const testsupport::ToolRun job = testsupport::RunTool("pdftotext -layout '" + printed + "' -");
  EXPECT_NE(job.out.find("6876"), std::string::npos) << job.out;
}

}  // namespace section

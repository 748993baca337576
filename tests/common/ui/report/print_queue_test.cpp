// A print job handed to the system's print queue: the pages are drawn into
// one document that the queue is given when the job ends, with the paper,
// sides and orientation of the printer. A queue that does not take the job
// (a refusing queue, here the scripted one) fails the print with the print
// core's message and its stage, from the print core and from the preview's
// print button alike, and a continuous calculation is told the failure. A
// queue that takes the job, also one that holds it, has printed it; a stop
// hands the queue nothing. The system's own queue answers a printer it does
// not have with its reason.

#include "platform/qt/print_queue.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QTimer>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "common/ui/report/report_preview.h"
#include "common/ui/report/report_print.h"
#include "common/ui/report/report_render.h"
#include "platform/core/message_box.h"
#include "tests/support/named_report_pages.h"
#include "tests/support/temp_folder.h"
#include "tests/support/tool_run.h"
#include "tests/support/user_input.h"

namespace report {
namespace {

namespace fs = std::filesystem;

constexpr const char* kRefusal = "server-error-not-accepting-jobs";

report::ReportPages Pages(int count) { return testsupport::NamedReportPages(count); }

bool HasOption(const platform::ScriptedPrintQueue::Job& job, const std::string& name, const std::string& value) {
  for (const auto& [n, v] : job.Options) {
    if (n == name && v == value) return true;
  }
  return false;
}

bool ProgressWindowOpen() {
  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (w->objectName() == "PrintProsses" && w->isVisible()) return true;
  }
  return false;
}

// The spool files go to a temporary folder of the test's own, so that what
// a print leaves there is seen.
class PrintQueueTest : public ::testing::Test {
 protected:
  PrintQueueTest() : hadTmp_(qEnvironmentVariableIsSet("TMPDIR")), oldTmp_(qgetenv("TMPDIR")) {
    qputenv("TMPDIR", tmp_.Path().string().c_str());
  }
  ~PrintQueueTest() override {
    if (hadTmp_) {
      qputenv("TMPDIR", oldTmp_);
    } else {
      qunsetenv("TMPDIR");
    }
  }

  int FilesLeft() const {
    return static_cast<int>(std::distance(fs::directory_iterator(tmp_.Path()), fs::directory_iterator()));
  }
  // The sheets of the document the queue was given, as pdfinfo counts them.
  int SheetsOf(const platform::ScriptedPrintQueue::Job& job) const {
    const fs::path pdf = tmp_.Path() / "handed.pdf";
    std::ofstream(pdf, std::ios::binary) << job.Document;
    const std::string info = testsupport::ToolOutput("pdfinfo '" + pdf.string() + "' 2>/dev/null");
    fs::remove(pdf);
    const std::size_t at = info.find("Pages:");
    return at == std::string::npos ? -1 : std::stoi(info.substr(at + 6));
  }

  testsupport::TempFolder tmp_{"zenk_print_queue"};
  bool hadTmp_;
  QByteArray oldTmp_;
  platform::ScriptedPrintQueue queue_;
  platform::ScriptedMessageBoxes boxes_;
};

TEST_F(PrintQueueTest, AJobTheQueueRefusesIsAFailedPrintWithItsStage) {
  ASSERT_TRUE(testsupport::Installed("pdfinfo", "poppler-utils"));
  queue_.RefuseJobs(kRefusal);
  const struct {
    int mode, stage;
    const char* stageName;
    int sheets;  // of the three pages
  } cases[] = {{0, 9, "印刷ジョブの終了", 3}, {1, 12, "ページの印刷", 2}, {2, 13, "ページの印刷", 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.mode);
    boxes_.Clear();
    const std::size_t handed = queue_.Jobs().size();
    const std::unique_ptr<QPrinter> printer = ReportPrinter(ReportSettings{});
    const PrintRun run = PrintReport(Pages(3), *printer, c.mode, "frame1(LC1)", "office", true, nullptr);
    EXPECT_EQ(run.Outcome, PrintOutcome::Failed);
    EXPECT_EQ(run.Stage, c.stage);
    ASSERT_EQ(queue_.Jobs().size(), handed + 1) << "the job was handed over once";
    EXPECT_EQ(queue_.Jobs().back().Title, "frame1(LC1)");
    EXPECT_EQ(SheetsOf(queue_.Jobs().back()), c.sheets) << "the whole job, every sheet";
    ASSERT_EQ(boxes_.Shown().size(), 1u);
    const platform::MsgShown& box = boxes_.Shown()[0];
    EXPECT_EQ(box.title, "印刷実行 ");
    EXPECT_EQ(box.icon, platform::MsgIcon::Error);
    const std::string head = "印刷に失敗しました.err=" + std::to_string(c.stage) + "（" + c.stageName + "）";
    EXPECT_EQ(box.text.rfind(head, 0), 0u) << box.text;
    EXPECT_NE(box.text.find(kRefusal), std::string::npos) << "the queue's reason: " << box.text;
    EXPECT_FALSE(ProgressWindowOpen());
    EXPECT_EQ(FilesLeft(), 0) << "no spool file stays behind";
  }

  // A continuous calculation is told the failure and shows nothing itself.
  boxes_.Clear();
  const std::unique_ptr<QPrinter> printer = ReportPrinter(ReportSettings{});
  const PrintRun quiet = PrintReport(Pages(2), *printer, 0, "job", "office", false, nullptr);
  EXPECT_EQ(quiet.Outcome, PrintOutcome::Failed);
  EXPECT_EQ(PrintFailureText(quiet).rfind("印刷に失敗しました.err=9（", 0), 0u) << PrintFailureText(quiet);
  EXPECT_NE(PrintFailureText(quiet).find(kRefusal), std::string::npos);
  EXPECT_TRUE(boxes_.Shown().empty());
}

TEST_F(PrintQueueTest, AJobTheQueueTakesHasPrintedWithThePrintersPaper) {
  ASSERT_TRUE(testsupport::Installed("pdfinfo", "poppler-utils"));
  // A queue that takes the job and holds it (a paused printer) answers as
  // one that prints at once: with the job's number.
  ReportSettings landscape;
  landscape.PaperOrient = 2;
  const std::unique_ptr<QPrinter> printer = ReportPrinter(landscape);
  const PrintRun run = PrintReport(Pages(5), *printer, 1, "beam(LC2)", "office", true, nullptr);
  EXPECT_EQ(run.Outcome, PrintOutcome::Printed);
  EXPECT_TRUE(boxes_.Shown().empty());
  ASSERT_EQ(queue_.Jobs().size(), 1u);
  const platform::ScriptedPrintQueue::Job& job = queue_.Jobs()[0];
  EXPECT_EQ(job.Title, "beam(LC2)");
  EXPECT_EQ(SheetsOf(job), 3) << "five pages two to a sheet";
  EXPECT_TRUE(HasOption(job, "media", "A4"));
  EXPECT_TRUE(HasOption(job, "sides", "one-sided"));
  EXPECT_TRUE(HasOption(job, "landscape", ""));
  EXPECT_EQ(FilesLeft(), 0);

  // A report without pages hands the queue nothing.
  const std::unique_ptr<QPrinter> again = ReportPrinter(ReportSettings{});
  EXPECT_EQ(PrintReport(Pages(0), *again, 0, "empty", "office", true, nullptr).Outcome, PrintOutcome::Printed);
  EXPECT_EQ(queue_.Jobs().size(), 1u);
}

TEST_F(PrintQueueTest, AStoppedPrintHandsTheQueueNothing) {
  // The progress window's cancel button, pressed while page 2 is printed.
  PrintProgressWindow window("office", nullptr);
  window.show();
  QTimer watcher;
  watcher.setInterval(0);
  QObject::connect(&watcher, &QTimer::timeout, [&] {
    if (window.LblProsses->text() == "現在2 / 4 を印刷中です。" && window.isVisible()) {
      testsupport::LeftClickAt(window.BtnCancel, window.BtnCancel->rect().center());
    }
  });
  watcher.start();
  const std::unique_ptr<QPrinter> printer = ReportPrinter(ReportSettings{});
  const PrintRun run = PrintReport(Pages(4), *printer, 0, "job", "office", true, nullptr, &window);
  EXPECT_EQ(run.Outcome, PrintOutcome::Stopped);
  EXPECT_TRUE(queue_.Jobs().empty()) << "the pages before the stop are not printed";
  EXPECT_TRUE(boxes_.Shown().empty()) << "a stop is no failure";
  EXPECT_EQ(FilesLeft(), 0);
}

TEST_F(PrintQueueTest, ThePreviewsPrintButtonShowsTheRefusalAndStays) {
  queue_.RefuseJobs(kRefusal);
  ReportSettings settings;
  settings.PrinterName = "office";
  std::string title = "題", comment, pdfFolder, outputName = "model.ZS12";
  PdfPanelState panel;
  ReportPages pages = Pages(2);
  PreviewSettings edit{&settings, &title, &comment, "model(LC1)", [] { return std::optional<ReportPages>(); }, nullptr};
  ReportPreview preview(std::move(pages), PreviewMode::Print, PdfTarget{&pdfFolder, &outputName, "", title}, panel,
                        std::move(edit), nullptr);
  preview.show();
  testsupport::LeftClickAt(preview.BtnPrintOut, preview.BtnPrintOut->rect().center());
  ASSERT_EQ(queue_.Jobs().size(), 1u);
  EXPECT_EQ(queue_.Jobs()[0].Title, "model(LC1)");
  ASSERT_EQ(boxes_.Shown().size(), 1u);
  EXPECT_EQ(boxes_.Shown()[0].text.rfind("印刷に失敗しました.err=9（印刷ジョブの終了）", 0), 0u) << boxes_.Shown()[0].text;
  EXPECT_NE(preview.result(), QDialog::Accepted) << "the preview stays for another try";
  EXPECT_TRUE(preview.isVisible());
}

// The system's queue, asked without the scripted one, for a printer it does
// not have: not taken, and the print system's reason given.
TEST(SystemPrintQueue, APrinterTheSystemDoesNotHaveIsRefusedWithItsReason) {
  testsupport::TempFolder tmp("zenk_system_queue");
  const std::string document = (tmp.Path() / "job.pdf").string();
  std::ofstream(document) << "%PDF-1.4\n";
  const platform::PrintJobAnswer answer =
      platform::SubmitPrintJob("zenk-no-such-printer", document, "job", {{"media", "A4"}});
  EXPECT_FALSE(answer.Taken());
  EXPECT_EQ(answer.JobId, 0);
  EXPECT_FALSE(answer.Refusal.empty());
}

}  // namespace
}  // namespace report

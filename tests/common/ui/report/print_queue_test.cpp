// A print job handed to the system's print queue: the pages are drawn into
// one document that the queue is given when the job ends, with the paper,
// sides and orientation of the printer. The printers are the queues of a
// print system of the test's own (a CUPS scheduler), none of them the
// default. A queue that does not take the job fails the print with the
// print core's message and its stage, from the print core and from the
// preview's print button alike, and a continuous calculation is told the
// failure; a queue that takes the job, also one that holds it, has printed
// it; a stop hands the queue nothing. The job goes to the printer the
// settings name and to no other: settings that name none, or a printer the
// system does not have, refuse the print; a printer that writes a file
// hands no queue anything. Most tests watch the hand-off through the
// scripted queue, which stands in for the system's below it; one prints on
// the real queues. The system's own queue answers a printer it does not
// have with its reason.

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
#include "tests/support/private_print_system.h"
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

// The print system's queues: "annex", which Qt would pick itself for a
// printer without a name (the first, there being no default), and
// "office".
constexpr const char* kPicked = "annex";
constexpr const char* kOffice = "office";

ReportSettings On(const std::string& printer) {
  ReportSettings s;
  s.PrinterName = printer;
  return s;
}

// The spool files go to a temporary folder of the test's own, so that what
// a print leaves there is seen.
class PrintQueueTest : public ::testing::Test {
 protected:
  PrintQueueTest() : hadTmp_(qEnvironmentVariableIsSet("TMPDIR")), oldTmp_(qgetenv("TMPDIR")) {
    qputenv("TMPDIR", tmp_.Path().string().c_str());
    EXPECT_TRUE(system_.Ok());
    EXPECT_TRUE(system_.AddQueue(kPicked));
    EXPECT_TRUE(system_.AddQueue(kOffice));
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

  testsupport::PrivatePrintSystem system_;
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
    const std::unique_ptr<QPrinter> printer = ReportPrinter(On(kOffice));
    const PrintRun run = PrintReport(Pages(3), *printer, c.mode, "frame1(LC1)", "office", true, nullptr);
    EXPECT_EQ(run.Outcome, PrintOutcome::Failed);
    EXPECT_EQ(run.Stage, c.stage);
    ASSERT_EQ(queue_.Jobs().size(), handed + 1) << "the job was handed over once";
    EXPECT_EQ(queue_.Jobs().back().Title, "frame1(LC1)");
    EXPECT_EQ(queue_.Jobs().back().Printer, kOffice);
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
  const std::unique_ptr<QPrinter> printer = ReportPrinter(On(kOffice));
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
  ReportSettings landscape = On(kOffice);
  landscape.PaperOrient = 2;
  const std::unique_ptr<QPrinter> printer = ReportPrinter(landscape);
  const PrintRun run = PrintReport(Pages(5), *printer, 1, "beam(LC2)", "office", true, nullptr);
  EXPECT_EQ(run.Outcome, PrintOutcome::Printed);
  EXPECT_TRUE(boxes_.Shown().empty());
  ASSERT_EQ(queue_.Jobs().size(), 1u);
  const platform::ScriptedPrintQueue::Job& job = queue_.Jobs()[0];
  EXPECT_EQ(job.Title, "beam(LC2)");
  EXPECT_EQ(job.Printer, kOffice);
  EXPECT_EQ(SheetsOf(job), 3) << "five pages two to a sheet";
  EXPECT_TRUE(HasOption(job, "media", "A4"));
  EXPECT_TRUE(HasOption(job, "sides", "one-sided"));
  EXPECT_TRUE(HasOption(job, "landscape", ""));
  EXPECT_EQ(FilesLeft(), 0);

  // A report without pages hands the queue nothing.
  const std::unique_ptr<QPrinter> again = ReportPrinter(On(kOffice));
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
  const std::unique_ptr<QPrinter> printer = ReportPrinter(On(kOffice));
  const PrintRun run = PrintReport(Pages(4), *printer, 0, "job", "office", true, nullptr, &window);
  EXPECT_EQ(run.Outcome, PrintOutcome::Stopped);
  EXPECT_TRUE(queue_.Jobs().empty()) << "the pages before the stop are not printed";
  EXPECT_TRUE(boxes_.Shown().empty()) << "a stop is no failure";
  EXPECT_EQ(FilesLeft(), 0);
}

TEST_F(PrintQueueTest, ThePreviewsPrintButtonShowsTheRefusalAndStays) {
  queue_.RefuseJobs(kRefusal);
  ReportSettings settings = On(kOffice);
  std::string title = "題", comment, pdfFolder, outputName = "model.ZS12";
  PdfPanelState panel;
  ReportPages pages = Pages(2);
  PreviewSettings edit{&settings, &title, &comment, "model(LC1)", [] { return std::optional<ReportPages>(); }, nullptr};
  ReportPreview preview(std::move(pages), PreviewMode::Print, PdfTarget{&pdfFolder, &outputName, ""}, panel,
                        std::move(edit), nullptr);
  preview.show();
  testsupport::LeftClickAt(preview.BtnPrintOut, preview.BtnPrintOut->rect().center());
  ASSERT_EQ(queue_.Jobs().size(), 1u);
  EXPECT_EQ(queue_.Jobs()[0].Title, "model(LC1)");
  EXPECT_EQ(queue_.Jobs()[0].Printer, kOffice);
  ASSERT_EQ(boxes_.Shown().size(), 1u);
  EXPECT_EQ(boxes_.Shown()[0].text.rfind("印刷に失敗しました.err=9（印刷ジョブの終了）", 0), 0u) << boxes_.Shown()[0].text;
  EXPECT_NE(preview.result(), QDialog::Accepted) << "the preview stays for another try";
  EXPECT_TRUE(preview.isVisible());
}

// The printer the settings name is the one that prints; settings that name
// none, or a printer the system does not have, print on none (Qt would take
// the first queue): the print fails at its start with the reason, the
// question having named "（プリンタなし）" or that printer. A printer that
// writes a file hands the queue nothing, scripted queue or not.
TEST_F(PrintQueueTest, OnlyThePrinterTheSettingsNameIsPrintedOn) {
  const struct {
    const char* printer;
    const char* cause;  // of the failure; none: printed on the printer named
  } cases[] = {{kOffice, nullptr},
               {"", "印刷するプリンタがありません．印刷設定でプリンタを選んでください．"},
               {"gone", "プリンタ gone がありません．印刷設定でプリンタを選んでください．"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.printer);
    boxes_.Clear();
    const std::size_t handed = queue_.Jobs().size();
    const std::unique_ptr<QPrinter> printer = ReportPrinter(On(c.printer));
    const std::string shown = PrinterInfoOf(On(c.printer)).Name;
    const PrintRun run = PrintReport(Pages(2), *printer, 0, "job", shown, true, nullptr);
    if (c.cause == nullptr) {
      EXPECT_EQ(run.Outcome, PrintOutcome::Printed);
      ASSERT_EQ(queue_.Jobs().size(), handed + 1);
      EXPECT_EQ(queue_.Jobs().back().Printer, c.printer);
      EXPECT_TRUE(boxes_.Shown().empty());
      continue;
    }
    EXPECT_EQ(run.Outcome, PrintOutcome::Failed);
    EXPECT_EQ(queue_.Jobs().size(), handed) << "no queue was handed the job, " << kPicked << " least of all";
    ASSERT_EQ(boxes_.Shown().size(), 1u);
    EXPECT_EQ(boxes_.Shown()[0].text, std::string("印刷に失敗しました.err=2（プリンタの準備）\n") + c.cause);
    EXPECT_EQ(boxes_.Shown()[0].title, "印刷実行 ");
    EXPECT_FALSE(ProgressWindowOpen());
    EXPECT_EQ(FilesLeft(), 0);
  }
  EXPECT_EQ(PrinterInfoOf(On("")).Name, "（プリンタなし）");

  // A printer that writes a file: the file is the print.
  const fs::path pdf = tmp_.Path() / "file.pdf";
  QPrinter file(QPrinter::HighResolution);
  file.setOutputFormat(QPrinter::PdfFormat);
  file.setOutputFileName(QString::fromStdString(pdf.string()));
  const std::size_t handed = queue_.Jobs().size();
  EXPECT_EQ(PrintReport(Pages(2), file, 0, "file", "PDF", true, nullptr).Outcome, PrintOutcome::Printed);
  EXPECT_EQ(queue_.Jobs().size(), handed);
  EXPECT_GT(fs::file_size(pdf), 0u);
}

// Before a print asks or shows anything, settings with no printer to print
// on (none named, or one the system does not have) are refused over the
// window, in words that say where a printer is chosen; a printer of the
// system's, or the scripted file output, is no refusal. The preview's own
// print button refuses the same way, over the preview, and stays.
TEST_F(PrintQueueTest, APrintWithoutAPrinterIsRefusedBeforeAnythingIsAsked) {
  const struct {
    const char* printer;
    const char* refusal;  // none: the print may go on
  } cases[] = {{kOffice, nullptr},
               {"", "印刷するプリンタがありません．印刷設定でプリンタを選んでください．"},
               {"gone", "プリンタ gone がありません．印刷設定でプリンタを選んでください．"}};
  QWidget window;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.printer);
    boxes_.Clear();
    const bool refused = RefusedWithoutPrinter(On(c.printer), &window);
    EXPECT_EQ(refused, c.refusal != nullptr);
    if (c.refusal == nullptr) {
      EXPECT_TRUE(boxes_.Shown().empty());
      continue;
    }
    ASSERT_EQ(boxes_.Shown().size(), 1u);
    EXPECT_EQ(boxes_.Shown()[0].text, c.refusal);
    EXPECT_EQ(boxes_.Shown()[0].title, "印刷実行");
    EXPECT_EQ(boxes_.Shown()[0].buttons, platform::MsgButtons::Ok);
    EXPECT_EQ(boxes_.Shown()[0].window, static_cast<const void*>(&window)) << "over the window";
    const ScriptedPrintOutput file((tmp_.Path() / "scripted.pdf").string());
    EXPECT_FALSE(NoPrinterRefusal(On(c.printer)).has_value()) << "the scripted output prints on its file";
  }

  ReportSettings settings = On("");
  std::string title = "題", comment, pdfFolder, outputName = "model.ZS12";
  PdfPanelState panel;
  PreviewSettings edit{&settings, &title, &comment, "model", [] { return std::optional<ReportPages>(); }, nullptr};
  ReportPreview preview(Pages(2), PreviewMode::Print, PdfTarget{&pdfFolder, &outputName, ""}, panel,
                        std::move(edit), nullptr);
  preview.show();
  boxes_.Clear();
  testsupport::LeftClickAt(preview.BtnPrintOut, preview.BtnPrintOut->rect().center());
  ASSERT_EQ(boxes_.Shown().size(), 1u);
  EXPECT_EQ(boxes_.Shown()[0].text, cases[1].refusal);
  EXPECT_EQ(boxes_.Shown()[0].window, static_cast<const void*>(static_cast<QWidget*>(&preview)));
  EXPECT_FALSE(ProgressWindowOpen());
  EXPECT_TRUE(queue_.Jobs().empty());
  EXPECT_TRUE(preview.isVisible()) << "the preview stays for its settings";
}

// The real queues, without the scripted one: a printer's job reaches its
// queue; one that does not accept jobs refuses it, and the print says so
// with the print system's reason; a paused one holds it, and the print has
// printed.
TEST(RealPrintQueue, ARefusalIsToldAndAHeldJobHasPrinted) {
  testsupport::PrivatePrintSystem system;
  ASSERT_TRUE(system.Ok());
  ASSERT_TRUE(system.AddQueue(kPicked));
  ASSERT_TRUE(system.AddQueue(kOffice));
  ASSERT_TRUE(system.AddQueue("lab"));
  ASSERT_TRUE(system.Refuse(kOffice));
  ASSERT_TRUE(system.Pause("lab"));
  platform::ScriptedMessageBoxes boxes;

  const std::unique_ptr<QPrinter> office = ReportPrinter(On(kOffice));
  const PrintRun refused = PrintReport(Pages(2), *office, 0, "frame(LC1)", kOffice, true, nullptr);
  EXPECT_EQ(refused.Outcome, PrintOutcome::Failed);
  EXPECT_EQ(refused.Stage, 9);
  ASSERT_EQ(boxes.Shown().size(), 1u);
  const std::string& text = boxes.Shown()[0].text;
  EXPECT_EQ(text.rfind("印刷に失敗しました.err=9（印刷ジョブの終了）\nプリンタ office の印刷キューが印刷ジョブを受け付けませんでした．\n", 0),
            0u)
      << text;
  EXPECT_NE(text.find("not accepting"), std::string::npos) << "the print system's reason: " << text;
  EXPECT_TRUE(system.Jobs(kOffice).empty());

  boxes.Clear();
  const std::unique_ptr<QPrinter> lab = ReportPrinter(On("lab"));
  EXPECT_EQ(PrintReport(Pages(3), *lab, 0, "beam(LC2)", "lab", true, nullptr).Outcome, PrintOutcome::Printed);
  EXPECT_TRUE(boxes.Shown().empty());
  const std::vector<testsupport::PrivatePrintSystem::Job> held = system.Jobs("lab");
  ASSERT_EQ(held.size(), 1u) << system.Log();
  EXPECT_EQ(held[0].Title, "beam(LC2)");
  EXPECT_TRUE(system.Jobs(kPicked).empty());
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

// The report preview opened from the main window's output commands, driven
// headless: it shows the report of the page on screen, turns its pages,
// zooms, writes the quick PDF without password and, from the PDF command,
// a PDF with a confirmed password.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <vector>
#include <cstdio>
#include <filesystem>
#include <string>

#include "common/ui/report/report_preview.h"
#include "common/ui/report/report_settings_panel.h"
#include "frame/ui/commands/output_commands.h"
#include "platform/core/file_dialog.h"
#include "platform/core/message_box.h"
#include "platform/qt/desktop.h"
#include "platform/qt/modal.h"
#include "tests/frame/ui/started_window_fixture.h"
#include "tests/support/user_input.h"

namespace frame {
namespace {

// Drives the output commands of a started window holding a calculated sample, and checks both the
// dialogs they raise and the PDF files they leave. A command runs its dialogs modally and returns
// after they close, so a test first queues what the user would do: paths for the file dialog,
// answers for the message boxes and a function for each window. The queued functions run inside
// the click, in queue order, and pass what they saw out through captured variables. After the
// click the test compares the recorded boxes and requests, the stored settings and what pdfinfo
// reads from the file. The scripted objects must therefore exist before the click and live until
// the last check.
constexpr int kPreviewPdf = 1;

// Starts each test with results on screen, since the commands report on the results of the current
// load pattern.
class ReportPreviewCommands : public StartedWindowTest {
 protected:
  void SetUp() override {
    StartedWindowTest::SetUp();
    ASSERT_TRUE(StartWithSample("sample.ZS12"));
    // This name comes back in brackets in the suggested file name, sample(LC1), checked in the
    // first test.
    doc_->Model.Model.Patterns.Rec[doc_->Model.Model.Patterns.Current].Name = "LC1";
    // Takes the boxes of the calculation. It ends with SetUp, so the box counts in the tests begin
    // at zero.
    platform::ScriptedMessageBoxes boxes;
    window_->Calc().BtnClc_Click();
    ASSERT_EQ(window_->Calc().RunState.runState, RunStateCode::Success);
    // Makes both folders at once and accepts them if they exist; the PDF paths of the tests lie in
    // data/out.
    std::filesystem::create_directories(root_ / "data" / "out");
  }

  std::string Data(const std::string& name) const { return (root_ / "data" / name).string(); }

  // Gives -1 when pdfinfo cannot be started, fails or prints no page count. The tests use this to
  // tell that a protected file did not open without its password.
  static int PdfPages(const std::string& path, const std::string& password = {}) {
    const std::string command =
        "pdfinfo " + (password.empty() ? "" : "-upw " + password + " ") + "'" + path + "' 2>/dev/null";
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) return -1;
    std::string out;
    char buffer[512];
    while (fgets(buffer, sizeof buffer, pipe) != nullptr) out += buffer;
    // The exit status is had from pclose, after the output has been read to its end.
    const int status = pclose(pipe);
    const std::size_t at = out.find("Pages:");
    // Six characters skip "Pages:", and stoi passes over the blanks that follow, so "Pages:   12"
    // gives 12.
    return status != 0 || at == std::string::npos ? -1 : std::stoi(out.substr(at + 6));
  }
};

TEST_F(ReportPreviewCommands, PreviewPagesZoomsAndWritesTheQuickPdf) {
  const std::string path = Data("out/sample(LC1).pdf");
  platform::ScriptedFileDialogs files;
  files.QueuePath(path);
  platform::ScriptedMessageBoxes boxes;
  platform::ScriptedModalDialogs dialogs;
  int pages = 0;
  // Runs while BtnPreView_Click waits on the window. The page count is kept outside so that the
  // written PDF can be compared with it afterwards.
  dialogs.Queue([&](QDialog& d) {
    auto& preview = dynamic_cast<report::ReportPreview&>(d);
    pages = preview.PageCount();
    EXPECT_EQ(preview.Mode(), report::PreviewMode::Full);
    EXPECT_EQ(preview.windowTitle(), "プレビュー");
    ASSERT_GE(pages, 2);
    EXPECT_EQ(preview.PageIndex(), 0);
    preview.NextPage();
    EXPECT_EQ(preview.PageIndex(), 1);
    preview.PreviousPage();
    preview.PreviousPage();  // stays on the first page
    EXPECT_EQ(preview.PageIndex(), 0);
    // A page number past the end is limited to the last page: with 7 pages the index becomes 6.
    preview.GoToPage(1000);
    EXPECT_EQ(preview.PageIndex(), pages - 1);
    // The window opens fitted to the page width, which the later FitPageWidth check confirms by
    // coming back to this same value.
    const double fitted = preview.Zoom();
    preview.ZoomIn();
    EXPECT_GT(preview.Zoom(), fitted);
    preview.ZoomOut();
    // The first step out answers the ZoomIn above; the second must bring the zoom below the fitted
    // value.
    preview.ZoomOut();
    EXPECT_LT(preview.Zoom(), fitted);
    preview.FitPageWidth();
    EXPECT_DOUBLE_EQ(preview.Zoom(), fitted);
    // Two pages side by side share the width.
    preview.MultiPage();
    EXPECT_TRUE(preview.ShowsTwoPages());
    // The tolerance is 5 percent of the fitted zoom: with 1.0 fitted, two pages may show at 0.45
    // to 0.55.
    EXPECT_NEAR(preview.Zoom(), fitted / 2, fitted * 0.05);
    preview.SinglePage();
    EXPECT_DOUBLE_EQ(preview.Zoom(), fitted);
    // The password box of the panel does not reach the quick PDF.
    preview.ChkPassWord->setChecked(true);
    preview.TxtPass->setText("secret");
    preview.QuickPdf();
    EXPECT_EQ(preview.result(), 0) << "the quick PDF leaves the window open";
    d.reject();
  });
  window_->Outputs().BtnPreView_Click();
  ASSERT_EQ(dialogs.Shown().size(), 1u);
  // The suggestion has no extension and joins the data file's name with the load pattern; the
  // queued path then stands for the user's choice.
  EXPECT_EQ(files.Requests().at(0).fileName, "sample(LC1)");
  EXPECT_EQ(files.Requests().at(0).title, "PDF形式で保存");
  ASSERT_EQ(boxes.Shown().size(), 1u);
  EXPECT_EQ(boxes.Shown()[0].title, "PDF出力");
  EXPECT_EQ(boxes.Shown()[0].text, path + " に出力が完了しました．\n（パスワードなしのPDFです．）");
  // Reading the count without a password also shows that the file is not protected, although the
  // panel had one entered.
  EXPECT_EQ(PdfPages(path), pages);
  // The folder of the chosen file is remembered as the PDF folder.
  EXPECT_EQ(doc_->Session.Settings.Folders.PdfDir, (root_ / "data" / "out").string());
  EXPECT_EQ(window_->Outputs().OutputName(), "sample");
}

// The time of a page turn is the benchmark's (PreviewPageTurn); here every
// page of the report is turned to once, and the last one holds.
TEST_F(ReportPreviewCommands, EveryPageIsTurnedToAndTheLastHolds) {
  platform::ScriptedModalDialogs dialogs;
  std::vector<int> seen;
  int pages = 0;
  dialogs.Queue([&](QDialog& d) {
    auto& preview = dynamic_cast<report::ReportPreview&>(d);
    pages = preview.PageCount();
    seen.push_back(preview.PageIndex());
    // Turns once more than is needed to reach the end. With 3 pages the indices seen are 0, 1, 2,
    // 2: the opening page, two real turns and one that stays.
    for (int i = 0; i < pages; ++i) {
      preview.NextPage();
      seen.push_back(preview.PageIndex());
    }
    d.reject();
  });
  window_->Outputs().BtnPreView_Click();
  ASSERT_GE(pages, 2);
  // Must hold before the loop below indexes the list up to seen[pages].
  ASSERT_EQ(seen.size(), static_cast<std::size_t>(pages) + 1);
  for (int i = 0; i < pages; ++i) EXPECT_EQ(seen[i], i);
  EXPECT_EQ(seen[pages], pages - 1) << "a turn past the last page stays on it";
}

TEST_F(ReportPreviewCommands, PdfCommandWritesAProtectedPdfAfterTheConfirmation) {
  const std::string path = Data("out/protected.pdf");
  platform::ScriptedFileDialogs files;
  files.QueuePath(path);
  platform::ScriptedMessageBoxes boxes;
  boxes.QueueAnswer(platform::MsgAnswer::Ok);   // the missing password
  boxes.QueueAnswer(platform::MsgAnswer::Ok);   // the mismatch warning
  boxes.QueueAnswer(platform::MsgAnswer::No);   // do not open the file
  platform::ScriptedDesktop desktop;
  platform::ScriptedModalDialogs dialogs;
  // The second click on BtnPdfOut opens the confirmation while this window is still up, so the
  // next queued function runs nested inside this one.
  dialogs.Queue([&](QDialog& d) {
    auto& preview = dynamic_cast<report::ReportPreview&>(d);
    EXPECT_EQ(preview.Mode(), report::PreviewMode::Pdf);
    EXPECT_EQ(preview.windowTitle(), "ＰＤＦ出力設定");
    // Checked without a password: refused.
    preview.ChkPassWord->setChecked(true);
    preview.BtnPdfOut->click();
    preview.TxtPass->setText("pa55");
    preview.ChkPermissions[0]->setChecked(true);
    preview.BtnPdfOut->click();  // the confirmation dialog comes next in the queue
  });
  dialogs.Queue([](QDialog& check) {
    EXPECT_EQ(check.windowTitle(), "ｐｄｆ出力：文書を開くパスワードの確認");
    auto* pass = check.findChild<QLineEdit*>("TxtPass");
    // One character short of the entered password, so OK warns and keeps the confirmation open for
    // another entry.
    pass->setText("pa5");
    check.findChild<QPushButton*>("BtnOK")->click();
    EXPECT_TRUE(pass->text().isEmpty()) << "a wrong entry is emptied";
    pass->setText("pa55");
    check.findChild<QPushButton*>("BtnOK")->click();
  });
  window_->Outputs().BtnOutPut_Click(kPreviewPdf);
  // The count and order show the whole path: refusal of the empty password, one mismatch, then the
  // finished file.
  ASSERT_EQ(boxes.Shown().size(), 3u);
  EXPECT_EQ(boxes.Shown()[0].text, "パスワードを入力して下さい");
  EXPECT_EQ(boxes.Shown()[1].text, "パスワードに間違いがありますので再入力してください。");
  EXPECT_EQ(boxes.Shown()[2].text, path + " に出力が完了しました．ファイルを開きますか？");
  EXPECT_TRUE(desktop.Opened().empty());
  EXPECT_EQ(PdfPages(path), -1) << "not without the password";
  EXPECT_GT(PdfPages(path, "pa55"), 1);
}

// A title typed into the PDF settings holds 出力実行 back until the refresh
// lays the pages out with it; the PDF then carries it on its pages and as
// its document title.
TEST_F(ReportPreviewCommands, ThePdfCarriesTheTitleTypedAsItsDocumentTitle) {
  const std::string path = Data("out/titled.pdf");
  const QString typed = QString::fromUtf8("立体骨組の試験 A-1");
  platform::ScriptedFileDialogs files;
  files.QueuePath(path);
  platform::ScriptedMessageBoxes boxes;
  boxes.QueueAnswer(platform::MsgAnswer::No);  // do not open the file
  platform::ScriptedDesktop desktop;
  platform::ScriptedModalDialogs dialogs;
  dialogs.Queue([&](QDialog& d) {
    auto& preview = dynamic_cast<report::ReportPreview&>(d);
    ASSERT_EQ(preview.Mode(), report::PreviewMode::Pdf);
    QLineEdit* title = preview.Panel()->TxtTitle;
    title->setFocus();
    // With the old title selected, the first key replaces it; otherwise the typed text would be
    // added to it.
    title->selectAll();
    testsupport::TypeKeys(title, typed);  // key by key, as the keyboard gives them
    ASSERT_EQ(title->text(), typed);
    EXPECT_FALSE(preview.BtnPdfOut->isEnabled()) << "the pages do not show the title yet";
    ASSERT_TRUE(preview.Panel()->BtnArvRefresh->isEnabled());
    // A disabled button ignores the mouse, which is why the state of both buttons is asserted
    // before they are clicked.
    QTest::mouseClick(preview.Panel()->BtnArvRefresh, Qt::LeftButton);
    ASSERT_TRUE(preview.BtnPdfOut->isEnabled());
    QTest::mouseClick(preview.BtnPdfOut, Qt::LeftButton);
  });
  window_->Outputs().BtnOutPut_Click(kPreviewPdf);
  // No password was asked for, so the closing question is the sole box.
  ASSERT_EQ(boxes.Shown().size(), 1u);
  EXPECT_EQ(boxes.Shown()[0].text, path + " に出力が完了しました．ファイルを開きますか？");
  EXPECT_EQ(doc_->Model.Model.Title, typed.toStdString());
  const auto run = [](const std::string& command) {
    std::string out;
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) return out;
    char buffer[512];
    while (fgets(buffer, sizeof buffer, pipe) != nullptr) out += buffer;
    pclose(pipe);
    return out;
  };
  const std::string info = run("pdfinfo -enc UTF-8 '" + path + "' 2>/dev/null");
  // pdfinfo's line "Title:" and the title after its blanks.
  const std::size_t at = info.find("Title:");
  ASSERT_NE(at, std::string::npos) << info;
  // Starts after the six characters of "Title:" and skips the padding, so that the comparison
  // below takes the title alone, up to the line's end.
  const std::size_t from = info.find_first_not_of(' ', at + 6);
  EXPECT_EQ(info.substr(from, info.find('\n', at) - from), typed.toStdString()) << info;
  // This text asks the user to enter a title; it must not end up in the document's properties.
  EXPECT_EQ(info.find("ここに出力タイトルを入力して下さい"), std::string::npos) << info;
  EXPECT_NE(run("pdftotext -enc UTF-8 '" + path + "' - 2>/dev/null").find(typed.toStdString()), std::string::npos)
      << "the pages carry the title";
}

TEST_F(ReportPreviewCommands, CancelledConfirmationWritesNothing) {
  platform::ScriptedFileDialogs files;
  platform::ScriptedMessageBoxes boxes;
  platform::ScriptedModalDialogs dialogs;
  // No path and no answer is queued in this test: a cancelled confirmation must come before the
  // file dialog and any message.
  dialogs.Queue([](QDialog& d) {
    auto& preview = dynamic_cast<report::ReportPreview&>(d);
    preview.ChkPassWord->setChecked(true);
    preview.TxtPass->setText("x");
    preview.BtnPdfOut->click();
    // Cancelling the confirmation leaves the settings window open with its result unset, so the
    // test has to close it itself.
    EXPECT_EQ(preview.result(), 0);
    d.reject();
  });
  dialogs.Queue([](QDialog& check) { check.reject(); });
  window_->Outputs().BtnOutPut_Click(kPreviewPdf);
  EXPECT_TRUE(files.Requests().empty());
  EXPECT_TRUE(boxes.Shown().empty());
}

TEST_F(ReportPreviewCommands, ADetailPageWithoutElementIsRefused) {
  // One row in this grid counts as having no element to detail; together with the two tab choices
  // below it sets up the refused case.
  doc_->View.Grids.GridNode2.SetRows(1);
  window_->TabMain->setCurrentIndex(1);
  window_->Results().TabPost->setCurrentIndex(2);
  platform::ScriptedMessageBoxes boxes;
  platform::ScriptedModalDialogs dialogs;
  // No window is queued, because the refusal has to come before a preview is made.
  window_->Outputs().BtnPreView_Click();
  EXPECT_TRUE(dialogs.Shown().empty());
  ASSERT_EQ(boxes.Shown().size(), 1u);
  EXPECT_EQ(boxes.Shown()[0].title, "個別要素詳細プレビュー");
}

}  // namespace
}  // namespace frame

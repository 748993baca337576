// The HTML output button of the started window and the continuous
// calculation's HTML output, driven headless with scripted dialogs over
// real files.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "common/textfile/text_file.h"
#include "frame/html/html_export.h"
#include "frame/ui/commands/batch_command.h"
#include "frame/ui/commands/calc_command.h"
#include "frame/ui/report/batch_set_dialog.h"
#include "platform/core/file_dialog.h"
#include "platform/core/message_box.h"
#include "platform/qt/desktop.h"
#include "platform/qt/modal.h"
#include "tests/frame/ui/started_window_fixture.h"

namespace frame {
namespace {

namespace fs = std::filesystem;

// Slot of HTML among the outputs. The same number picks the output button in BtnOutPut_Click and
// the check box in ChkOutPut, so both orders have to agree on it.
constexpr int kHtml = 4;

// Reads the page as raw bytes and turns it from code page 932 into the encoding of the literals in
// these tests. Binary mode keeps the CR LF pairs, which the page test searches for. A file that
// can't be opened gives an empty string, so a search for expected text then fails.
std::string HtmlFileText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return textfile::FromCp932(std::string{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()});
}

// Starts the window on a sample model whose pattern name and title the tests can recognise in the
// output. A test puts the templates in place, calculates, and scripts its dialogs before it
// presses the button, because the press runs through to its end without a user.
class HtmlExportCommand : public StartedWindowTest {
 protected:
  void SetUp() override {
    StartedWindowTest::SetUp();
    ASSERT_TRUE(StartWithSample("sample.ZS12"));
    // The current pattern's name ends up in the proposed file name, as in "sample(LC1)".
    doc_->Model.Model.Patterns.Rec[doc_->Model.Model.Patterns.Current].Name = "LC1";
    // A title made of markup shows whether the page escapes text taken from the model.
    doc_->Model.Model.Title = "<script>alert(1)</script>";
    // The folder the button tests save into. Its sibling "missing" is left out on purpose, so a
    // write there fails.
    fs::create_directories(root_ / "data" / "out");
  }
  // The shipped templates put into the work folder.
  void StageTemplates() {
    // Four templates and the table file. The output asks for them in the work folder, so a test
    // can remove or spoil a single one after this call.
    for (const char* name : {kHtmlOverallTemplate, kHtmlElementTemplate, kHtmlSummaryTemplate,
                             kHtmlMaterialWiseTemplate, kHtmlTableFile}) {
      StageProgramFile(name, fs::path(doc_->Session.Paths.WorkDir) / name);
    }
  }
  void Calculate() {
    // These boxes live for this call alone. What the calculation shows stays out of the boxes a
    // test counts afterwards.
    platform::ScriptedMessageBoxes boxes;
    window_->Calc().BtnClc_Click();
    // A failed assertion here leaves this helper, not the test that called it.
    ASSERT_TRUE(doc_->Session.ResultShown);
  }
  std::string Data(const std::string& name) const { return (root_ / "data" / name).string(); }
};

TEST_F(HtmlExportCommand, WritesThePageAndItsBitmapAndOffersToOpenIt) {
  StageTemplates();
  Calculate();
  const std::string path = Data("out/frame(LC1).html");
  platform::ScriptedFileDialogs files;
  // The path and the Yes have to be queued before the click, since both questions come up while
  // the click is being handled.
  files.QueuePath(path);
  platform::ScriptedMessageBoxes boxes;
  boxes.QueueAnswer(platform::MsgAnswer::Yes);
  platform::ScriptedDesktop desktop;
  window_->Outputs().BtnOutPut_Click(kHtml);

  ASSERT_EQ(files.Requests().size(), 1u);
  EXPECT_EQ(files.Requests()[0].title, "HTML形式で保存");
  // The proposed name joins the sample's name without its extension and the pattern name in
  // brackets.
  EXPECT_EQ(files.Requests()[0].fileName, "sample(LC1)");
  ASSERT_EQ(boxes.Shown().size(), 1u);
  EXPECT_EQ(boxes.Shown()[0].title, "HTML出力");
  EXPECT_EQ(boxes.Shown()[0].text, path + " に出力が完了しました．ファイルを開きますか？");
  // Yes to the question hands the page to the desktop, once and under the very path that was
  // chosen.
  EXPECT_EQ(desktop.Opened(), std::vector<std::string>{path});
  // The chosen folder is kept in the settings, and the chosen name without "(LC1)" and its
  // extension becomes the output name: "frame(LC1).html" gives "frame".
  EXPECT_EQ(doc_->Session.Settings.Folders.HtmlDir, (root_ / "data" / "out").string());
  EXPECT_EQ(window_->Outputs().OutputName(), "frame");

  // The bitmap takes the page's name with its own extension.
  const fs::path image = root_ / "data" / "out" / "frame(LC1).bmp";
  ASSERT_TRUE(fs::exists(image));
  std::ifstream bmp(image, std::ios::binary);
  // A bitmap file begins with the two letters BM, which tells a real image from an empty or
  // wrongly written file.
  char magic[2] = {};
  bmp.read(magic, 2);
  EXPECT_EQ(std::string(magic, 2), "BM");
  const std::string text = HtmlFileText(path);
  // The image is named without a folder, so the page finds it beside itself even when both are
  // moved together.
  EXPECT_NE(text.find("<IMG SRC=\"frame(LC1).bmp\">\r\n"), std::string::npos);
  EXPECT_NE(text.find("<TD>節点No</TD>\r\n"), std::string::npos);
  EXPECT_NE(text.find("&lt;script&gt;alert(1)&lt;/script&gt;"), std::string::npos);
  // The escaped title was found above; this makes sure that no raw copy of it stands elsewhere in
  // the page.
  EXPECT_EQ(text.find("<script"), std::string::npos);
}

TEST_F(HtmlExportCommand, AMissingTemplateIsNamedBeforeTheDialog) {
  StageTemplates();
  // One file of the five goes missing, and the warning has to name that one. The calculation still
  // runs, so missing results can't be what stops the output.
  fs::remove(fs::path(doc_->Session.Paths.WorkDir) / kHtmlMaterialWiseTemplate);
  Calculate();
  platform::ScriptedFileDialogs files;
  platform::ScriptedMessageBoxes boxes;
  window_->Outputs().BtnOutPut_Click(kHtml);
  // The check comes before the file dialog: the user isn't asked for a name that could not be
  // used.
  EXPECT_TRUE(files.Requests().empty());
  ASSERT_EQ(boxes.Shown().size(), 1u);
  EXPECT_EQ(boxes.Shown()[0].icon, platform::MsgIcon::Warning);
  EXPECT_EQ(boxes.Shown()[0].text, "材料別詳細用HTML設定ファイルが見つかりません．");
}

TEST_F(HtmlExportCommand, NothingToWriteWithoutResultsIsRefusedBeforeAnyFile) {
  // With the templates in place and no Calculate(), the lack of results is the one thing left to
  // refuse.
  StageTemplates();
  platform::ScriptedFileDialogs files;
  platform::ScriptedMessageBoxes boxes;
  window_->Outputs().BtnOutPut_Click(kHtml);
  EXPECT_TRUE(files.Requests().empty());
  ASSERT_EQ(boxes.Shown().size(), 1u);
  EXPECT_EQ(boxes.Shown()[0].title, "HTML出力");
  EXPECT_TRUE(fs::is_empty(root_ / "data" / "out"));
}

TEST_F(HtmlExportCommand, AFailedWriteSaysSoAndLeavesNoFile) {
  StageTemplates();
  Calculate();
  // The folder "missing" doesn't exist, so the page can't be created there although templates and
  // results are ready.
  const std::string path = Data("missing/frame.htm");
  platform::ScriptedFileDialogs files;
  files.QueuePath(path);
  platform::ScriptedMessageBoxes boxes;
  window_->Outputs().BtnOutPut_Click(kHtml);
  // A single box means that the error stands alone, without the question whether to open the file.
  ASSERT_EQ(boxes.Shown().size(), 1u);
  EXPECT_EQ(boxes.Shown()[0].icon, platform::MsgIcon::Error);
  EXPECT_EQ(boxes.Shown()[0].text, "HTML出力に失敗しました．");
  EXPECT_FALSE(fs::exists(path));
  // The bitmap goes beside the page, so it must be absent as well.
  EXPECT_FALSE(fs::exists(Data("missing/frame.bmp")));
}

// Works the settings dialog: HTML alone, then the start button.
platform::ScriptedModalDialogs::Action StartWithHtml() {
  return [](QDialog& dialog) {
    // The cast makes sure that the settings dialog is the one that opened. The assertions in this
    // action end the action, not the test.
    auto* set = dynamic_cast<ContinuousCalculationDialog*>(&dialog);
    ASSERT_NE(set, nullptr);
    // Clears whatever the settings had ticked, so that no other output runs along with HTML.
    for (QCheckBox* box : set->ChkOutPut) box->setChecked(false);
    // setChecked() also works on a disabled box, so without this check a box the user can't reach
    // would go unnoticed.
    ASSERT_TRUE(set->ChkOutPut[static_cast<std::size_t>(kHtml)]->isEnabled());
    set->ChkOutPut[static_cast<std::size_t>(kHtml)]->setChecked(true);
    set->BtnClc->click();
  };
}

TEST_F(HtmlExportCommand, AContinuousCalculationChecksTheTemplatesOnceAsItStarts) {
  fs::create_directories(root_ / "out");
  // A continuous calculation asks for no file name here; its pages go to the HTML folder of the
  // settings.
  doc_->Session.Settings.Folders.HtmlDir = (root_ / "out").string();
  // The table file of the work folder is short: the run stops before its
  // first pattern, with the check's own message.
  StageTemplates();
  // Two lines stand where the check wants six. The file is there and readable, so it is the line
  // count that gets refused.
  textfile::WriteLines((fs::path(doc_->Session.Paths.WorkDir) / kHtmlTableFile).string(), {"<TABLE>", "<TR>"});
  platform::ScriptedModalDialogs dialogs;
  platform::ScriptedMessageBoxes boxes;
  dialogs.Queue(StartWithHtml());
  window_->Calc().MnuBatchClc_Click();
  QElapsedTimer timer;
  timer.start();
  // The run goes on in the event loop after the click has returned, so the test has to process
  // events until it ends. The limit of 120 seconds turns a run that hangs into a failure of the
  // assertion below.
  while (window_->Calc().Batch().Running() && timer.elapsed() < 120000) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
  }
  ASSERT_FALSE(window_->Calc().Batch().Running());
  ASSERT_FALSE(boxes.Shown().empty());
  EXPECT_EQ(dialogs.Shown().size(), 1u);  // the settings dialog alone
  EXPECT_EQ(boxes.Shown()[0].text, "HTML表設定ファイルに異常（行数が６行以外）があります。");
  EXPECT_TRUE(fs::is_empty(root_ / "out"));
}

TEST_F(HtmlExportCommand, AContinuousCalculationWritesEachPatternsPageAndBitmap) {
  fs::create_directories(root_ / "out");
  doc_->Session.Settings.Folders.HtmlDir = (root_ / "out").string();
  StageTemplates();
  platform::ScriptedModalDialogs dialogs;
  platform::ScriptedMessageBoxes boxes;
  dialogs.Queue(StartWithHtml());
  // Dialogs are answered in the order they were queued: the settings first, then this one.
  dialogs.Queue([](QDialog& dialog) { dialog.reject(); });  // the summary shown at the end
  window_->Calc().MnuBatchClc_Click();
  QElapsedTimer timer;
  timer.start();
  while (window_->Calc().Batch().Running() && timer.elapsed() < 120000) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
  }
  ASSERT_FALSE(window_->Calc().Batch().Running());
  int pages = 0;
  for (const auto& entry : fs::directory_iterator(root_ / "out")) {
    // The run writes its pages as .htm, while the button test chose .html itself.
    if (entry.path().extension() != ".htm") continue;
    ++pages;
    fs::path image = entry.path();
    image.replace_extension(".bmp");
    EXPECT_TRUE(fs::exists(image)) << image;
    const std::string text = HtmlFileText(entry.path());
    EXPECT_NE(text.find("<IMG SRC=\"" + image.filename().string() + "\">"), std::string::npos);
    EXPECT_NE(text.find("<TD>節点No</TD>"), std::string::npos);
  }
  // Without this count an empty folder would pass, as the loop would have checked nothing.
  EXPECT_GE(pages, 1);
}

}  // namespace
}  // namespace frame

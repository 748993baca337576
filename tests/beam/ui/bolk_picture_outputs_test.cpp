// The beam window's picture outputs and copies, driven headless with
// scripted dialogs over real files: the bitmap at the size of its dialog
// (the height following the width), the name every output proposes, the
// DXF file, the CAD drawing with the program's start, the copy of the
// results with all their columns, and the print without preview.

#include <gtest/gtest.h>

#include <QImage>
#include <algorithm>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <filesystem>
#include <sstream>
#include <string>

#include "beam/export/clip_data.h"
#include "common/textfile/text_file.h"
#include "common/ui/report/report_print.h"
#include "common/ui/picture_settings/bmp_size_dialog.h"
#include "platform/core/file_dialog.h"
#include "platform/core/process_start.h"
#include "platform/qt/clipboard.h"
#include "platform/qt/desktop.h"
#include "platform/qt/modal.h"
#include "tests/beam/ui/bolk_window_fixture.h"
#include "tests/support/test_paths.h"

namespace beam {
namespace {

// Drives the beam window's output buttons and copy commands by real clicks and checks both what
// the user was asked and what ended up on disk, on the clipboard or with the desktop. SetUp brings
// each test to the same state: the sample loaded, its current pattern named, results calculated
// and an empty target folder made. Scripted objects take the place of message boxes, file dialogs,
// modal dialogs, desktop, process start and printer. They must be constructed and given their
// answers before the click, because the click runs the whole output before it returns.
class BolkPictureOutputsTest : public BolkWindowTest {
 protected:
  void SetUp() override {
    BolkWindowTest::SetUp();
    ASSERT_TRUE(StartOnSample());
    // The name must be set before any output runs: the proposed file names are built from it, as
    // in "sample(LC1)".
    doc_->Model.Patterns.Rec[doc_->Model.Patterns.Current].Name = "LC1";
    platform::ScriptedMessageBoxes boxes;
    window_->Bar().BtnClc->click();
    // A fatal failure here keeps the test body from running, so no test starts without results.
    ASSERT_TRUE(doc_->Session.ResultShown);
    // Only "out" is made; the DXF test relies on the sibling folder "missing" not existing.
    fs::create_directories(Root() / "out");
  }

  // The size dialog answered with a width in pixels; the height it shows
  // then is kept in shownHeight.
  platform::ScriptedModalDialogs::Action PixelWidth(int w, std::string* shownHeight) {
    // Both values are captured by copy, but the string behind the pointer belongs to the caller
    // and must outlive the dialog. A null pointer skips the reading of the height.
    return [w, shownHeight](QDialog& d) {
      // The cast is unchecked, so this action may be queued only where the next modal dialog is
      // the size dialog.
      auto& size = static_cast<picture_settings::BmpSizeSet&>(d);
      size.OptBmpMode[1]->click();
      size.TxtW->setText(QString::number(w));
      // Read before OK, while the dialog is still open: the height has to follow the typed width
      // at once, not when the dialog is confirmed.
      if (shownHeight != nullptr) *shownHeight = size.TxtH->text().toStdString();
      size.BtnOK->click();
    };
  }
};

TEST_F(BolkPictureOutputsTest, BitmapIsThePictureAtTheWidthChosenAndItsHeightFollows) {
  const std::string path = (Root() / "out" / "sample(LC1).bmp").string();
  platform::ScriptedFileDialogs files;
  files.QueuePath(path);
  platform::ScriptedModalDialogs dialogs;
  std::string shownHeight;
  dialogs.Queue(PixelWidth(1200, &shownHeight));
  platform::ScriptedMessageBoxes boxes;
  // Yes to the closing question is what makes the desktop open the file, which is checked below.
  boxes.QueueAnswer(platform::MsgAnswer::Yes);
  platform::ScriptedDesktop desktop;
  ASSERT_TRUE(window_->Bar().BtnBmpOut->isEnabled());
  window_->Bar().BtnBmpOut->click();

  ASSERT_EQ(files.Requests().size(), 1u);
  EXPECT_EQ(files.Requests()[0].title, "BMP形式で保存");
  EXPECT_EQ(files.Requests()[0].fileName, "sample(LC1)");
  EXPECT_EQ(shownHeight, "288");  // Int(1200 / 4.1638)
  ASSERT_EQ(boxes.Shown().size(), 1u);
  EXPECT_EQ(boxes.Shown()[0].title, "BMP出力");
  EXPECT_EQ(boxes.Shown()[0].text, path + " に出力が完了しました．ファイルを開きますか？");
  EXPECT_EQ(desktop.Opened(), std::vector<std::string>{path});
  // The folder of the chosen path is remembered, without the file name.
  EXPECT_EQ(doc_->Session.Settings.Folders.BmpDir, (Root() / "out").string());
  const QImage written(QString::fromStdString(path));
  ASSERT_FALSE(written.isNull());
  // 1200 / 4.167 = 287.98.
  EXPECT_EQ(written.width(), 1200);
  EXPECT_EQ(written.height(), 288);
  // Both images are brought to one pixel format first, since QImage equality compares the format
  // as well as the pixels.
  const QImage expected = window_->PictureImage(1200, 288).convertToFormat(QImage::Format_RGB32);
  EXPECT_EQ(written.convertToFormat(QImage::Format_RGB32), expected);

  // The next output proposes the same name; a size dialog cancelled
  // writes nothing and says nothing.
  platform::ScriptedFileDialogs again;
  // This second script is made while the first is still alive, and the newer one receives the
  // request, so its list starts again at index 0.
  again.QueuePath((Root() / "out" / "other.bmp").string());
  platform::ScriptedModalDialogs cancelled;
  cancelled.Queue([](QDialog& d) { static_cast<picture_settings::BmpSizeSet&>(d).BtnCancel->click(); });
  // Drops the message of the first output, so that an empty list below speaks for the cancelled
  // one alone.
  boxes.Clear();
  window_->Bar().BtnBmpOut->click();
  EXPECT_EQ(again.Requests().at(0).fileName, "sample(LC1)");
  EXPECT_TRUE(boxes.Shown().empty());
  // The file dialog did return this path; choosing it must not create the file before the size is
  // confirmed.
  EXPECT_FALSE(fs::exists(Root() / "out" / "other.bmp"));
}

TEST_F(BolkPictureOutputsTest, ANameTheUserTypedIsProposedByTheNextOutputAndCancelChangesNothing) {
  platform::ScriptedFileDialogs files;
  // A cancelled dialog is still recorded as a request, which is why three are counted below for
  // two files written.
  files.QueueCancel();
  platform::ScriptedMessageBoxes boxes;
  window_->Bar().BtnCsvOut->click();
  EXPECT_TRUE(boxes.Shown().empty());

  files.QueuePath((Root() / "out" / "result.csv").string());
  boxes.QueueAnswer(platform::MsgAnswer::No);
  window_->Bar().BtnCsvOut->click();
  files.QueuePath((Root() / "out" / "drawing.dxf").string());
  window_->Bar().BtnDxfOut->click();
  ASSERT_EQ(files.Requests().size(), 3u);
  EXPECT_EQ(files.Requests()[0].fileName, "sample(LC1)");
  // Unchanged after the cancel. Only the accepted "result.csv" alters the proposal, and its stem
  // "result" appears in the third request.
  EXPECT_EQ(files.Requests()[1].fileName, "sample(LC1)");
  // The DXF proposes the name without the pattern's.
  EXPECT_EQ(files.Requests()[2].fileName, "result");
  EXPECT_EQ(files.Requests()[2].title, "DXF形式で保存");
  EXPECT_EQ(files.Requests()[2].filter, "DXFﾌｧｲﾙ(*.dxf)|*.dxf");
}

TEST_F(BolkPictureOutputsTest, HtmlPageIsWrittenWithThePictureBesideIt) {
  // The program folder's templates.
  for (const char* name : {"Bolk_HTML_SET.TXT", "Bolk_HTML_TABLE.TXT"}) {
    // Overwriting keeps the copy from failing when the folder already holds a template of that
    // name.
    fs::copy_file(fs::path(testsupport::ProgramDir()) / name, fs::path(doc_->Session.Paths.AppDir) / name,
                  fs::copy_options::overwrite_existing);
  }
  const std::string path = (Root() / "out" / "page.html").string();
  platform::ScriptedFileDialogs files;
  files.QueuePath(path);
  platform::ScriptedMessageBoxes boxes;
  // No leaves the page unopened, so this test needs no scripted desktop.
  boxes.QueueAnswer(platform::MsgAnswer::No);
  ASSERT_TRUE(window_->Bar().BtnHtmlOut->isEnabled());
  window_->Bar().BtnHtmlOut->click();
  ASSERT_EQ(files.Requests().size(), 1u);
  EXPECT_EQ(files.Requests()[0].title, "HTML形式で保存");
  EXPECT_EQ(files.Requests()[0].fileName, "sample(LC1)");
  ASSERT_EQ(boxes.Shown().size(), 1u);
  EXPECT_EQ(boxes.Shown()[0].title, "HTML出力");
  EXPECT_EQ(boxes.Shown()[0].text, path + " に出力が完了しました．ファイルを開きますか？");
  EXPECT_EQ(doc_->Session.Settings.Folders.HtmlDir, (Root() / "out").string());
  // The picture takes the page's name with its own extension, as the
  // screen shows it.
  const QImage picture(QString::fromStdString((Root() / "out" / "page.bmp").string()));
  ASSERT_FALSE(picture.isNull());
  // Compared with the picture as shown, not with one drawn at a chosen size: no size dialog is
  // queued for this output.
  EXPECT_EQ(picture.convertToFormat(QImage::Format_RGB32), window_->ShownPicture().convertToFormat(QImage::Format_RGB32));
  const std::vector<std::string> lines = textfile::ReadLines(path);
  // The tag names the picture without a folder, so the page finds it only while both lie side by
  // side.
  EXPECT_NE(std::find(lines.begin(), lines.end(), "<IMG SRC=\"page.bmp\">"), lines.end());

  // A table file the work folder holds with five fragments is refused
  // before the dialog.
  textfile::WriteLines((fs::path(doc_->Session.Paths.WorkDir) / "Bolk_HTML_TABLE.TXT").string(), {"a", "b", "c", "d", "e"});
  boxes.Clear();
  window_->Bar().BtnHtmlOut->click();
  // Still the one request of the first output, so the second click never reached the file dialog.
  EXPECT_EQ(files.Requests().size(), 1u);
  ASSERT_EQ(boxes.Shown().size(), 1u);
  EXPECT_EQ(boxes.Shown()[0].text, "HTML表設定ファイルに異常（行数が６行以外）があります。");
}

TEST_F(BolkPictureOutputsTest, DxfFileIsWrittenWholeWithItsMessage) {
  const std::string path = (Root() / "out" / "beam.dxf").string();
  platform::ScriptedFileDialogs files;
  files.QueuePath(path);
  // No answer is queued, because the DXF message only informs and does not offer to open the file.
  platform::ScriptedMessageBoxes boxes;
  window_->Bar().BtnDxfOut->click();
  ASSERT_EQ(boxes.Shown().size(), 1u);
  EXPECT_EQ(boxes.Shown()[0].title, "DXF出力");
  EXPECT_EQ(boxes.Shown()[0].text, path + " に出力が完了しました．");
  EXPECT_EQ(doc_->Session.Settings.Folders.DxfDir, (Root() / "out").string());
  const std::vector<std::string> lines = textfile::ReadLines(path);
  // Guards the front and back calls below, which are undefined on an empty list.
  ASSERT_GT(lines.size(), 8u);
  EXPECT_EQ(lines.front(), "  0");
  EXPECT_EQ(lines.back(), "EOF");
  // The beam's spans are lines on the beam's layer.
  int beamLines = 0;
  // Written as i + 3 < size because size - 3 would wrap round for a shorter list of unsigned
  // length.
  for (std::size_t i = 0; i + 3 < lines.size(); ++i) {
    // DXF alternates group codes and values: "LINE" at i is followed by a code at i + 1 and the
    // layer name at i + 2.
    if (lines[i] == "LINE" && lines[i + 2] == doc_->Session.Settings.LaySet.TxtLayer[0]) ++beamLines;
  }
  // Neighbouring nodes bound one span, so four nodes, for example, give three lines.
  EXPECT_EQ(beamLines, doc_->Model.Nodes.Count - 1);

  // A folder that cannot be written is reported.
  files.QueuePath((Root() / "missing" / "beam.dxf").string());
  boxes.Clear();
  window_->Bar().BtnDxfOut->click();
  ASSERT_EQ(boxes.Shown().size(), 1u);
  EXPECT_EQ(boxes.Shown()[0].text, "DXFファイルの出力に失敗しました．");
  EXPECT_EQ(boxes.Shown()[0].icon, platform::MsgIcon::Error);
}

TEST_F(BolkPictureOutputsTest, CadDrawingFileIsWrittenAndTheProgramStartedWithoutAShell) {
  EXPECT_FALSE(window_->Bar().BtnCadOut->isEnabled()) << "no CAD program chosen";
  doc_->Session.Paths.CadName = "はりCAD";
  doc_->Session.Paths.CadExe = "hari_cad";
  // The paths were set directly in the document, and the button takes up its new state only with
  // this redraw.
  window_->DspPicBolk();
  ASSERT_TRUE(window_->Bar().BtnCadOut->isEnabled());
  platform::ScriptedMessageBoxes boxes;
  boxes.QueueAnswer(platform::MsgAnswer::Ok);
  platform::ScriptedProcessStart starts;
  window_->Bar().BtnCadOut->click();
  // At least one, since only the first message, the question before drawing, is checked here.
  ASSERT_GE(boxes.Shown().size(), 1u);
  EXPECT_EQ(boxes.Shown()[0].title, "ＣＡＤ作図");
  // rfind with start 0 can match only at the beginning, so this tests the prefix and leaves the
  // rest of the text open.
  EXPECT_EQ(boxes.Shown()[0].text.rfind("はりCADに作図します．", 0), 0u);
  const fs::path drawing = fs::path(doc_->Session.Paths.WorkDir) / "PLOTWAY.DAT";
  const std::vector<std::string> lines = textfile::ReadLines(drawing.string());
  ASSERT_GT(lines.size(), 3u);
  EXPECT_EQ(lines[0], "LAYER");
  EXPECT_EQ(lines[1], doc_->Session.Settings.LaySet.TxtLayer[0]);
  ASSERT_EQ(starts.Requests().size(), 1u);
  // The bare program name is completed with the work folder, the same folder that receives the
  // drawing.
  EXPECT_EQ(starts.Requests()[0].program, (fs::path(doc_->Session.Paths.WorkDir) / "hari_cad").string());
  // The drawing's path is not handed over as an argument.
  EXPECT_TRUE(starts.Requests()[0].args.empty());
}

TEST_F(BolkPictureOutputsTest, ResultCopyCarriesEveryColumn) {
  platform::ScriptedMessageBoxes boxes;
  window_->Bar().BtnClipOut->click();
  ASSERT_EQ(boxes.Shown().size(), 1u);
  EXPECT_EQ(boxes.Shown()[0].title, "クリップコピー");
  EXPECT_EQ(boxes.Shown()[0].text, "計算結果をクリップボードにコピーしました．");
  const std::string text = platform::Clipboard::GetText();
  std::istringstream in(text);
  int rows = 0;
  for (std::string line; std::getline(in, line);) {
    // getline cuts at the line feed and leaves the carriage return of a CRLF ending, which is
    // removed here.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    std::size_t tabs = 0;
    for (char c : line) tabs += c == '\t';
    // Eleven tabs separate twelve columns; empty cells must keep their tabs for the count to hold.
    EXPECT_EQ(tabs, 11u) << line;
    ++rows;
  }
  // One line more than the result rows, and that extra line must have the full twelve columns too.
  EXPECT_EQ(rows, doc_->Model.Results.RowCount + 1);
}

TEST_F(BolkPictureOutputsTest, EachInputTableButTheLoadsSaysWhatItCopied) {
  struct Case {
    const char* command;
    const char* done;  // nullptr: no message
  };
  for (const Case& c : {Case{"node.copy", "節点・支持条件データをクリップボードにコピーしました．"},
                        Case{"move.copy", "可動節点条件データをクリップボードにコピーしました．"},
                        Case{"material.copy_names", "材料名称データをクリップボードにコピーしました．"},
                        Case{"pattern.copy", nullptr}}) {
    // Without this, text left by the previous command would satisfy the check for a non-empty
    // clipboard.
    platform::Clipboard::Clear();
    platform::ScriptedMessageBoxes boxes;
    window_->RunCommand(c.command);
    EXPECT_FALSE(platform::Clipboard::GetText().empty()) << c.command;
    if (c.done == nullptr) {
      EXPECT_TRUE(boxes.Shown().empty()) << c.command;
      // Skips the checks below, which would otherwise compare the message with a null text.
      continue;
    }
    ASSERT_EQ(boxes.Shown().size(), 1u) << c.command;
    EXPECT_EQ(boxes.Shown()[0].title, "クリップコピー");
    EXPECT_EQ(boxes.Shown()[0].text, c.done);
    EXPECT_EQ(boxes.Shown()[0].icon, platform::MsgIcon::Information);
  }
}

TEST_F(BolkPictureOutputsTest, MaterialListIsANewWorkbookOpenedByTheDesktop) {
  platform::ScriptedMessageBoxes boxes;
  boxes.QueueAnswer(platform::MsgAnswer::Cancel);
  platform::ScriptedDesktop desktop;
  window_->RunCommand("material.list_xlsx");
  ASSERT_EQ(boxes.Shown().size(), 1u);
  EXPECT_EQ(boxes.Shown()[0].title, "材料一覧表エクセル出力");
  EXPECT_EQ(boxes.Shown()[0].text, "材料一覧表をエクセルに出力してもよろしいですか？");
  // Cancel must stop the command before a workbook is opened.
  EXPECT_TRUE(desktop.Opened().empty());

  // Restarts the count, so the single message expected at the end is the second run's question.
  boxes.Clear();
  boxes.QueueAnswer(platform::MsgAnswer::Ok);
  window_->RunCommand("material.list_xlsx");
  ASSERT_EQ(desktop.Opened().size(), 1u);
  const fs::path book(desktop.Opened()[0]);
  EXPECT_TRUE(fs::exists(book));
  EXPECT_EQ(book.parent_path(), fs::path(doc_->Session.Paths.WorkDir));
  // Only the beginning of the name is fixed here; what follows the underscore is left open.
  EXPECT_EQ(book.filename().string().rfind("材料一覧表_", 0), 0u);
  EXPECT_EQ(boxes.Shown().size(), 1u) << "no failure";
}

TEST_F(BolkPictureOutputsTest, PrintAsksFirstAndCancelPrintsNothing) {
  ASSERT_TRUE(window_->Bar().BtnPrintOut->isEnabled());
  // Must stand before the click, so that a job started by mistake would be counted here.
  const report::ScriptedPrintOutput output((fs::path(doc_->Session.Paths.WorkDir) / "printed.pdf").string());
  platform::ScriptedMessageBoxes boxes;
  boxes.QueueAnswer(platform::MsgAnswer::Cancel);
  // Kept to show that a cancelled print leaves the stored job name as it was.
  const std::string job = doc_->Session.Settings.PreView.PrintJobName;
  window_->Bar().BtnPrintOut->click();
  ASSERT_EQ(boxes.Shown().size(), 1u);
  EXPECT_EQ(boxes.Shown()[0].title, "印刷実行");
  // Searched for rather than compared whole, since the words before this phrase are not fixed by
  // the test.
  EXPECT_NE(boxes.Shown()[0].text.find("で印刷を実行してもよろしいですか？"), std::string::npos);
  EXPECT_EQ(doc_->Session.Settings.PreView.PrintJobName, job);
  EXPECT_EQ(output.Jobs(), 0);
}

}  // namespace
}  // namespace beam

// The mode window driven headless as a user drives it: started on the
// frame sample's exchange file, calculated off the window's thread, the
// critical damping kept apart from the modes shown, the damping record on
// the clipboard as the response program reads it, the result saved and
// opened again (a damaged file changing nothing), the commands without a
// structure, every declared button running its command, and the film of a
// mode decoded by ffprobe.

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QRadioButton>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <numbers>

#include "common/basic/number_text.h"
#include "common/basic/seq_file.h"
#include "common/format/number_format.h"
#include "common/report/header_line.h"
#include "common/sections/section_library_lists.h"
#include "common/textfile/text_file.h"
#include "common/ui/avi_dialogs.h"
#include "common/ui/report/report_settings_panel.h"
#include "common/xlsx/sheet_book.h"
#include "frame/document/frame_doc.h"
#include "frame/files/model_files.h"
#include "frame/files/vib_exchange_file.h"
#include "platform/core/environment.h"
#include "platform/core/file_dialog.h"
#include "platform/core/message_box.h"
#include "platform/qt/clipboard.h"
#include "platform/qt/desktop.h"
#include "platform/qt/modal.h"
#include "tests/support/golden_file.h"
#include "tests/support/print_refusal.h"
#include "tests/support/temp_folder.h"
#include "tests/support/test_paths.h"
#include "tests/support/tool_run.h"
#include "tests/support/user_input.h"
#include "vibration/mode_engine/damping.h"
#include "tests/vibration/ui/mode/mode_window_fixture.h"
#include "vibration/mode_files/mode_report_data.h"
#include "vibration/mode_files/mode_settings_file.h"
#include "vibration/mode_outputs/mode_outputs.h"
#include "vibration/ui/mode/mode_window.h"
#include "vibration/ui/picture/vib_img_set_dialog.h"
#include "common/ui/report/report_render.h"
#include <QCheckBox>

namespace vibration::mode {
namespace {

namespace fs = std::filesystem;

std::string Trimmed(std::string t) {
  while (!t.empty() && t.front() == ' ') t.erase(t.begin());
  return t;
}

class ModeWindowTest : public modetest::ModeWindowBase {};

TEST_F(ModeWindowTest, StartsOnTheExchangeFileAndCalculatesOffTheWindowThread) {
  StageExchange();
  QxMode12& w = Start();
  ASSERT_TRUE(doc_->Model.HasStructure);
  EXPECT_TRUE(Get<QPushButton>("BtnClc")->isEnabled());
  EXPECT_FALSE(w.TabMain->isTabEnabled(1));
  EXPECT_FALSE(Get<QPushButton>("BtnSave")->isEnabled());
  EXPECT_FALSE(doc_->Session.Flags.Unsaved);
  EXPECT_TRUE(w.Picture().Geometry().Drawn);
  EXPECT_TRUE(w.Picture().Geometry().ShapePic.empty());

  Get<QPushButton>("BtnClc")->click();  // on a thread of its own behind the run's window
  ASSERT_TRUE(doc_->Session.Flags.Present);
  EXPECT_TRUE(doc_->Session.Flags.Unsaved);
  EXPECT_TRUE(w.TabMain->isTabEnabled(1));
  EXPECT_EQ(w.TabMain->currentIndex(), 1) << "the result page is shown after Calculate";
  // The run's files in the work folder: the solver input, the matrix file
  // the report names as its input, the report.
  const vibration::VibWorkFiles& files = doc_->Session.WorkFiles;
  for (const std::string& f : {files.SolverInput, files.MatrixEcho, files.Report}) EXPECT_TRUE(fs::exists(f)) << f;
  EXPECT_EQ(textfile::ReadLines(files.SolverInput).at(0), "\"VORMIND立体構造データ\"");
  EXPECT_NE(textfile::ReadTextFile(files.Report).find("\"" + files.MatrixEcho + "\""), std::string::npos);
  const std::vector<std::string> matrix = textfile::ReadLines(files.MatrixEcho);
  EXPECT_EQ(matrix.at(0), "\"［Rezadi3V構造ﾌｧｲﾙ］\",\"\"");
  EXPECT_NE(std::find(matrix.begin(), matrix.end(), "\"＜Ｍ行列（質量マトリックス）＞行番号、対角要素\""), matrix.end());
  const ModeResults& m = doc_->Model.Modes;
  ASSERT_EQ(m.Count, 3);
  for (int i = 1; i <= 3; ++i) {
    EXPECT_EQ(Text(platform::IndexedName("LblFreq", i).c_str()),
              format::FormatSig(m.Freq[static_cast<std::size_t>(i)], 4));
    if (i > 1) {
      EXPECT_LE(m.Freq[static_cast<std::size_t>(i - 1)], m.Freq[static_cast<std::size_t>(i)]);
    }
  }
  EXPECT_EQ(Text("LblFreq(4)"), "");
  EXPECT_FALSE(Get<QWidget>("OptMode(4)")->isEnabled());
  EXPECT_FALSE(w.Picture().Geometry().ShapeElems.empty());
  EXPECT_TRUE(Get<QPushButton>("BtnSave")->isEnabled());

  // Another mode and the anti-phase redraw the shape; a condition change
  // drops the results.
  Get<QRadioButton>("OptMode(2)")->click();
  EXPECT_EQ(doc_->View.SelectedMode, 2);
  Get<QRadioButton>("OptDisp(1)")->click();
  EXPECT_EQ(doc_->View.Sign, -1);
  Get<QLineEdit>("TxtDampMass")->setText("0.5");
  EXPECT_FALSE(doc_->Session.Flags.Present);
  EXPECT_FALSE(w.TabMain->isTabEnabled(1));
  EXPECT_TRUE(w.Picture().Geometry().ShapePic.empty());
}

// Ten modes asked for fill the list to its last row; the last mode chosen
// by a click is drawn with its own caption, and mode 11 never appears.
TEST_F(ModeWindowTest, TheLastModeFillsTheListsLastRowAndIsDrawn) {
  StageExchange();
  QxMode12& w = Start();
  w.Cmds().RunInline = true;
  testsupport::ChooseInDropDown(Get<QComboBox>("ComboClcMode"), 9);
  w.RunCommand("calc.run");
  ASSERT_TRUE(doc_->Session.Flags.Present);
  const ModeResults& m = doc_->Model.Modes;
  ASSERT_EQ(m.Count, 10);
  const std::int16_t digits = doc_->Session.Settings.SignificantDigits;
  for (int i = 1; i <= 10; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(Text(platform::IndexedName("LblFreq", i).c_str()), format::FormatSig(m.Freq[static_cast<std::size_t>(i)], digits));
    EXPECT_EQ(Text(platform::IndexedName("LblCycle", i).c_str()), format::FormatSig(m.Period[static_cast<std::size_t>(i)], digits));
    EXPECT_TRUE(Get<QWidget>(platform::IndexedName("OptMode", i).c_str())->isEnabled());
    EXPECT_GT(m.Freq[static_cast<std::size_t>(i)], 0);
    if (i > 1) {
      EXPECT_LE(m.Freq[static_cast<std::size_t>(i - 1)], m.Freq[static_cast<std::size_t>(i)]);
    }
  }
  EXPECT_ANY_THROW(window_->Control("OptMode(11)")) << "the list has ten rows";

  Get<QRadioButton>("OptMode(9)")->click();
  ASSERT_FALSE(w.Picture().Geometry().ShapePic.empty());
  const auto ninth = w.Picture().Geometry().ShapePic;
  Get<QRadioButton>("OptMode(10)")->click();
  EXPECT_EQ(doc_->View.SelectedMode, 10);
  EXPECT_EQ(w.Picture().Caption(), "振動モードNo10 (" + Trimmed(Text("LblFreq(10)")) + "Hz)");
  ASSERT_FALSE(w.Picture().Geometry().ShapePic.empty()) << "the last mode drawn";
  EXPECT_NE(w.Picture().Geometry().ShapePic, ninth) << "its own shape, not the mode before";
}

// A print with no printer to print on (none named, or one the system does
// not have) is refused before anything is asked, over the window.
TEST_F(ModeWindowTest, APrintWithoutAPrinterIsRefusedBeforeAnythingIsAsked) {
  QxMode12& w = StartCalculated();
  testsupport::ExpectAPrintWithoutAPrinterRefused(
      w, [&w](const std::string& printer) { w.Outputs().Report().PrinterName = printer; },
      [&w] { w.RunCommand("output.print"); });
}

TEST_F(ModeWindowTest, WithoutAStructureTheCommandsSayWhyAndTheWindowStays) {
  QxMode12& w = Start("");
  EXPECT_FALSE(doc_->Model.HasStructure);
  platform::ScriptedMessageBoxes boxes;
  for (const char* id : {"calc.run", "damp.critical"}) {
    boxes.Clear();
    EXPECT_TRUE(w.RunCommand(id));
    ASSERT_EQ(boxes.Shown().size(), 1u) << id;
    EXPECT_EQ(boxes.Shown()[0].text, kNoStructureMessage);
  }
  EXPECT_TRUE(w.isVisible());
  EXPECT_FALSE(doc_->Session.Flags.Present);
}

TEST_F(ModeWindowTest, CriticalDampingKeepsTheModesShownAndFeedsTheDampingRecord) {
  QxMode12& w = StartCalculated();
  ASSERT_TRUE(doc_->Session.Flags.Present);
  const std::vector<double> freq = doc_->Model.Modes.Freq;
  const std::string label1 = Text("LblFreq(1)");

  Get<QPushButton>("BtnCrDamp")->click();
  ASSERT_TRUE(doc_->Model.Critical && doc_->Model.Critical->Damping.Found);
  const CriticalDamping& cr = doc_->Model.Critical->Damping;
  EXPECT_EQ(Text("LblCrDampMass"), cr.MassText);
  EXPECT_EQ(Text("LblCrDampStiff"), cr.StiffText);
  // The critical run solved into its own tables: the list and the modes stay.
  EXPECT_TRUE(doc_->Session.Flags.Present);
  EXPECT_EQ(doc_->Model.Modes.Freq, freq);
  EXPECT_EQ(Text("LblFreq(1)"), label1);
  EXPECT_NEAR(cr.Omega1, 2 * M_PI * doc_->Model.Critical->Modes.Freq[1], 1e-9 * cr.Omega1);
  EXPECT_TRUE(Get<QPushButton>("BtnDampRate")->isEnabled());

  Get<QLineEdit>("TxtDampMassRate")->setText("5");
  Get<QLineEdit>("TxtDampStiffRate")->setText("2");
  Get<QPushButton>("BtnDampRate")->click();
  EXPECT_EQ(Get<QLineEdit>("TxtDampMass")->text().toStdString(), DampingCoefText("5", cr.MassText));
  EXPECT_EQ(Get<QLineEdit>("TxtDampStiff")->text().toStdString(), DampingCoefText("2", cr.StiffText));
  EXPECT_FALSE(doc_->Session.Flags.Present);  // new coefficients are new conditions

  platform::ScriptedMessageBoxes boxes;
  Get<QPushButton>("BtnDampCopy")->click();
  ASSERT_EQ(boxes.Shown().size(), 1u);
  EXPECT_EQ(boxes.Shown()[0].text, kDampCopyMessage);
  EXPECT_EQ(w.focusWidget(), Get<QWidget>("Pic1")) << "the picture has the focus after the copy";
  const PastedDamping pasted = ReadDampingRecord(platform::Clipboard::GetText());
  ASSERT_TRUE(pasted.Recognised);
  EXPECT_DOUBLE_EQ(pasted.Mass, basic::Val(Get<QLineEdit>("TxtDampMass")->text().toStdString()));
  EXPECT_DOUBLE_EQ(pasted.Stiff, basic::Val(Get<QLineEdit>("TxtDampStiff")->text().toStdString()));
  EXPECT_DOUBLE_EQ(pasted.CrMass, cr.MassCoef);
  EXPECT_DOUBLE_EQ(pasted.CrStiff, cr.StiffCoef);
}

TEST_F(ModeWindowTest, SavedResultOpensAgainAndADamagedOneChangesNothing) {
  const std::string exchange = StageExchange();
  const std::string saved = Data("portal.ZM12").string();
  std::vector<double> freq;
  std::vector<std::string> savedExchange, savedReport;
  {
    QxMode12& w = Start();
    w.Cmds().RunInline = true;
    Get<QComboBox>("ComboSeido")->setCurrentIndex(3);
    w.Conditions_().ComboSeido_Click();
    w.RunCommand("calc.run");
    ASSERT_TRUE(doc_->Session.Flags.Present);
    freq = doc_->Model.Modes.Freq;
    EXPECT_EQ(w.windowTitle().toStdString(), "ゼンク12－動解析 振動モード解析");
    platform::ScriptedFileDialogs files;
    {
      // Unsaved results are not read over without the user's word.
      platform::ScriptedMessageBoxes boxes;
      boxes.QueueAnswer(platform::MsgAnswer::Cancel);
      Get<QPushButton>("BtnRead")->click();
      ASSERT_EQ(boxes.Shown().size(), 1u);
      EXPECT_EQ(boxes.Shown()[0].text, "現計算結果は未保存ですが既存計算結果を読み込んでもよろしいですか？");
      EXPECT_EQ(boxes.Shown()[0].title, "既存計算結果を開く");
      EXPECT_TRUE(files.Requests().empty());
    }
    files.QueuePath(saved);
    platform::ScriptedMessageBoxes boxes;
    Get<QPushButton>("BtnSave")->click();
    ASSERT_EQ(boxes.Shown().size(), 1u);
    EXPECT_EQ(boxes.Shown()[0].text, saved + "にデータを保存しました．");
    EXPECT_EQ(boxes.Shown()[0].title, "現データ保存");
    ASSERT_EQ(files.Requests().size(), 1u);
    EXPECT_EQ(files.Requests()[0].title, "現計算結果を保存する");
    EXPECT_FALSE(doc_->Session.Flags.Unsaved);
    ASSERT_TRUE(fs::exists(saved));
    EXPECT_EQ(w.windowTitle().toStdString(), "ゼンク12－動解析 振動モード解析 - [portal.ZM12]");
    savedExchange = doc_->Model.ExchangeLines;
    savedReport = doc_->Model.ReportLines;
  }
  // Another structure handed over since, and no report of this process:
  // opening the result makes its structure and report the work folder's.
  textfile::WriteLines(exchange, {"VORMIND_VIBDATA_READ"});
  fs::remove(doc_->Session.WorkFiles.Report);
  QxMode12& w = Start(saved);  // the command line names a saved result
  ASSERT_TRUE(doc_->Session.Flags.Present);
  EXPECT_EQ(w.windowTitle().toStdString(), "ゼンク12－動解析 振動モード解析 - [portal.ZM12]");
  EXPECT_EQ(doc_->Model.Modes.Freq, freq);
  EXPECT_EQ(Get<QComboBox>("ComboSeido")->currentText().toStdString(), "高");
  EXPECT_EQ(Get<QLineEdit>("TxtBunkatu")->text().toStdString(), "8");
  EXPECT_FALSE(doc_->Session.Flags.Unsaved);
  EXPECT_FALSE(w.Picture().Geometry().ShapeElems.empty());
  EXPECT_EQ(w.TabMain->currentIndex(), 1);
  EXPECT_EQ(textfile::ReadLines(exchange), savedExchange);
  EXPECT_EQ(textfile::ReadLines(doc_->Session.WorkFiles.Report), savedReport);

  // A file cut short before its report is refused whole.
  std::vector<std::string> lines = textfile::ReadLines(saved);
  lines.resize(lines.size() / 3);
  const std::string damaged = Data("damaged.ZM12").string();
  textfile::WriteLines(damaged, lines);
  platform::ScriptedFileDialogs files;
  files.QueuePath(damaged);
  platform::ScriptedMessageBoxes boxes;
  Get<QPushButton>("BtnRead")->click();
  ASSERT_EQ(boxes.Shown().size(), 1u);
  EXPECT_EQ(boxes.Shown()[0].text.rfind("既存計算結果の読込に失敗しました．\r\n", 0), 0u) << boxes.Shown()[0].text;
  EXPECT_EQ(boxes.Shown()[0].title, "既存計算結果の読込");
  EXPECT_EQ(doc_->Model.Modes.Freq, freq);
  EXPECT_EQ(doc_->Session.ResultPath, saved);
  EXPECT_TRUE(doc_->Session.Flags.Present);
  EXPECT_EQ(textfile::ReadLines(exchange), savedExchange) << "a refused file rewrites nothing";
}

// A result opened again after the process that saved it has ended (its
// work files removed, as they are at its end): the report rewritten into
// the work folder names this process's matrix file, which the opening
// wrote again from the result, byte for byte the file the calculation
// wrote.
TEST_F(ModeWindowTest, AReopenedResultsReportNamesTheMatrixFileItWrote) {
  StageExchange();
  const std::string saved = Data("portal.ZM12").string();
  std::string matrixBytes;
  std::vector<std::string> savedReport;
  {
    QxMode12& w = Start();
    w.Cmds().RunInline = true;
    platform::ScriptedMessageBoxes boxes;
    Get<QLineEdit>("TxtDampMass")->setText("0.5");  // a damped problem: the file ends with its coefficients
    w.RunCommand("calc.run");
    ASSERT_TRUE(doc_->Session.Flags.Present);
    ASSERT_TRUE(w.Cmds().SaveResultFile(saved));
    matrixBytes = testsupport::FileBytes(doc_->Session.WorkFiles.MatrixEcho);
    ASSERT_FALSE(matrixBytes.empty());
    savedReport = doc_->Model.ReportLines;
    RemoveOwnWorkFiles(doc_->Session.WorkFiles);
  }
  processId_ = 0x5151;
  Start(saved);
  ASSERT_TRUE(doc_->Session.Flags.Present);
  const VibWorkFiles& files = doc_->Session.WorkFiles;
  const std::vector<std::string> report = textfile::ReadLines(files.Report);
  ASSERT_EQ(report.size(), savedReport.size());
  EXPECT_EQ(report[2], "\"［入力データファイル］\",\"" + files.MatrixEcho + "\"");
  EXPECT_NE(savedReport[2], report[2]);
  ASSERT_TRUE(fs::is_regular_file(files.MatrixEcho));
  EXPECT_EQ(testsupport::FileBytes(files.MatrixEcho), matrixBytes);
  for (std::size_t i = 0; i < report.size(); ++i) {
    if (i == 2) continue;
    ASSERT_EQ(report[i], savedReport[i]) << "line " << i + 1;
  }
  EXPECT_EQ(doc_->Model.ReportLines, savedReport) << "the result keeps its report as it was read";

  // Saved again, the file is the one that was opened, byte for byte, and
  // so after another opening and saving.
  platform::ScriptedMessageBoxes saves;
  const std::string again = Data("portal-again.ZM12").string();
  ASSERT_TRUE(window_->Cmds().SaveResultFile(again));
  EXPECT_EQ(testsupport::FileBytes(again), testsupport::FileBytes(saved));
  processId_ = 0x5252;
  Start(again);
  ASSERT_TRUE(doc_->Session.Flags.Present);
  const std::string third = Data("portal-third.ZM12").string();
  ASSERT_TRUE(window_->Cmds().SaveResultFile(third));
  EXPECT_EQ(testsupport::FileBytes(third), testsupport::FileBytes(saved));
}

// EXL's workbooks in the work folder outlive the window (the desktop may
// still show them) and go at the program's next start.
// The workbooks the result text was pasted into go at the next start, as
// the program left them; one the user saved in place in its spreadsheet is
// the user's and stays, with what the user saved.
TEST_F(ModeWindowTest, TheUntouchedWorkbooksGoAtTheNextStartAndAnEditedOneStays) {
  processId_ = 0x7FFFFF00;  // no process has it once this window is gone
  ASSERT_FALSE(platform::ProcessRuns(processId_));
  StartCalculated();
  ASSERT_TRUE(doc_->Session.Flags.Present);
  std::vector<std::string> books;
  {
    platform::ScriptedDesktop desktop;
    platform::ScriptedMessageBoxes boxes;
    Get<QPushButton>("BtnExcelOut")->click();
    Get<QPushButton>("BtnExcelOut")->click();
    ASSERT_EQ(desktop.Opened().size(), 2u);
    EXPECT_TRUE(boxes.Shown().empty());
    books = desktop.Opened();
  }
  EXPECT_NE(books[0], books[1]) << "one more workbook at every click";
  RemoveOwnWorkFiles(doc_->Session.WorkFiles);  // as the program ends
  for (const std::string& b : books) EXPECT_TRUE(fs::is_regular_file(b)) << b;
  // The second saved in place after an edit: more bytes, a later time.
  std::ofstream(books[1], std::ios::app) << "edited";
  fs::last_write_time(books[1], fs::last_write_time(books[1]) + std::chrono::seconds(5));
  const std::string edited = textfile::ReadFileBytes(books[1]);
  processId_ = 0x2C;
  Start();
  EXPECT_FALSE(fs::exists(books[0])) << "as the program wrote it";
  ASSERT_TRUE(fs::is_regular_file(books[1])) << "the user's";
  EXPECT_EQ(textfile::ReadFileBytes(books[1]), edited);
}

// Without a spreadsheet program the desktop opens nothing, and a desktop
// without an opener opens nothing either: the paste says so and names the
// workbook it wrote, which stays in the work folder, at later starts too.
TEST_F(ModeWindowTest, WithoutASpreadsheetProgramThePasteNamesTheWorkbook) {
  processId_ = 0x7FFFFF00;  // no process has it once this window is gone
  ASSERT_FALSE(platform::ProcessRuns(processId_));
  QxMode12& w = StartCalculated();
  platform::ScriptedDesktop desktop;
  desktop.SetHasProgram(false);
  platform::ScriptedMessageBoxes boxes;
  w.RunCommand("output.excel");
  EXPECT_TRUE(desktop.Opened().empty());
  ASSERT_EQ(boxes.Shown().size(), 1u);
  EXPECT_EQ(boxes.Shown()[0].title, "エクセルへ貼り付け");
  const std::string& text = boxes.Shown()[0].text;
  const std::string lead = "ブックを開く表計算ソフトが見つからないため、貼り付けたブックを開けませんでした．\r\n"
                           "ブックは次のファイルに保存されています：\r\n";
  ASSERT_EQ(text.rfind(lead, 0), 0u) << text;
  const fs::path book = text.substr(lead.size());
  EXPECT_EQ(book.parent_path(), fs::path(doc_->Session.WorkFolder));
  EXPECT_TRUE(xlsx::IsSheetBookName(book.filename().string())) << book;
  EXPECT_TRUE(fs::is_regular_file(book));
  // A desktop that has a program but refuses the file: the paste's failure
  // and the file.
  desktop.SetHasProgram(true);
  desktop.SetResult(false);
  boxes.Clear();
  w.RunCommand("output.excel");
  ASSERT_EQ(boxes.Shown().size(), 1u);
  const std::string lead2 = "貼り付けたブックは次のファイルに書き込みましたが、デスクトップでこのファイルを開けませんでした．\r\n";
  const std::string& text2 = boxes.Shown()[0].text;
  ASSERT_EQ(text2.rfind(lead2 + doc_->Session.WorkFolder + "/", 0), 0u) << text2;
  const fs::path book2 = text2.substr(lead2.size(), text2.find("\r\n", lead2.size()) - lead2.size());
  EXPECT_TRUE(fs::is_regular_file(book2)) << book2;
  ASSERT_EQ(desktop.Opened().size(), 1u);
  EXPECT_EQ(fs::path(desktop.Opened()[0]), book2);

  // Both books were named to the user as kept: a later start of the
  // program leaves them where they are.
  RemoveOwnWorkFiles(doc_->Session.WorkFiles);  // as the program ends
  processId_ = 0x2D;
  Start();
  EXPECT_TRUE(fs::is_regular_file(book));
  EXPECT_TRUE(fs::is_regular_file(book2));
}

// What the writer of a file says when it cannot write there: the file and
// the system's reason.
std::string WriteRefusal(const std::string& path) {
  try {
    textfile::WriteLines(path, {"x"});
  } catch (const textfile::FileError& e) {
    EXPECT_FALSE(e.Reason().empty()) << e.what();
    return e.what();
  }
  ADD_FAILURE() << path << " was written";
  return "";
}

// A save that cannot write its file says which file and why, for the
// result, the settings and each output. A read-only folder stops no root:
// the file is asked for below a regular file, and the settings file's
// place is taken by a folder.
TEST_F(ModeWindowTest, EveryFailedSaveNamesTheFileAndWhy) {
  QxMode12& w = StartCalculated();
  std::ofstream(Data("ファイル")) << "x";
  const std::string under = Data("ファイル").string();
  struct Case {
    const char* Command;
    std::string Path;
    const char* Title;
    const char* Failure;
  };
  const Case cases[] = {
      {"file.save", under + "/結果.ZM12", "現計算結果の保存", "計算結果の保存に失敗しました．"},
      {"output.csv", under + "/表.csv", "CSV出力", "CSV出力に失敗しました．"},
      {"output.bmp", under + "/図.bmp", "BMPイメージ出力", "BMP出力に失敗しました．"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Command);
    const std::string refusal = WriteRefusal(c.Path);
    platform::ScriptedMessageBoxes boxes;
    platform::ScriptedFileDialogs files;
    files.QueuePath(c.Path);
    w.RunCommand(c.Command);
    ASSERT_EQ(boxes.Shown().size(), 1u);
    EXPECT_EQ(boxes.Shown()[0].title, c.Title);
    EXPECT_EQ(boxes.Shown()[0].text, std::string(c.Failure) + "\r\n" + refusal);
  }
  EXPECT_TRUE(doc_->Session.Flags.Unsaved) << "a result that could not be saved is not saved";
  // The settings file, whose place a folder takes.
  const fs::path settings = fs::path(doc_->Session.WorkFolder) / kModeSettingsFileName;
  fs::remove(settings);
  fs::create_directories(settings / "sub");
  platform::ScriptedMessageBoxes boxes;
  w.SaveSettings();
  ASSERT_EQ(boxes.Shown().size(), 1u);
  const std::string& text = boxes.Shown()[0].text;
  EXPECT_NE(text.find("（" + settings.string() + "）を保存できませんでした。"), std::string::npos) << text;
  const std::size_t cause = text.find("\r\n");
  ASSERT_NE(cause, std::string::npos) << text;
  EXPECT_NE(text.find(settings.string(), cause), std::string::npos) << "the cause names the file: " << text;
}

// Every output's rows of the modes, against the frequencies and periods the
// test works out from the eigenvalues of the modes shown (f = √λ / 2π,
// T = 1 / f): a frequency and its period in each other's place, or one
// mode's in another's row, fails in every format.
TEST_F(ModeWindowTest, TheModeRowsOfEveryOutputAreTheModesShown) {
  StartCalculated();
  const ModeResults& m = doc_->Model.Modes;
  ASSERT_GE(m.Count, 2);
  const ModeOutputValues v = window_->Outputs().OutputValues();
  const std::int16_t digits = v.SignificantDigits;
  const auto has = [](const std::vector<std::string>& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
  };
  const std::vector<std::string> csv = ModeCsv(v).Lines();
  const ModeReportData report =
      MakeModeReportData(v, doc_->Model.Structure.NodeCount, 10, 10, [](std::string_view t) { return 2.0 * t.size(); });
  std::vector<std::string> text;
  {
    const std::string t = ModeResultText(v);
    for (std::size_t at = 0, end; (end = t.find("\r\n", at)) != std::string::npos; at = end + 2) text.push_back(t.substr(at, end - at));
  }
  const html::HtmlTableParts parts{{"<TABLE>", "<TR>", "<TD>", "</TD>", "</TR>", "</TABLE>"}};
  const std::vector<std::string> page = ModeHtmlLines(v, {"TABLE_振動モードデータ"}, parts, "a.bmp");
  for (int k = 1; k <= m.Count; ++k) {
    const double lambda = m.Lambda[static_cast<std::size_t>(k)];
    const double f = std::sqrt(lambda) / (2 * std::numbers::pi);
    const std::string freq = format::FormatSig(f, digits), period = format::FormatSig(1 / f, digits);
    ASSERT_NE(freq, period);
    const std::string no = std::to_string(k);
    EXPECT_TRUE(has(csv, "\" " + no + "\",\"" + freq + "\",\"" + period + "\"")) << k;
    EXPECT_TRUE(has(report.Lines, "\"" + no + "\",\"" + freq + "\",\"" + period + "\"")) << k;
    EXPECT_TRUE(has(text, " " + no + "\t" + freq + "\t" + period)) << k;
    const auto row = std::find(page.begin(), page.end(), "<TD> " + no + "</TD>");
    ASSERT_NE(row, page.end()) << k;
    ASSERT_LT(row + 2, page.end());
    EXPECT_EQ(*(row + 1), "<TD>" + freq + "</TD>") << k;
    EXPECT_EQ(*(row + 2), "<TD>" + period + "</TD>") << k;
  }
}

TEST_F(ModeWindowTest, TheAccuracyOfTheSettingsAndOfASavedResult) {
  StageExchange();
  // The start-up: a saved accuracy the list does not hold chooses "低" and
  // 2 divisions; "任意" comes back with its count.
  const struct {
    const char* Name;
    int Divisions;
    const char* Chosen;
    const char* Box;
  } starts[] = {{"超高", 12, "低", "2"}, {"任意", 6, "任意", "6"}, {"高", 3, "高", "8"}};
  const std::string settings = (Work() / kModeSettingsFileName).string();
  for (const auto& c : starts) {
    ModeSettings s = DefaultModeSettings(Work().string(), 28800, 16200);
    s.AccuracyName = c.Name;
    s.Divisions = static_cast<std::int16_t>(c.Divisions);
    ASSERT_TRUE(SaveModeSettings(settings, s).Ok);
    QxMode12& w = Start();
    EXPECT_EQ(Get<QComboBox>("ComboSeido")->currentText().toStdString(), c.Chosen) << c.Name;
    EXPECT_EQ(Get<QLineEdit>("TxtBunkatu")->text().toStdString(), c.Box) << c.Name;
    EXPECT_EQ(w.Conditions().Divisions, basic::Val(c.Box)) << c.Name;
  }
  fs::remove(settings);

  // A result saved under "任意" with 6 divisions, and the same file with an
  // accuracy name the list does not hold.
  const std::string saved = Data("any6.ZM12").string();
  int modeCount = 0;
  {
    QxMode12& w = Start();
    w.Cmds().RunInline = true;
    Get<QComboBox>("ComboSeido")->setCurrentIndex(4);
    w.Conditions_().ComboSeido_Click();
    Get<QLineEdit>("TxtBunkatu")->setText("6");
    Get<QComboBox>("ComboClcMode")->setCurrentIndex(4);
    w.RunCommand("calc.run");
    ASSERT_TRUE(doc_->Session.Flags.Present);
    modeCount = doc_->Model.Modes.Count;
    ASSERT_EQ(modeCount, 5);
    platform::ScriptedMessageBoxes boxes;
    ASSERT_TRUE(w.Cmds().SaveResultFile(saved));
  }
  std::vector<std::string> lines = textfile::ReadLines(saved);
  ASSERT_EQ(lines[3], "\"計算精度\",\"任意\",\"精度係数\",6");
  lines[3] = "\"計算精度\",\"超高\",\"精度係数\",6";
  const std::string unknown = Data("unknown6.ZM12").string();
  textfile::WriteLines(unknown, lines);
  const struct {
    std::string Path;
    const char* Chosen;
    const char* Name;
  } opens[] = {{saved, "任意", "任意"}, {unknown, "標準", "超高"}};
  for (const auto& c : opens) {
    QxMode12& w = Start();
    // The list of the mode count follows the result's modes, all read.
    EXPECT_EQ(Get<QComboBox>("ComboClcMode")->currentText().toStdString(), "3");
    Get<QComboBox>("ComboSeido")->setCurrentIndex(2);
    w.Conditions_().ComboSeido_Click();
    platform::ScriptedMessageBoxes boxes;
    ASSERT_TRUE(w.Cmds().ReadResultFile(c.Path)) << c.Path;
    EXPECT_EQ(doc_->Model.Modes.Count, modeCount) << c.Path;
    EXPECT_EQ(Get<QComboBox>("ComboClcMode")->currentText().toStdString(), std::to_string(modeCount)) << c.Path;
    EXPECT_EQ(Get<QComboBox>("ComboSeido")->currentText().toStdString(), c.Chosen) << c.Path;
    // The model the report was computed on, and the conditions the outputs
    // and the next Calculate take, are the result's.
    EXPECT_EQ(w.Conditions().AccuracyName, c.Name) << c.Path;
    EXPECT_EQ(w.Conditions().Divisions, 6) << c.Path;
    // Choosing an accuracy again takes the list's.
    w.Conditions_().ComboSeido_Click();
    EXPECT_EQ(w.Conditions().AccuracyName, c.Chosen) << c.Path;
  }
}

TEST_F(ModeWindowTest, OutputsWriteTheModesShown) {
  QxMode12& w = StartCalculated();
  ASSERT_TRUE(doc_->Session.Flags.Present);
  const std::string f1 = Text("LblFreq(1)");
  const std::string csv = Data("modes.csv").string();
  platform::ScriptedFileDialogs files;
  files.QueuePath(csv);
  platform::ScriptedMessageBoxes boxes;
  boxes.QueueAnswer(platform::MsgAnswer::No);
  Get<QPushButton>("BtnCsvOut")->click();
  ASSERT_EQ(boxes.Shown().size(), 1u);
  EXPECT_EQ(boxes.Shown()[0].text, csv + " に出力が完了しました．ファイルを開きますか？");
  EXPECT_EQ(boxes.Shown()[0].title, "CSV出力");
  boxes.Clear();
  const std::string text = textfile::ReadTextFile(csv);
  EXPECT_NE(text.find(f1.substr(f1.find_first_not_of(' '))), std::string::npos) << text;
  EXPECT_NE(text.find("\"計算方法\",\"標準\""), std::string::npos) << text;
  // The header line: the data file's name in brackets and today's date.
  const std::tm today = report::LocalDate();
  const std::string date = std::to_string(today.tm_year + 1900) + "/" + std::to_string(today.tm_mon + 1) + "/" +
                           std::to_string(today.tm_mday);
  EXPECT_NE(text.find("\"ファイル名，作成日付\",\"[sample.ZS12]-" + date + "\""), std::string::npos) << text;
  Get<QPushButton>("BtnClipCopy")->click();
  EXPECT_EQ(platform::Clipboard::GetText(), ModeResultText(w.Outputs().OutputValues()));
  ASSERT_EQ(boxes.Shown().size(), 1u);
  EXPECT_EQ(boxes.Shown()[0].text, "計算結果をクリップボードにコピーしました．");
  EXPECT_EQ(boxes.Shown()[0].title, "クリップコピー");
  EXPECT_EQ(boxes.Shown()[0].icon, platform::MsgIcon::Information);
  boxes.Clear();
  // The same text into a new workbook, read by openpyxl: the first mode's
  // frequency in its cell as the text has it.
  {
    platform::ScriptedDesktop desktop;
    Get<QPushButton>("BtnExcelOut")->click();
    EXPECT_TRUE(boxes.Shown().empty()) << boxes.Shown()[0].text;
    ASSERT_EQ(desktop.Opened().size(), 1u);
    if (testsupport::RunTool("/usr/bin/python3 -c 'import openpyxl'").status == 0) {
      const testsupport::ToolRun read = testsupport::RunTool(
          "/usr/bin/python3 -c \"import openpyxl,sys\nws=openpyxl.load_workbook(sys.argv[1]).worksheets[0]\n"
          "print('\\n'.join('\\t'.join('' if c.value is None else str(c.value) for c in r) for r in ws.iter_rows()))\" '" +
          desktop.Opened()[0] + "'");
      ASSERT_EQ(read.status, 0) << read.out;
      EXPECT_NE(read.out.find(f1.substr(f1.find_first_not_of(' '))), std::string::npos) << read.out;
    }
  }
  // The HTML page needs its template files: without them the user is told.
  Get<QPushButton>("BtnHtmlOut")->click();
  ASSERT_EQ(boxes.Shown().size(), 1u);
  EXPECT_EQ(boxes.Shown()[0].text, "HTML設定ファイルが見つかりません．");
  EXPECT_EQ(boxes.Shown()[0].title, "HTML出力");
  // With them the page is written, and beside it the picture it shows.
  ASSERT_FALSE(doc_->Session.WorkFolder.empty());
  const fs::path work(doc_->Session.WorkFolder);
  textfile::WriteLines((work / kModeHtmlTemplateFile).string(), {"<HTML>", "画像ファイル名", "TABLE_振動モードデータ", "</HTML>"});
  textfile::WriteLines((work / kModeHtmlTableFile).string(), {"<TABLE>", "<TR>", "<TD>", "</TD>", "</TR>", "</TABLE>"});
  // A page named .html shows its name less four characters and ".bmp".
  const std::string page = Data("modes.html").string();
  files.QueuePath(page);
  boxes.Clear();
  boxes.QueueAnswer(platform::MsgAnswer::No);
  Get<QPushButton>("BtnHtmlOut")->click();
  ASSERT_EQ(boxes.Shown().size(), 1u);
  EXPECT_EQ(boxes.Shown()[0].text, page + " に出力が完了しました．ファイルを開きますか？");
  EXPECT_NE(textfile::ReadTextFile(page).find("<IMG SRC=\"modes..bmp\">"), std::string::npos);
  EXPECT_TRUE(fs::exists(Data("modes..bmp")));
  // Each dialog offers the name last chosen in one, without its extension.
  ASSERT_EQ(files.Requests().size(), 2u);
  EXPECT_EQ(files.Requests()[0].fileName, "");
  EXPECT_EQ(files.Requests()[1].fileName, "modes");
  const std::string data = w.Outputs().WriteReportData();
  ASSERT_FALSE(data.empty());
  EXPECT_NE(textfile::ReadTextFile(data).find("RES_DATA"), std::string::npos);
  const std::string picture = w.Outputs().WriteReportPicture();
  ASSERT_FALSE(picture.empty());
  EXPECT_NE(textfile::ReadTextFile(picture).find(w.Picture().Caption()), std::string::npos);
}

// What each button runs, by its real handler, is the effects test's
// (mode_command_effects_test); here every declared button is the window's
// and every command button of the window is declared.
TEST_F(ModeWindowTest, EveryDeclaredButtonIsTheWindows) {
  QxMode12& w = StartCalculated();
  std::set<std::string> declared;
  for (const commands::Command& c : w.Commands().All()) {
    if (c.Button.empty()) continue;
    declared.insert(c.Button);
    EXPECT_NE(qobject_cast<QAbstractButton*>(w.Control(c.Button)), nullptr) << c.Button;
  }
  for (const char* b : {"BtnClc", "BtnCrDamp", "BtnDampCopy", "BtnRead", "BtnSave", "BtnGenAVI"}) {
    EXPECT_TRUE(declared.count(b)) << b;
  }
}

TEST_F(ModeWindowTest, WhatEndsTheSwingAndWhereTheFocusGoes) {
  QxMode12& w = StartCalculated();
  ASSERT_TRUE(doc_->Session.Flags.Present);
  ModePicturePane& p = w.Picture();
  auto* pic = Get<QWidget>("Pic1");
  // A mode or a phase chosen: the picture has the focus (the wheel and the
  // keys go there at once).
  for (const char* option : {"OptMode(2)", "OptDisp(1)", "OptDisp(0)"}) {
    Get<QLineEdit>("TxtDelay")->setFocus();
    Get<QRadioButton>(option)->click();
    EXPECT_EQ(w.focusWidget(), pic) << option;
  }
  // The pointer over the window's own surface: over the tool strip, less
  // than 840 twips below the top, the swing ends; lower down it goes on.
  const struct {
    double Y;
    bool Ends;
  } moves[] = {{900, false}, {839, true}, {120, true}};
  for (const auto& m : moves) {
    Get<QPushButton>("BtnAnimation")->click();
    ASSERT_TRUE(p.AnimationRunning());
    w.Form_MouseMove(m.Y);
    EXPECT_EQ(p.AnimationRunning(), !m.Ends) << m.Y;
    if (p.AnimationRunning()) Get<QPushButton>("BtnAnimation")->click();
  }
}

TEST_F(ModeWindowTest, TheSwingAndTheFilmOfAMode) {
  ASSERT_TRUE(testsupport::Installed("ffprobe", "ffmpeg"));
  QxMode12& w = StartCalculated();
  ASSERT_TRUE(doc_->Session.Flags.Present);
  ModePicturePane& p = w.Picture();
  EXPECT_EQ(Get<QPushButton>("BtnAnimation")->toolTip().toStdString(), "アニメーション表示を実行します");
  Get<QPushButton>("BtnAnimation")->click();
  EXPECT_TRUE(p.AnimationRunning());
  EXPECT_EQ(Get<QPushButton>("BtnAnimation")->toolTip().toStdString(), "アニメーション表示を中止します");
  p.NextFrame();
  p.NextFrame();
  EXPECT_DOUBLE_EQ(p.FrameFactor(), 48.0 / 50);
  Get<QRadioButton>("OptMode(2)")->click();  // a mode chosen stops the swing and draws it still
  EXPECT_FALSE(p.AnimationRunning());
  EXPECT_FALSE(Get<QPushButton>("BtnAnimation")->isChecked());
  EXPECT_EQ(Get<QPushButton>("BtnAnimation")->toolTip().toStdString(), "アニメーション表示を実行します");
  EXPECT_DOUBLE_EQ(p.FrameFactor(), 1);

  const std::string film = Data("mode2.avi").string();
  const fs::path frames = fs::path(doc_->Session.WorkFolder) / "BmpForAvi";
  fs::create_directories(frames);
  const fs::path other = frames / "ModeNotes.bmp";
  textfile::WriteFileAtomic(other.string(), "keep");
  platform::ScriptedModalDialogs dialogs;
  dialogs.Queue([&](QDialog& d) {
    auto* set = dynamic_cast<ui::AviSettingsDialog*>(&d);
    ASSERT_NE(set, nullptr);
    set->TxtAviFile->setText(QString::fromStdString(film));
    set->TxtBmpHeader->setText("Mode");
    set->OptBmpMode[1]->setChecked(true);
    set->TxtW->setText("240");
    set->TxtH->setText("200");
    set->TxtFrameCnt->setText("20");
    set->TxtPlayTime->setText("2");
    set->BtnOK_Click();
  });
  platform::ScriptedMessageBoxes boxes;
  boxes.QueueAnswer(platform::MsgAnswer::No);
  Get<QPushButton>("BtnGenAVI")->click();
  ASSERT_EQ(boxes.Shown().size(), 1u);
  EXPECT_EQ(boxes.Shown()[0].text.rfind(film + "にＡＶＩファイルを出力しました．", 0), 0u) << boxes.Shown()[0].text;
  const auto fields = testsupport::ProbeVideo(film);
  EXPECT_EQ(fields.at("width"), "240");
  EXPECT_EQ(fields.at("height"), "200");
  EXPECT_EQ(fields.at("r_frame_rate"), "10/1");
  EXPECT_EQ(fields.at("nb_read_frames"), "20");
  EXPECT_EQ(avi::FrameFilesIn(frames.string(), "Mode").size(), 20u);
  EXPECT_TRUE(fs::exists(other));
}

TEST_F(ModeWindowTest, MouseViewToolsAndTheViewButtons) {
  StageExchange();
  QxMode12& w = Start();
  ModePicturePane& p = w.Picture();
  ASSERT_TRUE(p.Geometry().Drawn);
  EXPECT_FALSE(Get<QPushButton>("BtnZMBak")->isEnabled());
  // A real-time move: the press pushes the view, the drag pans it.
  Get<QRadioButton>("OptImgMode(0)")->click();
  const double u = p.Geometry().Unit;
  p.Strip().Pic1_MouseDown(1, 0, 0);
  EXPECT_TRUE(Get<QPushButton>("BtnZMBak")->isEnabled());
  p.Strip().Pic1_MouseMove(1, 8 * u, 0);
  EXPECT_NEAR(doc_->View.Camera.Pan.PanX, -0.1, 1e-12);
  p.Strip().Pic1_MouseUp(1, 8 * u, 0);
  Get<QPushButton>("BtnZMBak")->click();
  EXPECT_EQ(doc_->View.Camera.Pan.PanX, 0);
  EXPECT_FALSE(Get<QPushButton>("BtnZMBak")->isEnabled());
  // Click style: a zoom box shows as a rubber band and zooms on release.
  Get<QPushButton>("BtnZMMode")->click();
  EXPECT_EQ(Get<QPushButton>("BtnZMMode")->text().toStdString(), "ｸﾘｯｸ");
  Get<QRadioButton>("OptImgMode(1)")->click();
  const drawing::ViewWindow win = p.Geometry().Window;
  const double cx = (win.Left + win.Right) / 2, cy = (win.Top + win.Bottom) / 2, half = (win.Right - win.Left) / 4;
  p.Strip().Pic1_MouseDown(1, cx - half / 2, cy);
  p.Strip().Pic1_MouseMove(1, cx + half / 2, cy + half / 4);
  EXPECT_EQ(p.Strip().Pic1->Overlay().RecordsOf(platform::CanvasOp::Line).size(), 4u);
  p.Strip().Pic1_MouseUp(1, cx + half / 2, cy + half / 4);
  EXPECT_TRUE(p.Strip().Pic1->Overlay().Records().empty());
  EXPECT_NEAR(doc_->View.Camera.Pan.Zoom, 0.25, 1e-9);
  // A right press ends the mouse mode.
  p.Strip().Pic1_MouseDown(2, 0, 0);
  EXPECT_FALSE(Get<QRadioButton>("OptImgMode(1)")->isChecked());
  EXPECT_EQ(p.Strip().ViewControl().Mode, picture::MouseMode::None);
  // Member axes and section outlines by their view buttons.
  const ModePictureOptions& o = doc_->View.Picture;
  Get<QPushButton>("BtnView(5)")->click();
  EXPECT_TRUE(o.MemberAxes);
  EXPECT_FALSE(o.StrongAxisThick);
  Get<QPushButton>("BtnView(5)")->click();
  EXPECT_TRUE(o.StrongAxisThick);
  Get<QPushButton>("BtnView(5)")->click();
  EXPECT_FALSE(o.MemberAxes);
  const int shapes = o.SectionShapes;
  Get<QPushButton>("BtnView(6)")->click();
  EXPECT_EQ(o.SectionShapes, shapes >= 2 ? 0 : shapes + 1);
}

TEST_F(ModeWindowTest, TheImageSettingsDialogChangesThePicture) {
  StageExchange();
  QxMode12& w = Start();
  platform::ScriptedModalDialogs dialogs;
  dialogs.Queue([&](QDialog& d) {
    auto* set = dynamic_cast<picture::VibImgSetDialog*>(&d);
    ASSERT_NE(set, nullptr);
    set->Check("ChkAxisB")->setChecked(true);
    set->Box("TxtZMAng")->setText("45.4");
    set->OptZoomMode[1]->setChecked(true);
    set->BtnOK_Click();
  });
  Get<QPushButton>("BtnDspSet")->click();
  EXPECT_TRUE(doc_->View.Picture.MemberAxes);
  EXPECT_EQ(doc_->Session.Settings.MemberAxes, 1);
  EXPECT_EQ(doc_->Session.Settings.ClickRotation, 45);
  EXPECT_TRUE(w.Picture().Strip().ViewControl().WheelZoomIn);
  // Cancel changes nothing.
  dialogs.Queue([&](QDialog& d) {
    auto* set = dynamic_cast<picture::VibImgSetDialog*>(&d);
    ASSERT_NE(set, nullptr);
    set->Check("ChkAxisB")->setChecked(false);
    set->BtnCancel_Click();
  });
  w.RunCommand("settings.image");
  EXPECT_TRUE(doc_->View.Picture.MemberAxes);
}

TEST_F(ModeWindowTest, TheReportPreviewAndItsProtectedPdf) {
  StageExchange();
  QxMode12& w = Start();
  w.Cmds().RunInline = true;
  // Without results there is no report to preview.
  EXPECT_FALSE(Get<QPushButton>("BtnPreView")->isEnabled());
  w.RunCommand("calc.run");
  ASSERT_TRUE(doc_->Session.Flags.Present);
  doc_->Session.Settings.Title = "振動モードの計算書";
  std::optional<report::ReportPages> shown;
  std::vector<std::string> tabs;
  std::string resultWidth;
  w.Outputs().ShowPreview = [&](report::ReportPreview& p) {
    shown = p.Pages();
    const QTabWidget* tab = p.Panel()->SSTab1;
    for (int i = 0; i < tab->count(); ++i) tabs.push_back(tab->tabText(i).toStdString());
    resultWidth = p.Panel()->Kit().Get<QLineEdit>("TxtN3ColW(2)")->text().toStdString();
    return static_cast<int>(QDialog::Rejected);
  };
  Get<QPushButton>("BtnPreView")->click();
  ASSERT_TRUE(shown.has_value());
  // The mode program's tabs of the vibration preview.
  EXPECT_EQ(tabs, (std::vector<std::string>{"ﾍﾟｰｼﾞ設定", "基本ﾃﾞｰﾀ", "集中質量", "計算結果", "ﾍﾟｰｼﾞ番号"}));
  EXPECT_EQ(resultWidth, std::to_string(doc_->Session.Settings.ResultWidths[2]));
  ASSERT_FALSE(shown->Pages.empty());
  std::vector<std::string> texts;
  for (const report::ReportPage& page : shown->Pages) {
    for (const report::PageOp& op : page.Ops) texts.push_back(op.Text);
  }
  const auto has = [&](const std::string& t) { return std::find(texts.begin(), texts.end(), t) != texts.end(); };
  EXPECT_TRUE(has("立体振動モード解析"));
  EXPECT_TRUE(has("振動モードの計算書"));
  EXPECT_TRUE(has("固有振動数(Hz)"));
  const std::string f1 = format::FormatSig(doc_->Model.Modes.Freq[1], 4);
  EXPECT_TRUE(has(f1) || has(Trimmed(f1))) << "the first frequency " << f1;
  // The preview's pages as a PDF with an open password: qpdf needs it.
  ASSERT_TRUE(testsupport::Installed("qpdf", "qpdf"));
  const std::string locked = Data("mode.pdf").string();
  report::WriteReportPdf(*shown, locked, "振動モードの計算書", report::PdfProtection{"vib7", {true, false, false}});
  const testsupport::ToolRun check = testsupport::RunTool("qpdf --show-encryption --password=vib7 '" + locked + "'");
  ASSERT_EQ(check.status, 0) << check.out;
  EXPECT_NE(check.out.find("AESv3"), std::string::npos) << check.out;
  EXPECT_NE(testsupport::RunTool("qpdf --check --password=wrong '" + locked + "'").status, 0);
}

TEST_F(ModeWindowTest, SectionOutlinesComeFromTheLibraryFolders) {
  // A library folder named in ZairyoPath.dat with the shape of the
  // sample's first material and its outline drawing.
  const fs::path lib = Data("lib");
  fs::create_directories(lib);
  StageExchange();
  QxMode12& w = Start();
  const std::string name = doc_->Model.Structure.Mats[1].SecName;
  ASSERT_FALSE(name.empty());
  textfile::WriteLines((lib / "SHAPE.CSV").string(), {name, "サイズ,断面積A,IyB,IzB,iv,ZyB,ZzB,Ix',Zx',Ay,Az",
                                                     "A,1,1,1,1,1,1,1,1,1,1"});
  std::ofstream((lib / "SHAPE.dxf").string()) << "0\nSECTION\n2\nENTITIES\n0\nLINE\n8\n0\n10\n0\n20\n0\n11\n2\n21\n1\n"
                                                   "0\nENDSEC\n0\nEOF\n";
  doc_->Session.SectionFolders = {lib.string()};
  std::vector<std::string> skipped;
  doc_->Session.SectionLibrary = sections::ReadZaiCsvList(doc_->Session.SectionFolders, skipped);
  ASSERT_FALSE(doc_->Session.SectionLibrary.Entries.empty());
  doc_->View.Outlines.ToRead = true;
  doc_->View.Picture.SectionShapes = 1;
  w.Picture().DspPicMode();
  EXPECT_FALSE(doc_->View.Outlines.ToRead);
  EXPECT_EQ(doc_->View.Outlines.Segments[1].size(), 1u);
  EXPECT_EQ(doc_->View.Outlines.File[1], "SHAPE.dxf");
}

}  // namespace
}  // namespace vibration::mode

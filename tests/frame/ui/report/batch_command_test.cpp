// The continuous calculation on the started window: the menu command, the
// settings dialog driven by scripts, the run over the sample model writing
// PDF and CSV files per pattern, the stop, and the log file.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <filesystem>
#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "common/textfile/text_file.h"
#include "common/ui/report/report_print.h"
#include "frame/ui/commands/batch_command.h"
#include "common/ui/progress/progress_window.h"
#include "frame/ui/report/batch_set_dialog.h"
#include "platform/core/file_dialog.h"
#include "platform/core/message_box.h"
#include "platform/qt/desktop.h"
#include "platform/qt/flex_grid.h"
#include "tests/frame/ui/started_window_fixture.h"
#include "tests/support/tool_run.h"

namespace frame {
namespace {

constexpr int kPdf = 1, kBmp = 2, kCsv = 3;

std::string FileText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Works the settings dialog: the outputs ticked, then the start button.
platform::ScriptedModalDialogs::Action StartWith(std::vector<int> outputs) {
  return [outputs](QDialog& dialog) {
    auto* set = dynamic_cast<ContinuousCalculationDialog*>(&dialog);
    ASSERT_NE(set, nullptr);
    for (QCheckBox* box : set->ChkOutPut) box->setChecked(false);
    for (int o : outputs) {
      ASSERT_TRUE(set->ChkOutPut[static_cast<std::size_t>(o)]->isEnabled()) << o;
      set->ChkOutPut[static_cast<std::size_t>(o)]->setChecked(true);
    }
    set->BtnClc->click();
  };
}

class BatchCommandTest : public StartedWindowTest {
 protected:
  void SetUp() override {
    StartedWindowTest::SetUp();
    ASSERT_TRUE(StartWithSample("sample.ZS12"));
    // A second named pattern whose name would leave the output folder.
    doc_->Model.Model.Patterns.Rec[2].Name = "水平/荷重";
    for (const char* kind : {"pdf", "bmp", "csv", "log"}) fs::create_directories(root_ / "out" / kind);
    doc_->Session.Settings.Folders.PdfDir = (root_ / "out" / "pdf").string();
    doc_->Session.Settings.Folders.CsvDir = (root_ / "out" / "csv").string();
    doc_->Session.Settings.Folders.BmpDir = (root_ / "out" / "bmp").string();
  }

  BatchCommand& Batch() { return window_->Calc().Batch(); }

  // The run goes on through the event loop after the command returns.
  void WaitForRun() {
    QElapsedTimer timer;
    timer.start();
    while (Batch().Running() && timer.elapsed() < 120000) {
      QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    ASSERT_FALSE(Batch().Running());
  }

  fs::path Out(const std::string& kind, const std::string& name) const { return root_ / "out" / kind / name; }

  // Starts a run with the outputs ticked and closes the dialog when it
  // opens again at the end; whether it did.
  bool RunAndCloseTheSummary(platform::ScriptedModalDialogs& dialogs, std::vector<int> outputs) {
    dialogs.Queue(StartWith(std::move(outputs)));
    bool reopened = false;
    dialogs.Queue([&](QDialog& dialog) {
      reopened = true;
      dynamic_cast<ContinuousCalculationDialog&>(dialog).BtnCancel[1]->click();
    });
    window_->Calc().MnuBatchClc_Click();
    WaitForRun();
    return reopened;
  }
};

TEST_F(BatchCommandTest, RunsEveryNamedPatternWritesPdfAndCsvAndSavesTheLog) {
  platform::ScriptedModalDialogs dialogs;
  platform::ScriptedMessageBoxes boxes;
  platform::ScriptedFileDialogs files;
  platform::ScriptedDesktop desktop;
  const fs::path log = root_ / "out" / "log" / "run.log";
  files.QueuePath(log.string());
  dialogs.Queue(StartWith({kPdf, kBmp, kCsv}));
  bool reopenedOnSummary = false;
  std::string firstRowName;
  dialogs.Queue([&](QDialog& dialog) {
    auto& set = dynamic_cast<ContinuousCalculationDialog&>(dialog);
    reopenedOnSummary = set.SSTab1->currentIndex() == 1 && set.SSTab1->isTabEnabled(1);
    firstRowName = set.GridBatchRes->Model().TextMatrix(1, 1);
    set.BtnLogOut->click();
  });
  window_->Calc().MnuBatchClc_Click();
  WaitForRun();

  EXPECT_EQ(dialogs.PendingActions(), 0u);
  EXPECT_TRUE(reopenedOnSummary);
  EXPECT_EQ(firstRowName, "鉛直荷重＋水平荷重");
  // Both patterns were calculated; the window is back as it was.
  EXPECT_EQ(doc_->Model.Model.Patterns.Rec[1].Solved, 1);
  EXPECT_EQ(doc_->Model.Model.Patterns.Rec[2].Solved, 1);
  EXPECT_EQ(window_->Calc().RunState.batchMode, 0);
  EXPECT_EQ(doc_->Session.BatchState, 0);
  EXPECT_TRUE(window_->isEnabled());
  EXPECT_EQ(window_->Calc().ProgressForm(), nullptr);

  // One PDF, bitmap and CSV per pattern, the unsafe name made one
  // component; the bitmap has the picture's size on screen.
  for (const char* base : {"sample(鉛直荷重＋水平荷重)", "sample(水平_荷重)"}) {
    const std::string bmp = FileText(Out("bmp", std::string(base) + ".bmp"));
    ASSERT_GT(bmp.size(), 54u) << base;
    EXPECT_EQ(bmp.substr(0, 2), "BM");
    const auto word = [&bmp](std::size_t at) {
      return static_cast<int>(static_cast<unsigned char>(bmp[at]) | static_cast<unsigned char>(bmp[at + 1]) << 8);
    };
    EXPECT_EQ(word(18), window_->Picture().Pic1->width());
    EXPECT_EQ(std::abs(static_cast<std::int16_t>(word(22))), window_->Picture().Pic1->height());
    const fs::path pdf = Out("pdf", std::string(base) + ".pdf");
    const fs::path csv = Out("csv", std::string(base) + ".csv");
    ASSERT_TRUE(fs::exists(pdf)) << pdf;
    ASSERT_TRUE(fs::exists(csv)) << csv;
    EXPECT_EQ(FileText(pdf).rfind("%PDF-", 0), 0u);
    const std::string text = textfile::FromCp932(FileText(csv));
    EXPECT_EQ(text.rfind("\"計算タイトル\",", 0), 0u) << text.substr(0, 100);
    if (testsupport::HaveTool("pdfinfo")) {
      const std::string info = testsupport::ToolOutput("pdfinfo '" + pdf.string() + "' 2>&1");
      EXPECT_NE(info.find("Pages:"), std::string::npos) << info;
      EXPECT_EQ(info.find("Encrypted:      yes"), std::string::npos) << info;
    }
  }
  for (const char* kind : {"pdf", "bmp", "csv"}) EXPECT_FALSE(fs::exists(root_ / "out" / kind / "sample(水平"));

  // The end of the run says the PDFs carry no password; the log is saved
  // and offered.
  bool toldNoPassword = false;
  for (const auto& shown : boxes.Shown()) {
    if (shown.title == "連続計算実行" && shown.text.find("PDFはパスワードなしで出力しました") != std::string::npos) {
      toldNoPassword = true;
    }
  }
  EXPECT_TRUE(toldNoPassword);
  ASSERT_EQ(files.Requests().size(), 1u);
  EXPECT_EQ(files.Requests()[0].title, "連続計算ログを保存する");
  EXPECT_EQ(files.Requests()[0].fileName.rfind("sample_Batch", 0), 0u);
  EXPECT_EQ(files.Requests()[0].fileName.size(), std::string("sample_Batch").size() + 12);
  const std::vector<std::string> lines = textfile::ReadLines(log.string());
  ASSERT_EQ(lines.size(), 5u);
  EXPECT_EQ(lines[0], "VORMINDゼンク構造解析12連続計算ログ");
  EXPECT_EQ(lines[1], "データファイル名=,sample");
  EXPECT_EQ(lines[2].rfind("No,荷重パターン名,変位(", 0), 0u) << lines[2];
  EXPECT_EQ(lines[3].rfind(" 1,鉛直荷重＋水平荷重,", 0), 0u) << lines[3];
  EXPECT_EQ(lines[4].rfind(" 2,水平/荷重,", 0), 0u) << lines[4];
  for (std::size_t i = 2; i < lines.size(); ++i) EXPECT_EQ(std::count(lines[i].begin(), lines[i].end(), ','), 7);
  // The summary holds the maxima as the result pages showed them: the
  // loaded pattern moves, the second pattern carries no load.
  EXPECT_NE(doc_->Model.Batch.Texts[1][2], doc_->Model.Batch.Texts[2][2]);
  EXPECT_EQ(doc_->Model.Batch.Flag, 1);
  EXPECT_EQ(doc_->Session.DataBaseName, "sample");
}

// The last load pattern is listed, calculated, summarised and written as
// every other: its box is the dialog's last, ticked with its name.
TEST_F(BatchCommandTest, TheLastPatternIsListedCalculatedAndWritten) {
  LoadPatternRecord& last = doc_->Model.Model.Patterns.Rec[kMaxLoadPatterns];
  last = doc_->Model.Model.Patterns.Rec[1];
  last.Name = "最後";
  last.Solved = 0;
  platform::ScriptedModalDialogs dialogs;
  platform::ScriptedMessageBoxes boxes;
  dialogs.Queue([](QDialog& dialog) {
    auto& set = dynamic_cast<ContinuousCalculationDialog&>(dialog);
    EXPECT_EQ(set.ChkPloadName[kMaxLoadPatterns - 1]->text(), "最後");
    EXPECT_TRUE(set.ChkPloadName[kMaxLoadPatterns - 1]->isEnabled());
    EXPECT_TRUE(set.ChkPloadName[kMaxLoadPatterns - 1]->isChecked());
    set.BtnCancel[0]->click();
  });
  dialogs.Queue(StartWith({kCsv}));
  dialogs.Queue([](QDialog& dialog) { dynamic_cast<ContinuousCalculationDialog&>(dialog).BtnCancel[1]->click(); });
  // The first dialog only looks; it is closed and the command given again.
  window_->Calc().MnuBatchClc_Click();
  window_->Calc().MnuBatchClc_Click();
  WaitForRun();
  EXPECT_EQ(dialogs.PendingActions(), 0u);
  EXPECT_EQ(doc_->Model.Model.Patterns.Rec[kMaxLoadPatterns].Solved, 1);
  EXPECT_EQ(doc_->Model.Batch.Texts[kMaxLoadPatterns][1], "最後");
  EXPECT_EQ(doc_->Model.Batch.Texts[kMaxLoadPatterns][2], doc_->Model.Batch.Texts[1][2]) << "the same loads";
  EXPECT_TRUE(fs::exists(Out("csv", "sample(最後).csv")));
}

TEST_F(BatchCommandTest, StopDuringAnOutputSkipsTheRestAndReopensOnTheSummary) {
  // The stop button of the progress window pressed while the print runs.
  Batch().Hooks.Outputs[0] = [this](const BatchOutputTarget& target) {
    EXPECT_EQ(target.BaseName, "sample(鉛直荷重＋水平荷重)");
    EXPECT_TRUE(target.Path.empty());
    progress::frmProgress* progress = window_->Calc().ProgressForm();
    ASSERT_NE(progress, nullptr);
    EXPECT_TRUE(progress->LblBatchClc->isVisibleTo(progress));
    EXPECT_EQ(progress->ProBar2->maximum(), 240);
    progress->BtnStop->click();
  };
  // A printer to print on, so that the run starts with print ticked.
  const report::ScriptedPrintOutput printer((root_ / "out" / "printed.pdf").string());
  platform::ScriptedModalDialogs dialogs;
  platform::ScriptedMessageBoxes boxes;
  dialogs.Queue(StartWith({0, kCsv}));
  int pageShown = -1;
  dialogs.Queue([&](QDialog& dialog) {
    auto& set = dynamic_cast<ContinuousCalculationDialog&>(dialog);
    pageShown = set.SSTab1->currentIndex();
    set.BtnCancel[1]->click();
  });
  window_->Calc().MnuBatchClc_Click();
  WaitForRun();

  EXPECT_EQ(pageShown, 1);
  EXPECT_TRUE(fs::is_empty(root_ / "out" / "csv"));   // the CSV after the print was skipped
  EXPECT_EQ(doc_->Model.Model.Patterns.Rec[2].Solved, 0);    // the second pattern was not reached
  EXPECT_EQ(doc_->Model.Batch.Flag, 1);
  EXPECT_EQ(doc_->Model.Batch.Texts[1][1], "鉛直荷重＋水平荷重");
  EXPECT_TRUE(doc_->Model.Batch.Texts[2][1].empty());
  EXPECT_TRUE(window_->isEnabled());
  EXPECT_EQ(window_->Calc().RunState.batchMode, 0);
  // The close button on the summary kept the grid's widths.
  EXPECT_EQ(Batch().Session.KeptWidths[1], 4700);
}

TEST_F(BatchCommandTest, APatternWithoutResultsIsMarkedFailedAndGetsNoFiles) {
  // The loaded pattern is solved but its results no longer fit the model:
  // the switch shows none, so nothing may be written for it.
  platform::ScriptedModalDialogs dialogs;
  platform::ScriptedMessageBoxes boxes;
  {
    dialogs.Queue(StartWith({kCsv}));
    dialogs.Queue([](QDialog& dialog) { dynamic_cast<ContinuousCalculationDialog&>(dialog).BtnCancel[1]->click(); });
    window_->Calc().MnuBatchClc_Click();
    WaitForRun();
  }
  ASSERT_EQ(doc_->Model.Model.Patterns.Rec[1].Solved, 1);
  for (const auto& entry : fs::directory_iterator(root_ / "out" / "csv")) fs::remove(entry.path());
  // Pattern 2 current, pattern 1 marked solved with results that do not
  // exist for the analysis model any more.
  window_->Input().Load().ComboPLoadScroll->setCurrentIndex(1);
  doc_->Model.Model.Patterns.Rec[1].Solved = 1;
  doc_->Model.Results = {};
  boxes.Clear();
  dialogs.Queue([](QDialog& dialog) {
    auto& set = dynamic_cast<ContinuousCalculationDialog&>(dialog);
    set.BtnCheck[1]->click();
    set.ChkPloadName[0]->setChecked(true);
    set.ChkOutPut[3]->setChecked(true);
    set.BtnClc->click();
  });
  dialogs.Queue([](QDialog& dialog) { dynamic_cast<ContinuousCalculationDialog&>(dialog).BtnCancel[1]->click(); });
  window_->Calc().MnuBatchClc_Click();
  WaitForRun();

  EXPECT_TRUE(fs::is_empty(root_ / "out" / "csv"));
  EXPECT_EQ(doc_->Model.Batch.Texts[1][1], "鉛直荷重＋水平荷重");
  EXPECT_EQ(doc_->Model.Batch.Texts[1][2], batch::kFailedMark);
  bool noted = false;
  for (const auto& shown : boxes.Shown()) {
    if (shown.text.find("荷重パターン1（鉛直荷重＋水平荷重）：計算結果が得られなかったため出力しませんでした") !=
        std::string::npos) {
      noted = true;
    }
  }
  EXPECT_TRUE(noted);
}

TEST_F(BatchCommandTest, ACalculationThatFailsMarksEveryPatternAndWritesNothing) {
  // Without any support the structure cannot stand: every pattern fails.
  for (int n = 1; n <= doc_->Model.Model.Nodes.Count; ++n) doc_->Model.Model.Nodes.Rec[n].SupportKind = "自由";
  platform::ScriptedModalDialogs dialogs;
  platform::ScriptedMessageBoxes boxes;
  EXPECT_TRUE(RunAndCloseTheSummary(dialogs, {kPdf, kCsv}));
  EXPECT_TRUE(fs::is_empty(root_ / "out" / "pdf"));
  EXPECT_TRUE(fs::is_empty(root_ / "out" / "csv"));
  for (int p : {1, 2}) {
    EXPECT_EQ(doc_->Model.Batch.Texts[static_cast<std::size_t>(p)][2], batch::kFailedMark) << p;
    EXPECT_EQ(doc_->Model.Batch.Texts[static_cast<std::size_t>(p)][3], "支持条件なし") << p;
  }
  EXPECT_EQ(doc_->Model.Batch.Flag, 1);
  // The calculation's own message for each pattern, then the run's notes.
  int refusals = 0;
  for (const auto& shown : boxes.Shown()) refusals += shown.text == "支持条件がありません。" ? 1 : 0;
  EXPECT_EQ(refusals, 2);
  ASSERT_FALSE(boxes.Shown().empty());
  EXPECT_NE(boxes.Shown().back().text.find("荷重パターン2（水平/荷重）：計算結果が得られなかったため出力しませんでした"),
            std::string::npos)
      << boxes.Shown().back().text;
  EXPECT_EQ(boxes.Shown().back().text.find("PDFはパスワードなし"), std::string::npos);
}

TEST_F(BatchCommandTest, APatternTheDataCheckRefusesIsMarkedAndTheOthersAreCalculated) {
  // Pattern 1 names a node the model lacks in a trapezoid load, pattern 3
  // has a load beyond any building; pattern 2, between them, is sound.
  window_->Input().Load().ComboPLoadScroll->setCurrentIndex(1);
  PatternLoads& first = doc_->Model.Model.Patterns.Rec[1].Loads;
  first.TrapCount = 1;
  first.TrapNodes[1] = {1, 99};
  first.TrapValues[1] = {0, 0, -1, 0, 0, -1};
  doc_->Model.Model.Patterns.Rec[3].Name = "地震";
  doc_->Model.Model.Patterns.Rec[3].Loads.PointLoad[2] = {1e200, 0, 0};
  platform::ScriptedModalDialogs dialogs;
  platform::ScriptedMessageBoxes boxes;
  EXPECT_TRUE(RunAndCloseTheSummary(dialogs, {kCsv}));
  EXPECT_EQ(doc_->Model.Batch.Flag, 1);
  EXPECT_EQ(doc_->Model.Model.Patterns.Rec[2].Solved, 1);
  EXPECT_TRUE(fs::exists(Out("csv", "sample(水平_荷重).csv")));
  EXPECT_FALSE(fs::exists(Out("csv", "sample(鉛直荷重＋水平荷重).csv")));
  EXPECT_FALSE(fs::exists(Out("csv", "sample(地震).csv")));
  EXPECT_EQ(doc_->Model.Batch.Texts[2][1], "水平/荷重");
  EXPECT_NE(doc_->Model.Batch.Texts[2][2], batch::kFailedMark);
  for (int p : {1, 3}) {
    EXPECT_EQ(doc_->Model.Batch.Texts[static_cast<std::size_t>(p)][2], batch::kFailedMark) << p;
    EXPECT_EQ(doc_->Model.Batch.Texts[static_cast<std::size_t>(p)][3], batch::kDataCheckReason) << p;
  }
  // Each refusal as the data check says it, then the end of the run naming
  // both patterns.
  std::vector<std::string> texts;
  for (const auto& shown : boxes.Shown()) texts.push_back(shown.text);
  EXPECT_NE(std::find(texts.begin(), texts.end(), "台形分布荷重で未設定の節点番号が使われています."), texts.end());
  EXPECT_NE(std::find(texts.begin(), texts.end(), "節点(2)の集中荷重が大きすぎます."), texts.end());
  ASSERT_FALSE(texts.empty());
  EXPECT_EQ(texts.back().rfind("計算できなかった荷重パターンが2個あります：荷重パターン1（鉛直荷重＋水平荷重）、荷重パターン3（地震）\n", 0), 0u)
      << texts.back();
  EXPECT_NE(texts.back().find("荷重パターン3（地震）：データチェックで計算できなかったため出力しませんでした．"), std::string::npos);
  EXPECT_TRUE(window_->isEnabled());
  EXPECT_EQ(window_->Calc().RunState.batchMode, 0);
}

TEST_F(BatchCommandTest, ARefusedCalculationEndsTheCommandWithoutTheDialog) {
  // The lowest accuracy is questioned in a continuous calculation too; No
  // opens the calculation settings and refuses the run.
  doc_->Model.ClcSet.SeidoName = "最低";
  platform::ScriptedModalDialogs dialogs;
  platform::ScriptedMessageBoxes boxes;
  boxes.QueueAnswer(platform::MsgAnswer::No);
  dialogs.Queue(StartWith({kCsv}));
  window_->Calc().MnuBatchClc_Click();
  WaitForRun();

  ASSERT_EQ(dialogs.Shown().size(), 2u);  // the settings, then the calculation settings; not the settings again
  EXPECT_EQ(dialogs.Shown()[0].objectName, "BatchSet");
  EXPECT_NE(dialogs.Shown()[1].objectName, "BatchSet");
  EXPECT_EQ(doc_->Model.Batch.Flag, 0);
  EXPECT_TRUE(fs::is_empty(root_ / "out" / "csv"));
  EXPECT_TRUE(window_->isEnabled());
  EXPECT_EQ(window_->Calc().RunState.batchMode, 0);
  EXPECT_EQ(doc_->Session.BatchState, 0);
  EXPECT_EQ(window_->Calc().ProgressForm(), nullptr);
}

TEST_F(BatchCommandTest, PrintsEachPatternAsAJobAndCollectsTheSheetsInOneWorkbookShownAtTheEnd) {
  platform::ScriptedModalDialogs dialogs;
  platform::ScriptedMessageBoxes boxes;
  platform::ScriptedDesktop desktop;
  const fs::path printed = root_ / "out" / "printed.pdf";
  report::ScriptedPrintOutput printer(printed.string());
  constexpr int kPrint = 0, kSpreadsheet = 5;
  dialogs.Queue(StartWith({kPrint, kSpreadsheet}));
  dialogs.Queue([](QDialog& dialog) { dynamic_cast<ContinuousCalculationDialog&>(dialog).BtnCancel[1]->click(); });
  window_->Calc().MnuBatchClc_Click();
  WaitForRun();
  EXPECT_EQ(printer.Jobs(), 2);
  EXPECT_TRUE(fs::exists(printed));
  // One workbook for the run, shown once after it, holding a sheet per
  // pattern named after it.
  ASSERT_EQ(desktop.Opened().size(), 1u);
  const fs::path book = desktop.Opened()[0];
  ASSERT_TRUE(fs::exists(book)) << book;
  if (testsupport::HaveTool("unzip")) {
    const std::string sheets = testsupport::ToolOutput("unzip -p '" + book.string() + "' xl/workbook.xml");
    EXPECT_NE(sheets.find("鉛直荷重＋水平荷重"), std::string::npos) << sheets;
    EXPECT_NE(sheets.find("水平_荷重"), std::string::npos) << sheets;
  }
  for (const auto& shown : boxes.Shown()) {
    EXPECT_EQ(shown.text.find("失敗"), std::string::npos) << shown.text;
    EXPECT_EQ(shown.text.find("利用できない"), std::string::npos) << shown.text;
  }
}

TEST_F(BatchCommandTest, OutputsNotInThisBuildAreSaidOnce) {
  // An output without its step (and without the check of its files as the
  // run starts), as a build without it has.
  Batch().Hooks.Outputs[static_cast<std::size_t>(batch::Output::Html)] = nullptr;
  Batch().Hooks.RunStarting = nullptr;
  platform::ScriptedModalDialogs dialogs;
  platform::ScriptedMessageBoxes boxes;
  dialogs.Queue(StartWith({4}));
  dialogs.Queue([](QDialog& dialog) { dynamic_cast<ContinuousCalculationDialog&>(dialog).BtnCancel[1]->click(); });
  doc_->Session.Settings.Folders.HtmlDir = (root_ / "out").string();
  window_->Calc().MnuBatchClc_Click();
  WaitForRun();
  int said = 0;
  for (const auto& shown : boxes.Shown()) {
    if (shown.text.find("HTML出力はこの環境では利用できないため出力しませんでした．") != std::string::npos) ++said;
  }
  EXPECT_EQ(said, 1);
}

TEST_F(BatchCommandTest, AnOutputKeepingStateIsToldOfEachRunAndMayRefuseIt) {
  int starts = 0;
  Batch().Hooks.RunStarting = [&](const batch::RunChoice& choice) {
    ++starts;
    EXPECT_TRUE(choice.Output(batch::Output::Csv));
    if (starts == 2) throw std::runtime_error("表計算ソフトを起動できません．");
  };
  platform::ScriptedModalDialogs dialogs;
  platform::ScriptedMessageBoxes boxes;
  dialogs.Queue(StartWith({kCsv}));
  dialogs.Queue(StartWith({kCsv}));  // the reopened dialog starts a second run
  window_->Calc().MnuBatchClc_Click();
  WaitForRun();
  EXPECT_EQ(starts, 2);
  EXPECT_EQ(dialogs.Shown().size(), 2u);
  ASSERT_FALSE(boxes.Shown().empty());
  EXPECT_EQ(boxes.Shown().back().text, "表計算ソフトを起動できません．");
  EXPECT_TRUE(window_->isEnabled());
  EXPECT_EQ(window_->Calc().RunState.batchMode, 0);
  // The first run's files are there; the refused run wrote nothing more.
  EXPECT_EQ(std::distance(fs::directory_iterator(root_ / "out" / "csv"), fs::directory_iterator()), 2);
}

TEST_F(BatchCommandTest, ClosingTheDialogEndsTheCommand) {
  platform::ScriptedModalDialogs dialogs;
  platform::ScriptedMessageBoxes boxes;
  dialogs.Queue([](QDialog& dialog) { dynamic_cast<ContinuousCalculationDialog&>(dialog).BtnCancel[0]->click(); });
  window_->Calc().MnuBatchClc_Click();
  EXPECT_FALSE(Batch().Running());
  EXPECT_EQ(dialogs.Shown().size(), 1u);
  EXPECT_EQ(doc_->Model.Model.Patterns.Rec[1].Solved, 0);
  // The output choice is kept only by a start.
  EXPECT_EQ(doc_->Session.Settings.BatchSet.ChkOutPut[kPdf], 0);
}

class UnsavedBatchTest : public StartedWindowTest {};

TEST_F(UnsavedBatchTest, AModelNeverSavedCannotBeBatchCalculated) {
  ASSERT_TRUE(StartWithNewModel());
  platform::ScriptedModalDialogs dialogs;
  platform::ScriptedMessageBoxes boxes;
  window_->Calc().MnuBatchClc_Click();
  EXPECT_TRUE(dialogs.Shown().empty());
  ASSERT_EQ(boxes.Shown().size(), 1u);
  EXPECT_EQ(boxes.Shown()[0].title, "連続計算実行");
  EXPECT_EQ(boxes.Shown()[0].text,
            "設定データが未保存なので連続計算を実行できません。一旦保存してから実行してください。");
}

}  // namespace
}  // namespace frame

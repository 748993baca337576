// The beam window's continuous calculation, driven headless: the suite's
// settings dialog bound to the beam's folders and its summary of five
// columns, a run of the named patterns writing each chosen output under the
// run's names, the dialog again on the summary afterwards, and the
// summary's log file.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QMenuBar>
#include <QComboBox>
#include <QPushButton>
#include <QTabWidget>
#include <filesystem>
#include <string>
#include <vector>

#include "beam/analysis/run_memory.h"
#include "beam/ui/input/input_pages.h"
#include "beam/ui/input/load_page.h"
#include "beam/ui/picture/picture_pane.h"
#include "common/textfile/text_file.h"
#include "common/ui/progress/progress_window.h"
#include "common/ui/batch/batch_set_dialog.h"
#include "platform/core/file_dialog.h"
#include "platform/core/message_box.h"
#include "platform/qt/desktop.h"
#include "platform/qt/flex_grid.h"
#include "platform/qt/modal.h"
#include "tests/beam/ui/bolk_memory_limit.h"
#include "tests/beam/ui/bolk_window_fixture.h"
#include "tests/support/print_refusal.h"
#include "tests/support/test_paths.h"

namespace beam {
namespace {

class BolkBatchCommandTest : public BolkWindowTest {
 protected:
  void SetUp() override {
    BolkWindowTest::SetUp();
    ASSERT_TRUE(StartOnSample());
    for (const char* name : {"Bolk_HTML_SET.TXT", "Bolk_HTML_TABLE.TXT"}) {
      fs::copy_file(fs::path(testsupport::ProgramDir()) / name, fs::path(doc_->Session.Paths.AppDir) / name,
                    fs::copy_options::overwrite_existing);
    }
    for (const char* kind : {"pdf", "bmp", "csv", "html"}) fs::create_directories(Root() / "out" / kind);
    BeamOutputFolders& f = doc_->Session.Settings.Folders;
    f.PdfDir = (Root() / "out" / "pdf").string();
    f.BmpDir = (Root() / "out" / "bmp").string();
    f.CsvDir = (Root() / "out" / "csv").string();
    f.HtmlDir = (Root() / "out" / "html").string();
    // Two named patterns, one of them with characters a file name cannot hold.
    for (int p = 1; p <= kMaxLoadPatterns; ++p) doc_->Model.Patterns.Rec[p].Name.clear();
    doc_->Model.Patterns.Rec[1].Name = "長期";
    doc_->Model.Patterns.Rec[2].Name = "短期/X:1";
    doc_->Model.Patterns.Rec[2].Loads = doc_->Model.Patterns.Rec[1].Loads;
  }
  // Pattern 1's distributed load runs to a node the beam does not have
  // (set while another pattern is current, which keeps it).
  void RefusePatternOne() {
    window_->Input().Loads().GoToPattern(2);
    BeamLoadSet& loads = doc_->Model.Patterns.Rec[1].Loads;
    loads.TrapCount = 1;
    loads.Trap[1] = {1, static_cast<std::int16_t>(doc_->Model.Nodes.Count + 5), 1, 1, 0, 0};
  }
  std::vector<std::string> Files(const char* kind) const {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(Root() / "out" / kind)) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }
  // The batch dialog asked for CSV outputs and run, then the two rows of
  // its summary (pattern, mark) read and the dialog closed.
  static void QueueCsvRunReadingTheSummary(platform::ScriptedModalDialogs& dialogs,
                                           std::vector<std::vector<std::string>>& rows) {
    dialogs.Queue([](QDialog& d) {
      auto& set = dynamic_cast<batch::BatchSetDialog&>(d);
      set.ChkOutPut[3]->setChecked(true);  // CSV
      set.BtnClc->click();
    });
    dialogs.Queue([&rows](QDialog& d) {
      auto& set = dynamic_cast<batch::BatchSetDialog&>(d);
      const platform::FlexGridModel& grid = set.GridBatchRes->Model();
      for (int r = 1; r <= 2; ++r) rows.push_back({grid.TextMatrix(r, 1), grid.TextMatrix(r, 2)});
      set.BtnCancel[1]->click();
    });
  }
};

TEST_F(BolkBatchCommandTest, ARunWritesEveryChosenOutputPerPatternAndTheDialogShowsItsSummary) {
  platform::ScriptedModalDialogs dialogs;
  std::vector<std::string> summaryTexts;
  dialogs.Queue([](QDialog& d) {
    auto& set = dynamic_cast<batch::BatchSetDialog&>(d);
    EXPECT_EQ(set.windowTitle(), "連続計算");
    EXPECT_TRUE(set.ChkPloadName[0]->isChecked());
    EXPECT_TRUE(set.ChkPloadName[1]->isChecked());
    EXPECT_FALSE(set.ChkPloadName[2]->isEnabled());
    EXPECT_FALSE(set.SSTab1->isTabEnabled(1)) << "no run yet";
    for (int o : {1, 2, 3, 4}) set.ChkOutPut[static_cast<std::size_t>(o)]->setChecked(true);
    set.BtnClc->click();
  });
  dialogs.Queue([&summaryTexts](QDialog& d) {
    auto& set = dynamic_cast<batch::BatchSetDialog&>(d);
    EXPECT_TRUE(set.SSTab1->isTabEnabled(1));
    EXPECT_EQ(set.SSTab1->currentIndex(), 1);
    // The outputs ticked for the run are ticked again.
    EXPECT_TRUE(set.ChkOutPut[3]->isChecked());
    const platform::FlexGridModel& grid = set.GridBatchRes->Model();
    EXPECT_EQ(grid.Cols(), 5);
    for (int c = 0; c < 5; ++c) summaryTexts.push_back(grid.TextMatrix(1, c));
    set.BtnCancel[1]->click();
  });
  platform::ScriptedMessageBoxes boxes;
  platform::ScriptedDesktop desktop;
  window_->RunCommand("calc.batch");
  EXPECT_EQ(dialogs.PendingActions(), 0u);
  for (const auto& shown : boxes.Shown()) ADD_FAILURE() << shown.title << ": " << shown.text;
  const std::string stem = doc_->Session.DataName;
  EXPECT_EQ(Files("csv"), (std::vector<std::string>{stem + "(短期_X_1).csv", stem + "(長期).csv"}));
  EXPECT_EQ(Files("bmp"), (std::vector<std::string>{stem + "(短期_X_1).bmp", stem + "(長期).bmp"}));
  EXPECT_EQ(Files("pdf"), (std::vector<std::string>{stem + "(短期_X_1).pdf", stem + "(長期).pdf"}));
  // Each page with its picture beside it.
  EXPECT_EQ(Files("html"), (std::vector<std::string>{stem + "(短期_X_1).bmp", stem + "(短期_X_1).htm",
                                                     stem + "(長期).bmp", stem + "(長期).htm"}));
  ASSERT_EQ(summaryTexts.size(), 5u);
  EXPECT_EQ(summaryTexts[0], " 1");
  EXPECT_EQ(summaryTexts[1], "長期");
  EXPECT_FALSE(summaryTexts[2].empty());
  EXPECT_EQ(window_->Batch().Summary.Flag, 1);
  EXPECT_EQ(window_->Batch().Session.RunStamp.size(), 12u);
  EXPECT_FALSE(doc_->Session.BatchRunning);

  // Both patterns calculated: the arrows beside the picture go from one to
  // the other.
  QPushButton* previous = window_->Picture().BtnScrollPLoad[6];
  QPushButton* next = window_->Picture().BtnScrollPLoad[7];
  ASSERT_TRUE(window_->Picture().FrmPloadScrollBtn->isVisibleTo(window_.get()));
  EXPECT_EQ(doc_->Model.Patterns.Current, 2);
  EXPECT_EQ(window_->Picture().LblPloadCnt0->text(), "2/2");
  EXPECT_FALSE(next->isEnabled());
  window_->RunCommand("batch_result.previous");
  EXPECT_EQ(doc_->Model.Patterns.Current, 1);
  EXPECT_EQ(window_->Picture().LblPloadCnt0->text(), "1/2");
  EXPECT_FALSE(previous->isEnabled());
  EXPECT_TRUE(next->isEnabled());
  // The list beside them names the calculated patterns; choosing one
  // switches to it.
  QComboBox* chooser = window_->Picture().ComboPLoadScroll2;
  ASSERT_EQ(chooser->count(), 2);
  EXPECT_EQ(chooser->currentIndex(), 0);
  chooser->setCurrentIndex(1);
  emit chooser->activated(1);
  EXPECT_EQ(doc_->Model.Patterns.Current, 2);
  EXPECT_EQ(window_->Picture().LblPloadCnt0->text(), "2/2");
  EXPECT_EQ(window_->Input().Loads().ComboPLoad->currentIndex(), 1);
}

// 印刷 ticked with no printer: the run is refused when 連続計算実行 is
// pressed, in the words of every print command; no pattern is calculated.
TEST_F(BolkBatchCommandTest, APrintWithoutAPrinterIsRefusedBeforeAnyPatternIsCalculated) {
  platform::ScriptedModalDialogs dialogs;
  dialogs.Queue([this](QDialog& d) {
    auto& set = dynamic_cast<batch::BatchSetDialog&>(d);
    set.ChkOutPut[0]->setChecked(true);
    testsupport::ExpectAPrintWithoutAPrinterRefused(
        set, [this](const std::string& name) { doc_->Session.Settings.PreView.PrinterName = name; },
        [&set] { set.BtnClc->click(); }, [&set] { EXPECT_FALSE(set.Result); });
    set.BtnCancel[0]->click();
  });
  window_->RunCommand("calc.batch");
  EXPECT_EQ(dialogs.PendingActions(), 0u);
  for (int p = 1; p <= kMaxLoadPatterns; ++p) EXPECT_EQ(doc_->Model.Patterns.Rec[p].ClcFlag, 0) << p;
  EXPECT_FALSE(doc_->Session.BatchRunning);
}

// A pattern the data check refuses is marked in the summary, gets no
// outputs and the run goes on with the next one; the run ends with one
// message naming it, and the dialog opens again on the summary.
TEST_F(BolkBatchCommandTest, ARefusedPatternIsMarkedAndTheRunGoesOnWithoutItsOutputs) {
  RefusePatternOne();
  platform::ScriptedModalDialogs dialogs;
  dialogs.Queue([](QDialog& d) {
    auto& set = dynamic_cast<batch::BatchSetDialog&>(d);
    set.ChkOutPut[3]->setChecked(true);  // CSV
    set.BtnClc->click();
  });
  std::vector<std::string> failedRow;
  dialogs.Queue([&failedRow](QDialog& d) {
    auto& set = dynamic_cast<batch::BatchSetDialog&>(d);
    EXPECT_EQ(set.SSTab1->currentIndex(), 1) << "the summary of the run";
    const platform::FlexGridModel& grid = set.GridBatchRes->Model();
    for (int c = 1; c < 3; ++c) failedRow.push_back(grid.TextMatrix(1, c));
    set.BtnCancel[1]->click();
  });
  platform::ScriptedMessageBoxes boxes;
  platform::ScriptedDesktop desktop;
  window_->RunCommand("calc.batch");
  EXPECT_EQ(dialogs.PendingActions(), 0u);
  EXPECT_EQ(Files("csv"), (std::vector<std::string>{doc_->Session.DataName + "(短期_X_1).csv"}));
  EXPECT_EQ(failedRow, (std::vector<std::string>{"長期", batch::kFailedMark}));
  EXPECT_EQ(window_->Batch().Summary.Texts[2][1], "短期/X:1");
  EXPECT_NE(window_->Batch().Summary.Texts[2][2], batch::kFailedMark);
  EXPECT_EQ(doc_->Model.Patterns.Rec[1].ClcFlag, 0);
  EXPECT_GT(doc_->Model.Patterns.Rec[2].ClcFlag, 0);
  // The refusal said why when it came, and the end of the run which
  // pattern it was.
  ASSERT_EQ(boxes.Shown().size(), 2u);
  EXPECT_EQ(boxes.Shown()[0].text, "分布荷重No1の節点が未選択です.");
  EXPECT_EQ(boxes.Shown()[1].title, "連続計算");
  EXPECT_NE(boxes.Shown()[1].text.find("計算できなかった荷重パターンが1個あります"), std::string::npos)
      << boxes.Shown()[1].text;
  // The end note gives the refusal's own words.
  EXPECT_NE(boxes.Shown()[1].text.find("（分布荷重No1の節点が未選択です.）"), std::string::npos) << boxes.Shown()[1].text;
  EXPECT_FALSE(doc_->Session.BatchRunning);
}

// The continuous calculation under a real limit on the program's memory
// (1 GB beyond what it holds), on the sample continued to 65 nodes: at
// 32 767 divisions every pattern's run would need more and is refused
// before it starts, marked in the summary and left without outputs; the
// pattern calculated before keeps its results, the model stays, the run
// ends with its summary and words.
TEST_F(BolkBatchCommandTest, APatternTheMemoryCannotHoldIsMarkedAndTheRunEndsWithItsWords) {
  constexpr std::uint64_t kRoom = 1024 * kMegabyte;
  ContinueSample(doc_->Model, 60);
  testsupport::AddressSpaceLimit limit(kRoom);
  {
    platform::ScriptedMessageBoxes boxes;
    window_->Bar().BtnClc->click();
    ASSERT_TRUE(boxes.Shown().empty()) << boxes.Shown()[0].text;
  }
  const BeamPatternResults first = doc_->Model.Results.Patterns[1];
  const BeamNodeTable nodes = doc_->Model.Nodes;
  doc_->Session.ClcSet.PrecisionFactor = 32767;
  ASSERT_GT(RunMemoryNeed(doc_->Model, window_->Calc().Fem(), 32767), kRoom);

  platform::ScriptedModalDialogs dialogs;
  std::vector<std::vector<std::string>> rows;
  QueueCsvRunReadingTheSummary(dialogs, rows);
  platform::ScriptedMessageBoxes boxes;
  platform::ScriptedDesktop desktop;
  limit.SetRoom(kRoom);
  window_->RunCommand("calc.batch");
  EXPECT_EQ(dialogs.PendingActions(), 0u);
  EXPECT_TRUE(Files("csv").empty());
  EXPECT_EQ(rows, (std::vector<std::vector<std::string>>{{"長期", batch::kFailedMark}, {"短期/X:1", batch::kFailedMark}}));
  EXPECT_EQ(doc_->Model.Patterns.Rec[2].ClcFlag, 0);
  EXPECT_GT(doc_->Model.Patterns.Rec[1].ClcFlag, 0) << "pattern 1 keeps the results made before";
  EXPECT_EQ(doc_->Model.Results.Patterns[1], first);
  EXPECT_EQ(doc_->Model.Nodes, nodes);
  // Each refusal said so as it came, with the figure the limit leaves, and
  // the end of the run named the patterns.
  ASSERT_EQ(boxes.Shown().size(), 5u);
  for (int i : {0, 2}) {
    SCOPED_TRACE(i);
    EXPECT_EQ(boxes.Shown()[i].title, "計算精度チェック");
    const std::string& text = boxes.Shown()[i + 1].text;
    EXPECT_NE(text.find("計算精度の分割数を小さくするか"), std::string::npos) << text;
    EXPECT_GT(OfferedMegabytes(text), 0) << text;
    EXPECT_LE(OfferedMegabytes(text), static_cast<long>(kRoom / kMegabyte) + 64) << text;
  }
  EXPECT_NE(boxes.Shown()[4].text.find("計算できなかった荷重パターンが2個あります"), std::string::npos)
      << boxes.Shown()[4].text;
  // The end note names the cause: memory, not a data check.
  EXPECT_NE(boxes.Shown()[4].text.find("（メモリ不足）"), std::string::npos) << boxes.Shown()[4].text;
  EXPECT_EQ(boxes.Shown()[4].text.find("データチェック"), std::string::npos) << boxes.Shown()[4].text;
  EXPECT_FALSE(doc_->Session.BatchRunning);
}

// The memory runs short as the first pattern's run starts (the check
// before it passed): an allocation inside the run fails, the pattern is
// marked with the memory's words and left without outputs; with the memory
// back the second pattern calculates and writes its outputs, the window
// goes on.
TEST_F(BolkBatchCommandTest, APatternWhoseRunTheMemoryFailsIsMarkedAndTheNextCalculates) {
  constexpr std::uint64_t kRoom = 1024 * kMegabyte;
  ContinueSample(doc_->Model, 60);
  doc_->Session.ClcSet.PrecisionFactor = 2048;
  ASSERT_LT(RunMemoryNeed(doc_->Model, window_->Calc().Fem(), 2048), kRoom / 2);
  const BeamNodeTable nodes = doc_->Model.Nodes;
  testsupport::AddressSpaceLimit limit(kRoom);

  platform::ScriptedModalDialogs dialogs;
  std::vector<std::vector<std::string>> rows;
  QueueCsvRunReadingTheSummary(dialogs, rows);
  // A run of the continuous calculation starts as its progress window
  // comes up.
  MemoryShortAtRunStart boxes(limit, 8 * kMegabyte, kRoom, [](QObject* watched, QEvent* event) {
    return event->type() == QEvent::Show && qobject_cast<progress::frmProgress*>(watched) != nullptr;
  });
  platform::ScriptedDesktop desktop;
  window_->RunCommand("calc.batch");
  EXPECT_TRUE(boxes.Happened());
  EXPECT_EQ(dialogs.PendingActions(), 0u);
  EXPECT_EQ(Files("csv"), (std::vector<std::string>{doc_->Session.DataName + "(短期_X_1).csv"}));
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0], (std::vector<std::string>{"長期", batch::kFailedMark}));
  EXPECT_EQ(rows[1][0], "短期/X:1");
  EXPECT_NE(rows[1][1], batch::kFailedMark);
  EXPECT_EQ(doc_->Model.Patterns.Rec[1].ClcFlag, 0);
  EXPECT_GT(doc_->Model.Patterns.Rec[2].ClcFlag, 0);
  EXPECT_EQ(doc_->Model.Nodes, nodes);
  // The questions of the fine divisions, the failure's words as it came,
  // and the end of the run naming the pattern.
  ASSERT_EQ(boxes.Shown().size(), 4u);
  EXPECT_EQ(boxes.Shown()[0].title, "計算精度チェック");
  const std::string& failure = boxes.Shown()[1].text;
  EXPECT_NE(failure.find("計算に必要なメモリまたはスレッドをシステムから確保できなかった"), std::string::npos) << failure;
  EXPECT_NE(failure.find("計算精度の分割数を小さくするか"), std::string::npos) << failure;
  EXPECT_EQ(boxes.Shown()[2].title, "計算精度チェック");
  EXPECT_NE(boxes.Shown()[3].text.find("計算できなかった荷重パターンが1個あります"), std::string::npos)
      << boxes.Shown()[3].text;
  EXPECT_NE(boxes.Shown()[3].text.find("（メモリ不足）"), std::string::npos) << boxes.Shown()[3].text;
  EXPECT_EQ(boxes.Shown()[3].text.find("データチェック"), std::string::npos) << boxes.Shown()[3].text;
  EXPECT_FALSE(doc_->Session.BatchRunning);
}

// Answers every box as the default button does, and notes whether the
// window's face took clicks (and, at the first box, a shortcut key) while
// the box was up.
class FaceAtMessages : public platform::MsgBoxBackend {
 public:
  explicit FaceAtMessages(Bolk& window) : window_(window), previous_(platform::GetMsgBoxBackend()) {
    platform::SetMsgBoxBackend(this);
  }
  ~FaceAtMessages() override { platform::SetMsgBoxBackend(previous_); }
  FaceAtMessages(const FaceAtMessages&) = delete;
  FaceAtMessages& operator=(const FaceAtMessages&) = delete;

  platform::MsgAnswer Show(const platform::MsgShown& box) override {
    Face face{box.text, window_.centralWidget()->isEnabled(), window_.menuBar()->isEnabled(), false};
    // Ctrl+N, the new beam, at the first box only (the new beam asks
    // itself).
    if (!pressed_) {
      pressed_ = true;
      int key = 'N';
      window_.Form_KeyDown(key, 2);
      face.KeyTaken = key == 0;
    }
    Faces.push_back(face);
    return platform::DefaultAnswer(box.buttons);
  }
  struct Face {
    std::string Text;
    bool Controls, Menus, KeyTaken;
  };
  std::vector<Face> Faces;

 private:
  Bolk& window_;
  platform::MsgBoxBackend* previous_;
  bool pressed_ = false;
};

TEST_F(BolkBatchCommandTest, TheWindowTakesNoClicksNorKeysWhileARunGoes) {
  // Pattern 1 refused: its message comes up while the run goes.
  RefusePatternOne();
  platform::ScriptedModalDialogs dialogs;
  dialogs.Queue([](QDialog& d) { dynamic_cast<batch::BatchSetDialog&>(d).BtnClc->click(); });
  dialogs.Queue([](QDialog& d) { dynamic_cast<batch::BatchSetDialog&>(d).BtnCancel[1]->click(); });
  const int nodes = doc_->Model.Nodes.Count;
  FaceAtMessages faces(*window_);
  window_->RunCommand("calc.batch");
  ASSERT_EQ(faces.Faces.size(), 2u);
  EXPECT_EQ(faces.Faces[0].Text, "分布荷重No1の節点が未選択です.");
  EXPECT_FALSE(faces.Faces[0].Controls);
  EXPECT_FALSE(faces.Faces[0].Menus);
  EXPECT_FALSE(faces.Faces[0].KeyTaken);
  EXPECT_EQ(doc_->Model.Nodes.Count, nodes) << "no new beam in the middle of the run";
  // The run's end says which pattern failed, with the face given back.
  EXPECT_TRUE(faces.Faces[1].Controls);
  EXPECT_TRUE(faces.Faces[1].Menus);
  EXPECT_TRUE(window_->centralWidget()->isEnabled());
  EXPECT_TRUE(window_->menuBar()->isEnabled());
}

TEST_F(BolkBatchCommandTest, TheSummaryIsSavedAsTheLogFile) {
  platform::ScriptedModalDialogs dialogs;
  dialogs.Queue([](QDialog& d) { dynamic_cast<batch::BatchSetDialog&>(d).BtnClc->click(); });
  const std::string log = (Root() / "out" / "run.LOG").string();
  platform::ScriptedFileDialogs files;
  files.QueuePath(log);
  dialogs.Queue([](QDialog& d) { dynamic_cast<batch::BatchSetDialog&>(d).BtnLogOut->click(); });
  platform::ScriptedMessageBoxes boxes;
  boxes.QueueAnswer(platform::MsgAnswer::No);
  window_->RunCommand("calc.batch");
  ASSERT_EQ(files.Requests().size(), 1u);
  EXPECT_EQ(files.Requests()[0].fileName.rfind(doc_->Session.DataName + "_Batch", 0), 0u);
  const std::vector<std::string> lines = textfile::ReadLines(log);
  ASSERT_EQ(lines.size(), 5u);  // title, data file, headings, two patterns
  EXPECT_EQ(lines[3].rfind(" 1,長期,", 0), 0u) << lines[3];
}

}  // namespace
}  // namespace beam

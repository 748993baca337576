// The Calculate, model-check and history-restore commands of the main
// window, driven headless with scripted message boxes and dialogs.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <filesystem>
#include <functional>

#include "common/textfile/text_file.h"
#include "frame/files/model_files.h"
#include "common/ui/progress/progress_window.h"
#include "frame/ui/recent_dialog.h"
#include "platform/core/file_dialog.h"
#include "platform/core/message_box.h"
#include "platform/core/twips.h"
#include "platform/qt/flex_grid.h"
#include "platform/qt/form_kit.h"
#include "platform/qt/modal.h"
#include "tests/frame/analysis/cantilever_model.h"
#include "tests/frame/ui/started_window_fixture.h"

namespace frame {
namespace {

using platform::MsgAnswer;

// Clicks the commands of the main window and checks what each leaves behind: messages, run state,
// solved flags, tabs, history copies and undo steps. A test writes a small model straight into the
// document's tables, queues the answers the command will ask for, clicks, and reads the outcome.
// The scripted boxes and dialogs have to exist before the click, since they answer while it is
// going on. A calculation runs to its end within the click, so its state can be read on the next
// line. Later parts of a test often build on the state its earlier parts left.
class CalcCommands : public StartedWindowTest {
 protected:
  void SetUp() override {
    StartedWindowTest::SetUp();
    ASSERT_TRUE(StartWithNewModel());
  }

  // A cantilever of one member with a complete material.
  void MakeCantilever(const std::string& title) {
    ModelTables& m = doc_->Model.Model;
    m.Title = title;
    // The namespace has to be written out: inside the class the plain name would find this method,
    // not the helper.
    testsupport::MakeCantilever(m);
    // Each member is divided into 4 segments. The subdivision question further down counts on this
    // number.
    doc_->Model.ClcSet.TxtBunkatu = 4;
    // Writing into the tables bypasses the window, so the change is flagged by hand. The tests
    // that expect a history copy from the calculation need it.
    doc_->Session.DataChanged = true;
  }

  // Finds the copies by their extension in the work directory. The iteration order is unspecified,
  // so callers first assert that there is exactly one before taking element 0.
  std::vector<fs::path> HistoryCopies() const {
    std::vector<fs::path> copies;
    for (const auto& e : fs::directory_iterator(WorkDir())) {
      if (e.path().extension() == ".ct$") copies.push_back(e.path());
    }
    return copies;
  }

  // Opens the history dialog through the menu and presses one of its OK
  // buttons on the newest copy.
  void Restore(int button) {
    // Has to be in place before the menu handler is called, since the handler does not return
    // until the dialog is done.
    platform::ScriptedModalDialogs dialogs;
    dialogs.Queue([button](QDialog& d) {
      // The button is found by its object name; for button 0 that is "BtnOK(0)".
      auto* ok = d.findChild<QPushButton*>(QString("BtnOK(%1)").arg(button));
      // A failed ASSERT leaves only this lambda. The test itself goes on, with the dialog not
      // answered.
      ASSERT_NE(ok, nullptr);
      ok->click();
    });
    window_->Files().MnuDataRestore_Click();
  }
};

TEST_F(CalcCommands, FailedRunIsReportedAndLeavesNothingSolvedAndTheWindowUsable) {
  MakeCantilever("片持ち");
  // Together with the changed flag set by MakeCantilever this makes the click write one history
  // copy, which is counted at the end.
  doc_->Model.ClcSet.HistAutoSave = 1;
  // A pattern number the run cannot take: the driver ends with a run-time error.
  doc_->Model.Model.Patterns.Current = 0;
  // The factor is typed with its unit. The run must see the number -1.5, and the settings keep the
  // text "-1.5" without the G.
  window_->Input().Load().TxtGZ->setText("-1.5G");
  // Remembered rather than assumed, so that the check below shows the failed run did not change
  // the tab.
  const bool resultPage = window_->TabMain->isTabEnabled(1);
  platform::ScriptedMessageBoxes boxes;
  window_->Calc().BtnClc_Click();

  ASSERT_FALSE(boxes.Shown().empty());
  // Only the last message matters here; others may come before it.
  const platform::MsgShown& last = boxes.Shown().back();
  EXPECT_EQ(last.title, "ＦＥＭ計算エラー");
  // Not a lack of memory: the message says an error ended the run.
  EXPECT_EQ(last.text.rfind("計算中にエラーが発生しましたので計算を中止します．", 0), 0u) << last.text;
  EXPECT_EQ(last.text.find("メモリ"), std::string::npos) << last.text;
  EXPECT_NE(last.text.find("荷重パターン番号が範囲外です"), std::string::npos) << "the cause follows";
  const AnalysisRunState& run = window_->Calc().RunState;
  EXPECT_EQ(run.runState, RunStateCode::Error);
  // The flag stays 0 because the run ended by its own error. The stop button leaves 1, and a
  // refused model leaves 1 or 2.
  EXPECT_EQ(run.runStopFlag, 0);
  EXPECT_EQ(run.runDispLimit, 100000);
  EXPECT_DOUBLE_EQ(run.runGZ, -1.5);
  EXPECT_EQ(doc_->Model.ClcSet.SelfWeightFactors[2], "-1.5");
  // Patterns are numbered from 1. None may count as solved, not just the current one.
  for (int p = 1; p <= kMaxLoadPatterns; ++p) EXPECT_EQ(doc_->Model.Model.Patterns.Rec[p].Solved, 0) << p;
  // The window is locked during a run, so the error path too has to unlock it, restore the
  // button's caption and drop the progress form.
  EXPECT_TRUE(window_->isEnabled());
  EXPECT_TRUE(window_->Bar().BtnClc->isEnabled());
  EXPECT_EQ(window_->Bar().BtnClc->text(), "計算実行(&G)");
  EXPECT_EQ(window_->Calc().ProgressForm(), nullptr);
  EXPECT_EQ(window_->TabMain->currentIndex(), 0);
  EXPECT_EQ(window_->TabMain->isTabEnabled(1), resultPage) << "a failed run makes no results available";
  EXPECT_FALSE(doc_->Session.ResultShown);
  EXPECT_EQ(HistoryCopies().size(), 1u) << "edited data get a history copy before the run";
}

// Each switch turns one sign: 0 gives 1 and 1 gives -1. The second case sets two switches at once
// to show that they do not touch the third sign.
TEST_F(CalcCommands, TheRunTakesItsSignFactorsFromTheSettings) {
  struct Case {
    const char* what;
    std::int16_t axial, momentY, momentZ;
    int wantAxial, wantMy, wantMz;
  };
  const Case cases[] = {
      {"no switch on", 0, 0, 0, 1, 1, 1},
      {"axial force and My reversed", 1, 1, 0, -1, -1, 1},
      {"Mz reversed", 0, 0, 1, 1, 1, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Builds the model anew in each round, so a case does not start from the model of the one
    // before.
    MakeCantilever("片持ち");
    doc_->Model.Model.PLoadWork.Loads.PointLoad[2] = {1000, 0, 0};
    doc_->Session.Settings.OptionSet.ChkForceXSet = {c.axial, 0, 0};
    doc_->Session.Settings.ImgSet.ChkMoYFlg = c.momentY;
    doc_->Session.Settings.ImgSet.ChkMoZFlg = c.momentZ;
    platform::ScriptedMessageBoxes boxes;
    window_->Calc().BtnClc_Click();
    const AnalysisRunState& run = window_->Calc().RunState;
    // Stops the test if the run did not succeed, because the basis read below belongs to the
    // results of a solved pattern.
    ASSERT_EQ(run.runState, RunStateCode::Success);
    EXPECT_EQ(run.runAxialSign, c.wantAxial);
    EXPECT_EQ(run.runMySign, c.wantMy);
    EXPECT_EQ(run.runMzSign, c.wantMz);
    // The sign is kept with the pattern's results as well as in the run state, and the two must
    // agree.
    EXPECT_EQ(doc_->Model.Results.BasisOf(doc_->Model.Model.Patterns.Current).AxialSign, c.wantAxial);
  }
}

TEST_F(CalcCommands, SolvedRunShowsTheResultsAndAStoppedOneDoesNot) {
  MakeCantilever("片持ち");
  doc_->Model.Model.PLoadWork.Loads.PointLoad[2] = {1000, 0, 0};
  platform::ScriptedMessageBoxes boxes;
  window_->Calc().BtnClc_Click();
  // The message after << is evaluated only when the expectation fails, that is when there is a
  // box, so front() is not called on an empty list.
  EXPECT_TRUE(boxes.Shown().empty()) << boxes.Shown().front().text;
  const int p = doc_->Model.Model.Patterns.Current;
  EXPECT_EQ(window_->Calc().RunState.runState, RunStateCode::Success);
  EXPECT_EQ(doc_->Model.Model.Patterns.Rec[p].Solved, 1);
  EXPECT_TRUE(doc_->Session.ResultShown);
  EXPECT_TRUE(window_->TabMain->isTabEnabled(1));
  EXPECT_EQ(window_->TabMain->currentIndex(), 1);
  EXPECT_EQ(window_->Results().PerMaterial().ComboZaiBetu->currentText(), "1");
  // Members are numbered from 1, so entry 0 is a filler and the one member of 3000 stands at index
  // 1.
  EXPECT_EQ(doc_->Model.MemberLengths, (std::vector<double>{0, 3000}));
  EXPECT_TRUE(window_->isEnabled());

  // The stop button, pressed at the first progress point.
  window_->TabMain->setCurrentIndex(0);
  // The click below does not return until the run is over, so the stop button has to be pressed
  // from a timer that fires while the run lets events through.
  QTimer stopper;
  QObject::connect(&stopper, &QTimer::timeout, [&] {
    // The form exists only during a run. The timer therefore polls until it is there and visible.
    if (progress::frmProgress* form = window_->Calc().ProgressForm(); form != nullptr && form->isVisible()) {
      EXPECT_FALSE(window_->isEnabled()) << "the model is out of reach while the run goes";
      form->BtnStop->click();
      // One press is enough; without this the timer would go on firing after the run.
      stopper.stop();
    }
  });
  // An interval of 0 fires whenever events are processed, which catches the form at the first
  // chance.
  stopper.start(0);
  // Without this the check for a message could be met by one from the first run.
  boxes.Clear();
  window_->Calc().BtnClc_Click();
  ASSERT_FALSE(boxes.Shown().empty());
  EXPECT_EQ(boxes.Shown().back().text, "計算が中止されました。");
  EXPECT_EQ(window_->Calc().RunState.runState, RunStateCode::Stopped);
  EXPECT_EQ(window_->Calc().RunState.runStopFlag, 1);
  // The first run had set this to 1. A stopped run must take the earlier solved state away and not
  // leave it standing.
  EXPECT_EQ(doc_->Model.Model.Patterns.Rec[p].Solved, 0);
  EXPECT_EQ(window_->TabMain->currentIndex(), 0);
  EXPECT_TRUE(window_->isEnabled());
  EXPECT_EQ(window_->Calc().ProgressForm(), nullptr);
}

// A portal fixed at its feet sways far beyond the displacement limit under
// a push far beyond what it carries: no results, but the picture shows the
// sway in red.
TEST_F(CalcCommands, RunOverTheLimitShowsWhereTheStructureMovesAndNoResults) {
  MakeCantilever("振れ");
  ModelTables& m = doc_->Model.Model;
  // The material and the division come from the cantilever. Nodes and members are replaced by a
  // portal with its feet at X = 0 and 6000 and its heads at Z = 3000.
  m.Nodes.Count = 4;
  // Each record is reset first, so that no coordinate or support of the cantilever remains in the
  // portal.
  m.Nodes.Rec[1] = NodeRecord{};
  m.Nodes.Rec[1].SupportKind = "全固定";
  m.Nodes.Rec[2] = NodeRecord{};
  m.Nodes.Rec[2].X = 6000;
  m.Nodes.Rec[2].SupportKind = "全固定";
  m.Nodes.Rec[3] = NodeRecord{};
  m.Nodes.Rec[3].Z = 3000;
  m.Nodes.Rec[4] = NodeRecord{};
  m.Nodes.Rec[4].X = 6000;
  m.Nodes.Rec[4].Z = 3000;
  m.Elems.Count = 3;
  // Members 1 and 2 are the columns, 1-3 and 2-4; member 3 is the beam, 3-4.
  m.Elems.Rec[1] = {1, 3, 1, 0};
  m.Elems.Rec[2] = {2, 4, 1, 0};
  m.Elems.Rec[3] = {3, 4, 1, 0};
  m.PLoadWork.Loads.PointLoad[3] = {1e10, 0, 0};
  doc_->Session.Settings.ImgSet.txtDMax = "5";
  platform::ScriptedMessageBoxes boxes;
  window_->Calc().BtnClc_Click();

  ASSERT_EQ(boxes.Shown().size(), 1u);
  EXPECT_EQ(boxes.Shown()[0].title, "ＦＥＭ計算エラー");
  // rfind with position 0 can match only at the start of the text, so a result of 0 means that the
  // message begins with these words.
  EXPECT_EQ(boxes.Shown()[0].text.rfind("節点No", 0), 0u) << boxes.Shown()[0].text;
  EXPECT_NE(boxes.Shown()[0].text.find("で異常な変位がありました。この計算結果は使用できないため表示しません。"), std::string::npos)
      << boxes.Shown()[0].text;
  const int p = m.Patterns.Current;
  EXPECT_EQ(window_->Calc().RunState.runState, RunStateCode::DispOverLimit);
  EXPECT_EQ(m.Patterns.Rec[p].Solved, 0);
  // Results and over-limit displacements are held apart. The pattern must be missing from the
  // first, which feeds the result pages, and present in the second, which the picture draws.
  EXPECT_FALSE(doc_->Model.Results.Holds(p));
  EXPECT_EQ(doc_->Session.ResultShown, 0);
  EXPECT_EQ(window_->TabMain->currentIndex(), 0);
  EXPECT_FALSE(window_->TabMain->isTabEnabled(1)) << "no result page to turn to";
  EXPECT_TRUE(doc_->Model.OverLimit.Holds(p));
  // Counts pixels of exactly (255, 0, 0); shades blended at the edge of a line are not counted.
  auto redPixels = [this] {
    const QImage& picture = window_->Picture().Pic1->Canvas().Image();
    int red = 0;
    for (int y = 0; y < picture.height(); ++y)
      for (int x = 0; x < picture.width(); ++x) red += picture.pixel(x, y) == qRgb(255, 0, 0) ? 1 : 0;
    return red;
  };
  // Counted before the pattern's state is cleared, as the picture of the sway is gone afterwards.
  const int withSway = redPixels();

  // An edit of the pattern takes the picture of the sway away: the loads
  // may still be red, the displaced members are not.
  ClrCalcFlag(doc_->Model, static_cast<std::int16_t>(p));
  // Clearing the flag does not by itself repaint here. Without the redraw the second count would
  // see the same image.
  window_->Dsp_Pic();
  // The margin of 100 pixels keeps a few stray red points from passing as drawn members.
  EXPECT_GT(withSway, redPixels() + 100) << "the displaced members were drawn in red";
  EXPECT_FALSE(doc_->Model.OverLimit.Holds(p));
}

TEST_F(CalcCommands, RefusalsAndDeclinedQuestionsStopBeforeTheRun) {
  MakeCantilever("片持ち");
  // Material 0 means that none is set, which the check before the run refuses.
  doc_->Model.Model.Elems.Rec[1].Material = 0;
  platform::ScriptedMessageBoxes boxes;
  window_->Calc().BtnClc_Click();
  ASSERT_EQ(boxes.Shown().size(), 1u);
  EXPECT_EQ(boxes.Shown()[0].text, "構造要素(1)で材料番号が設定されていません.");
  // Flag 2 marks a click that ended before the run, here by a refusal and below by the answer No.
  EXPECT_EQ(window_->Calc().RunState.runStopFlag, 2);

  // A trapezoid set beyond the nodes ends the click with flag 1.
  doc_->Model.Model.Elems.Rec[1].Material = 1;
  doc_->Model.Model.PLoadWork.Loads.TrapCount = 1;
  // The set reaches from node 1 to node 9, which the model does not have. The material was put
  // right first, so this check is the one that speaks.
  doc_->Model.Model.PLoadWork.Loads.TrapNodes[1] = {1, 9};
  boxes.Clear();
  window_->Calc().BtnClc_Click();
  ASSERT_EQ(boxes.Shown().size(), 1u);
  EXPECT_EQ(window_->Calc().RunState.runStopFlag, 1);
  // The window also turns to the place of the fault: the input page, and within it the tab of the
  // trapezoid loads.
  EXPECT_EQ(window_->Input().TabPre->currentIndex(), 6);
  EXPECT_EQ(window_->Input().Load().TabLoad->currentIndex(), 3);

  // 251 members of 4 segments: the subdivision question, answered No.
  doc_->Model.Model.PLoadWork.Loads.TrapCount = 0;
  ModelTables& m = doc_->Model.Model;
  // A chain of 252 nodes and 251 members gives 251 x 4 = 1004 segments, enough to raise the
  // question.
  m.Nodes.Count = 252;
  m.Elems.Count = 251;
  for (int i = 1; i <= 251; ++i) {
    // Node 1 stays at the foot. Node i + 1 gets Z = 100 x i, so node 252 stands at 25100.
    m.Nodes.Rec[i + 1].Z = 100.0 * i;
    m.Elems.Rec[i] = {static_cast<std::int16_t>(i), static_cast<std::int16_t>(i + 1), 1, 0};
  }
  boxes.Clear();
  // Has to be queued before the click; the question is answered while the click is in progress.
  boxes.QueueAnswer(MsgAnswer::No);
  window_->Calc().BtnClc_Click();
  ASSERT_EQ(boxes.Shown().size(), 1u);
  EXPECT_EQ(boxes.Shown()[0].title, "計算精度チェック");
  EXPECT_EQ(window_->Calc().RunState.runStopFlag, 2);
  EXPECT_TRUE(window_->isEnabled());
}

TEST_F(CalcCommands, ProgressWindowShowsTheRunsStepsAndTheStopButtonSetsItsFlag) {
  // The progress windows work on this object: they read the batch step from it and write the stop
  // flag to it. It is declared before them and so outlives them.
  AnalysisRunState run;
  run.batchMode = 0;
  const auto interactive = MakeAnalysisProgress(run);
  // The form is not shown in this test, so its load step is called by hand. isHidden can be asked
  // without showing it.
  interactive->Form_Load();
  EXPECT_TRUE(interactive->LblBatchClc->isHidden());
  EXPECT_EQ(interactive->windowTitle(), "３Ｄラーメン解析エンジン");

  run.batchMode = -1;
  // Set before the form is made and loaded, as the second bar counts from this step.
  run.batchStep = 3;
  const auto batch = MakeAnalysisProgress(run);
  batch->Form_Load();
  EXPECT_FALSE(batch->LblBatchClc->isHidden());
  // Room for five batch steps of 120 each.
  batch->ProBar2->setMaximum(5 * 120);
  batch->Callback()(40);
  EXPECT_EQ(batch->ProBar1->value(), 40);
  // Two steps are finished and the third stands at 40: 2 x 120 + 40 = 280.
  EXPECT_EQ(batch->ProBar2->value(), 280);
  batch->BtnStop->click();
  EXPECT_EQ(run.runStopFlag, 1);
}

TEST_F(CalcCommands, HistoryCopyIsRestoredAndADamagedOneChangesNothing) {
  MakeCantilever("元のモデル");
  doc_->Model.ClcSet.HistAutoSave = 1;
  {
    platform::ScriptedMessageBoxes boxes;
    window_->Calc().BtnClc_Click();  // writes the copy, then fails in the driver
  }
  ASSERT_EQ(HistoryCopies().size(), 1u);
  const fs::path copy = HistoryCopies()[0];

  doc_->Model.Model.Title = "編集後";
  // Differs from the 3000 in the copy, so the value read after the restore tells which model is
  // loaded.
  doc_->Model.Model.Nodes.Rec[2].Z = 4000;
  doc_->Session.DataChanged = true;
  platform::ScriptedMessageBoxes boxes;
  boxes.QueueAnswer(MsgAnswer::No);  // give up the edits
  Restore(0);
  ASSERT_FALSE(boxes.Shown().empty());
  EXPECT_EQ(boxes.Shown()[0].title, "計算履歴と復元");
  EXPECT_EQ(doc_->Model.Model.Title, "元のモデル");
  EXPECT_DOUBLE_EQ(doc_->Model.Model.Nodes.Rec[2].Z, 3000);
  // A model just restored counts as unedited, even though the edits before it were flagged.
  EXPECT_FALSE(doc_->Session.DataChanged);
  // The name is kept without its directory.
  EXPECT_EQ(window_->Files().restoredHistoryFile, copy.filename().string());
  EXPECT_NE(window_->windowTitle().toStdString().find(" - [復元データNo1"), std::string::npos)
      << window_->windowTitle().toStdString();

  // The copy is damaged: the model and its edits stay.
  std::vector<std::string> lines = textfile::ReadLines(copy.string());
  // Cut to 30 lines, the file begins like a whole copy and ends too early, so the restore has to
  // fail on missing content.
  lines.resize(30);
  textfile::WriteLines(copy.string(), lines);
  doc_->Model.Model.Title = "再編集";
  // Taken after the new title was set, so it holds the very state that must survive the failed
  // restore.
  const ModelTables edited = doc_->Model.Model;
  const QString caption = window_->windowTitle();
  boxes.Clear();
  boxes.QueueAnswer(MsgAnswer::No);
  // With unsaved edits the restore asks first, and the answer No queued above lets it go on to the
  // damaged copy.
  doc_->Session.DataChanged = true;
  Restore(0);
  // The question about the edits and then the error, in this order.
  ASSERT_EQ(boxes.Shown().size(), 2u);
  EXPECT_EQ(boxes.Shown()[1].icon, platform::MsgIcon::Error);
  EXPECT_EQ(boxes.Shown()[1].text.rfind("計算履歴の復元に失敗しました．", 0), 0u);
  // Compares the whole tables: a copy read halfway must not leave even one record behind.
  EXPECT_TRUE(doc_->Model.Model == edited);
  EXPECT_TRUE(doc_->Session.DataChanged);
  EXPECT_EQ(window_->windowTitle(), caption);
}

// The results of a model never outlive it: whichever way another model is
// read after a calculation, nothing of the calculated model's results stays
// on the pages, and the result page and the commands are those of a model
// without results.
TEST_F(CalcCommands, ReadingAnotherModelShowsNoneOfTheResultsBefore) {
  // Model B on disk, in the current and an older format, and as the
  // history copy its calculation leaves.
  MakeCantilever("B");
  // B is pushed along X by 500 and model A below along Y by 2000, so that their displacement texts
  // differ and can be told apart.
  doc_->Model.Model.PLoadWork.Loads.PointLoad[2] = {500, 0, 0};
  doc_->Model.ClcSet.HistAutoSave = 1;
  {
    platform::ScriptedMessageBoxes boxes;
    window_->Calc().BtnClc_Click();
  }
  ASSERT_EQ(HistoryCopies().size(), 1u);
  // Kept until the end of the test, where the viewer file must show this very text again.
  const QString deltaB = window_->Results().Node().LblDeltaMax[0]->text();
  ASSERT_FALSE(deltaB.isEmpty());
  const std::string data = (root_ / "data").string();
  // The writer is chosen by the file name. The files are written while B's results are still in
  // the document, which the viewer file needs.
  for (const char* name : {"B.ZS12", "B.Z9S", "B.ZV12"}) {
    WriteModelFile(doc_->Model, doc_->Session, SaveTargetFor(name, false).Writer, data, name);
  }

  auto openWithDialog = [&](const char* name) {
    // With the recent dialog hidden the read command goes straight to the file dialog. The recent
    // list case sets 0 to get the other way.
    doc_->Session.Settings.RecentDlgHide = 1;
    platform::ScriptedFileDialogs files;
    files.QueuePath(data + "/" + name);
    window_->Files().BtnRead_Click();
  };
  struct ReadPath {
    const char* what;
    std::function<void()> read;
  };
  // The recent list case comes after the two opens and asserts that the list has an entry before
  // it presses the first.
  const ReadPath paths[] = {
      {"Open", [&] { openWithDialog("B.ZS12"); }},
      {"Open, older format", [&] { openWithDialog("B.Z9S"); }},
      {"recent list",
       [&] {
         doc_->Session.Settings.RecentDlgHide = 0;
         ASSERT_FALSE(doc_->Session.Recent.RecentFiles.empty());
         platform::ScriptedModalDialogs dialogs;
         dialogs.Queue([](QDialog& d) { static_cast<frmRecent&>(d).LblFile_Click(0); });
         window_->Files().BtnRead_Click();
         ASSERT_EQ(dialogs.Shown().size(), 1u);
       }},
      {"history restore", [&] { Restore(0); }},
  };
  for (const ReadPath& path : paths) {
    SCOPED_TRACE(path.what);
    // Model A, calculated and shown with its results.
    MakeCantilever("A");
    doc_->Model.Model.PLoadWork.Loads.PointLoad[2] = {0, 2000, 0};
    // No copy may be written for A. The copy of B then stays the only one, and the history case
    // restores B.
    doc_->Model.ClcSet.HistAutoSave = 0;
    platform::ScriptedMessageBoxes boxes;
    window_->Calc().BtnClc_Click();
    // These assertions make sure that results are there and shown. Without them the checks for
    // empty pages could pass with nothing to clear.
    ASSERT_TRUE(doc_->Session.ResultShown);
    ASSERT_TRUE(window_->TabMain->isTabEnabled(1));
    ASSERT_TRUE(window_->Bar().BtnOutPut[0]->isEnabled());
    ASSERT_FALSE(window_->Results().Node().LblDeltaMax[0]->text().isEmpty());
    // Keeps the read from asking about unsaved edits, for which no answer is queued.
    doc_->Session.DataChanged = false;

    path.read();
    // Proves that the read took place; otherwise the checks below would be looking at model A.
    ASSERT_EQ(doc_->Model.Model.Title, "B");
    EXPECT_FALSE(doc_->Session.ResultShown);
    EXPECT_FALSE(window_->TabMain->isTabEnabled(1));
    EXPECT_EQ(window_->TabMain->currentIndex(), 0);
    for (int i : {0, 3, 4, 5, 6, 7, 8}) EXPECT_FALSE(window_->Bar().BtnOutPut[i]->isEnabled()) << i;
    EXPECT_TRUE(window_->Bar().BtnOutPut[2]->isEnabled()) << "a bitmap needs no results";
    EXPECT_FALSE(window_->Picture().BtnAnimation->isEnabled());
    ResultPages& pages = window_->Results();
    // The one row left is the heading, so a count of 1 means an empty grid.
    EXPECT_EQ(pages.Node().GridNode->Model().Rows(), 1);
    EXPECT_EQ(pages.Force().GridForce->Model().Rows(), 1);
    for (QLabel* label : pages.Node().LblDeltaMax) EXPECT_TRUE(label->text().isEmpty());
    EXPECT_TRUE(pages.Node().LblJuryo->text().isEmpty());
    for (QLabel* label : pages.Force().LblMaxResult) EXPECT_TRUE(label->text().isEmpty());
    EXPECT_TRUE(pages.Detail().ComboShosai->currentText().isEmpty());
    // Compared with the grid's own number of fixed rows instead of 1: nothing but headings may
    // remain.
    EXPECT_EQ(pages.Detail().GridForce2->Model().Rows(), pages.Detail().GridForce2->Model().FixedRows());
    EXPECT_EQ(pages.PerMaterial().ComboZaiBetu->count(), 0);
    EXPECT_EQ(pages.PerMaterial().GridForce3->Model().Rows(), 1);
    for (QLabel* label : pages.PerMaterial().LblZaiBetu) EXPECT_TRUE(label->text().isEmpty());
  }

  // A viewer file brings results of its own: those, and only those, are shown.
  ASSERT_NE(window_->Results().Node().LblDeltaMax[0]->text(), deltaB) << "model A moves otherwise than B";
  // No calculation follows, so results shown now can only come from the file.
  openWithDialog("B.ZV12");
  EXPECT_TRUE(doc_->Session.ResultShown);
  EXPECT_TRUE(window_->TabMain->isTabEnabled(1));
  EXPECT_EQ(window_->TabMain->currentIndex(), 1);
  EXPECT_EQ(window_->Results().Node().LblDeltaMax[0]->text(), deltaB);
}

TEST_F(CalcCommands, ElementCheckReportsAFloatingNodeThenRepairsItAsOneUndoStep) {
  ModelTables& m = doc_->Model.Model;
  m.Nodes.Count = 3;
  m.Nodes.Rec[2].X = 1000;
  // Node 3 lies halfway along member 1-2, at 500 of 1000, without being joined to it: the floating
  // node of the check.
  m.Nodes.Rec[3].X = 500;
  m.Elems.Count = 1;
  m.Elems.Rec[1] = {1, 2, 1, 0};
  window_->Input().Element().ComboElemChkLevel->setCurrentIndex(0);
  platform::ScriptedMessageBoxes boxes;
  // With automatic repair not yet switched on the check only reports, and No ends it with the
  // elements unchanged.
  boxes.QueueAnswer(MsgAnswer::No);
  window_->Check().BtnElemChk_Click();
  ASSERT_EQ(boxes.Shown().size(), 1u);
  EXPECT_EQ(boxes.Shown()[0].text, "要素No1上に浮いた節点No3が見つかりました。チェックを続けますか？");
  EXPECT_EQ(m.Elems.Count, 1);

  // Repair changes the questions asked, so three answers are queued in the order in which they
  // come.
  window_->Input().Element().ChkElemAutoMod->setChecked(true);
  boxes.Clear();
  boxes.QueueAnswer(MsgAnswer::Yes);  // repair
  boxes.QueueAnswer(MsgAnswer::Yes);  // duplicates too
  boxes.QueueAnswer(MsgAnswer::No);   // do not open the log
  window_->Check().BtnElemChk_Click();
  ASSERT_EQ(boxes.Shown().size(), 3u);
  // The counts are padded to two places, hence the blank before 1 and 0.
  EXPECT_EQ(boxes.Shown()[2].text, " 1ヶ所の浮き節点と 0ヶ所の二重要素を修正しました。修正ログファイルを開きますか？");
  ASSERT_EQ(m.Elems.Count, 2);
  // The member is split at the floating node: the added element 2 starts at node 3.
  EXPECT_EQ(m.Elems.Rec[2].StartNode, 3);
  const std::vector<std::string> log = textfile::ReadLines(WorkDir() + "/FloatNodeModify.Log");
  // A heading line and one line for the one repair.
  ASSERT_EQ(log.size(), 2u);
  EXPECT_EQ(log[0], "VORMINDゼンク構造解析12 浮き節点自動修正ログ(チェックレベル=" +
                        window_->Input().Element().ComboElemChkLevel->currentText().toStdString() + "mm)");
  EXPECT_TRUE(doc_->Session.DataChanged);
  // One step must take the whole repair back, from two elements to one.
  window_->Undo().ExecUndoRedo("U");
  EXPECT_EQ(doc_->Model.Model.Elems.Count, 1);
}

}  // namespace
}  // namespace frame

namespace frame {
namespace {

// Command 0 computes the centre and command 1 switches its display. The fixture class is visible
// here because the unnamed namespace of a source file is one and the same each time it is opened.
TEST_F(CalcCommands, CentreOfGravityIsComputedFromTheMassesWithoutARun) {
  MakeCantilever("重心");
  platform::ScriptedMessageBoxes boxes;
  window_->Calc().MnuJuusinCmd_Click(0);  // no mass yet: a message and nothing stored
  ASSERT_EQ(boxes.Shown().size(), 1u);
  EXPECT_EQ(boxes.Shown()[0].title, "重心計算");
  EXPECT_EQ(doc_->Model.Juusin.Valid, 0);

  doc_->Model.Model.Nodes.Rec[1].Mass = 100;
  doc_->Model.Model.Nodes.Rec[2].Mass = 300;
  // The computation may only read the model, so the tables are compared as a whole afterwards.
  const ModelTables before = doc_->Model.Model;
  window_->Calc().MnuJuusinCmd_Click(0);
  // The boxes were not cleared, so a count still at 1 means that the second click gave no message.
  EXPECT_EQ(boxes.Shown().size(), 1u);
  EXPECT_EQ(doc_->Model.Juusin.Valid, 1);
  EXPECT_NEAR(doc_->Model.Juusin.Z, 2250, 1e-9);  // (100 x 0 + 300 x 3000) / 400
  EXPECT_NEAR(doc_->Model.Juusin.X, 0, 1e-12);
  EXPECT_TRUE(doc_->Model.Model == before) << "the model is not changed";
  // Since the model stays as it was, there is nothing to undo.
  EXPECT_EQ(doc_->Session.Undo.UndoPos, 0);
  EXPECT_TRUE(window_->Menus().MnuJuusinCmd[1]->isEnabled());
  // Only a change of the value is checked, so the test does not depend on whether the centre is
  // shown at first.
  const int shown = doc_->Model.Juusin.Show;
  window_->Calc().MnuJuusinCmd_Click(1);
  EXPECT_NE(doc_->Model.Juusin.Show, shown);
}

}  // namespace
}  // namespace frame

namespace frame {
namespace {

TEST_F(CalcCommands, CentreOfGravityRefusesAMemberWithoutNodes) {
  MakeCantilever("重心");
  // With a mass present the refusal cannot be the one for a model without masses.
  doc_->Model.Model.Nodes.Rec[2].Mass = 10;
  doc_->Model.Model.Elems.Count = 2;
  // Nodes are numbered from 1, so start node 0 means that the member has none.
  doc_->Model.Model.Elems.Rec[2] = {0, 2, 1, 0};
  platform::ScriptedMessageBoxes boxes;
  window_->Calc().MnuJuusinCmd_Click(0);
  ASSERT_EQ(boxes.Shown().size(), 1u);
  EXPECT_EQ(boxes.Shown()[0].icon, platform::MsgIcon::Error);
  // A refusal must not leave a centre marked as valid.
  EXPECT_EQ(doc_->Model.Juusin.Valid, 0);
}

}  // namespace
}  // namespace frame

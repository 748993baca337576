/*
 * Takes a model through one calculation, from committing the grids to showing the results, and
 * also handles the centre of gravity commands. BtnClc_Click passes a series of gates (data check,
 * accuracy question, subdivision limit), then solves under RunLock and finally shows either the
 * results or the reason there are none. RunState carries the outcome: runStopFlag is 2 until the
 * first gates are passed, 0 while solving and 1 when stopped. BatchCommand calls the same method
 * for its patterns and reads RunState and DataCheckRefusal afterwards, so early returns must leave
 * both correct.
 */
#include "frame/ui/commands/calc_command.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QProgressBar>
#include <QWidget>
#include <chrono>
#include <ctime>
#include <exception>
#include <optional>
#include <string>
#include <vector>

#include "common/basic/number_text.h"
#include "common/basic/string_functions.h"
#include "common/format/number_format.h"
#include "frame/analysis/calc_command.h"
#include "frame/analysis/calc_driver.h"
#include "frame/analysis/centre_of_gravity.h"
#include "frame/document/frame_doc.h"
#include "frame/files/data_file_lists.h"
#include "frame/files/model_files.h"
#include "frame/ui/commands/batch_command.h"
#include "common/ui/progress/progress_window.h"
#include "platform/core/message_box.h"
#include "platform/core/system_error_text.h"
#include "platform/qt/form_kit.h"

namespace frame {

namespace {

using platform::MakeMsg;
using platform::MsgAnswer;
using platform::MsgButtons;
using platform::MsgIcon;

std::tm Now() {
  const std::time_t t = std::time(nullptr);
  std::tm local{};
  localtime_r(&t, &local);
  return local;
}

// Keeps the window disabled, and the model out of reach, while a run goes;
// gives it back however the run ends.
class RunLock {
 public:
  // Meant for a local scope, as it refers to the window and the flag. Copying is barred because
  // the first copy destroyed would unlock the window in mid-run.
  RunLock(QWidget& window, bool& running) : window_(window), running_(running) {
    running_ = true;
    window_.setEnabled(false);
  }
  ~RunLock() {
    window_.setEnabled(true);
    running_ = false;
  }
  RunLock(const RunLock&) = delete;
  RunLock& operator=(const RunLock&) = delete;

 private:
  QWidget& window_;
  bool& running_;
};

void ShowMessage(const std::optional<platform::MsgShown>& msg) {
  if (msg) platform::MsgBox(*msg);
}

}  // namespace

// The BatchCommand receives *this while this object is still being built, so its constructor may
// only store the reference, as it does.
CalcCommand::CalcCommand(platform::FormKit& kit, FrameDoc& doc, CalcCommandHost& host)
    : kit_(kit), doc_(doc), host_(host), batch_(std::make_unique<BatchCommand>(kit, doc, *this, host)) {}

CalcCommand::~CalcCommand() = default;

void CalcCommand::MnuBatchClc_Click() { batch_->MnuBatchClc_Click(); }

// running_ covers one calculation; a batch run also counts between its steps, when running_ is
// false.
bool CalcCommand::Running() const { return running_ || batch_->Running(); }

// ---- Progress window ----------------------------------------------------

std::unique_ptr<progress::frmProgress> MakeAnalysisProgress(AnalysisRunState& run) {
  return std::make_unique<progress::frmProgress>(progress::ProgressRun{run.runStopFlag, run.batchMode, run.batchStep},
                                                 "３Ｄラーメン解析エンジン");
}

// Null while no window exists, so callers must check it or create the window first.
progress::frmProgress* CalcCommand::ProgressForm() const { return static_cast<progress::frmProgress*>(progress_.get()); }

void CalcCommand::UnloadProgress() { progress_.reset(); }

// Form_Load runs only for a newly made window; one that is already there is just shown again.
progress::frmProgress& CalcCommand::ShowBatchProgress() {
  if (!progress_) {
    progress_ = MakeAnalysisProgress(RunState);
    ProgressForm()->Form_Load();
  }
  ProgressForm()->show();
  return *ProgressForm();
}

// ---- Calculate ----------------------------------------------------------

void CalcCommand::BtnClc_Click() {
  // Cleared first, so that a refusal from the previous pattern is not taken for this one's.
  DataCheckRefusal.reset();
  // Tests running_ and not Running(), which is already true when a batch run calls this method.
  if (running_) return;
  // No frame is drawn from the results while the run makes them anew.
  host_.EndAnimation();
  AnalysisRunState& run = RunState;
  ModelTables& m = doc_.Model.Model;
  ClcSettings& clc = doc_.Model.ClcSet;

  // Commit the grids; the commits alone never mark the model as edited.
  const bool changed = doc_.Session.DataChanged;
  doc_.View.InUpdate = true;
  host_.CommitEditorsForRun();
  doc_.View.InUpdate = false;
  doc_.Session.DataChanged = changed;
  QApplication::processEvents();

  host_.EndPicking();
  m.Materials.AllTruss = host_.AllMembersTruss() ? 1 : 0;
  // Assumes refusal until the gates are passed: a plain return from the accuracy question then
  // tells a batch run to end.
  run.runStopFlag = 2;

  CalcDataCheck check;
  try {
    check = CheckCalcData(m, clc);
  } catch (const std::exception& e) {
    // A check that throws counts as a refusal too, so a batch run skips this pattern and goes on.
    DataCheckRefusal = MakeMsg(MsgIcon::Error, MsgButtons::Ok, "データチェック", platform::ErrorText(e));
    platform::MsgBox(*DataCheckRefusal);
    return;
  }
  if (!check.Passed) {
    DataCheckRefusal = check.Refusal;
    const CalcCheckPages& pages = check.Pages;
    // A negative index leaves that tab as it is. The check decides whether the pages turn before
    // the message or after it.
    auto turnPages = [&] {
      if (pages.TabMain >= 0) host_.ShowMainPage(pages.TabMain);
      if (pages.TabPre >= 0) host_.ShowInputPage(pages.TabPre);
      if (pages.TabLoad >= 0) host_.ShowLoadPage(pages.TabLoad);
    };
    if (pages.BeforeMessage) turnPages();
    platform::MsgBox(check.Refusal);
    if (!pages.BeforeMessage) turnPages();
    run.runStopFlag = check.StopFlag;
    return;
  }

  if (const auto question = AccuracyQuestion(clc, m.Elems.Count)) {
    if (platform::MsgBox(*question) != MsgAnswer::Yes) {
      // Any answer but Yes opens the configuration command and gives up the calculation.
      host_.mnuconfig_Click(0);
      return;
    }
  }

  run.runStopFlag = 0;
  host_.SaveLastRunSettings();
  // Saved only for changed data, with the option on, and outside a batch run.
  if (doc_.Session.DataChanged && clc.HistAutoSave == 1 && run.batchMode == 0) {
    try {
      SaveCalcHistory(doc_.Model, doc_.Session, Now());
    } catch (const std::exception& e) {
      // The copy is a convenience; the run goes on without it.
      platform::MsgBox(
          MakeMsg(MsgIcon::Warning, MsgButtons::Ok, "計算履歴",
                  std::string("計算履歴を保存できませんでした．") + basic::kCrLf + platform::ErrorText(e)));
    }
  }
  run.runDispLimit = DisplacementLimit(m.Units.Length);

  const std::array<double, 3> g = host_.SelfWeightFactors();
  // The factors are kept twice: as trimmed text in the settings and as numbers in the run state
  // for the solver.
  for (std::size_t i = 0; i < 3; ++i) clc.SelfWeightFactors[i] = basic::Trim(format::FormatAutoTrim(g[i]));
  run.runGX = g[0];
  run.runGY = g[1];
  run.runGZ = g[2];

  // The detail result views start again from nothing.
  host_.StartResultViewsAgain(m.Elems.Count, m.Nodes.Count);

  const int divisions = DivisionsInUse(clc.TxtBunkatu);
  // Written back, so the setting holds the division count that is really used.
  clc.TxtBunkatu = static_cast<std::int16_t>(divisions);
  const SubdivisionOutcome limit = CheckSubdivision(divisions, m.Elems.Count, run);
  // For Ask, the condition itself shows the message as a question; the line below therefore shows
  // it only for Refuse, and it never appears twice.
  if (limit.Check == SubdivisionCheck::Refuse ||
      (limit.Check == SubdivisionCheck::Ask && platform::MsgBox(limit.Message) != MsgAnswer::Yes)) {
    if (limit.Check == SubdivisionCheck::Refuse) platform::MsgBox(limit.Message);
    run.runStopFlag = 2;
    return;
  }

  // A steady clock keeps the elapsed time right even if the system time is changed during the run.
  const auto started = std::chrono::steady_clock::now();
  // Override cursors stack, so this needs the restore below; catching the solver's exceptions
  // keeps that restore from being skipped.
  QApplication::setOverrideCursor(Qt::WaitCursor);
  host_.ShowCalcRunning(true);

  if (!progress_) {
    progress_ = MakeAnalysisProgress(run);
    ProgressForm()->Form_Load();
  }
  progress::frmProgress& progress = *ProgressForm();
  // A single run has the whole bar of 2400 to itself and counts as step 1; in a batch run the bar
  // starts at this pattern's share.
  if (run.batchMode != -1) {
    progress.ProBar2->setMaximum(2400);
    run.batchStep = 1;
    run.runStopFlag = 0;
  } else {
    progress.ProBar2->setMaximum(run.batchCount * 120);
    progress.ProBar2->setValue((run.batchStep - 1) * 120);
  }
  progress.ProBar1->setValue(0);
  progress.show();

  CalcInputs inputs = MakeCalcInputs(m, check, divisions);
  inputs.signs = SignSwitchesOf(doc_.Session.Settings);
  inputs.sigDigits = doc_.Session.Paths.SigDigits;
  CalcRun state;
  {
    // The lock covers the solver alone. Leaving the block enables the window even after an
    // exception, which is why a batch run disables it again afterwards.
    RunLock lock(*kit_.Form(), running_);
    try {
      Calc_Zenk_Model(doc_.Model, run, inputs, state, progress.Callback());
    } catch (const std::exception& e) {
      run.runState = RunStateCode::Error;  // nothing of this run is shown
      state.error = platform::ErrorText(e);
    }
  }

  QApplication::restoreOverrideCursor();
  host_.ShowCalcRunning(false);
  // A batch run keeps the window for its next pattern and unloads it in Restore.
  if (run.batchMode == 0) UnloadProgress();

  if (MarksFault(run.runState)) {
    // No results; the picture marks where the structure failed before the
    // message says so.
    host_.ShowMainPage(0);
    doc_.Session.ResultShown = 0;
    host_.Dsp_Pic();
  }
  ShowMessage(RunStateMessage(run.runState, state.error, doc_.Model.Fault));
  // Outside a batch run the user is told of the stop; in one, the caller sees the 1 and stops the
  // run. Either way the state becomes Stopped.
  if (run.runStopFlag == 1) {
    if (run.batchMode == 0) platform::MsgBox(StoppedMessage());
    run.runState = RunStateCode::Stopped;
  }

  // Returning here leaves the results page and the stored member lengths untouched.
  if (!RunHasResults(run.runState)) {
    host_.ShowMainPage(0);
    if (run.runState == RunStateCode::NoSupports) host_.ShowInputPage(0);
    if (IsOverLimit(run.runState)) {
      // No results, but the picture shows where the structure moved.
      doc_.Session.ResultShown = 0;
      host_.Dsp_Pic();
      ShowMessage(ResultWarning(run));
    }
    return;
  }
  // Stored only once the run is known to have results, so the lengths belong to the results shown.
  doc_.Model.MemberLengths = inputs.memberLengths;
  host_.DspResultGrid();
  // Stays set while the lists and pages are filled, and is cleared before the final redraw.
  doc_.View.InUpdate = true;
  std::vector<std::string> materials;
  for (int z : MaterialsInUse(m)) materials.push_back(std::to_string(z));
  // The first material is chosen after every run, whether or not the list
  // entry changed.
  host_.ShowRunMaterials(materials);
  host_.EnableResultsPage(true);
  // The cast drops fractions: 2.9 seconds are shown as 2.
  const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now() - started);
  if (auto* label = qobject_cast<QLabel*>(kit_.FindControl("LblDiff"))) {
    label->setText(QString::fromStdString("計算時間= " + std::to_string(seconds.count()) + " 秒"));
  }
  host_.ShowFirstResultPage();
  doc_.View.InUpdate = false;
  // A batch run tests this flag to tell whether the pattern gave results.
  doc_.Session.ResultShown = true;
  host_.Dsp_Pic();
  host_.ArrangeLayout();
  // Comes last, so the results are already on display when the warning appears.
  ShowMessage(ReSolveWarning(state));
}

// ---- Centre of gravity -------------------------------------------------

// The centre of gravity: 0 computes it from the masses of the model, 1
// shows or hides it in the node grid and the picture.
void CalcCommand::MnuJuusinCmd_Click(int Index) {
  // The centre and the redraw that shows it end a running animation
  // rather than leave its frames piled over the new picture.
  host_.EndAnimation();
  if (Index == 0) {
    std::optional<platform::MsgShown> refusal;
    try {
      // An empty refusal means success. An exception gets a fixed text that points to unset or
      // out-of-range node and material numbers.
      refusal = ExecJuusinCalc(doc_.Model.Model, doc_.Model.Juusin);
    } catch (const std::exception&) {
      refusal =
          platform::MakeMsg(platform::MsgIcon::Error, platform::MsgButtons::Ok, kJuusinTitle,
                            "重心を計算できません．未設定または範囲外の節点番号・材料番号を持つ構造要素があります．");
    }
    if (refusal) {
      platform::MsgBox(*refusal);
      // A refused calculation skips the menu, grid and picture updates below.
      return;
    }
  } else if (Index == 1) {
    ToggleJuusinShow(doc_.Model.Juusin);
  } else {
    // Any other index does nothing beyond ending the animation.
    return;
  }
  host_.ShowMenuStates();
  host_.Dsp_Grid_All();
  host_.Dsp_Pic();
}

}  // namespace frame

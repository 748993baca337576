#include "beam/ui/commands/calc_command.h"

#include <QApplication>
#include <QProgressBar>
#include <QScopedValueRollback>
#include <ctime>
#include <new>

#include "beam/analysis/run_memory.h"
#include "beam/document/beam_doc.h"
#include "beam/files/beam_undo_files.h"
#include "common/ui/progress/progress_window.h"
#include "common/undo/undo_log.h"
#include "platform/core/memory_offered.h"
#include "platform/core/message_box.h"
#include "platform/core/message_text.h"
#include "platform/qt/form_kit.h"

namespace beam {

namespace {

// The hourglass while the run goes.
class WaitCursor {
 public:
  WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
  ~WaitCursor() { QApplication::restoreOverrideCursor(); }
  WaitCursor(const WaitCursor&) = delete;
  WaitCursor& operator=(const WaitCursor&) = delete;
};

constexpr int kResultPage = 4;

// A question of the checks answered No, as the cause of no results.
std::string Declined(const platform::MsgShown& question) { return question.title + "：いいえ"; }

}  // namespace

CalcCommand::CalcCommand(platform::FormKit& kit, BeamDoc& doc, CalcCommandHost& host)
    : kit_(kit), doc_(doc), host_(host) {}

CalcCommand::~CalcCommand() = default;

void CalcCommand::Show(const CalcMessage& message) {
  platform::MsgBox(message.Box);
  if (message.Page >= 0) host_.ShowMainPage(message.Page);
}

void CalcCommand::EndWithout(NoResultCause cause, std::string text) {
  doc_.Session.RunState = static_cast<std::int16_t>(CalcRunState::Failed);
  noResult_ = NoResult{cause, std::move(text)};
}

void CalcCommand::BtnClc_Click() {
  if (running_) return;
  const QScopedValueRollback<bool> scope(running_, true);
  noResult_.reset();
  host_.CommitEditors();
  host_.DspGridNode();
  // A click on the picture after Calculate, from whichever page, edits
  // nothing until a tool is chosen again.
  host_.EndPictureEditModes();

  CalcSettings settings = host_.CalculationSettings();
  const CalcChecks checks = CheckCalcData(doc_.Model, settings);
  // Every refusal and every question declined leaves the run state "failed"
  // for a continuous calculation, which then skips the pattern.
  if (checks.Refusal) {
    EndWithout(NoResultCause::DataCheck, checks.Refusal->Box.text);
    Show(*checks.Refusal);
    return;
  }
  doc_.Session.RunState = static_cast<std::int16_t>(CalcRunState::Passed);
  if (checks.OverlapQuestion && platform::MsgBox(checks.OverlapQuestion->Box) != platform::MsgAnswer::Yes) {
    EndWithout(NoResultCause::DataCheck, Declined(checks.OverlapQuestion->Box));
    return;
  }
  if (checks.RatioWarning) Show(*checks.RatioWarning);
  if (checks.RaiseSetting) doc_.Session.ClcSet.PrecisionFactor = static_cast<std::int16_t>(checks.Divisions);
  if (checks.DivisionsQuestion && platform::MsgBox(checks.DivisionsQuestion->Box) != platform::MsgAnswer::Yes) {
    EndWithout(NoResultCause::DataCheck, Declined(checks.DivisionsQuestion->Box));
    return;
  }
  settings.Divisions = checks.Divisions;
  // A run the machine has no memory for is refused before it starts: the
  // system would otherwise end the program, and the model with it.
  if (const auto refusal = MemoryRefusal(RunMemoryNeed(doc_.Model, fem_, settings.Divisions), platform::MemoryOffered())) {
    EndWithout(NoResultCause::ShortOfMemory, refusal->Box.text);
    Show(*refusal);
    return;
  }
  host_.EnableStepButtons(StepButtonsEnabled(doc_.Model.MoveNodes));

  host_.SaveMnuFile();
  if (doc_.Session.DataChanged && doc_.Session.Settings.History.AutoSave == 1 && !stepRunning_) {
    try {
      const std::time_t now = std::time(nullptr);
      std::tm local{};
      localtime_r(&now, &local);
      AutoSaveClcData(doc_.Model, doc_.Session, local);
    } catch (const std::exception& e) {
      // The calculation does not depend on the copy.
      platform::MsgBox("計算履歴を保存できませんでした．\r\n" + platform::MessageText(e), platform::MsgButtons::Ok,
                       platform::MsgIcon::Warning, "計算履歴");
    }
  }

  CalcOutcome outcome;
  {
    const WaitCursor wait;
    host_.ShowCalcRunning(true);
    // The pattern's results are made anew: until they are there, none are
    // shown (the next redraw makes the result page unavailable).
    doc_.Session.ResultShown = false;
    if (doc_.Session.BatchRunning) {
      batchMode_ = -1;
      if (!progress_) {
        progress_ = std::make_unique<progress::frmProgress>(progress::ProgressRun{BatchStop, batchMode_, BatchStep},
                                                            "はりの計算", kit_.Form());
      }
      progress_->Form_Load();
      progress_->ProBar2->setMaximum(120 * BatchCount);
      progress_->ProBar2->setValue(120 * (BatchStep - 1));
      progress_->show();
    }
    try {
      outcome = RunCalculation(doc_.Model, fem_, settings);
    } catch (const std::bad_alloc&) {
      // A limit the estimate did not see: the engine's work is given up,
      // but not the node set the results of the other patterns were made
      // on, so that the next run keeps them.
      const int resultsNodeCount = fem_.RecordedNodeCount;
      fem_ = FemModel{};
      fem_.RecordedNodeCount = resultsNodeCount;
      outcome = MemoryShortOutcome(doc_.Model);
      noResult_ = NoResult{NoResultCause::ShortOfMemory, outcome.Failure->Box.text};
    }
  }
  doc_.Session.RunState = static_cast<std::int16_t>(outcome.RunState);
  if (outcome.Failure) {
    if (!noResult_) noResult_ = NoResult{NoResultCause::RunFailed, outcome.Failure->Box.text};
    Show(*outcome.Failure);
    host_.ShowCalcRunning(false);
    // The pattern has no results now: the picture, the result page and
    // the outputs show none.
    host_.DspPicBolk();
    return;
  }
  host_.DspGridRes();
  doc_.Session.ResultShown = true;
  host_.DspPicBolk();
  host_.ShowCalcRunning(false);
  if (!doc_.Session.BatchRunning) {
    progress_.reset();
    host_.FocusPicture();
  }
  host_.ShowMainPage(kResultPage);
}

void CalcCommand::EndBatch() {
  progress_.reset();
  batchMode_ = 0;
}

void CalcCommand::RecordStepStart() { stepStart_ = beam::RecordStepStart(doc_.Model.MoveNodes); }

void CalcCommand::BtnStepClc_Click(int Index) {
  {
    const QScopedValueRollback<bool> stepping(stepRunning_, true);
    const undo::CommandRecordingOff recordingOff(doc_.Session.Undo);
    StepBasePoints(doc_.Model, Index, stepStart_);
    BtnClc_Click();
    // A calculation refused or declined leaves the moved base points without
    // results: the redraw takes the old ones away.
    if (doc_.Session.RunState != static_cast<std::int16_t>(CalcRunState::Passed)) host_.DspPicBolk();
    host_.FocusStepButton(Index);
  }
  doc_.Session.DataChanged = true;
}

}  // namespace beam

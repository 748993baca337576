/*
 * Calculates the chosen load patterns one after another without blocking the event loop for the
 * whole run. The dialog's choice goes to Start, which creates the BatchRun, and a chain of
 * zero-delay timers then drives Tick. Tick fetches the current step, CarryOut does it and reports
 * the outcome to run_, and run_ decides what follows. A non-null run_ is what marks a run as
 * going. The stop flag and the batch marks lie in the RunState shared with CalcCommand, which
 * behaves differently while they are set. EndRun puts the window back and, unless the run was
 * refused, opens the dialog again.
 */
#include "frame/ui/commands/batch_command.h"

#include <QProgressBar>
#include <QTimer>
#include <QWidget>
#include <ctime>
#include <exception>
#include <filesystem>

#include "frame/document/frame_doc.h"
#include "frame/ui/commands/calc_command.h"
#include "common/ui/progress/progress_window.h"
#include "frame/ui/report/batch_set_dialog.h"
#include "platform/core/message_box.h"
#include "platform/core/system_error_text.h"
#include "platform/qt/form_kit.h"
#include "platform/qt/modal.h"

namespace frame {

namespace {

using platform::MakeMsg;
using platform::MsgBox;
using platform::MsgButtons;
using platform::MsgIcon;

constexpr const char* kRunTitle = "連続計算実行";

// Why a pattern has no results, in a few words for the summary row.
std::string NoResultReason(RunStateCode state) {
  switch (state) {
    case RunStateCode::Singular: return "不安定構造";
    case RunStateCode::ZeroLength: return "長さ0の要素";
    case RunStateCode::DispOverLimit: return "変位過大";
    case RunStateCode::RotationOverLimit: return "回転角過大";
    case RunStateCode::NoSupports: return "支持条件なし";
    case RunStateCode::OutOfMemory: return batch::kShortOfMemoryReason;
    case RunStateCode::NotFinite: return "数値範囲外";
    case RunStateCode::Unbalanced: return "つり合い不良";
    default: return "計算エラー";
  }
}

// localtime_r fills the caller's own buffer, so the result does not depend on the static one that
// std::localtime shares.
std::tm Now() {
  const std::time_t t = std::time(nullptr);
  std::tm local{};
  localtime_r(&t, &local);
  return local;
}

}  // namespace

BatchCommand::BatchCommand(platform::FormKit& kit, FrameDoc& doc, CalcCommand& calc, CalcCommandHost& host)
    : kit_(kit), doc_(doc), calc_(calc), host_(host) {}

BatchCommand::~BatchCommand() = default;

void BatchCommand::MnuBatchClc_Click() {
  if (run_ || calc_.Running()) return;
  if (doc_.Session.DataBaseName.empty()) {
    MsgBox(MakeMsg(MsgIcon::Warning, MsgButtons::Ok, kRunTitle,
                   "設定データが未保存なので連続計算を実行できません。一旦保存してから実行してください。"));
    return;
  }
  ShowDialog();
}

void BatchCommand::ShowDialog() {
  batch::PatternNames names;
  for (int k = 1; k <= kMaxLoadPatterns; ++k) {
    names[static_cast<std::size_t>(k)] = doc_.Model.Model.Patterns.Rec[k].Name;
  }
  // A stop left over from an earlier calculation would otherwise end the new run in its first
  // Tick.
  calc_.RunState.runStopFlag = 0;
  std::optional<batch::RunChoice> choice;
  {
    // The block destroys the dialog before Start is called; only the copied choice outlives it.
    ContinuousCalculationDialog dialog(doc_, Session, names, Hooks.PrinterName ? Hooks.PrinterName() : std::string(),
                    Hooks.PrinterSetup, kit_.Form());
    platform::ExecModal(dialog);
    choice = dialog.Result;
  }
  // Also reached after a finished run, since EndRun comes back to this dialog; closing it without
  // a choice is what ends the command.
  if (!choice) {
    calc_.UnloadProgress();
    host_.Dsp_Pic();
    return;
  }
  Start(*choice);
}

void BatchCommand::Start(const batch::RunChoice& choice) {
  // Comes before any run state is touched, so a hook that throws needs no Restore: run_ is still
  // null and the window still enabled.
  if (Hooks.RunStarting) {
    try {
      Hooks.RunStarting(choice);
    } catch (const std::exception& e) {
      MsgBox(MakeMsg(MsgIcon::Warning, MsgButtons::Ok, kRunTitle, platform::ErrorText(e)));
      host_.Dsp_Pic();
      return;
    }
  }
  AnalysisRunState& run = calc_.RunState;
  // BtnClc_Click reads this mark: while it is -1 the calculation saves no history, leaves the
  // progress window open and shows no message about being stopped.
  run.batchMode = -1;
  doc_.Session.BatchState = -1;
  run.batchCount = static_cast<std::int16_t>(choice.PatternCount());
  run.batchStep = 0;
  run_ = std::make_unique<batch::BatchRun>(choice, doc_.Model.Batch,
                                           BatchSummaryHeadings(doc_.Model, doc_.Session.Settings, doc_.View.ResultPages));
  kit_.Form()->setEnabled(false);
  progress::frmProgress& progress = calc_.ShowBatchProgress();
  progress.ProBar2->setMaximum(run_->ProgressMax());
  progress.ProBar2->setValue(0);
  // Passing this as the context drops the pending call if the command is destroyed first.
  QTimer::singleShot(0, this, [this] { Tick(); });
}

void BatchCommand::Tick() {
  if (!run_) return;
  // Read before the step is fetched, so a stop pressed between two steps takes effect before the
  // next one begins.
  if (calc_.RunState.runStopFlag == 1) run_->Stop();
  if (const std::optional<batch::Step> step = run_->Current()) {
    CarryOut(*step);
  }
  if (run_->End() != batch::End::Running) {
    EndRun();
    return;
  }
  if (progress::frmProgress* progress = calc_.ProgressForm()) {
    progress->ProBar2->setMaximum(run_->ProgressMax());
    // QProgressBar ignores a value above its maximum, so the clamp lets the bar fill instead of
    // staying where it was.
    progress->ProBar2->setValue(std::min(run_->ProgressValue(), run_->ProgressMax()));
  }
  // The next step after the event loop has had its turn: the stop button
  // is read before it.
  QTimer::singleShot(0, this, [this] { Tick(); });
}

void BatchCommand::CarryOut(const batch::Step& step) {
  AnalysisRunState& run = calc_.RunState;
  switch (step.Kind) {
    case batch::StepKind::ShowPattern:
      // Ordinal counts the chosen patterns from 1, not the pattern numbers; Calculate and
      // BtnClc_Click work out the bar's position from it.
      run.batchStep = static_cast<std::int16_t>(step.Ordinal);
      if (Hooks.ShowPattern) Hooks.ShowPattern(step.Pattern);
      run_->StepDone();
      return;
    case batch::StepKind::Calculate:
      Calculate(step);
      return;
    case batch::StepKind::Summary:
      run_->SummaryDone(BatchSummaryRowOf(doc_.Model, doc_.Session, doc_.View.ResultPages,
                                          Hooks.PatternNameText ? Hooks.PatternNameText() : std::string()));
      return;
    case batch::StepKind::ReportFiles:
      // A failure is recorded with its cause and the run itself decides how to go on; nothing is
      // shown here.
      try {
        if (Hooks.WriteReportFiles) Hooks.WriteReportFiles();
        run_->StepDone();
      } catch (const std::exception& e) {
        run_->StepFailed(platform::ErrorText(e));
      }
      return;
    case batch::StepKind::Output:
      Output(step);
      return;
  }
}

void BatchCommand::Calculate(const batch::Step& step) {
  AnalysisRunState& run = calc_.RunState;
  const LoadPatternRecord& pattern = doc_.Model.Model.Patterns.Rec[step.Pattern];
  const std::string name = Hooks.PatternNameText ? Hooks.PatternNameText() : pattern.Name;
  // The result pages show a notice in place of results they cannot show.
  const auto resultsShown = [this] { return doc_.Session.ResultShown && doc_.View.ResultPages.Notice.empty(); };
  // This path never enters BtnClc_Click, so it sets the bar itself. A pattern takes 120 units:
  // with three chosen patterns the maximum is 360, and the second one starts at (2 - 1) * 120 =
  // 120.
  if (pattern.Solved != 0) {
    // A solved pattern keeps its results; the switch has shown them.
    if (progress::frmProgress* progress = calc_.ProgressForm()) {
      progress->ProBar2->setMaximum(run.batchCount * 120);
      progress->ProBar2->setValue((run.batchStep - 1) * 120);
    }
    if (!resultsShown()) {
      run_->CalculationFailed(name, doc_.View.ResultPages.Notice);
      return;
    }
    run_->StepDone();
    return;
  }
  // Returns only when the calculation is over. Its outcome is then read from DataCheckRefusal,
  // runStopFlag and the result state, in that order.
  calc_.BtnClc_Click();
  // The calculation gives the window back when it ends; the run keeps it.
  kit_.Form()->setEnabled(false);
  // Must be tested before the flag, because a refused data check can leave runStopFlag at 2 as
  // well, and that would end the whole run instead of skipping one pattern.
  if (calc_.DataCheckRefusal) {
    // The data of this pattern cannot be calculated (its message was
    // shown); the others may well be.
    run.runStopFlag = 0;
    run_->DataCheckFailed(name, calc_.DataCheckRefusal->text);
  } else if (run.runStopFlag == 2) {
    // A 2 without a data refusal means that the accuracy question or the subdivision check turned
    // the calculation down.
    run_->Refuse();
  } else if (run.runStopFlag == 1) {
    run_->Stop();
  } else if (!resultsShown()) {
    // With results marked as shown, the obstacle is the page's notice; otherwise the solver's
    // state gives the reason.
    run_->CalculationFailed(name, doc_.Session.ResultShown ? doc_.View.ResultPages.Notice : NoResultReason(run.runState));
  } else {
    run_->StepDone();
  }
}

void BatchCommand::Output(const batch::Step& step) {
  const auto& hook = Hooks.Outputs[static_cast<std::size_t>(step.Output)];
  if (!hook) {
    run_->OutputUnavailable();
    return;
  }
  BatchOutputTarget target;
  target.BaseName = batch::BaseName(doc_.Session.DataBaseName, step.Pattern,
                                  Hooks.PatternNameText ? Hooks.PatternNameText()
                                                        : doc_.Model.Model.Patterns.Rec[step.Pattern].Name,
                                  run_->Choice().AddNumber);
  target.Pattern = step.Pattern;
  target.Ordinal = step.Ordinal;
  const std::string folder = BatchOutputFolder(doc_.Session.Settings.Folders, step.Output);
  // An output without a suffix writes no file of its own, so its Path stays empty and the folder
  // does not matter.
  if (*batch::OutputSuffix(step.Output) != '\0') {
    target.Path = (std::filesystem::path(folder) / (target.BaseName + batch::OutputSuffix(step.Output))).string();
  }
  try {
    // Joined to an empty folder, the name alone would be a path relative to the current directory.
    // Throwing inside the try reports this like any other output failure.
    if (!target.Path.empty() && folder.empty()) throw std::runtime_error("出力先フォルダが選択されていません．");
    hook(target);
    run_->StepDone();
  } catch (const std::exception& e) {
    run_->StepFailed(platform::ErrorText(e));
  }
}

void BatchCommand::Restore() {
  kit_.Form()->setEnabled(true);
  calc_.RunState.batchMode = 0;
  doc_.Session.BatchState = 0;
  calc_.UnloadProgress();
}

void BatchCommand::EndRun() {
  // Taken out of run_ first, so Running() is already false while the messages below are up, and
  // ShowDialog can fill run_ with a new run while this one is still being read.
  const std::unique_ptr<batch::BatchRun> run = std::move(run_);
  Restore();
  // Leaves without opening the dialog again.
  if (run->End() == batch::End::Refused) {
    // The calculation said why; the command ends here.
    host_.Dsp_Pic();
    return;
  }
  // Set before ShowDialog, which hands Session to the dialog.
  Session.RunStamp = batch::RunStamp(Now());
  if (Hooks.RunEnded) Hooks.RunEnded(run->WroteOutput(batch::Output::Spreadsheet));
  std::string notes;
  if (const std::string failed = run->FailedPatternsLine(); !failed.empty()) notes += failed + "\n";
  for (const std::string& note : run->Notes()) notes += note + "\n";
  if (run->WroteOutput(batch::Output::Pdf)) notes += "PDFはパスワードなしで出力しました．\n";
  if (!notes.empty()) {
    // Every note was added with a line break; this removes the last one.
    notes.pop_back();
    // Failed patterns or the PDF line alone give an information icon; only entries in Notes()
    // raise it to a warning.
    MsgBox(MakeMsg(run->Notes().empty() ? MsgIcon::Information : MsgIcon::Warning, MsgButtons::Ok, kRunTitle, notes));
  }
  ShowDialog();
}

}  // namespace frame

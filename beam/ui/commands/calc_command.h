#pragma once
// The Calculate command of the beam window (BtnClc_Click) and the step
// command of the moving conditions (BtnStepClc_Click). The checks, the run
// and the step positions are beam/analysis's; this part shows their
// messages, asks their questions, keeps the settings and the history copy,
// and refreshes the window. The run state it leaves is what a continuous
// calculation reads.

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "beam/analysis/calc_run.h"
#include "beam/analysis/fem_engine.h"

namespace platform {
class FormKit;
}  // namespace platform

namespace progress {
class frmProgress;
}  // namespace progress

namespace beam {

struct BeamDoc;

// What the calculation asks of the window.
class CalcCommandHost {
 public:
  virtual void CommitEditors() = 0;
  virtual void DspGridNode() = 0;
  virtual void DspGridRes() = 0;
  virtual void DspPicBolk() = 0;
  virtual void FocusPicture() = 0;
  virtual void ShowMainPage(int page) = 0;
  // The mouse's node tools and the dragging of base points ended, "解除"
  // shown, without the options' handlers.
  virtual void EndPictureEditModes() = 0;
  // BtnClc while a run goes and after it.
  virtual void ShowCalcRunning(bool running) = 0;
  // The three step buttons; the focus on one of them.
  virtual void EnableStepButtons(bool enabled) = 0;
  virtual void FocusStepButton(int index) = 0;
  // The settings the run reads besides the model.
  virtual CalcSettings CalculationSettings() = 0;
  // The last-run settings written (the window's rectangle and the result
  // columns with them).
  virtual void SaveMnuFile() = 0;

 protected:
  ~CalcCommandHost() = default;
};

class CalcCommand {
 public:
  CalcCommand(platform::FormKit& kit, BeamDoc& doc, CalcCommandHost& host);
  ~CalcCommand();

  void BtnClc_Click();
  // Index 0 "－ｽﾃｯﾌﾟ", 1 "＋ｽﾃｯﾌﾟ", 2 "最初に戻る".
  void BtnStepClc_Click(int Index);
  // The base points' positions when the result page was entered, to which
  // "最初に戻る" returns.
  void RecordStepStart();

  bool Running() const { return running_; }

  // Why the last Calculate gave no results, for a continuous calculation to
  // name the cause: refused by a check or a question declined (the words
  // shown), refused or stopped for want of memory, or a run that failed;
  // none when it ran to its end.
  enum class NoResultCause { DataCheck, ShortOfMemory, RunFailed };
  struct NoResult {
    NoResultCause Cause = NoResultCause::DataCheck;
    std::string Text;
  };
  const std::optional<NoResult>& LastNoResult() const { return noResult_; }
  const FemModel& Fem() const { return fem_; }

  // While a continuous calculation runs: the number of its patterns, the
  // one being run (from 1), and the stop flag its progress window sets.
  std::int16_t BatchCount = 0;
  std::int16_t BatchStep = 1;
  std::int16_t BatchStop = 0;
  // The continuous calculation has ended: its progress window goes.
  void EndBatch();

 private:
  // Shows a message of the checks or the run, and turns to its page.
  void Show(const CalcMessage& message);
  // The run ends without results: the run state failed, the cause kept.
  void EndWithout(NoResultCause cause, std::string text);

  platform::FormKit& kit_;
  BeamDoc& doc_;
  CalcCommandHost& host_;
  FemModel fem_;
  StepStartPositions stepStart_{};
  bool stepRunning_ = false;
  bool running_ = false;
  std::int16_t batchMode_ = 0;
  std::optional<NoResult> noResult_;
  std::unique_ptr<progress::frmProgress> progress_;
};

}  // namespace beam

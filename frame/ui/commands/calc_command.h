#pragma once
// The calculation: Calculate with its data check and progress window, the
// continuous calculation of the patterns, and the centre of gravity.

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "frame/analysis/run_state.h"
#include "platform/core/message_box.h"

class QDialog;

namespace progress {
class frmProgress;
}  // namespace progress

namespace platform {
class FormKit;
}  // namespace platform

namespace frame {

struct FrameDoc;
class BatchCommand;
enum class PassStatus;

// The progress window of an analysis run, on the run's stop flag and steps.
std::unique_ptr<progress::frmProgress> MakeAnalysisProgress(AnalysisRunState& run);

// What the calculation asks of the window.
class CalcCommandHost {
 public:
  virtual PassStatus Dsp_Pic() = 0;
  virtual void Dsp_Grid_All() = 0;
  virtual void DspResultGrid() = 0;
  virtual void ArrangeLayout() = 0;
  // The row editors write back before a run.
  virtual void CommitEditorsForRun() = 0;
  // Node and member picking end.
  virtual void EndPicking() = 0;
  // A running animation ends at once, before a command changes the
  // results its frames are drawn from.
  virtual void EndAnimation() = 0;
  // The material page's switch that makes every member a truss.
  virtual bool AllMembersTruss() = 0;
  // The accelerations of the self weight in the load page's boxes.
  virtual std::array<double, 3> SelfWeightFactors() = 0;
  // Pages of TabMain, TabPre and TabLoad, and whether the result page can
  // be shown; the result page shown on page 0 of TabPost.
  virtual void ShowMainPage(int page) = 0;
  virtual void ShowInputPage(int page) = 0;
  virtual void ShowLoadPage(int page) = 0;
  virtual void EnableResultsPage(bool enabled) = 0;
  virtual void ShowFirstResultPage() = 0;
  // The detail views of the result pages start again from nothing.
  virtual void StartResultViewsAgain(int elemCount, int nodeCount) = 0;
  // The materials in use, the first one's page filled.
  virtual void ShowRunMaterials(const std::vector<std::string>& materials) = 0;
  // The calculation button while a run goes and after it.
  virtual void ShowCalcRunning(bool running) = 0;
  // The menus' entries shown as the commands' rules say now.
  virtual void ShowMenuStates() = 0;
  // The calculation settings of the settings menu.
  virtual void mnuconfig_Click(int Index) = 0;
  virtual void SaveLastRunSettings() = 0;

 protected:
  ~CalcCommandHost() = default;
};

class CalcCommand {
 public:
  CalcCommand(platform::FormKit& kit, FrameDoc& doc, CalcCommandHost& host);
  virtual ~CalcCommand();

  // Calculates the current load pattern.
  void BtnClc_Click();
  // Calculates the chosen patterns one after another with their outputs.
  virtual void MnuBatchClc_Click();
  // The continuous calculation: its hooks into the window and what it keeps.
  BatchCommand& Batch() { return *batch_; }
  // The centre of gravity: 0 computes it from the masses of the model, 1
  // shows or hides it in the node grid and the picture.
  void MnuJuusinCmd_Click(int Index);

  // A run or a continuous calculation is going on: the commands that touch
  // the model wait for it.
  bool Running() const;
  // The progress window of the run going on, or the one a continuous
  // calculation keeps across its patterns; nullptr when none is shown.
  progress::frmProgress* ProgressForm() const;
  void UnloadProgress();
  // The progress window of a continuous calculation, shown; made when none
  // is.
  progress::frmProgress& ShowBatchProgress();

  // The state of the analysis runs, shared with the continuous calculation
  // and the centre-of-gravity command.
  AnalysisRunState RunState;
  // The data check's refusal of the last Calculate, shown to the user;
  // none when the check passed or was not reached.
  std::optional<platform::MsgShown> DataCheckRefusal;

 private:
  platform::FormKit& kit_;
  FrameDoc& doc_;
  CalcCommandHost& host_;
  // Parentless, so that it stays usable while the window is disabled.
  std::unique_ptr<QDialog> progress_;
  bool running_ = false;
  std::unique_ptr<BatchCommand> batch_;
};

}  // namespace frame

#include "vibration/ui/resp/resp_calc_window.h"

namespace vibration {

std::unique_ptr<VibCalcWindow> MakeRespCalcWindow(QWidget* parent) {
  return std::make_unique<VibCalcWindow>("Zenk3D_Vib2Cal", kRespCalcCaption, parent);
}

RespRunResult RunRespCalculation(VibCalcWindow& window, const RespCalcInput& input, const RespRunFiles& files) {
  RespRunResult result;
  const bool ended = window.Run(
      kCalcRunningLabel,
      [&](const VibCalcWatch& watch) { result = RunResponse(input, files, watch.Stop, watch.Progress); },
      StoppedRun::WaitForItsEnd);
  if (!ended) result.Status = RespRunStatus::Stopped;
  return result;
}

}  // namespace vibration

#include "frame/analysis/calc_driver.h"

#include "frame/document/frame_doc.h"

namespace frame {

// The steps of the driver are being built; until they are, a run ends as a
// run-time error, so that no caller takes it for a result.
void Calc_Zenk_Model(FrameDoc&, AnalysisRunState& run, const CalcInputs&, CalcRun&, const ProgressPoint&) {
  run.runState = kRunError;
}

}  // namespace frame

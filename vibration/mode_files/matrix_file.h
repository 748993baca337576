#pragma once
// The matrix file of a mode calculation, which the eigen report names as
// its input: the problem's kind and order, the mass density of every
// material row, the node and direction of every matrix row, the mass
// matrix's diagonal (the node masses included) and, for a damped problem,
// the two Rayleigh coefficients. It is written for inspection beside the
// report; nothing reads it back.

#include <string>
#include <vector>

#include "vibration/mode_engine/eigen_report.h"
#include "vibration/mode_engine/mode_engine.h"
#include "vibration/mode_model/mode_model.h"

namespace vibration::mode {

// The lines of the file of a run of the model (its rows and their masses).
std::vector<std::string> MatrixFileLines(const ModeModel& model, const EngineRun& run,
                                         const std::string& titleLine = kReportTitleLine);

}  // namespace vibration::mode

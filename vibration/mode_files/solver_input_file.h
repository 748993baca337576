#pragma once
// The solver input file of a mode calculation: the analysis model as
// records (counts, elements, nodes, restraints, materials, loads, springs),
// in N, m and rad, written for inspection beside the report. The section
// angle is the one the frame program turns the member by; spring constants
// carry a reversed sign, as the file has always held them.

#include <string>
#include <vector>

#include "vibration/mode_model/mode_model.h"

namespace vibration::mode {

std::vector<std::string> SolverInputLines(const ModeModel& model);

}  // namespace vibration::mode

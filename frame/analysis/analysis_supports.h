#pragma once
// The support step of an analysis run: the support kind of every input node,
// stored as its name, turned into support entries (six prescribed-dof flags
// and values) and spring entries (six negated spring constants) for the
// solver. A model without any support ends the run here.

#include <array>
#include <string>

#include "frame/document/analysis_tables.h"
#include "frame/analysis/calc_run.h"
#include "frame/analysis/run_state.h"
#include "frame/document/model_tables.h"

namespace frame {


// The half-width spelling of the pin support names the same support.
bool IsPinSupportKind(const std::string& kind);

// Writes the half-width pin support name back as "ピン支持", as the model
// shows it after a run. Returns the number of nodes changed.
int NormalizePinSupportNames(NodeTable& nodes);

// Flags of dof 1..6 (index 0..5) of an ordinary (two-way) support kind; all
// 0 for a text that is none of them. Forced displacements are not decided by
// the kind alone and give all 0 here.
std::array<std::int32_t, 6> OrdinarySupportFlags(const std::string& kind);

// Step 6: re-creates the support and spring entries from the input nodes,
// in ascending node order, and sets state.reSolveNeeded when a one-way
// support is met. Without any node other than "自由" it sets run.runState 5
// and returns false: the run must end.
bool BuildSupports(const ModelTables& m, CalcRun& state, AnalysisModel& an, AnalysisRunState& run);

}  // namespace frame

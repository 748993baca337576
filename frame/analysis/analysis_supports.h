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

// The plane build: a frame in the plane `framePlane` ("XY", "XZ" or "YZ")
// moves in that plane only. Its loads lie in the plane, so out of it statics
// gives nothing: no translation across the plane and no rotation about an
// axis in it. A truss there is held across its plane by nothing but the
// next-to-nothing bending of its members, and a solve of that would show
// its own rounding as displacements. So every node in global axes (input
// nodes, the points inside members, the link nodes of pin supports) has
// those three degrees of freedom held at 0, as a plane frame has none of
// them; the entries come after the supports of the model and hold only what
// no support of the node holds already. Returns the number of entries
// added; nothing for any other plane text (the space build, "2D").
int HoldOutOfPlane(AnalysisModel& an, const std::string& framePlane);

}  // namespace frame

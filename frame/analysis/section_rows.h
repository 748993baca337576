#pragma once
// The last build steps of the analysis model before the solve: the
// loaded-node entries the solver reads as its right-hand side, the section
// rows (one per material, a zero-stiffness row and three link rows), and
// the link elements that model the joints and the pin supports. A link
// element is an ordinary beam to the solver; what makes a joint pinned or
// rigid is the row chosen for it here.

#include <cstdint>
#include <string>
#include <vector>

#include "frame/document/analysis_tables.h"
#include "frame/analysis/calc_run.h"
#include "frame/document/model_tables.h"

namespace frame {

// Rows of the switched-off member and of the three link kinds.
constexpr int kSwitchedOffRow = 0;
constexpr int kTorsionLinkRow = 201;  // passes torsion about its axis only
constexpr int kAxialLinkRow = 202;    // passes axial force only
constexpr int kRigidLinkRow = 203;    // passes axial force and torsion

constexpr int kLinksPerJoint = 12;
constexpr int kLinkNodesPerJoint = 6;

// One entry per analysis node 1..anNodeCount whose six nodal load
// components are not all exactly 0, in ascending node order.
void BuildLoadEntries(AnalysisModel& an);

// Rows 1..200 from the materials (section values held in mm units,
// converted with lengthFactor), row 0 and the link rows 201..203 (their E
// scaled by forceFactor). Any material of truss kind 2 sets
// state.reSolveNeeded, used by a member or not.
SectionRows BuildSectionRows(const MatTable& materials, double lengthFactor, double forceFactor, CalcRun& state);
// The same for a model in its own units.
SectionRows BuildSectionRows(const ModelTables& m, CalcRun& state);
// The rows a run of the model solved with, for the checks after it: the
// state they set is the run's already.
SectionRows BuildSectionRows(const ModelTables& m);

// Whether a joint's constraint texts leave it without links (free in every
// translation and every rotation).
bool JointOwnsLinks(const JointRecord& joint);

// The section row of the No2-side link element along joint axis 0 (x'),
// 1 (y') or 2 (z').
int JointLinkRow(const std::string& positionConstraint, const std::string& rotationConstraint, int axis);

// Writes the twelve link elements of every joint in state.effectiveJoints
// and the link element of every node in state.pinList, with a support entry
// holding all six freedoms of each pin's link node. The link nodes are the
// last 6 x joints + pins nodes of `an` and the link elements its last
// 12 x joints + pins elements, both already counted and placed. Returns the
// first link element of every joint 1..joints.Count (0 for a joint without
// links; entry 0 unused), which the caller keeps in the joint table.
std::vector<std::int32_t> BuildLinkElements(AnalysisModel& an, const SetugouTable& joints, const CalcRun& state);

}  // namespace frame

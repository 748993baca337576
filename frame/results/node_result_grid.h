#pragma once
// The node result grid GridNode (displacements, rotations and the reactions
// of supported nodes, one row per shown node) and the joint result grid
// GridSetuLoad (the force and moment each joint passes between its two
// nodes, one row per joint). The outputs copy these cells as they stand.

#include <string>

#include "frame/document/model_tables.h"
#include "frame/results/result_options.h"
#include "frame/results/result_source.h"
#include "frame/document/result_view.h"
#include "platform/core/flex_grid_model.h"

namespace frame {

// Writes the header texts of columns 1..14 with the unit labels of the
// results (column 8 names the horizontal or the total reaction), one row per
// node of the display group (every node when it is off), the columns aligned
// on the decimal point, and the hidden plain node number in column 15.
// Reactions are shown rounded to 1e-8 (the stored results are not changed);
// a node with support kind "自由" has empty reaction cells. Sets
// maxima.reactionMax from the rows shown and, with opt.Highlight, colours
// the reaction cells equal to a positive column maximum; the reaction cells
// are reset to white first on every fill.
void FillNodeResultGrid(const ResultSource& src, const ResultDisplayOptions& opt, ResultMaxima& maxima,
                        platform::FlexGridModel& grid);

// Writes the header row (columns 0..10, unit labels of the results) and one
// row per joint: its two nodes, its condition name and, from the joint's link
// elements, the transferred forces and moments, aligned per column. A joint
// without link elements in the results has empty force and moment cells.
void FillJointResultGrid(const ResultSource& src, platform::FlexGridModel& grid);

// The header rows of GridNode (columns 1..14) and GridSetuLoad (columns
// 0..10) for results in the units of u; column 8 of GridNode names the
// total reaction when reactionWithZ, else the horizontal one.
void WriteNodeHeaders(const UnitLabels& u, bool reactionWithZ, platform::FlexGridModel& grid);
void WriteJointHeaders(const UnitLabels& u, platform::FlexGridModel& grid);

// The condition name of a joint from its position and rotation constraints
// and reference frame ("ピン接合", "剛接合:5", "接合無効", "Ｘ可動:全拘束", ...).
std::string JointConditionName(const JointRecord& joint);

}  // namespace frame

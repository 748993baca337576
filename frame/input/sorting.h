#pragma once
// Renumbering the model without changing the structure it describes: the
// members in order of material, start node, end node and old number, the
// nodes in ascending coordinate order under a chosen axis priority.
// Everything held per member or per node moves with it, every reference
// follows it, and so does the display-group membership, so that loads,
// springs, forced displacements, joints and the group stay on the same
// physical members and nodes. Nothing here records undo, clears results,
// refills a grid or redraws: the commands do that around it.

#include <array>
#include <vector>

#include "frame/document/frame_settings.h"
#include "frame/document/model_tables.h"

namespace frame {

// The axis priorities of the node sort, modes 0 to 5: X-Y-Z, X-Z-Y, Y-X-Z,
// Y-Z-X, Z-X-Y, Z-Y-X (0 = X, 1 = Y, 2 = Z).
inline constexpr int kNodeSortModes = 6;
std::array<int, 3> NodeSortAxes(int mode);
// The axis letters of a mode, for the question before the sort ("X", "Y", "Z").
std::array<const char*, 3> NodeSortAxisLetters(int mode);

// The members 1..count in their new order: element k-1 is the old number of
// new member k. Ascending by (material, start node, end node, old number).
std::vector<int> ElemSortOrder(const ModelTables& model);

// The nodes 1..count in their new order (element k-1 is the old number of
// new node k): ascending by the coordinates of the mode's three axes,
// compared exactly; nodes at the same place keep their relative order.
// A mode outside 0..5 throws std::out_of_range.
std::vector<int> NodeSortOrder(const ModelTables& model, int mode);

// Gives the members their sorted numbers: rows, distributed loads of the
// working copy and of all 50 patterns, the member numbers that joints name
// as their reference frame, and the display-group membership.
void SortElems(ModelTables& model, ViewState& view);

// Gives the nodes their sorted numbers under the mode's axis priority:
// node rows, spring and column-base constants, forced-displacement texts,
// point and moment loads of the working copy and of all 50 patterns, and
// the display-group membership move with their nodes; member ends, spring,
// column-base and forced-displacement entries, joints (smaller node first)
// and the trapezoid sets of the working copy and of every pattern follow.
void SortNodes(ModelTables& model, ViewState& view, int mode);

}  // namespace frame

#pragma once
// The member table's row commands without the window: a member added at
// the end, a member inserted before another, every member cleared. Deleting
// one member is DelElem (renumbering.h). Nothing here records undo, clears
// results, refills a grid or redraws: the commands do that around it.
//
// A member number names more than the member's row: its distributed load in
// the working copy and in every pattern, the joints that take its axes, and
// its display-group membership. Each command moves or clears all of them,
// so that no slot keeps another member's load.

#include <optional>

#include "frame/document/frame_settings.h"
#include "frame/document/model_tables.h"

namespace frame {

// Appends member count + 1 with the given nodes, material and angle, its
// distributed loads cleared in every pattern and in the working copy, and
// in the display group. Returns its number, or none at the table bound.
std::optional<int> AppendElem(ModelTables& model, ViewState& view, const ElemRecord& rec);

// Inserts a member before member m (1 to the member count): members m and
// above move up one place with their loads in every pattern and in the
// working copy, their group membership and the joints that take their axes;
// member m becomes a copy of the member it was (nodes, material, angle,
// membership) without any distributed load. Returns false at the table bound
// or for an m outside the table, and then changes nothing.
bool InsertElem(ModelTables& model, ViewState& view, int m);

// Removes every member, with what belongs to them: their distributed loads
// in every pattern and in the working copy, their display-group
// membership, and the member axes of joints (back to the global axes).
void ClearElems(ModelTables& model, ViewState& view);

}  // namespace frame

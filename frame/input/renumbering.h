#pragma once
// Deleting one node or one member, as the row commands of the node and
// element grids and the picture's element modes do: the tables close the
// gap, every reference follows its node or member to the new number, and
// the display-group membership moves with them. Nothing here records undo,
// clears results, refills a grid or redraws: the commands do that around it.
//
// A node that members, joints, trapezoid sets or support entries still name
// is not deleted: moving those references to whichever node takes its
// number would change the structure without a word. The command shows
// NodeInUseText instead, and the user removes or reconnects them first.

#include <functional>
#include <string>

#include "frame/document/frame_settings.h"
#include "frame/document/model_tables.h"
#include "frame/document/node_removal.h"

namespace frame {

// Deletes node n (1 to the node count) when nothing names it and returns
// no users; otherwise returns what names it and changes nothing.
NodeUsers DelNode(ModelTables& model, ViewState& view, int node);

// The refusal of DelNode for the message box: the node and, line by line,
// what names it. Trapezoid sets of the working copy are those of the
// current pattern.
std::string NodeInUseText(int node, const NodeUsers& users, int currentPattern);

// Deletes member e (1 to the member count) with its loads in every pattern
// and the working copy; later members move down one place with theirs.
// Joints on member e fall back to the global axes, joints on later members
// follow them (RenumSetugouElemRef).
void DelElem(ModelTables& model, ViewState& view, int member);

// Deletes at once every member for which keep(number) is false, as DelElem
// one after another would: the kept members close up in their order with
// their loads, joints and group flags.
void DelElems(ModelTables& model, ViewState& view, const std::function<bool(int member)>& keep);

}  // namespace frame

#pragma once
// Removing members from the model. A member's data is not only its row of
// the element table: every load pattern and the working copy hold its
// distributed load, and joints may use its axes. Whatever removes members
// goes through CompactMembers, so nothing that belongs to a member is left
// behind at another member's number.

#include <functional>
#include <vector>

#include "frame/document/model_tables.h"

namespace frame {

// Keeps, in their order, the members for which keep(number) holds and moves
// their rows, the distributed loads of all patterns and of the working copy,
// and the member numbers that joints name as their reference frame to the
// new numbers; a joint that named a removed member names "0". Returns the new
// number of every old member 0..count (0 = removed).
std::vector<int> CompactMembers(ModelTables& model, const std::function<bool(int member)>& keep);

// True when the member joins two different existing nodes.
bool ConnectsTwoNodes(const ModelTables& model, int member);

// Drops every member that does not join two different existing nodes.
void RemoveDisconnectedMembers(ModelTables& model);

}  // namespace frame

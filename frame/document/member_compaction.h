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

// A joint's reference frame: the global axes, or the axes of a member named
// by its number after the prefix ("部材座標:12").
inline constexpr char kGlobalFrame[] = "全体座標";
inline constexpr char kMemberFramePrefix[] = "部材座標:";

// Joints whose reference frame names member oldNo take member newNo, as it
// stands now: "部材座標:" and newNo when one of the joint's two nodes lies
// exactly at an end of that member, else "全体座標", as also for newNo 0 (the
// member is gone). A joint never keeps the axes of a member that does not
// touch it.
void RenumSetugouElemRef(ModelTables& model, int oldNo, int newNo);

// Keeps, in their order, the members for which keep(number) holds and moves
// their rows, the distributed loads of all patterns and of the working copy,
// and the member numbers that joints name as their reference frame to the
// new numbers, by the rule of RenumSetugouElemRef. The slots left at the end
// are cleared. Returns the new number of every old member 0..count
// (0 = removed).
std::vector<int> CompactMembers(ModelTables& model, const std::function<bool(int member)>& keep);

// Clears member slot e: its row and its distributed loads in every pattern
// and in the working copy.
void ClearMemberSlot(ModelTables& model, int member);

// True when the member joins two different existing nodes.
bool ConnectsTwoNodes(const ModelTables& model, int member);

// Drops every member that does not join two different existing nodes.
void RemoveDisconnectedMembers(ModelTables& model);

}  // namespace frame

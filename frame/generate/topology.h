#pragma once
// The clean-up steps the generators share after they put new nodes and
// members behind the existing ones: new nodes at the point of an old node
// merged into it, members cut at the nodes that lie on them, duplicate
// members dropped. Each keeps what is indexed by node or member number in
// step: the distributed loads of every pattern and of the working copy
// follow the members, and joints that take a member's axes take the part of
// it that touches them.

#include <optional>
#include <string>
#include <vector>

#include "frame/document/model_tables.h"

namespace frame {

// Nodes firstNew..count that lie exactly (X, Y and Z equal) at a node
// below firstNew are removed, every member end at them moved to that node
// (the lowest-numbered one at the point). The new nodes must be named only
// by members (no loads, supports, joints or trapezoid sets yet). Later new
// nodes move down to close the gaps.
void MergeNewNodesIntoOld(ModelTables& model, int firstNew);

// Every member with nodes strictly between its ends (within tol, in the
// model's length unit) is cut at them into consecutive members from its
// start to its end, each with the member's material, angle and distributed
// loads. False, with the model unchanged, when the cuts would need more
// members than the table holds. origin, when given, receives for every
// member after the cuts (1..count, [0] unused) the member it was cut from.
bool CutMembersAtNodes(ModelTables& model, double tol, std::vector<int>* origin = nullptr);

// Of members with the same two end nodes (in either direction) only the
// first is kept.
void DropDuplicateMembers(ModelTables& model);

// Clears every node- and member-indexed table: nodes, members, springs,
// column-base springs, forced displacements, joints and the node, member
// and trapezoid loads of every pattern and of the working copy. Pattern
// names, comments and accelerations stay.
void ClearStructure(ModelTables& model);

}  // namespace frame

#pragma once
// Removing a node from the model. Nodes are numbered by their place in the
// node table, and members, joints, trapezoid sets and the spring,
// column-base and forced-displacement entries name them by that number.
// RemoveNode closes the gap: every later node moves down one place with
// everything held per node (coordinates, support, mass, flag, spring
// constants, forced-displacement texts, point and moment loads of every
// pattern and of the working copy), and every reference to a later node
// follows it. A reference to the removed node itself could only be moved to
// some other node, so RemoveNode refuses to run while one exists: the caller
// either lets the user remove them first (FindNodeUsers lists them) or, after
// asking, drops them with DropNodeDependants.

#include <utility>
#include <vector>

#include "frame/document/model_tables.h"

namespace frame {

// What names one node. Trapezoid sets are (pattern, set) with pattern 0 for
// the working copy of the current pattern's loads.
struct NodeUsers {
  std::vector<int> Members;
  std::vector<int> Joints;
  std::vector<std::pair<int, int>> TrapezoidSets;
  bool Spring = false;       // an entry of the spring table
  bool ColumnBase = false;   // an entry of the column-base spring table
  bool ForcedDisplacement = false;
  bool Empty() const {
    return Members.empty() && Joints.empty() && TrapezoidSets.empty() && !Spring && !ColumnBase &&
           !ForcedDisplacement;
  }
};

// Everything that names node n (1 to the node count; std::out_of_range
// otherwise).
NodeUsers FindNodeUsers(const ModelTables& model, int node);

// Removes node n, which nothing may name (std::logic_error otherwise, with
// the model unchanged). The slot the last node leaves is cleared in every
// table and pattern.
void RemoveNode(ModelTables& model, int node);

// Removes what names node n: the members that end at it (with their loads;
// joints on them fall back to the global frame), the joints that use it, the
// trapezoid sets of every pattern and of the working copy that end at it,
// and its spring, column-base and forced-displacement entries. After it
// RemoveNode can run.
void DropNodeDependants(ModelTables& model, int node);

// Clears every field held for node slot n in every table and pattern: what a
// new node starts from and what a vacated slot keeps.
void ClearNodeSlot(ModelTables& model, int node);

}  // namespace frame

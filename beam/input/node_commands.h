#pragma once
// The node commands of the node page without the window (BtnNodeCmd: add,
// insert, delete, update with its order check CheckNodeCoord) and the
// renumbering of the loads that goes with them.
//
// Nodes are renumbered in every load pattern at once, not only in the one
// shown: a point load or moment stays at its node's X in every pattern
// (the loads of nodes that come to lie at one X add up), a trapezoidal
// load stays at the X of its ends (RebuildEveryPattern), and the loads of
// a node that goes go with it. The material of a span belongs to its
// position and stays there.

#include <optional>
#include <string>
#include <vector>

#include "beam/document/beam_model.h"
#include "platform/core/message_box.h"

namespace beam {

// What a node takes from the edit row.
struct NodeValues {
  double X = 0;
  std::string SupportKind = kSupportFree;
  double SpringK = 0;
  double Mass = 0;
  std::string Flag;
  bool operator==(const NodeValues&) const = default;
};
NodeValues NodeValuesOf(const BeamNode& node);

// The message that refuses a node or moving condition beyond the 99 that
// nodes and moving conditions may number together, under the command's
// title.
platform::MsgShown NodeLimitMessage(const std::string& title);
// Whether nodes and moving conditions together have reached that limit.
bool NodeLimitReached(const BeamModel& model);

// Add: a node at the end holding the values, with no loads in any
// pattern (the document's InsertNode); refused at the limit ("節点追加").
std::optional<platform::MsgShown> AddNode(BeamModel& model, const NodeValues& values);
// Insert before node c (1 to the count): a copy of node c's support,
// spring, mass and flag, halfway between node c - 1 and node c (at node
// c's X for c = 1, which the next update resolves), with no loads in any
// pattern (the document's InsertNode); refused at the limit ("節点挿入").
// Nothing for a c outside the nodes. A node is deleted with the document's
// DeleteNode (beam/document/beam_model_ops.h), its loads in every pattern
// with it.
std::optional<platform::MsgShown> InsertNodeBefore(BeamModel& model, int c);

// CheckNodeCoord: the nodes sorted by X, each X kept once (exact
// comparison): the node at an X takes the support, spring, mass and flag
// of the last node that had it, and the loads of all the nodes that had it
// added up. True when a node was removed.
bool CheckNodeCoord(BeamModel& model);
inline constexpr const char* kDuplicateNodeMessage = "Ｘ座標が同じ節点が見つかりました。この節点を削除します.";
inline constexpr const char* kDuplicateNodeTitle = "節点座標チェック";

// The point loads and moments of the working copy and of every pattern
// moved from node i to node newOf[i] (i = 1 .. newOf.size() - 1; 0 drops
// them, several onto one add up), every other node position cleared, and
// the trapezoidal loads rebuilt on the nodes as they now are. The node
// table must already be the new one.
void RenumberNodeLoads(BeamModel& model, const std::vector<int>& newOf);

}  // namespace beam

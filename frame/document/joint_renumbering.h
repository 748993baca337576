#pragma once
// The joint table follows the nodes: every redraw of the model picture
// rebuilds it from the pairs of coincident nodes. A command that renumbers
// nodes renumbers the joints with RenumberJointNodes, so that the conditions
// of each pair find their pair again at the next rebuild.

#include <vector>

#include "frame/document/model_tables.h"

namespace frame {

// Applies a node renumbering to the joints: newNo[old] is the new number of
// node `old` (0 when the node was deleted), for old 1..newNo.size()-1. A
// joint that loses a node, or names a node outside newNo, is dropped; the
// others keep their conditions, their two nodes possibly in either order.
// The link element of the last analysis belongs to the old numbering and is
// cleared.
void RenumberJointNodes(SetugouTable& joints, const std::vector<int>& newNo);

}  // namespace frame

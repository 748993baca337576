#pragma once
// What a change of input page does to the model once the editors of the page
// that is left have written back: leaving the node page rebuilds the lists
// derived from the support kinds and drops elements that no longer connect
// two distinct existing nodes; the element and trapezoidal-load pages offer
// the visible nodes and the material numbers in their pick lists.

#include <functional>
#include <string>
#include <vector>

#include "frame/document/model_tables.h"

namespace frame {

// Support kinds that make a node an entry of the derived tables.
inline constexpr char kSupportSpring[] = "バネ支持";
inline constexpr char kSupportColumnBase[] = "柱脚";
inline constexpr char kSupportForced[] = "強制変位";

// The entry lists of the spring, column-base and forced-displacement tables
// become the nodes of those support kinds, in ascending node order. The
// constants and prescribed values are held per node and stay as they are.
void RebuildSupportEntries(const NodeTable& nodes, SpringTable& springs, SpringTable& rotSprings,
                           KyouseiTable& kyousei);

// Leaving the node page: the support lists, and members that no longer join
// two different existing nodes are removed with all their data.
void CommitNodePage(ModelTables& model);

// The node numbers the start and end node lists offer, as their texts: every
// node when the display group is off, else the nodes for which inGroup holds.
std::vector<std::string> VisibleNodeItems(int nodeCount, bool groupShown,
                                          const std::function<bool(int node)>& inGroup);

// The items of the material number list: "0" and "1" to "200".
std::vector<std::string> ZaiNoItems();

}  // namespace frame

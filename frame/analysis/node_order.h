#pragma once
// Orders of the analysis nodes for the banded solver. The half-band follows
// the largest difference between the numbers of the two nodes of an element,
// and the band holds every equation times its half-band: an order that keeps
// the nodes of every element close keeps the band small.
//
// The coordinate order of the renumbering does that for a frame of floors and
// columns, but not for links: the six link nodes of a joint sit around the
// joint's place and join its two nodes, which may lie anywhere in that order,
// and the link nodes of all joints at one height form layers of their own.
// Reverse Cuthill-McKee follows the elements themselves: it numbers the nodes
// level by level outwards from a node at the edge of the structure, each
// level holding the nodes next to the level before, so that no element
// reaches further than about two levels.

#include <array>
#include <cstdint>
#include <vector>

namespace frame {

using ElemEnds = std::vector<std::array<std::int32_t, 2>>;

// The largest difference between the numbers of the two nodes of elements
// 1..elemCount, node n numbered number[n]: the half-band of the equations is
// six times one more than it. 0 without elements.
std::int32_t LargestNodeSpan(const ElemEnds& elemNode, std::int32_t elemCount, const std::vector<std::int32_t>& number);

// The reverse Cuthill-McKee order of nodes 1..nodeCount over the graph of
// elements 1..elemCount (an element from a node to itself joins nothing):
// entry i - 1 is the node that gets number i. Each connected part starts
// from a node at the far end of the longest path found from its lowest
// node; the nodes next to a numbered node follow it fewest neighbours first,
// and among equals lowest number first, so that the order depends on the
// model alone.
std::vector<std::int32_t> ReverseCuthillMcKee(std::int32_t nodeCount, const ElemEnds& elemNode,
                                              std::int32_t elemCount);

}  // namespace frame

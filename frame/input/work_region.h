#pragma once
// BtnGetRyoiki: the work region of the picture taken from the nodes.

#include <array>
#include <optional>

namespace frame {

struct NodeTable;

struct RegionBox {
  std::array<double, 3> Base{};  // smallest X, Y, Z
  std::array<double, 3> Len{};   // largest minus smallest, per axis
};

// The box that encloses every node, its corners moved to whole numbers of
// the length unit as Int(v + 0.5) does (2.5 gives 3, -2.5 gives -2); none
// for fewer than two nodes, where the region stays as it is.
std::optional<RegionBox> RegionFromNodes(const NodeTable& nodes);

}  // namespace frame

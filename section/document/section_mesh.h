#pragma once
// The finite-element side of a section: the grid lines laid over it, the
// outline traced from the shape as a polyline, the mesh nodes and the
// four-corner elements, and the status words of mesh creation. Every
// coordinate here is a whole number of internal units (IntScale to the
// millimetre), so that grid lines, outline points and nodes that coincide
// compare equal.

#include <array>
#include <cstdint>
#include <string>

#include "common/basic/bounded_table.h"

namespace section {

// Internal units per millimetre of the grid, outline and mesh coordinates
// (about +-42 m fit a 32-bit coordinate).
inline constexpr double kIntScale = 50000.0;

inline constexpr int kMaxGridIndex = 8000;  // grid-line indices 0..8000
inline constexpr int kMaxOutlinePts = 8000;
inline constexpr int kMaxMeshNodes = 8000;  // corner and mid-side nodes together
inline constexpr int kMaxCornerNodes = 4000;
inline constexpr int kMaxMeshElems = 3000;
// Rows of the node table: the rows of the mesh (at most kMaxMeshNodes, a
// loop's closing node among them) and after them the mid-side nodes the
// calculation adds (at most kMaxMeshNodes with the live corner nodes).
inline constexpr int kMaxNodeRows = 2 * kMaxMeshNodes;

// Whether a mesh of these live corner nodes (a loop's closing node repeats
// the loop's first node and is no node of the mesh) with these mid-side
// nodes keeps to the node limit: the one count that the mesh step shows
// and that the calculation holds to.
inline bool NodesWithinLimit(std::int64_t liveCornerNodes, std::int64_t midSideNodes) {
  return liveCornerNodes + midSideNodes <= kMaxMeshNodes;
}

// One key per point of 32-bit internal coordinates, for finding the nodes
// that stand at a point.
inline std::uint64_t MeshPointKey(std::int64_t x, std::int64_t y) {
  return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(x)) << 32) | static_cast<std::uint32_t>(y);
}

// A point of the outline polyline. link > 0 (the point's own index): a
// straight segment runs to the next point; link < 0 (minus the index): the
// last point of a closed loop, repeating the loop's first point.
struct OutlinePoint {
  std::int32_t x = 0, y = 0;
  std::int32_t link = 0;
  bool operator==(const OutlinePoint&) const = default;
};

// A mesh node. no is the node's own number for a live node, minus it for the
// closing node of an outline loop; below 1 the node is not part of the mesh.
struct MeshNode {
  std::int32_t x = 0, y = 0;
  std::int32_t no = 0;
  bool operator==(const MeshNode&) const = default;
};

// A mesh element: node[1..4] the corners counter-clockwise, node[5..8] the
// mid-side nodes of sides 1-2, 2-3, 3-4 and 4-1 (filled before each
// calculation); columns 0, 9 and 10 are unused. A column 4 below 1 is a
// triangle of corners 1, 2, 3. cx, cy the centre in internal units.
struct MeshElem {
  std::array<std::int32_t, 11> node{};
  double cx = 0, cy = 0;
  bool operator==(const MeshElem&) const = default;
};

struct SectionMesh {
  // Grid lines: vertical line k at x = GridX[k], k = 0..GridNX, ascending;
  // horizontal likewise. GridNX 0: no grid has been placed.
  basic::BoundedTable<std::int32_t, kMaxGridIndex> GridX;
  basic::BoundedTable<std::int32_t, kMaxGridIndex> GridY;
  std::int32_t GridNX = 0;
  std::int32_t GridNY = 0;
  double GridPitch = 0;  // base pitch of the placement, mm

  // The outline: points 1..OutlinePtCnt in LoopCnt closed loops, the outer
  // one counter-clockwise and every hole clockwise (material on the left).
  basic::BoundedTable<OutlinePoint, kMaxOutlinePts> Outline;
  std::int32_t OutlinePtCnt = 0;
  std::int32_t LoopCnt = 0;

  // Nodes 1..BndNodeCnt lie on the outline, the rest up to NodeCnt inside.
  basic::BoundedTable<MeshNode, kMaxNodeRows> Nodes;
  std::int32_t NodeCnt = 0;
  std::int32_t BndNodeCnt = 0;

  // Elements 1..ElemCnt; ElemCnt 0: no mesh exists.
  basic::BoundedTable<MeshElem, kMaxMeshElems> Elems;
  std::int32_t ElemCnt = 0;

  std::int16_t MeshErr = 0;        // 0 none, 1 node limit exceeded, 2 element limit exceeded
  std::int16_t MeshStop = 0;       // 5 once the user confirmed the stop
  std::int16_t DupNodeWarned = 0;  // the duplicate-node message was shown

  bool HasMesh() const { return ElemCnt >= 1; }
  bool HasGrid() const { return GridNX > 0; }
  // The mesh is discarded (grid placement, a stopped or failed meshing).
  void DiscardMesh() { ElemCnt = 0; }
  // What a change of the outline leaves: no outline polyline, no nodes, no
  // elements (the grid is placed again by its own rule).
  void ClearAfterShapeChange() { ElemCnt = OutlinePtCnt = BndNodeCnt = NodeCnt = 0; }
  // Back to the state of a new section: no grid, no outline, no mesh.
  void Clear();
  // The centre of element e as the mean of its four corners, each divided
  // by 4 first (the sum of four large coordinates stays exact that way).
  void SetElemCentre(int e);

  bool operator==(const SectionMesh&) const = default;
};

// The first two live nodes (NodeNo 1 or more) at one point, in the order of
// the node numbers (i < j, the smallest i first); i = 0 when every live node
// has a point of its own. A loop's closing node does not count.
struct DuplicateNodes {
  std::int32_t i = 0, j = 0;
  bool Found() const { return i > 0; }
};
DuplicateNodes FindDuplicateNodes(const SectionMesh& mesh);

// The refusal of a mesh with the nodes numbered a and b at one point.
std::string DuplicateNodeMessage(std::int32_t a, std::int32_t b);

// A grid position in thousandths of a millimetre, as the data file keeps it,
// and back: the file's value is the internal coordinate / IntScale x 1000.
double GridFileValue(std::int32_t internal);

}  // namespace section

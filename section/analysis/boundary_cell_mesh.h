#pragma once
// Phase 1 of the mesh generation (mesh_generation.h) and the state of one
// run that its phases share. For one grid cell at a time the part inside
// the section is traced as a closed chain from the boundary nodes in the
// cell and the cell's own border, the chain is cut into triangles by ear
// cutting, and the triangles are paired into four-corner elements, with
// nodes inserted at the middle of a side where no pairing gives a convex
// quadrilateral. Cells that no outline touches are left to phase 2.
//
// Angles are whole degrees: the direction of a vector is GetAngleXY2
// rounded to the nearest integer (halves to even), and the turn at a
// vertex is the direction of the side going out minus that of the side
// coming in.

#include <array>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "section/analysis/mesh_generation.h"

namespace section {

// The direction of (dx, dy) in whole degrees, (-180, 180].
int WholeDirection(double dx, double dy);

// The working state of one MakeMesh run over the mesh tables.
class MeshRunState {
 public:
  MeshRunState(SectionMesh& mesh, const OutlineShape& shape, double sameTol);

  SectionMesh& Mesh() { return m_; }
  const SectionMesh& Mesh() const { return m_; }
  const OutlineShape& Shape() const { return shape_; }
  double SameTol() const { return sameTol_; }

  // The run ends with this status (limits and failures); Done while it
  // goes on.
  MeshStatus Status() const { return status_; }
  void Fail(MeshStatus status) {
    if (status_ == MeshStatus::Done) status_ = status;
  }

  // A new interior node; 0 (MeshErr 1, the run ends) when NodeCnt is
  // already the corner-node limit.
  std::int32_t NewNode(std::int64_t x, std::int64_t y);
  // The node at the middle of nodes a and b (each coordinate rounded to
  // the nearest whole unit, halves to even), new.
  std::int32_t NewMidNode(std::int32_t a, std::int32_t b);
  // A new element of corners a, b, c, d; false (MeshErr 2, the run ends)
  // when ElemCnt is already the element limit.
  bool NewElement(std::int32_t a, std::int32_t b, std::int32_t c, std::int32_t d);
  // Drops the nodes made after NodeCnt was `count` (a cell part that
  // turned out to lie outside).
  void DropNodesAfter(std::int32_t count);

  // The first interior node (BndNodeCnt+1..NodeCnt) at the point; 0 for none.
  std::int32_t InteriorNodeAt(std::int64_t x, std::int64_t y) const;
  // The live nodes (NodeNo > 0) at the point, in ascending order.
  const std::vector<std::int32_t>* LiveNodesAt(std::int64_t x, std::int64_t y) const;
  // The absolute NodeNo of the first loop-closing node at the node's point,
  // else the node's own number.
  std::int32_t AlternativeNumber(std::int32_t node) const;
  // Whether the number is that of a loop-closing node.
  bool IsClosingNumber(std::int32_t number) const;
  // The boundary nodes before and after boundary node n along its loop
  // (the loop's last node before its first).
  std::int32_t OutlineBefore(std::int32_t n) const { return before_[static_cast<std::size_t>(n)]; }
  std::int32_t OutlineAfter(std::int32_t n) const { return after_[static_cast<std::size_t>(n)]; }

 private:
  SectionMesh& m_;
  const OutlineShape& shape_;
  double sameTol_;
  MeshStatus status_ = MeshStatus::Done;
  std::unordered_map<std::uint64_t, std::vector<std::int32_t>> interiorAt_;
  std::unordered_map<std::uint64_t, std::vector<std::int32_t>> liveAt_;
  std::unordered_map<std::uint64_t, std::int32_t> closingAt_;
  std::vector<std::int32_t> before_, after_;
};

// Traces, cuts and pairs cell (i, j), given the boundary nodes that lie in
// it (the closed cell, in ascending order), and sets its state (0
// unresolved, 1 finished or outside). False when the run ends
// (run.Status()).
bool MeshBoundaryCell(MeshRunState& run, std::int32_t i, std::int32_t j, const std::vector<std::int32_t>& collected,
                      std::int8_t& cellState);

// One point of a traced chain.
struct ChainPoint {
  std::int32_t x = 0, y = 0;
  std::int32_t node = 0;  // NodeNo of a boundary node, the number of an interior one
  bool onOutline = false;
  bool followed = false;  // reached along the outline from the point before
};

// A triangle of the ear cutting, corners in chain order.
struct ChainTriangle {
  std::array<std::int32_t, 3> node{};
  std::array<bool, 3> onOutline{};
  bool paired = false;
  int code = 0;  // the corner (1..3) opposite its side on the outline, 0 none
};

// Cuts the closed counter-clockwise chain (last point = first, at least
// four points) into triangles; false on the failure (the cycle bound, or a
// triangle with a negative node number).
bool CutIntoTriangles(std::vector<ChainPoint> chain, std::vector<ChainTriangle>& triangles);

// Pairs the triangles of one chain into elements; false when the run ends
// (the second pass found no neighbour: Failed; or a limit).
bool PairTriangles(MeshRunState& run, std::vector<ChainTriangle>& triangles);

}  // namespace section

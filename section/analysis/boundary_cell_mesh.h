#pragma once
// Phase 1 of the mesh generation (mesh_generation.h) and the state of one
// run that its phases share. For one grid cell at a time the part inside
// the section is traced as a closed chain from the boundary nodes in the
// cell and the cell's own border, the chain is cut into triangles by ear
// cutting, and the triangles are paired into four-corner elements, with
// nodes inserted at the middle of a side where no pairing gives a convex
// quadrilateral. Cells that no outline touches are left to phase 2.
//
// The cut and the pairing work in whole degrees; where they find no ear,
// leave a triangle out or make an element that would fold in the
// calculation, the part is cut and paired again by exact turns (whole-unit
// cross products) with a pairing that takes every triangle in; a part that
// no pairing covers with quadrilaterals alone (its sides odd in number,
// none on the outline) keeps a triangle as an element whose fourth corner
// is its third. So a thin part beside a grid line, a point where the
// outline touches one, and many short sides in one cell are meshed as
// well. A cell the outline only touches at points of its border is
// judged inside or outside by its middle, and meshed with those points as
// corners; a chain that meets itself (the outline running along the
// border) is meshed part by part.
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

// Whether the element of the four nodes (counter-clockwise) would fold
// in the calculation: det J <= 0 at one of its Gauss points, its mid-side
// nodes rounded to the unit as the calculation adds them.
bool MeshElementFolds(const SectionMesh& mesh, const std::array<std::int32_t, 4>& corners);

// Nodes by their point: at each point the nodes in the order they were
// added, in one open-addressed table and two links per node, so that a
// run of thousands of nodes allocates nothing per node.
class NodesByPoint {
 public:
  // Room for the node numbers 1..nodes.
  explicit NodesByPoint(std::size_t nodes);
  // Adds node n (above every node added before it) at the point.
  void Add(std::uint64_t point, std::int32_t n);
  // Takes away node n, the last added at the point.
  void DropLast(std::uint64_t point, std::int32_t n);
  // The first node at the point, 0 for none; then Next until 0.
  std::int32_t First(std::uint64_t point) const;
  std::int32_t Next(std::int32_t n) const { return next_[static_cast<std::size_t>(n)]; }

 private:
  std::size_t Slot(std::uint64_t point) const;  // the point's slot, or the unused one where it goes
  std::vector<char> used_;
  std::vector<std::uint64_t> points_;
  std::vector<std::int32_t> head_, tail_;  // per slot: the point's first and last node, 0 none
  std::vector<std::int32_t> next_, prev_;  // per node: the next and the one before at its point
  std::size_t usedCount_ = 0;
};

// The working state of one MakeMesh run over the mesh tables.
class MeshRunState {
 public:
  MeshRunState(SectionMesh& mesh, double sameTol);

  // Lean: a triangle on the outline that no neighbour joins is an element
  // of its own (its fourth corner its third) instead of a quadrilateral
  // with a new node at the middle of its outline side. A curve of many
  // short chords in large cells (a hole of thousands of lines in a large
  // plate) would otherwise need nearly a corner node per chord.
  void SetLean(bool lean) { lean_ = lean; }
  bool Lean() const { return lean_; }

  SectionMesh& Mesh() { return m_; }
  const SectionMesh& Mesh() const { return m_; }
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
  // Drops the elements made after ElemCnt was `count`.
  void DropElementsAfter(std::int32_t count);

  // The first interior node (BndNodeCnt+1..NodeCnt) at the point; 0 for none.
  std::int32_t InteriorNodeAt(std::int64_t x, std::int64_t y) const;
  // Calls f with each live node (NodeNo > 0) at the point, in ascending
  // order.
  template <class F>
  void ForLiveNodesAt(std::int64_t x, std::int64_t y, F&& f) const {
    for (std::int32_t n = live_.First(MeshPointKey(x, y)); n != 0; n = live_.Next(n)) f(n);
  }
  // The absolute NodeNo of the first loop-closing node at the node's point,
  // else the node's own number.
  std::int32_t AlternativeNumber(std::int32_t node) const;
  // Whether the number is that of a loop-closing node.
  bool IsClosingNumber(std::int32_t number) const;
  // Whether the point (2x, 2y), given in doubled internal units so that a
  // cell's middle is whole, lies inside the mesh's own outline: the
  // polygon of the boundary nodes, loop by loop, holes clockwise. Exact
  // (whole numbers throughout); a point on the polygon counts as outside
  // below or left of it and inside above or right of it, so that two
  // loops meeting at the point, or a ray along a side, count once.
  bool InsideOutline(std::int64_t x2, std::int64_t y2) const;
  // The boundary nodes before and after boundary node n along its loop
  // (the loop's last node before its first).
  std::int32_t OutlineBefore(std::int32_t n) const { return before_[static_cast<std::size_t>(n)]; }
  std::int32_t OutlineAfter(std::int32_t n) const { return after_[static_cast<std::size_t>(n)]; }

 private:
  SectionMesh& m_;
  double sameTol_;
  MeshStatus status_ = MeshStatus::Done;
  bool lean_ = false;
  NodesByPoint interior_, live_;
  std::unordered_map<std::uint64_t, std::int32_t> closingAt_;
  std::vector<std::int32_t> before_, after_;
  // The loops' sides as the node numbers of their ends.
  std::vector<std::array<std::int32_t, 2>> sides_;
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

// Cuts the same chain by exact turns (whole-number cross products) where
// the cut in whole degrees finds no ear: each time the ear whose smallest
// angle is largest among those that turn left and hold no other point of
// the chain. False when no such ear is left (a chain that turns right, or
// one of no area), or a triangle holds a negative node number.
bool CutIntoTrianglesExactly(std::vector<ChainPoint> chain, std::vector<ChainTriangle>& triangles);

// The chain cut as a fan from its point `apex` (0-based among its points
// once each): false unless every triangle turns left and holds no other
// point of the chain.
bool CutIntoFan(std::vector<ChainPoint> chain, std::size_t apex, std::vector<ChainTriangle>& triangles);

enum class PairOutcome : std::uint8_t {
  Done,
  NoNeighbour,  // the second pass found a triangle off the outline with no neighbour left
  Unpaired,     // a triangle off the outline is left without an element
  Folded,       // an element made folds at a Gauss point of the calculation
  Ended,        // a limit ended the run
};

// Pairs the triangles of one chain into elements by the three passes.
// After NoNeighbour and Unpaired the elements and nodes made so far stay;
// the caller takes them back before another way.
PairOutcome PairTriangles(MeshRunState& run, std::vector<ChainTriangle>& triangles);

// Pairs the triangles of one chain so that every one becomes part of an
// element, where the passes leave one out: the triangles form a tree over
// their common sides, and a triangle with a side on the outline can take
// in any of its neighbours (two by a node at the middle of that side, one
// each side of it), so one walk from the leaves joins each triangle off
// the outline with a neighbour that needs it or with one on the outline.
// Two triangles make one element where their quadrilateral turns strictly
// left at every corner (exact turns), else two with a node at the middle of
// their common side; two triangles on the outline that take in none and
// lie beside each other are one element where their quadrilateral is
// convex, and a triangle on the outline left alone gets a node at the
// middle of its outline side. Done, NoNeighbour when a triangle off the
// outline finds none (nothing made then), or Ended.
PairOutcome PairTrianglesFully(MeshRunState& run, const std::vector<ChainTriangle>& triangles);

// Pairs the triangles of one chain into convex quadrilaterals where two
// beside each other make one that does not fold, and leaves each other
// triangle as an element of its own, its fourth corner repeating its third
// (the calculation takes it as a triangle). Done or Ended.
PairOutcome PairTrianglesLeavingTriangles(MeshRunState& run, const std::vector<ChainTriangle>& triangles);

}  // namespace section

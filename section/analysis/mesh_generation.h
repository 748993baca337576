#pragma once
// Mesh generation on the mesh tables (section/document/section_mesh.h):
// the grid lines and the outline polyline that grid placement left, turned
// into the four-corner elements of the finite-element side. Everything is
// whole internal units; the outline loops keep the material on their left
// (outer loop counter-clockwise, holes clockwise) and every element is made
// with its corners counter-clockwise.
//
//   MakeBndNodes  every outline segment cut at the grid lines; the points
//                 numbered loop after loop as the boundary nodes, each loop
//                 closed by a node on its first node with the negated
//                 number
//   MakeMesh      phase 1: each cell that the outline touches traced, cut
//                 into triangles and paired into quadrilaterals
//                 (boundary_cell_mesh.h); phase 2: the cells wholly inside
//                 filled; the areas and the zero-area check; phase 3: very
//                 small elements evened out with a large neighbour; the
//                 element centres
//
// The run stops at the node limit (4000 corner nodes, half the table, the
// rest left for the mid-side nodes of the calculation) and the element
// limit (3000) with MeshErr 1 or 2, and at a stop asked for at one of its
// poll points with MeshStop 5.

#include <cstdint>
#include <functional>
#include <string>

#include "section/analysis/outline_loops.h"
#include "section/document/section_mesh.h"

namespace section {

// The openings of the two limits' refusals, before what helps.
inline constexpr char kNodeLimitOpening[] = "節点数が規定値を超えました．";
inline constexpr char kElementLimitOpening[] = "要素数が規定値を超えました．";
inline constexpr char kNodeLimitMessage[] = "節点数が規定値を超えました．精度を下げてやり直してください．";
inline constexpr char kElementLimitMessage[] = "要素数が規定値を超えました．精度を下げてやり直してください．";
inline constexpr char kMeshFaultMessage[] =
    "メッシュ作成に不具合がありました。グリッド配置条件を変更して再度メッシュを作成してみてください。";
inline constexpr char kZeroAreaMessage[] =
    "面積が０の要素がありました。グリッド配置条件を変更して再度メッシュを作成してみてください。";
// The title of the mesher's own two failures (and of the duplicate-node
// message of the mesh picture).
inline constexpr char kMeshTitle[] = "メッシュ作成";

// Told the progress 0..100 at each poll point of the run (0 when it
// starts); true asks the run to stop there.
using MeshProgress = std::function<bool(int percent)>;

enum class MeshStatus : std::uint8_t {
  Done,
  NoShape,       // no outline elements: nothing changed
  NodeLimit,     // MeshErr 1
  ElementLimit,  // MeshErr 2
  Stopped,       // MeshStop 5
  Failed,        // a cell's polygon could not be cut or paired
  ZeroArea,      // an element of area 0
  Incomplete,    // the elements do not fill the outline exactly
};

struct MeshRun {
  MeshStatus status = MeshStatus::Done;
  // Ready for a dialog when not Done. The mesher's own failures (Failed,
  // ZeroArea, Incomplete) add on a line of its own the place of the cell
  // where they arose, its grid lines in mm, so that the grid can be
  // changed there.
  std::string message;
  // That cell (0-based column and row), else -1.
  std::int32_t cellI = -1, cellJ = -1;
};

// The boundary nodes 1..BndNodeCnt from OutlinePtX/Y and the grid lines;
// NodeCnt is not touched. A crossing within sameTol (mm) of a grid line of
// the other direction is put on that line. Beyond 8000 nodes (or 500
// points on one segment) MeshErr := 1 and BndNodeCnt keeps its value.
// Nothing happens for a shape without elements.
void MakeBndNodes(SectionMesh& mesh, const OutlineShape& shape, double sameTol);

// The mesh on the boundary nodes of MakeBndNodes (shape: the outline's
// elements, of which there must be some; sameTol the coincident-point
// tolerance in mm). A cell whose chain closes as the whole cell is judged
// inside or outside by the polygon of the boundary nodes itself. After a
// limit, a stop or a failure the nodes and elements made so far stay in
// the tables (the caller discards them); after Done the centres are set.
MeshRun MakeMesh(SectionMesh& mesh, const OutlineShape& shape, double sameTol, const MeshProgress& progress = {});

// Phase 3 on the mesh as it stands: each element smaller than a tenth of
// the largest, beside an element more than ten times its own size, re-cut
// with it into two of more even size where the hexagon they form turns
// left at both ends of their common side. poll is called after each
// element (with the progress 70..100); false when it asked to stop.
bool EvenSmallElements(SectionMesh& mesh, const MeshProgress& poll = {});

// The area of element e (its four corners by the shoelace formula), in
// internal units squared, whatever the orientation.
double MeshElemArea(const SectionMesh& mesh, std::int32_t e);

}  // namespace section

#pragma once
// Grid placement and mesh generation of a traced outline: the loops cut
// into straight pieces at the coordinates of the finite-element side
// (integers of 1/50000 mm), grid lines laid through the singular points so
// that no gap exceeds the grid pitch, the outline cut at every grid line,
// and each grid cell's share of the section (the part inside every loop)
// traced and cut into quadrilaterals. A cell part that cannot be cut into
// quadrilaterals alone gives triangles, stored as quadrilaterals whose last
// side has collapsed (corner 4 = corner 3).
//
// A mesh is either complete or refused: a limit, a stop or a failure leaves
// no elements.

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "section/analysis/outline_loops.h"
#include "section/document/section_mesh.h"

namespace section {

// The limits of the mesh tables (section/document/section_mesh.h): grid
// lines, boundary nodes, corner nodes (half the nodes, the rest left for the
// mid-side nodes), all nodes, elements; and the cell count above which the
// grid placement warns that the mesh may hit them.
inline constexpr std::int32_t kMaxGridLines = kMaxGridIndex + 1;  // per direction
inline constexpr std::int32_t kMaxBoundaryNodes = kMaxMeshNodes;
inline constexpr std::int32_t kManyGridCells = 4500;
// The refusal when a step would pass the node limit, the same for the grid,
// the mesh and the mid-side nodes of the calculation.
inline constexpr char kNodeLimitMessage[] = "節点数が規定値を超えました．精度を下げてやり直してください．";

enum class GridType : std::int16_t { A = 0, B = 1, Standard = 2 };

struct MeshSettings {
  std::int32_t accuracy = 3;   // 1..20: the larger extent is about 6 x accuracy pitches
  std::int32_t arcFactor = 3;  // 1..5: arcs and circles cut that many times finer
  GridType gridType = GridType::Standard;
  double tol = 0.001;          // coincident-point tolerance, mm
};

struct IntPoint {
  std::int64_t x = 0, y = 0;
  friend bool operator==(const IntPoint&, const IntPoint&) = default;
};

struct GridLines {
  std::vector<std::int32_t> x, y;  // ascending, internal units
  double pitch = 0;                // mm
};

// The loops as closed integer polylines (first point not repeated), the
// grid and the cut.
struct PlacedGrid {
  GridLines grid;
  std::vector<std::vector<IntPoint>> loops;
  bool manyCells = false;  // more than kManyGridCells cells: the mesh may hit a limit
  std::int64_t snapUnits = 0;  // the coincident-point tolerance in internal units
};

enum class MeshStatus : std::uint8_t {
  Done,
  NoShape,       // nothing to place a grid on
  TooManyLines,  // more than kMaxGridLines in a direction
  NodeLimit,     // boundary or corner nodes beyond their limits
  ElementLimit,
  Stopped,       // the progress callback asked to stop
  Failed,        // a cell part could not be traced or cut (cell named)
};

struct CornerMesh {
  std::vector<IntPoint> nodes;                      // 0-based
  std::int32_t boundaryNodes = 0;                   // nodes 0 .. boundaryNodes - 1 lie on the outline
  std::vector<std::int32_t> loopEnds;               // per loop, one past its last boundary node
  std::vector<std::array<std::int32_t, 4>> elements;  // corners counter-clockwise
};

struct MeshRun {
  MeshStatus status = MeshStatus::Done;
  std::string message;  // ready for a dialog when not Done
  std::int32_t cellI = -1, cellJ = -1;
};

// Grid pitch for the settings: the larger extent / (6 x accuracy).
double GridPitchOf(const Outline& outline, const MeshSettings& settings);

// Lays the grid over the outline.
MeshStatus PlaceGrid(const Outline& outline, const MeshSettings& settings, PlacedGrid& out);

// Called with 0 when meshing starts and after each grid column with the
// progress 0..100; true stops.
using MeshProgress = std::function<bool(int percent)>;

// Meshes the placed grid.
MeshRun MakeMesh(const PlacedGrid& placed, CornerMesh& mesh, const MeshProgress& progress = {});

// Twice the signed area of an element's corners (counter-clockwise
// positive), in internal units squared.
double TwiceElementArea(const CornerMesh& mesh, const std::array<std::int32_t, 4>& e);

}  // namespace section

#pragma once
// Grid placement over a traced outline: the loops cut into straight pieces
// at the coordinates of the finite-element side (whole internal units,
// IntScale to the millimetre), and grid lines laid through the singular
// points so that no gap exceeds the grid pitch; outline points within the
// coincident-point tolerance of a grid line go onto it. The mesh is made on
// this grid by mesh_generation.h.

#include <cstdint>
#include <string>
#include <vector>

#include "section/analysis/corner_mesh.h"
#include "section/analysis/outline_loops.h"

namespace section {

// Grid lines per direction, and the cell count above which the placement
// warns that the mesh may reach the node or element limit.
inline constexpr std::int32_t kMaxGridLines = kMaxGridIndex + 1;
inline constexpr std::int32_t kManyGridCells = 4500;

enum class GridType : std::int16_t { A = 0, B = 1, Standard = 2 };

struct MeshSettings {
  std::int32_t accuracy = 3;   // 1..20: the larger extent is about 6 x accuracy pitches
  std::int32_t arcFactor = 3;  // 1..5: arcs and circles cut that many times finer
  GridType gridType = GridType::Standard;
  double tol = 0.001;          // coincident-point tolerance, mm
};

struct GridLines {
  std::vector<std::int32_t> x, y;  // ascending, internal units
  double pitch = 0;                // mm
};

// The loops as closed integer polylines (first point not repeated) and the
// grid over them.
struct PlacedGrid {
  GridLines grid;
  std::vector<std::vector<IntPoint>> loops;
  bool manyCells = false;  // more than kManyGridCells cells: the mesh may hit a limit
};

enum class GridStatus : std::uint8_t {
  Done,
  NoShape,       // nothing to place a grid on
  TooManyLines,  // more than kMaxGridLines in a direction
};

// The largest coordinate, in mm, that a whole number of internal units in
// 32 bits holds.
inline constexpr double kMaxMeshCoordinate = 2147483647.0 / kIntScale;

// The first point of the outline's elements (line ends, the ends and the
// quadrant points of the arcs, the extreme points of the circles) that
// lies beyond +-kMaxMeshCoordinate, or is no number: the grid, the mesh and
// the calculation cannot take such a shape. fault None when there is none;
// otherwise the message names the point.
OutlineCheck CheckMeshCoordinates(const OutlineShape& shape);

// Grid pitch for the settings: the larger extent / (6 x accuracy).
double GridPitchOf(const Outline& outline, const MeshSettings& settings);

// Lays the grid over the outline (whose coordinates passed
// CheckMeshCoordinates).
GridStatus PlaceGrid(const Outline& outline, const MeshSettings& settings, PlacedGrid& out);

}  // namespace section

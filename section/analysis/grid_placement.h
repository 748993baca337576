#pragma once
// Grid placement (SetGridPos): the outline's elements traced into closed
// loops of whole internal units (IntScale to the millimetre), the outer
// outline's closure checked, and the grid lines laid through the singular
// points of the chosen type so that no gap exceeds the grid pitch; outline
// points within the coincident-point tolerance of a grid line go onto it.
// The mesh is made on this grid by mesh_generation.h.
//
// The trace, in this order:
//   edge loops   from the lowest, then leftmost free end of a line or arc:
//                the first loop along the direction nearest to +x (so that
//                it runs counter-clockwise), a hole along the direction
//                turned furthest from it (clockwise); then on through
//                whichever free line, then arc, ends at the last point,
//                until none does. Arcs are taken in pieces within one
//                quadrant, each cut into Int(BunK x length / pitch) + 1
//                chords.
//   circle loops every circle, from its bottom point, in
//                (Int(BunK x length / pitch / 4) + 1) x 4 chords.
// Singular points: the standard type only the circles' quadrant points (or
// centres of circles no wider than the pitch) and the outline's bounding
// box. Types A and B look at every outline point but the first and the
// last, beside its neighbours in the one list (across the loops' ends): A
// adds those where a horizontal or vertical run begins or ends, B the
// strict extremes of x or y, both the ends of loops among them.
//
// The trace keeps its marks (taken into a loop or not) to itself: the shape
// table's marks stay as the outline check left them.

#include <cstdint>
#include <string>
#include <vector>

#include "section/analysis/outline_loops.h"
#include "section/document/section_mesh.h"
#include "section/document/shape_tables.h"

namespace section {

// Grid lines per direction, and the cell count above which the placement
// warns that the mesh may reach the node or element limit.
inline constexpr std::int32_t kMaxGridLines = kMaxGridIndex + 1;
inline constexpr std::int32_t kManyGridCells = 4500;
// The pieces of one arc or circle (a 16-bit count).
inline constexpr std::int32_t kMaxArcPieces = 32767;

inline constexpr char kGridTitle[] = "グリッド配置";
inline constexpr char kGridTooFineMessage[] = "グリッドピッチが細かすぎます。精度を落としてください．";

// The singular-point type, as the option buttons OptGrType number it.
enum class GridType : std::int16_t { A = 0, B = 1, Standard = 2 };

struct MeshSettings {
  std::int32_t accuracy = 3;   // V, 1..20: the larger extent is about 6 x V pitches
  std::int32_t arcFactor = 3;  // BunK, 1..5: arcs and circles cut that many times finer
  GridType gridType = GridType::Standard;
  double tol = 0.001;          // coincident-point tolerance, mm
};

enum class GridStatus : std::uint8_t {
  Done,
  NoShape,       // no element to trace, or a pitch below 0
  OpenOutline,   // a loop does not come back to its start within the tolerance
  TooManyLines,  // more than kMaxGridLines in a direction
  TooManyPoints, // the outline does not fit the outline point table (or an arc its 16-bit piece count)
  PitchTooFine,  // the pitch lies below twice the coincident-point tolerance
};

// What the placement leaves for the mesh tables.
struct GridPlacement {
  GridStatus status = GridStatus::Done;
  double pitch = 0;                       // GridPitch, mm
  std::vector<std::int32_t> x, y;         // GridX(0..GridNX), GridY(0..GridNY), ascending
  std::vector<OutlinePoint> outline;      // points 1..OutlinePtCnt as [0..n), each link +-(its number)
  std::int32_t loops = 0;                 // LoopCnt
  bool manyCells = false;                 // more than kManyGridCells cells: the mesh may hit a limit
  // OpenOutline: where the loop that does not come back ends, and its
  // start, mm.
  double openEndX = 0, openEndY = 0, openStartX = 0, openStartY = 0;
};

// The line after the outer-outline text that names where a loop traced by
// the placement stays open.
std::string OpenLoopPlace(const GridPlacement& placed);

// The largest coordinate, in mm, that a whole number of internal units in
// 32 bits holds.
inline constexpr double kMaxMeshCoordinate = 2147483647.0 / kIntScale;

// The first point of the outline's elements (line ends, the ends and the
// quadrant points of the arcs, the extreme points of the circles) that
// lies beyond +-kMaxMeshCoordinate, or is no number: the grid, the mesh and
// the calculation cannot take such a shape. fault None when there is none;
// otherwise the message names the point.
OutlineCheck CheckMeshCoordinates(const OutlineShape& shape);

// GridPitch: FitHalf / 3 / V / 1.2, the larger extent divided by 6V.
double GridPitchOf(double fitHalf, std::int32_t accuracy);

// The finest pitch a grid is laid with: twice the coincident-point
// tolerance. Grid lines nearer than the tolerance are one line (an outline
// point within it of a line goes onto the line), so a finer pitch would
// leave cells with no room for an element.
inline double FinestGridPitch(double tol) { return 2 * tol; }
// The highest accuracy whose pitch is not below that (0 when none is).
std::int32_t FinestAccuracyOf(double fitHalf, double tol);
// The refusal of a pitch below the finest: why, and what to do; tolText
// the tolerance as the user typed it; meshes, when 1 or more, the
// accuracy to name (one with which the mesh is made), else the finest
// whose pitch is laid; typeCaption, when given, the singular-point type
// that accuracy meshes with where the chosen type does not.
std::string PitchTooFineMessage(double pitch, double fitHalf, double tol, const std::string& tolText,
                                std::int32_t meshes = 0, const char* typeCaption = nullptr);
// Its first sentence: the pitch and the tolerance.
std::string PitchTooFineReason(double pitch, const std::string& tolText);

// Lays the grid over the outline's elements (traced and checked, their
// coordinates within CheckMeshCoordinates' range). extent is the shape's
// (KeijoXMax, KeijoYMax and FitHalf of the topology pass). The outline's
// loops tell which elements bound a hole: the trace walks a loop that
// bounds material from outside counter-clockwise and a hole clockwise.
GridPlacement SetGridPos(const Outline& outline, const ShapeExtent& extent, const MeshSettings& settings);

// One direction's grid lines from the singular values: from the smallest
// outline value to the largest, each gap up to the next greater singular
// value cut into Int(gap / pitch) + 1 equal steps, the last on the value.
// Singular values nearer than `apart` units to the line before are passed
// over (the largest moves that line onto itself), so that no two lines lie
// closer than the coincident-point tolerance: a cell thinner than that has
// room for no element. False (and no lines) beyond kMaxGridLines.
bool LayGridLines(std::vector<std::int64_t> singular, std::int64_t smallest, std::int64_t largest, double pitch,
                  std::vector<std::int32_t>& lines, std::int64_t apart = 0);

}  // namespace section

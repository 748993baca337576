#pragma once
// The outline of a section as closed loops: the line, arc and circle
// elements joined end to end within the coincident-point tolerance, every
// loop checked for closure, crossings and touching (after the range of the
// coordinates, CheckMeshCoordinates), and oriented so that the
// material lies on the left (outer loops counter-clockwise, holes
// clockwise). Elements shorter than the tolerance and exact repeats of an
// earlier element take no part, as the analysis has always ignored them;
// but lines shorter than the tolerance that join end to end into more than
// a point (a curve drawn in chords finer than the tolerance) refuse the
// outline, since leaving them out would change the section unseen.

#include <cstdint>
#include <string>
#include <vector>

namespace section {

struct OutlineLine {
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};
// Counter-clockwise from ang1 to ang2 (degrees).
struct OutlineArc {
  double cx = 0, cy = 0, r = 0, ang1 = 0, ang2 = 0;
};
struct OutlineCircle {
  double cx = 0, cy = 0, r = 0;
};

// The elements of a shape, in mm.
struct OutlineShape {
  std::vector<OutlineLine> lines;
  std::vector<OutlineArc> arcs;
  std::vector<OutlineCircle> circles;
};

enum class PieceKind : std::uint8_t { Line, Arc, Circle };

// One element of a loop, walked forwards (start to end) or backwards.
struct LoopPiece {
  PieceKind kind = PieceKind::Line;
  std::int32_t index = 0;  // row of its table, 0-based
  bool reversed = false;
};

struct OutlineLoop {
  std::vector<LoopPiece> pieces;
  bool hole = false;  // walked clockwise, material outside it
};

struct Outline {
  OutlineShape shape;  // the elements the loops name
  std::vector<OutlineLoop> loops;
  double xMin = 0, xMax = 0, yMin = 0, yMax = 0;
};

enum class OutlineFault : std::uint8_t {
  None,
  Empty,        // no element with a length
  OpenEnd,      // an element end that meets no other end
  Branch,       // three or more ends meet in one point
  Crossing,     // two elements cross or touch away from their common ends
  HoleTouches,  // two loops touch or cross each other
  NoArea,       // a loop that encloses nothing
  OutOfRange,   // a point beyond what the mesh's whole internal units hold (grid_placement.h)
  ShortLines,   // lines shorter than the tolerance, left out, that drew more than a point
};

struct OutlineCheck {
  OutlineFault fault = OutlineFault::None;
  double x = 0, y = 0;  // where, mm
  std::string place;    // what was found where, for the line after the step's own text
  std::string message;  // ready for the shape check's dialog (OutlineMessage of ShapeCheck)
};

// The steps that meet a refused outline, each telling it in its own words.
enum class OutlineStep : std::uint8_t {
  ShapeCheck,     // the check after every change of the outline, titled kShapeCheckTitle
  GridPlacement,  // grid placement and the mesh command, titled kOuterOutlineTitle
  StripScan,      // the line-integral method, titled kStripScanTitle
};

inline constexpr char kShapeCheckTitle[] = "形状チェック";
inline constexpr char kOuterOutlineTitle[] = "外周要素チェック";
inline constexpr char kStripScanTitle[] = "断面性能計算(線積分方式）";
inline constexpr char kShapeCheckText[] = "外周形状が閉じていないか不正な島要素が含まれています。";
inline constexpr char kOuterOutlineText[] = "外周要素の認識に不正がありました．同一点許容値を見直してみてください．";
inline constexpr char kStripScanText[] = "断面形状が閉じていないか不正な島要素が含まれていますので処理を中止します。";

// A length in mm for a message, to three decimals; a point of two: "(x, y)".
std::string MmPlace(double mm);
std::string PointPlace(double x, double y);

// The refusal as the step tells it: an outline that is open, branches,
// crosses itself, has a hole touching it or a loop of no area in the
// step's text with the place on the next line; a shape without elements
// or beyond the mesh's range in the words of that fault alone. Empty when
// the outline passed.
std::string OutlineMessage(const OutlineCheck& check, OutlineStep step);

struct TraceResult {
  OutlineCheck check;
  Outline outline;  // valid when check.fault is None
  // Per element of the shape given: whether it takes part (not shorter than
  // the tolerance, not a repeat of an earlier one).
  std::vector<bool> lineUsed, arcUsed, circleUsed;
};

// Traces the loops of the shape with the coincident-point tolerance tol.
TraceResult TraceOutline(const OutlineShape& shape, double tol);

// A point of a loop walked as a polyline.
struct LoopPoint {
  double x = 0, y = 0;
};

// The start and end point of a piece as walked.
LoopPoint PieceStart(const OutlineShape& shape, const LoopPiece& p);
LoopPoint PieceEnd(const OutlineShape& shape, const LoopPiece& p);
// Length of the element of a piece.
double PieceLength(const OutlineShape& shape, const LoopPiece& p);

// The loop as a closed polyline (the first point not repeated), arcs cut
// into pieces by piecesOf(length) (at least 1), circles into
// circlePiecesOf(length) pieces starting at their bottom point. The first
// point of each element is its exact start point.
template <typename ArcPieces, typename CirclePieces>
std::vector<LoopPoint> LoopPolyline(const Outline& outline, const OutlineLoop& loop, ArcPieces piecesOf,
                                    CirclePieces circlePiecesOf);

// Twice the signed area of a closed polyline (counter-clockwise positive).
double TwiceSignedArea(const std::vector<LoopPoint>& pts);

// Whether (x, y) lies inside the closed polyline (even-odd rule).
bool InsidePolyline(const std::vector<LoopPoint>& pts, double x, double y);

}  // namespace section

#include "section/analysis/outline_loops_impl.h"

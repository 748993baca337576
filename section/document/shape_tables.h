#pragma once
// The outline of a section as the engineer draws it: straight lines,
// counter-clockwise arcs and full circles in millimetres (ShapeElemTable),
// and the dimension lines placed on the drawing (DimTable).
//
// The table keeps geometry only. Which elements form the outer loop and
// which the holes is found each time by tracing closed loops; the lengths,
// marks and the extent are rebuilt by the topology pass after every change
// and are not kept up to date by the operations here.

#include <cstdint>
#include <string>
#include <string_view>

#include "common/basic/bounded_table.h"

namespace section {

// Room of each element kind: records 1..5000, record 0 unused.
inline constexpr int kMaxShapeElems = 5000;
// The pick-driven generation refuses a new element once the three counts
// together exceed this.
inline constexpr int kShapeGenLimit = 4999;
// Dimension lines: 30 can be placed; the lists have room for 31.
inline constexpr int kMaxDims = 30;
inline constexpr int kDimRows = 31;

// 2 pi as the section's lengths take it.
inline constexpr double kTwoPi = 6.28318530717958;

// A line element (kind "L").
struct ShapeLine {
  double x1 = 0, y1 = 0;  // start point
  double x2 = 0, y2 = 0;  // end point
  std::int16_t mark = 0;  // working mark of the topology passes
  bool operator==(const ShapeLine&) const = default;
};

// An arc element (kind "A"), counter-clockwise from ang1 to ang2 degrees
// (ang2 >= ang1; ang2 may exceed 360). Start and end point, radius and angles
// are redundant: the file keeps start point, centre and end point and the
// reader completes the rest (CompleteArc).
struct ShapeArc {
  double cx = 0, cy = 0;  // centre
  double r = 0;           // radius
  double length = 0;      // derived: (ang2 - ang1) x 2 pi / 360 x r
  double ang1 = 0, ang2 = 0;
  double x1 = 0, y1 = 0;  // the point at ang1
  double x2 = 0, y2 = 0;  // the point at ang2
  std::int16_t mark = 0;
  bool operator==(const ShapeArc&) const = default;
};

// A circle element (kind "C").
struct ShapeCircle {
  double cx = 0, cy = 0;
  double r = 0;
  double length = 0;  // derived: 2 pi r
  std::int16_t mark = 0;
  bool operator==(const ShapeCircle&) const = default;
};

enum class ElemKind { Line, Arc, Circle };

// The kind letter of the file records and of the pick state: "L", "A", "C".
std::string_view ElemKindLetter(ElemKind kind);

// The extent of the outline with the view fit derived from it: rebuilt by
// the topology pass, left alone by every other operation (so deleting the
// last element keeps the previous values).
struct ShapeExtent {
  double XMax = -9999999, YMax = -9999999;  // KeijoXMax, KeijoYMax
  double XMin = 9999999, YMin = 9999999;    // KeijoXMin, KeijoYMin
  double CenX = 0, CenY = 0;                // shape centre (FitCenX, FitCenY)
  // Half the larger of width and height, times 1.2 (FitHalf); 0 while there
  // is no shape. The reference of the view's zoom and offsets.
  double Scale = 0;
  bool operator==(const ShapeExtent&) const = default;
};

struct ShapeElemTable {
  std::int16_t LineCount = 0;
  std::int16_t ArcCount = 0;
  std::int16_t CircleCount = 0;
  basic::BoundedTable<ShapeLine, kMaxShapeElems> Lines;
  basic::BoundedTable<ShapeArc, kMaxShapeElems> Arcs;
  basic::BoundedTable<ShapeCircle, kMaxShapeElems> Circles;
  ShapeExtent Extent;

  bool Empty() const { return LineCount == 0 && ArcCount == 0 && CircleCount == 0; }
  int TotalCount() const { return LineCount + ArcCount + CircleCount; }
  std::int16_t Count(ElemKind kind) const;

  // Appends an element as the new last record; false (and no change) when
  // its list is full.
  bool AddLine(double x1, double y1, double x2, double y2);
  bool AddArc(const ShapeArc& arc);
  bool AddCircle(double cx, double cy, double r);

  // Deletes record k (1..count) of a list: the later records move down one
  // place, the count drops by one. Out of range does nothing and gives
  // false. The derived fields (length, mark) move with their record; the
  // next topology pass rebuilds them anyway.
  bool Delete(ElemKind kind, int k);

  // Empties all three lists (the extent keeps its values).
  void Clear();

  bool operator==(const ShapeElemTable&) const = default;
};

// An arc known by start point, centre and end point, completed as a file
// is read: ang1 = direction of the start seen from the centre in (-180,
// 180], plus 360 when negative; ang2 likewise for the end, gaining 360
// while below ang1 (at most twice); r = the distance from the centre to the
// end point (an inconsistent start keeps that radius). The length is left
// to the topology pass.
ShapeArc CompleteArc(double x1, double y1, double cx, double cy, double x2, double y2);

// An arc known by centre, radius and angles, with its end points at the
// two angles (the degree functions of the suite: exactly on the axes for
// +-90). The length is left to the topology pass.
ShapeArc ArcFromAngles(double cx, double cy, double r, double ang1, double ang2);

// A dimension line. "L": P1, P2 the measured points, P3-P4 the dimension
// line. "A": P1 the vertex (centre of the dimension arc), P2 and P3 the ends
// of the arc on the two legs, P4 the place of the value text.
struct DimLine {
  double x1 = 0, y1 = 0;
  double x2 = 0, y2 = 0;
  double x3 = 0, y3 = 0;
  double x4 = 0, y4 = 0;
  std::string kind;  // "L" or "A"
  std::string text;  // the value as shown
  bool operator==(const DimLine&) const = default;
};

struct DimTable {
  std::int16_t DimCount = 0;
  basic::BoundedTable<DimLine, kDimRows> Rows;

  bool Full() const { return DimCount >= kMaxDims; }
  // Appends a dimension; false (no change) once 30 are placed.
  bool Add(const DimLine& dim);
  // Deletes row k (1..count), the later rows moving down; false when out of
  // range.
  bool Delete(int k);
  // Clear of all dimensions: count 0, the texts of rows 0..30 "0".
  void Clear();

  bool operator==(const DimTable&) const = default;
};

// The value text of a dimension: v rounded half up to three decimals, in
// the shortest plain form without a zero before the point (0.5 gives ".5",
// 1234.5675 gives "1234.568", 100 gives "100").
std::string DimValueText(double v);

}  // namespace section

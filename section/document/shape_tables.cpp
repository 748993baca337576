/*
 * Keeps the element and dimension lists of a section drawing and completes arcs from points or
 * from angles. Records run from 1 to the count without gaps: adding raises the count and fills the
 * new last record, deleting closes the gap. A record's index therefore changes when an earlier one
 * is deleted, and an index held elsewhere must be looked up again.
 */
#include "section/document/shape_tables.h"

#include <cmath>

#include "common/basic/number_text.h"
#include "common/geometry/plane_geometry.h"

namespace section {

std::string_view ElemKindLetter(ElemKind kind) {
  switch (kind) {
    case ElemKind::Line: return "L";
    case ElemKind::Arc: return "A";
    case ElemKind::Circle: return "C";
  }
  return "";
}

std::int16_t ShapeElemTable::Count(ElemKind kind) const {
  switch (kind) {
    case ElemKind::Line: return LineCount;
    case ElemKind::Arc: return ArcCount;
    case ElemKind::Circle: return CircleCount;
  }
  return 0;
}

bool ShapeElemTable::AddLine(double x1, double y1, double x2, double y2) {
  if (LineCount >= kMaxShapeElems) return false;
  ++LineCount;
  Lines[LineCount] = ShapeLine{x1, y1, x2, y2, 0};
  return true;
}

// The arc is stored as given, so its radius, angles and end points must be filled in beforehand,
// as CompleteArc and ArcFromAngles do.
bool ShapeElemTable::AddArc(const ShapeArc& arc) {
  if (ArcCount >= kMaxShapeElems) return false;
  ++ArcCount;
  Arcs[ArcCount] = arc;
  return true;
}

bool ShapeElemTable::AddCircle(double cx, double cy, double r) {
  if (CircleCount >= kMaxShapeElems) return false;
  ++CircleCount;
  Circles[CircleCount] = ShapeCircle{cx, cy, r, 0, 0};
  return true;
}

namespace {

template <class Table>
bool DeleteRecord(Table& table, std::int16_t& count, int k) {
  if (k < 1 || k > count) return false;
  // Deleting 2 of 4 copies 3 to 2 and 4 to 3, then blanks record 4. Going upwards reads a record
  // before it is overwritten.
  for (int i = k; i < count; ++i) table[i] = table[i + 1];
  table[count] = {};
  --count;
  return true;
}

}  // namespace

bool ShapeElemTable::Delete(ElemKind kind, int k) {
  switch (kind) {
    case ElemKind::Line: return DeleteRecord(Lines, LineCount, k);
    case ElemKind::Arc: return DeleteRecord(Arcs, ArcCount, k);
    case ElemKind::Circle: return DeleteRecord(Circles, CircleCount, k);
  }
  return false;
}

void ShapeElemTable::Clear() {
  LineCount = ArcCount = CircleCount = 0;
  Lines.Reset();
  Arcs.Reset();
  Circles.Reset();
}

ShapeArc CompleteArc(double x1, double y1, double cx, double cy, double x2, double y2) {
  ShapeArc arc;
  arc.x1 = x1;
  arc.y1 = y1;
  arc.cx = cx;
  arc.cy = cy;
  arc.x2 = x2;
  arc.y2 = y2;
  arc.ang1 = geometry::GetAngleXY(x1 - cx, y1 - cy);
  if (arc.ang1 < 0) arc.ang1 += 360;
  arc.ang2 = geometry::GetAngleXY(x2 - cx, y2 - cy);
  // Keeps the sweep counter-clockwise. A start at -90 becomes 270, and an end at 0 becomes 360, a
  // sweep of 90. A start at 350 with an end at -20 needs both turns: 340, then 700.
  for (int i = 0; i < 2 && arc.ang2 < arc.ang1; ++i) arc.ang2 += 360;
  arc.r = std::sqrt((x2 - cx) * (x2 - cx) + (y2 - cy) * (y2 - cy));
  return arc;
}

ShapeArc ArcFromAngles(double cx, double cy, double r, double ang1, double ang2) {
  ShapeArc arc;
  arc.cx = cx;
  arc.cy = cy;
  arc.r = r;
  // The angles are kept as passed, without bringing them into a range, so the caller must see that
  // ang2 is not below ang1.
  arc.ang1 = ang1;
  arc.ang2 = ang2;
  arc.x1 = cx + r * geometry::CosDeg(ang1);
  arc.y1 = cy + r * geometry::SinDeg(ang1);
  arc.x2 = cx + r * geometry::CosDeg(ang2);
  arc.y2 = cy + r * geometry::SinDeg(ang2);
  return arc;
}

bool DimTable::Add(const DimLine& dim) {
  if (Full()) return false;
  ++DimCount;
  Rows[DimCount] = dim;
  return true;
}

bool DimTable::Delete(int k) {
  if (k < 1 || k > DimCount) return false;
  for (int i = k; i < DimCount; ++i) Rows[i] = Rows[i + 1];
  Rows[DimCount] = {};
  --DimCount;
  return true;
}

void DimTable::Clear() {
  DimCount = 0;
  Rows.Reset();
  // Runs after the reset so that the texts are not wiped again.
  for (int i = 0; i <= kMaxDims; ++i) Rows[i].text = "0";
}

std::string DimValueText(double v) {
  // Halves go towards the larger value for negative numbers too: -2.5 thousandths become -2, while
  // 2.5 become 3.
  return basic::PlainNumberText(std::floor(v * 1000 + 0.5) / 1000);
}

}  // namespace section

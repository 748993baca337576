// The outline and dimension tables: arc completion as a file is read, the
// deletes and their bounds, the dimension value text, the mesh centre and
// what a new section or an outline change leaves.

#include <gtest/gtest.h>

#include <cmath>

#include "section/document/section_doc.h"

namespace section {
namespace {

// The start angle is brought into 0 to 360 and the end is the first equal direction not below it.
// For -90 to 0 the start becomes 270 and the end 360.
struct ArcCompletionCase {
  double startDeg, endDeg;  // directions of start and end seen from the centre
  double ang1, ang2;        // the completed angles
};

// In the first row the end direction -170 is the same as 190, which lies below 350, so it becomes
// 190 + 360 = 550, a sweep of 200 degrees.
ArcCompletionCase kArcCompletionCases[] = {
    {350, -170, 350, 550},  // end below start: 360 added until it is not
    {300, 10, 300, 370},
    {0, 90, 0, 90},
    {90, 0, 90, 360},
    {-90, 0, 270, 360},
    {180, -90, 180, 270},
    {45, 45, 45, 45},       // a zero sweep stays zero
};

TEST(SectionShapeTables, ArcCompletionBringsTheEndPastTheStart) {
  const double kPi = 3.14159265358979;
  for (const auto& c : kArcCompletionCases) {
    // A centre away from the origin tells offsets from the centre apart from plain coordinates.
    // For the 45 to 45 row both points come out of the same expression, so they are equal to the
    // last bit and the sweep is exactly zero.
    const double cx = 10, cy = -5, r = 7.5;
    const double x1 = cx + r * std::cos(c.startDeg * kPi / 180), y1 = cy + r * std::sin(c.startDeg * kPi / 180);
    const double x2 = cx + r * std::cos(c.endDeg * kPi / 180), y2 = cy + r * std::sin(c.endDeg * kPi / 180);
    const ShapeArc arc = CompleteArc(x1, y1, cx, cy, x2, y2);
    EXPECT_NEAR(arc.ang1, c.ang1, 1e-9) << c.startDeg << " " << c.endDeg;
    EXPECT_NEAR(arc.ang2, c.ang2, 1e-9) << c.startDeg << " " << c.endDeg;
    EXPECT_GE(arc.ang2, arc.ang1);
    EXPECT_NEAR(arc.r, r, 1e-12);
    // Compared exactly: the end points are kept as they were given, not worked out again from
    // radius and angle.
    EXPECT_EQ(arc.x1, x1);
    EXPECT_EQ(arc.y2, y2);
  }
}

TEST(SectionShapeTables, InconsistentArcKeepsTheRadiusToTheEndPoint) {
  // The start lies 3 from the centre and the end 5. The angles come from the directions alone, so
  // they are still 0 and 90.
  const ShapeArc arc = CompleteArc(3, 0, 0, 0, 0, 5);
  EXPECT_DOUBLE_EQ(arc.r, 5);
  EXPECT_DOUBLE_EQ(arc.ang1, 0);
  EXPECT_DOUBLE_EQ(arc.ang2, 90);
}

TEST(SectionShapeTables, DeleteMovesLaterRecordsDownAndRefusesOutOfRange) {
  ShapeElemTable t;
  // Records count from 1, and each line carries its own number as x1, so the checks below can tell
  // which record sits in which place.
  for (int i = 1; i <= 4; ++i) ASSERT_TRUE(t.AddLine(i, 0, i, 1));
  ASSERT_TRUE(t.Delete(ElemKind::Line, 2));
  ASSERT_EQ(t.LineCount, 3);
  EXPECT_EQ(t.Lines[1].x1, 1);
  EXPECT_EQ(t.Lines[2].x1, 3);
  EXPECT_EQ(t.Lines[3].x1, 4);
  // The last only lowers the count.
  ASSERT_TRUE(t.Delete(ElemKind::Line, 3));
  EXPECT_EQ(t.LineCount, 2);
  EXPECT_EQ(t.Lines[2].x1, 3);
  // With two lines left, 3 is just past the count. A stale index is refused and the count stays as
  // it is.
  for (int k : {0, 3, -1, 5001}) EXPECT_FALSE(t.Delete(ElemKind::Line, k)) << k;
  EXPECT_EQ(t.LineCount, 2);
  // Each kind has its own count: two lines are held, yet there is no circle 1 to delete.
  EXPECT_FALSE(t.Delete(ElemKind::Circle, 1));
  ASSERT_TRUE(t.AddCircle(0, 0, 2));
  ASSERT_TRUE(t.AddCircle(1, 0, 3));
  ASSERT_TRUE(t.Delete(ElemKind::Circle, 1));
  EXPECT_EQ(t.CircleCount, 1);
  EXPECT_EQ(t.Circles[1].r, 3);
}

TEST(SectionShapeTables, EveryListStopsAtItsBound) {
  ShapeElemTable t;
  for (int i = 0; i < kMaxShapeElems; ++i) ASSERT_TRUE(t.AddArc(ShapeArc{}));
  EXPECT_FALSE(t.AddArc(ShapeArc{}));
  EXPECT_EQ(t.ArcCount, kMaxShapeElems);
  EXPECT_EQ(t.TotalCount(), kMaxShapeElems);
  // The arcs alone already bring the total to kMaxShapeElems, so a line still being accepted shows
  // that the bound holds for each list and not for the sum.
  EXPECT_TRUE(t.AddLine(0, 0, 1, 1));
  t.Clear();
  EXPECT_TRUE(t.Empty());
}

struct DimTextCase {
  double v;
  const char* text;
};

// There is no zero before the point, and trailing zeros go. Half up means towards the larger
// number: -2.2505 gives -2.25, where rounding away from zero would give -2.251.
DimTextCase kDimTextCases[] = {
    {0.5, ".5"}, {1234.5675, "1234.568"}, {12.3456, "12.346"}, {100, "100"}, {0, "0"},
    {0.0004, "0"}, {0.0005, ".001"}, {-2.2505, "-2.25"}, {99.9996, "100"},
};

TEST(SectionShapeTables, DimensionTextRoundsHalfUpToThreeDecimals) {
  for (const auto& c : kDimTextCases) EXPECT_EQ(DimValueText(c.v), c.text) << c.v;
}

TEST(SectionShapeTables, DimensionsStopAtThirtyAndClearToZeroTexts) {
  DimTable d;
  for (int i = 1; i <= kMaxDims; ++i) ASSERT_TRUE(d.Add(DimLine{double(i), 0, 0, 0, 0, 0, 0, 0, "L", std::to_string(i)}));
  EXPECT_TRUE(d.Full());
  EXPECT_FALSE(d.Add(DimLine{}));
  EXPECT_EQ(d.DimCount, kMaxDims);
  ASSERT_TRUE(d.Delete(1));
  EXPECT_EQ(d.Rows[1].text, "2");
  // One row has been deleted, so the thirtieth is now past the count.
  EXPECT_FALSE(d.Delete(30));
  d.Clear();
  EXPECT_EQ(d.DimCount, 0);
  // Row 0 and rows beyond the count are reset too, so no old text stays behind in a row.
  for (int i = 0; i <= kMaxDims; ++i) EXPECT_EQ(d.Rows[i].text, "0");
}

TEST(SectionShapeTables, ElementCentreIsTheMeanOfItsCorners) {
  SectionMesh m;
  // The x values add up to 4000000000, more than a 32-bit integer holds, so the sum has to be
  // taken in a wider type before it is divided by 4.
  const std::int32_t xs[] = {0, 2000000000, 2000000000, 0}, ys[] = {-50, -50, 150, 150};
  for (int i = 1; i <= 4; ++i) m.Nodes[i] = MeshNode{xs[i - 1], ys[i - 1], i};
  // Corners count from 1; place 0 of the list is only filler.
  m.Elems[1].node = {0, 1, 2, 3, 4};
  m.SetElemCentre(1);
  EXPECT_DOUBLE_EQ(m.Elems[1].cx, 1000000000.0);
  EXPECT_DOUBLE_EQ(m.Elems[1].cy, 50.0);
}

TEST(SectionShapeTables, NewSectionClearsOutlineMeshGridAndResults) {
  SectionDoc doc;
  doc.Model.Shape.AddLine(0, 0, 1, 0);
  doc.Model.Dims.Add(DimLine{0, 0, 1, 0, 0, 1, 1, 1, "L", "1"});
  doc.Model.Mesh.GridNX = 3;
  doc.Model.Mesh.ElemCnt = 5;
  doc.Model.Mesh.NodeCnt = 9;
  doc.Model.Result.Valid = true;
  doc.Model.Result.Area = 12;
  doc.Model.FileSettings.DataReserve = "7";
  doc.Model.NewSection();
  EXPECT_TRUE(doc.Model.Shape.Empty());
  EXPECT_EQ(doc.Model.Dims.DimCount, 0);
  EXPECT_FALSE(doc.Model.Mesh.HasGrid());
  EXPECT_FALSE(doc.Model.Mesh.HasMesh());
  EXPECT_EQ(doc.Model.Mesh.NodeCnt, 0);
  EXPECT_FALSE(doc.Model.Result.Valid);
  EXPECT_EQ(doc.Model.Result.Area, 0);
  EXPECT_EQ(doc.Model.FileSettings.DataReserve, "7");  // kept for the next save
}

TEST(SectionShapeTables, OutlineChangeDropsMeshAndResultsButKeepsValues) {
  SectionModel m;
  m.Mesh.GridNX = 4;
  m.Mesh.ElemCnt = 3;
  m.Mesh.NodeCnt = 8;
  m.Mesh.BndNodeCnt = 6;
  m.Mesh.OutlinePtCnt = 6;
  m.Result.Valid = true;
  m.Result.IyB = 5;
  // The grid and the result numbers outlive the change. Valid is what tells a reader that IyB no
  // longer belongs to the outline, so it has to be looked at before any number is used.
  m.OutlineChanged();
  EXPECT_FALSE(m.Mesh.HasMesh());
  EXPECT_EQ(m.Mesh.NodeCnt + m.Mesh.BndNodeCnt + m.Mesh.OutlinePtCnt, 0);
  EXPECT_EQ(m.Mesh.GridNX, 4);
  EXPECT_FALSE(m.Result.Valid);
  EXPECT_EQ(m.Result.IyB, 5);
}

}  // namespace
}  // namespace section

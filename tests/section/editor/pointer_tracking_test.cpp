// The pointer tracking: the snap point, element, dimension, grid line or
// node that the next click takes, the coordinate boxes and prompts of the
// generation, and the real-time pan and zoom of the view branch.

#include <gtest/gtest.h>

#include "section/editor/pointer_tracking.h"
#include "tests/section/editor/editor_test_doc.h"

namespace section {
namespace {

// The outline holds one element of each kind, and the four snap points are the corners of a square
// of 10. With a pick tolerance of 1, a pointer must come close to a corner to snap. The circle's
// lowest point is at y = -0.5, so the line and the circle can both be in reach of one pointer.
void TrackedShape(SectionDoc& d) {
  d.Model.Shape.AddLine(0, 0, 10, 0);
  d.Model.Shape.AddCircle(5, 0.5, 1);
  // 5 times cos 30° is 4.33, so both ends lie on the radius of 5 about (20, 0). The arc runs
  // through the direction 0, where angles wrap from 360 to 0.
  d.Model.Shape.AddArc(CompleteArc(20 + 5 * 0.8660254037844387, -2.5, 20, 0, 20 + 5 * 0.8660254037844387, 2.5));  // -30..30
  d.Model.Shape.Extent = ShapeExtent{25, 10, 0, -3, 12.5, 3.5, 15};
  for (const double x : {0, 10}) {
    for (const double y : {0, 10}) d.View.SnapGrid.Add(x, y);
  }
  d.View.ViewState.PickTol = 1;
}

// Each click is preceded by a tracking call, whose snap result the click is given. The clicks pass
// the raw pointer (0.4, -0.3) and (9.5, 9.7), yet the corners land on the snap points (0, 0) and
// (10, 10).
TEST(SectionPointerTracking, ARectangleByTwoSnappedPicks) {
  test::EditorDoc t;
  TrackedShape(t.doc);
  t.doc.View.Edit.GenKind = "R";
  TrackOutcome o = TrackPointer(t.doc.Model, t.doc.View, t.doc.Session.Settings.OptSnapDsp, 0, 0.4, -0.3, {});
  ASSERT_TRUE(o.SnapFound);
  EXPECT_EQ(o.Prompt, "作成する矩形の点１をピック(X=0:Y=0)");
  EXPECT_EQ(o.Boxes, (TypedCoordinates{"0", "0", "", ""}));
  MouseDown(t.doc.Model, t.doc.View, t.record, MouseButton::Left, 0.4, -0.3, o.Find, t.steps);
  o = TrackPointer(t.doc.Model, t.doc.View, t.doc.Session.Settings.OptSnapDsp, 0, 9.5, 9.7, o.Boxes);
  EXPECT_EQ(o.Prompt, "作成する矩形の点２をピック(@X=10:@Y=10)");
  EXPECT_EQ(o.Boxes, (TypedCoordinates{"0", "0", "10", "10"}));
  MouseDown(t.doc.Model, t.doc.View, t.record, MouseButton::Left, 9.5, 9.7, o.Find, t.steps);
  ASSERT_EQ(t.doc.Model.Shape.LineCount, 5);
  EXPECT_EQ(t.doc.Model.Shape.Lines[3], (ShapeLine{10, 0, 10, 10, 0}));
  // Away from every snap point nothing is found and the last snap stays.
  o = TrackPointer(t.doc.Model, t.doc.View, t.doc.Session.Settings.OptSnapDsp, 0, 5, 5, o.Boxes);
  // The pointer at (5, 5) is about 7.07 from each of the four corners, far beyond the tolerance of
  // 1.
  EXPECT_FALSE(o.SnapFound);
  EXPECT_EQ(o.Prompt, "");
  EXPECT_EQ(t.doc.View.Edit.SnapX, 10);
}

// The result is the point's number counted from 1, and 0 means none. A later point replaces an
// earlier one only when it is strictly nearer, and a point must be strictly inside the tolerance:
// (3, 0) is exactly 1 from (2, 0) and gets 0.
TEST(SectionPointerTracking, SnapPointsAtTheToleranceAndTies) {
  PointList p;
  p.Add(0, 0);
  p.Add(2, 0);
  p.Add(1, 1);
  EXPECT_EQ(NearestPoint(p, 1, 0, 1.5), 1);   // two at 1: the first
  EXPECT_EQ(NearestPoint(p, 1, 0.9, 1.5), 3);
  EXPECT_EQ(NearestPoint(p, 3, 0, 1), 0);     // exactly at the tolerance: not taken
  EXPECT_EQ(NearestPoint(PointList{}, 0, 0, 1), 0);
}

TEST(SectionPointerTracking, ACirclesRadiusIsCutToThreeDecimals) {
  test::EditorDoc t;
  TrackedShape(t.doc);
  // The extra snap point puts the second pick at (1, 1), so the radius is the square root of 2,
  // 1.41421..., shown as 1.414.
  t.doc.View.SnapGrid.Add(1, 1);
  t.doc.View.Edit.GenKind = "C";
  TrackOutcome o = TrackPointer(t.doc.Model, t.doc.View, t.doc.Session.Settings.OptSnapDsp, 0, 0.1, 0.1, {});
  MouseDown(t.doc.Model, t.doc.View, t.record, MouseButton::Left, 0.1, 0.1, o.Find, t.steps);
  o = TrackPointer(t.doc.Model, t.doc.View, t.doc.Session.Settings.OptSnapDsp, 0, 1.1, 1.1, o.Boxes);
  EXPECT_EQ(o.Prompt, "作成する円の半径の位置をピック(R=1.414)");
  // The radius goes into the third box, where the create command reads it, and the fourth gets
  // "0".
  EXPECT_EQ(o.Boxes.X1, "1.414");
  EXPECT_EQ(o.Boxes.Y1, "0");
}

TEST(SectionPointerTracking, TheElementToDelete) {
  test::EditorDoc t;
  TrackedShape(t.doc);
  t.doc.View.Edit.GenKind = "D";
  TrackPointer(t.doc.Model, t.doc.View, t.doc.Session.Settings.OptSnapDsp, 0, 4.8, -0.4, {});  // the line and the circle are both in reach
  EXPECT_EQ(t.doc.View.Edit.HitKind, "L");
  TrackPointer(t.doc.Model, t.doc.View, t.doc.Session.Settings.OptSnapDsp, 0, 5, 1.5, {});
  EXPECT_EQ(t.doc.View.Edit.HitKind, "C");
  // The pointer lies about 5.7 degrees up and 0.03 off the radius. An angle test without the wrap
  // would miss it, because the arc starts at 330 degrees.
  TrackPointer(t.doc.Model, t.doc.View, t.doc.Session.Settings.OptSnapDsp, 0, 25, 0.5, {});  // just above 0 degrees of the arc across 0
  EXPECT_EQ(t.doc.View.Edit.HitKind, "A");
  TrackPointer(t.doc.Model, t.doc.View, t.doc.Session.Settings.OptSnapDsp, 0, 15, 8, {});
  EXPECT_EQ(t.doc.View.Edit.HitIndex, 0);
  EXPECT_EQ(t.doc.View.Edit.PickX[0], 15);  // nothing under the pointer: the anchor follows it
}

TEST(SectionPointerTracking, DimensionsSnapTurnAndAreFoundToDelete) {
  test::EditorDoc t;
  TrackedShape(t.doc);
  // Dimensions snap to the shape points, a list of their own beside the snap grid, and the hit is
  // the point's number in it.
  t.doc.View.ShapePoints.Add(0, 0);
  t.doc.View.ShapePoints.Add(10, 0);
  t.doc.View.Edit.DimMode = 3;
  TrackOutcome o = TrackPointer(t.doc.Model, t.doc.View, t.doc.Session.Settings.OptSnapDsp, 0, 0.2, 0.2, {});
  EXPECT_EQ(o.Prompt, "長さ寸法：１点目を指示");
  EXPECT_EQ(t.doc.View.Edit.SnapHit, 1);
  MouseDown(t.doc.Model, t.doc.View, t.record, MouseButton::Left, 0.2, 0.2, o.Find, t.steps);
  o = TrackPointer(t.doc.Model, t.doc.View, t.doc.Session.Settings.OptSnapDsp, 0, 9.9, 0.1, {});
  MouseDown(t.doc.Model, t.doc.View, t.record, MouseButton::Left, 9.9, 0.1, o.Find, t.steps);
  o = TrackPointer(t.doc.Model, t.doc.View, t.doc.Session.Settings.OptSnapDsp, 0, 5, -4, {});  // inside the x range: horizontal
  EXPECT_EQ(t.doc.View.Edit.DimMode, 2);
  EXPECT_EQ(o.Prompt, "水平寸法：引出点を指示");
  // The third pick is free: no point is near (5, -4), so the hit is -1 and the pointer itself
  // places the dimension line at y = -4.
  EXPECT_EQ(t.doc.View.Edit.SnapHit, -1);
  MouseDown(t.doc.Model, t.doc.View, t.record, MouseButton::Left, 5, -4, o.Find, t.steps);
  ASSERT_EQ(t.doc.Model.Dims.DimCount, 1);
  EXPECT_EQ(t.doc.Model.Dims.Rows[1].text, "10");
  // The dimension line's end is a snap point of the next dimension, by the dimension's number.
  TrackPointer(t.doc.Model, t.doc.View, t.doc.Session.Settings.OptSnapDsp, 0, 10.2, -4.1, {});
  // The pointer is about 0.22 from the dimension line's end (10, -4), while the shape point (10,
  // 0) is over 4 away. The 1 is thus the number of the dimension and not of shape point 1.
  EXPECT_EQ(t.doc.View.Edit.SnapHit, 1);
  EXPECT_EQ(t.doc.View.Edit.SnapY, -4);

  // An angle about (0, 0) from (5, 0) to (3, 4): both lie at radius 5, and atan(4/3) is 53.13
  // degrees.
  t.doc.Model.Dims.Add(DimLine{0, 0, 5, 0, 0, 5, 3, 4, "A", "53.13"});
  t.doc.View.Edit.DimMode = 6;
  // In this mode the hit is the number of the dimension under the pointer: here the first one's
  // line, 0.2 below.
  TrackPointer(t.doc.Model, t.doc.View, t.doc.Session.Settings.OptSnapDsp, 0, 5, -3.8, {});
  EXPECT_EQ(t.doc.View.Edit.SnapHit, 1);
  TrackPointer(t.doc.Model, t.doc.View, t.doc.Session.Settings.OptSnapDsp, 0, 4.5, 2.2, {});  // on the angle's arc of radius 5
  EXPECT_EQ(t.doc.View.Edit.SnapHit, 2);
  // The radius at (2, 1) is about 2.24. The pointer is within the angle but far from its arc, so
  // neither dimension is hit.
  TrackPointer(t.doc.Model, t.doc.View, t.doc.Session.Settings.OptSnapDsp, 0, 2, 1, {});
  EXPECT_EQ(t.doc.View.Edit.SnapHit, -1);

  for (int i = t.doc.Model.Dims.DimCount; i < kMaxDims; ++i) t.doc.Model.Dims.Add(DimLine{});
  t.doc.View.Edit.DimMode = 4;
  // With the table full, the limit message takes the place of the prompt before any point is
  // picked.
  EXPECT_EQ(TrackPointer(t.doc.Model, t.doc.View, t.doc.Session.Settings.OptSnapDsp, 0, 0, 0, {}).Prompt, kDimLimitMessage);
}

// The base point of the stretch is pick 3, here the origin, and the prompts give offsets from it.
// With the axis lock on, the snap (10, 10) keeps only its larger offset, and y goes back to that
// of the base point. With it off, both offsets of the snap (0, 10) stay.
TEST(SectionPointerTracking, AStretchTargetAlongAnAxis) {
  test::EditorDoc t;
  TrackedShape(t.doc);
  t.doc.View.Edit.ModKind = "STRETCH";
  t.doc.View.Edit.PickStep = 3;
  t.doc.View.Edit.PickX[3] = 0;
  t.doc.View.Edit.PickY[3] = 0;
  t.doc.View.ViewState.StretchOrtho = true;
  TrackOutcome o = TrackPointer(t.doc.Model, t.doc.View, t.doc.Session.Settings.OptSnapDsp, 0, 9.6, 9.6, {});
  ASSERT_TRUE(o.SnapFound);
  EXPECT_EQ(o.Prompt, "水平ストレッチ点をピック(@X=10)");  // equal offsets: horizontal
  EXPECT_EQ(t.doc.View.Edit.SnapX, 10);
  EXPECT_EQ(t.doc.View.Edit.SnapY, 0);
  t.doc.View.ViewState.StretchOrtho = false;
  o = TrackPointer(t.doc.Model, t.doc.View, t.doc.Session.Settings.OptSnapDsp, 0, 0.2, 9.6, {});
  EXPECT_EQ(o.Prompt, "ストレッチ点をピック(@X=0:@Y=10)");
}

TEST(SectionPointerTracking, GridLinesAndMeshNodesUnderThePointer) {
  test::EditorDoc t;
  TrackedShape(t.doc);
  SectionMesh& m = t.doc.Model.Mesh;
  m.GridNX = 2;
  // One millimetre is 50000 internal units, so the grid lines lie at 0, 5 and 10 while the pointer
  // is given in millimetres.
  m.GridX[0] = 0, m.GridX[1] = 250000, m.GridX[2] = 500000;
  m.GridNY = 2;
  m.GridY[0] = 0, m.GridY[1] = 250000, m.GridY[2] = 500000;
  t.doc.View.Edit.MeshEditKind = "GridMove";
  TrackPointer(t.doc.Model, t.doc.View, t.doc.Session.Settings.OptSnapDsp, 0, 6, 6, {});  // as near to both: the horizontal line
  EXPECT_EQ(t.doc.View.Edit.HitGridLine, 1);
  EXPECT_EQ(t.doc.View.Edit.HitAxis, "Y");
  // Now the line x = 5 is 0.5 away and y = 5 is 3 away, so the nearer one wins and no tie rule is
  // needed.
  TrackPointer(t.doc.Model, t.doc.View, t.doc.Session.Settings.OptSnapDsp, 0, 5.5, 8, {});
  EXPECT_EQ(t.doc.View.Edit.HitAxis, "X");
  m.GridNX = 1;  // only the outermost lines: none to pick
  m.GridNY = 1;
  TrackPointer(t.doc.Model, t.doc.View, t.doc.Session.Settings.OptSnapDsp, 0, 6, 6, {});
  EXPECT_EQ(t.doc.View.Edit.HitGridLine, 0);

  m.Nodes[1] = MeshNode{0, 0, 1};
  m.Nodes[2] = MeshNode{100000, 0, 2};
  m.NodeCnt = 2;
  t.doc.View.Edit.MeshEditKind = "NodeMove";
  TrackPointer(t.doc.Model, t.doc.View, t.doc.Session.Settings.OptSnapDsp, 0, 1.9, 0.1, {});
  // The field that held the grid line now holds the mesh node's number. Node 2 lies at x = 2 mm,
  // about 0.14 from the pointer.
  EXPECT_EQ(t.doc.View.Edit.HitGridLine, 2);
  TrackPointer(t.doc.Model, t.doc.View, t.doc.Session.Settings.OptSnapDsp, 0, 40, 40, {});
  EXPECT_EQ(t.doc.View.Edit.HitGridLine, 0);
}

TEST(SectionPointerTracking, RealTimePanAndZoom) {
  test::EditorDoc t;
  TrackedShape(t.doc);  // shape scale 15: a mark unit of 0.15
  SectionViewState& v = t.doc.View.ViewState;
  v.ZoomMode = 0;
  t.doc.View.Edit.ImgMode = 1;
  MouseDown(t.doc.Model, t.doc.View, t.record, MouseButton::Left, 0, 0, {}, t.steps);  // the anchor on the origin
  EXPECT_TRUE(TrackPointer(t.doc.Model, t.doc.View, t.doc.Session.Settings.OptSnapDsp, 1, 12, -6, {}).ViewChanged);
  // The view moves against the pointer, by its distance from the anchor divided by 80 and by the
  // mark unit: 12 / 80 / 0.15 = 1 gives -1 in x, and the move of -6 gives 0.5 in y.
  EXPECT_DOUBLE_EQ(v.ViewOffsetX, -12 / 80.0 / 0.15);
  EXPECT_DOUBLE_EQ(v.ViewOffsetY, 6 / 80.0 / 0.15);
  t.doc.View.Edit.ImgMode = 2;
  TrackPointer(t.doc.Model, t.doc.View, t.doc.Session.Settings.OptSnapDsp, 1, 0, 500, {});
  // A move this long runs into the lower limit of the zoom, so the value is compared exactly.
  EXPECT_EQ(v.ViewZoom, 0.01);
}

}  // namespace
}  // namespace section

namespace section {
namespace {

// The probe needs a valid result, the calculation's pages and a node within reach; the last three
// calls each take one of these away. At (8, 1) node 2 is about 2.24 away and node 1 about 8.06.
TEST(SectionPointerTracking, TheResultProbeNamesTheNearestSolverNode) {
  test::EditorDoc t;
  SectionDoc& d = t.doc;
  d.Model.Shape.Extent = ShapeExtent{100, 50, 0, 0, 50, 25, 60};  // a mark unit of 0.6: reach 6 at zoom 1
  d.Model.Result.Valid = true;
  d.Model.Tors.TorsNodeCnt = 2;
  d.Model.Tors.TorsNodeX[1] = 0, d.Model.Tors.TorsNodeY[1] = 0, d.Model.Tors.TorsTau[1] = 1.5;
  d.Model.Tors.TorsNodeX[2] = 10, d.Model.Tors.TorsNodeY[2] = 0, d.Model.Tors.TorsTau[2] = 12.3456789;
  TrackOutcome o = TrackPointer(d.Model, d.View, d.Session.Settings.OptSnapDsp, 0, 8, 1, {}, true);
  EXPECT_EQ(o.ProbeNode, 2);
  // The stress is shown rounded to six decimals: 12.3456789 becomes 12.345679.
  EXPECT_EQ(o.Prompt, "節点=2:τ=12.345679");
  EXPECT_EQ(TrackPointer(d.Model, d.View, d.Session.Settings.OptSnapDsp, 0, 30, 30, {}, true).ProbeNode, 0);  // beyond the reach
  EXPECT_EQ(TrackPointer(d.Model, d.View, d.Session.Settings.OptSnapDsp, 0, 8, 1, {}, false).ProbeNode, 0);   // not on the calculation's pages
  d.Model.Result.Valid = false;
  // The solver nodes are still in their table; the invalid result alone must silence the probe.
  EXPECT_EQ(TrackPointer(d.Model, d.View, d.Session.Settings.OptSnapDsp, 0, 8, 1, {}, true).ProbeNode, 0);
}

}  // namespace
}  // namespace section

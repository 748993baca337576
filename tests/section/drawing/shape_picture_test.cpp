// The section pictures drawn into a recording canvas: what each shows, the
// snap points they leave, the arcs' pieces, the status line, and the view
// window, history and wheel under them.

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>
#include <vector>
#include <cmath>
#include <string>

#include "platform/core/recording_canvas.h"
#include "section/analysis/section_calculation.h"
#include "section/analysis/shape_topology.h"
#include "section/document/section_doc.h"
#include "section/drawing/picture_scale.h"
#include "section/drawing/shape_picture.h"

namespace section {
namespace {

// Degrees times this give radians, the unit in which the canvas records the angles of an arc.
constexpr double kPicDeg = 3.14159265358979 / 180;

// A document whose outline the topology pass has seen (extent, fit, area).
void PictureDocRectangle(SectionDoc& doc, double w, double h) {
  // The lines run anticlockwise from the origin, each starting where the one before ended, so the
  // outline closes.
  doc.Model.Shape.AddLine(0, 0, w, 0);
  doc.Model.Shape.AddLine(w, 0, w, h);
  doc.Model.Shape.AddLine(w, h, 0, h);
  doc.Model.Shape.AddLine(0, h, 0, 0);
  // Comes last, since the pass sees only the lines already there. A test that adds more lines
  // afterwards has to run it again.
  RunTopologyPass(doc.Model, 0);
}

// Joins the texts in drawing order with a bar after each, so that one string comparison covers
// content, order and number.
std::string PicturePrinted(const platform::RecordingCanvas& pic) {
  std::string all;
  for (const auto& r : pic.RecordsOf(platform::CanvasOp::Print)) all += r.text + "|";
  return all;
}

TEST(SectionShapePicture, EmptyShapeIsWhiteAndKeepsTheSnapPoints) {
  SectionDoc doc;
  // Planted before the drawing: a list rebuilt from the empty shape would have lost it, and the
  // count of 1 below would fail.
  doc.View.ShapePoints.Add(1, 2);
  platform::RecordingCanvas pic;
  DrawShapePicture(pic, doc.Model, doc.View, {true});
  EXPECT_TRUE(pic.RecordsOf(platform::CanvasOp::Print).empty());
  EXPECT_TRUE(pic.RecordsOf(platform::CanvasOp::Line).empty());
  EXPECT_EQ(pic.BackColor(), platform::RGB(255, 255, 255));
  EXPECT_EQ(doc.View.ShapePoints.Count(), 1);
}

TEST(SectionShapePicture, StatusLineCutsSizeToWholeMillimetres) {
  SectionDoc doc;
  // 120.7 would round to 121, so the 120 expected below can only come from cutting the fraction
  // off.
  PictureDocRectangle(doc, 120.7, 80.2);
  platform::RecordingCanvas pic(800, 600);
  DrawShapePicture(pic, doc.Model, doc.View, {});
  const std::string printed = PicturePrinted(pic);
  // The search stops at the equals sign, which leaves the form of the area figure open.
  EXPECT_NE(printed.find(" X(mm)=120 Y(mm)=80 面積(mm^2)="), std::string::npos) << printed;
  // Four lines, a dot at each corner, and the four corners twice as snap
  // points.
  EXPECT_EQ(pic.RecordsOf(platform::CanvasOp::Line).size(), 4u);
  EXPECT_EQ(pic.RecordsOf(platform::CanvasOp::PSet).size(), 4u);  // each corner once
  EXPECT_EQ(doc.View.ShapePoints.Count(), 8);
  // The picture's scale is the view window, y upwards.
  EXPECT_DOUBLE_EQ(pic.ScaleLeft(), doc.View.ViewState.WinLeft);
  EXPECT_DOUBLE_EQ(pic.ScaleTop(), doc.View.ViewState.WinTop);
  // The top of the window is the larger y, so the height measured from top to bottom comes out
  // negative.
  EXPECT_LT(pic.ScaleHeight(), 0);
}

TEST(SectionShapePicture, ArcAcrossZeroIsDrawnInTwoPieces) {
  platform::RecordingCanvas pic;
  pic.Scale(-10, 10, 10, -10);
  // From 300 degrees to 60 degrees about the origin.
  DrawArcElem(pic, 5 * std::cos(300 * kPicDeg), 5 * std::sin(300 * kPicDeg), 0, 0, 5 * std::cos(60 * kPicDeg),
              5 * std::sin(60 * kPicDeg));
  const auto arcs = pic.RecordsOf(platform::CanvasOp::Circle);
  // Has to stop the test if it fails, because the lines below index both records and read angles
  // that a record may not hold.
  ASSERT_EQ(arcs.size(), 2u);
  // Counted on past the start, the end is 420 degrees. The arc is cut at 360, and the second piece
  // runs from 0 to 420 - 360 = 60.
  EXPECT_NEAR(*arcs[0].startAngle, 300 * kPicDeg, 1e-9);
  EXPECT_NEAR(*arcs[0].endAngle, 360 * kPicDeg, 1e-9);
  EXPECT_NEAR(*arcs[1].startAngle, 0, 1e-9);
  EXPECT_NEAR(*arcs[1].endAngle, 60 * kPicDeg, 1e-9);
  EXPECT_NEAR(arcs[0].radius, 5, 1e-12);
  // A full arc whose ends meet at the direction 0: one piece all round.
  pic.ClearRecords();
  // CompleteArc leaves equal ends at a zero sweep, as the 45 to 45 row of the completion table
  // shows. In the drawing the same input stands for the whole circle.
  DrawArcElem(pic, 5, 0, 0, 0, 5, 0);
  const auto full = pic.RecordsOf(platform::CanvasOp::Circle);
  ASSERT_EQ(full.size(), 1u);
  EXPECT_NEAR(*full[0].startAngle, 0, 1e-12);
  EXPECT_NEAR(*full[0].endAngle, 360 * kPicDeg, 1e-9);
}

TEST(SectionShapePicture, AnArcWithinHalfAPixelOfItsChordIsItsChord) {
  platform::RecordingCanvas pic(1000, 1000);
  pic.Scale(-1000, 1000, 1000, -1000);  // 2 mm a pixel
  // 1000 mm radius over 0.05 degrees: 0.0003 pixels off the chord.
  DrawArcElem(pic, 1000, 0, 0, 0, 1000 * std::cos(0.05 * kPicDeg), 1000 * std::sin(0.05 * kPicDeg));
  EXPECT_TRUE(pic.RecordsOf(platform::CanvasOp::Circle).empty());
  const auto lines = pic.RecordsOf(platform::CanvasOp::Line);
  ASSERT_EQ(lines.size(), 1u);
  // Taking the larger end lets the line run either way: the greatest x belongs to the start of the
  // arc and the greatest y to its end.
  EXPECT_NEAR(std::max(lines[0].x1, lines[0].x2), 1000, 1e-9);
  EXPECT_NEAR(std::max(lines[0].y1, lines[0].y2), 1000 * std::sin(0.05 * kPicDeg), 1e-9);
  // Over 10 degrees it bulges 1.9 pixels: a curve.
  pic.ClearRecords();
  // The height over the chord is 1000 * (1 - cos 5) = 3.8 mm, which at 2 mm a pixel is the 1.9
  // above and well over the half pixel.
  DrawArcElem(pic, 1000, 0, 0, 0, 1000 * std::cos(10 * kPicDeg), 1000 * std::sin(10 * kPicDeg));
  EXPECT_EQ(pic.RecordsOf(platform::CanvasOp::Circle).size(), 1u);
  EXPECT_TRUE(pic.RecordsOf(platform::CanvasOp::Line).empty());
}

TEST(SectionShapePicture, SnapPointsOfArcsAndCircles) {
  struct Case {
    double a1, a2;
    int points;  // start, centre, end and the quadrant points passed
  };
  // Three points are the base, and each quadrant direction passed adds one. An end lying on such a
  // direction adds nothing for it: 0 to 180 passes only 90, which gives 3 + 1 = 4.
  const Case cases[] = {
      {0, 90, 3},     // 90 is not past 95: no top point
      {0, 180, 4},    // top
      {10, 370, 7},   // top, left, bottom, right
      {300, 420, 4},  // right (passes 360)
      {80, 100, 4},   // top only
  };
  for (const Case& c : cases) {
    ShapeElemTable shape;
    shape.AddArc(ArcFromAngles(0, 0, 10, c.a1, c.a2));
    PointList points;
    RebuildShapePoints(shape, points);
    EXPECT_EQ(points.Count(), c.points) << c.a1 << " to " << c.a2;
  }
  ShapeElemTable circle;
  circle.AddCircle(1, 2, 3);
  PointList points;
  RebuildShapePoints(circle, points);
  // The order is centre, top, bottom, right, left: top 2 + 3 = 5, bottom 2 - 3 = -1, right 1 + 3 =
  // 4, left 1 - 3 = -2. The count is asserted first because the places are indexed below.
  ASSERT_EQ(points.Count(), 5);
  EXPECT_EQ(points.X[0], 1);
  EXPECT_EQ(points.Y[1], 5);
  EXPECT_EQ(points.Y[2], -1);
  EXPECT_EQ(points.X[3], 4);
  EXPECT_EQ(points.X[4], -2);
}

TEST(SectionShapePicture, SnapPointListStopsAtItsRoom) {
  ShapeElemTable shape;
  // All the lines would need 8200 places. The 3999th goes in while 7996 are held; the 4000th finds
  // 7998 and is left out whole, so a line never leaves just one of its ends in the list.
  for (int i = 0; i < 4100; ++i) shape.AddLine(i, 0, i, 1);
  shape.AddCircle(0, 0, 1);
  PointList points;
  RebuildShapePoints(shape, points);
  // Lines while at most 7997 are held: 3999 lines give 7998; no circle fits.
  EXPECT_EQ(points.Count(), 7998);
  EXPECT_LE(points.Count(), kMaxShapePoints);
}

TEST(SectionShapePicture, SnapDotsInsideTheWindowAndTheirWidth) {
  // The two counts stand on either side of the step at which the dots become narrower.
  for (int count : {999, 1000}) {
    SectionDoc doc;
    PictureDocRectangle(doc, 100, 100);
    platform::RecordingCanvas pic(600, 600);
    // The window has to be known before a point can be put exactly on its left edge, so the scale
    // is set here ahead of the drawing.
    ASSERT_TRUE(SetPicScale(doc.View.ViewState, doc.Model.Shape.Extent, pic.WidthTwips(), pic.HeightTwips()));
    doc.View.SnapGrid.Add(doc.View.ViewState.WinLeft, 50);  // on the edge: not drawn
    for (int i = 1; i < count; ++i) doc.View.SnapGrid.Add(50, 50);
    DrawShapePicture(pic, doc.Model, doc.View, {true});
    int grey = 0;
    for (const auto& r : pic.RecordsOf(platform::CanvasOp::PSet)) {
      // The outline's corner dots are PSet records as well; the colour keeps them out of the
      // count.
      if (r.color != platform::RGB(100, 100, 100)) continue;
      ++grey;
      // The width goes by the points held, not by those drawn: with 1000 held only 999 dots
      // appear, and they are already of width 1.
      EXPECT_EQ(r.state.drawWidth, count >= 1000 ? 1 : 2);
    }
    EXPECT_EQ(grey, count - 1);
  }
}

TEST(SectionShapePicture, LengthDimensionTextPlacesByItsExtensionLines) {
  SectionDoc doc;
  PictureDocRectangle(doc, 100, 50);
  doc.Model.Dims.Add(DimLine{0, 0, 100, 0, 0, -10, 100, -10, "L", "100"});  // vertical extension lines
  doc.Model.Dims.Add(DimLine{0, 0, 0, 50, -10, 0, -10, 50, "L", "50"});     // horizontal ones
  doc.Model.Dims.Add(DimLine{0, 0, 10, 0, 0, 10, 5, 5, "X", "?"});          // no kind: nothing
  platform::RecordingCanvas pic(800, 600);
  DrawShapePicture(pic, doc.Model, doc.View, {});
  // Read after the drawing, which sets the view window. PickTol carries a factor of 1.5, which the
  // division takes out again, so u is a length in picture units that grows with the font size.
  const double s = doc.View.ViewState.PickTol, u = pic.FontSize() * s / 1.5;
  int found = 0;
  for (const auto& r : pic.RecordsOf(platform::CanvasOp::Print)) {
    if (r.text == "100") {
      ++found;
      // The text hangs about the middle of the dimension line, x = 50, moved left by 0.1 u for
      // each of its three characters and lifted 0.35 u above y = -10.
      EXPECT_NEAR(r.x1, 50 - 0.1 * u * 3, 1e-9);
      EXPECT_NEAR(r.y1, -10 + 0.35 * u, 1e-9);
    } else if (r.text == "50") {
      ++found;
      // Beside an upright dimension line the text starts 0.1 u to the right of it, at half its
      // height, whatever the length of the text.
      EXPECT_NEAR(r.x1, -10 + 0.1 * u, 1e-9);
      EXPECT_NEAR(r.y1, 25, 1e-9);
    }
    EXPECT_NE(r.text, "?");
  }
  // Without this count the loop would also pass if neither text had been printed.
  EXPECT_EQ(found, 2);
}

TEST(SectionShapePicture, CentroidCrossOnlyAfterALineIntegralRun) {
  for (int method : {0, 1}) {
    SectionDoc doc;
    PictureDocRectangle(doc, 100, 50);
    doc.Model.Result.Valid = true;
    // The centre of the 100 by 50 rectangle. The values are written in directly, so no calculation
    // has to run.
    doc.Model.Result.ZusinX = 50;
    doc.Model.Result.ZusinY = 25;
    doc.Model.ClcMethod = static_cast<std::int16_t>(method);
    platform::RecordingCanvas pic(800, 600);
    DrawShapePicture(pic, doc.Model, doc.View, {});
    int red = 0;
    // A comparison adds 1 or 0, so this counts the red lines. The cross is made of two.
    for (const auto& r : pic.RecordsOf(platform::CanvasOp::Line)) red += r.color == platform::RGB(255, 0, 0);
    EXPECT_EQ(red, method == 1 ? 2 : 0) << method;
  }
}

TEST(SectionShapePicture, GridPictureNeedsAGrid) {
  SectionDoc doc;
  PictureDocRectangle(doc, 100, 50);
  platform::RecordingCanvas pic(800, 600);
  DrawGridPicture(pic, doc.Model, doc.View.ViewState);
  // Without a grid nothing at all is recorded, not even the outline.
  EXPECT_TRUE(pic.Records().empty());
  doc.Model.Mesh.GridNX = 2;
  doc.Model.Mesh.GridNY = 1;
  for (int k = 0; k <= 2; ++k) doc.Model.Mesh.GridX[k] = static_cast<std::int32_t>(k * 50 * kIntScale);
  doc.Model.Mesh.GridY[1] = static_cast<std::int32_t>(50 * kIntScale);
  DrawGridPicture(pic, doc.Model, doc.View.ViewState);
  int red = 0, blue = 0;
  for (const auto& r : pic.RecordsOf(platform::CanvasOp::Line)) {
    red += r.color == platform::RGB(255, 0, 0);
    blue += r.color == platform::RGB(0, 0, 255);
  }
  // Lines are one more than spaces in each direction: 2 + 1 across x in red and 1 + 1 across y in
  // blue.
  EXPECT_EQ(red, 3);
  EXPECT_EQ(blue, 2);
}

TEST(SectionShapePicture, MeshPictureColoursNodesAndCounts) {
  // A 2 x 2 mm square with a 1 x 1 hole on the grid lines 0, 0.5, 1.5, 2:
  // two loops, so two closing nodes left out of the node count.
  SectionDoc doc;
  PictureDocRectangle(doc, 2, 2);
  // The hole runs clockwise, against the direction of the outer loop.
  doc.Model.Shape.AddLine(0.5, 0.5, 0.5, 1.5);
  doc.Model.Shape.AddLine(0.5, 1.5, 1.5, 1.5);
  doc.Model.Shape.AddLine(1.5, 1.5, 1.5, 0.5);
  doc.Model.Shape.AddLine(1.5, 0.5, 0.5, 0.5);
  // The pass inside PictureDocRectangle ran before the hole existed, so it is repeated to take in
  // the second loop.
  RunTopologyPass(doc.Model, 0);
  // Has to come before the loop below, which writes the test's own lines over the grid placed
  // here. The other way round they would be lost and the element count would change.
  ASSERT_EQ(PlaceModelGrid(doc.Model, GridType::Standard).status, MeshCommandStatus::Done);
  for (int k = 0; k < 4; ++k) {
    const double at[4] = {0, 0.5, 1.5, 2};
    doc.Model.Mesh.GridX[k] = doc.Model.Mesh.GridY[k] = static_cast<std::int32_t>(at[k] * kIntScale);
  }
  doc.Model.Mesh.GridNX = doc.Model.Mesh.GridNY = 3;
  ASSERT_EQ(MakeModelMesh(doc.Model, GridType::Standard).status, MeshCommandStatus::Done);
  // Switched off so that the printed text is nothing but the two counts, which are compared as a
  // whole.
  doc.Model.FileSettings.DspElemNo = false;
  // A reference and not a copy, so it follows the changes made to the mesh further down.
  const SectionMesh& m = doc.Model.Mesh;
  ASSERT_EQ(m.LoopCnt, 2);
  // Three by three cells less the one in the hole.
  ASSERT_EQ(m.ElemCnt, 8);
  auto lines = [](const platform::RecordingCanvas& pic, platform::VbColor color) {
    int n = 0;
    for (const auto& r : pic.RecordsOf(platform::CanvasOp::Line)) n += r.color == color;
    return n;
  };
  const platform::VbColor black = platform::RGB(0, 0, 0), red = platform::RGB(255, 0, 0);
  platform::RecordingCanvas pic(800, 600);
  DrawMeshPicture(pic, doc.Model, doc.View.ViewState);
  // Each element draws its own four sides, so a side shared by two elements is drawn twice.
  EXPECT_EQ(lines(pic, black), 4 * 8);
  EXPECT_EQ(lines(pic, red), 0);
  EXPECT_TRUE(pic.RecordsOf(platform::CanvasOp::PSet).empty());
  EXPECT_EQ(PicturePrinted(pic), "節点数=" + std::to_string(m.NodeCnt - 2) + "|要素数=8|");

  // An element read as a triangle (corner 4 below 1) in red; the nodes as
  // dots of width 3 while they are moved.
  const std::int32_t corner4 = doc.Model.Mesh.Elems[1].node[4];
  doc.Model.Mesh.Elems[1].node[4] = 0;
  pic.ClearRecords();
  DrawMeshPicture(pic, doc.Model, doc.View.ViewState, true);
  // The three sides of the triangle are red, and the seven elements left draw 4 * 7 = 28 black
  // ones.
  EXPECT_EQ(lines(pic, red), 3);
  EXPECT_EQ(lines(pic, black), 4 * 7);
  const auto dots = pic.RecordsOf(platform::CanvasOp::PSet);
  // The dots cover all the nodes, the closing ones included, unlike the printed count.
  EXPECT_EQ(static_cast<int>(dots.size()), m.NodeCnt);
  for (const auto& d : dots) EXPECT_EQ(d.state.drawWidth, 3);
  doc.Model.Mesh.Elems[1].node[4] = corner4;

  // Two live nodes at one point (the hole's first node 14 moved onto node
  // 3): the first marked with its number, no counts.
  ASSERT_GT(doc.Model.Mesh.Nodes[14].no, 0);
  doc.Model.Mesh.Nodes[14].x = doc.Model.Mesh.Nodes[3].x;
  doc.Model.Mesh.Nodes[14].y = doc.Model.Mesh.Nodes[3].y;
  pic.ClearRecords();
  DrawMeshPicture(pic, doc.Model, doc.View.ViewState);
  const auto mark = pic.RecordsOf(platform::CanvasOp::PSet);
  ASSERT_EQ(mark.size(), 1u);
  EXPECT_EQ(mark[0].state.drawWidth, 3);
  EXPECT_DOUBLE_EQ(mark[0].x1, doc.Model.Mesh.Nodes[3].x / kIntScale);
  EXPECT_EQ(PicturePrinted(pic), "3|");
}

TEST(SectionContourBands, CountsAndColours) {
  // Text that is empty, not a number or too small, such as 3, gives the usual ten bands. A number
  // that is too large is cut to 100.
  EXPECT_EQ(ContourBandCount("3"), 10);
  EXPECT_EQ(ContourBandCount(""), 10);
  EXPECT_EQ(ContourBandCount("abc"), 10);
  EXPECT_EQ(ContourBandCount("25"), 25);
  EXPECT_EQ(ContourBandCount("10000"), 100);
  // From low to high: green with its blue fading out, then red growing until band 7 is yellow,
  // then green falling away to pure red at band 10. From band 3 to 7 red climbs by 33.75 a band,
  // so 120 is followed by 153.75, stored as 154.
  const platform::VbColor expected[] = {
      platform::RGB(0, 255, 179),   platform::RGB(0, 255, 89),  platform::RGB(120, 255, 0), platform::RGB(154, 255, 0),
      platform::RGB(188, 255, 0),   platform::RGB(221, 255, 0), platform::RGB(255, 255, 0), platform::RGB(255, 169, 0),
      platform::RGB(255, 84, 0),    platform::RGB(255, 0, 0)};
  for (int k = 1; k <= 10; ++k) EXPECT_EQ(ContourBandColor(k, 10, false), expected[k - 1]) << k;
  // The switch makes red and blue change places: band 1 was (0, 255, 179) and becomes (179, 255,
  // 0), and the top band turns from red to blue.
  EXPECT_EQ(ContourBandColor(1, 10, true), platform::RGB(179, 255, 0));
  EXPECT_EQ(ContourBandColor(10, 10, true), platform::RGB(0, 0, 255));
  EXPECT_EQ(ContourBandColor(1, 100, false), platform::RGB(0, 255, 255));
}

TEST(SectionPictureScale, WindowFollowsFitZoomAndOffset) {
  ShapeExtent e;
  e.CenX = 50;
  e.CenY = 25;
  e.Scale = 60;
  SectionViewState v;
  EXPECT_FALSE(SetPicScale(v, ShapeExtent{}, 3000, 1500));  // no shape: nothing
  ASSERT_TRUE(SetPicScale(v, e, 3000, 1500));
  // The shorter side of the picture shows Scale to either side of the centre, here 60 in height.
  // The width is twice the height, so it shows 60 * 2 = 120 each way.
  EXPECT_DOUBLE_EQ(v.WinLeft, 50 - 120);
  EXPECT_DOUBLE_EQ(v.WinRight, 50 + 120);
  EXPECT_DOUBLE_EQ(v.WinTop, 25 + 60);
  EXPECT_DOUBLE_EQ(v.WinBottom, 25 - 60);
  EXPECT_DOUBLE_EQ(v.PickTol, 120.0 / 100 / 1500 * 4875 * 1.5);
  v.ViewZoom = 0.5;
  v.ViewOffsetX = 1;
  // The offset counts in units of Scale, so 1 moves the window by 60. Half the width is 60 * 0.5 =
  // 30, which puts the left edge at 60 + 50 - 30 = 80. The height is twice the width, so its half
  // is 60 and the top lies at 85.
  ASSERT_TRUE(SetPicScale(v, e, 1500, 3000));  // taller than wide
  EXPECT_DOUBLE_EQ(v.WinLeft, 60 + 50 - 30);
  EXPECT_DOUBLE_EQ(v.WinTop, 25 + 60);
}

TEST(SectionPictureScale, HistoryKeepsElevenViewsNewestFirst) {
  SectionViewState v;
  EXPECT_FALSE(HasPreviousView(v));
  // Going to the full view stores the view being left, which is why one step back is then
  // possible, and only one.
  FullView(v);
  EXPECT_TRUE(HasPreviousView(v));
  EXPECT_TRUE(PreviousView(v));
  EXPECT_FALSE(HasPreviousView(v));
  // Twelve views go into a history of eleven, so the oldest, with zoom 1, drops out and 2 to 12
  // remain.
  for (int i = 1; i <= 12; ++i) {
    v.ViewZoom = i;
    PushZoomHist(v);
  }
  // The first step back gives 12, the view pushed last, although it is also the current one.
  for (int i = 12; i >= 2; --i) {
    ASSERT_TRUE(PreviousView(v));
    EXPECT_EQ(v.ViewZoom, i);
  }
  EXPECT_FALSE(HasPreviousView(v));
  EXPECT_FALSE(PreviousView(v));
}

TEST(SectionPictureScale, WheelMovesTowardsThePointerAndStopsAtTheSmallestZoom) {
  ShapeExtent e;
  e.Scale = 10;
  SectionViewState v;
  ASSERT_TRUE(SetPicScale(v, e, 1500, 1500));
  ASSERT_TRUE(WheelZoom(v, e, true, 5, 0));
  EXPECT_DOUBLE_EQ(v.ViewZoom, 0.9);
  // The pointer is 5 from the centre. A fifth of that is the shift, and dividing by Scale turns it
  // into the offset's unit: 5 / 5 / 10 = 0.1.
  EXPECT_DOUBLE_EQ(v.ViewOffsetX, 5.0 / 5 / 10);
  // A hundred steps of 0.9 would come to about 0.00003, far beyond the limit, so the zoom has to
  // be held at 0.01.
  for (int i = 0; i < 100; ++i) WheelZoom(v, e, true, 0, 0);
  EXPECT_DOUBLE_EQ(v.ViewZoom, 0.01);
  EXPECT_FALSE(HasPreviousView(v));  // the wheel pushes nothing
  ASSERT_TRUE(WheelZoom(v, e, false, 0, 0));
  // A step outwards multiplies by 1.1 and does not divide by 0.9, so one step in and one out end
  // at 0.99 and not at 1.
  EXPECT_DOUBLE_EQ(v.ViewZoom, 0.011);
  EXPECT_FALSE(WheelZoom(v, ShapeExtent{}, true, 0, 0));
}

// Twice the signed area of a polygon.
double BandTwiceArea(const platform::CanvasPoint* c, int n) {
  double a = 0;
  // The remainder joins the last corner to the first. The sum is positive for corners running
  // anticlockwise with y upwards, so its sign also tells the direction.
  for (int i = 0; i < n; ++i) a += c[i].x * c[(i + 1) % n].y - c[(i + 1) % n].x * c[i].y;
  return a;
}

TEST(SectionContourBands, PiecesTileTheTriangleBandByBand) {
  // The fixed seed gives the same triangles in each run, so a reported trial number can be looked
  // up again.
  std::mt19937 rng(7);
  std::uniform_real_distribution<double> coord(-50, 50), value(0, 100);
  std::vector<double> levels;
  // The levels are 8.75 apart and the last is 105, above the largest possible value of 100. Every
  // part of a triangle therefore lies below some level, and the pieces can add up to the whole.
  for (int k = 1; k <= 12; ++k) levels.push_back(105.0 / 12 * k);
  std::vector<BandPiece> pieces;
  for (int trial = 0; trial < 300; ++trial) {
    const platform::CanvasPoint p[3] = {{coord(rng), coord(rng)}, {coord(rng), coord(rng)}, {coord(rng), coord(rng)}};
    const double v[3] = {value(rng), value(rng), value(rng)};
    // The same vector is handed in for every trial; pieces left over from the last one would spoil
    // the band order and the sum.
    TriangleBandPieces(p, v, levels.data(), 12, pieces);
    // The value at a point by the plane through the three corners.
    const double det = (p[1].x - p[0].x) * (p[2].y - p[0].y) - (p[2].x - p[0].x) * (p[1].y - p[0].y);
    // The weights l1 and l2 of the second and third corners are ratios of signed areas to det, so
    // the direction of the triangle cancels out.
    const auto at = [&](platform::CanvasPoint q) {
      const double l1 = ((q.x - p[0].x) * (p[2].y - p[0].y) - (p[2].x - p[0].x) * (q.y - p[0].y)) / det;
      const double l2 = ((p[1].x - p[0].x) * (q.y - p[0].y) - (q.x - p[0].x) * (p[1].y - p[0].y)) / det;
      return v[0] + l1 * (v[1] - v[0]) + l2 * (v[2] - v[0]);
    };
    const double whole = std::fabs(BandTwiceArea(p, 3));
    double sum = 0;
    int last = 0;
    for (const BandPiece& b : pieces) {
      ASSERT_GE(b.count, 3);
      // A band is the strip between two parallel lines. Cutting a triangle with both leaves at
      // most five corners.
      ASSERT_LE(b.count, 5);
      EXPECT_GT(b.band, last);  // one piece per band, upwards
      last = b.band;
      const double twice = BandTwiceArea(b.corners, b.count);
      sum += std::fabs(twice);
      // Every corner lies in its band (the polygon is convex, so all of it does).
      const double lo = b.band == 1 ? 0 : levels[static_cast<std::size_t>(b.band - 2)];
      for (int i = 0; i < b.count; ++i) {
        const double x = at(b.corners[i]);
        EXPECT_GE(x, lo - 1e-7) << trial;
        EXPECT_LE(x, levels[static_cast<std::size_t>(b.band - 1)] + 1e-7) << trial;
      }
      // The corners go round one way: no piece folds over itself.
      if (std::fabs(twice) > 1e-9 * whole) {
        for (int i = 0; i < b.count; ++i) {
          const auto& a = b.corners[i];
          const auto& c = b.corners[(i + 1) % b.count];
          const auto& d = b.corners[(i + 2) % b.count];
          // The product with the piece's own area makes the test independent of the direction in
          // which the triangle was given.
          EXPECT_GE(((c.x - a.x) * (d.y - a.y) - (d.x - a.x) * (c.y - a.y)) * twice, -1e-7 * whole) << trial;
        }
      }
    }
    // Equal areas rule out gaps and overlaps between the pieces. The tolerance follows the size of
    // the triangle.
    EXPECT_NEAR(sum, whole, 1e-9 * whole) << trial;
  }
}

TEST(SectionContourBands, TriangleCases) {
  const platform::CanvasPoint p[3] = {{0, 0}, {10, 0}, {0, 10}};
  const double levels[10] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
  std::vector<BandPiece> pieces;
  // Two equal values: filled whole in the first band above the largest.
  const double flat[3] = {2, 2, 5};
  TriangleBandPieces(p, flat, levels, 10, pieces);
  ASSERT_EQ(pieces.size(), 1u);
  // Level 5 is equal to the largest value and not above it, so the first level above is 6, the
  // sixth in the list.
  EXPECT_EQ(pieces[0].band, 6);
  EXPECT_EQ(pieces[0].count, 3);
  // Levels below the smallest value give nothing.
  const double rising[3] = {5.5, 6.5, 7.5};
  TriangleBandPieces(p, rising, levels, 10, pieces);
  ASSERT_EQ(pieces.size(), 3u);
  // 5.5 lies between levels 5 and 6, which is band 6. Level 6 and level 7 each cut the triangle
  // once, which makes three pieces.
  EXPECT_EQ(pieces[0].band, 6);
  EXPECT_EQ(pieces[1].band, 7);
  EXPECT_EQ(pieces[2].band, 8);
  // Within one band: the whole triangle.
  const double inside[3] = {3.2, 3.5, 3.9};
  TriangleBandPieces(p, inside, levels, 10, pieces);
  ASSERT_EQ(pieces.size(), 1u);
  EXPECT_EQ(pieces[0].band, 4);
}

// The legend's labels end inside the picture however long they are: small
// stresses in a large font on a narrow picture.
TEST(SectionContourBands, LegendLabelsEndInsideThePicture) {
  // An ordinary value, one that needs many decimals and one with many digits before the point, so
  // the labels differ in length.
  for (const double tauMax : {30.0, 0.000882, 123456.0}) {
    SectionDoc doc;
    PictureDocRectangle(doc, 100, 50);
    doc.Model.Result.Valid = true;
    doc.Model.ClcMethod = 0;
    doc.Model.Result.TauMax = tauMax;
    doc.Model.FileSettings.ContourDivText = "10";
    platform::RecordingCanvas pic(300, 400);
    // Has to stay set until the checks, since TextWidth measures in the canvas's current font.
    pic.SetFontSize(12);
    DrawResultPicture(pic, doc.Model, doc.View);
    const SectionViewState& v = doc.View.ViewState;
    int labels = 0;
    for (const auto& r : pic.RecordsOf(platform::CanvasOp::Print)) {
      if (r.text == "せん断応力等値線図") continue;
      ++labels;
      EXPECT_LE(r.x1 + pic.TextWidth(r.text), v.WinRight + 1e-9) << tauMax << " " << r.text;
      // The labels may move left to fit, but not past the middle of the picture.
      EXPECT_GT(r.x1, v.WinLeft + (v.WinRight - v.WinLeft) / 2) << tauMax << " " << r.text;
    }
    // One label for each band; this also shows that the loop above had something to check.
    EXPECT_EQ(labels, 10) << tauMax;
  }
}

// A one-element result picture: filled bands replace the contour lines and
// are drawn as polygons in the band colours.
TEST(SectionContourBands, FillSwitchDrawsPolygonsInsteadOfLines) {
  for (bool fill : {false, true}) {
    SectionDoc doc;
    PictureDocRectangle(doc, 100, 50);
    doc.Model.Result.Valid = true;
    doc.Model.ClcMethod = 0;
    TorsionTables& t = doc.Model.Tors;
    t.TorsElemCnt = 1;
    t.TorsNodeCnt = 8;
    // The nodes go round anticlockwise from the origin: odd numbers are the corners, even ones the
    // middles of the sides.
    const double xs[8] = {0, 50, 100, 100, 100, 50, 0, 0}, ys[8] = {0, 0, 0, 25, 50, 50, 50, 25};
    const double taus[8] = {10, 20, 10, 30, 10, 20, 10, 30};
    for (int i = 1; i <= 8; ++i) {
      t.TorsElemNode[1][static_cast<std::size_t>(i)] = i;
      t.TorsNodeX[i] = xs[i - 1];
      t.TorsNodeY[i] = ys[i - 1];
      t.TorsTau[i] = taus[i - 1];
    }
    // Written by hand and so has to agree with taus: 30 is the largest, first met at node 4.
    doc.Model.Result.TauMax = 30;
    doc.Model.Result.TauMaxNode = 4;
    doc.View.ViewState.DspFill = fill;
    doc.Model.FileSettings.ContourDivText = "10";
    doc.Model.FileSettings.DspZusin = false;  // its cross is red, the colour of band 10
    platform::RecordingCanvas pic(800, 600);
    DrawResultPicture(pic, doc.Model, doc.View);
    const auto polygons = pic.RecordsOf(platform::CanvasOp::Polygon);
    std::set<platform::VbColor> bandColours;
    for (int k = 1; k <= 10; ++k) bandColours.insert(ContourBandColor(k, 10, false));
    int bandLines = 0;
    // The outline and other lines are left out by their colours; only a line in one of the ten
    // band colours counts.
    for (const auto& r : pic.RecordsOf(platform::CanvasOp::Line)) bandLines += bandColours.count(r.color) > 0;
    if (!fill) {
      EXPECT_TRUE(polygons.empty());
      EXPECT_GT(bandLines, 0);
      continue;
    }
    EXPECT_EQ(bandLines, 0);
    ASSERT_FALSE(polygons.empty());
    double area = 0;
    for (const auto& r : polygons) {
      EXPECT_TRUE(bandColours.count(r.color)) << r.color;
      area += std::fabs(BandTwiceArea(r.points.data(), static_cast<int>(r.points.size()))) / 2;
    }
    // The bands together cover the element exactly once, 100 * 50 = 5000.
    EXPECT_NEAR(area, 100 * 50, 1e-6);
  }
}

}  // namespace
}  // namespace section

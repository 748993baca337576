#pragma once
// The pictures of the section through a Canvas, in the section plane's
// millimetres (y upwards) under the view window of picture_scale.h:
//
//   the shape       the snap dots, the status line of size and area, every
//                   line, arc and circle, the dots at element ends, the
//                   dimension lines and, after a line-integral calculation,
//                   the centroid; on the way the list of points the pointer
//                   snaps to is rebuilt
//   the grid        the grid lines (vertical red, horizontal blue) under the
//                   shape
//   the mesh        the elements' edges (triangles in red), with the nodes
//                   while they are moved, and the node and element counts,
//                   or the first two nodes found at one point marked
//   the results     the shear-stress contour lines of the last
//                   finite-element run with the chosen marks, the legend and
//                   the title
//   the preview     the shape in light grey, while the view is dragged
//
// The pictures read the model and the display switches; they write only the
// view window (as the scale sets it) and the snap-point list.

#include <string>
#include <vector>

#include "platform/core/canvas.h"
#include "section/document/section_model.h"
#include "section/document/section_view.h"

namespace section {

// The arc from (x1, y1) counter-clockwise to the direction of (x2, y2) about
// (cx, cy), radius the distance to the start point, in one or two pieces
// that never cross the direction 0.
void DrawArcElem(platform::Canvas& pic, double x1, double y1, double cx, double cy, double x2, double y2);

// The points the pointer snaps to, rebuilt from the outline: each line's
// ends; each arc's start, centre, end and the quadrant points it passes;
// each circle's centre and its four quadrant points; at most 8000.
inline constexpr int kMaxShapePoints = 8000;
void RebuildShapePoints(const ShapeElemTable& shape, PointList& points);

// The dimension lines in the dimension colour, texts in the canvas's font.
void DrawDims(platform::Canvas& pic, const DimTable& dims, const SectionViewState& view);

// What the shape picture shows besides the model.
struct ShapePictureOptions {
  bool SnapDots = false;  // the shape page is shown and "点表示" is chosen
  bool NodeDots = false;  // the mesh's nodes are being moved on the picture
};

// Dsp_Keijo: the whole shape picture. An empty shape leaves a white
// picture and the snap-point list as it was.
void DrawShapePicture(platform::Canvas& pic, const SectionModel& model, SectionView& view,
                      const ShapePictureOptions& options);

// Dsp_Grid: nothing (the picture as it was) while no grid is placed.
void DrawGridPicture(platform::Canvas& pic, const SectionModel& model, SectionViewState& view);

// The mesh page while a mesh exists (the grid picture while none does):
// every element's edges, black for a quadrilateral and red for a triangle
// (corner 4 below 1); every node as a dot with nodeDots; then, when two
// live nodes share a point (FindDuplicateNodes), the first of them as a
// dot with its number, else "節点数=" (the nodes without the loops'
// closing nodes) and "要素数=" at the top left; with the switch, the
// element numbers.
void DrawMeshPicture(platform::Canvas& pic, const SectionModel& model, SectionViewState& view, bool nodeDots = false);

// The contour picture: nothing while no results exist. After a
// line-integral run, the shape picture with its centroid.
void DrawResultPicture(platform::Canvas& pic, const SectionModel& model, SectionView& view);

// The light-grey shape shown while a pan or zoom drag moves the view.
void DrawShapePreview(platform::Canvas& pic, const SectionModel& model, SectionViewState& view);

// The contour bands: the count from its box's text (at least 10, at most
// the 100 the colour table holds) and the colour of band k (1..count).
int ContourBandCount(const std::string& text);

// Where the legend's colour bar stands in a visible window of winWidth mm
// ending at winRight, on a picture pictureTwips wide: its labels, the
// widest widestLabel mm, start at its right edge and end inside the window.
struct LegendPlace {
  double barLeft = 0, barRight = 0;
};
LegendPlace PlaceLegend(double winRight, double winWidth, double pictureTwips, double widestLabel);
platform::VbColor ContourBandColor(int k, int count, bool reverse);

// One piece of a filled band: the part of a triangle whose value, linear
// between its corners, falls in band `band` (1-based), with three to five
// corners.
struct BandPiece {
  int band = 0;
  int count = 0;
  platform::CanvasPoint corners[5];
};
// The filled bands of one triangle with the values v at its corners p, cut
// at the ascending levels (band k lies below levels[k - 1]): a piece between
// each two cuts, and the rest above the last cut in the first band whose
// level is above the largest value. A triangle with two equal values has no
// cuts and is filled whole in that band. Levels below the smallest value
// give nothing; pieces go into out (emptied first).
void TriangleBandPieces(const platform::CanvasPoint p[3], const double v[3], const double* levels, int count,
                        std::vector<BandPiece>& out);

// The page of the main tabs that the picture shows: 0 the shape, 1 the grid
// or mesh, 2 the results.
enum class PicturePage { Shape = 0, Mesh = 1, Results = 2 };

// The title of the contour picture, at the picture's top edge and this
// share of its width from its left edge, in twice the picture's font size.
inline constexpr char kContourTitle[] = "せん断応力等値線図";
inline constexpr double kContourTitleAt = 0.35;
// Whether the picture of the page carries that title: the results page
// after a finite-element calculation, of a valid outline.
bool ShowsContourTitle(const SectionModel& model, PicturePage page, int shapeErrState);

// ReDraw: the picture of the page; with an invalid outline only the shape.
void RedrawSectionPicture(platform::Canvas& pic, const SectionModel& model, SectionView& view, PicturePage page,
                          int shapeErrState, const ShapePictureOptions& options);

}  // namespace section

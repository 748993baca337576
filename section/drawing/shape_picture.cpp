/*
 * Draws the section into a canvas: its outline with dimensions, the grid, the finite-element mesh,
 * or the stress result with its contours and legend. RedrawSectionPicture picks the picture from
 * the page and the shape's error state. The drawing routines clear the canvas and set its user
 * scale through ApplyPicScale before anything is placed in mm, then paint in layers, so that later
 * items cover earlier ones. Draw width, fore colour and font size belong to the canvas and carry
 * over between helpers, which is why they are set and put back around single steps.
 */
#include "section/drawing/shape_picture.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "common/basic/number_text.h"
#include "common/basic/string_functions.h"
#include "common/format/number_format.h"
#include "common/geometry/plane_geometry.h"
#include "section/drawing/picture_scale.h"
#include "section/geometry/section_geometry.h"

namespace section {

namespace {

constexpr double kDegToRad = 3.14159265358979 / 180;
const platform::VbColor kBlack = platform::RGB(0, 0, 0);
const platform::VbColor kWhite = platform::RGB(255, 255, 255);
const platform::VbColor kRed = platform::RGB(255, 0, 0);
const platform::VbColor kBlue = platform::RGB(0, 0, 255);
const platform::VbColor kLightGrey = platform::RGB(200, 200, 200);

// A picture call that cannot be drawn (a coordinate far outside any device)
// skips that one item: the rest of the picture is drawn.
template <class F>
void Guarded(F&& draw) {
  // Only these two exceptions are swallowed; any other still reaches the caller. Statements of the
  // call that ran before the throw keep their effect.
  try {
    draw();
  } catch (const platform::CanvasOverflow&) {
  } catch (const std::invalid_argument&) {
  }
}

// An element end as the dots of the picture take it: the same place is the
// same coordinates.
struct EndPoint {
  double x, y;
  // The default comparison orders by x, then by y, and compares exactly. DrawElements sorts and
  // removes repeats with it, so two ends that differ in the last digit stay two dots.
  auto operator<=>(const EndPoint&) const = default;
};

// DrawPicLine: always from the end with the larger x, so that a line
// is drawn on the same pixels whichever way round the table holds it.
void PicLine(platform::Canvas& pic, double x1, double y1, double x2, double y2, platform::VbColor color) {
  Guarded([&] {
    if (x1 > x2) pic.Line(x1, y1, x2, y2, color);
    else pic.Line(x2, y2, x1, y1, color);
  });
}

void ClearWhite(platform::Canvas& pic) {
  pic.SetAutoRedraw(true);
  pic.SetBackColor(kWhite);
  pic.SetForeColor(kBlack);
}

// The outline's elements in the picture's current colour.
void DrawElements(platform::Canvas& pic, const ShapeElemTable& shape, platform::VbColor color, bool endDots) {
  pic.SetDrawWidth(1);
  // DrawArcElem takes no colour and draws in the canvas's fore colour, so this must be set before
  // the arcs are drawn.
  pic.SetForeColor(color);
  for (int i = 1; i <= shape.LineCount; ++i) {
    const ShapeLine& l = shape.Lines[i];
    PicLine(pic, l.x1, l.y1, l.x2, l.y2, color);
  }
  for (int i = 1; i <= shape.ArcCount; ++i) {
    const ShapeArc& a = shape.Arcs[i];
    DrawArcElem(pic, a.x1, a.y1, a.cx, a.cy, a.x2, a.y2);
  }
  for (int i = 1; i <= shape.CircleCount; ++i) {
    const ShapeCircle& c = shape.Circles[i];
    Guarded([&] { pic.Circle(c.cx, c.cy, c.r, color); });
  }
  if (!endDots) return;
  // The ends of an outline meet in pairs: a dot drawn where one already
  // stands would change no pixel, so each place is drawn once.
  pic.SetDrawWidth(3);
  std::vector<EndPoint> ends;
  // Two ends for each line and each arc; circles have no ends and so get no dots.
  ends.reserve(static_cast<std::size_t>(2 * (shape.LineCount + shape.ArcCount)));
  // A place that is no number cannot be drawn (and would not sort).
  const auto end = [&](double x, double y) {
    if (std::isfinite(x) && std::isfinite(y)) ends.push_back({x, y});
  };
  for (int i = 1; i <= shape.LineCount; ++i) {
    const ShapeLine& l = shape.Lines[i];
    end(l.x1, l.y1);
    end(l.x2, l.y2);
  }
  for (int i = 1; i <= shape.ArcCount; ++i) {
    const ShapeArc& a = shape.Arcs[i];
    end(a.x1, a.y1);
    end(a.x2, a.y2);
  }
  // std::unique removes only neighbouring repeats, so the sort has to come first.
  std::sort(ends.begin(), ends.end());
  ends.erase(std::unique(ends.begin(), ends.end()), ends.end());
  for (const EndPoint& e : ends) Guarded([&] { pic.PSet(e.x, e.y, color); });
  // The dots needed width 3; the items drawn after the outline expect thin lines.
  pic.SetDrawWidth(1);
}

void PrintAt(platform::Canvas& pic, double x, double y, const std::string& text) {
  Guarded([&] {
    pic.SetCurrentX(x);
    pic.SetCurrentY(y);
    pic.Print(text);
  });
}

// k is the length of one arm, so the whole cross is 2k wide and 2k high, in mm.
void Cross(platform::Canvas& pic, double x, double y, double k, platform::VbColor color) {
  PicLine(pic, x - k, y, x + k, y, color);
  PicLine(pic, x, y - k, x, y + k, color);
}

}  // namespace

// Draws an arc from its two ends and its centre, in the canvas's current fore colour, which the
// caller sets first. ArcDrawPieces supplies the radius and up to several angle ranges in degrees;
// each is drawn as its own curve unless the whole arc is flat enough for one straight line. The
// line goes through PicLine and each curve through Guarded, so a piece that cannot be drawn does
// not stop the others.
void DrawArcElem(platform::Canvas& pic, double x1, double y1, double cx, double cy, double x2, double y2) {
  const ArcPieces pieces = ArcDrawPieces(x1, y1, cx, cy, x2, y2);
  // An arc that bulges less than half a pixel from its chord is its chord
  // on the screen: drawn as the line, which costs a fraction of the curve
  // (a finely divided outline has thousands of them).
  if (pieces.count >= 1) {
    double sweep = 0;
    for (int i = 0; i < pieces.count; ++i) sweep += pieces.piece[static_cast<std::size_t>(i)][1] - pieces.piece[static_cast<std::size_t>(i)][0];
    // The canvas scale must be set already: the length of one mm in pixels is read from it, so the
    // same arc can be a line in the full view and a curve when zoomed in.
    const double pixelsPerUnit = std::abs(pic.UserToPixelX(1) - pic.UserToPixelX(0));
    // The bulge is r * (1 - cos(sweep / 2)). With r = 100 mm, a sweep of 10 degrees and one pixel
    // per mm it is 0.38 pixels, so the chord is drawn; at two pixels per mm it is 0.76 and the
    // curve is drawn. The limit of 180 degrees keeps a tiny, nearly closed arc from shrinking to
    // its short chord.
    if (sweep < 180 && pieces.r * (1 - std::cos(sweep * kDegToRad / 2)) * pixelsPerUnit < 0.5) {
      // The pieces are taken as one run that begins at the first piece's start angle and covers
      // the summed sweep.
      const double a1 = pieces.piece[0][0] * kDegToRad, a2 = a1 + sweep * kDegToRad;
      PicLine(pic, cx + pieces.r * std::cos(a1), cy + pieces.r * std::sin(a1), cx + pieces.r * std::cos(a2),
              cy + pieces.r * std::sin(a2), pic.ForeColor());
      return;
    }
  }
  for (int i = 0; i < pieces.count; ++i) {
    const auto& p = pieces.piece[static_cast<std::size_t>(i)];
    Guarded([&] { pic.Circle(cx, cy, pieces.r, std::nullopt, p[0] * kDegToRad, p[1] * kDegToRad); });
  }
}

// Refills the point list from the outline: line ends, arc ends and centres, circle centres, and
// the outermost points of arcs and circles. The list is emptied first, so nothing from an earlier
// shape remains. When it is nearly full the remaining elements of that kind add no points, while
// the picture still draws them.
void RebuildShapePoints(const ShapeElemTable& shape, PointList& points) {
  points.Clear();
  for (int i = 1; i <= shape.LineCount; ++i) {
    // Each kind of element has its own reserve, larger than the points it adds without a further
    // check: two for a line, three for an arc, five for a circle. An element is therefore never
    // entered with only some of these.
    if (points.Count() > kMaxShapePoints - 3) break;
    const ShapeLine& l = shape.Lines[i];
    points.Add(l.x1, l.y1);
    points.Add(l.x2, l.y2);
  }
  for (int i = 1; i <= shape.ArcCount; ++i) {
    if (points.Count() > kMaxShapePoints - 4) break;
    const ShapeArc& a = shape.Arcs[i];
    points.Add(a.x1, a.y1);
    points.Add(a.cx, a.cy);
    points.Add(a.x2, a.y2);
    const auto quadrant = [&](bool passes, double x, double y) {
      // An arc may add more quadrant points than its reserve holds, so each of them checks the
      // room again.
      if (passes && points.Count() < kMaxShapePoints) points.Add(x, y);
    };
    // A quadrant point counts only if the arc runs at least 5 degrees past it and starts more than
    // 5 degrees before it, which keeps it from crowding an end point. An arc from 0 to 180 degrees
    // gets the top point at 90 but not the left one at 180; an arc from 0 to 90 gets none.
    quadrant(a.ang1 < 85 && a.ang2 >= 95, a.cx, a.cy + a.r);
    quadrant(a.ang1 < 175 && a.ang2 >= 185, a.cx - a.r, a.cy);
    quadrant(a.ang1 < 265 && a.ang2 >= 275, a.cx, a.cy - a.r);
    // The rightmost point is tested twice, at 360 and at 0 degrees, because an arc's angles may
    // run past 360 or start below zero: 300 to 420 meets this test, -30 to 30 the next one.
    quadrant(a.ang1 < 355 && a.ang2 >= 365, a.cx + a.r, a.cy);
    quadrant(a.ang1 < -5 && a.ang2 >= 5, a.cx + a.r, a.cy);
  }
  for (int i = 1; i <= shape.CircleCount; ++i) {
    if (points.Count() > kMaxShapePoints - 6) break;
    const ShapeCircle& c = shape.Circles[i];
    points.Add(c.cx, c.cy);
    points.Add(c.cx, c.cy + c.r);
    points.Add(c.cx, c.cy - c.r);
    points.Add(c.cx + c.r, c.cy);
    points.Add(c.cx - c.r, c.cy);
  }
}

// Draws the dimension lines and their texts in the view's own colour and leaves the fore colour
// black. All overhangs and text shifts derive from PickTol, so they keep their size on the screen
// at any zoom; SetPicScale must have run for this view before. Rows of a kind other than L and A
// are skipped.
void DrawDims(platform::Canvas& pic, const DimTable& dims, const SectionViewState& view) {
  // The stored colour parts are limited to 0..255 before they are packed into one colour.
  const platform::VbColor color = platform::RGB(std::clamp<int>(view.DimColR, 0, 255),
                                                std::clamp<int>(view.DimColG, 0, 255),
                                                std::clamp<int>(view.DimColB, 0, 255));
  pic.SetForeColor(color);
  pic.SetDrawWidth(1);
  const double s = view.PickTol;
  // The text unit grows with the font size: at size 9 it is six times PickTol. A text is moved
  // left by 0.1 of it per character, about half the text's width, and up by 0.35 of it.
  const double u = pic.FontSize() * s / 1.5;
  for (int i = 1; i <= std::min<int>(dims.DimCount, kMaxDims); ++i) {
    const DimLine& d = dims.Rows[i];
    const double len = static_cast<double>(basic::Len(d.text));
    if (d.kind == "L") {
      // Points 1 and 2 are the measured places, 3 and 4 the ends of the dimension line. Each
      // extension line keeps its direction and overshoots the dimension line by s.
      const double t1 = geometry::GetAngleXY2(d.x3 - d.x1, d.y3 - d.y1);
      const double t2 = geometry::GetAngleXY2(d.x4 - d.x2, d.y4 - d.y2);
      PicLine(pic, d.x1, d.y1, d.x3 + s * geometry::CosDeg(t1), d.y3 + s * geometry::SinDeg(t1), color);
      PicLine(pic, d.x2, d.y2, d.x4 + s * geometry::CosDeg(t2), d.y4 + s * geometry::SinDeg(t2), color);
      PicLine(pic, d.x3, d.y3, d.x4, d.y4, color);
      // With upright extension lines the text is centred above the middle of the dimension line;
      // in any other direction it starts just to the right of the middle.
      if (std::abs(t2) == 90) PrintAt(pic, (d.x3 + d.x4) / 2 - 0.1 * u * len, (d.y3 + d.y4) / 2 + 0.35 * u, d.text);
      else PrintAt(pic, (d.x3 + d.x4) / 2 + 0.1 * u, (d.y3 + d.y4) / 2, d.text);
    } else if (d.kind == "A") {
      // Point 1 is the vertex of the angle, 2 and 3 the ends of its arc, and 4 the place of the
      // text. Both legs overshoot the arc by s.
      const double t1 = geometry::GetAngleXY2(d.x2 - d.x1, d.y2 - d.y1);
      const double t2 = geometry::GetAngleXY2(d.x3 - d.x1, d.y3 - d.y1);
      PicLine(pic, d.x1, d.y1, d.x2 + s * geometry::CosDeg(t1), d.y2 + s * geometry::SinDeg(t1), color);
      PicLine(pic, d.x1, d.y1, d.x3 + s * geometry::CosDeg(t2), d.y3 + s * geometry::SinDeg(t2), color);
      DrawArcElem(pic, d.x2, d.y2, d.x1, d.y1, d.x3, d.y3);
      PrintAt(pic, d.x4 - 0.1 * u * len, d.y4 + 0.35 * u, d.text);
    }
  }
  pic.SetForeColor(kBlack);
}

// Draws the outline picture from back to front: snap dots, size text, outline, dimensions, and the
// cross of a valid method 1 result. It also refills view.ShapePoints, so the point list follows
// the shape that was last drawn. With an empty shape or no usable scale it stops after clearing,
// and the list stays as it was.
void DrawShapePicture(platform::Canvas& pic, const SectionModel& model, SectionView& view,
                      const ShapePictureOptions& options) {
  ClearWhite(pic);
  const ShapeElemTable& shape = model.Shape;
  if (shape.Empty()) return;
  SectionViewState& v = view.ViewState;
  if (!ApplyPicScale(pic, v, shape.Extent)) return;

  if (options.SnapDots) {
    // A dense grid, from 1000 dots on, gets smaller dots.
    pic.SetDrawWidth(view.SnapGrid.Count() >= 1000 ? 1 : 2);
    const platform::VbColor grey = platform::RGB(100, 100, 100);
    pic.SetForeColor(grey);
    for (int i = 0; i < view.SnapGrid.Count(); ++i) {
      const double x = view.SnapGrid.X[static_cast<std::size_t>(i)], y = view.SnapGrid.Y[static_cast<std::size_t>(i)];
      if (x > v.WinLeft && x < v.WinRight && y > v.WinBottom && y < v.WinTop) Guarded([&] { pic.PSet(x, y, grey); });
    }
  }

  pic.SetForeColor(kBlack);
  const ShapeExtent& e = shape.Extent;
  // The limit of 2.0e9 lies inside the 32-bit range, so the conversion cannot overflow however
  // large the extent is. Fractions are dropped downwards: 123.9 is shown as 123.
  const auto whole = [](double d) { return basic::CStr(static_cast<std::int32_t>(std::clamp(std::floor(d), -2.0e9, 2.0e9))); };
  PrintAt(pic, v.WinLeft, v.WinTop,
          " X(mm)=" + whole(e.XMax - e.XMin) + " Y(mm)=" + whole(e.YMax - e.YMin) + " 面積(mm^2)=" +
              format::FormatSigDigits(model.Scan.KeijoArea, model.CalcSettings.YukoKeta, 0));

  DrawElements(pic, shape, kBlack, true);
  RebuildShapePoints(shape, view.ShapePoints);
  DrawDims(pic, model.Dims, v);

  // Only method 1 gets its cross here; DrawResultPicture draws it for the other methods. An arm is
  // 2 % of the window's width, 8 mm in a window 400 mm wide, so the cross looks equally large at
  // any zoom.
  if (model.ClcMethod == 1 && model.Result.Valid && model.FileSettings.DspZusin) {
    pic.SetDrawWidth(1);
    Cross(pic, model.Result.ZusinX, model.Result.ZusinY, 0.02 * (v.WinRight - v.WinLeft), kRed);
  }
}

// Draws the grid lines across the whole window and the outline over them. Without a grid it
// returns before clearing, so the canvas keeps what it shows.
void DrawGridPicture(platform::Canvas& pic, const SectionModel& model, SectionViewState& view) {
  const SectionMesh& mesh = model.Mesh;
  if (mesh.GridNX + mesh.GridNY == 0) return;
  ClearWhite(pic);
  if (!ApplyPicScale(pic, view, model.Shape.Extent)) return;
  pic.SetDrawWidth(1);
  // Index 0 is a grid line too, so GridNX = 4 gives five vertical lines. Grid and node coordinates
  // are stored multiplied by kIntScale and are divided back to mm here and in DrawMeshPicture.
  for (int k = 0; k <= std::min(mesh.GridNX, kMaxGridIndex); ++k) {
    const double x = mesh.GridX[k] / kIntScale;
    PicLine(pic, x, view.WinTop, x, view.WinBottom, kRed);
  }
  for (int k = 0; k <= std::min(mesh.GridNY, kMaxGridIndex); ++k) {
    const double y = mesh.GridY[k] / kIntScale;
    PicLine(pic, view.WinLeft, y, view.WinRight, y, kBlue);
  }
  DrawElements(pic, model.Shape, kBlack, false);
}

// Draws the elements edge by edge, with optional node dots and element numbers, and falls back to
// the grid picture while there is no mesh. If FindDuplicateNodes reports a pair, that node is
// marked and numbered in place of the usual counts.
void DrawMeshPicture(platform::Canvas& pic, const SectionModel& model, SectionViewState& view, bool nodeDots) {
  const SectionMesh& mesh = model.Mesh;
  if (!mesh.HasMesh()) {
    DrawGridPicture(pic, model, view);
    return;
  }
  ClearWhite(pic);
  if (!ApplyPicScale(pic, view, model.Shape.Extent)) return;
  pic.SetDrawWidth(1);
  // An element may name a node outside the table; the edge that needs it is then left out and the
  // element's other edges are still drawn.
  const auto nodeAt = [&](std::int32_t n, double& x, double& y) {
    if (n < 1 || n > std::min(mesh.NodeCnt, kMaxMeshNodes)) return false;
    x = mesh.Nodes[n].x / kIntScale;
    y = mesh.Nodes[n].y / kIntScale;
    return true;
  };
  for (int e = 1; e <= std::min(mesh.ElemCnt, kMaxMeshElems); ++e) {
    const MeshElem& el = mesh.Elems[e];
    // A fourth node below 1 marks a triangle. Triangles are drawn red and quadrilaterals black; an
    // edge shared by both ends up in the colour of the later element.
    const bool triangle = el.node[4] < 1;
    const int corners = triangle ? 3 : 4;
    // The remainder closes the ring: in a triangle, corner 1 joins 2, 2 joins 3, and 3 joins 1.
    for (int c = 1; c <= corners; ++c) {
      double xa = 0, ya = 0, xb = 0, yb = 0;
      if (nodeAt(el.node[static_cast<std::size_t>(c)], xa, ya) &&
          nodeAt(el.node[static_cast<std::size_t>(c % corners + 1)], xb, yb))
        PicLine(pic, xa, ya, xb, yb, triangle ? kRed : kBlack);
    }
  }
  if (nodeDots) {
    pic.SetDrawWidth(3);
    for (int n = 1; n <= std::min(mesh.NodeCnt, kMaxMeshNodes); ++n)
      Guarded([&] { pic.PSet(mesh.Nodes[n].x / kIntScale, mesh.Nodes[n].y / kIntScale, kBlack); });
    pic.SetDrawWidth(1);
  }
  if (model.FileSettings.DspElemNo) {
    pic.SetForeColor(platform::RGB(255, 0, 255));
    for (int e = 1; e <= std::min(mesh.ElemCnt, kMaxMeshElems); ++e)
      PrintAt(pic, mesh.Elems[e].cx / kIntScale, mesh.Elems[e].cy / kIntScale, basic::CStr(static_cast<std::int32_t>(e)));
    pic.SetForeColor(kBlack);
  }
  // This is looked up after the mesh is drawn, so the marked node lies on top of its elements. The
  // return below leaves out the text with the counts.
  const DuplicateNodes dup = FindDuplicateNodes(mesh);
  if (dup.Found()) {
    const double x = mesh.Nodes[dup.i].x / kIntScale, y = mesh.Nodes[dup.i].y / kIntScale;
    pic.SetDrawWidth(3);
    Guarded([&] { pic.PSet(x, y, kBlack); });
    PrintAt(pic, x, y, basic::CStr(dup.i));
    pic.SetDrawWidth(1);
    return;
  }
  PrintAt(pic, view.WinLeft, view.WinTop,
          "節点数=" + basic::CStr(mesh.NodeCnt - mesh.LoopCnt) + "\n要素数=" + basic::CStr(mesh.ElemCnt));
}

// Places the colour bar of the legend so that the widest label still ends inside the window. The
// unit converts the design width to mm, so the bar keeps its size in twips when the picture is
// resized. In a window 400 mm wide ending at 200, shown 8325 twips wide, a 20 mm label leaves the
// bar at 148..160; a 50 mm label moves it to 133..145, and the label ends at 195.
LegendPlace PlaceLegend(double winRight, double winWidth, double pictureTwips, double widestLabel) {
  // The design's bar: 3 % of a picture 8325 twips wide, 10 % from its
  // right edge; a label gets a tenth of its own width as a margin.
  const double unit = winWidth * 8325 / pictureTwips;
  LegendPlace p;
  p.barRight = std::min(winRight - 0.1 * unit, winRight - 1.1 * widestLabel);
  p.barLeft = p.barRight - 0.03 * unit;
  return p;
}

// Reads the number of contour bands from the setting's text, rounded down and kept within 10..100:
// 25.7 gives 25, 5 gives 10 and 500 gives 100. The result is never zero, so callers may divide by
// it.
int ContourBandCount(const std::string& text) {
  // A pasted or stored number beyond a double's range is beyond the bound
  // on its side.
  const double v = format::ValOrLargest(text);
  // A value that is not finite becomes 0 here and so ends up at the lower bound of 10.
  const double whole = std::isfinite(v) ? std::floor(v) : 0;
  return static_cast<int>(std::clamp(whole, 10.0, 100.0));
}

// Gives band k of count its colour, from blue through green and yellow to red as the stress rises.
// Of 16 bands, band 2 has t = 0.125 and blue 157 beside full green; of 10, band 5 has red 188 and
// full green, and band 10 is pure red. The contours and the legend both call it with the same
// arguments, which keeps their colours matched.
platform::VbColor ContourBandColor(int k, int count, bool reverse) {
  const double t = static_cast<double>(k) / count;
  int r = 0, g = 255, b = 0;
  if (t < 0.3) {
    b = static_cast<int>(std::floor((0.3 - t) * 900));
  } else if (t < 0.7) {
    r = static_cast<int>(std::nearbyint((t - 0.3) * 338 + 120));
  } else {
    r = 255;
    g = static_cast<int>(std::floor((1 - t) * 850));
  }
  // The lowest bands of a fine division exceed the range: band 1 of 100 comes to a blue of 261 and
  // is cut to 255.
  r = std::clamp(r, 0, 255);
  g = std::clamp(g, 0, 255);
  b = std::clamp(b, 0, 255);
  // Exchanging red and blue turns the scale round, so that the highest band becomes blue, while
  // green stays as it is.
  if (reverse) std::swap(r, b);
  return platform::RGB(r, g, b);
}

// Cuts a triangle with a value at each corner into one polygon per band, assuming values that vary
// linearly along the sides. The levels must rise; band k reaches up to levels[k - 1]. With corner
// values 1, 2 and 4 and levels 1.5, 3 and 4.5, band 1 is the triangle at the lowest corner, band 2
// a pentagon that includes the middle corner, and band 3 the triangle at the highest corner.
void TriangleBandPieces(const platform::CanvasPoint p[3], const double v[3], const double* levels, int count,
                        std::vector<BandPiece>& out) {
  out.clear();
  int o[3] = {0, 1, 2};
  // The corners are sorted through an index so that each point stays with its value; from here on
  // P1 is the lowest and P3 the highest.
  std::sort(o, o + 3, [&](int a, int b) { return v[a] < v[b]; });
  const platform::CanvasPoint p1 = p[o[0]], p2 = p[o[1]], p3 = p[o[2]];
  const double t1 = v[o[0]], t2 = v[o[1]], t3 = v[o[2]];
  const auto at = [](platform::CanvasPoint a, double va, platform::CanvasPoint b, double vb, double level) {
    const double f = (level - va) / (vb - va);
    return platform::CanvasPoint{a.x + f * (b.x - a.x), a.y + f * (b.y - a.y)};
  };
  const auto piece = [&](int band, std::initializer_list<platform::CanvasPoint> corners) {
    BandPiece b;
    b.band = band;
    for (const platform::CanvasPoint& c : corners) b.corners[b.count++] = c;
    out.push_back(b);
  };
  // Three different values keep each divisor in the interpolation above zero. A triangle with two
  // equal values is not cut and takes the band of its highest value as a whole.
  const bool strict = t1 < t2 && t2 < t3;
  // The last cut: its point on the long side P1-P3 and on the other side,
  // and whether that one lies on P1-P2 (below P2).
  bool cut = false, lowSide = true;
  platform::CanvasPoint longPt = p1, otherPt = p1;
  for (int k = 1; k <= count; ++k) {
    const double level = levels[k - 1];
    // The first level above the highest corner closes the triangle: whatever lies above the last
    // cut, or the whole triangle if there was none, belongs to this band. The caller's top level
    // must therefore exceed the highest value, or this last part gets no piece.
    if (level > t3) {
      if (!cut) piece(k, {p1, p2, p3});
      else if (lowSide) piece(k, {longPt, p3, p2, otherPt});
      else piece(k, {longPt, p3, otherPt});
      return;
    }
    // Levels below the lowest corner do not touch the triangle, so their bands get no piece.
    if (!strict || level < t1) continue;
    const platform::CanvasPoint onLong = at(p1, t1, p3, t3, level);
    // Each level line meets the long side P1-P3 and one of the two short sides; which one depends
    // on whether the level has passed the middle value.
    const bool low = level <= t2;
    const platform::CanvasPoint onOther = low ? at(p1, t1, p2, t2, level) : at(p2, t2, p3, t3, level);
    if (!cut) {
      if (low) piece(k, {p1, onLong, onOther});
      else piece(k, {p1, onLong, onOther, p2});
    } else if (lowSide && !low) {
      // The band runs past the middle corner, so P2 becomes a corner of the piece. Five corners is
      // the most a piece can have.
      piece(k, {longPt, onLong, onOther, p2, otherPt});
    } else {
      piece(k, {longPt, onLong, onOther, otherPt});
    }
    cut = true;
    lowSide = low;
    longPt = onLong;
    otherPt = onOther;
  }
}

// Draws the calculation's result; method 1 has no contours and gets the outline picture instead.
// For the others the layers are the solver mesh, filled bands or contour lines, marks and node
// numbers, the outline, the dimensions, and last the legend and title. Without a valid result it
// returns before clearing, so the canvas stays as it is.
void DrawResultPicture(platform::Canvas& pic, const SectionModel& model, SectionView& view) {
  if (!model.Result.Valid) return;
  if (model.ClcMethod == 1) {
    DrawShapePicture(pic, model, view, {});
    return;
  }
  SectionViewState& v = view.ViewState;
  ClearWhite(pic);
  if (!ApplyPicScale(pic, v, model.Shape.Extent)) return;
  const TorsionTables& t = model.Tors;
  // Counts are limited to the table sizes, and the node numbers an element holds are checked by
  // valid before they index the node tables.
  const int elems = std::min(t.TorsElemCnt, kMaxMeshElems);
  const int nodes = std::min(t.TorsNodeCnt, kMaxMeshNodes);
  const auto inside = [&](double x, double y) {
    return x > v.WinLeft && x < v.WinRight && y > v.WinBottom && y < v.WinTop;
  };
  const auto node = [&](int e, int slot) { return t.TorsElemNode[e][static_cast<std::size_t>(slot)]; };
  const auto valid = [&](std::int32_t n) { return n >= 1 && n <= nodes; };
  // Worked out once and used by the mesh, the bands and the lines, so that a zoomed-in view does
  // not process elements away from the window. The extra entry is for the 1-based element numbers.
  std::vector<char> visible(static_cast<std::size_t>(elems) + 1, 0);
  for (int e = 1; e <= elems; ++e)
    for (int s = 1; s <= 7 && !visible[static_cast<std::size_t>(e)]; ++s)
      if (valid(node(e, s)) && inside(t.TorsNodeX[node(e, s)], t.TorsNodeY[node(e, s)]))
        visible[static_cast<std::size_t>(e)] = 1;

  const int bands = ContourBandCount(model.FileSettings.ContourDivText);
  pic.SetDrawWidth(1);
  if (model.FileSettings.DspMesh) {
    for (int e = 1; e <= elems; ++e) {
      if (!visible[static_cast<std::size_t>(e)]) continue;
      for (int c = 0; c < 4; ++c) {
        // Corners sit in the odd slots, so c = 0..3 joins 1-3, 3-5, 5-7 and 7-1; the mid-side
        // nodes are passed over.
        const std::int32_t a = node(e, 1 + 2 * c), b = node(e, 1 + 2 * ((c + 1) % 4));
        if (valid(a) && valid(b)) PicLine(pic, t.TorsNodeX[a], t.TorsNodeY[a], t.TorsNodeX[b], t.TorsNodeY[b], kLightGrey);
      }
    }
  }
  const double tauMax = model.Result.TauMax;
  std::vector<double> levels(static_cast<std::size_t>(bands));
  // The top level lies 5 % above the maximum, so that the most stressed place still falls inside a
  // band. A maximum of 100 in 10 bands gives levels 10.5, 21 and so on up to 105.
  for (int k = 1; k <= bands; ++k) levels[static_cast<std::size_t>(k - 1)] = tauMax * 1.05 / bands * k;
  // A maximum of zero would make all levels equal, so neither bands nor lines are drawn then.
  if (v.DspFill && tauMax != 0) {
    // Filled bands: the four corner triangles of each element, then its
    // inner four nodes cut along the diagonal from slot 2 to slot 6.
    static constexpr int kFillTriangles[6][3] = {{1, 2, 8}, {2, 3, 4}, {4, 5, 6}, {6, 7, 8}, {2, 6, 8}, {2, 4, 6}};
    std::vector<platform::VbColor> colors(static_cast<std::size_t>(bands) + 1);
    // The colours are worked out once per picture, since each triangle may need several of them.
    for (int k = 1; k <= bands; ++k) colors[static_cast<std::size_t>(k)] = ContourBandColor(k, bands, v.DspRevColor);
    std::vector<BandPiece> pieces;
    for (int e = 1; e <= elems; ++e) {
      if (!visible[static_cast<std::size_t>(e)]) continue;
      for (const auto& tri : kFillTriangles) {
        platform::CanvasPoint p[3];
        double value[3];
        bool ok = true;
        for (int i = 0; i < 3 && ok; ++i) {
          const std::int32_t n = node(e, tri[i]);
          ok = valid(n);
          if (ok) {
            p[i] = {t.TorsNodeX[n], t.TorsNodeY[n]};
            value[i] = t.TorsTau[n];
          }
        }
        // A triangle with a missing node is left out whole; the element's other triangles are
        // still filled.
        if (!ok) continue;
        TriangleBandPieces(p, value, levels.data(), bands, pieces);
        for (const BandPiece& b : pieces)
          Guarded([&] { pic.Polygon(b.corners, b.count, colors[static_cast<std::size_t>(b.band)]); });
      }
    }
  }
  // Contour lines: each element's six triangles of its eight nodes, the
  // inner four cut along the diagonal from slot 4 to slot 8; a level is
  // drawn where it crosses two edges strictly inside.
  static constexpr int kTriangles[6][3] = {{1, 2, 8}, {2, 4, 8}, {2, 3, 4}, {4, 5, 6}, {4, 6, 8}, {6, 7, 8}};
  // Lines are the alternative to filled bands: with DspFill set, this loop does not run.
  for (int k = 1; k <= bands && tauMax != 0 && !v.DspFill; ++k) {
    const double level = levels[static_cast<std::size_t>(k - 1)];
    const platform::VbColor color = ContourBandColor(k, bands, v.DspRevColor);
    for (int e = 1; e <= elems; ++e) {
      if (!visible[static_cast<std::size_t>(e)]) continue;
      for (const auto& tri : kTriangles) {
        std::int32_t n[3];
        bool ok = true;
        for (int i = 0; i < 3; ++i) ok = ok && valid(n[i] = node(e, tri[i]));
        if (!ok) continue;
        double px[2], py[2];
        int found = 0;
        const auto edge = [&](int i, int j, bool up) {
          const double a = t.TorsTau[n[i]], b = t.TorsTau[n[j]];
          // Both comparisons are strict, so a and b differ and the division below is sound. An
          // edge from 10 to 30 is crossed by level 15 at f = 0.25, a quarter of the way along.
          const bool crosses = up ? (a < level && level < b) : (a > level && level > b);
          if (!crosses || found >= 2) return;
          const double f = (level - a) / (b - a);
          px[found] = t.TorsNodeX[n[i]] + f * (t.TorsNodeX[n[j]] - t.TorsNodeX[n[i]]);
          py[found] = t.TorsNodeY[n[i]] + f * (t.TorsNodeY[n[j]] - t.TorsNodeY[n[i]]);
          ++found;
        };
        // Going round the triangle, a level between its corner values meets one rising and one
        // falling edge, so the two passes together find both ends of the line. If the level goes
        // exactly through a corner, fewer than two are found and nothing is drawn for that
        // triangle.
        edge(0, 1, true);
        edge(1, 2, true);
        edge(2, 0, true);
        edge(0, 1, false);
        edge(1, 2, false);
        edge(2, 0, false);
        if (found == 2) PicLine(pic, px[0], py[0], px[1], py[1], color);
      }
    }
  }
  const double width = v.WinRight - v.WinLeft;
  if (model.FileSettings.DspZusin) Cross(pic, model.Result.ZusinX, model.Result.ZusinY, 0.02 * width, kRed);
  const std::int16_t maxNode = model.Result.TauMaxNode;
  // The radius follows the zoom, so the ring keeps its size on the screen: with a fit half-size of
  // 100 it is 3 mm at zoom 1 and 1.5 mm at zoom 0.5.
  if (model.FileSettings.DspMaxStress && valid(maxNode))
    Guarded([&] { pic.Circle(t.TorsNodeX[maxNode], t.TorsNodeY[maxNode], 3 * model.Shape.Extent.Scale / 100 * v.ViewZoom, kRed); });
  if (model.FileSettings.DspNodeNo) {
    for (int i = 1; i <= nodes; ++i) {
      if (!inside(t.TorsNodeX[i], t.TorsNodeY[i])) continue;
      Guarded([&] { pic.PSet(t.TorsNodeX[i], t.TorsNodeY[i], kBlue); });
      PrintAt(pic, t.TorsNodeX[i], t.TorsNodeY[i], basic::CStr(static_cast<std::int32_t>(i)));
    }
  }
  // Drawn after the contours, which would otherwise cover parts of the outline.
  DrawElements(pic, model.Shape, kBlack, false);
  if (model.FileSettings.DspNodeElem)
    PrintAt(pic, v.WinLeft, v.WinTop, "節点数=" + basic::CStr(t.TorsNodeCnt) + "\n要素数=" + basic::CStr(t.TorsElemCnt));
  if (v.DspDim) DrawDims(pic, model.Dims, v);

  // The legend along the right edge, band 1 at the bottom: the bar where
  // the picture's width puts it, moved left as far as its longest label
  // needs to end inside the picture.
  std::vector<std::string> labels;
  double widest = 0;
  for (int k = 1; k <= bands; ++k) {
    // This is the same formula as for the levels above, so each label states the upper limit of
    // its band.
    labels.push_back(basic::Trim(format::FormatSigDigits(tauMax * 1.05 / bands * k, model.CalcSettings.YukoKeta, 0)));
    // The widths are measured at the normal font size, in which the labels are printed; the
    // doubled size for the title comes later.
    widest = std::max(widest, pic.TextWidth(labels.back()));
  }
  const LegendPlace legend = PlaceLegend(v.WinRight, width, pic.WidthTwips(), widest);
  const double x1 = legend.barLeft, x2 = legend.barRight;
  // Clears a strip from just left of the bar to the right edge over the full height, so that the
  // drawing does not show behind the labels.
  Guarded([&] { pic.Line(x1 - 0.1, v.WinBottom, v.WinRight, v.WinTop, kWhite, platform::LineShape::FilledBox); });
  pic.SetForeColor(kBlack);
  const double span = v.WinTop - v.WinBottom;
  for (int k = 1; k <= bands; ++k) {
    // With a window 200 mm high and 10 bands, band 3 fills 40 to 60 mm above the bottom edge, and
    // its label is printed from its upper edge.
    const double lo = v.WinBottom + span * (k - 1) / bands, hi = v.WinBottom + span * k / bands;
    Guarded([&] { pic.Line(x1, lo, x2, hi, ContourBandColor(k, bands, v.DspRevColor), platform::LineShape::FilledBox); });
    PrintAt(pic, x2, hi, labels[static_cast<std::size_t>(k - 1)]);
  }
  // The old size must come back after the title: DrawDims derives its text positions from the
  // canvas's font size, and the legend measures its labels with it. A title that cannot be printed
  // is caught in PrintAt, so the restoring line still runs.
  const double size = pic.FontSize();
  pic.SetFontSize(size * 2);
  PrintAt(pic, v.WinLeft + kContourTitleAt * width, v.WinTop, kContourTitle);
  pic.SetFontSize(size);
}

// Tells whether the title belongs to the current picture. The conditions repeat the choices made
// in RedrawSectionPicture and DrawResultPicture and have to change together with them.
bool ShowsContourTitle(const SectionModel& model, PicturePage page, int shapeErrState) {
  return shapeErrState == 0 && page == PicturePage::Results && model.Result.Valid && model.ClcMethod != 1;
}

// Draws only the outline with its end dots, in light grey, without dimensions, texts or a refill
// of the point list.
void DrawShapePreview(platform::Canvas& pic, const SectionModel& model, SectionViewState& view) {
  ClearWhite(pic);
  pic.SetForeColor(kLightGrey);
  if (model.Shape.Empty()) return;
  if (!ApplyPicScale(pic, view, model.Shape.Extent)) return;
  DrawElements(pic, model.Shape, kLightGrey, true);
}

// Chooses the picture for the page. A nonzero error state brings up the outline picture on every
// page, so that mesh or results are not shown for a shape in error. The mesh picture takes only
// NodeDots from the options, and the result picture takes none.
void RedrawSectionPicture(platform::Canvas& pic, const SectionModel& model, SectionView& view, PicturePage page,
                          int shapeErrState, const ShapePictureOptions& options) {
  if (shapeErrState != 0 || page == PicturePage::Shape) {
    DrawShapePicture(pic, model, view, options);
    return;
  }
  if (page == PicturePage::Mesh) DrawMeshPicture(pic, model, view.ViewState, options.NodeDots);
  else DrawResultPicture(pic, model, view);
}

}  // namespace section

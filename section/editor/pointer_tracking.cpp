/*
 * Turns one pointer position into what the view shows next: a prompt, a snap point, a hit element
 * or a changed view. TrackPointer chooses a branch from the modes in the edit state, and the
 * branches write their finds into that state as well as into the outcome. Snap and hit values stay
 * in the edit state between calls, and a miss can leave the last snap coordinates in place. At the
 * end TrackPointer gathers the finds into one PointerFind.
 */
#include "section/editor/pointer_tracking.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "common/basic/format_pattern.h"
#include "common/basic/number_text.h"
#include "section/editor/element_hits.h"
#include "section/editor/mesh_edits.h"
#include "section/geometry/section_geometry.h"

namespace section {
namespace {

// What the tracking reads and leaves: the model (a dragged node moves in
// its mesh), the view with the edit state, and which points the pointer
// snaps to.
struct Tracked {
  SectionModel& model;
  SectionView& view;
  std::int16_t snapDisplay;  // 0 the snap lattice (its dots shown), 1 the outline's points
  const PointList& SnapTable() const { return snapDisplay == 0 ? view.SnapGrid : view.ShapePoints; }
};

double Dist(double x1, double y1, double x2, double y2) { return std::hypot(x2 - x1, y2 - y1); }
std::string Num(double v) { return basic::CStr(v); }

// The nearest of records 1..count, at (x, y) of record i given by at(i),
// when it lies nearer than reach; 0 when none (the first of equals wins).
template <class At>
int NearestWithin(int count, At at, double x, double y, double reach) {
  int best = 0;
  double bestD = 999999999;
  for (int i = 1; i <= count; ++i) {
    const auto [px, py] = at(i);
    const double d = Dist(px, py, x, y);
    if (d < bestD) bestD = d, best = i;
  }
  // The reach is tested once, on the winner: a record exactly at the reach is refused, and a count
  // of 0 gives 0.
  return best > 0 && reach > bestD ? best : 0;
}

// Without a snap point within PickTol nothing is written, so the outcome keeps its defaults and
// the boxes stay unchanged.
void Generation(Tracked& tr, double x, double y, const TypedCoordinates& boxes, TrackOutcome& out) {
  ShapeEditState& e = tr.view.Edit;
  const PointList& table = tr.SnapTable();
  const int hit = NearestPoint(table, x, y, tr.view.ViewState.PickTol);
  if (hit == 0) return;
  out.SnapFound = true;
  // Hits count from 1 and the point lists from 0, so hit 1 reads X[0], and 0 is free to mean no
  // hit.
  e.SnapX = table.X[hit - 1];
  e.SnapY = table.Y[hit - 1];
  const double sx = e.SnapX, sy = e.SnapY, ox = e.OriginX, oy = e.OriginY;
  // The absolute text counts from the origin, the relative one from the first pick. With origin
  // (10, 10), first pick (20, 30) and snap (50, 70) they read X=40, Y=60 and @X=30, @Y=40.
  const std::string absolute = "(X=" + Num(sx - ox) + ":Y=" + Num(sy - oy) + ")";
  const std::string relative = "(@X=" + Num(sx - e.PickX[1]) + ":@Y=" + Num(sy - e.PickY[1]) + ")";
  out.Boxes = boxes;
  out.BoxesChanged = true;
  const bool first = e.PickStep == 0;
  if (e.PickStep != 0 && e.PickStep != 1) {
    out.BoxesChanged = false;
    return;
  }
  if (e.GenKind == "C") {
    if (first) {
      out.Prompt = "作成する円の中心をピック" + absolute;
      out.Boxes.X0 = Num(sx - ox);
      out.Boxes.Y0 = Num(sy - oy);
    } else {
      // The radius is cut down to thousandths of a millimetre: a distance of 1.41421 gives 1.414.
      const double r = std::floor(Dist(e.PickX[1], e.PickY[1], sx, sy) * 1000) / 1000;
      out.Prompt = "作成する円の半径の位置をピック(R=" + Num(r) + ")";
      out.Boxes.X1 = Num(r);
      out.Boxes.Y1 = "0";
    }
    return;
  }
  const bool rect = e.GenKind == "R";
  if (first) {
    out.Prompt = std::string(rect ? "作成する矩形の点１をピック" : "作成する連続線の始点をピック") + absolute;
    out.Boxes.X0 = Num(sx - ox);
    out.Boxes.Y0 = Num(sy - oy);
    out.Boxes.X1.clear();
    out.Boxes.Y1.clear();
  } else {
    out.Prompt = std::string(rect ? "作成する矩形の点２をピック" : "連続線の終点をピック") + relative;
    out.Boxes.X1 = Num(sx - ox);
    out.Boxes.Y1 = Num(sy - oy);
  }
}

void Deletion(Tracked& tr, double x, double y, TrackOutcome& out) {
  ShapeEditState& e = tr.view.Edit;
  out.Prompt = "削除したい形状要素をピック";
  e.HitKind.clear();
  e.HitIndex = 0;
  const double t = 2 * tr.view.ViewState.PickTol;
  const ShapeElemTable& s = tr.model.Shape;
  auto take = [&](const char* kind, int i) {
    e.HitKind = kind;
    e.HitIndex = static_cast<std::int16_t>(i);
  };
  // Lines are tried before circles and circles before arcs, and the first hit ends all three
  // loops, so the lowest number in reach wins, not the nearest element.
  for (int i = 1; i <= s.LineCount && e.HitIndex == 0; ++i) {
    const ShapeLine& l = s.Lines[i];
    if (PickElemDist(l.x1, l.y1, l.x2, l.y2, x, y, t)) take("L", i);
  }
  for (int i = 1; i <= s.CircleCount && e.HitIndex == 0; ++i) {
    const ShapeCircle& c = s.Circles[i];
    if (CircleWithinReach(c.cx, c.cy, c.r, x, y, t)) take("C", i);
  }
  for (int i = 1; i <= s.ArcCount && e.HitIndex == 0; ++i) {
    if (ArcWithinReach(s.Arcs[i], x, y, t)) take("A", i);
  }
}

void Modification(Tracked& tr, double x, double y, TrackOutcome& out) {
  ShapeEditState& e = tr.view.Edit;
  const double tol = tr.view.ViewState.PickTol;
  if (e.ModKind == "ModR") {
    out.Prompt = "半径を変更したい円か円弧か、円弧にしたいエッジ部をピック";
    out.Radius = PickForRadius(tr.model, x, y, tol);
    e.HitKind = out.Radius.Kind;
    e.HitIndex = static_cast<std::int16_t>(out.Radius.Index);
  } else if (e.ModKind == "Trim") {
    out.Prompt = "トリムしたい線分か円、円弧をピック";
    out.Trim = PickForTrim(tr.model.Shape, x, y, tol);
    e.HitKind = out.Trim.Kind;
    e.HitIndex = static_cast<std::int16_t>(out.Trim.Index);
    // Only a line has a foot; for a circle or an arc the snap point keeps its last value.
    if (out.Trim.Kind == "L") {
      e.SnapX = out.Trim.FootX;
      e.SnapY = out.Trim.FootY;
    }
  } else if (e.ModKind == "K") {
    out.Prompt = "スナップの基点を指示";
    const PointList& table = tr.SnapTable();
    const int hit = NearestPoint(table, x, y, tol);
    e.HitIndex = static_cast<std::int16_t>(hit);
    if (hit > 0) {
      out.SnapFound = true;
      e.SnapX = table.X[hit - 1];
      e.SnapY = table.Y[hit - 1];
      out.Prompt += "(X=" + Num(e.SnapX) + ":Y=" + Num(e.SnapY) + ")";
    }
  } else if (e.ModKind == "STRETCH") {
    // -1 says that no search was made at this step, 0 that a search found nothing.
    e.SnapHit = -1;
    static const char* const kStretchPrompts[] = {"ストレッチ範囲の１点目をピック", "ストレッチ範囲の２点目をピック",
                                                  "ストレッチ基準点をピック"};
    if (e.PickStep <= 2) out.Prompt = kStretchPrompts[std::max<int>(0, e.PickStep)];
    if (e.PickStep < 2) return;
    // The first grid point within reach, not the nearest.
    e.SnapHit = 0;
    // The stretch snaps to the lattice whichever table snapDisplay selects.
    for (int i = 1; i <= tr.view.SnapGrid.Count(); ++i) {
      if (Dist(tr.view.SnapGrid.X[i - 1], tr.view.SnapGrid.Y[i - 1], x, y) < tol) {
        e.SnapHit = static_cast<std::int16_t>(i);
        e.SnapX = tr.view.SnapGrid.X[i - 1];
        e.SnapY = tr.view.SnapGrid.Y[i - 1];
        out.SnapFound = true;
        break;
      }
    }
    if (e.PickStep != 3) return;
    out.Prompt.clear();
    if (!out.SnapFound) return;
    const double sx = e.SnapX, sy = e.SnapY, bx = e.PickX[3], by = e.PickY[3];
    // The larger offset decides the direction, and equal offsets go horizontal. From base (10, 10)
    // to snap (13, 30) the offsets are 3 and 20, so SnapX returns to 10 and the prompt shows
    // @Y=20.
    if (tr.view.ViewState.StretchOrtho) {
      if (std::fabs(by - sy) > std::fabs(bx - sx)) {
        e.SnapX = bx;
        out.Prompt = "垂直ストレッチ点をピック(@Y=" + Num(sy - by) + ")";
      } else {
        e.SnapY = by;
        out.Prompt = "水平ストレッチ点をピック(@X=" + Num(sx - bx) + ")";
      }
    } else {
      out.Prompt = "ストレッチ点をピック(@X=" + Num(sx - bx) + ":@Y=" + Num(sy - by) + ")";
    }
  }
}

void GridAndMesh(Tracked& tr, int button, double x, double y, TrackOutcome& out) {
  ShapeEditState& e = tr.view.Edit;
  const SectionMesh& m = tr.model.Mesh;
  const double tol = tr.view.ViewState.PickTol;
  const std::string& kind = e.MeshEditKind;
  if ((kind == "GridDel" || kind == "GridMove") && button == 0) {
    e.HitGridLine = 0;
    int bestX = 0, bestY = 0;
    double dx = 99999999999, dy = 99999999999;
    for (int i = 1; i < m.GridNX; ++i) {
      const double d = std::fabs(x - m.GridX[i] / kIntScale);
      if (d < dx) dx = d, bestX = i;
    }
    for (int i = 1; i < m.GridNY; ++i) {
      const double d = std::fabs(y - m.GridY[i] / kIntScale);
      if (d < dy) dy = d, bestY = i;
    }
    // Only the nearer axis can be hit, and a tie goes to the horizontal line. Without inner lines
    // both distances keep their start value and bestY stays 0, which must not become a hit when
    // the tolerance is large.
    if (dx >= dy) {
      if (10 * tol > dy && bestY > 0) e.HitGridLine = static_cast<std::int16_t>(bestY), e.HitAxis = "Y";
    } else if (10 * tol > dx && bestX > 0) {
      e.HitGridLine = static_cast<std::int16_t>(bestX), e.HitAxis = "X";
    }
    return;
  }
  if (kind == "ReMesh" && button == 0) {
    out.Prompt = "リメッシュしたい要素をピック";
    const int best = NearestWithin(
        m.ElemCnt, [&m](int i) { return std::pair{m.Elems[i].cx / kIntScale, m.Elems[i].cy / kIntScale}; }, x, y,
        10 * tol);
    // HitGridLine carries the element number here, which RefineElement reads. On a miss it becomes
    // 0, so the points left from an earlier RefinePick cannot be committed.
    e.HitGridLine = static_cast<std::int16_t>(best);
    if (best > 0) RefinePick(e, m, best, x, y);
    return;
  }
  // HitAxis carries the verdict on the dragged node's elements here, not an axis.
  if (kind == "NodeMove" && button == 1 && e.Drag.Node > 0) {
    // The node follows the pointer while the button is held.
    e.HitAxis = MoveDraggedNode(tr.model, e.Drag, x, y) ? "OK" : "NG";
    return;
  }
  if (kind == "NodeMove" && button == 0) {
    out.Prompt = "移動したい節点をピック";
    e.HitGridLine = static_cast<std::int16_t>(NearestWithin(
        m.NodeCnt, [&m](int i) { return std::pair{m.Nodes[i].x / kIntScale, m.Nodes[i].y / kIntScale}; }, x, y,
        10 * tol));
  }
}

// The solver node of the last finite-element run nearest to the pointer,
// within ten mark units at the view's zoom.
void ResultProbe(const Tracked& tr, double x, double y, TrackOutcome& out) {
  const TorsionTables& t = tr.model.Tors;
  const double reach = 10 * tr.model.Shape.Extent.Scale / 100 * tr.view.ViewState.ViewZoom;
  const int best = NearestWithin(
      t.TorsNodeCnt, [&t](int j) { return std::pair{t.TorsNodeX[j], t.TorsNodeY[j]}; }, x, y, reach);
  if (best == 0) return;
  out.ProbeNode = best;
  out.Prompt = "節点=" + std::to_string(best) + ":τ=" + basic::Format(t.TorsTau[best], "0.000000");
}

void Dimension(Tracked& tr, double x, double y, TrackOutcome& out) {
  ShapeEditState& e = tr.view.Edit;
  const double tol = tr.view.ViewState.PickTol;
  // Deletion comes before the test for a full table, so that dimensions can still be removed once
  // the limit is reached.
  if (e.DimMode == 6) {
    out.Prompt = "削除したい寸法線を指示";
    e.SnapHit = -1;
    for (int t = 1; t <= tr.model.Dims.DimCount; ++t) {
      const DimLine& d = tr.model.Dims.Rows[t];
      bool hit = false;
      if (d.kind == "L") {
        hit = PickElemDist(d.x3, d.y3, d.x4, d.y4, x, y, tol);
      } else if (d.kind == "A") {
        double s = geometry::GetAngleXY2(d.x2 - d.x1, d.y2 - d.y1), en = geometry::GetAngleXY2(d.x3 - d.x1, d.y3 - d.y1);
        if (s < 0) s += 360;
        if (en < 0) en += 360;
        if (en < s) en += 360;
        double a = geometry::GetAngleXY2(x - d.x1, y - d.y1);
        if (a < 0) a += 360;
        hit = s <= a && a <= en && std::fabs(Dist(d.x1, d.y1, x, y) - Dist(d.x1, d.y1, d.x2, d.y2)) < tol;
      }
      if (hit) {
        e.SnapHit = static_cast<std::int16_t>(t);
        break;
      }
    }
    return;
  }
  if (tr.model.Dims.Full()) {
    out.Prompt = kDimLimitMessage;
    return;
  }
  // Rows stand for DimMode 2 to 5 and columns for PickStep 0 to 3; the first three kinds end after
  // three picks, so their fourth text is empty.
  static const char* const kPrompts[4][4] = {
      {"長さ寸法：１点目を指示", "長さ寸法：２点目を指示", "水平寸法：引出点を指示", ""},
      {"長さ寸法：１点目を指示", "長さ寸法：２点目を指示", "垂直寸法：引出点を指示", ""},
      {"平行寸法：１点目を指示", "平行寸法：２点目を指示", "平行寸法：引出点を指示", ""},
      {"角度寸法：頂点を指示", "角度寸法：１点目を指示", "角度寸法：２点目を指示", "角度寸法：引出点を指示"}};
  // Snapping: the outline's points, then the ends of the dimension lines.
  e.SnapHit = -1;
  // Starting at the tolerance makes one comparison serve both as reach and as nearest test. It is
  // strict, so an outline point wins over a dimension end at the same distance.
  double best = tol;
  auto consider = [&](double px, double py, int index) {
    const double d = Dist(px, py, x, y);
    if (best > d) {
      best = d;
      e.SnapX = px;
      e.SnapY = py;
      e.SnapHit = static_cast<std::int16_t>(index);
    }
  };
  for (int i = 1; i <= tr.view.ShapePoints.Count(); ++i) consider(tr.view.ShapePoints.X[i - 1], tr.view.ShapePoints.Y[i - 1], i);
  for (int t = 1; t <= tr.model.Dims.DimCount; ++t) {
    const DimLine& d = tr.model.Dims.Rows[t];
    if (d.kind == "L") {
      consider(d.x3, d.y3, t), consider(d.x4, d.y4, t);
    } else if (d.kind == "A") {
      consider(d.x2, d.y2, t), consider(d.x3, d.y3, t);
    }
  }
  out.SnapFound = e.SnapHit >= 1;
  // The step that places the leader: an angle has three points before it, the other kinds two.
  const int placing = e.DimMode == 5 ? 3 : 2;
  if (e.PickStep == placing) TrackDimension(e, x, y);  // may turn a length dimension or step back an angle
  // The prompt is chosen after TrackDimension because that call can change the mode and the step;
  // the range test keeps both inside kPrompts.
  if (e.DimMode >= 2 && e.DimMode <= 5 && e.PickStep >= 0 && e.PickStep <= 3) out.Prompt = kPrompts[e.DimMode - 2][e.PickStep];
}

void ViewBranch(Tracked& tr, int button, double x, double y, TrackOutcome& out) {
  ShapeEditState& e = tr.view.Edit;
  SectionViewState& v = tr.view.ViewState;
  const double unit = tr.model.Shape.Extent.Scale / 100;
  auto pan = [&] {
    v.ViewOffsetX -= (x - e.PickX[0]) / 80 / unit;
    v.ViewOffsetY -= (y - e.PickY[0]) / 80 / unit;
    out.ViewChanged = true;
  };
  if (button == 1 && v.ZoomMode == 0 && e.AnchorSet) {
    if (e.ImgMode == 1) {
      pan();
    } else if (e.ImgMode == 2) {
      // Zoom moves the anchor along, so each call adds only the newest step: with Scale 100, a
      // rise of 8 lowers the zoom by 8 / 80 = 0.1.
      v.ViewZoom -= (y - e.PickY[0]) / 80 / unit;
      e.PickY[0] = y;
      // The floor keeps the zoom from reaching zero or turning negative.
      if (v.ViewZoom < 0.01) v.ViewZoom = 0.01;
      out.ViewChanged = true;
    }
  }
  if (button == 4 && e.AnchorSet) pan();
  // Button 4 leaves the anchor alone, so a pan with it is measured from the last position tracked
  // before.
  if (button != 4 && e.MeshEditKind.empty() && e.ModKind.empty() && e.DimMode == 0 && e.ImgMode == 0) {
    e.PickX[0] = x;
    e.PickY[0] = y;
  }
}

}  // namespace

// A point exactly at tol is not taken, and of equally near points the first wins.
int NearestPoint(const PointList& points, double x, double y, double tol) {
  int found = 0;
  double best = tol;
  for (int i = 1; i <= points.Count(); ++i) {
    const double d = Dist(points.X[i - 1], points.Y[i - 1], x, y);
    if (best > d) {
      best = d;
      found = i;
    }
  }
  return found;
}

TrackOutcome TrackPointer(SectionModel& model, SectionView& view, std::int16_t snapDisplay, int button, double x,
                          double y, const TypedCoordinates& boxes, bool onResultPage) {
  Tracked tr{model, view, snapDisplay};
  TrackOutcome out;
  ShapeEditState& e = tr.view.Edit;
  const ShapeExtent& ext = tr.model.Shape.Extent;
  const bool hasShape = ext.XMax > ext.XMin || ext.YMax > ext.YMin;
  // A Scale that is not above zero, NaN included, counts as editing, which keeps ViewBranch from
  // dividing by it.
  const bool edit = !e.GenKind.empty() || !e.MeshEditKind.empty() || !e.ModKind.empty() || !(ext.Scale / 100 > 0) ||
                    e.DimMode != 0;
  if (!edit) {
    ViewBranch(tr, button, x, y, out);
    // On the calculation's pages the probe also answers while no mode is on.
    if (onResultPage && tr.model.Result.Valid && button == 0) ResultProbe(tr, x, y, out);
  } else if (!e.GenKind.empty() && hasShape) {
    if (e.GenKind == "D") {
      Deletion(tr, x, y, out);
    } else {
      Generation(tr, x, y, boxes, out);
    }
    // The raw pointer position is kept in slot 0; the picks themselves use slots from 1.
    if (e.HitIndex == 0 && (e.GenKind == "D" || out.SnapFound)) {
      e.PickX[0] = x;
      e.PickY[0] = y;
    }
  } else if (e.DimMode < 1 && !e.ModKind.empty()) {
    Modification(tr, x, y, out);
  } else if (e.DimMode < 1) {
    GridAndMesh(tr, button, x, y, out);
    if (onResultPage && tr.model.Result.Valid && button == 0) ResultProbe(tr, x, y, out);
  } else {
    Dimension(tr, x, y, out);
  }
  out.Find = PointerFind{e.SnapHit, e.SnapX, e.SnapY, e.HitKind, e.HitIndex, out.Radius, out.Trim};
  // Generation does not write e.SnapHit, so the value could be from another mode; the find is
  // taken from this call's snap instead.
  if (!e.GenKind.empty() && e.GenKind != "D") out.Find.SnapHit = out.SnapFound ? 1 : 0;
  return out;
}

}  // namespace section

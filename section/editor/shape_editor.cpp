/*
 * Turns presses, releases and Esc into edits, with all progress kept in the view's ShapeEditState:
 * the mode fields tell which operation runs, PickStep how far its picks have come, PickX and PickY
 * where they lie. MouseDown tests the modes in a fixed order and hands the click to the helper of
 * the first that is on; MouseUp commits grid and mesh edits and the view drags begun by a press.
 * Slot 0 of the picks serves both as the anchor of a view drag and as the first dimension point,
 * while generation and stretch start at slot 1. Outline changes committed here are bracketed by
 * RecordOutlineStep before and OutlineEdited after.
 */
#include "section/editor/shape_editor.h"

#include <cmath>

#include "common/drawing/view_history.h"
#include "common/geometry/plane_geometry.h"
#include "common/geometry/space_geometry.h"
#include "section/editor/mesh_edits.h"

namespace section {
namespace {

double Dist(double x1, double y1, double x2, double y2) { return geometry::Dist3(x1, y1, 0, x2, y2, 0); }

// Called at the start of a drag, before the view moves, so that the history holds the view to
// return to.
void PushZoomHist(SectionViewState& v) {
  drawing::ViewRirekiEntry e;
  e.PanX = v.ViewOffsetX;
  e.PanY = v.ViewOffsetY;
  e.Zoom = v.ViewZoom;
  drawing::Push_View_Rireki(v.ZoomHistory, e);
}

void EndEveryMode(ShapeEditState& edit, ClickOutcome& out) {
  SetEditMode(edit, "ALL");
  out.ModeEnded = true;
}

// The order of a and b does not matter, and a value on either end does not count as between.
bool BetweenStrict(double v, double a, double b) { return (a < v && v < b) || (b < v && v < a); }

void GenerationPick(SectionModel& model, ShapeEditState& e, EditRecorder& record, const PointerFind& find,
                    const EditorSteps& steps, ClickOutcome& out) {
  if (e.GenKind == "D") {
    if (find.HitIndex < 1) return;
    ElemKind kind;
    if (find.HitKind == "L") {
      kind = ElemKind::Line;
    } else if (find.HitKind == "A") {
      kind = ElemKind::Arc;
    } else if (find.HitKind == "C") {
      kind = ElemKind::Circle;
    } else {
      return;
    }
    // The index comes from an earlier pointer move, so it is checked against the table as it
    // stands now before a step is recorded.
    if (find.HitIndex > model.Shape.Count(kind)) return;
    record.RecordOutlineStep();
    model.Shape.Delete(kind, find.HitIndex);
    OutlineEdited(model, record, steps);
    out.ShapeChanged = true;
    return;
  }
  if (model.Shape.TotalCount() > kShapeGenLimit) {
    e.PickStep = 0;
    out.Message = "これ以上の図形は作成できません";
    return;
  }
  if (e.PickStep == 0) {
    e.PickX[1] = find.SnapX;
    e.PickY[1] = find.SnapY;
    e.PickStep = 1;
    return;
  }
  // A second pick on the first would give an element without size; it is ignored and the sequence
  // goes on waiting.
  if (Dist(e.PickX[1], e.PickY[1], find.SnapX, find.SnapY) == 0) return;
  out.Generation = BtnElemGen(model, e, record, BoxesOfPicks(e, e.PickX[1], e.PickY[1], find.SnapX, find.SnapY), steps);
  out.ShapeChanged = out.Generation.Made;
  out.Message = out.Generation.Refusal;
  // Only a refusal resets the step here. After a success the step stays as BtnElemGen left it,
  // which lets a polyline run on from its last end.
  if (!out.Generation.Made) e.PickStep = 0;
}

void DimensionPick(DimTable& dims, ShapeEditState& e, EditRecorder& record, double x, double y,
                   const PointerFind& find, ClickOutcome& out) {
  if (e.DimMode == 6) {
    // In this mode SnapHit is a row of the dimension table, not a snap point.
    if (find.SnapHit >= 1 && find.SnapHit <= dims.DimCount) {
      record.RecordDimStep();
      dims.Delete(find.SnapHit);
      record.MarkDataChanged();
      out.DimsChanged = true;
      out.DimDeleteEmptied = dims.DimCount == 0;
    }
    return;
  }
  if (e.DimMode < 2 || e.DimMode > 5) return;
  if (dims.Full()) {
    // No further dimension fits: the sequence starts again rather than
    // running on past its pick list.
    e.PickStep = 0;
    out.Message = kDimLimitMessage;
    return;
  }
  const int n = e.PickStep;
  // Number of the pick that places the dimension: the fourth for an angle (vertex and two legs
  // come first), the third for the others.
  const int placing = e.DimMode == 5 ? 3 : 2;
  if (n > placing) {
    e.PickStep = 0;
    return;
  }
  // The measured points must come from the tracking's snap; only the placing pick may fall on the
  // bare pointer.
  if (find.SnapHit >= 0) {
    e.PickX[n] = find.SnapX;
    e.PickY[n] = find.SnapY;
  } else if (n == placing) {
    e.PickX[n] = x;
    e.PickY[n] = y;
  } else {
    return;
  }
  // Advanced before TrackDimension is called, because that sets the step back to 2 when the legs
  // coincide and its value must stand.
  e.PickStep = static_cast<std::int16_t>(n + 1);
  if (n != placing) return;
  if (!TrackDimension(e, x, y)) return;  // the legs coincide: the second one again
  DimLine d;
  if (e.DimMode == 5) {
    // An angle's row holds the vertex, the two leg points and the text place, with the sweep from
    // work X 5 as its text.
    d = DimLine{e.DimWorkX[0], e.DimWorkY[0], e.DimWorkX[1], e.DimWorkY[1], e.DimWorkX[2], e.DimWorkY[2],
                e.DimWorkX[6], e.DimWorkY[6], "A", DimValueText(e.DimWorkX[5])};
  } else {
    // The value is measured between the feet on the dimension line, so a horizontal dimension
    // gives the horizontal distance and not the distance of the picks.
    d = DimLine{e.DimWorkX[0], e.DimWorkY[0], e.DimWorkX[1], e.DimWorkY[1], e.DimWorkX[4], e.DimWorkY[4],
                e.DimWorkX[5], e.DimWorkY[5], "L",
                DimValueText(Dist(e.DimWorkX[4], e.DimWorkY[4], e.DimWorkX[5], e.DimWorkY[5]))};
  }
  record.RecordDimStep();
  dims.Add(d);
  record.MarkDataChanged();
  out.DimsChanged = true;
  e.PickStep = 0;
}

void StretchPick(SectionModel& model, SectionView& view, EditRecorder& record, double x, double y,
                 const PointerFind& find, const EditorSteps& steps, ClickOutcome& out) {
  ShapeEditState& e = view.Edit;
  switch (e.PickStep) {
    case 0:
      e.PickX[1] = x;
      e.PickY[1] = y;
      e.PickStep = 1;
      return;
    case 1:
      // The second corner must open the window in both directions; otherwise the click is ignored
      // and the first corner stays.
      if (std::fabs(x - e.PickX[1]) > 0.01 && std::fabs(y - e.PickY[1]) > 0.01) {
        e.PickX[2] = x;
        e.PickY[2] = y;
        e.PickStep = 2;
      }
      return;
    case 2:
      if (find.SnapHit > 0) {
        e.PickX[3] = find.SnapX;
        e.PickY[3] = find.SnapY;
        e.PickStep = 3;
      }
      return;
    default: {
      if (find.SnapHit <= 0) return;
      double tx = find.SnapX, ty = find.SnapY;
      // Orthogonal stretch keeps the larger part of the move: from (0, 0) a target of (30, 8)
      // becomes (30, 0). Equal parts go horizontal.
      if (view.ViewState.StretchOrtho) {
        if (std::fabs(ty - e.PickY[3]) <= std::fabs(tx - e.PickX[3])) {
          ty = e.PickY[3];
        } else {
          tx = e.PickX[3];
        }
      }
      // Tested after the orthogonal correction, so a move that it shrinks to nothing leaves no
      // undo step, and the target can be picked again.
      if (Dist(tx, ty, e.PickX[3], e.PickY[3]) <= 0.01) return;
      e.PickX[4] = tx;
      e.PickY[4] = ty;
      record.RecordOutlineStep();
      StretchInWindow(model, e);
      OutlineEdited(model, record, steps);
      out.ShapeChanged = true;
      // Reported whenever dimensions exist, whether or not one of them lay in the window.
      out.DimsChanged = model.Dims.DimCount > 0;
      e.PickStep = 0;
    }
  }
}

}  // namespace

bool TrackDimension(ShapeEditState& e, double x, double y) {
  auto& wx = e.DimWorkX;
  auto& wy = e.DimWorkY;
  if (e.DimMode == 5) {
    wx[0] = e.PickX[0], wy[0] = e.PickY[0];
    wx[1] = e.PickX[1], wy[1] = e.PickY[1];
    wx[2] = e.PickX[2], wy[2] = e.PickY[2];
    const double r = Dist(wx[0], wy[0], x, y);
    // Both angles are taken from the picked leg points before those work points are overwritten
    // with the points at the pointer's distance.
    const double a1 = geometry::GetAngleXY2(wx[1] - wx[0], wy[1] - wy[0]);
    const double a2 = geometry::GetAngleXY2(wx[2] - wx[0], wy[2] - wy[0]);
    wx[3] = a1;
    wx[4] = a2;
    double sweep = a2 - a1;
    // Keeps the sweep running from the first leg to the second: legs at 350 and 20 give -330,
    // which becomes 30, and the text goes to 365, the same direction as 5.
    if (sweep < 0) sweep += 360;
    wx[5] = sweep;
    if (std::fabs(sweep) < 0.0001) {
      e.PickStep = 2;
      return false;
    }
    wx[1] = wx[0] + r * geometry::CosDeg(a1), wy[1] = wy[0] + r * geometry::SinDeg(a1);
    wx[2] = wx[0] + r * geometry::CosDeg(a2), wy[2] = wy[0] + r * geometry::SinDeg(a2);
    wx[6] = wx[0] + r * geometry::CosDeg(a1 + sweep / 2), wy[6] = wy[0] + r * geometry::SinDeg(a1 + sweep / 2);
    return true;
  }
  wx[0] = e.PickX[0], wy[0] = e.PickY[0];
  wx[1] = e.PickX[1], wy[1] = e.PickY[1];
  wx[2] = x, wy[2] = y;
  double dir = 0;
  if (e.DimMode == 2 || e.DimMode == 3) {
    // For picks (0, 0) and (100, 40), a pointer at (120, 20) lies between them in height only and
    // gives a vertical dimension of 40; one at (50, 60) lies between them in width and gives a
    // horizontal one of 100. Where both hold, the later test wins and it is horizontal; where
    // neither holds, the mode of the last move stays.
    if (BetweenStrict(wy[2], wy[0], wy[1])) e.DimMode = 3;
    if (BetweenStrict(wx[2], wx[0], wx[1])) e.DimMode = 2;
    dir = e.DimMode == 2 ? 0 : 90;
  } else {
    dir = geometry::GetAngleXY2(wx[1] - wx[0], wy[1] - wy[0]);
  }
  // The second point only gives the dimension line its direction; the 100 has no effect on the
  // feet dropped onto it.
  wx[3] = x + 100 * geometry::CosDeg(dir), wy[3] = y + 100 * geometry::SinDeg(dir);
  const geometry::Vec3 f0 = geometry::PerpFoot3(wx[2], wy[2], 0, wx[3], wy[3], 0, wx[0], wy[0], 0);
  const geometry::Vec3 f1 = geometry::PerpFoot3(wx[2], wy[2], 0, wx[3], wy[3], 0, wx[1], wy[1], 0);
  wx[4] = f0.x, wy[4] = f0.y;
  wx[5] = f1.x, wy[5] = f1.y;
  return true;
}

void StretchInWindow(SectionModel& model, const ShapeEditState& e) {
  // The window may have been drawn from any corner, and points on its edge count as inside.
  const double xlo = std::fmin(e.PickX[1], e.PickX[2]), xhi = std::fmax(e.PickX[1], e.PickX[2]);
  const double ylo = std::fmin(e.PickY[1], e.PickY[2]), yhi = std::fmax(e.PickY[1], e.PickY[2]);
  const double dx = e.PickX[4] - e.PickX[3], dy = e.PickY[4] - e.PickY[3];
  auto inside = [&](double x, double y) { return xlo <= x && x <= xhi && ylo <= y && y <= yhi; };
  auto move = [&](double& x, double& y) {
    x += dx;
    y += dy;
  };
  ShapeElemTable& s = model.Shape;
  for (int i = 1; i <= s.LineCount; ++i) {
    ShapeLine& l = s.Lines[i];
    if (inside(l.x1, l.y1)) move(l.x1, l.y1);
    if (inside(l.x2, l.y2)) move(l.x2, l.y2);
  }
  for (int i = 1; i <= s.ArcCount; ++i) {
    ShapeArc& a = s.Arcs[i];
    // An arc with only some of its points inside stays where it is, since moving one alone would
    // break the agreement of centre, radius and ends.
    if (inside(a.x1, a.y1) && inside(a.x2, a.y2) && inside(a.cx, a.cy)) {
      move(a.x1, a.y1);
      move(a.x2, a.y2);
      move(a.cx, a.cy);
    }
  }
  for (int i = 1; i <= s.CircleCount; ++i) {
    ShapeCircle& c = s.Circles[i];
    if (inside(c.cx, c.cy)) move(c.cx, c.cy);
  }
  for (int t = 1; t <= model.Dims.DimCount; ++t) {
    DimLine& d = model.Dims.Rows[t];
    if (inside(d.x1, d.y1)) {
      move(d.x1, d.y1);
      // The end of the dimension line follows its point only along directions in which the line
      // extends. On a horizontal dimension from 0 to 100, moving the second point by (20, 5) takes
      // that end to 120 at the same height, and the text becomes 120.
      if (d.x3 != d.x4) d.x3 += dx;
      if (d.y3 != d.y4) d.y3 += dy;
    }
    if (inside(d.x2, d.y2)) {
      move(d.x2, d.y2);
      if (d.x3 != d.x4) d.x4 += dx;
      if (d.y3 != d.y4) d.y4 += dy;
    }
    if (d.kind == "L") d.text = DimValueText(Dist(d.x3, d.y3, d.x4, d.y4));
  }
}

ClickOutcome MouseDown(SectionModel& model, SectionView& view, EditRecorder& record, MouseButton button, double x,
                       double y, const PointerFind& find, const EditorSteps& steps) {
  ClickOutcome out;
  ShapeEditState& e = view.Edit;
  // The start of a pan or zoom drag: the anchor is set apart from its
  // place, so a drag that starts on an axis is a drag like any other.
  if (e.MeshEditKind.empty() && e.ModKind.empty() && e.ImgMode != 0) {
    e.AnchorSet = false;
    // The history entry is made at the press because the release already changes the view.
    PushZoomHist(view.ViewState);
    if (button == MouseButton::Right) {
      e.ImgMode = 0;
      out.ModeEnded = true;
      return out;
    }
    e.PickX[0] = x;
    e.PickY[0] = y;
    e.AnchorSet = true;
  }
  if (button == MouseButton::Middle) {
    PushZoomHist(view.ViewState);
    e.PickX[0] = x;
    e.PickY[0] = y;
    e.AnchorSet = true;
  }
  if (button == MouseButton::Right && (e.MeshEditKind == "ReMesh" || e.MeshEditKind == "NodeMove")) {
    // Mesh editing ends (its release option): the mesh is shown again.
    e.MeshEditKind.clear();
    out.ModeEnded = true;
    return out;
  }
  if (e.ModKind == "K") {
    e.OriginX = find.SnapX;
    e.OriginY = find.SnapY;
    // Setting the base point is a single pick: the mode is over at once, and the next press is
    // handled as usual.
    e.ModKind.clear();
    out.BasePointSet = true;
    return out;
  }
  // From here on a running mode uses up the click: generation comes before dimensions, dimensions
  // before modifications, and the grid and mesh cases below are reached only when none of them is
  // on.
  if (!e.GenKind.empty()) {
    if (button == MouseButton::Right) {
      EndEveryMode(e, out);
    } else if (button == MouseButton::Left) {
      GenerationPick(model, e, record, find, steps, out);
    }
    return out;
  }
  if (e.DimMode >= 1) {
    if (button == MouseButton::Right) {
      EndEveryMode(e, out);
    } else {
      DimensionPick(model.Dims, e, record, x, y, find, out);
    }
    return out;
  }
  if (!e.ModKind.empty()) {
    if (button == MouseButton::Right) {
      EndEveryMode(e, out);
    } else if (e.ModKind == "STRETCH") {
      StretchPick(model, view, record, x, y, find, steps, out);
    } else if (e.ModKind == "ModR" && find.Radius.Index > 0) {
      // The pick found by the last pointer move is used as it stands; an index of 0 means nothing
      // was within reach and the click does nothing.
      out.ShapeChanged = ChangeRadius(model, record, find.Radius, steps.AskRadius, steps);
    } else if (e.ModKind == "Trim" && find.Trim.Index > 0) {
      out.ShapeChanged = TrimElement(model, record, find.Trim, steps);
    }
    return out;
  }
  if (button == MouseButton::Right && e.MeshEditKind == "GridMove") {
    // Grid editing ends (its release option): the mesh is discarded.
    e.MeshEditKind.clear();
    model.Mesh.DiscardMesh();
    // The result rests on the mesh just discarded, so it must not be shown as current.
    model.Result.Valid = false;
    out.ModeEnded = true;
  } else if (button == MouseButton::Left && e.MeshEditKind == "NodeMove" && e.HitGridLine > 0) {
    // In node move mode HitGridLine carries a node number, not a grid line.
    BeginNodeDrag(model.Mesh, e.Drag, record, e.HitGridLine);
  }
  return out;
}

ClickOutcome MouseUp(SectionModel& model, SectionView& view, EditRecorder& record, MouseButton button, double x,
                     double y) {
  ClickOutcome out;
  ShapeEditState& e = view.Edit;
  SectionViewState& v = view.ViewState;
  if (button == MouseButton::Left && e.HitGridLine >= 1) {
    const GridAxis axis = e.HitAxis == "X" ? GridAxis::X : GridAxis::Y;
    if (e.MeshEditKind == "GridMove") {
      // A line of the X axis takes the pointer's x as its new place, one of the Y axis its y.
      out.ShapeChanged = MoveGridLine(model, record, axis, e.HitGridLine, axis == GridAxis::X ? x : y);
    } else if (e.MeshEditKind == "GridDel") {
      out.ShapeChanged = DeleteGridLine(model, record, axis, e.HitGridLine);
    } else if (e.MeshEditKind == "ReMesh") {
      out.ShapeChanged = RefineElement(model, e, record);
    }
  }
  // Depends on the drag begun at the press, not on what lies under the pointer now.
  if (button == MouseButton::Left && e.MeshEditKind == "NodeMove" && e.Drag.Node > 0) {
    EndNodeDrag(model, e.Drag, record);
    out.ShapeChanged = true;
  }
  const double h = model.Shape.Extent.Scale;
  // Only click mode moves the view at the release, and only with an anchor from a press. The scale
  // is a divisor below and must be above zero.
  if (v.ZoomMode != 1 || !(h > 0) || !e.AnchorSet || (e.ImgMode != 1 && e.ImgMode != 2)) return out;
  // Used up even if the box proves too small, so that a later release cannot reuse it.
  e.AnchorSet = false;
  const double ax = e.PickX[0], ay = e.PickY[0];
  if (e.ImgMode == 1) {
    // The offset is in mm divided by the scale: an anchor at x = 100 released at 80 with a scale
    // of 10 adds 2.
    v.ViewOffsetX += (ax - x) / h;
    v.ViewOffsetY += (ay - y) / h;
    out.ViewChanged = true;
    return out;
  }
  const double width = v.WinRight - v.WinLeft, height = v.WinBottom - v.WinTop;
  if (width == 0 || height == 0) return out;
  const double rx = std::fabs((ax - x) / width), ry = std::fabs((ay - y) / height);
  // A box of 3 percent of the window or less in either direction is taken for a click and changes
  // nothing.
  if (rx <= 0.03 || ry <= 0.03) return out;
  // Brings the middle of the box to the middle of the window.
  v.ViewOffsetX += ((x + ax) / 2 - (v.WinLeft + v.WinRight) / 2) / h;
  v.ViewOffsetY += ((y + ay) / 2 - (v.WinTop + v.WinBottom) / 2) / h;
  const bool alongX = std::fabs(ay - y) < std::fabs(ax - x);
  const double box = alongX ? std::fabs(ax - x) : std::fabs(ay - y);
  const double side = alongX ? std::fabs(width) : std::fabs(height);
  const bool zoomIn = static_cast<float>(ax) < static_cast<float>(x);
  // The drag direction chooses the factor: a box 100 wide in a window 400 wide multiplies ViewZoom
  // by 0.25 when drawn left to right and by 4 when drawn right to left.
  v.ViewZoom *= std::fabs(zoomIn ? box / side : side / box);
  out.ViewChanged = true;
  return out;
}

ClickOutcome KeyEscape(ShapeEditState& e) {
  ClickOutcome out;
  if (e.PickStep >= 1) {
    // The coordinates of the pick taken back stay in their slot and are overwritten by the next
    // pick.
    --e.PickStep;
    return out;
  }
  if (e.DimMode > 0 || !e.ModKind.empty()) EndEveryMode(e, out);
  return out;
}

}  // namespace section

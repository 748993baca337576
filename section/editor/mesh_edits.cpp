/*
 * Changes the section's grid and mesh in place for the edits made with the pointer. A refinement
 * takes two steps: RefinePick leaves the split in the edit state, and RefineElement turns that
 * split into nodes and elements. A node drag runs through Begin, Move and End, which share one
 * NodeDrag. Each edit records its undo step before it touches the mesh, and once it is kept it
 * invalidates the result and marks the data changed; a grid edit also discards the mesh.
 */
#include "section/editor/mesh_edits.h"

#include <algorithm>
#include <cmath>

#include "common/geometry/plane_geometry.h"
#include "section/geometry/section_geometry.h"

namespace section {
namespace {

constexpr int kRefineNodeLimit = kMaxMeshNodes - 5;  // 7995
constexpr int kRefineElemLimit = kMaxMeshElems - 5;  // 2995

// Casting a double beyond the 32-bit range is undefined, so the value is clamped first: 3e9
// becomes 2147483647.
std::int32_t Whole(double internal) {
  const double v = std::nearbyint(internal);
  return static_cast<std::int32_t>(std::clamp(v, -2147483647.0, 2147483647.0));
}

double Mm(std::int32_t internal) { return internal / kIntScale; }

bool IsCorner(const SectionMesh& m, std::int32_t n) { return n >= 1 && n <= m.BndNodeCnt; }

basic::BoundedTable<std::int32_t, kMaxGridIndex>& Lines(SectionMesh& m, GridAxis axis) {
  return axis == GridAxis::X ? m.GridX : m.GridY;
}
std::int32_t& Count(SectionMesh& m, GridAxis axis) { return axis == GridAxis::X ? m.GridNX : m.GridNY; }

}  // namespace

void RefinePick(ShapeEditState& edit, const SectionMesh& mesh, int e, double px, double py) {
  const MeshElem& el = mesh.Elems[e];
  auto& X = edit.RefinePtX;
  auto& Y = edit.RefinePtY;
  auto corner = [&](int c, double& x, double& y) {
    const MeshNode& n = mesh.Nodes[el.node[c]];
    x = Mm(n.x);
    y = Mm(n.y);
  };
  int baseEdges = 0, k = 0;
  for (int c = 1; c <= 4; ++c) {
    const std::int32_t a = el.node[c], b = el.node[c % 4 + 1];
    if (IsCorner(mesh, a) && IsCorner(mesh, b)) {
      k = c;
      if (b == a + 1) ++baseEdges;
    }
  }
  X[0] = el.cx / kIntScale;
  Y[0] = el.cy / kIntScale;
  bool interior = true;
  if (baseEdges == 1) {
    // Rotates the corners so that edge k runs from point 1 to point 2: with k = 3 the points 1 to
    // 4 take corners 3, 4, 1, 2.
    for (int i = 1; i <= 4; ++i) {
      const int c = (i + k - 2) % 4 + 1;
      edit.RefineCorners[i - 1] = el.node[c];
      corner(c, X[i], Y[i]);
    }
    const double d34 = std::hypot(px - (X[3] + X[4]) / 2, py - (Y[3] + Y[4]) / 2);
    const double d12 = std::hypot(px - (X[1] + X[2]) / 2, py - (Y[1] + Y[2]) / 2);
    interior = d34 < d12;
  }
  edit.RefineInterior = interior;
  if (!interior) {
    // The edge is cut in thirds, and points 7 and 8 lie halfway from its midpoint to corners 3 and
    // 4. For corners (0,0), (3,0), (3,3), (0,3) the points 5 to 8 are (1,0), (2,0), (2.25,1.5),
    // (0.75,1.5).
    X[5] = X[1] + (X[2] - X[1]) / 3, Y[5] = Y[1] + (Y[2] - Y[1]) / 3;
    X[6] = X[1] + 2 * (X[2] - X[1]) / 3, Y[6] = Y[1] + 2 * (Y[2] - Y[1]) / 3;
    X[0] = (X[5] + X[6]) / 2, Y[0] = (Y[5] + Y[6]) / 2;
    X[7] = (X[3] + X[0]) / 2, Y[7] = (Y[3] + Y[0]) / 2;
    X[8] = (X[4] + X[0]) / 2, Y[8] = (Y[4] + Y[0]) / 2;
  } else {
    X[0] = el.cx / kIntScale;
    Y[0] = el.cy / kIntScale;
    // The corners are read again in the element's own order, because the test for the edge may
    // have left them rotated.
    for (int i = 1; i <= 4; ++i) {
      corner(i, X[i], Y[i]);
      X[i + 4] = (X[i] + X[0]) / 2;
      Y[i + 4] = (Y[i] + Y[0]) / 2;
    }
  }
  X[9] = X[5];
  Y[9] = Y[5];
}

bool RefineElement(SectionModel& model, const ShapeEditState& edit, EditRecorder& record) {
  SectionMesh& m = model.Mesh;
  const int e = edit.HitGridLine;
  // Four nodes and at most four elements are added, so a mesh at exactly 7995 and 2995 ends at
  // 7999 and 2999, still inside the tables.
  if (e < 1 || e > m.ElemCnt || m.NodeCnt > kRefineNodeLimit || m.ElemCnt > kRefineElemLimit) return false;
  record.RecordOutlineStep();
  const std::int32_t n0 = m.NodeCnt;
  for (int j = 1; j <= 4; ++j) {
    m.Nodes[n0 + j] = MeshNode{Whole(edit.RefinePtX[j + 4] * kIntScale), Whole(edit.RefinePtY[j + 4] * kIntScale), n0 + j};
  }
  m.NodeCnt = n0 + 4;
  const std::int32_t a = n0 + 1, b = n0 + 2, c = n0 + 3, d = n0 + 4;
  auto append = [&m](std::int32_t p, std::int32_t q, std::int32_t r, std::int32_t s) {
    ++m.ElemCnt;
    m.Elems[m.ElemCnt].node = {0, p, q, r, s};
    m.SetElemCentre(m.ElemCnt);
  };
  if (edit.RefineInterior) {
    const auto cn = m.Elems[e].node;
    append(cn[1], cn[2], b, a);
    append(cn[2], cn[3], c, b);
    append(cn[3], cn[4], d, c);
    append(cn[4], cn[1], a, d);
  } else {
    const auto& k = edit.RefineCorners;
    // The three outer pieces lie beside edges 2-3, 3-4 and 4-1 of the rotated corners and keep
    // their winding; the inner one reaches edge 1-2 itself.
    append(k[1], k[2], c, b);
    append(k[2], k[3], d, c);
    append(k[3], k[0], a, d);
  }
  m.Elems[e].node = {0, a, b, c, d};
  m.SetElemCentre(e);
  model.Result.Valid = false;
  record.MarkDataChanged();
  return true;
}

bool MoveGridLine(SectionModel& model, EditRecorder& record, GridAxis axis, int i, double pos) {
  SectionMesh& m = model.Mesh;
  auto& lines = Lines(m, axis);
  if (i < 1 || i >= Count(m, axis)) return false;
  if (!(Mm(lines[i - 1]) < pos && pos < Mm(lines[i + 1]))) return false;
  record.RecordOutlineStep();
  lines[i] = Whole(pos * kIntScale);
  m.DiscardMesh();
  model.Result.Valid = false;
  record.MarkDataChanged();
  return true;
}

bool DeleteGridLine(SectionModel& model, EditRecorder& record, GridAxis axis, int i) {
  SectionMesh& m = model.Mesh;
  auto& lines = Lines(m, axis);
  std::int32_t& count = Count(m, axis);
  if (i < 1 || i >= count) return false;
  record.RecordOutlineStep();
  for (int k = i; k < count; ++k) lines[k] = lines[k + 1];
  lines[count] = 0;
  --count;
  m.DiscardMesh();
  model.Result.Valid = false;
  record.MarkDataChanged();
  return true;
}

double ElementArea(const SectionMesh& mesh, int e) {
  const MeshElem& el = mesh.Elems[e];
  const int corners = el.node[4] >= 1 ? 4 : 3;
  double twice = 0;
  for (int c = 1; c <= corners; ++c) {
    const MeshNode& p = mesh.Nodes[el.node[c]];
    const MeshNode& q = mesh.Nodes[el.node[c % corners + 1]];
    // The factors go to double first, as their product can exceed 32 bits.
    twice += static_cast<double>(p.x) * q.y - static_cast<double>(q.x) * p.y;
  }
  return twice / 2;
}

bool NodeElementsValid(const SectionMesh& mesh, int node) {
  for (int e = 1; e <= mesh.ElemCnt; ++e) {
    const MeshElem& el = mesh.Elems[e];
    bool has = false;
    for (int c = 1; c <= 4; ++c) has = has || el.node[c] == node;
    if (!has) continue;
    double x[5], y[5];
    for (int c = 1; c <= 4; ++c) {
      const MeshNode& n = mesh.Nodes[el.node[c]];
      x[c] = n.x;
      y[c] = n.y;
    }
    // Only opposite sides are tested, since neighbouring sides meet in a shared corner.
    if (CrossLineLine(x[1], y[1], x[2], y[2], x[3], y[3], x[4], y[4]).flag == 2) return false;
    if (CrossLineLine(x[1], y[1], x[4], y[4], x[3], y[3], x[2], y[2]).flag == 2) return false;
    auto angle = [&](int from, int to) { return geometry::GetAngleXY(x[to] - x[from], y[to] - y[from]); };
    // Each turn is the change of direction from one side to the next, in degrees. Sides heading
    // 180 and then -90 give -270, which wraps to a left turn of 90; a turn under 0.01 counts as
    // straight and passes.
    const double turns[4] = {angle(1, 2) - angle(4, 1), angle(2, 3) - angle(1, 2), angle(3, 4) - angle(2, 3),
                             angle(4, 1) - angle(3, 4)};
    for (double t : turns) {
      if (t < -180) t += 360;
      if (t > 180) t -= 360;
      if (std::fabs(t) < 0.01) t = 0;
      if (t < 0 || t > 180) return false;
    }
  }
  return true;
}

bool BeginNodeDrag(const SectionMesh& mesh, NodeDrag& drag, EditRecorder& record, int node) {
  drag = NodeDrag{};
  if (node < 1 || node > mesh.NodeCnt) return false;
  // The mark is taken before the step is recorded, so that EndNodeDrag can take this step back
  // with it.
  drag.Mark = record.Mark();
  record.RecordOutlineStep();
  drag.Node = node;
  drag.FromX = mesh.Nodes[node].x;
  drag.FromY = mesh.Nodes[node].y;
  return true;
}

bool MoveDraggedNode(SectionModel& model, const NodeDrag& drag, double x, double y) {
  if (drag.Node < 1) return false;
  const ShapeExtent& ext = model.Shape.Extent;
  // std::clamp needs a low bound that is not above the high one, so an empty extent skips it.
  if (ext.XMin <= ext.XMax && ext.YMin <= ext.YMax) {
    x = std::clamp(x, ext.XMin, ext.XMax);
    y = std::clamp(y, ext.YMin, ext.YMax);
  }
  MeshNode& n = model.Mesh.Nodes[drag.Node];
  n.x = Whole(x * kIntScale);
  n.y = Whole(y * kIntScale);
  return NodeElementsValid(model.Mesh, drag.Node);
}

bool EndNodeDrag(SectionModel& model, NodeDrag& dragging, EditRecorder& record) {
  const NodeDrag drag = dragging;
  // The drag is ended before any test, so each way out leaves none behind.
  dragging = NodeDrag{};
  if (drag.Node < 1) return false;
  SectionMesh& m = model.Mesh;
  if (!NodeElementsValid(m, drag.Node)) {
    m.Nodes[drag.Node].x = drag.FromX;
    m.Nodes[drag.Node].y = drag.FromY;
    record.Withdraw(drag.Mark);
    return false;
  }
  for (int e = 1; e <= m.ElemCnt; ++e) {
    for (int c = 1; c <= 4; ++c) {
      if (m.Elems[e].node[c] == drag.Node) {
        m.SetElemCentre(e);
        break;
      }
    }
  }
  model.Result.Valid = false;
  record.MarkDataChanged();
  return true;
}

}  // namespace section

#include "section/analysis/section_calculation.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <numeric>
#include <utility>
#include <vector>

#include <filesystem>

#include "common/basic/format_pattern.h"
#include "common/basic/number_text.h"
#include "common/basic/string_functions.h"
#include "common/format/number_format.h"
#include "common/textfile/file_error.h"
#include "section/analysis/mesh_remedy.h"
#include "section/analysis/shape_topology.h"
#include "section/analysis/solver_files.h"

namespace section {
namespace {

using std::int32_t;
using std::size_t;

__extension__ typedef __int128 Int128;

MeshCommandStatus FromMesh(MeshStatus s) {
  switch (s) {
    case MeshStatus::Done: return MeshCommandStatus::Done;
    case MeshStatus::NoShape: return MeshCommandStatus::NoGrid;
    case MeshStatus::NodeLimit: return MeshCommandStatus::NodeLimit;
    case MeshStatus::ElementLimit: return MeshCommandStatus::ElementLimit;
    case MeshStatus::Stopped: return MeshCommandStatus::Stopped;
    case MeshStatus::Failed:
    case MeshStatus::ZeroArea:
    case MeshStatus::Incomplete: return MeshCommandStatus::Failed;
  }
  return MeshCommandStatus::Failed;
}

// The grid and the outline polyline into the tables, without nodes or
// elements.
void StoreGrid(const GridPlacement& placed, SectionMesh& m) {
  m.Clear();
  m.GridPitch = placed.pitch;
  m.GridNX = static_cast<int32_t>(placed.x.size()) - 1;
  m.GridNY = static_cast<int32_t>(placed.y.size()) - 1;
  for (size_t k = 0; k < placed.x.size(); ++k) m.GridX[static_cast<std::ptrdiff_t>(k)] = placed.x[k];
  for (size_t k = 0; k < placed.y.size(); ++k) m.GridY[static_cast<std::ptrdiff_t>(k)] = placed.y[k];
  for (size_t k = 0; k < placed.outline.size(); ++k) m.Outline[static_cast<std::ptrdiff_t>(k) + 1] = placed.outline[k];
  m.OutlinePtCnt = static_cast<int32_t>(placed.outline.size());
  m.LoopCnt = placed.loops;
}

// The outline check's refusal into the mesh command's result; false when
// the outline passed.
bool RefusedOutline(const TraceResult& tr, MeshCommandResult& res) {
  if (tr.check.fault == OutlineFault::None) return false;
  res.status = MeshCommandStatus::BadOutline;
  res.message = OutlineMessage(tr.check, OutlineStep::GridPlacement);
  res.x = tr.check.x;
  res.y = tr.check.y;
  return true;
}

CalcStatus FromRun(TorsionRunStatus s) {
  switch (s) {
    case TorsionRunStatus::Done: return CalcStatus::Done;
    case TorsionRunStatus::NoMesh: return CalcStatus::NoMesh;
    case TorsionRunStatus::NodeLimit: return CalcStatus::NodeLimit;
    case TorsionRunStatus::DuplicateNode: return CalcStatus::DuplicateNode;
    case TorsionRunStatus::BadShearModulus: return CalcStatus::BadShearModulus;
    case TorsionRunStatus::BadElement: return CalcStatus::BadElement;
    case TorsionRunStatus::Singular: return CalcStatus::Singular;
    case TorsionRunStatus::ZeroTorsionConstant:
    case TorsionRunStatus::ZeroStress: return CalcStatus::ZeroTorsion;
  }
  return CalcStatus::Singular;
}

void ClearTorsionFields(SectionResult& r) {
  r.NejiriR = r.NejiriKakuUnit = r.TauZx = r.NejiriKaku = r.TauMax = r.TorsionUnresolved = r.TauUnresolved = 0;
  r.TauMaxNode = 0;
  r.TorsionNote.clear();
}

// The steps both methods end with.
void FinishResult(SectionResult& r, const Outline& outline, const PrincipalAxes& principal, const CalcInputs& in,
                  const SectionModel& model) {
  r.ZusinGenX = r.ZusinX - outline.xMin;
  r.ZusinGenY = r.ZusinY - outline.yMin;
  r.NejiriKaku = r.NejiriKakuUnit * in.length;
  r.iyB = std::sqrt(r.IyB / r.Area);
  r.izB = std::sqrt(r.IzB / r.Area);
  const int accuracy = GridSettingOf(model.FileSettings.SeidoText, kMinGridAccuracy, kMaxGridAccuracy);
  const double fitHalf = 1.2 * std::max(outline.xMax - outline.xMin, outline.yMax - outline.yMin) / 2;
  const double meanH = r.Area / (outline.xMax - outline.xMin);
  const double meanB = r.Area / (outline.yMax - outline.yMin);
  const ShearStrips strips =
      ShearStripSums(outline, fitHalf / (accuracy * 1000.0), model.CalcSettings.ShearStripRatio, meanH, meanB);
  r.ShearAreaY = strips.sumY;
  r.ShearAreaZ = strips.sumZ;
  r.ivB = principal.rMin;
  r.iuB = principal.rMax;
  r.PrincipalAng = principal.angle;
  r.ShearG = in.shearModulus;
  r.TrqT = in.moment;
  r.LenL = in.length;
  r.Valid = true;
}

// The outline's loops as closed polylines in mm, arcs and circles in short
// chords: what the checks of a calculated section ask of its material.
using LoopPolylines = std::vector<std::vector<LoopPoint>>;
LoopPolylines PolylinesOf(const Outline& outline) {
  constexpr int kChords = 64;
  LoopPolylines loops;
  for (const OutlineLoop& l : outline.loops)
    loops.push_back(LoopPolyline(
        outline, l, [](double) { return kChords; }, [](double) { return kChords; }));
  return loops;
}

// Whether (x, y) in mm is material of the outline: inside an odd number of
// its loops.
bool IsMaterial(const LoopPolylines& loops, double x, double y) {
  bool in = false;
  for (const auto& l : loops) in = in != InsidePolyline(l, x, y);
  return in;
}

// The corners of the outline's lines, and which of them are re-entrant
// (more of the section than not around them), each told once, by the
// first reach that asks.
class OutlineCorners {
 public:
  explicit OutlineCorners(const Outline& outline)
      : shape_(outline.shape), loops_(PolylinesOf(outline)), verdict_(2 * shape_.lines.size(), -1) {}

  // Whether a corner lies within `reach` of the point, a re-entrant one
  // only with `reentrant`.
  bool Near(double x, double y, double reach, bool reentrant) {
    for (size_t i = 0; i < shape_.lines.size(); ++i) {
      const OutlineLine& l = shape_.lines[i];
      if (std::hypot(x - l.x1, y - l.y1) <= reach && (!reentrant || Reentrant(2 * i, l.x1, l.y1, reach))) return true;
      if (std::hypot(x - l.x2, y - l.y2) <= reach && (!reentrant || Reentrant(2 * i + 1, l.x2, l.y2, reach))) return true;
    }
    return false;
  }

 private:
  bool Reentrant(size_t end, double cx, double cy, double reach) {
    if (verdict_[end] < 0) {
      constexpr int kDirections = 16;
      const double r = std::max(reach, 1e-6) / 8;
      int inside = 0;
      for (int i = 0; i < kDirections; ++i) {
        const double a = (i + 0.5) * 2 * 3.14159265358979323846 / kDirections;
        inside += IsMaterial(loops_, cx + r * std::cos(a), cy + r * std::sin(a)) ? 1 : 0;
      }
      verdict_[end] = 2 * inside > kDirections ? 1 : 0;
    }
    return verdict_[end] == 1;
  }

  const OutlineShape& shape_;
  const LoopPolylines loops_;
  std::vector<signed char> verdict_;
};

// The largest share by which a stress the results show may be off, and
// its node: of the largest stress clear of re-entrant corners, of the
// largest one clear of every corner (the stress of the walls), and of those
// between the two, but at the points of outer corners, where the stress
// falls to nothing and the node reads the field of the walls beside it.
// The stress at a re-entrant corner grows without bound as the mesh is
// refined: no accuracy resolves it, and its share near such a corner (a
// few elements of those around the node, or the points' move onto the
// grid) does not warn. What is clear of a corner is told by how far the
// elements at the node reach (four times that from a re-entrant corner)
// and by how far those around them reach, which a sliver at the node does
// not shorten; both are taken.
struct ShownStress {
  double share = 0;
  int32_t node = -1;
};
ShownStress ShownStressShareBy(const TorsionResult& t, const TorsionMesh& mesh, const std::vector<int32_t>& order,
                               OutlineCorners& corners, const std::vector<double>& reachOf, double reentrantFactor,
                               double tolerance) {
  ShownStress out;
  bool first = true;
  double wallStress = -1;
  for (int32_t i : order) {
    const auto u = static_cast<size_t>(i);
    if (wallStress > 0 && t.tauUnit[u] < wallStress) break;
    const double x = mesh.nodes[u].x, y = mesh.nodes[u].y, reach = reachOf[u];
    if (corners.Near(x, y, reentrantFactor * reach + 2 * tolerance, true)) continue;
    const bool wall = !corners.Near(x, y, reach + 2 * tolerance, false);
    if (!first && !wall && corners.Near(x, y, 2 * tolerance, false)) continue;
    first = false;
    if (t.tauUnitShare[u] > out.share) out = {t.tauUnitShare[u], i};
    if (wall && wallStress < 0) wallStress = t.tauUnit[u];
  }
  return out;
}
ShownStress ShownStressShare(const TorsionResult& t, const TorsionMesh& mesh, const Outline& outline, double tolerance) {
  std::vector<int32_t> order(t.tauUnit.size());
  std::iota(order.begin(), order.end(), 0);
  std::sort(order.begin(), order.end(),
            [&](int32_t a, int32_t b) { return t.tauUnit[static_cast<size_t>(a)] > t.tauUnit[static_cast<size_t>(b)]; });
  OutlineCorners corners(outline);
  const ShownStress byElements = ShownStressShareBy(t, mesh, order, corners, t.elementReach, 4, tolerance);
  const ShownStress byPatch = ShownStressShareBy(t, mesh, order, corners, t.nodeReach, 1, tolerance);
  return byPatch.share > byElements.share ? byPatch : byElements;
}

// How often the loops wind around the point (x, y), exactly, so that a
// point a unit from a side is placed right.
int WindingAt(const std::vector<std::vector<IntPoint>>& loops, std::int64_t x, std::int64_t y) {
  int winding = 0;
  for (const auto& loop : loops)
    for (size_t i = 0, n = loop.size(); i < n; ++i) {
      const IntPoint& p = loop[i];
      const IntPoint& q = loop[(i + 1) % n];
      const Int128 side = static_cast<Int128>(q.x - p.x) * (y - p.y) - static_cast<Int128>(x - p.x) * (q.y - p.y);
      if (p.y <= y && q.y > y && side > 0) ++winding;
      else if (q.y <= y && p.y > y && side < 0) --winding;
    }
  return winding;
}

// The loops of the mesh's boundary nodes in quarter units, each up to its
// closing node, turned so that the material lies on their left (a
// boundary read from a file may turn the other way throughout).
std::vector<std::vector<IntPoint>> BoundaryLoopsOf(const SectionMesh& m) {
  std::vector<std::vector<IntPoint>> boundary(1);
  for (std::int32_t n = 1; n <= m.BndNodeCnt; ++n) {
    const MeshNode& node = m.Nodes[n];
    if (node.no < 0) {
      if (boundary.back().size() >= 3) boundary.emplace_back();
      else boundary.back().clear();
      continue;
    }
    boundary.back().push_back({4 * static_cast<std::int64_t>(node.x), 4 * static_cast<std::int64_t>(node.y)});
  }
  if (boundary.back().size() < 3) boundary.pop_back();
  Int128 twice = 0;
  for (const auto& loop : boundary)
    for (size_t i = 0, n = loop.size(); i < n; ++i)
      twice += static_cast<Int128>(loop[i].x) * loop[(i + 1) % n].y - static_cast<Int128>(loop[(i + 1) % n].x) * loop[i].y;
  if (twice < 0)
    for (auto& loop : boundary) std::reverse(loop.begin(), loop.end());
  return boundary;
}

// A point well inside each hole of the outline, in internal units: the
// centre of its polyline, where that lies in it and no part drawn in the
// hole covers it.
std::vector<LoopPoint> DeepHolePoints(const Outline& outline) {
  const LoopPolylines loops = PolylinesOf(outline);
  std::vector<LoopPoint> deep;
  for (size_t k = 0; k < loops.size(); ++k) {
    if (!outline.loops[k].hole) continue;
    const std::vector<LoopPoint>& h = loops[k];
    double x = 0, y = 0;
    for (const LoopPoint& q : h) x += q.x / static_cast<double>(h.size()), y += q.y / static_cast<double>(h.size());
    if (InsidePolyline(h, x, y) && !IsMaterial(loops, x, y)) deep.push_back({x * kIntScale, y * kIntScale});
  }
  return deep;
}

// The first element (from 0) of the corner mesh that lies outside the
// mesh's own outline or over a hole of the shape, -1 when none does. The
// elements of a mesh cover each point as often as its boundary winds
// around it: grid placement moves outline points within the tolerance,
// and at a sharp notch two sides so moved may cross, where the boundary
// winds twice around a sliver that is material. An element is outside
// where the boundary does not wind around its centre at all, or where it
// holds a point deep in a hole.
std::int32_t FirstElementOutside(const SectionMesh& m, const CornerMesh& cm, const Outline& outline) {
  const std::vector<std::vector<IntPoint>> boundary = BoundaryLoopsOf(m);
  const std::vector<LoopPoint> deep = DeepHolePoints(outline);
  for (size_t e = 0; e < cm.elements.size(); ++e) {
    std::vector<LoopPoint> quad;
    std::int64_t x = 0, y = 0;
    for (std::int32_t id : cm.elements[e]) {
      const IntPoint p = cm.nodes[static_cast<size_t>(id)];
      quad.push_back({static_cast<double>(p.x), static_cast<double>(p.y)});
      x += p.x;
      y += p.y;
    }
    bool outside = !boundary.empty() && WindingAt(boundary, x, y) < 1;
    for (const LoopPoint& d : deep) outside = outside || InsidePolyline(quad, d.x, d.y);
    if (outside) return static_cast<std::int32_t>(e);
  }
  return -1;
}

}  // namespace

std::string UnresolvedTorsionNote(double share, double tauShare, double x, double y, int accuracy) {
  const bool j = share > kUnresolvedTorsionShare, tau = tauShare > kUnresolvedStressShare;
  if (!j && !tau) return {};
  // Both shares fall about as the pitch, which the accuracy divides.
  const double needed = std::ceil(
      accuracy * std::max(share / (kUnresolvedTorsionShare / 2), tauShare / (kUnresolvedStressShare / 2)) - 1e-9);
  std::string text = "注意：このメッシュでは薄い壁や隅のねじりを解像できず、";
  if (j) text += "ねじり定数IxB’が最大で約" + basic::Format(100 * share, "0.0") + "%大きく、";
  text += std::string(j ? "せん断応力τも" : "せん断応力τが最大で約" + basic::Format(100 * tauShare, "0.0") + "%") +
          "ずれている可能性があります（X=" + MmPlace(x) + "mm、Y=" + MmPlace(y) + "mm付近）。";
  if (needed <= kMaxGridAccuracy)
    return text + "グリッドピッチ精度を" + basic::CStr(static_cast<int>(needed)) + "以上にして計算し直してください。";
  return text + "グリッドピッチ精度を" + basic::CStr(kMaxGridAccuracy) +
         "にして計算し直し、それでもこの注意が出る場合はIxB’を上限の値としてください。";
}

OutlineShape ShapeOf(const ShapeElemTable& shape) {
  OutlineShape s;
  for (int i = 1; i <= shape.LineCount; ++i) {
    const ShapeLine& l = shape.Lines[i];
    s.lines.push_back({l.x1, l.y1, l.x2, l.y2});
  }
  for (int i = 1; i <= shape.ArcCount; ++i) {
    const ShapeArc& a = shape.Arcs[i];
    s.arcs.push_back({a.cx, a.cy, a.r, a.ang1, a.ang2});
  }
  for (int i = 1; i <= shape.CircleCount; ++i) {
    const ShapeCircle& c = shape.Circles[i];
    s.circles.push_back({c.cx, c.cy, c.r});
  }
  return s;
}

int GridSettingOf(const std::string& text, int lo, int hi) {
  // Brought into the range before the cut to a whole number, so that any
  // number read stays one an int holds.
  return static_cast<int>(std::clamp(format::ValOrLargest(text), static_cast<double>(lo), static_cast<double>(hi)));
}

double SameTolOf(const SectionCalcSettings& settings) {
  // A number no double holds counts as none.
  const double tol = basic::ValOrZero(settings.SameTolText);
  return tol > 0 ? tol : 0.001;
}

std::string SameTolTextOf(const SectionCalcSettings& settings) {
  const std::string typed = basic::Trim(settings.SameTolText);
  return basic::ValOrZero(typed) > 0 ? typed : basic::CStr(SameTolOf(settings));
}

TraceResult TraceModelOutline(const SectionModel& model) {
  return TraceOutline(ShapeOf(model.Shape), SameTolOf(model.CalcSettings));
}

MeshSettings MeshSettingsOf(const SectionModel& model, GridType type) {
  MeshSettings s;
  s.accuracy = GridSettingOf(model.FileSettings.SeidoText, kMinGridAccuracy, kMaxGridAccuracy);
  s.arcFactor = GridSettingOf(model.FileSettings.BunKText, kMinArcFactor, kMaxArcFactor);
  s.gridType = type;
  s.tol = SameTolOf(model.CalcSettings);
  return s;
}

namespace {

// The grid over the traced outline (PlaceModelGrid).
MeshCommandResult PlaceGridOver(SectionModel& model, const TraceResult& tr, GridType type) {
  MeshCommandResult res;
  if (RefusedOutline(tr, res)) return res;
  const GridPlacement placed = SetGridPos(tr.outline, ShapeExtentOf(model.Shape), MeshSettingsOf(model, type));
  switch (placed.status) {
    case GridStatus::Done: break;
    case GridStatus::NoShape:
      res.status = MeshCommandStatus::NoGrid;
      res.message = "グリッドを配置できる形状がありません。";
      return res;
    case GridStatus::OpenOutline:
      // The grid lines stay as they were.
      res.status = MeshCommandStatus::BadOutline;
      res.message = std::string(kOuterOutlineText) + "\n" + OpenLoopPlace(placed);
      res.x = placed.openEndX;
      res.y = placed.openEndY;
      return res;
    case GridStatus::PitchTooFine:
    case GridStatus::TooManyLines:
    case GridStatus::TooManyPoints:
      // No grid, and so no mesh either.
      model.Mesh.Clear();
      model.Result.Valid = false;
      model.Tors.Clear();
      res.status = MeshCommandStatus::NoGrid;
      res.message = placed.status == GridStatus::PitchTooFine
                        ? PitchTooFineMessage(placed.pitch, ShapeExtentOf(model.Shape).Scale, SameTolOf(model.CalcSettings),
                                              SameTolTextOf(model.CalcSettings))
                        : kGridTooFineMessage;
      if (placed.status == GridStatus::PitchTooFine) {
        res.pitch = placed.pitch;
        res.finest = FinestAccuracyOf(ShapeExtentOf(model.Shape).Scale, SameTolOf(model.CalcSettings));
      }
      return res;
  }
  StoreGrid(placed, model.Mesh);
  model.Result.Valid = false;
  model.Tors.Clear();
  res.manyCells = placed.manyCells;
  return res;
}

}  // namespace

MeshCommandResult PlaceModelGrid(SectionModel& model, GridType type) {
  return PlaceGridOver(model, TraceModelOutline(model), type);
}

bool HasPlacedGrid(const SectionMesh& m) { return m.GridNX > 0 && m.GridNY > 0 && m.OutlinePtCnt > 0; }

std::string NodeLimitMessage(std::int32_t boundaryNodes) {
  if (boundaryNodes >= kMaxCornerNodes) {
    // The outline's own points fill the table at every accuracy.
    return "節点数が規定値を超えました．外形線の点だけで" + basic::CStr(boundaryNodes) + "点あり，節点数の規定値(" +
           basic::CStr(kMaxCornerNodes) + ")に達しています．外形線の線分の数を減らしてやり直してください．";
  }
  return kNodeLimitMessage;
}

namespace {

// The calculation's own checks of a mesh (no two nodes at one point, the
// mid-side nodes among them, no element folded at a Gauss point, room for
// the mid-side nodes), run on the mesh just made: a mesh the calculation
// would refuse is not made. Done when it passes.
MeshCommandResult CheckAsTheCalculation(const SectionMesh& m) {
  MeshCommandResult res;
  SolverModel solver;
  TorsionRun run;
  switch (BuildSolverModel(CornerMeshOf(m), solver, run)) {
    case TorsionRunStatus::Done: break;
    case TorsionRunStatus::NodeLimit:
      res.status = MeshCommandStatus::NodeLimit;
      res.message = NodeLimitMessage(m.BndNodeCnt);
      return res;
    default:
      res.status = MeshCommandStatus::Failed;
      res.message = std::string(kMeshFaultMessage) + "\n" + run.message;
      return res;
  }
  if (const std::int32_t bad = FirstFoldedElement(solver.mesh); bad >= 0) {
    const auto e = solver.meshElement[static_cast<size_t>(bad)] + 1;
    res.status = MeshCommandStatus::Failed;
    res.message = std::string(kMeshFaultMessage) + "\n形状の不正な要素(" + basic::CStr(e) + ")があります。場所：X=" + MmPlace(m.Elems[e].cx / kIntScale) +
                  "mm、Y=" + MmPlace(m.Elems[e].cy / kIntScale) + "mm付近";
  }
  return res;
}

}  // namespace

namespace {

// One run of the mesh command at the model's settings (MakeModelMesh).
MeshCommandResult MeshOnce(SectionModel& model, GridType type, const MeshProgress& progress) {
  MeshCommandResult res;
  model.Result.Valid = false;
  model.Tors.Clear();
  SectionMesh& m = model.Mesh;
  m.DiscardMesh();
  m.DupNodeWarned = 0;
  m.MeshErr = 0;
  // The outline is traced once, for the grid (when none is laid) and the
  // mesh.
  const TraceResult tr = TraceModelOutline(model);
  if (!HasPlacedGrid(m)) {
    res = PlaceGridOver(model, tr, type);
    if (res.status != MeshCommandStatus::Done) return res;
  }
  if (RefusedOutline(tr, res)) return res;
  res.manyCells = static_cast<double>(m.GridNX) * static_cast<double>(m.GridNY) > kManyGridCells;
  // On the grid as it stands, with the lines the user moved or deleted.
  auto discard = [&m] { m.ElemCnt = m.NodeCnt = m.BndNodeCnt = 0; };
  MakeBndNodes(m, tr.outline.shape, SameTolOf(model.CalcSettings));
  if (m.MeshErr == 1) {
    const std::int32_t outlinePoints = m.OutlinePtCnt;
    discard();
    res.status = MeshCommandStatus::NodeLimit;
    res.message = NodeLimitMessage(outlinePoints);
    return res;
  }
  const MeshRun run = MakeMesh(m, tr.outline.shape, SameTolOf(model.CalcSettings), progress);
  res.status = FromMesh(run.status);
  res.message = run.status == MeshStatus::NodeLimit ? NodeLimitMessage(m.BndNodeCnt) : run.message;
  res.cellI = run.cellI;
  res.cellJ = run.cellJ;
  // A mesh with a part left out or an element of no area would give wrong
  // properties: no mesh after any failure.
  if (run.status != MeshStatus::Done) {
    discard();
    return res;
  }
  const MeshCommandResult taken = TakeMadeMesh(m);
  res.status = taken.status;
  res.message = taken.message;
  // The calculation's outside check on the mesh just made, so that a mesh
  // the mesh step shows, the calculation takes.
  if (res.status == MeshCommandStatus::Done) {
    if (const std::int32_t e = FirstElementOutside(m, CornerMeshOf(m), tr.outline); e >= 0) {
      const MeshElem& at = m.Elems[e + 1];
      res.status = MeshCommandStatus::Failed;
      res.message = std::string(kMeshFaultMessage) + "\n要素(" + basic::CStr(e + 1) + ")が断面の外にあります。場所：X=" +
                    MmPlace(at.cx / kIntScale) + "mm、Y=" + MmPlace(at.cy / kIntScale) + "mm付近";
      discard();
    }
  }
  return res;
}

// The refusal of a limit or of the mesher, with the setting that meshes
// named (tried on a copy of the section with a grid laid afresh). Where
// the outline's own points fill the corner-node table no setting helps,
// and the node-limit text says so already. A pitch below the finest names
// the highest accuracy up to the finest pitch's with which the mesh is
// made.
void NameRemedy(const SectionModel& model, GridType type, MeshCommandResult& res) {
  MeshRefusal refusal = MeshRefusal::MesherFault;
  std::string opening = res.message;
  if (res.status == MeshCommandStatus::NodeLimit) {
    if (res.message != kNodeLimitMessage) return;
    refusal = MeshRefusal::NodeLimit;
    opening = kNodeLimitOpening;
  } else if (res.status == MeshCommandStatus::ElementLimit) {
    refusal = MeshRefusal::ElementLimit;
    opening = kElementLimitOpening;
  } else if (res.status != MeshCommandStatus::Failed && res.finest < 1) {
    return;
  }
  const MeshSetting chosen{MeshSettingsOf(model, type).accuracy, type};
  SectionModel trial = model;
  const auto meshes = [&trial](const MeshSetting& s) {
    trial.Mesh.Clear();
    trial.FileSettings.SeidoText = std::to_string(s.accuracy);
    return MeshOnce(trial, s.type, {}).status == MeshCommandStatus::Done;
  };
  if (res.status == MeshCommandStatus::NoGrid) {
    // The finest accuracy whose pitch is laid, or the highest below it
    // that meshes.
    // The accuracy named is one that has meshed: where none of the type
    // does, another type's, and where none at all does, no accuracy.
    const MeshRemedy remedy = FindMeshRemedy(MeshRefusal::ElementLimit, res.finest + 1, type, meshes);
    res.remedy = remedy;
    if (!remedy.found) {
      res.message = PitchTooFineReason(res.pitch, SameTolTextOf(model.CalcSettings)) +
                    "どのグリッドピッチ精度と特異点タイプでもメッシュを作成できません．同一点許容値か形状を見直してください．";
      return;
    }
    res.message = PitchTooFineMessage(res.pitch, ShapeExtentOf(model.Shape).Scale, SameTolOf(model.CalcSettings),
                                      SameTolTextOf(model.CalcSettings), remedy.setting.accuracy,
                                      remedy.setting.type == type ? nullptr : GridTypeCaption(remedy.setting.type));
    return;
  }
  const MeshRemedy remedy = FindMeshRemedy(refusal, chosen.accuracy, type, meshes);
  res.message = MeshRefusalText(refusal, opening, chosen, remedy);
  res.remedy = remedy;
}

}  // namespace

MeshCommandResult MakeModelMesh(SectionModel& model, GridType type, const MeshProgress& progress) {
  MeshCommandResult res = MeshOnce(model, type, progress);
  NameRemedy(model, type, res);
  return res;
}

MeshCommandResult TakeMadeMesh(SectionMesh& m) {
  MeshCommandResult res = CheckAsTheCalculation(m);
  if (res.status != MeshCommandStatus::Done) {
    m.MeshErr = res.status == MeshCommandStatus::NodeLimit ? 1 : 0;
    m.ElemCnt = m.NodeCnt = m.BndNodeCnt = 0;
  }
  return res;
}

CornerMesh CornerMeshOf(const SectionMesh& m) {
  CornerMesh cm;
  std::vector<int32_t> id(static_cast<size_t>(std::max(m.NodeCnt, 0)) + 1, -1);
  for (int32_t n = 1; n <= m.NodeCnt; ++n) {
    const MeshNode& node = m.Nodes[n];
    if (node.no < 1) continue;
    id[static_cast<size_t>(n)] = static_cast<int32_t>(cm.nodes.size());
    cm.nodes.push_back({node.x, node.y});
  }
  auto corner = [&](int32_t n) { return n >= 1 && n <= m.NodeCnt ? id[static_cast<size_t>(n)] : -1; };
  for (int32_t e = 1; e <= m.ElemCnt; ++e) {
    const MeshElem& me = m.Elems[e];
    std::array<int32_t, 4> c = {corner(me.node[1]), corner(me.node[2]), corner(me.node[3]),
                                me.node[4] < 1 ? corner(me.node[3]) : corner(me.node[4])};
    if (std::find(c.begin(), c.end(), -1) != c.end()) return {};
    cm.elements.push_back(c);
  }
  return cm;
}

CalcInputs ReadCalcInputs(const std::string& young, const std::string& torque, const std::string& length) {
  CalcInputs in;
  in.shearModulus = basic::Val(young);
  in.moment = basic::Val(torque);
  in.length = basic::Val(length);
  if (!(in.moment > 0)) {
    in.moment = 1;
    in.momentCorrected = true;
  }
  if (!(in.length > 0)) {
    in.length = 1;
    in.lengthCorrected = true;
  }
  return in;
}

CalcOutcome Calculate(SectionModel& model, CalcMethod method, const CalcInputs& inputs,
                      const std::string& workFolder, const CalcProgress& progress) {
  CalcOutcome out;
  SectionResult& r = model.Result;
  r.Valid = false;
  r.ivB = r.PrincipalAng = 0;
  const TraceResult tr = TraceModelOutline(model);
  if (tr.check.fault != OutlineFault::None) {
    out.status = CalcStatus::BadOutline;
    out.message = OutlineMessage(tr.check, method == CalcMethod::LineIntegral ? OutlineStep::StripScan
                                                                               : OutlineStep::GridPlacement);
    return out;
  }
  if (method == CalcMethod::LineIntegral) {
    model.ClcMethod = 1;
    LineIntegralResult li;
    const LineIntegralStatus st = LineIntegral(tr.outline, li);
    if (st == LineIntegralStatus::NoArea) {
      out.status = CalcStatus::NoArea;
      out.message = "断面積が０です。形状を見直してください。";
      return out;
    }
    if (st == LineIntegralStatus::ZeroDistance) {
      out.status = CalcStatus::ZeroDistance;
      out.message = "図心から縁までの距離が０です。形状を見直してください。";
      return out;
    }
    if (st == LineIntegralStatus::NoTorsion) {
      out.status = CalcStatus::ZeroTorsion;
      out.message = "ねじりの断面性能を求められません。形状を見直してください。";
      return out;
    }
    model.Tors.Clear();
    ClearTorsionFields(r);
    r.Area = li.integrals.area;
    r.ZusinX = li.integrals.cx;
    r.ZusinY = li.integrals.cy;
    r.IyB = li.integrals.ixx;
    r.IzB = li.integrals.iyy;
    r.ZyB = li.zyb;
    r.ZyB2 = li.zyb2;
    r.ZzB = li.zzb;
    r.ZzB2 = li.zzb2;
    r.IxB = li.torsion.j;
    r.ZxB = li.torsion.zt;
    FinishResult(r, tr.outline, li.principal, inputs, model);
    return out;
  }

  model.ClcMethod = 0;
  const CornerMesh cm = CornerMeshOf(model.Mesh);
  if (cm.elements.empty()) {
    out.status = CalcStatus::NoMesh;
    out.message = "メッシュが作成されていません．";
    return out;
  }
  // A mesh read from a file or edited by hand that reaches beyond its
  // outline, or that covers a hole the shape has, would sum material that
  // is not there.
  if (const std::int32_t e = FirstElementOutside(model.Mesh, cm, tr.outline); e >= 0) {
    out.status = CalcStatus::ElementOutside;
    out.element = e + 1;
    out.message = "要素(" + basic::CStr(out.element) + ")が断面の外にあります。メッシュを作成し直してください．";
    return out;
  }
  if (!(inputs.shearModulus > 0)) {
    out.status = CalcStatus::BadShearModulus;
    out.message = "横弾性係数に不正があります．";
    return out;
  }
  if (progress) progress(4);
  const TorsionRun run = RunTorsion(cm, inputs.shearModulus, inputs.moment, progress);
  if (!workFolder.empty() && !run.model.mesh.elements.empty()) {
    const std::string dat = (std::filesystem::path(workFolder) / kSolverInputName).string();
    try {
      WriteSolverInput(dat, run.model.mesh, inputs.shearModulus, inputs.moment);
      WriteSolverReport((std::filesystem::path(workFolder) / kSolverReportName).string(), dat, run.model.mesh,
                        run.torsion);
    } catch (const textfile::FileError& e) {
      out.filesMessage = e.what();
    }
  }
  if (run.status != TorsionRunStatus::Done) {
    model.Tors.Clear();
    out.status = FromRun(run.status);
    out.message = run.message;
    out.element = run.element >= 0 ? run.element + 1 : -1;
    out.nodeA = run.nodeA >= 0 ? run.nodeA + 1 : -1;
    out.nodeB = run.nodeB >= 0 ? run.nodeB + 1 : -1;
    return out;
  }
  const TorsionResult& t = run.torsion;
  ModulusPair y, z;
  if (!ModuliOf(t.ix, t.lowest.distance, t.highest.distance, y) ||
      !ModuliOf(t.iy, t.leftmost.distance, t.rightmost.distance, z)) {
    out.status = CalcStatus::ZeroDistance;
    out.message = "図心から縁までの距離が０です。形状を見直してください。";
    return out;
  }
  // The mid-side nodes go into the tables after the corner nodes, as the
  // solver numbered them.
  SectionMesh& m = model.Mesh;
  std::vector<int32_t> tableOf(cm.nodes.size() + run.model.midNodes.size(), 0);
  {
    size_t k = 0;
    for (int32_t n = 1; n <= m.NodeCnt; ++n)
      if (m.Nodes[n].no >= 1) tableOf[k++] = n;
  }
  // The solver held the nodes to their limit (NodesWithinLimit); the table
  // has room for the mid-side nodes after every row of the mesh, a loop's
  // closing nodes among them.
  for (size_t i = 0; i < run.model.midNodes.size(); ++i) {
    const int32_t n = m.NodeCnt + static_cast<int32_t>(i) + 1;
    m.Nodes[n] = {static_cast<int32_t>(run.model.midNodes[i].x), static_cast<int32_t>(run.model.midNodes[i].y), n};
    tableOf[cm.nodes.size() + i] = n;
  }
  TorsionTables& tt = model.Tors;
  tt.TorsElemCnt = static_cast<int32_t>(run.model.mesh.elements.size());
  tt.TorsNodeCnt = static_cast<int32_t>(run.model.mesh.nodes.size());
  for (size_t d = 0; d < run.model.mesh.elements.size(); ++d) {
    auto& row = tt.TorsElemNode[static_cast<std::ptrdiff_t>(d) + 1];
    row[0] = 1;
    for (size_t p = 0; p < 8; ++p) row[p + 1] = run.model.mesh.elements[d][p] + 1;
    // The element's mid-side columns in the mesh tables.
    MeshElem& me = m.Elems[run.model.meshElement[d] + 1];
    for (size_t w = 0; w < 4; ++w)
      me.node[5 + w] = tableOf[static_cast<size_t>(run.model.meshNode[static_cast<size_t>(run.model.mesh.elements[d][2 * w + 1])])];
  }
  for (size_t j = 0; j < run.model.mesh.nodes.size(); ++j) {
    const auto jj = static_cast<std::ptrdiff_t>(j) + 1;
    tt.TorsNodeOrg[jj] = tableOf[static_cast<size_t>(run.model.meshNode[j])];
    tt.TorsNodeX[jj] = run.model.mesh.nodes[j].x;
    tt.TorsNodeY[jj] = run.model.mesh.nodes[j].y;
    tt.TorsTau[jj] = t.tau[j];
  }
  r.Area = t.area;
  r.ZusinX = t.cx;
  r.ZusinY = t.cy;
  r.IyB = t.ix;
  r.IzB = t.iy;
  r.ZyB = y.smaller;
  r.ZyB2 = y.larger;
  r.ZzB = z.smaller;
  r.ZzB2 = z.larger;
  r.NejiriR = t.polarRadius;
  r.IxB = t.torsionConstant;
  r.NejiriKakuUnit = t.twistPerLength;
  r.TauZx = run.tauZx;
  r.ZxB = run.zxb;
  r.TauMax = run.tauMax;
  r.TauMaxNode = static_cast<std::int16_t>(run.tauMaxNode + 1);
  r.TorsionUnresolved = t.unresolvedShare;
  r.TorsionNote.clear();
  const int accuracy = GridSettingOf(model.FileSettings.SeidoText, kMinGridAccuracy, kMaxGridAccuracy);
  const ShownStress shown = ShownStressShare(t, run.model.mesh, tr.outline, SameTolOf(model.CalcSettings));
  r.TauUnresolved = shown.share;
  if (r.TorsionUnresolved > kUnresolvedTorsionShare && t.leastResolvedElement >= 0) {
    const MeshElem& at = m.Elems[run.model.meshElement[static_cast<size_t>(t.leastResolvedElement)] + 1];
    r.TorsionNote = UnresolvedTorsionNote(r.TorsionUnresolved, shown.share, at.cx / kIntScale, at.cy / kIntScale, accuracy);
  } else if (shown.share > kUnresolvedStressShare) {
    const TorsionNode& at = run.model.mesh.nodes[static_cast<size_t>(shown.node)];
    r.TorsionNote = UnresolvedTorsionNote(r.TorsionUnresolved, shown.share, at.x, at.y, accuracy);
  }
  FinishResult(r, tr.outline, PrincipalOf(t.ix, t.iy, t.ixy, t.area), inputs, model);
  if (progress) progress(100);
  return out;
}

}  // namespace section

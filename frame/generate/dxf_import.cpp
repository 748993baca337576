/*
 * Reads a DXF text into a list of entities and adds its points as nodes, or its lines as members
 * with their end nodes. ReadDxfFile and ParseDxf share ReadDxfLines; the first lets a file error
 * through, the second returns it as text. ImportDxf filters the entities by layer, maps them to
 * the chosen plane, shifts and scales them, and joins coincident points. It works on a copy of the
 * model tables that replaces the original as the last step, so an early return leaves the model as
 * it was.
 */
#include "frame/generate/dxf_import.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "common/cad/dxf_pairs.h"
#include "common/textfile/line_source.h"
#include "common/textfile/text_file.h"
#include "frame/document/member_compaction.h"
#include "frame/document/node_removal.h"
#include "frame/generate/generate_numbers.h"
#include "frame/generate/topology.h"

namespace frame {

namespace {

// Decides which layers DxfLayers offers, not what is imported: a circle puts its layer in the list
// but adds nothing to the model.
bool IsListedKind(std::string_view name) {
  return name == "LINE" || name == "POLYLINE" || name == "LWPOLYLINE" || name == "ARC" || name == "CIRCLE";
}

// Tolerance of coincident points and of zero lengths, 0.001 mm.
constexpr double kCoincidentMm = 0.001;

struct Point3 {
  double X = 0, Y = 0, Z = 0;
};

// The model position of a drawing point before the origin shift, in
// millimetres; the plane coordinate t is already in millimetres.
Point3 MapPoint(const double p[3], int plane, double t) {
  // With the point (1, 2, 3) and t = 10, plane 1 gives (1, 7, 2), plane 2 gives (7, -1, 2) and any
  // other value (1, 2, 13).
  switch (plane) {
    case 1: return {p[0], t - p[2], p[1]};
    case 2: return {t - p[2], -p[0], p[1]};
    default: return {p[0], p[1], p[2] + t};
  }
}

// What the origin shift measures: the in-plane position only.
Point3 InPlane(const double p[3], int plane) {
  // Axes and signs must match MapPoint; otherwise the shift would not bring the lower left corner
  // to zero.
  switch (plane) {
    case 1: return {p[0], 0, p[1]};
    case 2: return {0, -p[0], p[1]};
    default: return {p[0], p[1], 0};
  }
}

// Rounded half up to 9 decimals, as the model keeps imported coordinates.
double Stored(double v) { return std::floor(v * 1e9 + 0.5) / 1e9; }

}  // namespace

namespace {

DxfDrawing ReadDxfLines(textfile::LineSource& in) {
  DxfDrawing drawing;
  // Points into the entity vector, which may move its elements when it grows, so it is set again
  // after each push_back.
  DxfEntity* current = nullptr;
  cad::ForEachEntityPair(
      in,
      [&](int code, std::string_view value) {
        // An entity of any other type is stored as well, so that the pairs after it are not taken
        // for data of the one before.
        if (code == 0) {
          DxfEntity e;
          if (value == "POINT") {
            e.Type = DxfEntity::Kind::Point;
          } else if (value == "LINE") {
            e.Type = DxfEntity::Kind::Line;
          }
          e.Listed = IsListedKind(value);
          drawing.Entities.push_back(std::move(e));
          current = &drawing.Entities.back();
          return;
        }
        if (!current) return;
        if (code == 8) {
          current->Layer = std::string(value);
          return;
        }
        const bool first = code == 10 || code == 20 || code == 30;
        const bool second = code == 11 || code == 21 || code == 31;
        // Coordinates of other kinds are passed over before they are parsed, so a bad number there
        // does not stop the read.
        if (current->Type == DxfEntity::Kind::Other || !(first || second)) return;
        double v = 0;
        if (!cad::ParseDxfNumber(value, v)) {
          in.Fail("座標値 " + std::string(value) + " が数値ではありません。");
        }
        // The tens digit selects the axis: 10 and 11 give 0, 20 and 21 give 1, 30 and 31 give 2.
        const int axis = (code / 10) - 1;
        (first ? current->P1 : current->P2)[axis] = v;
      },
      [&] { current = nullptr; });
  return drawing;
}

}  // namespace

DxfDrawing ReadDxfFile(const std::string& path) {
  textfile::LineSource in = textfile::LineSource::Open(path);
  return ReadDxfLines(in);
}

DxfParse ParseDxf(std::string_view text) {
  DxfParse out;
  try {
    textfile::LineSource in("", textfile::SplitLines(text));
    // If the read throws, this assignment does not happen and the drawing stays empty beside the
    // error text.
    out.Drawing = ReadDxfLines(in);
  } catch (const textfile::FileError& e) {
    out.Error = e.what();
  }
  return out;
}

std::vector<std::string> DxfLayers(const DxfDrawing& drawing) {
  std::vector<std::string> names;
  for (const DxfEntity& e : drawing.Entities) {
    if (!e.Listed || std::find(names.begin(), names.end(), e.Layer) != names.end()) continue;
    // Names keep the order of first appearance; those beyond kMaxDxfLayers are left out without a
    // message.
    if (static_cast<int>(names.size()) < kMaxDxfLayers) names.push_back(e.Layer);
  }
  return names;
}

int DxfMaterialNumber(std::string_view text) {
  const double v = Number(text);
  // Written as a negation so that a value that is not a number also ends up as 0, which means no
  // material.
  if (!(v > 0)) return 0;
  const double r = std::nearbyint(v);  // halves to even under the default rounding mode
  // 0.5 rounds to 0 and is refused, while 1.5 and 2.5 both give 2.
  if (r < 1) return 0;
  // The limit is applied before the cast, so a huge number cannot overflow the int.
  return r > kMaxMaterials ? kMaxMaterials : static_cast<int>(r);
}

int DxfLayerMaterial(const DxfLayerRow& row) { return DxfMaterialNumber(row.MatNo); }

DxfImportResult ImportDxf(ModelTables& model, const DxfDrawing& drawing, const DxfImportOptions& options,
                          double lengthFactor, const std::string& framePlane) {
  DxfImportResult result;
  // Layer materials apply to members, so that option selects lines whatever ElemKind says.
  const bool lines = options.ElemKind == 1 || options.UseLayerMaterials;
  const DxfEntity::Kind wanted = lines ? DxfEntity::Kind::Line : DxfEntity::Kind::Point;
  const double lf = lengthFactor > 0 ? lengthFactor : 1;
  // PlaneCoord is in model units and the drawing in millimetres: with a factor of 0.001, 2.5
  // becomes 2500. The tolerance goes the other way, from millimetres to model units.
  const double tMm = options.PlaneCoord / lf;
  const double tol = kCoincidentMm * lf;

  // The layer row of an entity: nullptr when the entity is not taken.
  const DxfLayerRow kNoRow;
  const auto rowOf = [&](const DxfEntity& e) -> const DxfLayerRow* {
    if (!options.UseLayerMaterials) {
      // The address of kNoRow stands for an entity taken without a layer row, as nullptr already
      // means not taken.
      return options.LayerFilter.empty() || options.LayerFilter == e.Layer ? &kNoRow : nullptr;
    }
    for (const DxfLayerRow& r : options.Layers) {
      // A row without a valid material number is passed over, which leaves its layer out of the
      // import.
      if (r.Name == e.Layer && DxfLayerMaterial(r) > 0) return &r;
    }
    return nullptr;
  };

  Point3 shift;
  if (options.OriginAtLowerLeft) {
    constexpr double kFar = 99999999;
    shift = {kFar, kFar, kFar};
    const auto widen = [&](const double p[3]) {
      const Point3 q = InPlane(p, options.Plane);
      shift = {std::min(shift.X, q.X), std::min(shift.Y, q.Y), std::min(shift.Z, q.Z)};
    };
    for (const DxfEntity& e : drawing.Entities) {
      // The same filter as in the import loop, so entities that are not taken do not move the
      // origin.
      if (e.Type != wanted || !rowOf(e)) continue;
      widen(e.P1);
      if (lines) widen(e.P2);
    }
    // An X still at its start value stands for no entity taken, and the shift goes back to zero.
    if (shift.X == kFar) shift = {};
    // The axis normal to the plane keeps the plane coordinate.
    if (options.Plane == 0) shift.Z = 0;
    if (options.Plane == 1) shift.Y = 0;
    if (options.Plane == 2) shift.X = 0;
  }

  ModelTables work = model;
  if (options.Update) ClearStructure(work);
  const int firstNew = work.Nodes.Count + 1;
  const int firstNewElem = work.Elems.Count + 1;
  const bool planeBuild = framePlane == "XY" || framePlane == "XZ" || framePlane == "YZ";
  // With "XZ", Y is set to 0 for all imported points; a text other than the three planes keeps all
  // coordinates.
  const bool keepX = !planeBuild || framePlane.find('X') != std::string::npos;
  const bool keepY = !planeBuild || framePlane.find('Y') != std::string::npos;
  const bool keepZ = !planeBuild || framePlane.find('Z') != std::string::npos;

  // The point in model units, ready to store.
  const auto place = [&](const double p[3]) {
    const Point3 m = MapPoint(p, options.Plane, tMm);
    // Shifts in millimetres first, then scales and rounds, so the searches compare points in the
    // form in which nodes are stored.
    Point3 q{Stored((m.X - shift.X) * lf), Stored((m.Y - shift.Y) * lf), Stored((m.Z - shift.Z) * lf)};
    if (!keepX) q.X = 0;
    if (!keepY) q.Y = 0;
    if (!keepZ) q.Z = 0;
    return q;
  };
  const auto find = [&](const Point3& q) {
    // Also searches the nodes that were in the model before, so a new line joins the existing
    // structure. The first node within the tolerance wins; 0 means none.
    for (int n = 1; n <= work.Nodes.Count; ++n) {
      const NodeRecord& r = work.Nodes.Rec[n];
      if (std::hypot(r.X - q.X, r.Y - q.Y, r.Z - q.Z) < tol) return n;
    }
    return 0;
  };
  const auto append = [&](const Point3& q) {
    // Does not test for room; the import loop does that before each call.
    const int n = work.Nodes.Count + 1;
    ClearNodeSlot(work, n);
    NodeRecord& r = work.Nodes.Rec[n];
    r.X = q.X;
    r.Y = q.Y;
    r.Z = q.Z;
    work.Nodes.Count = static_cast<std::int16_t>(n);
    return n;
  };
  const auto finite = [](const Point3& q) { return std::isfinite(q.X) && std::isfinite(q.Y) && std::isfinite(q.Z); };

  for (const DxfEntity& e : drawing.Entities) {
    if (e.Type != wanted) continue;
    // A full table ends the import but keeps what has been placed so far.
    if (work.Nodes.Count >= kMaxNodes || (lines && work.Elems.Count >= kMaxElems)) break;
    const DxfLayerRow* row = rowOf(e);
    if (!row) continue;
    if (!lines) {
      const Point3 q = place(e.P1);
      if (!finite(q) || find(q) > 0) continue;
      append(q);
      continue;
    }
    const double len = std::hypot(e.P2[0] - e.P1[0], e.P2[1] - e.P1[1], e.P2[2] - e.P1[2]);
    // Measures the length in the drawing, before scaling and before a plane build flattens it.
    if (!(len > kCoincidentMm)) continue;
    const Point3 a = place(e.P1), b = place(e.P2);
    if (!finite(a) || !finite(b)) continue;
    int na = find(a), nb = find(b);
    const bool sameEnd = std::hypot(a.X - b.X, a.Y - b.Y, a.Z - b.Z) < tol;
    // Counts the new nodes before any is added, so a line is not left half placed at the limit.
    // Two unknown ends need 2, or 1 if they coincide.
    const int needed = (na == 0 ? 1 : 0) + (nb == 0 && !(na == 0 && sameEnd) ? 1 : 0);
    if (work.Nodes.Count + needed > kMaxNodes) break;
    if (na == 0) na = append(a);
    // Searched again because the node just appended for the start may also be the end.
    if (nb == 0) nb = find(b);
    if (nb == 0) nb = append(b);
    // A line that the plane build flattens onto one point is no member.
    if (na == nb) continue;
    const int m = work.Elems.Count + 1;
    ClearMemberSlot(work, m);
    ElemRecord& r = work.Elems.Rec[m];
    r.StartNode = static_cast<std::int16_t>(na);
    r.EndNode = static_cast<std::int16_t>(nb);
    r.Material = static_cast<std::int16_t>(options.UseLayerMaterials ? DxfLayerMaterial(*row) : 1);
    r.Angle = options.UseLayerMaterials ? Number(row->Angle) : 0;
    work.Elems.Count = static_cast<std::int16_t>(m);
  }

  // With 10 nodes before, firstNew is 11; a count of 14 afterwards gives 14 - 11 + 1 = 4.
  result.NodesAdded = work.Nodes.Count - firstNew + 1;
  result.MembersAdded = work.Elems.Count - firstNewElem + 1;
  if (work.Nodes.Count == 0) {
    result.Empty = true;
    return result;
  }
  if (result.NodesAdded == 0 && result.MembersAdded == 0 && !options.Update) return result;
  model = std::move(work);
  result.Changed = true;
  return result;
}

bool DxfNamesReplaceExisting(const MatTable& materials, const std::vector<DxfLayerRow>& rows) {
  for (const DxfLayerRow& r : rows) {
    const int m = DxfLayerMaterial(r);
    // Skips the rows that WriteDxfLayerNames skips, so the answer covers just the names it would
    // write.
    if (m == 0 || r.MatName.empty()) continue;
    const std::string& now = materials.Rec[m].Name;
    // Filling an empty name or repeating the same one does not count as replacing.
    if (!now.empty() && now != r.MatName) return true;
  }
  return false;
}

void WriteDxfLayerNames(MatTable& materials, const std::vector<DxfLayerRow>& rows) {
  for (const DxfLayerRow& r : rows) {
    const int m = DxfLayerMaterial(r);
    // If two rows share a material number, the name of the later row remains.
    if (m > 0 && !r.MatName.empty()) materials.Rec[m].Name = r.MatName;
  }
}

}  // namespace frame

/*
 * Turns the pairs of a drawing into outline elements and puts them into the model. ReadEntities
 * does the parsing for both the layer scan and the outline: it gathers one entity at a time and
 * hands it to a callback when it is complete. The outline reader filters these by layer, breaks
 * polylines into lines, then moves and rounds the result as a whole. Nothing touches the model
 * until ApplyDxfOutline, so a drawing refused while it is read leaves the model as it was.
 */
#include "section/analysis/dxf_outline.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "common/cad/dxf_pairs.h"
#include "common/textfile/line_source.h"
#include "common/textfile/text_file.h"

namespace section {
namespace {

bool Importable(std::string_view name) {
  return name == "LINE" || name == "LWPOLYLINE" || name == "POLYLINE" || name == "ARC" || name == "CIRCLE";
}

// One entity as read: its name, layer and the values of its codes.
struct Entity {
  std::string name;
  std::string layer;
  // Named for their group codes; a code the entity does not give stays 0.
  double x10 = 0, y20 = 0, x11 = 0, y21 = 0, r40 = 0, a50 = 0, a51 = 0;
  int flag70 = 0;
  std::vector<std::pair<double, double>> vertices;  // LWPOLYLINE, POLYLINE
};

// The entities of the ENTITIES section; a POLYLINE gathers its VERTEX
// entities up to SEQEND.
template <typename OnEntity>
void ReadEntities(textfile::LineSource& in, bool& insertFound, OnEntity&& onEntity) {
  // Empty while an entity of a kind not imported is passed over, so that its pairs are ignored.
  std::optional<Entity> current;
  bool inPolyline = false;  // a POLYLINE's vertices follow
  auto number = [&](std::string_view v) {
    double d = 0;
    if (!cad::ParseDxfNumber(v, d)) in.Fail("値 " + std::string(v) + " が数値ではありません。");
    return d;
  };
  // A flag: a whole number within the range of an int, else refused at
  // its line.
  auto integer = [&](std::string_view v) {
    const double d = number(v);
    if (d != std::floor(d)) in.Fail("値 " + std::string(v) + " が整数ではありません。");
    // The range is tested before the cast, which is undefined for a value an int cannot hold.
    if (d < std::numeric_limits<int>::min() || d > std::numeric_limits<int>::max())
      in.Fail("値 " + std::string(v) + " が整数の範囲を越えています。");
    return static_cast<int>(d);
  };
  // Hands over the entity in hand and empties the slot. An entity has no end mark of its own, so
  // this runs at the next code 0 or at the end of the section; an open POLYLINE is held back.
  auto finish = [&]() {
    if (current && !inPolyline) onEntity(*current);
    if (!inPolyline) current.reset();
  };
  cad::ForEachEntityPair(
      in,
      [&](int code, std::string_view value) {
        if (code == 0) {
          if (inPolyline) {
            if (value == "VERTEX") {
              // A placeholder that the vertex's own codes 10 and 20 fill in.
              current->vertices.push_back({0, 0});
              return;
            }
            if (value == "SEQEND") {
              // Cleared before finish(), which hands nothing over while it is set.
              inPolyline = false;
              finish();
              return;
            }
            in.Fail("POLYLINEがSEQENDで閉じられていません。");
          }
          finish();
          if (value == "INSERT") insertFound = true;
          if (Importable(value)) {
            current = Entity{};
            current->name = std::string(value);
            inPolyline = value == "POLYLINE";
          }
          return;
        }
        if (!current) return;
        Entity& e = *current;
        // Codes 10 and 20 ahead of a POLYLINE's first VERTEX are its own and go to x10 and y20,
        // which the outline does not use; later ones belong to the last vertex.
        const bool vertexOwner = e.name == "LWPOLYLINE" || (e.name == "POLYLINE" && !e.vertices.empty());
        switch (code) {
          case 8:
            // Once a POLYLINE has vertices, a code 8 is a VERTEX's layer and must not replace the
            // polyline's; the same holds for the flag, code 70, below.
            if (e.vertices.empty() || e.name == "LWPOLYLINE") e.layer = std::string(value);
            break;
          case 10:
            // Each code 10 begins a new vertex and the code 20 after it completes it: 10=0, 20=0,
            // 10=5, 20=3 gives (0, 0) and (5, 3).
            if (e.name == "LWPOLYLINE") e.vertices.push_back({number(value), 0});
            else if (vertexOwner) e.vertices.back().first = number(value);
            else e.x10 = number(value);
            break;
          case 20:
            if (vertexOwner && !e.vertices.empty()) e.vertices.back().second = number(value);
            else e.y20 = number(value);
            break;
          case 11: e.x11 = number(value); break;
          case 21: e.y21 = number(value); break;
          case 40: e.r40 = number(value); break;
          case 50: e.a50 = number(value); break;
          case 51: e.a51 = number(value); break;
          case 70:
            if (e.vertices.empty() || e.name == "LWPOLYLINE") e.flag70 = integer(value);
            break;
          default: break;
        }
      },
      [&] {
        if (inPolyline) in.Fail("POLYLINEがSEQENDで閉じられていません。");
        finish();
      });
}

textfile::LineSource Source(std::string_view text, const std::string& fileName) {
  return textfile::LineSource(fileName, textfile::SplitLines(text));
}

}  // namespace

DxfLayerScan ScanDxfLayers(std::string_view text, const std::string& fileName) {
  DxfLayerScan scan;
  textfile::LineSource in = Source(text, fileName);
  ReadEntities(in, scan.insertFound, [&](const Entity& e) {
    // A linear search keeps the names in the order met; the size test stops the list at its limit
    // while the scan still goes on to look for INSERT.
    if (std::find(scan.layers.begin(), scan.layers.end(), e.layer) == scan.layers.end() &&
        static_cast<int>(scan.layers.size()) < kMaxDxfLayerNames)
      scan.layers.push_back(e.layer);
  });
  return scan;
}

DxfOutline ReadDxfOutline(std::string_view text, const std::string& fileName, const std::string& layer,
                          bool roundToGrid) {
  DxfOutline out;
  OutlineShape& s = out.shape;
  bool insert = false;
  textfile::LineSource in = Source(text, fileName);
  const auto room = static_cast<std::size_t>(kMaxShapeElems);
  ReadEntities(in, insert, [&](const Entity& e) {
    if (!layer.empty() && e.layer != layer) return;
    if (e.name == "LINE") {
      if (s.lines.size() < room) s.lines.push_back({e.x10, e.y20, e.x11, e.y21});
    } else if (e.name == "CIRCLE") {
      if (s.circles.size() < room) s.circles.push_back({e.x10, e.y20, e.r40});
    } else if (e.name == "ARC") {
      if (s.arcs.size() < room) s.arcs.push_back({e.x10, e.y20, e.r40, e.a50, e.a51});
    } else {
      const auto& v = e.vertices;
      // Written as k + 1 < size because size - 1 would wrap round for a polyline without vertices.
      // Four vertices give three lines, and a fourth when closed; two are never closed, as that
      // line would only run back over the first.
      for (std::size_t k = 0; k + 1 < v.size() && s.lines.size() < room; ++k)
        s.lines.push_back({v[k].first, v[k].second, v[k + 1].first, v[k + 1].second});
      // Closed only by the flag's value 1 itself.
      if (e.flag70 == 1 && v.size() > 2 && s.lines.size() < room)
        s.lines.push_back({v.back().first, v.back().second, v.front().first, v.front().second});
    }
  });
  // Far from the origin: the lower-left corner becomes the origin.
  double lx = 1e300, ly = 1e300, hx = -1e300, hy = -1e300;
  auto see = [&](double x, double y) {
    lx = std::min(lx, x);
    ly = std::min(ly, y);
    hx = std::max(hx, x);
    hy = std::max(hy, y);
  };
  for (const OutlineLine& l : s.lines) {
    see(l.x1, l.y1);
    see(l.x2, l.y2);
  }
  for (const OutlineArc& a : s.arcs) see(a.cx, a.cy);
  for (const OutlineCircle& c : s.circles) see(c.cx, c.cy);
  const bool any = !s.lines.empty() || !s.arcs.empty() || !s.circles.empty();
  // Moves only when everything seen lies beyond 10000 on one side of an axis; x from 12000 to
  // 12300 becomes 0 to 300, and y shifts by its own minimum too. Without elements the limits keep
  // their start values, which would pass as far away, hence the test of any.
  if (any && (lx > 10000 || ly > 10000 || hx < -10000 || hy < -10000)) {
    out.moved = true;
    for (OutlineLine& l : s.lines) {
      l.x1 -= lx, l.x2 -= lx;
      l.y1 -= ly, l.y2 -= ly;
    }
    for (OutlineArc& a : s.arcs) a.cx -= lx, a.cy -= ly;
    for (OutlineCircle& c : s.circles) c.cx -= lx, c.cy -= ly;
  }
  // Comes after the move, since subtracting a corner that is off the grid would take rounded
  // values off it again.
  if (roundToGrid) {
    // Halves go up for either sign: 1.5 units becomes 2 and -1.5 becomes -1. Arc angles are no
    // lengths and stay as read.
    auto g = [](double v) { return std::floor(v * kIntScale + 0.5) / kIntScale; };
    for (OutlineLine& l : s.lines) l = {g(l.x1), g(l.y1), g(l.x2), g(l.y2)};
    for (OutlineArc& a : s.arcs) a = {g(a.cx), g(a.cy), g(a.r), a.ang1, a.ang2};
    for (OutlineCircle& c : s.circles) c = {g(c.cx), g(c.cy), g(c.r)};
  }
  return out;
}

DxfLayerScan ScanDxfLayerFile(const std::string& path) { return ScanDxfLayers(textfile::ReadTextFile(path), path); }

DxfOutline ReadDxfOutlineFile(const std::string& path, const std::string& layer, bool roundToGrid) {
  return ReadDxfOutline(textfile::ReadTextFile(path), path, layer, roundToGrid);
}

void ApplyDxfOutline(SectionModel& model, const DxfOutline& outline) {
  ShapeElemTable& s = model.Shape;
  s.Clear();
  for (const OutlineLine& l : outline.shape.lines) s.AddLine(l.x1, l.y1, l.x2, l.y2);
  for (const OutlineArc& a : outline.shape.arcs) {
    ShapeArc arc;
    arc.cx = a.cx;
    arc.cy = a.cy;
    arc.r = a.r;
    arc.ang1 = a.ang1;
    arc.ang2 = a.ang2;
    s.AddArc(arc);
  }
  for (const OutlineCircle& c : outline.shape.circles) s.AddCircle(c.cx, c.cy, c.r);
  // The mesh was made for the shape just replaced.
  model.Mesh.Clear();
  model.OutlineChanged();
}

}  // namespace section

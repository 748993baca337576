#include "section/outputs/section_drawing_files.h"

#include <cmath>

#include "common/basic/seq_file.h"
#include "common/geometry/plane_geometry.h"

namespace section {
namespace {

bool DrawsMesh(const SectionDrawing& d) { return d.mesh != nullptr && d.mesh->ElemCnt > 0; }

// The radius the drawing gives an arc: the distance of its start point from
// the centre, so that an arc whose start lies on its centre draws nothing.
double DrawnRadius(const ShapeArc& a) { return std::hypot(a.x1 - a.cx, a.y1 - a.cy); }

// The four corner edges of every element, in mm.
template <typename Put>
void MeshEdges(const SectionMesh& mesh, Put put) {
  for (std::int32_t e = 1; e <= mesh.ElemCnt; ++e) {
    const MeshElem& el = mesh.Elems[e];
    for (int k = 1; k <= 4; ++k) {
      const MeshNode& a = mesh.Nodes[el.node[static_cast<std::size_t>(k)]];
      const MeshNode& b = mesh.Nodes[el.node[static_cast<std::size_t>(k % 4 + 1)]];
      put(a.x / kIntScale, a.y / kIntScale, b.x / kIntScale, b.y / kIntScale);
    }
  }
}

}  // namespace

std::string SectionCadText(const SectionDrawing& d, const std::string& layer, const std::string& colour) {
  basic::SeqWriter f;
  f.PrintLine("LAYER");
  f.PrintLine(layer);
  f.PrintLine(colour);
  if (DrawsMesh(d)) {
    MeshEdges(*d.mesh, [&f](double x1, double y1, double x2, double y2) { cad::CadPutLine(f, x1, y1, x2, y2); });
  } else if (d.shape != nullptr) {
    const ShapeElemTable& s = *d.shape;
    for (int k = 1; k <= s.LineCount; ++k) cad::CadPutLine(f, s.Lines[k].x1, s.Lines[k].y1, s.Lines[k].x2, s.Lines[k].y2);
    for (int k = 1; k <= s.ArcCount; ++k) {
      const ShapeArc& a = s.Arcs[k];
      // The angles of the end points seen from the centre, within one turn.
      cad::CadPutArc(f, a.cx, a.cy, DrawnRadius(a), geometry::GetAngleXY2(a.x1 - a.cx, a.y1 - a.cy),
                     geometry::GetAngleXY2(a.x2 - a.cx, a.y2 - a.cy));
    }
    for (int k = 1; k <= s.CircleCount; ++k) cad::CadPutCircle(f, s.Circles[k].cx, s.Circles[k].cy, s.Circles[k].r);
  }
  return f.Text();
}

std::string SectionDxfText(const SectionDrawing& d, const cad::DxfStyle& style) {
  basic::SeqWriter f;
  cad::DxfPutFileStart(f);
  if (DrawsMesh(d)) {
    MeshEdges(*d.mesh, [&f, &style](double x1, double y1, double x2, double y2) { cad::DxfPutLine(f, style, x1, y1, x2, y2); });
  } else if (d.shape != nullptr) {
    const ShapeElemTable& s = *d.shape;
    for (int k = 1; k <= s.LineCount; ++k)
      cad::DxfPutLine(f, style, s.Lines[k].x1, s.Lines[k].y1, s.Lines[k].x2, s.Lines[k].y2);
    for (int k = 1; k <= s.ArcCount; ++k)
      cad::DxfPutArc(f, style, s.Arcs[k].cx, s.Arcs[k].cy, DrawnRadius(s.Arcs[k]), s.Arcs[k].ang1, s.Arcs[k].ang2);
    for (int k = 1; k <= s.CircleCount; ++k)
      cad::DxfPutCircle(f, style, s.Circles[k].cx, s.Circles[k].cy, s.Circles[k].r);
  }
  cad::DxfPutFileEnd(f);
  return f.Text();
}

}  // namespace section

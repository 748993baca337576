// The loads of the current pattern in the vector drawing: point loads,
// distributed member loads, moment loads and trapezoid load sets, as arrows
// and rotation symbols in multiples of the arrow length d = r·a of each load
// component (r the arrow ratio, signed as the load).

#include <array>
#include <initializer_list>

#include "common/drawing/arrow_ratio.h"
#include "frame/export/vector_drawing.h"

namespace frame {
namespace {

using Pt3 = std::array<double, 3>;

// World offsets of the three strokes of the point-load arrows along X and
// Y, and of the member-load arrows; the Z arrows stand upright in the
// picture.
constexpr std::array<Pt3, 3> kPointArrowX{{{-4.5, 0, 1.5}, {-4.5, 0, -1.5}, {-9, 0, 0}}};
constexpr std::array<Pt3, 3> kPointArrowY{{{0, -4.5, 1.5}, {0, -4.5, -1.5}, {0, -9, 0}}};
constexpr std::array<std::array<double, 2>, 3> kPointArrowZ{{{1, -3}, {-1, -3}, {0, -6}}};
constexpr std::array<Pt3, 3> kDistArrowX{{{-3, 0, 1}, {-3, 0, -1}, {-6, 0, 0}}};
constexpr std::array<Pt3, 3> kDistArrowY{{{0, -3, 1}, {0, -3, -1}, {0, -6, 0}}};
constexpr std::array<std::array<double, 2>, 3> kDistArrowZ{{{0.7, -2}, {-0.7, -2}, {0, -4}}};

// The seven strokes of a moment symbol about X, Y and Z.
using Stroke = std::array<Pt3, 2>;
constexpr std::array<std::array<Stroke, 7>, 3> kMomentSymbol{{
    {{{{{0, 0, 4}, {0, 0, -4}}},
      {{{0, 0, 4}, {0, -4, 4}}},
      {{{0, -2, 5}, {0, -4, 4}}},
      {{{0, -2, 3}, {0, -4, 4}}},
      {{{0, 0, -4}, {0, 4, -4}}},
      {{{0, 2, -3}, {0, 4, -4}}},
      {{{0, 2, -5}, {0, 4, -4}}}}},
    {{{{{0, 0, 4}, {0, 0, -4}}},
      {{{0, 0, 4}, {4, 0, 4}}},
      {{{2, 0, 5}, {4, 0, 4}}},
      {{{2, 0, 3}, {4, 0, 4}}},
      {{{0, 0, -4}, {-4, 0, -4}}},
      {{{-2, 0, -3}, {-4, 0, -4}}},
      {{{-2, 0, -5}, {-4, 0, -4}}}}},
    {{{{{0, 4, 0}, {0, -4, 0}}},
      {{{0, -4, 0}, {4, -4, 0}}},
      {{{2, -5, 0}, {4, -4, 0}}},
      {{{2, -3, 0}, {4, -4, 0}}},
      {{{0, 4, 0}, {-4, 4, 0}}},
      {{{-2, 3, 0}, {-4, 4, 0}}},
      {{{-2, 5, 0}, {-4, 4, 0}}}}},
}};

// Pen widths that bracket the two end points of a trapezoid load along Z
// in a plan view (the CAD file alone keeps them).
constexpr int kWidePen = 5, kNormalPen = 1;

double ArrowLength(const VectorPass& p, double value, double maximum) {
  return drawing::GetArrowRatio(value, maximum, p.Img().ChkLoadScale == 1) * p.Set.LoadSize;
}

PicturePoint World(const VectorPass& p, const PicturePoint& from, const Pt3& o, double d) {
  return from + p.P(o[0] * d, o[1] * d, o[2] * d);
}

PicturePoint Screen(const PicturePoint& from, const std::array<double, 2>& o, double d) {
  return {from.X + o[0] * d, from.Y + o[1] * d};
}

// The three strokes of an arrow whose tip is the loaded point.
void Arrow(VectorPass& p, const PicturePoint& tip, const std::array<Pt3, 3>& strokes, double d) {
  for (const Pt3& o : strokes) p.Out.Line(tip, World(p, tip, o, d));
}
void Arrow(VectorPass& p, const PicturePoint& tip, const std::array<std::array<double, 2>, 3>& strokes, double d) {
  for (const auto& o : strokes) p.Out.Line(tip, Screen(tip, o, d));
}

// A load along a member or between two nodes: an arrow at each end, with
// lengths da and db, and the line joining the arrows' tails.
void MemberLoad(VectorPass& p, int axis, const PicturePoint& a, const PicturePoint& b, double da, double db) {
  if (axis == 2) {
    Arrow(p, a, kDistArrowZ, da);
    Arrow(p, b, kDistArrowZ, db);
    p.Out.Line(Screen(a, kDistArrowZ[2], da), Screen(b, kDistArrowZ[2], db));
    return;
  }
  const std::array<Pt3, 3>& strokes = axis == 0 ? kDistArrowX : kDistArrowY;
  Arrow(p, a, strokes, da);
  Arrow(p, b, strokes, db);
  p.Out.Line(World(p, a, strokes[2], da), World(p, b, strokes[2], db));
}

// The circles that mark loads along Z in a plan view: half size in DXF.
double PlanCircle(const VectorPass& p) { return p.Options.DxfSizes ? p.Set.Base / 2 : p.Set.Base; }

}  // namespace

void DrawVectorPointLoads(VectorPass& p) {
  p.Out.SelectLayer(VectorItem::PointLoads);
  const PatternLoads& loads = p.Doc.Model.PLoadWork.Loads;
  const double most = p.View().MaxPointLoad;
  for (int n = 1; n <= p.Doc.Model.Nodes.Count; ++n) {
    const std::array<double, 3>& f = loads.PointLoad[n];
    const PicturePoint& at = p.NodePic(n);
    if (f[0] != 0) Arrow(p, at, kPointArrowX, ArrowLength(p, f[0], most));
    if (f[1] != 0) Arrow(p, at, kPointArrowY, ArrowLength(p, f[1], most));
    if (f[2] != 0) {
      if (p.PlanView()) {
        p.Out.Circle(at, PlanCircle(p));
      } else {
        Arrow(p, at, kPointArrowZ, ArrowLength(p, f[2], most));
      }
    }
  }
}

void DrawVectorDistLoads(VectorPass& p) {
  p.Out.SelectLayer(VectorItem::DistLoads);
  const ModelTables& m = p.Doc.Model;
  const double most = p.View().MaxDistLoad;
  for (int e = 1; e <= m.Elems.Count; ++e) {
    const ElemRecord& r = m.Elems.Rec[e];
    if (!p.NodeInModel(r.StartNode) || !p.NodeInModel(r.EndNode) || r.Material < 1) continue;
    const PicturePoint& a = p.NodePic(r.StartNode);
    const PicturePoint& b = p.NodePic(r.EndNode);
    const std::array<double, 3>& w = m.PLoadWork.Loads.DistLoad[e];
    for (int axis = 0; axis < 3; ++axis) {
      const double value = w[static_cast<std::size_t>(axis)];
      if (value == 0) continue;
      if (axis == 2 && p.PlanView()) {
        p.Out.Circle(a, PlanCircle(p));
        p.Out.Circle(b, PlanCircle(p));
        p.Out.Line(a, b);
        continue;
      }
      const double d = ArrowLength(p, value, most);
      MemberLoad(p, axis, a, b, d, d);
    }
  }
}

void DrawVectorMomentLoads(VectorPass& p) {
  p.Out.SelectLayer(VectorItem::PointLoads);
  const PatternLoads& loads = p.Doc.Model.PLoadWork.Loads;
  const double most = p.View().MaxMomentLoad;
  for (int n = 1; n <= p.Doc.Model.Nodes.Count; ++n) {
    const std::array<double, 3>& mo = loads.MomentLoad[n];
    const PicturePoint& at = p.NodePic(n);
    for (std::size_t axis = 0; axis < 3; ++axis) {
      if (mo[axis] == 0) continue;
      const double d = ArrowLength(p, mo[axis], most);
      for (const Stroke& s : kMomentSymbol[axis]) p.Out.Line(World(p, at, s[0], d), World(p, at, s[1], d));
    }
  }
}

void DrawVectorTrapezoids(VectorPass& p) {
  p.Out.SelectLayer(VectorItem::DistLoads);
  if (p.Img().ChkDistLoad == 0) return;
  const PatternLoads& loads = p.Doc.Model.PLoadWork.Loads;
  const double most = p.View().MaxDistLoad;
  for (int t = 1; t <= loads.TrapCount; ++t) {
    const std::array<std::int16_t, 2>& nodes = loads.TrapNodes[t];
    if (!p.NodeInModel(nodes[0]) || !p.NodeInModel(nodes[1])) continue;
    const PicturePoint& a = p.NodePic(nodes[0]);
    const PicturePoint& b = p.NodePic(nodes[1]);
    const std::array<double, 6>& v = loads.TrapValues[t];
    for (int axis = 0; axis < 3; ++axis) {
      const double start = v[static_cast<std::size_t>(axis)];
      const double end = v[static_cast<std::size_t>(axis + 3)];
      if (start == 0 && end == 0) continue;
      if (axis == 2 && p.PlanView()) {
        p.Out.PenWidth(kWidePen);
        p.Out.Point(a);
        p.Out.Point(b);
        p.Out.PenWidth(kNormalPen);
        p.Out.Line(a, b);
        continue;
      }
      MemberLoad(p, axis, a, b, ArrowLength(p, start, most), ArrowLength(p, end, most));
    }
  }
}

}  // namespace frame

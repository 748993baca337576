#pragma once
// The outlines the mesh sweeps run over, of every kind the program takes:
// the shipped samples, round bars and pipes drawn as circles, curves made
// of many short lines (ellipses and circles of 90 to 720 lines, as DXF
// curves arrive), closed DXF polylines through the reader, rolled shapes
// with sharp corners and with fillets, every built-up template at its
// default dimensions, and typed rectangles, plates and a triangle. Where
// the area, the second moments and the torsion constant have a closed form
// it is given with the shape, worked out here from the shape's dimensions.
// All lengths in mm.

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "section/analysis/dxf_outline.h"
#include "section/buildup/buildup_templates.h"
#include "section/document/rolled_outlines.h"
#include "section/document/section_model.h"
#include "section/document/shape_tables.h"
#include "section/files/section_data_file.h"

namespace section::sweep {

inline constexpr double kPi = 3.14159265358979323846;

// A shape's properties about its centroid.
struct ClosedForm {
  double area = 0;
  double ix = 0, iy = 0;  // about the horizontal and the vertical centroidal axis
  double j = 0;           // Saint-Venant torsion constant
  double perimeter = 0;   // of the outline, for the bound of the points moved onto grid lines
  double reach = 0;       // the largest distance of the outline from the centroid
};

// The closed form at an accuracy and division factor, which decide how
// many chords stand for a circle.
using ClosedFormAt = std::function<ClosedForm(int accuracy, int factor)>;

struct SweepShape {
  std::string name;
  ShapeElemTable table;
  ClosedFormAt exact;  // empty where there is none
  // Whether the outline holds arcs or circles, the only elements that the
  // division factor cuts.
  bool curved = false;
};

inline void AddPolygon(ShapeElemTable& s, const std::vector<std::pair<double, double>>& p) {
  for (std::size_t i = 0; i < p.size(); ++i) {
    const auto& q = p[(i + 1) % p.size()];
    s.AddLine(p[i].first, p[i].second, q.first, q.second);
  }
}

// The n corners of the polygon inscribed in the ellipse of half axes a
// and b about (cx, cy), the first at the ellipse's right end,
// counter-clockwise.
// A closed polygon's area by the shoelace formula (positive anticlockwise)
// and its perimeter.
inline double Shoelace(const std::vector<std::pair<double, double>>& p) {
  double a = 0;
  for (std::size_t i = 0; i < p.size(); ++i)
    a += p[i].first * p[(i + 1) % p.size()].second - p[(i + 1) % p.size()].first * p[i].second;
  return a / 2;
}

inline double Perimeter(const std::vector<std::pair<double, double>>& p) {
  double s = 0;
  for (std::size_t i = 0; i < p.size(); ++i)
    s += std::hypot(p[(i + 1) % p.size()].first - p[i].first, p[(i + 1) % p.size()].second - p[i].second);
  return s;
}

inline std::vector<std::pair<double, double>> EllipseCorners(double cx, double cy, double a, double b, int n) {
  std::vector<std::pair<double, double>> p;
  for (int k = 0; k < n; ++k) p.push_back({cx + a * std::cos(2 * kPi * k / n), cy + b * std::sin(2 * kPi * k / n)});
  return p;
}

// The polygon of n corners inscribed in the ellipse of half axes a and b
// is the regular n-gon stretched: its area and second moments are the
// regular polygon's (circumradius 1: area n sin(s) / 2, I about any
// centroidal axis n sin(s) (2 + cos(s)) / 24, s = 2 pi / n) scaled. Its
// torsion constant lies a little below the ellipse's pi a^3 b^3 / (a^2 + b^2).
inline ClosedForm PolygonInEllipse(double a, double b, int n) {
  const double s = 2 * kPi / n;
  const double unitI = n * std::sin(s) * (2 + std::cos(s)) / 24;
  ClosedForm f;
  f.area = n / 2.0 * a * b * std::sin(s);
  f.ix = unitI * a * b * b * b;
  f.iy = unitI * a * a * a * b;
  f.j = kPi * std::pow(a, 3) * std::pow(b, 3) / (a * a + b * b);
  f.perimeter = kPi * (3 * (a + b) - std::sqrt((3 * a + b) * (a + 3 * b)));
  f.reach = std::max(a, b);
  return f;
}

// The chords a circle of radius r is cut into: (Int(factor x length /
// pitch / 4) + 1) x 4, the grid pitch being the larger extent of the shape
// over 6 x accuracy.
inline int CircleChords(double r, double extent, int accuracy, int factor) {
  const double pitch = 1.2 * extent / 2 / 3 / accuracy / 1.2;
  return (static_cast<int>(std::floor(factor * 2 * kPi * r / pitch / 4)) + 1) * 4;
}

// A round bar (inner radius 0) or a pipe of circles: the chord polygons'
// area and second moments; a circular section's J is its polar moment, and
// that of the chord polygons is taken for theirs.
inline ClosedFormAt PipeOfCircles(double outer, double inner) {
  return [outer, inner](int accuracy, int factor) {
    const ClosedForm o = PolygonInEllipse(outer, outer, CircleChords(outer, 2 * outer, accuracy, factor));
    ClosedForm f = o;
    if (inner > 0) {
      const ClosedForm i = PolygonInEllipse(inner, inner, CircleChords(inner, 2 * outer, accuracy, factor));
      f.area -= i.area, f.ix -= i.ix, f.iy -= i.iy, f.perimeter += i.perimeter;
    }
    f.j = f.ix + f.iy;
    return f;
  };
}

// A rectangle b wide and h high: J by Saint-Venant's series.
inline ClosedFormAt Rectangle(double b, double h) {
  return [b, h](int, int) {
    const double a = std::max(b, h), c = std::min(b, h);
    double sum = 0;
    for (int k = 1; k < 200; k += 2) sum += std::tanh(k * kPi * a / (2 * c)) / std::pow(k, 5);
    ClosedForm f;
    f.area = b * h;
    f.ix = b * h * h * h / 12;
    f.iy = h * b * b * b / 12;
    f.j = a * c * c * c / 3 * (1 - 192 / std::pow(kPi, 5) * c / a * sum);
    f.perimeter = 2 * (b + h);
    f.reach = std::hypot(b, h) / 2;
    return f;
  };
}

// A DXF drawing of one closed LWPOLYLINE through the points moved by
// (ox, oy), as a CAD program writes a curve.
inline std::string DxfPolylineText(const std::vector<std::pair<double, double>>& p, double ox, double oy) {
  std::string t = "0\nSECTION\n2\nENTITIES\n0\nLWPOLYLINE\n8\nOUTLINE\n90\n" + std::to_string(p.size()) + "\n70\n1\n";
  char buf[64];
  for (const auto& [x, y] : p) {
    std::snprintf(buf, sizeof buf, "10\n%.6f\n20\n%.6f\n", x + ox, y + oy);
    t += buf;
  }
  return t + "0\nENDSEC\n0\nEOF\n";
}

// The outline the DXF reader takes from the drawing.
inline ShapeElemTable FromDxf(const std::string& text) {
  SectionModel model;
  ApplyDxfOutline(model, ReadDxfOutline(text, "sweep.dxf", ""));
  return model.Shape;
}

// Every shape of the sweeps; programDir holds the samples in Sample/.
inline std::vector<SweepShape> SweepShapes(const std::string& programDir) {
  std::vector<SweepShape> shapes;
  auto add = [&shapes](std::string name, bool curved, const std::function<void(ShapeElemTable&)>& draw,
                       ClosedFormAt exact = {}) {
    SweepShape s{std::move(name), {}, std::move(exact), curved};
    draw(s.table);
    shapes.push_back(std::move(s));
  };
  for (const char* sample : {"sample_h.ZC12", "sample_pipe.ZC12", "sample_angle.ZC12", "sample_box.ZC12"}) {
    const std::string path = programDir + "/Sample/" + sample;
    add(sample, true, [&path](ShapeElemTable& s) { s = ReadSectionFile(path).Shape; });
  }

  // Round bars and pipes as circles, about the origin and drawn from a
  // corner at (r, r).
  // The grid scales with the section, so that bars of other sizes differ
  // from these two only in the rounding to the internal unit.
  for (double d : {9.0, 50.0})
    add("round bar " + std::to_string(static_cast<int>(d)), true, [d](ShapeElemTable& s) { s.AddCircle(0, 0, d / 2); },
        PipeOfCircles(d / 2, 0));
  struct Pipe {
    double d, t, cx, cy;
  };
  for (const Pipe p : {Pipe{60.5, 3.2, 0, 0}, Pipe{100, 5, 50, 50}, Pipe{114.3, 6, 0, 0}, Pipe{165.2, 4.5, 0, 0},
                       Pipe{165.2, 4.5, 82.6, 82.6}, Pipe{318.5, 6.9, 0, 0}}) {
    char name[96];
    std::snprintf(name, sizeof name, "pipe %g x %g about (%g, %g)", p.d, p.t, p.cx, p.cy);
    add(name, true, [p](ShapeElemTable& s) {
      s.AddCircle(p.cx, p.cy, p.d / 2);
      s.AddCircle(p.cx, p.cy, p.d / 2 - p.t);
    }, PipeOfCircles(p.d / 2, p.d / 2 - p.t));
  }

  // Curves of many short lines: the ellipse 200 x 100 with its left end on
  // x = 0, and about the origin; circles of diameter 100; a pipe of lines
  // outside and a circle inside.
  auto polygon = [](double a, double b, int n) { return [a, b, n](int, int) { return PolygonInEllipse(a, b, n); }; };
  for (int n : {90, 180, 360, 720})
    add("ellipse 200 x 100 of " + std::to_string(n) + " lines", false,
        [n](ShapeElemTable& s) { AddPolygon(s, EllipseCorners(100, 50, 100, 50, n)); }, polygon(100, 50, n));
  add("ellipse 200 x 80 of 96 lines", false, [](ShapeElemTable& s) { AddPolygon(s, EllipseCorners(0, 0, 100, 40, 96)); },
      polygon(100, 40, 96));
  for (int n : {90, 180, 360, 720})
    add("circle 100 of " + std::to_string(n) + " lines", false,
        [n](ShapeElemTable& s) { AddPolygon(s, EllipseCorners(50, 50, 50, 50, n)); }, polygon(50, 50, n));
  add("pipe of 360 lines outside and a circle inside", true,
      [](ShapeElemTable& s) {
        AddPolygon(s, EllipseCorners(0, 0, 82.6, 82.6, 360));
        s.AddCircle(0, 0, 78.1);
      },
      [](int accuracy, int factor) {
        ClosedForm f = PolygonInEllipse(82.6, 82.6, 360);
        const ClosedForm i = PolygonInEllipse(78.1, 78.1, CircleChords(78.1, 2 * 82.6, accuracy, factor));
        f.area -= i.area, f.ix -= i.ix, f.iy -= i.iy, f.perimeter += i.perimeter;
        f.j = f.ix + f.iy;
        return f;
      });

  // A closed DXF polyline of 720 vertices far from the origin, which the
  // reader moves there.
  add("DXF polyline ellipse 200 x 100 of 720 vertices", false,
      [](ShapeElemTable& s) { s = FromDxf(DxfPolylineText(EllipseCorners(0, 0, 100, 50, 720), 25000, 40000)); },
      polygon(100, 50, 720));

  // Rolled shapes, with sharp corners and with their fillets.
  add("angle L100x100x10 sharp", false, [](ShapeElemTable& s) { AddAngle(s, 100, 100, 10, 0); });
  add("angle L150x90x9 sharp", false, [](ShapeElemTable& s) { AddAngle(s, 150, 90, 9, 0); });
  add("angle L100x100x10 r10", true, [](ShapeElemTable& s) { AddAngle(s, 100, 100, 10, 10); });
  add("angle L150x90x9 r12", true, [](ShapeElemTable& s) { AddAngle(s, 150, 90, 9, 12); });
  add("angle L40x40x3 r4.5", true, [](ShapeElemTable& s) { AddAngle(s, 40, 40, 3, 4.5); });
  add("H 200x100x5.5x8 sharp", false, [](ShapeElemTable& s) { AddIShape(s, 200, 100, 5.5, 8, 0); });
  add("H 200x100x5.5x8 r8", true, [](ShapeElemTable& s) { AddIShape(s, 200, 100, 5.5, 8, 8); });
  add("I 300x150x8x13 r15", true, [](ShapeElemTable& s) { AddIShape(s, 300, 150, 8, 13, 15); });
  add("H 900x300x16x28 r18", true, [](ShapeElemTable& s) { AddIShape(s, 900, 300, 16, 28, 18); });
  add("channel 200x80x7.5x11 r12", true, [](ShapeElemTable& s) { AddChannel(s, 200, 80, 7.5, 11, 12); });
  add("channel 100x50x5x7.5 sharp", false, [](ShapeElemTable& s) { AddChannel(s, 100, 50, 5, 7.5, 0); });
  add("tube 200x100x9", true, [](ShapeElemTable& s) { AddTube(s, 200, 100, 9); });
  add("tube 50x50x2.3", true, [](ShapeElemTable& s) { AddTube(s, 50, 50, 2.3); });

  // Every built-up template at its default dimensions.
  const BuildUpDims dims = DefaultBuildUpDims();
  for (int k = 0; k < kBuildUpKinds; ++k) {
    const BuildUpKind kind = BuildUpKindAt(k);
    add("built-up " + std::string(BuildUpTag(kind)), IsBulbKind(kind),
        [&dims, kind](ShapeElemTable& s) { GenerateBuildUpOutline(kind, dims.Of(kind), s); });
  }

  // Typed: rectangles to 1:10, a thin plate, a triangle, a plate with a
  // round hole and a filleted corner.
  for (int k : {1, 3, 10})
    add("rectangle 50 x " + std::to_string(50 * k), false,
        [k](ShapeElemTable& s) { AddPolygon(s, {{0, 0}, {50, 0}, {50, 50.0 * k}, {0, 50.0 * k}}); },
        Rectangle(50, 50.0 * k));
  add("thin plate 200 x 2", false, [](ShapeElemTable& s) { AddPolygon(s, {{0, 0}, {200, 0}, {200, 2}, {0, 2}}); },
      Rectangle(200, 2));
  add("triangle", false, [](ShapeElemTable& s) { AddPolygon(s, {{0, 0}, {100, 0}, {30, 80}}); });
  add("plate with a hole and a fillet", true, [](ShapeElemTable& s) {
    AddRoundedPolygon(s, {{0, 0}, {100, 0, 10}, {100, 50}, {0, 50}});
    s.AddCircle(30, 25, 7.5);
  });
  return shapes;
}

}  // namespace section::sweep

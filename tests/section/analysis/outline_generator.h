#pragma once
// A seeded generator of section outlines of the kinds a drawing brings:
// polygons, curves drawn as chords of every length from just above the
// coincident-point tolerance up, plates with holes of hundreds to
// thousands of lines (as a DXF circle arrives) and round holes, sides whose
// points stray micrometres off their line, points a little more than the
// tolerance apart, thin plates and angles, sections of several parts,
// turned and moved far from the origin, some read through the DXF start;
// with the exact area of each (shoelace over the points drawn).

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "tests/section/analysis/mesh_sweep_shapes.h"

namespace section::outline_sweep {

using Pt = std::pair<double, double>;
using Loop = std::vector<Pt>;

inline constexpr double kTol = 0.001;  // the default coincident-point tolerance, mm

struct Generated {
  std::string name;
  std::vector<Loop> parts, holes;  // outer loops counter-clockwise, holes clockwise, as lines
  struct Round {
    double cx, cy, r;
  };
  std::vector<Round> roundHoles;  // circle elements
  bool throughDxf = false;
};

inline double TwiceArea(const Loop& l) {
  double a = 0;
  for (std::size_t i = 0; i < l.size(); ++i) {
    const Pt& p = l[i];
    const Pt& q = l[(i + 1) % l.size()];
    a += p.first * q.second - q.first * p.second;
  }
  return a;
}

inline double Length(const Loop& l) {
  double s = 0;
  for (std::size_t i = 0; i < l.size(); ++i) {
    const Pt& p = l[i];
    const Pt& q = l[(i + 1) % l.size()];
    s += std::hypot(q.first - p.first, q.second - p.second);
  }
  return s;
}

class Maker {
 public:
  explicit Maker(unsigned seed) : rng_(seed) {}

  double Uniform(double a, double b) { return std::uniform_real_distribution<double>(a, b)(rng_); }
  double LogUniform(double a, double b) { return std::exp(Uniform(std::log(a), std::log(b))); }
  int Int(int a, int b) { return std::uniform_int_distribution<int>(a, b)(rng_); }

  // An arc from a1 to a2 (radians) as chords of about h, its first point
  // included, its last not.
  static void Arc(Loop& l, double cx, double cy, double r, double a1, double a2, double h) {
    const int n = std::max(1, static_cast<int>(std::lround(r * std::fabs(a2 - a1) / h)));
    for (int k = 0; k < n; ++k) {
      const double a = a1 + (a2 - a1) * k / n;
      l.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
    }
  }

  // A side from p to q in about n pieces, each inner point moved off the
  // line by up to `stray`, the first point included, the last not.
  void Side(Loop& l, Pt p, Pt q, int n, double stray) {
    const double len = std::hypot(q.first - p.first, q.second - p.second);
    const double nx = -(q.second - p.second) / len, ny = (q.first - p.first) / len;
    for (int k = 0; k < n; ++k) {
      const double t = static_cast<double>(k) / n, off = k == 0 ? 0 : Uniform(-stray, stray);
      l.push_back({p.first + t * (q.first - p.first) + off * nx, p.second + t * (q.second - p.second) + off * ny});
    }
  }

  Loop Star(double r, int n) {
    std::vector<double> ang;
    for (int k = 0; k < n; ++k) ang.push_back(Uniform(0, 2 * sweep::kPi));
    std::sort(ang.begin(), ang.end());
    Loop l;
    for (std::size_t k = 0; k < ang.size(); ++k) {
      // Neighbours at least a few tolerances apart along the circle.
      if (k > 0 && (ang[k] - ang[k - 1]) * r < 20 * kTol) continue;
      const double rr = r * Uniform(0.35, 1);
      l.push_back({rr * std::cos(ang[k]), rr * std::sin(ang[k])});
    }
    if (l.size() < 3) l = {{r, 0}, {-r / 2, r * 0.8}, {-r / 2, -r * 0.8}};
    return l;
  }

  // A rectangle W x H with its corners rounded by r, the curves as chords
  // of length h (within the 5000 lines of the table).
  static Loop Rounded(double w, double hgt, double r, double h) {
    const double per = 2 * (w + hgt) + (2 * sweep::kPi - 8) * r;
    h = std::max(h, per / 4800);
    Loop l;
    auto side = [&](Pt p, Pt q) {
      const int n = std::max(1, static_cast<int>(std::lround(std::hypot(q.first - p.first, q.second - p.second) / h)));
      for (int k = 0; k < n; ++k) l.push_back({p.first + (q.first - p.first) * k / n, p.second + (q.second - p.second) * k / n});
    };
    const double pi = sweep::kPi;
    if (w - 2 * r > 2 * kTol) side({r, 0}, {w - r, 0});
    Arc(l, w - r, r, r, -pi / 2, 0, h);
    if (hgt - 2 * r > 2 * kTol) side({w, r}, {w, hgt - r});
    Arc(l, w - r, hgt - r, r, 0, pi / 2, h);
    if (w - 2 * r > 2 * kTol) side({w - r, hgt}, {r, hgt});
    Arc(l, r, hgt - r, r, pi / 2, pi, h);
    if (hgt - 2 * r > 2 * kTol) side({0, hgt - r}, {0, r});
    Arc(l, r, r, r, pi, 1.5 * pi, h);
    return l;
  }

  static Loop Rectangle(double x0, double y0, double x1, double y1) { return {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}}; }

  static Loop Reversed(Loop l) {
    std::reverse(l.begin(), l.end());
    return l;
  }

  Generated Make(int index) {
    Generated g;
    const int kind = index % 9;
    switch (kind) {
      case 0: {  // a polygon
        const double r = LogUniform(0.5, 800);
        g.name = "polygon";
        g.parts.push_back(Star(r, Int(3, 80)));
        g.throughDxf = Int(0, 1) == 1;
        break;
      }
      case 1: {  // a slot or a rounded rectangle of fine chords
        const double w = LogUniform(2, 400), hgt = w * Uniform(0.1, 1);
        const double r = std::min(w, hgt) / 2 * Uniform(0.2, 1);
        const double h = LogUniform(1.05 * kTol, std::max(1.1 * kTol, r / 2));
        g.name = "rounded rectangle of chords " + std::to_string(h);
        g.parts.push_back(Rounded(w, hgt, r, h));
        g.throughDxf = Int(0, 1) == 1;
        break;
      }
      case 2: {  // a plate with a circle or an ellipse of many lines
        const double w = LogUniform(5, 600), hgt = w * Uniform(0.4, 1);
        const double a = std::min(w, hgt) * Uniform(0.1, 0.4), b = a * Uniform(0.5, 1);
        // Chords not below the tolerance: a line shorter than it takes no
        // part in the outline.
        const int n = std::min(Int(200, 4500), static_cast<int>(2 * sweep::kPi * b / (1.1 * kTol)));
        g.name = "plate with a hole of " + std::to_string(n) + " lines";
        g.parts.push_back(Rectangle(0, 0, w, hgt));
        Loop hole;
        const double cx = w / 2 + Uniform(-0.05, 0.05) * w, cy = hgt / 2 + Uniform(-0.05, 0.05) * hgt;
        for (int k = 0; k < n; ++k) hole.push_back({cx + a * std::cos(-2 * sweep::kPi * k / n), cy + b * std::sin(-2 * sweep::kPi * k / n)});
        g.holes.push_back(hole);
        break;
      }
      case 3: {  // a rectangle whose sides stray 0.1 to 4 micrometres off their lines
        const double w = LogUniform(1, 500), hgt = w * Uniform(0.2, 1), stray = LogUniform(0.0001, 0.004);
        g.name = "rectangle of nearly collinear points";
        Loop l;
        Side(l, {0, 0}, {w, 0}, Int(2, 60), stray);
        Side(l, {w, 0}, {w, hgt}, Int(2, 60), stray);
        Side(l, {w, hgt}, {0, hgt}, Int(2, 60), stray);
        Side(l, {0, hgt}, {0, 0}, Int(2, 60), stray);
        g.parts.push_back(l);
        g.throughDxf = Int(0, 1) == 1;
        break;
      }
      case 4: {  // a polygon with points a little more than the tolerance apart
        const double r = LogUniform(1, 500);
        g.name = "polygon with near-coincident points";
        Loop base = Star(r, Int(4, 30)), l;
        for (std::size_t k = 0; k < base.size(); ++k) {
          const Pt& p = base[k];
          const Pt& q = base[(k + 1) % base.size()];
          l.push_back(p);
          const double len = std::hypot(q.first - p.first, q.second - p.second);
          if (Int(0, 1) == 1 && len > 10 * kTol) {
            const double d = Uniform(1.1, 3) * kTol / len;
            l.push_back({p.first + d * (q.first - p.first), p.second + d * (q.second - p.second)});
          }
        }
        g.parts.push_back(l);
        break;
      }
      case 5: {  // a thin plate or a thin angle
        const double len = LogUniform(10, 600), t = LogUniform(0.02, 3);
        if (Int(0, 1) == 0) {
          g.name = "thin plate";
          g.parts.push_back(Rectangle(0, 0, len, t));
        } else {
          const double leg = len * Uniform(0.3, 1);
          g.name = "thin angle";
          g.parts.push_back({{0, 0}, {len, 0}, {len, t}, {t, t}, {t, leg}, {0, leg}});
        }
        break;
      }
      case 6: {  // several parts
        g.name = "parts";
        double x = 0;
        const int parts = Int(2, 3);
        for (int k = 0; k < parts; ++k) {
          const double s = LogUniform(1, 200);
          Loop l = Star(s, Int(3, 20));
          double lo = 1e300, hi = -1e300;
          for (const Pt& p : l) lo = std::min(lo, p.first), hi = std::max(hi, p.first);
          for (Pt& p : l) p.first += x - lo;
          x += hi - lo + LogUniform(0.01, s);
          g.parts.push_back(l);
        }
        break;
      }
      case 7: {  // a plate with round holes (circle elements, cut by the division factor)
        const double w = LogUniform(5, 500), hgt = w * Uniform(0.3, 1);
        g.name = "plate with round holes";
        g.parts.push_back(Rectangle(0, 0, w, hgt));
        const int holes = Int(1, 3);
        for (int k = 0; k < holes; ++k) {
          const double r = hgt * Uniform(0.05, 0.15);
          g.roundHoles.push_back({w * (k + 0.5) / holes, hgt * Uniform(0.3, 0.7), std::min(r, w / holes * 0.3)});
        }
        break;
      }
      default: {  // a tube of many-line circles
        const double r = LogUniform(2, 300), t = r * Uniform(0.03, 0.3);
        const int n = Int(100, 2400);
        g.name = "tube of " + std::to_string(n) + " lines";
        Loop outer, inner;
        for (int k = 0; k < n; ++k) outer.push_back({r * std::cos(2 * sweep::kPi * k / n), r * std::sin(2 * sweep::kPi * k / n)});
        for (int k = 0; k < n; ++k) inner.push_back({(r - t) * std::cos(-2 * sweep::kPi * k / n), (r - t) * std::sin(-2 * sweep::kPi * k / n)});
        g.parts.push_back(outer);
        g.holes.push_back(inner);
        break;
      }
    }
    // Turned and moved.
    if (Int(0, 2) > 0) {
      const double th = Uniform(0, 2 * sweep::kPi), c = std::cos(th), s = std::sin(th);
      const double ox = Uniform(-5000, 5000), oy = Uniform(-5000, 5000);
      auto move = [&](Pt& p) { p = {c * p.first - s * p.second + ox, s * p.first + c * p.second + oy}; };
      for (Loop& l : g.parts) std::for_each(l.begin(), l.end(), move);
      for (Loop& l : g.holes) std::for_each(l.begin(), l.end(), move);
      for (Generated::Round& h : g.roundHoles) {
        Pt p{h.cx, h.cy};
        move(p);
        h.cx = p.first, h.cy = p.second;
      }
      g.name += " turned and moved";
    }
    if (g.parts.size() > 1 || !g.holes.empty() || !g.roundHoles.empty()) g.throughDxf = false;
    if (g.throughDxf) g.name += " through the DXF start";
    return g;
  }

  // The kinds of a drawing's many-line curves at their extremes: a small
  // hole of many lines in a large plate (the hole 1/10 to 1/1000 of the
  // plate, 20 to 5000 lines), several such holes, and a tiny outline of
  // chords of 1.05 to 1.5 tolerances. Lines no shorter than 1.05
  // tolerances, within the 5000 rows of the line table.
  Generated MakeMore(int index) {
    Generated g;
    auto hole = [this](double cx, double cy, double d, int n) {
      const double a = d / 2, b = a * Uniform(0.6, 1), turn = Uniform(0, 2 * sweep::kPi);
      n = std::max(20, std::min(n, static_cast<int>(2 * sweep::kPi * b / (1.05 * kTol))));
      Loop l;
      for (int k = 0; k < n; ++k) {
        const double t = -2 * sweep::kPi * k / n;
        const double x = a * std::cos(t), y = b * std::sin(t);
        l.push_back({cx + x * std::cos(turn) - y * std::sin(turn), cy + x * std::sin(turn) + y * std::cos(turn)});
      }
      return l;
    };
    switch (index % 3) {
      case 0: {  // one small hole of many lines in a large plate
        const double w = LogUniform(50, 10000), hgt = w * Uniform(0.4, 1);
        const double d = std::max(20 * kTol, hgt * LogUniform(0.001, 0.1));
        const int n = static_cast<int>(LogUniform(20, 4990));
        g.parts.push_back(Rectangle(0, 0, w, hgt));
        g.holes.push_back(hole(Uniform(d, w - d), Uniform(d, hgt - d), d, n));
        g.name = "plate " + std::to_string(w) + " x " + std::to_string(hgt) + " with a hole of " + std::to_string(d) +
                 " in " + std::to_string(g.holes[0].size()) + " lines";
        break;
      }
      case 1: {  // several small holes of many lines, apart along the plate
        const double w = LogUniform(50, 10000), hgt = w * Uniform(0.3, 0.8);
        const int holes = Int(2, 4);
        const double room = std::min(w / holes, hgt);
        g.parts.push_back(Rectangle(0, 0, w, hgt));
        int lines = 4;
        for (int k = 0; k < holes; ++k) {
          const double d = std::max(20 * kTol, room * LogUniform(0.001, 0.3));
          const int n = std::min(static_cast<int>(LogUniform(20, 2400)), 4990 - lines);
          g.holes.push_back(hole(w * (k + Uniform(0.4, 0.6)) / holes, hgt * Uniform(0.35, 0.65), d, n));
          lines += static_cast<int>(g.holes.back().size());
        }
        g.name = "plate " + std::to_string(w) + " x " + std::to_string(hgt) + " with " + std::to_string(holes) +
                 " holes of " + std::to_string(lines - 4) + " lines";
        break;
      }
      default: {  // a tiny ellipse, circle or rounded rectangle of fine chords
        const double h = Uniform(1.05, 1.5) * kTol, a = LogUniform(0.01, 0.3), b = a * Uniform(0.5, 1);
        if (Int(0, 2) == 0) {
          g.parts.push_back(Rounded(2 * a, 2 * b, b * Uniform(0.2, 1), h));
          g.name = "tiny rounded rectangle " + std::to_string(2 * a) + " x " + std::to_string(2 * b);
        } else {
          const double per = sweep::kPi * (3 * (a + b) - std::sqrt((3 * a + b) * (a + 3 * b)));
          const int n = std::max(12, std::min(4990, static_cast<int>(per / h)));
          g.parts.push_back(sweep::EllipseCorners(0, 0, a, b, n));
          g.name = "tiny ellipse " + std::to_string(2 * a) + " x " + std::to_string(2 * b) + " of " + std::to_string(n) +
                   " chords";
        }
        g.throughDxf = Int(0, 1) == 1;
        break;
      }
    }
    if (Int(0, 1) == 1) {
      // Turned by a right angle or a little off the grid, as a drawing is.
      const double th = Int(0, 1) == 1 ? sweep::kPi / 2 : Uniform(-0.01, 0.01), c = std::cos(th), s = std::sin(th);
      auto move = [&](Pt& p) { p = {c * p.first - s * p.second, s * p.first + c * p.second}; };
      for (Loop& l : g.parts) std::for_each(l.begin(), l.end(), move);
      for (Loop& l : g.holes) std::for_each(l.begin(), l.end(), move);
      g.name += " turned";
    }
    if (g.throughDxf) g.name += " through the DXF start";
    return g;
  }

  // A tiny outline of chords of 1.05 to about 2 tolerances, the grid's
  // finest pitch only a few chords long: an ellipse (its shortest chords,
  // at the ends of its long axis, no shorter than 1.05 tolerances), a
  // circle, or a polygon of four to twelve corners whose sides are cut
  // into such chords; 0.024 to 0.4 mm across, along the grid or turned by
  // any angle, some read through the DXF start.
  Generated MakeTiny(int index) {
    Generated g;
    const double shortest = Uniform(1.05, 1.5) * kTol, r = LogUniform(0.012, 0.2);
    // The chords of a circle of radius rr no shorter than `shortest`.
    auto chords = [shortest](double rr) { return static_cast<int>(sweep::kPi / std::asin(std::min(1.0, shortest / (2 * rr)))); };
    switch (index % 3) {
      case 0: {
        // The longest chords, at the ends of the short axis, up to 2
        // tolerances.
        const double b = r * Uniform(std::max(0.5, shortest / (2 * kTol)), 1);
        const int n = chords(b);
        g.parts.push_back(sweep::EllipseCorners(0, 0, r, b, n));
        g.name = "tiny ellipse " + std::to_string(2 * r) + " x " + std::to_string(2 * b) + " of " + std::to_string(n) +
                 " chords";
        break;
      }
      case 1: {
        const int n = chords(r);
        g.parts.push_back(sweep::EllipseCorners(0, 0, r, r, n));
        g.name = "tiny circle " + std::to_string(2 * r) + " of " + std::to_string(n) + " chords";
        break;
      }
      default: {
        // A triangle's corners are mostly too sharp for the shape check:
        // the first chords' ends on its two sides lie nearer than the
        // tolerance.
        const int corners = std::max(4, Int(3, 12));
        const double rr = std::max(r, 0.02);  // sides of three chords at least
        Loop corner, l;
        for (int k = 0; k < corners; ++k) {
          const double t = 2 * sweep::kPi * (k + Uniform(-0.3, 0.3)) / corners, d = rr * Uniform(0.6, 1);
          corner.push_back({d * std::cos(t), d * std::sin(t)});
        }
        for (std::size_t k = 0; k < corner.size(); ++k) {
          const Pt& p = corner[k];
          const Pt& q = corner[(k + 1) % corner.size()];
          const int n = std::max(1, static_cast<int>(std::hypot(q.first - p.first, q.second - p.second) / shortest));
          Side(l, p, q, n, 0);
        }
        g.parts.push_back(l);
        g.name = "tiny polygon of " + std::to_string(corners) + " corners in " + std::to_string(l.size()) + " chords";
        break;
      }
    }
    const double th = Int(0, 2) == 0 ? sweep::kPi / 2 * Int(0, 1) : Uniform(0, sweep::kPi);
    const double c = std::cos(th), s = std::sin(th), ox = Uniform(-1, 1), oy = Uniform(-1, 1);
    for (Pt& p : g.parts.front()) p = {c * p.first - s * p.second + ox, s * p.first + c * p.second + oy};
    g.name += " turned by " + std::to_string(th * 180 / sweep::kPi) + " degrees";
    g.throughDxf = Int(0, 1) == 1;
    if (g.throughDxf) g.name += " through the DXF start";
    return g;
  }

 private:
  std::mt19937 rng_;
};

// Whether ZENK_SECTION_FULL_SWEEP=1 asks for every setting of every
// outline.
inline bool FullSweep() {
  const char* v = std::getenv("ZENK_SECTION_FULL_SWEEP");
  return v != nullptr && std::string(v) == "1";
}

// The seeds of the environment variable `name` ("a", "a-b" or
// "a,b,c"), else those given (the ones CI runs).
inline std::vector<unsigned> SeedsOf(const char* name, std::vector<unsigned> otherwise) {
  const char* v = std::getenv(name);
  if (v == nullptr || *v == 0) return otherwise;
  std::vector<unsigned> seeds;
  const std::string text(v);
  if (const std::size_t dash = text.find('-'); dash != std::string::npos) {
    for (unsigned k = static_cast<unsigned>(std::stoul(text.substr(0, dash)));
         k <= static_cast<unsigned>(std::stoul(text.substr(dash + 1))); ++k)
      seeds.push_back(k);
    return seeds;
  }
  for (std::size_t from = 0; from < text.size();) {
    const std::size_t comma = std::min(text.find(',', from), text.size());
    seeds.push_back(static_cast<unsigned>(std::stoul(text.substr(from, comma - from))));
    from = comma + 1;
  }
  return seeds;
}

inline ShapeElemTable TableOf(const Generated& g) {
  if (g.throughDxf) return sweep::FromDxf(sweep::DxfPolylineText(g.parts.front(), 0, 0));
  ShapeElemTable t;
  for (const Loop& l : g.parts) sweep::AddPolygon(t, l);
  for (const Loop& l : g.holes) sweep::AddPolygon(t, l);
  for (const Generated::Round& h : g.roundHoles) t.AddCircle(h.cx, h.cy, h.r);
  return t;
}

// The exact area of the outline as the mesh sees it: the polygons by the
// shoelace formula, a round hole as the polygon of the chords grid
// placement cuts it into at the accuracy and division factor (the larger
// extent over 6 x accuracy is the pitch).
struct Exact {
  double area = 0, perimeter = 0;
};
inline Exact ExactOf(const Generated& g, int accuracy, int factor) {
  Exact e;
  double lx = 1e300, hx = -1e300, ly = 1e300, hy = -1e300;
  for (const Loop& l : g.parts) {
    e.area += std::fabs(TwiceArea(l)) / 2;
    e.perimeter += Length(l);
    for (const Pt& p : l) lx = std::min(lx, p.first), hx = std::max(hx, p.first), ly = std::min(ly, p.second), hy = std::max(hy, p.second);
  }
  for (const Loop& l : g.holes) e.area -= std::fabs(TwiceArea(l)) / 2, e.perimeter += Length(l);
  const double extent = std::max(hx - lx, hy - ly);
  for (const Generated::Round& h : g.roundHoles) {
    const int n = sweep::CircleChords(h.r, extent, accuracy, factor);
    e.area -= n / 2.0 * h.r * h.r * std::sin(2 * sweep::kPi / n);
    e.perimeter += 2 * sweep::kPi * h.r;
  }
  return e;
}

}  // namespace section::outline_sweep

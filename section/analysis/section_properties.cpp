#include "section/analysis/section_properties.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <vector>

#include "common/geometry/plane_geometry.h"

namespace section {
namespace {

using std::size_t;

// Sums along the boundary of x^(p+1) y^q / (p+1) dy, which Green's theorem
// turns into the area integral of x^p y^q, about the reference point.
struct Moments {
  double a = 0, sx = 0, sy = 0, xx = 0, yy = 0, xy = 0;
  void Add(double x, double y, double dy) {
    a += x * dy;
    sx += x * x / 2 * dy;
    sy += x * y * dy;
    xx += x * x * x / 3 * dy;
    yy += x * y * y * dy;
    xy += x * x * y / 2 * dy;
  }
};

// Gauss-Legendre, 8 points on [-1, 1].
constexpr std::array<double, 8> kAbsc = {-0.9602898564975363, -0.7966664774136267, -0.5255324099163290,
                                         -0.1834346424956498, 0.1834346424956498,  0.5255324099163290,
                                         0.7966664774136267,  0.9602898564975363};
constexpr std::array<double, 8> kWgt = {0.1012285362903763, 0.2223810344533745, 0.3137066458778873,
                                        0.3626837833783620, 0.3626837833783620, 0.3137066458778873,
                                        0.2223810344533745, 0.1012285362903763};

void AddLine(Moments& m, double x1, double y1, double x2, double y2) {
  // The integrand is a cubic in the parameter: exact with these points.
  const double dy = y2 - y1;
  for (size_t k = 0; k < kAbsc.size(); ++k) {
    const double t = (kAbsc[k] + 1) / 2;
    m.Add(x1 + t * (x2 - x1), y1 + t * dy, dy * kWgt[k] / 2);
  }
}

// The arc about (cx, cy) from angle a1 to a2 (radians, either direction),
// in pieces of at most 30 degrees, on each of which the eight-point rule
// meets the trigonometric integrand to round-off.
void AddArc(Moments& m, double cx, double cy, double r, double a1, double a2) {
  const int n = std::max(1, static_cast<int>(std::ceil(std::abs(a2 - a1) / (geometry::Pi / 6))));
  for (int piece = 0; piece < n; ++piece) {
    const double b1 = a1 + (a2 - a1) * piece / n, b2 = a1 + (a2 - a1) * (piece + 1) / n;
    const double half = (b2 - b1) / 2, mid = (b1 + b2) / 2;
    for (size_t k = 0; k < kAbsc.size(); ++k) {
      const double t = mid + half * kAbsc[k];
      m.Add(cx + r * std::cos(t), cy + r * std::sin(t), r * std::cos(t) * half * kWgt[k]);
    }
  }
}

}  // namespace

AreaIntegrals IntegrateOutline(const Outline& outline) {
  const OutlineShape& s = outline.shape;
  const double ox = (outline.xMin + outline.xMax) / 2, oy = (outline.yMin + outline.yMax) / 2;
  Moments m;
  for (const OutlineLoop& loop : outline.loops)
    for (const LoopPiece& p : loop.pieces) {
      if (p.kind == PieceKind::Line) {
        const LoopPoint a = PieceStart(s, p), b = PieceEnd(s, p);
        AddLine(m, a.x - ox, a.y - oy, b.x - ox, b.y - oy);
      } else if (p.kind == PieceKind::Arc) {
        const OutlineArc& a = s.arcs[static_cast<size_t>(p.index)];
        const double t1 = geometry::DegToRad(a.ang1), t2 = geometry::DegToRad(a.ang2);
        AddArc(m, a.cx - ox, a.cy - oy, a.r, p.reversed ? t2 : t1, p.reversed ? t1 : t2);
      } else {
        const OutlineCircle& c = s.circles[static_cast<size_t>(p.index)];
        const double sense = p.reversed ? -1.0 : 1.0;
        AddArc(m, c.cx - ox, c.cy - oy, c.r, -geometry::HalfPi, -geometry::HalfPi + sense * 2 * geometry::Pi);
      }
    }
  AreaIntegrals r;
  r.area = m.a;
  if (!(m.a > 0)) return r;
  const double gx = m.sx / m.a, gy = m.sy / m.a;
  r.cx = gx + ox;
  r.cy = gy + oy;
  r.iyy = m.xx - gx * gx * m.a;
  r.ixx = m.yy - gy * gy * m.a;
  r.ixy = m.xy - gx * gy * m.a;
  return r;
}

PrincipalAxes PrincipalOf(double ixx, double iyy, double ixy, double area) {
  PrincipalAxes p;
  const double mean = (ixx + iyy) / 2;
  // Round-off of the integration is not taken for a product of inertia or a
  // difference of the two moments.
  const bool aligned = std::abs(ixy) <= 1e-12 * (ixx + iyy);
  const double product = aligned ? 0.0 : ixy;
  const double diff = std::abs(ixx - iyy) <= 1e-12 * (ixx + iyy) ? 0.0 : (ixx - iyy) / 2;
  const double radius = std::hypot(diff, product);
  p.iMax = mean + radius;
  p.iMin = mean - radius;
  // The second moment about the axis at angle phi is
  // mean + diff cos 2 phi - product sin 2 phi: stationary where
  // tan 2 phi = -product / diff; the root nearest to the x axis.
  if (product == 0)
    p.angle = 0;
  else if (diff == 0)
    p.angle = product > 0 ? -45.0 : 45.0;
  else
    p.angle = geometry::RadToDeg(std::atan(-product / diff)) / 2;
  if (area > 0) {
    p.rMax = std::sqrt(std::max(0.0, p.iMax) / area);
    p.rMin = std::sqrt(std::max(0.0, p.iMin) / area);
  }
  return p;
}

bool ModuliOf(double moment, double distA, double distB, ModulusPair& out) {
  if (!(distA > 0) || !(distB > 0)) return false;
  const double far = std::max(distA, distB), near = std::min(distA, distB);
  out.smaller = moment / far;
  out.larger = moment / near;
  return true;
}

bool EquivalentRectangleTorsion(double area, double meanH, double meanB, TorsionEstimate& out) {
  if (meanH == meanB) {
    if (!(meanH > 0)) return false;
    out.j = 0.141 * std::pow(meanH, 4);
    out.zt = 0.208 * std::pow(meanH, 3);
    return true;
  }
  const double a = std::max(meanH, meanB), b = std::min(meanH, meanB);
  if (!(a * b > 0)) return false;
  const double k = area / a / b;
  const double f = 1 - std::pow(b, 4) / (12 * std::pow(a, 4));
  out.j = b * b * b * a * (1.0 / 3.0 - 0.21 * (b / a) * f) * k;
  out.zt = b * b * a / (1.8 * b / a + 3) * k;
  return true;
}

namespace {

// The material depth of every strip line across the outline: the lines at
// from, from + step, ... below to, each met by the loops' pieces (arcs in
// pieces of at most two degrees); calls f(depths of that line).
template <typename F>
void ForStrips(const std::vector<std::vector<LoopPoint>>& polys, bool vertical, double from, double to, double step,
               F&& f) {
  const auto lines = static_cast<size_t>(std::max(0.0, std::ceil((to - from) / step)));
  std::vector<std::vector<double>> hits(lines);
  for (const auto& p : polys)
    for (size_t i = 0, n = p.size(); i < n; ++i) {
      const LoopPoint a = p[i], b = p[(i + 1) % n];
      const double u1 = vertical ? a.x : a.y, u2 = vertical ? b.x : b.y;
      const double v1 = vertical ? a.y : a.x, v2 = vertical ? b.y : b.x;
      if (u1 == u2) continue;
      const double lo = std::min(u1, u2), hi = std::max(u1, u2);
      // Lines with lo <= u < hi: a vertex counts once for the two pieces.
      auto k = static_cast<std::ptrdiff_t>(std::ceil((lo - from) / step));
      for (k = std::max<std::ptrdiff_t>(k, 0); k < static_cast<std::ptrdiff_t>(lines); ++k) {
        const double u = from + static_cast<double>(k) * step;
        if (u < lo) continue;
        if (u >= hi) break;
        hits[static_cast<size_t>(k)].push_back(v1 + (v2 - v1) * (u - u1) / (u2 - u1));
      }
    }
  for (auto& h : hits) {
    std::sort(h.begin(), h.end());
    std::vector<double> depths;
    for (size_t i = 0; i + 1 < h.size(); i += 2) depths.push_back(h[i + 1] - h[i]);
    f(depths);
  }
}

}  // namespace

ShearStrips ShearStripSums(const Outline& outline, double step, double ratio, double meanH, double meanB) {
  ShearStrips out;
  if (!(step > 0)) return out;
  std::vector<std::vector<LoopPoint>> polys;
  for (const OutlineLoop& l : outline.loops)
    polys.push_back(LoopPolyline(
        outline, l,
        [&](double len) { return std::max(1.0, std::ceil(len / std::max(step * 4, 1e-9))); },
        [&](double len) { return std::max(180.0, std::ceil(len / std::max(step * 4, 1e-9) / 4) * 4); }));
  auto sum = [&](double& total, double limit) {
    return [&total, limit, step](const std::vector<double>& depths) {
      for (double d : depths)
        if (d > limit) total += total == 0 ? d * step * 0.75 : d * step;
    };
  };
  ForStrips(polys, true, outline.xMin, outline.xMax, step, sum(out.sumZ, ratio * meanH));
  ForStrips(polys, false, outline.yMin, outline.yMax, step, sum(out.sumY, ratio * meanB));
  return out;
}

LineIntegralStatus LineIntegral(const Outline& outline, LineIntegralResult& out) {
  out = {};
  const AreaIntegrals in = IntegrateOutline(outline);
  out.integrals = in;
  if (!(in.area > 0)) return LineIntegralStatus::NoArea;
  out.iyb = std::sqrt(in.ixx / in.area);
  out.izb = std::sqrt(in.iyy / in.area);
  ModulusPair y, z;
  if (!ModuliOf(in.ixx, outline.yMax - in.cy, in.cy - outline.yMin, y) ||
      !ModuliOf(in.iyy, outline.xMax - in.cx, in.cx - outline.xMin, z))
    return LineIntegralStatus::ZeroDistance;
  out.zyb = y.smaller;
  out.zyb2 = y.larger;
  out.zzb = z.smaller;
  out.zzb2 = z.larger;
  out.principal = PrincipalOf(in.ixx, in.iyy, in.ixy, in.area);
  out.meanH = in.area / (outline.xMax - outline.xMin);
  out.meanB = in.area / (outline.yMax - outline.yMin);
  out.hasTorsion = EquivalentRectangleTorsion(in.area, out.meanH, out.meanB, out.torsion);
  return out.hasTorsion ? LineIntegralStatus::Done : LineIntegralStatus::NoTorsion;
}

}  // namespace section

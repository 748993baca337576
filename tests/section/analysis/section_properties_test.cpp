// The exact line integrals of outlines against closed forms: rectangles
// with holes, circles and pipes, a rounded corner, equal and unequal angles'
// principal axes and radii; the equivalent-rectangle torsion estimate; the
// shear strip sums.

#include <gtest/gtest.h>

#include <cmath>

#include "section/analysis/section_properties.h"

namespace section {
namespace {

constexpr double kPropPi = 3.14159265358979323846;

void Poly(OutlineShape& s, std::initializer_list<std::pair<double, double>> pts) {
  const std::vector<std::pair<double, double>> p(pts);
  for (size_t i = 0; i < p.size(); ++i) {
    const auto& q = p[(i + 1) % p.size()];
    s.lines.push_back({p[i].first, p[i].second, q.first, q.second});
  }
}

Outline Traced(const OutlineShape& s) {
  TraceResult r = TraceOutline(s, 0.001);
  EXPECT_EQ(r.check.fault, OutlineFault::None) << r.check.message;
  return r.outline;
}

TEST(SectionProperties, ClosedFormsOfPlainShapes) {
  struct Case {
    const char* name;
    OutlineShape shape;
    double area, cx, cy, ixx, iyy, ixy;
  };
  OutlineShape rect;
  Poly(rect, {{10, 20}, {110, 20}, {110, 60}, {10, 60}});
  OutlineShape box;  // 100 x 60 with a 60 x 20 hole off the centre
  Poly(box, {{0, 0}, {100, 0}, {100, 60}, {0, 60}});
  Poly(box, {{10, 10}, {10, 30}, {70, 30}, {70, 10}});
  OutlineShape circle;
  circle.circles = {{5, -7, 25}};
  OutlineShape pipe;
  pipe.circles = {{0, 0, 50}, {0, 0, 40}};
  OutlineShape quarter;  // a quarter disc as two lines and an arc
  quarter.lines = {{0, 0, 30, 0}, {0, 30, 0, 0}};
  quarter.arcs = {{0, 0, 30, 0, 90}};
  const double R = 30, qa = kPropPi * R * R / 4, qc = 4 * R / (3 * kPropPi);
  const double qi = kPropPi * std::pow(R, 4) / 16 - qa * qc * qc;
  const double qxy = std::pow(R, 4) / 8 - qa * qc * qc;
  const double boxIxx = 100 * std::pow(60, 3) / 12 + 6000 * std::pow(30 - 32.5, 2) -
                        (60 * std::pow(20, 3) / 12 + 1200 * std::pow(20 - 32.5, 2));
  const double boxIyy = 60 * std::pow(100, 3) / 12 + 6000 * std::pow(50 - 52.5, 2) -
                        (20 * std::pow(60, 3) / 12 + 1200 * std::pow(40 - 52.5, 2));
  const double boxIxy = 6000 * (50 - 52.5) * (30 - 32.5) - 1200 * (40 - 52.5) * (20 - 32.5);
  const Case cases[] = {
      {"rectangle", rect, 4000, 60, 40, 100 * std::pow(40, 3) / 12, 40 * std::pow(100, 3) / 12, 0},
      {"box with a hole", box, 4800, 52.5, 32.5, boxIxx, boxIyy, boxIxy},
      {"circle", circle, kPropPi * 625, 5, -7, kPropPi * std::pow(25, 4) / 4, kPropPi * std::pow(25, 4) / 4, 0},
      {"pipe", pipe, kPropPi * (2500 - 1600), 0, 0, kPropPi * (std::pow(50, 4) - std::pow(40, 4)) / 4,
       kPropPi * (std::pow(50, 4) - std::pow(40, 4)) / 4, 0},
      {"quarter disc", quarter, qa, qc, qc, qi, qi, qxy},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const AreaIntegrals a = IntegrateOutline(Traced(c.shape));
    const double scale = std::max(std::abs(c.ixx), 1.0);
    EXPECT_NEAR(a.area, c.area, 1e-10 * c.area);
    EXPECT_NEAR(a.cx, c.cx, 1e-9);
    EXPECT_NEAR(a.cy, c.cy, 1e-9);
    EXPECT_NEAR(a.ixx, c.ixx, 1e-10 * scale);
    EXPECT_NEAR(a.iyy, c.iyy, 1e-10 * scale);
    EXPECT_NEAR(a.ixy, c.ixy, 1e-10 * scale);
  }
}

TEST(SectionProperties, PrincipalAxesOfAngles) {
  // Angles with the heel at the origin, legs along +x (length b) and +y
  // (length h), thickness t: principal moments from Ix, Iy and Ixy,
  // tan 2 theta = -2 Ixy / (Ix - Iy).
  struct Case {
    double b, h, t;
    double angle;  // expected, degrees, nearest the x axis
  };
  const Case cases[] = {{100, 100, 10, 45}, {150, 90, 12, 0}, {90, 150, 12, 0}, {75, 50, 6, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.b) + " x " + std::to_string(c.h));
    OutlineShape s;
    Poly(s, {{0, 0}, {c.b, 0}, {c.b, c.t}, {c.t, c.t}, {c.t, c.h}, {0, c.h}});
    // The angle as two rectangles: the horizontal leg b x t and the
    // vertical h - t above it.
    const double a1 = c.b * c.t, a2 = (c.h - c.t) * c.t, a = a1 + a2;
    const double x1 = c.b / 2, y1 = c.t / 2, x2 = c.t / 2, y2 = c.t + (c.h - c.t) / 2;
    const double cx = (a1 * x1 + a2 * x2) / a, cy = (a1 * y1 + a2 * y2) / a;
    const double ix = c.b * std::pow(c.t, 3) / 12 + a1 * std::pow(y1 - cy, 2) + c.t * std::pow(c.h - c.t, 3) / 12 +
                      a2 * std::pow(y2 - cy, 2);
    const double iy = c.t * std::pow(c.b, 3) / 12 + a1 * std::pow(x1 - cx, 2) + (c.h - c.t) * std::pow(c.t, 3) / 12 +
                      a2 * std::pow(x2 - cx, 2);
    const double ixy = a1 * (x1 - cx) * (y1 - cy) + a2 * (x2 - cx) * (y2 - cy);
    const double mean = (ix + iy) / 2, rad = std::hypot((ix - iy) / 2, ixy);
    LineIntegralResult r;
    ASSERT_EQ(LineIntegral(Traced(s), r), LineIntegralStatus::Done);
    EXPECT_NEAR(r.integrals.ixy, ixy, 1e-9 * ix);
    EXPECT_NEAR(r.principal.iMax, mean + rad, 1e-9 * ix);
    EXPECT_NEAR(r.principal.iMin, mean - rad, 1e-9 * ix);
    EXPECT_NEAR(r.principal.rMin, std::sqrt((mean - rad) / a), 1e-9);
    EXPECT_NEAR(r.principal.rMax, std::sqrt((mean + rad) / a), 1e-9);
    const double expected = c.angle != 0 ? c.angle : std::atan(-2 * ixy / (ix - iy)) * 90 / kPropPi;
    EXPECT_NEAR(r.principal.angle, expected, 1e-9);
    EXPECT_LE(std::abs(r.principal.angle), 45.0);
    // The second moment about the axis at that angle is a principal one.
    const double th = r.principal.angle * kPropPi / 180;
    const double iAt = ix * std::cos(th) * std::cos(th) + iy * std::sin(th) * std::sin(th) - 2 * ixy * std::sin(th) * std::cos(th);
    EXPECT_TRUE(std::abs(iAt - (mean + rad)) < 1e-6 * ix || std::abs(iAt - (mean - rad)) < 1e-6 * ix) << iAt;
  }
}

TEST(SectionProperties, SymmetricSectionsHaveNoPrincipalTurn) {
  OutlineShape s;
  Poly(s, {{0, 0}, {100, 0}, {100, 8}, {52.75, 8}, {52.75, 192}, {100, 192}, {100, 200}, {0, 200}, {0, 192},
           {47.25, 192}, {47.25, 8}, {0, 8}});
  LineIntegralResult r;
  ASSERT_EQ(LineIntegral(Traced(s), r), LineIntegralStatus::Done);
  EXPECT_EQ(r.principal.angle, 0);
  EXPECT_NEAR(r.principal.rMin, r.izb, 1e-9);
  EXPECT_NEAR(r.principal.rMax, r.iyb, 1e-9);
  EXPECT_NEAR(r.zyb, r.zyb2, 1e-9 * r.zyb);
}

TEST(SectionProperties, ModuliTakeTheFartherFibreFirst) {
  OutlineShape t;  // a tee: flange 100 x 10 on a 10 x 90 stem
  Poly(t, {{45, 0}, {55, 0}, {55, 90}, {100, 90}, {100, 100}, {0, 100}, {0, 90}, {45, 90}});
  LineIntegralResult r;
  ASSERT_EQ(LineIntegral(Traced(t), r), LineIntegralStatus::Done);
  const double cy = r.integrals.cy;
  EXPECT_NEAR(r.zyb, r.integrals.ixx / cy, 1e-9 * r.zyb);          // the stem's end is farther
  EXPECT_NEAR(r.zyb2, r.integrals.ixx / (100 - cy), 1e-9 * r.zyb2);
  EXPECT_LT(r.zyb, r.zyb2);
  ModulusPair none;
  EXPECT_FALSE(ModuliOf(1, 0, 5, none));
}

TEST(SectionProperties, EquivalentRectangleTorsionEstimate) {
  TorsionEstimate e;
  ASSERT_TRUE(EquivalentRectangleTorsion(100, 10, 10, e));
  EXPECT_DOUBLE_EQ(e.j, 0.141 * 1e4);
  EXPECT_DOUBLE_EQ(e.zt, 0.208 * 1e3);
  // A 40 x 10 rectangle: a = 40, b = 10, k = 1.
  ASSERT_TRUE(EquivalentRectangleTorsion(400, 10, 40, e));
  EXPECT_NEAR(e.j, 1000 * 40 * (1.0 / 3 - 0.21 * 0.25 * (1 - 1e4 / (12 * std::pow(40, 4)))), 1e-9);
  EXPECT_NEAR(e.zt, 100 * 40 / (1.8 * 0.25 + 3), 1e-9);
  EXPECT_FALSE(EquivalentRectangleTorsion(0, 0, 5, e));
}

TEST(SectionProperties, ShearStripSums) {
  // A rectangle: every strip is as deep as the mean, the whole area counts
  // (the first strip three quarters).
  OutlineShape rect;
  Poly(rect, {{0, 0}, {100, 0}, {100, 40}, {0, 40}});
  const Outline r = Traced(rect);
  const ShearStrips s = ShearStripSums(r, 0.01, 0.8, 40, 100);
  EXPECT_NEAR(s.sumZ, 4000, 1.0);
  EXPECT_NEAR(s.sumY, 4000, 1.0);
  // An I-beam: the vertical strips deep enough are those through the web.
  OutlineShape ib;
  Poly(ib, {{0, 0}, {100, 0}, {100, 8}, {52.75, 8}, {52.75, 192}, {100, 192}, {100, 200}, {0, 200}, {0, 192},
            {47.25, 192}, {47.25, 8}, {0, 8}});
  const Outline i = Traced(ib);
  const double area = 2 * 800 + 184 * 5.5;
  const ShearStrips t = ShearStripSums(i, 0.005, 0.8, area / 100, area / 200);
  EXPECT_NEAR(t.sumZ, 200 * 5.5, 2.0);
}

}  // namespace
}  // namespace section

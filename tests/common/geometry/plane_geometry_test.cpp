#include "common/geometry/plane_geometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace geometry {
namespace {

TEST(AngleConversionTest, UseTheModulesShortPi) {
  // The module's pi is one digit short of double precision; results must
  // follow it, not the exact value.
  EXPECT_EQ(DegToRad(180), 3.14159265358979);
  EXPECT_NE(DegToRad(180), std::numbers::pi);
  EXPECT_EQ(DegToRad(90), 3.14159265358979 / 2);
  EXPECT_EQ(RadToDeg(3.14159265358979), 180);
  EXPECT_DOUBLE_EQ(RadToDeg(DegToRad(37.5)), 37.5);
}

TEST(GetAngleXYTest, DirectionTable) {
  struct Case { double x, y, degrees; };
  const Case cases[] = {
      {1, 0, 0},      {-1, 0, 180},   {0, -2, -90},   {0, 0, 0},     {0, 3, 90},
      {1, 1, 45},     {-1, 1, 135},   {-1, -1, -135}, {1, -1, -45},  {-2, -0.0, 180},
      {2, std::sqrt(12.0), 60},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(GetAngleXY(c.x, c.y), c.degrees, 1e-12) << c.x << ", " << c.y;
  }
  // The axis directions come out exact.
  EXPECT_EQ(GetAngleXY(-1, 0), 180);
  EXPECT_EQ(GetAngleXY(0, -2), -90);
  EXPECT_EQ(GetAngleXY(0, 2), 90);
}

TEST(GetAngleXYTest, SecondFormTakesTinyComponentsAsZero) {
  // Without the clearing, (1e-11, 1) would be 90 - tiny; cleared it is
  // exactly 90.
  EXPECT_EQ(GetAngleXY2(1e-11, 1), 90);
  EXPECT_NE(GetAngleXY(1e-11, 1), 90);

  // Without the clearing, (-1e-11, -1) would be -90 - tiny; cleared it is
  // exactly -90, and a tiny y on a negative x gives 180 rather than -180.
  EXPECT_EQ(GetAngleXY2(-1e-11, -1), -90);
  EXPECT_EQ(GetAngleXY2(-1, -1e-12), 180);
  EXPECT_NEAR(GetAngleXY(-1, -1e-12), -180, 1e-9);

  // 1e-10 itself is not below the threshold.
  EXPECT_EQ(GetAngleXY2(1e-10, 1), GetAngleXY(1e-10, 1));
  EXPECT_NE(GetAngleXY2(1e-10, 1), 90);
}

TEST(TrigDegreesTest, CosineIsExactlyZeroOnlyAtPlusMinus90) {
  EXPECT_EQ(CosDeg(90), 0.0);
  EXPECT_EQ(CosDeg(-90), 0.0);
  const double c270 = CosDeg(270);
  EXPECT_NE(c270, 0.0);
  EXPECT_LT(std::fabs(c270), 1e-13);
  EXPECT_NEAR(CosDeg(60), 0.5, 1e-14);
  EXPECT_NEAR(CosDeg(180), -1, 1e-15);
  EXPECT_NEAR(SinDeg(30), 0.5, 1e-14);
  EXPECT_NEAR(SinDeg(-90), -1, 1e-15);
}

// A point on the unit circle at the given angle, offset by the centre.
struct Polar {
  double x, y;
};
Polar OnCircle(double cx, double cy, double R, double deg) {
  const double t = deg * std::numbers::pi / 180;
  return {cx + R * std::cos(t), cy + R * std::sin(t)};
}

TEST(NormaliseArcAnglesTest, StartWithinOneTurnEndAboveIt) {
  struct Case {
    double start, end, wantStart, wantEnd;
  } cases[] = {
      {30, 120, 30, 120},   {-30, 30, 330, 390},  {350, 10, 350, 370}, {400, 450, 40, 90},
      {90, 90, 90, 450},    {0, 360, 0, 360},     {-720, -360, 0, 360}, {10, -350, 10, 370},
  };
  for (const Case& c : cases) {
    double start = c.start, end = c.end;
    NormaliseArcAngles(start, end);
    EXPECT_DOUBLE_EQ(start, c.wantStart) << c.start << " " << c.end;
    EXPECT_DOUBLE_EQ(end, c.wantEnd) << c.start << " " << c.end;
  }
}

TEST(CrossLineArcTest, ArcOverZeroIsUnwoundAndFoundThroughOneMoreTurn) {
  // The line crosses the circle at 280 degrees (larger X, tried first, off
  // the arc) and at 95 degrees (on the arc 300..460 only as 95 + 360).
  const double cx = 2, cy = -1, R = 3;
  const Polar p280 = OnCircle(cx, cy, R, 280), p95 = OnCircle(cx, cy, R, 95);
  const ArcCrossing over = CrossLineArc(p280.x, p280.y, p95.x, p95.y, cx, cy, R, 300, 100);
  EXPECT_EQ(over.a1, 300);
  EXPECT_EQ(over.a2, 460);
  EXPECT_EQ(over.flag, 1);
  EXPECT_NEAR(over.X, p95.x, 1e-9);
  EXPECT_NEAR(over.Y, p95.y, 1e-9);

  // On the arc 100..250 neither point lies: flag 0, X and Y hold the second
  // candidate tried.
  const ArcCrossing off = CrossLineArc(p280.x, p280.y, p95.x, p95.y, cx, cy, R, 100, 250);
  EXPECT_EQ(off.flag, 0);
  EXPECT_NEAR(off.X, p95.x, 1e-9);
  EXPECT_NEAR(off.Y, p95.y, 1e-9);
}

TEST(CrossLineArcTest, CasesTable) {
  struct Case {
    const char* name;
    double x1, y1, x2, y2, a1, a2;
    std::int16_t flag;
    double X, Y;        // expected point (when flag 1, or the last candidate)
    double a1_after, a2_after;
    bool untouched;     // no candidate: X, Y stay 0
  };
  const double s = std::sqrt(0.75);
  // Unit circle about the origin throughout.
  const Case cases[] = {
      {"horizontal line, first candidate (larger X) on arc", -5, 0.5, 5, 0.5, 0, 90, 1, s, 0.5, 0, 90, false},
      {"horizontal line, second candidate on arc", -5, 0.5, 5, 0.5, 90, 180, 1, -s, 0.5, 90, 180, false},
      {"negative start angle gains a turn", 0, 0, 1, 0, -90, 90, 1, 1, 0, 270, 450, false},
      {"end below start gains a turn", 0, 0, 1, 0, 350, 10, 1, 1, 0, 350, 370, false},
      {"line misses the circle", -5, 2, 5, 2.5, 0, 360, 0, 0, 0, 0, 360, true},
      {"vertical line, upper point first", 0.5, -5, 0.5, 5, 0, 90, 1, 0.5, s, 0, 90, false},
      {"vertical line, lower point on arc", 0.5, -5, 0.5, 5, 180, 360, 1, 0.5, -s, 180, 360, false},
      {"vertical line off the arc", 0.5, -5, 0.5, 5, 100, 200, 0, 0.5, -s, 100, 200, false},
      {"vertical tangent", 1, 0, 1, 3, -10, 10, 1, 1, 0, 350, 370, false},
  };
  for (const Case& c : cases) {
    const ArcCrossing p = CrossLineArc(c.x1, c.y1, c.x2, c.y2, 0, 0, 1, c.a1, c.a2);
    EXPECT_EQ(p.flag, c.flag) << c.name;
    EXPECT_EQ(p.a1, c.a1_after) << c.name;
    EXPECT_EQ(p.a2, c.a2_after) << c.name;
    if (c.untouched) {
      EXPECT_EQ(p.X, 0) << c.name;
      EXPECT_EQ(p.Y, 0) << c.name;
    } else {
      EXPECT_NEAR(p.X, c.X, 1e-12) << c.name;
      EXPECT_NEAR(p.Y, c.Y, 1e-12) << c.name;
    }
  }
}

TEST(CrossLineArcTest, VerticalLineBesideTheCircleSetsOnlyX) {
  const ArcCrossing p = CrossLineArc(2, 0, 2, 1, 0, 0, 1, 0, 360);
  EXPECT_EQ(p.flag, 0);
  EXPECT_EQ(p.X, 2);
  EXPECT_EQ(p.Y, 0);
}

TEST(CrossLineLineTest, CasesTable) {
  struct Case {
    const char* name;
    double x1, y1, x2, y2, x3, y3, x4, y4;
    std::int16_t flag;
    double X, Y;
  };
  const Case cases[] = {
      {"two sloping lines", 0, 0, 2, 2, 0, 4, 4, 0, 1, 2, 2},
      {"lines meet outside both segments", 0, 0, 1, 1, 10, 0, 11, -1, 1, 5, 5},
      {"second line vertical", 0, 1, 2, 3, 5, -1, 5, 7, 1, 5, 6},
      {"first line vertical", -3, 0, -3, 1, 0, 0, 1, 2, 1, -3, -6},
      {"parallel sloping lines", 0, 0, 1, 2, 5, 0, 6, 2, 0, 0, 0},
      {"same line", 0, 0, 1, 1, 2, 2, 3, 3, 0, 0, 0},
      {"two vertical lines", 1, 0, 1, 5, 3, 0, 3, 5, 0, 0, 0},
      {"x difference of exactly 1e-10 is neither", 0, 0, 1e-10, 5, 0, 0, 1, 1, 0, 0, 0},
  };
  for (const Case& c : cases) {
    const CrossPoint p = CrossLineLine(c.x1, c.y1, c.x2, c.y2, c.x3, c.y3, c.x4, c.y4);
    EXPECT_EQ(p.flag, c.flag) << c.name;
    if (c.flag == 1) {
      EXPECT_NEAR(p.X, c.X, 1e-12) << c.name;
      EXPECT_NEAR(p.Y, c.Y, 1e-12) << c.name;
    } else {
      EXPECT_EQ(p.X, 0) << c.name;
      EXPECT_EQ(p.Y, 0) << c.name;
    }
  }
}

TEST(CrossLineLineTest, TinyCoordinatesCountAsZero) {
  // Line 1 is vertical; y3 = 1e-11 taken as 0 puts the second line through
  // (0, 1) exactly, where it would otherwise pass 5e-12 higher.
  const CrossPoint p = CrossLineLine(0, 0, 5e-11, 1, -1, 1e-11, 1, 2);
  EXPECT_EQ(p.flag, 1);
  EXPECT_EQ(p.X, 0);
  EXPECT_EQ(p.Y, 1);
}

}  // namespace
}  // namespace geometry

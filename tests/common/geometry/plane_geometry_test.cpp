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

TEST(GetAngleXYTest, SecondFormClearsTinyComponentsInTheCallersVariables) {
  double x = 1e-11, y = 1;
  EXPECT_EQ(GetAngleXY2(x, y), 90);
  EXPECT_EQ(x, 0);
  EXPECT_EQ(y, 1);

  // Without the clearing, (-1e-11, -1) would be -90 - tiny; cleared it is
  // exactly -90, and a tiny y on a negative x gives 180 rather than -180.
  x = -1e-11, y = -1;
  EXPECT_EQ(GetAngleXY2(x, y), -90);
  x = -1, y = -1e-12;
  EXPECT_EQ(GetAngleXY2(x, y), 180);
  EXPECT_EQ(y, 0);
  EXPECT_NEAR(GetAngleXY(-1, -1e-12), -180, 1e-9);

  // 1e-10 itself is not below the threshold.
  x = 1e-10, y = 0;
  GetAngleXY2(x, y);
  EXPECT_EQ(x, 1e-10);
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

TEST(CrossLineArcTest, ArcOverZeroIsStoredUnwoundAndFoundThroughOneMoreTurn) {
  // The line crosses the circle at 280 degrees (larger X, tried first, off
  // the arc) and at 95 degrees (on the arc 300..460 only as 95 + 360).
  const double cx = 2, cy = -1, R = 3;
  const Polar p280 = OnCircle(cx, cy, R, 280), p95 = OnCircle(cx, cy, R, 95);
  double a1 = 300, a2 = 100;
  std::int16_t flag = -7;
  double X = 0, Y = 0;
  CrossLineArc(flag, X, Y, p280.x, p280.y, p95.x, p95.y, cx, cy, R, a1, a2);
  EXPECT_EQ(a1, 300);
  EXPECT_EQ(a2, 460);
  EXPECT_EQ(flag, 1);
  EXPECT_NEAR(X, p95.x, 1e-9);
  EXPECT_NEAR(Y, p95.y, 1e-9);

  // On the arc 100..250 neither point lies: flag 0, X and Y hold the second
  // candidate tried.
  a1 = 100, a2 = 250;
  CrossLineArc(flag, X, Y, p280.x, p280.y, p95.x, p95.y, cx, cy, R, a1, a2);
  EXPECT_EQ(flag, 0);
  EXPECT_NEAR(X, p95.x, 1e-9);
  EXPECT_NEAR(Y, p95.y, 1e-9);
}

TEST(CrossLineArcTest, CasesTable) {
  struct Case {
    const char* name;
    double x1, y1, x2, y2, a1, a2;
    std::int16_t flag;
    double X, Y;        // expected point (when flag 1, or the last candidate)
    double a1_after, a2_after;
    bool untouched;     // X, Y keep the caller's values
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
    std::int16_t flag = -1;
    double X = 123, Y = 456;
    double a1 = c.a1, a2 = c.a2;
    CrossLineArc(flag, X, Y, c.x1, c.y1, c.x2, c.y2, 0, 0, 1, a1, a2);
    EXPECT_EQ(flag, c.flag) << c.name;
    EXPECT_EQ(a1, c.a1_after) << c.name;
    EXPECT_EQ(a2, c.a2_after) << c.name;
    if (c.untouched) {
      EXPECT_EQ(X, 123) << c.name;
      EXPECT_EQ(Y, 456) << c.name;
    } else {
      EXPECT_NEAR(X, c.X, 1e-12) << c.name;
      EXPECT_NEAR(Y, c.Y, 1e-12) << c.name;
    }
  }
}

TEST(CrossLineArcTest, VerticalLineBesideTheCircleSetsOnlyX) {
  std::int16_t flag = -1;
  double X = 0, Y = 99, a1 = 0, a2 = 360;
  CrossLineArc(flag, X, Y, 2, 0, 2, 1, 0, 0, 1, a1, a2);
  EXPECT_EQ(flag, 0);
  EXPECT_EQ(X, 2);
  EXPECT_EQ(Y, 99);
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
    double x1 = c.x1, y1 = c.y1, x2 = c.x2, y2 = c.y2, x3 = c.x3, y3 = c.y3, x4 = c.x4, y4 = c.y4;
    std::int16_t flag = -1;
    double X = 123, Y = 456;
    CrossLineLine(flag, X, Y, x1, y1, x2, y2, x3, y3, x4, y4);
    EXPECT_EQ(flag, c.flag) << c.name;
    if (c.flag == 1) {
      EXPECT_NEAR(X, c.X, 1e-12) << c.name;
      EXPECT_NEAR(Y, c.Y, 1e-12) << c.name;
    } else {
      EXPECT_EQ(X, 123) << c.name;
      EXPECT_EQ(Y, 456) << c.name;
    }
  }
}

TEST(CrossLineLineTest, TinyCoordinatesAreClearedInTheCallersVariables) {
  // x2 = 5e-11 would make line 1 count as sloping with a huge slope; cleared
  // it is vertical and the meeting point is exact.
  double x1 = 0, y1 = 0, x2 = 5e-11, y2 = 1, x3 = -1, y3 = 1e-11, x4 = 1, y4 = 2;
  std::int16_t flag = 0;
  double X = 9, Y = 9;
  CrossLineLine(flag, X, Y, x1, y1, x2, y2, x3, y3, x4, y4);
  EXPECT_EQ(x2, 0);
  EXPECT_EQ(y3, 0);
  EXPECT_EQ(x4, 1);
  EXPECT_EQ(flag, 1);
  EXPECT_EQ(X, 0);
  EXPECT_EQ(Y, 1);
}

}  // namespace
}  // namespace geometry

#include "common/engineering/local_axes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "common/geometry/plane_geometry.h"

namespace engineering {
namespace {

using geometry::Vec3;

double Dot(const Vec3& a, const Vec3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
Vec3 Cross(const Vec3& a, const Vec3& b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
double Norm(const Vec3& a) { return std::sqrt(Dot(a, a)); }
Vec3 Unit(const Vec3& a) {
  const double n = Norm(a);
  return {a.x / n, a.y / n, a.z / n};
}

Vec3 Axes(Vec3 e, double code_angle) { return CalcLocalAxes(e.x, e.y, e.z, code_angle); }

TEST(GetVecAngleTest, AnglesTable) {
  struct Case { double x, y, radians; };
  const double pi = geometry::Pi;
  const Case cases[] = {
      {1, 0, 0},       {-1, 0, pi},          {0, 1, pi / 2},      {0, -1, -pi / 2},
      {0, 0, 0},       {1, 1, std::atan(1.0)}, {-1, -1, std::atan(1.0) - pi},
      {-1, 1, pi - std::atan(1.0)},
  };
  for (const Case& c : cases) {
    double x = c.x;
    EXPECT_DOUBLE_EQ(GetVecAngle(x, c.y), c.radians) << c.x << ", " << c.y;
  }
  // The module's short pi, not the exact one.
  double x = -1;
  EXPECT_EQ(GetVecAngle(x, 0), 3.14159265358979);
  x = 0;
  EXPECT_EQ(GetVecAngle(x, 2), 1.570796326794895);
}

TEST(GetVecAngleTest, ClearsTinyXInTheCallersVariable) {
  double x = -1e-12;
  EXPECT_EQ(GetVecAngle(x, -3), -1.570796326794895);
  EXPECT_EQ(x, 0);
}

TEST(CalcLocalAxesTest, KnownMembers) {
  struct Case { const char* name; Vec3 e; double angle; Vec3 v; };
  const double c30 = std::cos(std::numbers::pi / 6);
  const Case cases[] = {
      {"+X, code angle 0", {1, 0, 0}, 0, {0, 0, 1}},
      {"+X, code angle 90", {1, 0, 0}, 90, {0, -1, 0}},
      {"+X, second section axis of code angle 0", {1, 0, 0}, -90, {0, 1, 0}},
      {"+Y, code angle 30", {0, 1, 0}, 30, {0.5, 0, c30}},
      {"-X, code angle 0", {-4, 0, 0}, 0, {0, 0, 1}},
      {"vertical upwards", {0, 0, 3}, 0, {-1, 0, 0}},
      {"vertical downwards", {0, 0, -3}, 0, {1, 0, 0}},
      {"vertical upwards, code angle 90", {0, 0, 1}, 90, {0, -1, 0}},
      {"sloping 45 degrees in XZ", {1, 0, 1}, 0, {-std::sqrt(0.5), 0, std::sqrt(0.5)}},
  };
  for (const Case& c : cases) {
    const Vec3 v = Axes(c.e, c.angle);
    EXPECT_NEAR(v.x, c.v.x, 1e-14) << c.name;
    EXPECT_NEAR(v.y, c.v.y, 1e-14) << c.name;
    EXPECT_NEAR(v.z, c.v.z, 1e-14) << c.name;
  }
  // The cleaning makes the axis-aligned results exact.
  const Vec3 v = Axes({1, 0, 0}, 90);
  EXPECT_EQ(v.x, 0);
  EXPECT_EQ(v.y, -1);
  EXPECT_EQ(v.z, 0);
}

TEST(CalcLocalAxesTest, ClearsATinyExInTheCallersVariable) {
  double ex = 1e-12, ey = 2, ez = 0;
  const Vec3 v = CalcLocalAxes(ex, ey, ez, 0);
  EXPECT_EQ(ex, 0);
  EXPECT_EQ(v.x, 0);
  EXPECT_EQ(v.y, 0);
  EXPECT_EQ(v.z, 1);
}

// Over a table of members and code angles: the vector is a unit vector
// perpendicular to the member; the two section axes (angle and angle - 90)
// are perpendicular to each other; code angle 0 gives the upward vector in
// the vertical plane through the member; and a code angle turns that vector
// right-handedly about the member direction.
TEST(CalcLocalAxesTest, ClosedFormPropertiesOverMembersAndAngles) {
  const Vec3 members[] = {
      {1, 0, 0},   {0, 1, 0},    {-1, 0, 0},    {0, -2, 0},     {1, 1, 0},     {-3, 2, 0},
      {-1, 2, 3},  {3, -4, 5},   {1, 0, -1},    {-2, -1, -0.5}, {0.2, 0, 10},  {0, 1e-3, -7},
      {0, 0, 1},   {0, 0, -2.5}, {5e-11, 0, 4}, {1e-12, 1, 1},
  };
  const double angles[] = {0, 15, 30, 45, 90, 135, 180, -60, 270, 359.5};
  const double tol = 1e-12;
  // A member whose plan components are below 1e-10 counts as vertical, so
  // perpendicularity holds only to that threshold.
  const double axis_tol = 1e-10;
  for (const Vec3& member : members) {
    const Vec3 e = Unit(member);
    const bool vertical = std::fabs(member.x) < 1e-10 && std::fabs(member.y) < 1e-10;
    const Vec3 v0 = Axes(member, 0);
    if (vertical) {
      EXPECT_NEAR(v0.x, member.z > 0 ? -1 : 1, tol);
    } else {
      // Upwards, in the vertical plane through the member.
      const Vec3 plane_normal = Unit(Cross(e, {0, 0, 1}));
      EXPECT_NEAR(Dot(v0, plane_normal), 0, tol);
      EXPECT_GT(v0.z, 0);
    }
    for (const double g : angles) {
      const Vec3 v = Axes(member, g);
      SCOPED_TRACE(::testing::Message() << "member " << member.x << "," << member.y << ","
                                        << member.z << " angle " << g);
      EXPECT_NEAR(Norm(v), 1, tol);
      EXPECT_NEAR(Dot(v, e), 0, axis_tol);
      EXPECT_NEAR(Dot(v, Axes(member, g - 90)), 0, tol);
      const double t = g * std::numbers::pi / 180;
      const Vec3 ev0 = Cross(e, v0);
      EXPECT_NEAR(v.x, std::cos(t) * v0.x + std::sin(t) * ev0.x, 1e-11);
      EXPECT_NEAR(v.y, std::cos(t) * v0.y + std::sin(t) * ev0.y, 1e-11);
      EXPECT_NEAR(v.z, std::cos(t) * v0.z + std::sin(t) * ev0.z, 1e-11);
    }
  }
}

}  // namespace
}  // namespace engineering

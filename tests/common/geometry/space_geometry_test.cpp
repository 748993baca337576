/*
 * Feeds fixed coordinates to the 3D helpers and compares distances, unit vectors, perpendicular
 * feet, position codes, angles and nearest points of two lines with results worked out by hand.
 * Most tests walk a table of cases, and each table is independent of the others. Values expected
 * to come out exact are compared with EXPECT_EQ, rounded ones with a tolerance. Degenerate input
 * such as coincident points or zero vectors has an ordinary expected return value here, so callers
 * have to test for that value themselves.
 */
#include "common/geometry/space_geometry.h"

#include <gtest/gtest.h>

#include <cmath>

namespace geometry {
namespace {

TEST(Dist3Test, Distance) {
  EXPECT_EQ(Dist3(1, 2, 3, 1, 2, 3), 0);
  EXPECT_EQ(Dist3(0, 0, 0, 3, 4, 12), 13);
  EXPECT_EQ(Dist3(-1, -2, -3, 2, 2, -3), 5);
}

// Components close to zero are cleared before the length is taken: (2, 1e-11, 0) must give a y of
// exactly 0, where scaling alone would leave 5e-12. A vector made up of such components therefore
// ends as the zero vector, not as a unit vector in some chance direction.
TEST(NormalizeVec3Test, CleansBeforeScaling) {
  struct Case { double x, y, z, ux, uy, uz; };
  const Case cases[] = {
      {0.9999999999999, 1e-12, 0, 1, 0, 0},
      {-1.00000000001, 0, 5e-11, -1, 0, 0},
      {3, 4, 0, 0.6, 0.8, 0},
      {0, 0, -7, 0, 0, -1},
      {0, 0, 0, 0, 0, 0},
      {1e-11, -1e-11, 1e-11, 0, 0, 0},  // cleaned to the zero vector
      {2, 1e-11, 0, 1, 0, 0},
  };
  for (const Case& c : cases) {
    const Vec3 u = NormalizeVec3({c.x, c.y, c.z});
    EXPECT_EQ(u.x, c.ux) << c.x << ", " << c.y << ", " << c.z;
    EXPECT_EQ(u.y, c.uy) << c.x << ", " << c.y << ", " << c.z;
    EXPECT_EQ(u.z, c.uz) << c.x << ", " << c.y << ", " << c.z;
  }
  // No cleaning after the scaling: a component that becomes tiny through the
  // division stays.
  const Vec3 u = NormalizeVec3({1e8, 1e-3, 0});
  EXPECT_EQ(u.x, 1);
  // The length is 1e8, so y becomes 1e-3 / 1e8 = 1e-11, a size that would have been cleared had it
  // been in the input.
  EXPECT_NEAR(u.y, 1e-11, 1e-25);
  EXPECT_GT(u.y, 0);
}

// The direction runs from the first point to the second, so (0, 0, 0) to (-2, 0, 2) has a negative
// x. Coincident points give the zero vector, which a caller must not take for a unit length.
TEST(UnitDir3Test, DirectionOrZero) {
  const Vec3 u = UnitDir3(1, 1, 1, 1, 1, 6);
  EXPECT_EQ(u.x, 0);
  EXPECT_EQ(u.y, 0);
  EXPECT_EQ(u.z, 1);
  const Vec3 v = UnitDir3(0, 0, 0, -2, 0, 2);
  EXPECT_NEAR(v.x, -std::sqrt(0.5), 1e-15);
  EXPECT_EQ(v.y, 0);
  EXPECT_NEAR(v.z, std::sqrt(0.5), 1e-15);
  const Vec3 z = UnitDir3(4, 5, 6, 4, 5, 6);
  EXPECT_EQ(z.x, 0);
  EXPECT_EQ(z.y, 0);
  EXPECT_EQ(z.z, 0);
}

// The foot is not clamped to the segment. In the third case the direction is (2, 2, 0) and P - A
// is (-1, 1, 7); their dot product is 0, so the foot is A itself.
TEST(PerpFoot3Test, FootOnTheUnboundedLine) {
  struct Case { double a[3], b[3], p[3], foot[3]; };
  const Case cases[] = {
      {{0, 0, 0}, {10, 0, 0}, {3, 4, 5}, {3, 0, 0}},
      {{0, 0, 0}, {10, 0, 0}, {-3, 1, 0}, {-3, 0, 0}},       // beyond A
      {{1, 1, 0}, {3, 3, 0}, {0, 2, 7}, {1, 1, 0}},
      {{0, 0, 0}, {0, 0, 4}, {2, 2, 9}, {0, 0, 9}},           // beyond B
      {{2, 2, 2}, {2, 2, 2}, {5, 6, 7}, {5, 6, 7}},           // A = B: P itself
  };
  for (const Case& c : cases) {
    const Vec3 f = PerpFoot3(c.a[0], c.a[1], c.a[2], c.b[0], c.b[1], c.b[2], c.p[0], c.p[1], c.p[2]);
    EXPECT_NEAR(f.x, c.foot[0], 1e-12);
    EXPECT_NEAR(f.y, c.foot[1], 1e-12);
    EXPECT_NEAR(f.z, c.foot[2], 1e-12);
  }
}

// Code 1 means between the ends, 2 beyond B, 3 beyond A. Code 0 covers both a point off the line
// and a point exactly on an end, so it cannot be read as "not on the line" alone.
TEST(PointOnLineTestTest, CodesTable) {
  struct Case { const char* name; double p[3]; double tol; std::int16_t code; };
  // Segment A = (0, 0, 0), B = (10, 0, 0).
  const Case cases[] = {
      {"between", {4, 0, 0}, 0.01, 1},
      {"between, within tolerance", {4, 0.005, 0}, 0.01, 1},
      {"between, outside tolerance", {4, 0.02, 0}, 0.01, 0},
      {"beyond B", {12, 0, 0}, 0.01, 2},
      {"beyond A", {-1, 0, 0}, 0.01, 3},
      {"on A (e = 0, f = d)", {0, 0, 0}, 0.01, 0},
      {"on B (f = 0, e = d)", {10, 0, 0}, 0.01, 0},
      {"far beside the line", {5, 3, 0}, 0.01, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(PointOnLineTest(0, 0, 0, 10, 0, 0, c.p[0], c.p[1], c.p[2], c.tol), c.code) << c.name;
  }
  // Without a length there is no line to test against, and -1 is returned even though P coincides
  // with both ends.
  EXPECT_EQ(PointOnLineTest(1, 2, 3, 1, 2, 3, 1, 2, 3, 0.01), -1) << "A = B";
}

TEST(VecAngle3Test, AnglesTable) {
  struct Case { double a[3], b[3], degrees; };
  const Case cases[] = {
      {{1, 0, 0}, {-1, 0, 0}, 180},
      {{1, 0, 0}, {0, 1, 0}, 90},
      {{2, 0, 0}, {0, 0, -3}, 90},
      {{1, 0, 0}, {5, 0, 0}, 0},
      {{1, 0, 0}, {1, 1, 0}, 45},
      {{1, 0, 0}, {-1, 1, 0}, 135},
      {{1, 0, 0}, {1, 2, 0}, 63.435},    // 63.43494882...
      {{0, 1, 1}, {1, 0, 1}, 60},
      {{0, 0, 0}, {1, 2, 3}, 0},          // zero a
      {{1, 2, 3}, {0, 0, 0}, 90},         // zero b: projection 0
  };
  for (const Case& c : cases) {
    EXPECT_DOUBLE_EQ(VecAngle3(c.a[0], c.a[1], c.a[2], c.b[0], c.b[1], c.b[2]), c.degrees)
        << c.a[0] << "," << c.a[1] << "," << c.a[2] << " / " << c.b[0] << "," << c.b[1] << "," << c.b[2];
  }
}

// The flag is 1 when the lines pass within the tolerance and the meeting point is not at an end of
// a member; it may lie far outside both segments. In the fifth case the crossing is 0.005 from an
// end of the first member only, and that is enough for flag 0.
TEST(NearestPointsOfLinesTest, CasesTable) {
  struct Case {
    const char* name;
    double a1[3], b1[3], a2[3], b2[3];
    double tol;
    std::int16_t flag;
    double point[3];
  };
  const Case cases[] = {
      {"members crossing in their middles", {-2, 0, 0}, {4, 0, 0}, {1, -3, 0}, {1, 5, 0}, 0.01, 1, {1, 0, 0}},
      {"skew lines in space crossing", {0, 0, 0}, {10, 10, 10}, {0, 10, 0}, {10, 0, 10}, 0.01, 1, {5, 5, 5}},
      {"lines crossing beyond both segments", {0, 0, 0}, {1, 0, 0}, {5, -2, 0}, {5, -1, 0}, 0.01, 1, {5, 0, 0}},
      {"members meeting at a shared end node", {0, 0, 0}, {5, 0, 0}, {5, 0, 0}, {5, 5, 0}, 0.01, 0, {5, 0, 0}},
      {"crossing just inside the tolerance of an end", {0, 0, 0}, {10, 0, 0}, {9.995, -1, 0}, {9.995, 1, 0}, 0.01, 0, {9.995, 0, 0}},
      {"skew lines passing with a gap", {0, 0, 0}, {10, 0, 0}, {3, -5, 0.5}, {3, 5, 0.5}, 0.01, 0, {3, 0, 0}},
      {"skew lines with the gap inside the tolerance", {0, 0, 0}, {10, 0, 0}, {3, -5, 0.005}, {3, 5, 0.005}, 0.01, 1, {3, 0, 0}},
  };
  for (const Case& c : cases) {
    const LinesMeet m = NearestPointsOfLines(c.a1[0], c.a1[1], c.a1[2], c.b1[0], c.b1[1], c.b1[2],
                                             c.a2[0], c.a2[1], c.a2[2], c.b2[0], c.b2[1], c.b2[2], c.tol);
    EXPECT_EQ(m.flag, c.flag) << c.name;
    // The point is filled in for flag 0 too, and it lies on the first line: with a gap of 0.5 the
    // expected Z is 0, not the midway 0.25.
    EXPECT_NEAR(m.X, c.point[0], 1e-6) << c.name;
    EXPECT_NEAR(m.Y, c.point[1], 1e-6) << c.name;
    EXPECT_NEAR(m.Z, c.point[2], 1e-6) << c.name;
  }
}

}  // namespace
}  // namespace geometry

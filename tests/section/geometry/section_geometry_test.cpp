// The section's plane geometry against closed forms: the crossings of grid
// and scan lines, of two lines and of two circles, the picks on segments
// and arcs, the degree functions, turns about a point and the pieces an arc
// is drawn in.

#include <gtest/gtest.h>

#include <cmath>

#include "common/basic/basic_error.h"
#include "section/geometry/section_geometry.h"

namespace section {
namespace {

constexpr double kGeoPi = 3.14159265358979;

TEST(SectionGeometry, VerticalLineAgainstArcs) {
  struct Case {
    double X, a1, a2;
    int flag;
    double y1;  // point 1's y, when flag > 0
  };
  const double cx = 3, cy = -2, r = 10;
  const double h99 = std::sqrt(r * r - 9.9 * 9.9);
  const double h5 = std::sqrt(r * r - 25);
  const Case cases[] = {
      {cx + r, 0, 360, 0, 0},            // tangent: no crossing
      {cx - r, 90, 270, 0, 0},
      {cx + 0.99 * r, 350, 10, 2, cy + h99},  // across 0 degrees, end taken as 370
      {cx + 0.99 * r, 10, 350, 0, 0},    // the other way round misses both
      {cx + 5, 0, 180, 1, cy + h5},      // upper half: the upper point
      {cx + 5, 180, 360, 1, cy - h5},    // lower half: the lower point first
      {cx - 5, 190, 300, 1, cy - h5},    // the lower point only, at 240
      {cx + 5, 190, 280, 0, 0},          // the lower point lies at 300, past the end
      {cx + 5, -70, 70, 2, cy + h5},     // a negative start gains a turn
      {cx + 5, 420, 480, 1, cy + h5},    // a start above 360 loses one
      {cx + 11, 0, 360, 0, 0},           // outside the circle
  };
  for (const auto& c : cases) {
    const TwoPointCrossing x = CrossArcLine(c.X, cx, cy, r, c.a1, c.a2);
    EXPECT_EQ(x.flag, c.flag) << c.X << " " << c.a1 << ".." << c.a2;
    EXPECT_EQ(x.x1, c.X);
    if (c.flag > 0) {
      EXPECT_DOUBLE_EQ(x.y1, c.y1) << c.a1 << ".." << c.a2;
    }
    if (c.flag == 2) {
      EXPECT_DOUBLE_EQ(x.y2, 2 * cy - c.y1);
    }
  }
  // The two crossings of the arc across 0 degrees lie at about +-8.1 degrees.
  const TwoPointCrossing x = CrossArcLine(cx + 0.99 * r, cx, cy, r, 350, 10);
  EXPECT_NEAR(std::atan2(x.y1 - cy, x.x1 - cx) * 180 / kGeoPi, 8.11, 0.01);
  EXPECT_NEAR(std::atan2(x.y2 - cy, x.x2 - cx) * 180 / kGeoPi, -8.11, 0.01);
}

TEST(SectionGeometry, VerticalLineAgainstCirclesAndSegments) {
  EXPECT_EQ(CrossCircleX(5, 0, 0, 5).flag, 0);  // tangent
  const TwoPointCrossing c = CrossCircleX(3, 0, 1, 5);
  EXPECT_EQ(c.flag, 2);
  EXPECT_DOUBLE_EQ(c.y1, 5);
  EXPECT_DOUBLE_EQ(c.y2, -3);

  EXPECT_EQ(CrossLineX(2, 2, 0, 2, 9).flag, 0);  // vertical, even on it
  const PointCrossing end = CrossLineX(4, 0, 0, 4, 8);
  EXPECT_EQ(end.flag, 2);
  EXPECT_DOUBLE_EQ(end.y, 8);
  const PointCrossing beyond = CrossLineX(6, 0, 0, 4, 8);
  EXPECT_EQ(beyond.flag, 1);
  EXPECT_DOUBLE_EQ(beyond.y, 12);
  EXPECT_EQ(CrossLineX(1, 4, 8, 0, 0).flag, 2);  // either direction
}

TEST(SectionGeometry, GridCrossingsRoundHalvesToEven) {
  EXPECT_EQ(CrossSegGridX(1, 0, 0, 5, 0).flag, 0);  // horizontal segment
  const GridCrossing a = CrossSegGridX(1, 0, 0, 5, 2);
  EXPECT_EQ(a.flag, 2);
  EXPECT_EQ(a.x, 2);  // 2.5
  EXPECT_EQ(a.y, 1);
  EXPECT_EQ(CrossSegGridX(1, 0, 0, 7, 2).x, 4);  // 3.5
  EXPECT_EQ(CrossSegGridX(3, 0, 0, 7, 2).flag, 1);
  EXPECT_EQ(CrossSegGridY(3, 0, 0, 0, 8).flag, 0);
  const GridCrossing b = CrossSegGridY(1, 0, 0, 2, 5);
  EXPECT_EQ(b.y, 2);  // 2.5
  EXPECT_EQ(b.x, 1);
  EXPECT_EQ(b.flag, 2);
  // Ends of the 32-bit range: the differences do not overflow, the result
  // stays in range.
  const GridCrossing wide = CrossSegGridY(0, -2000000000, -2000000000, 2000000000, 2000000000);
  EXPECT_EQ(wide.flag, 2);
  EXPECT_EQ(wide.y, 0);
  // A crossing outside the range is the runtime's overflow, not a wrapped value.
  EXPECT_THROW(CrossSegGridY(2, 0, 0, 1, 2000000000), basic::RuntimeError);
}

TEST(SectionGeometry, LineLineCrossingsAndTheirTolerance) {
  struct Case {
    double x1, y1, x2, y2, x3, y3, x4, y4;
    int flag;
    double x, y;
  };
  const Case cases[] = {
      {0, 0, 10, 0, 5, -5, 5, 5, 2, 5, 0},          // a plain cross
      {0, 0, 10, 0, 20, 0, 30, 0, 0, 0, 0},         // collinear
      {0, 0, 10, 10, 0, 1, 10, 11, 0, 0, 0},        // parallel
      {0, 0, 0, 10, 5, 0, 5, 10, 0, 0, 0},          // both vertical
      {0, 0, 10, 0, 10, 0, 10, 10, 2, 10, 0},       // a common end
      {0, 0, 10, 0, 5, 0.0005, 5, 10, 2, 5, 0},     // 0.0005 short: still on it
      {0, 0, 10, 0, 5, 0.002, 5, 10, 1, 5, 0},      // 0.002 short: the lines only
      {0, 0, 4, 4, 10, 0, 12, -2, 1, 5, 5},         // beyond both
      {1e-11, 0, 10, 0, 3, -1e-12, 3, 10, 2, 3, 0}, // tiny values taken as 0
  };
  for (const auto& c : cases) {
    const PointCrossing p = CrossLineLine(c.x1, c.y1, c.x2, c.y2, c.x3, c.y3, c.x4, c.y4);
    EXPECT_EQ(p.flag, c.flag) << c.x1 << "," << c.y1 << " " << c.x3 << "," << c.y3;
    if (c.flag > 0) {
      EXPECT_NEAR(p.x, c.x, 1e-12);
      EXPECT_NEAR(p.y, c.y, 1e-12);
    }
  }
}

TEST(SectionGeometry, PickOnSegmentUsesTheSmallerTolerance) {
  // Length 0.005: the tolerance becomes 0.0005 instead of 0.001.
  EXPECT_TRUE(PickElemDist(0, 0, 0.005, 0, 0.0025, 0.0004, 0.001));
  EXPECT_FALSE(PickElemDist(0, 0, 0.005, 0, 0.0025, 0.0006, 0.001));
  EXPECT_TRUE(PickElemDist(0, 0, 10, 0, 5, 0.0009, 0.001));
  EXPECT_FALSE(PickElemDist(0, 0, 10, 0, 5, 0.0011, 0.001));
  // Past an end by less and by more than the tolerance.
  EXPECT_TRUE(PickElemDist(0, 0, 10, 0, 10.0009, 0, 0.001));
  EXPECT_FALSE(PickElemDist(0, 0, 10, 0, 10.002, 0, 0.001));
  EXPECT_FALSE(PickElemDist(3, 3, 3, 3, 3, 3, 1));  // a point never matches
}

TEST(SectionGeometry, ArcAngleTestNormalisesInPlace) {
  double a1 = 350, a2 = 10, th = 5;
  EXPECT_TRUE(NormArcAngle(a1, a2, th, 0.01));
  EXPECT_EQ(a2, 370);
  double b1 = -30, b2 = 30, t2 = 365;
  EXPECT_TRUE(NormArcAngle(b1, b2, t2, 0));
  EXPECT_EQ(b1, 330);
  EXPECT_EQ(b2, 390);
  EXPECT_EQ(t2, 5);
  double c1 = 0, c2 = 90, t3 = -1;
  EXPECT_FALSE(NormArcAngle(c1, c2, t3, 0.5));
  double d1 = 0, d2 = 90, t4 = 90.4;
  EXPECT_TRUE(NormArcAngle(d1, d2, t4, 0.5));
}

TEST(SectionGeometry, CircleCircleCrossingsAndNoCrossingInside) {
  const TwoPointCrossing c = CrossCircleCircle(0, 0, 1, 1, 0, 1);
  ASSERT_EQ(c.flag, 1);
  EXPECT_NEAR(c.x1, 0.5, 1e-12);
  EXPECT_NEAR(c.y1, std::sqrt(3.0) / 2, 1e-12);
  EXPECT_NEAR(c.x2, 0.5, 1e-12);
  EXPECT_NEAR(c.y2, -std::sqrt(3.0) / 2, 1e-12);
  struct Apart {
    double x1, y1, r1, x2, y2, r2;
  };
  const Apart apart[] = {
      {0, 0, 1, 3, 0, 1},   // apart
      {0, 0, 1, 2, 0, 1},   // touching from outside
      {0, 0, 5, 1, 0, 1},   // the second inside the first
      {1, 0, 1, 0, 0, 5},   // the first inside the second
      {0, 0, 5, 4, 0, 1},   // touching from inside
      {2, 2, 3, 2, 2, 1},   // concentric
      {2, 2, 3, 2, 2, 3},   // the same circle
  };
  for (const auto& a : apart) EXPECT_EQ(CrossCircleCircle(a.x1, a.y1, a.r1, a.x2, a.y2, a.r2).flag, 0) << a.r1 << " " << a.x2 << " " << a.r2;
}

TEST(SectionGeometry, DegreeFunctionsAndRoundedTexts) {
  EXPECT_EQ(AcosDeg(1.0000001), 0);
  EXPECT_EQ(AcosDeg(-1), 180);
  EXPECT_EQ(AcosDeg(1), 0);
  EXPECT_NEAR(AcosDeg(0.5), 60, 1e-12);
  EXPECT_NEAR(AcosDeg(0), 90, 1e-12);
  EXPECT_NEAR(TanDeg(45), 1, 1e-14);
  const struct {
    double v;
    int n;
    const char* text;
  } texts[] = {{0.5, 3, ".5"}, {-0.25, 2, "-.25"}, {-2.25, 1, "-2.2"}, {2.25, 1, "2.3"}, {12.3456, 3, "12.346"}, {1234.5, 0, "1235"}, {0, 2, "0"}};
  for (const auto& t : texts) EXPECT_EQ(RoundStr(t.v, static_cast<std::int16_t>(t.n)), t.text) << t.v;
}

TEST(SectionGeometry, QuarterTurnsAreExact) {
  EXPECT_EQ(RotatePoint(100, 0, 0, 0, 90), (PlanePoint{0, 100}));
  const double turns[] = {0, 90, 180, 270, -90, 450, 360, -720};
  // About (1, 2): the point (13.25, -4.5) is (12.25, -6.5) from the centre.
  for (const double a : turns) {
    const PlanePoint q = RotatePoint(13.25, -4.5, 1, 2, a);
    const double dx = 12.25, dy = -6.5;
    const double k = std::fmod(std::fmod(a / 90, 4) + 4, 4);
    const PlanePoint want = k == 0 ? PlanePoint{1 + dx, 2 + dy}
                          : k == 1 ? PlanePoint{1 - dy, 2 + dx}
                          : k == 2 ? PlanePoint{1 - dx, 2 - dy}
                                   : PlanePoint{1 + dy, 2 - dx};
    EXPECT_EQ(q, want) << a;
  }
  // Any other angle keeps the distance from the centre and turns the
  // direction by the angle.
  const PlanePoint q = RotatePoint(13.25, -4.5, 1, 2, 30);
  EXPECT_NEAR(std::hypot(q.x - 1, q.y - 2), std::hypot(12.25, 6.5), 1e-12);
  EXPECT_NEAR(std::atan2(q.y - 2, q.x - 1) - std::atan2(-6.5, 12.25), 30 * kGeoPi / 180, 1e-12);
}

TEST(SectionGeometry, ArcsAreDrawnInPiecesThatDoNotCrossZero) {
  struct Case {
    double x1, y1, x2, y2;
    double r;
    int count;
    double p[2][2];
  };
  const double a57 = std::atan2(1.0, 10.0) * 180 / 3.14159265358979;
  const Case cases[] = {
      {10, 0, 0, 10, 10, 1, {{0, 90}, {0, 0}}},
      {0, 10, 10, 1, 10, 2, {{90, 360}, {0, a57}}},
      {0, 10, 10, 0, 10, 1, {{90, 360}, {0, 0}}},
      {-10, 0, 0, -10, 10, 1, {{180, 270}, {0, 0}}},
      {0, -10, 10, 0, 10, 1, {{270, 360}, {0, 0}}},
      {0, 10, -20, 0, 10, 1, {{90, 180}, {0, 0}}},      // the radius is the start point's
      {0, 10, 0, 20, 10, 2, {{90, 360}, {0, 90}}},      // same direction: a full circle
      {10, 0, 20, 0, 10, 1, {{0, 360}, {0, 0}}},
      {0, -10, -10, 0, 10, 2, {{270, 360}, {0, 180}}},  // start below, end above
      {-10, -1, 0, -10, std::hypot(10, 1), 1, {{180 + a57, 270}, {0, 0}}},  // both below, end after start
  };
  for (const auto& c : cases) {
    const ArcPieces a = ArcDrawPieces(c.x1, c.y1, 0, 0, c.x2, c.y2);
    EXPECT_NEAR(a.r, c.r, 1e-12);
    ASSERT_EQ(a.count, c.count) << c.x1 << "," << c.y1 << " " << c.x2 << "," << c.y2;
    for (int i = 0; i < c.count; ++i) {
      EXPECT_NEAR(a.piece[i][0], c.p[i][0], 1e-9) << c.x1 << "," << c.y1;
      EXPECT_NEAR(a.piece[i][1], c.p[i][1], 1e-9) << c.x1 << "," << c.y1;
    }
  }
  // Both below the axis with the end before the start: two pieces.
  const ArcPieces w = ArcDrawPieces(0, -10, 0, 0, -10, -1);
  ASSERT_EQ(w.count, 2);
  EXPECT_NEAR(w.piece[0][0], 270, 1e-9);
  EXPECT_NEAR(w.piece[0][1], 360, 1e-9);
  EXPECT_NEAR(w.piece[1][0], 0, 1e-9);
  EXPECT_NEAR(w.piece[1][1], 180 + a57, 1e-9);
}

}  // namespace
}  // namespace section

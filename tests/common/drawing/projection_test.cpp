// The parallel projection of a model onto its picture.

#include "common/drawing/projection.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>

namespace drawing {
namespace {

constexpr double kProjectionTol = 1e-9;
constexpr double kIsoElevation = 35.26438968;  // the isometric preset of the views

TEST(Projection, UnitAxesAtTheIsometricViewAreSqrtTwoThirdsLongAndEvenlySpread) {
  const ViewTerms t = MakeViewTerms(45, kIsoElevation);
  const std::array<PicturePoint, 3> axis{Zahyo_To_Pic(t, 1, 0, 0), Zahyo_To_Pic(t, 0, 1, 0), Zahyo_To_Pic(t, 0, 0, 1)};
  for (const PicturePoint& p : axis) EXPECT_NEAR(std::hypot(p.X, p.Y), std::sqrt(2.0 / 3.0), 1e-8);
  // The three axis lines meet at 60 and 120 degrees: each pair's dot
  // product is (2/3)·cos 60° or (2/3)·cos 120°.
  for (int i = 0; i < 3; ++i) {
    const PicturePoint& a = axis[static_cast<std::size_t>(i)];
    const PicturePoint& b = axis[static_cast<std::size_t>((i + 1) % 3)];
    EXPECT_NEAR(std::fabs(a.X * b.X + a.Y * b.Y), 1.0 / 3.0, 1e-8) << "axes " << i << " and " << (i + 1) % 3;
  }
  EXPECT_NEAR(axis[2].X, 0, kProjectionTol);  // Z stays upright
  EXPECT_GT(axis[2].Y, 0);
}

TEST(Projection, PointsOfHandPickedViews) {
  struct Row {
    double azimuth, elevation;
    double x, y, z;
    double picX, picY;
  };
  const Row rows[] = {
      {0, 0, 1, 2, 3, 1, 3},      // looking along +Y: X right, Z up
      {0, 90, 1, 2, 3, 1, 2},     // plan: X right, Y up
      {90, 0, 1, 2, 3, -2, 3},    // turned a quarter: -Y to the right
      {180, 0, 1, 2, 3, -1, 3},   // from behind: -X to the right
      {0, 30, 0, 2, 0, 0, 1},     // Y foreshortened by sin 30°
      {0, -90, 0, 2, 0, 0, -2},   // seen from below
  };
  for (const Row& r : rows) {
    const PicturePoint p = Zahyo_To_Pic(MakeViewTerms(r.azimuth, r.elevation), r.x, r.y, r.z);
    EXPECT_NEAR(p.X, r.picX, kProjectionTol) << "azimuth " << r.azimuth << " elevation " << r.elevation;
    EXPECT_NEAR(p.Y, r.picY, kProjectionTol) << "azimuth " << r.azimuth << " elevation " << r.elevation;
  }
}

}  // namespace
}  // namespace drawing

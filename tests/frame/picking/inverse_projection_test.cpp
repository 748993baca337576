/*
 * Checks that a picture point can be taken back to the model once one of its coordinates is known.
 * Random points go through the forward projection and back, with each axis in turn as the known
 * one, and a table of views settles when an inverse exists at all.
 */
#include "common/drawing/projection.h"
#include "frame/picking/inverse_projection.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>


namespace frame {
namespace {

double Along(const ModelPoint& p, KnownAxis a) { return a == KnownAxis::X ? p.X : a == KnownAxis::Y ? p.Y : p.Z; }

// Random model points seen from random views: the point projected forward
// and taken back with one coordinate known gives the other two again.
TEST(InverseProjection, RoundTripsTheForwardProjectionOnRandomPointsAndViews) {
  std::mt19937 rng(20261218);
  std::uniform_real_distribution<double> coord(-5000, 5000), azimuth(-179, 179), elevation(1, 89);
  for (int trial = 0; trial < 500; ++trial) {
    double az = azimuth(rng);
    // An azimuth of 0.5 becomes 3.5 and one of 89.5 becomes 92.5. The neighbourhood of ±180 needs
    // no shift, since the range ends at ±179.
    if (std::abs(az) < 1 || std::abs(std::abs(az) - 90) < 1) az += 3;  // keep away from edge-on axes
    const ViewTerms t = drawing::MakeViewTerms(az, elevation(rng));
    const ModelPoint p{coord(rng), coord(rng), coord(rng)};
    const PicturePoint s = drawing::Zahyo_To_Pic(t, p.X, p.Y, p.Z);
    for (KnownAxis axis : {KnownAxis::X, KnownAxis::Y, KnownAxis::Z}) {
      SCOPED_TRACE(testing::Message() << "trial " << trial << " axis " << static_cast<int>(axis));
      const auto back = Pic_To_Zahyo(t, axis, s.X, s.Y, Along(p, axis));
      // Stops the test here, because reading an empty optional below would be undefined.
      ASSERT_TRUE(back.has_value());
      // The inverse magnifies rounding as a view term nears zero, so the tolerance grows with it:
      // 0.005 over the smallest term gives 0.01 at a term of 0.5 and about 0.29 at one degree.
      const double tol = 1e-6 * 5000 / std::min({std::abs(t.SinAzimuth), std::abs(t.CosAzimuth), t.SinElevation,
                                                 t.CosElevation});
      EXPECT_NEAR(back->X, p.X, tol);
      EXPECT_NEAR(back->Y, p.Y, tol);
      EXPECT_NEAR(back->Z, p.Z, tol);
      const PicturePoint again = drawing::Zahyo_To_Pic(t, back->X, back->Y, back->Z);
      EXPECT_NEAR(again.X, s.X, 1e-6);
      EXPECT_NEAR(again.Y, s.Y, 1e-6);
    }
  }
}

TEST(InverseProjection, ViewsWithAZeroTermHaveNoInverseButAzimuth90Has) {
  struct Case {
    double Azimuth, Elevation;
    bool Inverse;
  };
  // Azimuth 90 must keep its inverse although its cosine is zero on paper. The answer depends on
  // the view alone: each known axis has to agree.
  for (const Case& c : {Case{0, 30, false}, Case{30, 0, false}, Case{0, 0, false}, Case{90, 30, true},
                        Case{-150, 45, true}}) {
    const ViewTerms t = drawing::MakeViewTerms(c.Azimuth, c.Elevation);
    for (KnownAxis axis : {KnownAxis::X, KnownAxis::Y, KnownAxis::Z}) {
      EXPECT_EQ(Pic_To_Zahyo(t, axis, 1, 2, 3).has_value(), c.Inverse) << c.Azimuth << " " << c.Elevation;
    }
  }
}

}  // namespace
}  // namespace frame

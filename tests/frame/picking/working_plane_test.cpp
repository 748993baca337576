/*
 * Tests how a pointer in the picture is snapped to a grid on a working plane. The plane's two axes
 * are either set by hand, which keeps the expected steps easy to work out, or projected from a
 * real view. A snap splits the pointer's offset from the base point along both axes, rounds to
 * whole pitches and gives the new model point with its readout. The remaining tests cover the
 * angle folding, the check that refuses unusable planes and the stepping of the pitch itself.
 */
#include "common/drawing/projection.h"
#include "frame/picking/working_plane.h"

#include <gtest/gtest.h>

#include <cmath>


namespace frame {
namespace {

// Axes 2 picture units long per pitch, by default drawn to the right and straight up. The axis
// numbers are 0 for X, 1 for Y and 2 for Z.
WorkingPlaneAxes SquareAxes(std::array<int, 2> axis, double a1 = 0, double a2 = 90) {
  WorkingPlaneAxes axes;
  axes.Axis = axis;
  axes.Angle = {a1, a2};
  axes.Len = {2, 2};
  return axes;
}

// Axes drawn two picture units per pitch of 500, base point (100, 200, 300)
// drawn at the picture origin.
TEST(WorkingPlaneSnap, SnapsToWholePitchesWithExactHalfGoingUp) {
  struct Case {
    std::array<int, 2> Axis;
    PicturePoint Pointer;
    std::array<int, 2> Steps;
    ModelPoint NewPoint;
    const char* Readout;
  };
  const ModelPoint base{100, 200, 300};
  // Steps are the pointer's offset over the axis length of 2, rounded, with halves going away from
  // the base: 1 gives 0.5 and so 1 step, 0.99 gives 0.495 and so 0, -3 gives -1.5 and so -2. In
  // the third case X is therefore 100 - 2 × 500 = -900. The coordinate across the plane stays that
  // of the base.
  for (const Case& c : {
           Case{{0, 1}, {1, 0}, {1, 0}, {600, 200, 300}, "(@X=500:@Y=0:@Z=0"},             // exact half
           Case{{0, 1}, {0.99, 0.2}, {0, 0}, {100, 200, 300}, "(@X=0:@Y=0:@Z=0"},
           Case{{0, 1}, {-3, 4.9}, {-2, 2}, {-900, 1200, 300}, "(@X=-1000:@Y=1000:@Z=0"},  // behind the base
           Case{{0, 2}, {2, 4}, {1, 2}, {600, 200, 1300}, "(@X=500:@Y=0:@Z=1000"},
           Case{{1, 2}, {-1, -1}, {-1, -1}, {100, -300, -200}, "(@X=0:@Y=-500:@Z=-500"},  // exact halves behind
       }) {
    const auto snap = SnapToPlane(SquareAxes(c.Axis), {0, 0}, base, c.Pointer, 500);
    ASSERT_TRUE(snap.has_value());
    EXPECT_EQ(snap->Steps, c.Steps) << c.Readout;
    EXPECT_EQ(snap->NewPoint, c.NewPoint) << c.Readout;
    EXPECT_EQ(snap->Readout, c.Readout);
    // The snapped picture point is steps times axis length, which holds in this simple form only
    // because the axes are square and the base is drawn at the origin.
    EXPECT_DOUBLE_EQ(snap->S.X, 2.0 * c.Steps[0]);
    EXPECT_DOUBLE_EQ(snap->S.Y, 2.0 * c.Steps[1]);
  }
}

// A pitch of 1/4 gives readouts without the zero before the point.
TEST(WorkingPlaneSnap, ReadoutUsesTheShortNumberText) {
  // The pointer is 1 step along X and 2 steps back along Y, giving .25 and -.5.
  const auto snap = SnapToPlane(SquareAxes({0, 1}), {0, 0}, {0, 0, 0}, {2, -4}, 0.25);
  ASSERT_TRUE(snap.has_value());
  EXPECT_EQ(snap->Readout, "(@X=.25:@Y=-.5:@Z=0");
}

// An axis drawn pointing left (about 180 degrees): the side of the pointer
// is told by the wrapped direction difference, so pitches along the axis
// count positive and pitches against it negative.
TEST(WorkingPlaneSnap, AxisDrawnNear180DegreesKeepsItsSide) {
  for (double angle : {179.6, 180.0, -179.6}) {
    WorkingPlaneAxes axes = SquareAxes({0, 1}, angle, 90);
    // Two pitches of 2 units along the first axis, hence 2 steps ahead and -2 for the mirrored
    // point. Near 180 degrees, directions such as 179.6 and -179.6 differ by 359.2 as plain
    // numbers but by only 0.8 on the circle.
    const PicturePoint along{2 * 2 * std::cos(angle * 3.14159265358979 / 180), 2 * 2 * std::sin(angle * 3.14159265358979 / 180)};
    const auto ahead = SnapToPlane(axes, {0, 0}, {0, 0, 0}, along, 1);
    ASSERT_TRUE(ahead.has_value());
    EXPECT_EQ(ahead->Steps[0], 2) << angle;
    const auto behind = SnapToPlane(axes, {0, 0}, {0, 0, 0}, {-along.X, -along.Y}, 1);
    ASSERT_TRUE(behind.has_value());
    EXPECT_EQ(behind->Steps[0], -2) << angle;
  }
}

TEST(WorkingPlaneSnap, ParallelAxesGiveNoSnap) {
  // With both axes in one direction, a pointer off that line cannot be split into steps along
  // them.
  EXPECT_FALSE(SnapToPlane(SquareAxes({0, 1}, 30, 30), {0, 0}, {}, {3, 1}, 1).has_value());
}

TEST(WorkingPlaneSnap, WrapDegreesFoldsIntoTheHalfOpenCircle) {
  struct Case {
    double In, Out;
  };
  // The result lies above -180 and up to 180 inclusive, so -180 itself turns into 180; 190 becomes
  // 190 - 360 = -170.
  for (const Case& c : {Case{0, 0}, Case{180, 180}, Case{-180, 180}, Case{359.5, -0.5}, Case{-359.5, 0.5},
                        Case{190, -170}, Case{-190, 170}, Case{540, 180}}) {
    EXPECT_DOUBLE_EQ(WrapDegrees(c.In), c.Out) << c.In;
  }
}

TEST(WorkingPlaneCheck, RefusesEdgeOnAndNearlyCollinearAxes) {
  struct Case {
    double Azimuth, Elevation;
    const char* Plane;
    PlaneCheck Check;
  };
  for (const Case& c : {
           Case{30, 30, "XY", PlaneCheck::Ok},
           Case{0, 0, "XY", PlaneCheck::AxisEdgeOn},        // looking along Y
           Case{30, 2, "XY", PlaneCheck::AxesCollinear},    // nearly edge-on plane: axes 180 degrees apart
           Case{30, 30, "XZ", PlaneCheck::Ok},
           Case{90, 20, "YZ", PlaneCheck::Ok},
       }) {
    const WorkingPlaneAxes axes = MakePlaneAxes(drawing::MakeViewTerms(c.Azimuth, c.Elevation), c.Plane, 200);
    EXPECT_EQ(CheckPlaneAxes(axes), c.Check) << c.Azimuth << " " << c.Elevation << " " << c.Plane;
  }
}

TEST(WorkingPlaneAxes, AreTheProjectedPitchVectors) {
  const ViewTerms t = drawing::MakeViewTerms(30, 40);
  const WorkingPlaneAxes axes = MakePlaneAxes(t, "YZ", 200);
  EXPECT_EQ(axes.Axis, (std::array<int, 2>{1, 2}));
  // One pitch along each model axis, measured from the model origin, is what the axis lengths must
  // equal; the base point plays no part.
  const PicturePoint y = drawing::Zahyo_To_Pic(t, 0, 200, 0), z = drawing::Zahyo_To_Pic(t, 0, 0, 200);
  EXPECT_NEAR(axes.Len[0], std::hypot(y.X, y.Y), 1e-9);
  EXPECT_NEAR(axes.Len[1], std::hypot(z.X, z.Y), 1e-9);
  // The model's Z axis is drawn straight up in this view.
  EXPECT_NEAR(axes.Angle[1], 90, 1e-9);
}

TEST(SnapPitchStep, FollowsTheOneTwoFiveSequenceWithinTheUnitsBounds) {
  struct Case {
    double Pitch;
    bool Up;
    int Length;
    double Result;
  };
  // Pitches on the sequence move to its next value, as 200 to 500 or 50 to 20; others are doubled
  // or halved, as 3 to 6 or 1.5. The length unit sets the smallest pitch, 1, 0.1 or 0.001, which
  // is also where stepping up from 0 lands. For unit 0 the top is 500000, so 300000 stops there
  // instead of reaching 600000.
  for (const Case& c : {
           Case{200, true, 0, 500},       Case{500, true, 0, 1000},      Case{1000, true, 0, 2000},
           Case{500000, true, 0, 500000}, Case{300000, true, 0, 500000}, Case{3, true, 0, 6},
           Case{0, true, 0, 1},           Case{0, true, 1, 0.1},         Case{0, true, 2, 0.001},
           Case{200, false, 0, 100},      Case{100, false, 0, 50},       Case{50, false, 0, 20},
           Case{20, false, 0, 10},        Case{5, false, 0, 2},          Case{2, false, 0, 1},
           Case{1, false, 0, 1},          Case{3, false, 0, 1.5},        Case{0.002, false, 2, 0.001},
           Case{0.2, false, 1, 0.1},
       }) {
    EXPECT_DOUBLE_EQ(StepSnapPitch(c.Pitch, c.Up, c.Length), c.Result) << c.Pitch << (c.Up ? " up" : " down");
  }
}

}  // namespace
}  // namespace frame

#include "frame/picking/view_drag.h"

#include <gtest/gtest.h>

namespace frame {
namespace {

// The picture window 0..100 wide and 0..100 high (Top above Bottom).
constexpr ViewWindow kWindow{0, 100, 100, 0};

ViewState View(double zoom = 1, double elevation = 30, double azimuth = 30) {
  ViewState v;
  v.ViewZoom = zoom;
  v.ViewElevation = elevation;
  v.ViewAzimuth = azimuth;
  return v;
}

TEST(ViewDrag, ClickPanMovesTheWindowAgainstTheDrag) {
  ViewState v = View();
  ClickPan(v, {10, 10}, {0, 30}, 2);
  EXPECT_DOUBLE_EQ(v.ViewPanX, 10.0 / 50 / 2);
  EXPECT_DOUBLE_EQ(v.ViewPanY, -20.0 / 50 / 2);
}

TEST(ViewDrag, ZoomWindowCases) {
  struct Case {
    PicturePoint From, To;
    double Zoom, PanX, PanY;
  };
  for (const Case& c : {
           // toward larger X: the rectangle becomes the window (wider than high)
           Case{{20, 20}, {60, 40}, 0.4, (40.0 - 50) / 50 / 2, (30.0 - 50) / 50 / 2},
           // toward smaller X: the view shrinks by the same proportion
           Case{{60, 40}, {20, 20}, 2.5, (40.0 - 50) / 50 / 2, (30.0 - 50) / 50 / 2},
           // higher than wide: the height decides
           Case{{40, 10}, {50, 60}, 0.5, (45.0 - 50) / 50 / 2, (35.0 - 50) / 50 / 2},
           // at most 5 % of the window width: nothing changes
           Case{{40, 10}, {45, 90}, 1, 0, 0},
       }) {
    ViewState v = View();
    ZoomWindow(v, c.From, c.To, kWindow, 2);
    EXPECT_DOUBLE_EQ(v.ViewZoom, c.Zoom) << c.From.X << "->" << c.To.X;
    EXPECT_DOUBLE_EQ(v.ViewPanX, c.PanX);
    EXPECT_DOUBLE_EQ(v.ViewPanY, c.PanY);
  }
}

TEST(ViewDrag, ClickRotateTurnsElevationOrAzimuthWithinTheirRanges) {
  struct Case {
    PicturePoint From, To;
    double Elevation0, Azimuth0, Elevation, Azimuth;
  };
  for (const Case& c : {
           Case{{50, 80}, {50, 30}, 30, 30, 35, 30},    // down: elevation up by half the click angle
           Case{{50, 30}, {50, 80}, 30, 30, 25, 30},    // up
           Case{{50, 10}, {52, 90}, 88, 30, 80, 30},    // mostly vertical
           Case{{50, 90}, {50, 0}, 88, 30, 90, 30},     // kept at 90
           Case{{50, 0}, {50, 90}, 3, 30, 0, 30},       // kept at 0
           Case{{10, 50}, {60, 50}, 30, 30, 30, 35},    // right: azimuth up
           Case{{60, 50}, {10, 52}, 30, 30, 30, 25},    // mostly horizontal, left
           Case{{10, 50}, {60, 50}, 30, 178, 30, -177}, // past 180 continues from -180
       }) {
    ViewState v = View(1, c.Elevation0, c.Azimuth0);
    ClickRotate(v, c.From, c.To, kWindow, 10);
    EXPECT_NEAR(v.ViewElevation, c.Elevation, 1e-12);
    EXPECT_NEAR(v.ViewAzimuth, c.Azimuth, 1e-12);
  }
}

TEST(ViewDrag, RealTimeDragsFollowThePointerAndStopAtTheirLimits) {
  ViewState v = View(0.05);
  PicturePoint from{0, 0};
  RealTimeZoom(v, from, {0, 2}, 1);  // zoom 0.05 - 2/80 = 0.025
  EXPECT_DOUBLE_EQ(v.ViewZoom, 0.025);
  EXPECT_EQ(from.Y, 2);
  RealTimeZoom(v, from, {0, 10}, 1);
  EXPECT_DOUBLE_EQ(v.ViewZoom, 0.01);

  v = View(1, 89, 30);
  from = {0, 0};
  RealTimeRotate(v, from, {0, -100}, 1);  // elevation + 2 stops at 90
  EXPECT_DOUBLE_EQ(v.ViewElevation, 90);
  EXPECT_EQ(from.Y, -100);
  from = {0, 0};
  v.ViewAzimuth = 269;
  RealTimeRotate(v, from, {100, 1}, 1);
  EXPECT_DOUBLE_EQ(v.ViewAzimuth, 270);
  EXPECT_EQ(from.X, 100);
  from = {0, 0};
  v.ViewAzimuth = 0;
  RealTimeRotate(v, from, {10, 1}, 2);  // away from the limits the press point stays
  EXPECT_DOUBLE_EQ(v.ViewAzimuth, 0.1);
  EXPECT_EQ(from.X, 0);

  v = View();
  RealTimePan(v, {0, 0}, {8, -16}, 1);
  EXPECT_DOUBLE_EQ(v.ViewPanX, -0.1);
  EXPECT_DOUBLE_EQ(v.ViewPanY, 0.2);
}

TEST(ViewDrag, FoldedAngleTable) {
  struct Case {
    PicturePoint To;
    double Angle;
  };
  for (const Case& c : {Case{{1, 0}, 0}, Case{{-1, 0}, 0}, Case{{0, 1}, 90}, Case{{0, -1}, 90}, Case{{1, 1}, 45},
                        Case{{-1, -1}, 45}, Case{{-1, 1}, 45}}) {
    EXPECT_NEAR(FoldedDragAngle({0, 0}, c.To), c.Angle, 1e-9) << c.To.X << "," << c.To.Y;
  }
}

}  // namespace
}  // namespace frame

// The view control of the vibration pictures on its state alone: the exact
// view changes of real-time and click drags, of the wheel and of the view
// history, with their limits.

#include <gtest/gtest.h>

#include "vibration/drawing/vib_view_control.h"

namespace vibration::picture {
namespace {

DrawnView Window10() {
  // Unit 1, a window 10 wide and 10 high about (0, 0).
  return {1, {-5, 5, 5, -5}};
}

TEST(VibViewControl, DragDirectionFoldsIntoAQuarter) {
  const struct {
    double dx, dy, d;
  } cases[] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 90}, {0, -1, 90}, {1, 1, 45}, {-1, -1, 45}, {1, -std::sqrt(3.0), 60}};
  for (const auto& c : cases) EXPECT_NEAR(DragDirection(c.dx, c.dy), c.d, 1e-9) << c.dx << "," << c.dy;
}

TEST(VibViewControl, RealTimeMoveSlidesWhileTheButtonIsHeld) {
  VibViewControl c;
  c.Mode = MouseMode::Move;
  MouseDown(c, kLeftButton, 0, 0);
  // Held 2 units right of the press point: −2/80 per pointer event.
  for (int i = 1; i <= 3; ++i) {
    EXPECT_TRUE(MouseMove(c, Window10(), kLeftButton, 2, 0).Redraw);
    EXPECT_NEAR(c.View.Pan.PanX, -0.025 * i, 1e-12);
  }
  // Before the first drawing nothing changes.
  VibViewControl fresh;
  fresh.Mode = MouseMode::Move;
  EXPECT_FALSE(MouseMove(fresh, {}, kLeftButton, 2, 0).Redraw);
  EXPECT_EQ(fresh.View.Pan.PanX, 0);
}

TEST(VibViewControl, ClickStyleChangesTheViewOnRelease) {
  struct Case {
    MouseMode mode;
    double x1, y1, x2, y2;
    double panX, panY, zoom, azimuth, elevation;
  } cases[] = {
      // Move 10 right with unit 1: PanX −0.2.
      {MouseMode::Move, 0, 0, 10, 0, -0.2, 0, 1, 45, kIsometricElevation},
      // A box half the window wide, left to right: the zoom halves, the box
      // centre (2.5, 1) becomes the window centre.
      {MouseMode::Zoom, 0, 0, 5, 2, 0.05, 0.02, 0.5, 45, kIsometricElevation},
      // The same box right to left doubles the zoom.
      {MouseMode::Zoom, 5, 2, 0, 0, 0.05, 0.02, 2, 45, kIsometricElevation},
      // A box narrower than 5 % changes nothing.
      {MouseMode::Zoom, 0, 0, 0.4, 3, 0, 0, 1, 45, kIsometricElevation},
      // Across the whole width: +30 degrees.
      {MouseMode::Rotate, -5, 0, 5, 0, 0, 0, 1, 75, kIsometricElevation},
  };
  for (const Case& k : cases) {
    VibViewControl c;
    c.Style = ZoomStyle::Click;
    c.Mode = k.mode;
    MouseDown(c, kLeftButton, k.x1, k.y1);
    const ViewReaction band = MouseMove(c, Window10(), kLeftButton, k.x2, k.y2);
    ASSERT_TRUE(band.Band.has_value());
    EXPECT_EQ(band.Band->Box, k.mode == MouseMode::Zoom);
    EXPECT_FALSE(band.Redraw);
    EXPECT_TRUE(MouseUp(c, Window10(), kLeftButton, k.x2, k.y2).Redraw);
    EXPECT_NEAR(c.View.Pan.PanX, k.panX, 1e-12);
    EXPECT_NEAR(c.View.Pan.PanY, k.panY, 1e-12);
    EXPECT_NEAR(c.View.Pan.Zoom, k.zoom, 1e-12);
    EXPECT_NEAR(c.View.Azimuth, k.azimuth, 1e-12);
    EXPECT_NEAR(c.View.Elevation, k.elevation, 1e-12);
  }
}

TEST(VibViewControl, RotationsKeepTheirLimits) {
  // Click style wraps the azimuth: 170 + 30 gives −160.
  VibViewControl c;
  c.Style = ZoomStyle::Click;
  c.Mode = MouseMode::Rotate;
  c.View.Azimuth = 170;
  MouseDown(c, kLeftButton, -5, 0);
  MouseUp(c, Window10(), kLeftButton, 5, 0);
  EXPECT_NEAR(c.View.Azimuth, -160, 1e-12);
  // A drag steeper than 45° tilts only; the elevation stays within 0..90.
  c.View.Elevation = 80;
  MouseDown(c, kLeftButton, 0, 5);
  MouseUp(c, Window10(), kLeftButton, 1, -5);
  EXPECT_NEAR(c.View.Elevation, 90, 1e-12);
  EXPECT_NEAR(c.View.Azimuth, -160, 1e-12);
  // Real time: the elevation held at 0 and the press point moved there.
  VibViewControl r;
  r.Mode = MouseMode::Rotate;
  r.View.Elevation = 1;
  MouseDown(r, kLeftButton, 0, 0);
  MouseMove(r, Window10(), kLeftButton, 0, 100);
  EXPECT_EQ(r.View.Elevation, 0);
  EXPECT_EQ(r.PressY, 100);
  // The wheel in rotate mode: 268 + 5 is held at 270.
  VibViewControl w;
  w.Mode = MouseMode::Rotate;
  w.View.Azimuth = 268;
  w.WheelOverPicture = true;
  w.WheelRotateClockwise = true;
  WheelStep(w, Window10(), false);
  EXPECT_EQ(w.View.Azimuth, 270);
}

TEST(VibViewControl, WheelZoomKeepsThePointUnderThePointer) {
  VibViewControl c;
  MouseMove(c, Window10(), 0, 2.5, -1);
  EXPECT_TRUE(c.WheelOverPicture);
  c.WheelZoomIn = true;
  EXPECT_TRUE(WheelStep(c, Window10(), true).Redraw);
  EXPECT_NEAR(c.View.Pan.Zoom, 0.8, 1e-12);
  EXPECT_NEAR(c.View.Pan.PanX, 2.5 / 250, 1e-12);
  EXPECT_NEAR(c.View.Pan.PanY, -1.0 / 250, 1e-12);
  WheelStep(c, Window10(), false);
  EXPECT_NEAR(c.View.Pan.Zoom, 0.96, 1e-12);
  EXPECT_NEAR(c.View.Pan.PanX, 0, 1e-12);
  // Off the picture the wheel does nothing.
  c.WheelOverPicture = false;
  EXPECT_FALSE(WheelStep(c, Window10(), true).Redraw);
}

TEST(VibViewControl, EveryPressPushesTheViewAndPreviousViewWalksBack) {
  VibViewControl c;
  c.View.Azimuth = 10;
  MouseDown(c, kLeftButton, 0, 0);
  c.View.Azimuth = 20;
  MouseDown(c, kMiddleButton, 0, 0);  // pushes twice
  c.View.Azimuth = 30;
  EXPECT_TRUE(PreviousView(c));
  EXPECT_EQ(c.View.Azimuth, 20);
  EXPECT_TRUE(PreviousView(c));
  EXPECT_EQ(c.View.Azimuth, 20);
  EXPECT_TRUE(PreviousView(c));
  EXPECT_EQ(c.View.Azimuth, 10);
  EXPECT_FALSE(PreviousView(c));
  // A right press ends the mouse mode; eleven pushes keep eleven views.
  c.Mode = MouseMode::Zoom;
  for (int i = 0; i < 12; ++i) {
    c.View.Azimuth = i;
    EXPECT_TRUE(MouseDown(c, kRightButton, 0, 0).ClearModeOptions);
  }
  EXPECT_EQ(c.Mode, MouseMode::None);
  int back = 0;
  while (PreviousView(c)) ++back;
  EXPECT_EQ(back, 11);
  EXPECT_EQ(c.View.Azimuth, 1);
  // Show all keeps the history and turns by the offset.
  ShowAll(c, 15);
  EXPECT_EQ(c.View.Azimuth, 60);
  EXPECT_EQ(c.View.Pan.Zoom, 1);
}

}  // namespace
}  // namespace vibration::picture

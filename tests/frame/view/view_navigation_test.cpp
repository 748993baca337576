/*
 * Checks how the view of the picture is moved: by presets from a table, by a fit to the whole
 * picture and by the mouse wheel. The functions work on a ViewState that holds pan, zoom and
 * angles; the wheel also reads the window of the last drawing from a PictureView and clears its
 * fixed flag, so that drawing has to exist before a wheel step does anything. The expected numbers
 * follow from the small window that Drawn sets up.
 */
#include "common/drawing/projection.h"
#include "frame/view/view_navigation.h"

#include <gtest/gtest.h>

#include <cmath>


namespace frame {
namespace {

TEST(ViewPresets, TheIsometricPresetsShowTheThreeUnitAxesEqually) {
  for (int preset : {0, 1}) {
    const ViewPreset& p = kViewPresets[static_cast<std::size_t>(preset)];
    const ViewTerms t = drawing::MakeViewTerms(p.Azimuth, p.Elevation);
    const PicturePoint o = drawing::Zahyo_To_Pic(t, 0, 0, 0);
    const PicturePoint axes[] = {drawing::Zahyo_To_Pic(t, 1, 0, 0), drawing::Zahyo_To_Pic(t, 0, 1, 0),
                                 drawing::Zahyo_To_Pic(t, 0, 0, 1)};
    double lengths[3];
    // Lengths are measured from the projected origin, so a shift of the whole projection would not
    // count.
    for (int i = 0; i < 3; ++i) lengths[i] = std::hypot(axes[i].X - o.X, axes[i].Y - o.Y);
    // Each projected unit axis is sqrt(2/3) long; the stored angle has eight
    // decimals.
    for (double len : lengths) EXPECT_NEAR(len, std::sqrt(2.0 / 3.0), 1e-8) << preset;
  }
}

TEST(ViewPresets, ApplyCentresAndFits) {
  ViewState v;
  v.ViewPanX = 3;
  v.ViewPanY = -2;
  v.ViewZoom = 0.2;
  ASSERT_TRUE(ApplyViewPreset(v, 3));
  EXPECT_EQ(v.ViewElevation, 0);
  EXPECT_EQ(v.ViewAzimuth, 90);
  EXPECT_EQ(v.ViewPanX, 0);
  EXPECT_EQ(v.ViewPanY, 0);
  EXPECT_EQ(v.ViewZoom, 1);
  // An index outside the table is refused on both sides, and the angles of preset 3 stay in place.
  EXPECT_FALSE(ApplyViewPreset(v, 12));
  EXPECT_FALSE(ApplyViewPreset(v, -1));
  EXPECT_EQ(v.ViewAzimuth, 90);
}

TEST(ViewPresets, CyclingWrapsAndTreatsOtherViewsAsTheFirstPreset) {
  struct Case {
    double elevation, azimuth;
    bool forward;
    int next;
  };
  const Case cases[] = {
      {33.54808754, 56.63083, true, 0},   // 11 -> 0
      {35.26438968, 45, false, 11},       // 0 -> 11
      {35.26438968, -45, true, 2},        // 1 -> 2
      {0, 90, false, 2},                  // 3 -> 2
      {12, 34, true, 1},                  // no preset counts as 0
      {12, 34, false, 11},
      {35.2643897, 45, true, 1},          // equality is exact
  };
  for (const Case& c : cases) {
    ViewState v;
    v.ViewElevation = c.elevation;
    v.ViewAzimuth = c.azimuth;
    EXPECT_EQ(NextViewPreset(v, c.forward), c.next) << c.elevation << " " << c.azimuth << " " << c.forward;
  }
  // Twelve steps forward from every preset come back to it.
  for (int start = 0; start < kViewPresetCount; ++start) {
    ViewState v;
    ApplyViewPreset(v, start);
    // Each step looks up the current preset from the angles the step before stored, so the walk
    // works only if every preset's angles are found again in the table.
    for (int i = 0; i < kViewPresetCount; ++i) ApplyViewPreset(v, NextViewPreset(v, true));
    EXPECT_EQ(CurrentViewPreset(v), start);
  }
}

TEST(ViewFit, PresetPlusOffsetCentred) {
  struct Case {
    int preset;
    const char* offset;
    double elevation, azimuth;
  };
  // The offset text is added to the preset's azimuth: preset 3 has 90, so "10" gives 100. For
  // preset 12 the starting angles 20 and 30 stand in for the table, and the offset still counts:
  // 30 + 5 = 35.
  const Case cases[] = {
      {3, "10", 0, 100},
      {0, "0", 35.26438968, 45},
      {5, "-30", 90, -30},
      {2, "abc", 0, 0},
      {12, "5", 20, 35},  // a preset outside the table keeps the angles
  };
  for (const Case& c : cases) {
    ViewState v;
    v.ViewElevation = 20;
    v.ViewAzimuth = 30;
    v.ViewPanX = 1;
    v.ViewZoom = 0.5;
    v.ViewFitPreset = static_cast<std::int16_t>(c.preset);
    FitAllView(v, c.offset);
    EXPECT_EQ(v.ViewElevation, c.elevation) << c.preset;
    EXPECT_EQ(v.ViewAzimuth, c.azimuth) << c.preset;
    EXPECT_EQ(v.ViewPanX, 0);
    EXPECT_EQ(v.ViewZoom, 1);
  }
}

// The last drawing: window (-10..30) x (-20..20), symbol unit 0.04, so a
// zoom step moves the centre by (pointer - centre) / 10.
PictureView Drawn() {
  // The corners go in as left, top, right, bottom, which puts the centre at (10, 0).
  PictureView d;
  d.PictureScale = {-10, 20, 30, -20};
  d.ViewSymbolUnit = 0.04;
  d.WindowFixedFlg = 1;
  return d;
}

TEST(ViewWheel, ZoomAboutThePointerAndTurn) {
  struct Case {
    const char* what;
    WheelMode mode;
    int zoomDir, rotDir;
    bool towardUser;
    double zoom0, azimuth0;
    double zoom, panX, panY, azimuth;
  };
  // Pointer at (20, 5): 10 right and 5 above the window centre (10, 0).
  const Case cases[] = {
      {"toward the user shrinks, centre moves away from the pointer", WheelMode::Zoom, 0, 0, true, 1, 0, 1.2, -1, -0.5, 0},
      {"away from the user magnifies toward the pointer", WheelMode::Zoom, 0, 0, false, 1, 0, 0.8, 1, 0.5, 0},
      {"reversed zoom direction", WheelMode::Zoom, 1, 0, true, 1, 0, 0.8, 1, 0.5, 0},
      {"magnifying stops at 0.01", WheelMode::Zoom, 0, 0, false, 0.011, 0, 0.01, 1, 0.5, 0},
      {"shrinking has no limit", WheelMode::Zoom, 0, 0, true, 1000, 0, 1200, -1, -0.5, 0},
      {"rotate counter-clockwise", WheelMode::Rotate, 0, 0, true, 1, 268, 1, 0, 0, 270},
      {"rotate clockwise", WheelMode::Rotate, 0, 1, true, 1, -178, 1, 0, 0, -180},
      {"rotate the other way", WheelMode::Rotate, 0, 0, false, 1, 10, 1, 0, 0, 5},
      {"pan mode only redraws", WheelMode::Pan, 0, 0, true, 1, 10, 1, 0, 0, 10},
      {"zoom window mode only redraws", WheelMode::ZoomWindow, 0, 0, false, 1, 10, 1, 0, 0, 10},
  };
  for (const Case& c : cases) {
    ViewState v;
    v.ViewZoom = c.zoom0;
    v.ViewAzimuth = c.azimuth0;
    v.WheelZoomDir = static_cast<std::int16_t>(c.zoomDir);
    v.WheelRotDir = static_cast<std::int16_t>(c.rotDir);
    PictureView d = Drawn();
    ASSERT_TRUE(WheelStep(v, d, c.mode, c.towardUser, true, 20, 5)) << c.what;
    EXPECT_DOUBLE_EQ(v.ViewZoom, c.zoom) << c.what;
    EXPECT_DOUBLE_EQ(v.ViewPanX, c.panX) << c.what;
    EXPECT_DOUBLE_EQ(v.ViewPanY, c.panY) << c.what;
    EXPECT_DOUBLE_EQ(v.ViewAzimuth, c.azimuth) << c.what;
    // Drawn sets the flag to 1; a step that is accepted clears it, even in the modes that leave
    // zoom, pan and azimuth alone.
    EXPECT_EQ(d.WindowFixedFlg, 0) << c.what;
  }
}

TEST(ViewWheel, RepeatedMagnifyingStopsAtTheLimit) {
  ViewState v;
  v.ViewZoom = 1;
  PictureView d = Drawn();
  // The limit is reached well within 40 steps, as 0.8 to the 21st power is about 0.0092. The
  // pointer stands on the centre, so the pan plays no part.
  for (int i = 0; i < 40; ++i) WheelStep(v, d, WheelMode::Zoom, false, true, 10, 0);
  EXPECT_DOUBLE_EQ(v.ViewZoom, 0.01);
}

TEST(ViewWheel, InertOutsideThePictureAndBeforeTheFirstDrawing) {
  ViewState v;
  v.ViewZoom = 1;
  PictureView d = Drawn();
  EXPECT_FALSE(WheelStep(v, d, WheelMode::Zoom, true, false, 20, 5));
  PictureView none;
  // The flag is set by hand on the view without a drawing, so that a refused step which cleared it
  // would be noticed below.
  none.WindowFixedFlg = 1;
  EXPECT_FALSE(WheelStep(v, none, WheelMode::Zoom, true, true, 20, 5));
  EXPECT_EQ(v.ViewZoom, 1);
  EXPECT_EQ(v.ViewPanX, 0);
  EXPECT_EQ(d.WindowFixedFlg, 1);
  EXPECT_EQ(none.WindowFixedFlg, 1);
}

}  // namespace
}  // namespace frame

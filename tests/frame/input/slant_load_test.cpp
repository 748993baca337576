#include "frame/input/slant_load.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "platform/core/recording_canvas.h"

namespace frame {
namespace {

// The components against sin and cos of the angle in radians, for every
// plane: the load along the plane's first axis is P sin K, against its
// second axis P cos K.
TEST(SlantLoadComponents, FollowTheTrigonometryOfEveryPlane) {
  struct Case {
    double p, k;
  };
  const Case cases[] = {{10, 0}, {10, 30}, {10, 45}, {-7.5, 60}, {2500, 135}, {1, -30}, {3, 270}, {0.5, 359}};
  for (const Case& c : cases) {
    const double s = c.p * std::sin(c.k * std::numbers::pi / 180), co = -c.p * std::cos(c.k * std::numbers::pi / 180);
    const SlantComponents xz = SlantLoadComponents(SlantPlane::XZ, c.p, c.k);
    const SlantComponents yz = SlantLoadComponents(SlantPlane::YZ, c.p, c.k);
    const SlantComponents xy = SlantLoadComponents(SlantPlane::XY, c.p, c.k);
    const double tol = 1e-12 * std::fabs(c.p);
    EXPECT_NEAR(xz.X, s, tol) << c.k;
    EXPECT_EQ(xz.Y, 0) << c.k;
    EXPECT_NEAR(xz.Z, co, tol) << c.k;
    EXPECT_EQ(yz.X, 0) << c.k;
    EXPECT_NEAR(yz.Y, s, tol) << c.k;
    EXPECT_NEAR(yz.Z, co, tol) << c.k;
    EXPECT_NEAR(xy.X, s, tol) << c.k;
    EXPECT_NEAR(xy.Y, co, tol) << c.k;
    EXPECT_EQ(xy.Z, 0) << c.k;
    // The load keeps its value.
    EXPECT_NEAR(std::hypot(xz.X, xz.Z), std::fabs(c.p), tol) << c.k;
  }
}

// The right angles give exact zeros, not the 1e-16 the sine and cosine of
// their radians leave: K 90 has no vertical part, K 180 no horizontal one.
TEST(SlantLoadComponents, RightAnglesGiveExactZeros) {
  struct Case {
    SlantPlane plane;
    double p, k;
    SlantComponents expected;
  };
  const Case cases[] = {
      {SlantPlane::XZ, 10, 0, {0, 0, -10}},     {SlantPlane::XZ, 10, 90, {10, 0, 0}},
      {SlantPlane::XZ, 10, 180, {0, 0, 10}},    {SlantPlane::XZ, 10, -90, {-10, 0, 0}},
      {SlantPlane::YZ, 10, 90, {0, 10, 0}},     {SlantPlane::YZ, 10, 180, {0, 0, 10}},
      {SlantPlane::XY, 10, 90, {10, 0, 0}},     {SlantPlane::XY, 10, 180, {0, 10, 0}},
      {SlantPlane::XY, 10, 0, {0, -10, 0}},     {SlantPlane::None, 10, 30, {0, 0, 0}},
      {SlantPlane::XZ, 0, 30, {0, 0, 0}},
  };
  for (const Case& c : cases) {
    const SlantComponents got = SlantLoadComponents(c.plane, c.p, c.k);
    EXPECT_EQ(got, c.expected) << static_cast<int>(c.plane) << " K " << c.k << ": " << got.X << ", " << got.Y << ", "
                               << got.Z;
  }
}

TEST(SlantLoadForm, ShowsTheComponentsAsTheBoxesGiveThem) {
  struct Case {
    const char* p;
    const char* k;
    int option;
    std::array<std::string, 3> captions;
    bool ok;
  };
  const Case cases[] = {
      {"10", "0", 0, {" 0", " 0", "-10"}, true},
      {"10", "90", 0, {" 10", " 0", " 0"}, true},
      {"10", "180", 0, {" 0", " 0", " 10"}, true},
      {"10", "30", 2, {" 5", "-8.660254", " 0"}, true},
      {"0", "30", 1, {" 0", " 0", " 0"}, false},
      // The number at the start of the text: an expression being typed
      // counts with its left operand, a text without a number as 0.
      {"12*3", "90", 1, {" 0", " 12", " 0"}, true},
      {"abc", "90", 0, {" 0", " 0", " 0"}, false},
      {"10", "-", 0, {" 0", " 0", "-10"}, true},
      {"1e999", "90", 0, {" 0", " 0", " 0"}, false},
  };
  for (const Case& c : cases) {
    SlantLoadForm form(SlantLoadEntry{c.p, c.k, c.option});
    EXPECT_EQ(form.Captions(), c.captions) << c.p << " " << c.k;
    EXPECT_EQ(form.OkEnabled(), c.ok) << c.p << " " << c.k;
    EXPECT_EQ(form.Entry(), (SlantLoadEntry{c.p, c.k, c.option}));
  }
}

TEST(SlantLoadForm, AnOptionOutsideTheThreeOpensOnTheXZPlane) {
  for (int option : {5, -1, 3}) {
    SlantLoadForm form(SlantLoadEntry{"10", "90", option});
    EXPECT_EQ(form.Plane(), SlantPlane::XZ) << option;
    EXPECT_EQ(form.Components(), (SlantComponents{10, 0, 0})) << option;
    EXPECT_EQ(form.Entry().Option, 0) << option;
  }
}

TEST(SlantLoadForm, EditsRecomputeAndWithoutAPlaneOkKeepsItsState) {
  SlantLoadForm form(SlantLoadEntry{});
  EXPECT_FALSE(form.OkEnabled()) << "P 0 opens with OK disabled";
  form.SetP("8");
  EXPECT_TRUE(form.OkEnabled());
  EXPECT_EQ(form.Components(), (SlantComponents{0, 0, -8}));
  form.SetOption(1);
  form.SetK("90");
  EXPECT_EQ(form.Components(), (SlantComponents{0, 8, 0}));
  form.SetOption(-1);
  form.SetP("0");
  EXPECT_TRUE(form.OkEnabled()) << "nothing is computed without a plane";
  EXPECT_EQ(form.Components(), (SlantComponents{0, 8, 0}));
}

// Each option shows its plane's axes lettered in their colours, the first
// to the right of the origin and the second upwards.
TEST(SlantPlanePicture, DrawsTheAxesOfItsPlaneInTheirColours) {
  using platform::CanvasOp;
  using platform::RGB;
  struct Axis {
    const char* letter;
    platform::VbColor colour;
  };
  const Axis x{"X", RGB(0, 160, 0)}, y{"Y", RGB(0, 0, 255)}, z{"Z", RGB(255, 0, 0)};
  const Axis planes[3][2] = {{x, z}, {y, z}, {x, y}};
  for (int option = 0; option < 3; ++option) {
    platform::RecordingCanvas canvas(kSlantPictureWidth, kSlantPictureHeight);
    DrawSlantPlanePicture(canvas, option);
    const std::vector<platform::CanvasRecord> lines = canvas.RecordsOf(CanvasOp::Line);
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[0].color, planes[option][0].colour) << option;
    EXPECT_GT(lines[0].x2, lines[0].x1) << option << ": the first axis runs to the right";
    EXPECT_EQ(lines[1].color, planes[option][1].colour) << option;
    EXPECT_LT(lines[1].y2, lines[1].y1) << option << ": the second axis runs upwards";
    std::string letters;
    for (const platform::CanvasRecord& r : canvas.RecordsOf(CanvasOp::Print)) letters += r.text;
    EXPECT_EQ(letters, std::string(planes[option][0].letter) + planes[option][1].letter + "PK") << option;
  }
}

}  // namespace
}  // namespace frame

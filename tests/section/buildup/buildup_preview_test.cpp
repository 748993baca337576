// The built-up dialog's preview: what is drawn, in which colour, in which
// window, and the arc pieces of the bulb flat.

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "platform/core/recording_canvas.h"
#include "section/buildup/buildup_preview.h"

namespace section {
namespace {

constexpr double kPi = std::numbers::pi;

std::vector<platform::CanvasRecord> PreviewLines(const platform::RecordingCanvas& c) {
  return c.RecordsOf(platform::CanvasOp::Line);
}

}  // namespace

TEST(BuildUpPreview, UsableShapeInBlackInASquareWindowWithMargin) {
  platform::RecordingCanvas canvas(300, 300);
  const BuildUpDims dims = DefaultBuildUpDims();
  const BuildUpCheck check = DrawBuildUpPreview(canvas, BuildUpKind::T1, dims.Of(BuildUpKind::T1));
  EXPECT_EQ(check.state, BuildUpState::Usable);
  const auto lines = PreviewLines(canvas);
  ASSERT_EQ(lines.size(), 8u);  // two plates of four edges
  for (const auto& l : lines) EXPECT_EQ(l.color, platform::RGB(0, 0, 0));
  // The T of 500 x 650 fitted by its height: half side 1.2 x 325 about the
  // centre of the extent, y upwards.
  EXPECT_NEAR(canvas.ScaleHeight(), -2 * 1.2 * 325, 1e-9);
  EXPECT_NEAR(canvas.ScaleWidth(), 2 * 1.2 * 325, 1e-9);
  EXPECT_NEAR(canvas.ScaleLeft(), 250 - 1.2 * 325, 1e-9);
  EXPECT_NEAR(canvas.ScaleTop(), 325 + 1.2 * 325, 1e-9);
  EXPECT_EQ(canvas.BackColor(), platform::RGB(255, 255, 255));
}

TEST(BuildUpPreview, InconsistentInRedUnusableNotDrawn) {
  platform::RecordingCanvas canvas(300, 300);
  // The web wider than the flange stands out of it.
  EXPECT_EQ(DrawBuildUpPreview(canvas, BuildUpKind::T1, {500, 600, 50, 600}).state, BuildUpState::Inconsistent);
  auto lines = PreviewLines(canvas);
  ASSERT_EQ(lines.size(), 8u);
  for (const auto& l : lines) EXPECT_EQ(l.color, platform::RGB(255, 0, 0));
  canvas.ClearRecords();
  EXPECT_EQ(DrawBuildUpPreview(canvas, BuildUpKind::T1, {500, 600, 0, 60}).state, BuildUpState::Unusable);
  EXPECT_TRUE(PreviewLines(canvas).empty());
  EXPECT_EQ(DrawBuildUpPreview(canvas, BuildUpKind::T1, {2000000, 600, 50, 60}).state, BuildUpState::OutOfRange);
  EXPECT_TRUE(PreviewLines(canvas).empty());
  // The sample pictures draw a usable shape in their own colour.
  canvas.ClearRecords();
  DrawBuildUpPreview(canvas, BuildUpKind::H1, DefaultBuildUpDims().Of(BuildUpKind::H1), platform::RGB(0, 0, 255));
  lines = PreviewLines(canvas);
  ASSERT_EQ(lines.size(), 12u);
  EXPECT_EQ(lines[0].color, platform::RGB(0, 0, 255));
}

TEST(BuildUpPreview, BulbFlatDrawsTheFlangeAndTheProfileWithItsArcs) {
  platform::RecordingCanvas canvas(300, 300);
  const BuildUpDims dims = DefaultBuildUpDims();
  ASSERT_EQ(DrawBuildUpPreview(canvas, BuildUpKind::B1, dims.Of(BuildUpKind::B1)).state, BuildUpState::Usable);
  EXPECT_EQ(PreviewLines(canvas).size(), 4u + 4u);  // the flange plate, the profile's straight edges
  const auto arcs = canvas.RecordsOf(platform::CanvasOp::Circle);
  ASSERT_GE(arcs.size(), 3u);
  bool bulb = false;
  for (const auto& a : arcs) {
    ASSERT_TRUE(a.startAngle && a.endAngle);
    EXPECT_GE(*a.startAngle, 0);
    EXPECT_LE(*a.endAngle, 2 * kPi + 1e-12);
    EXPECT_LT(*a.startAngle, *a.endAngle);
    // The bulb of 180x9.5x23 under the 200 mm flange: radius 7 about (120.75, 7).
    if (std::abs(a.radius - 7) < 1e-9 && std::abs(a.x1 - 120.75) < 1e-9 && std::abs(a.y1 - 7) < 1e-9) bulb = true;
  }
  EXPECT_TRUE(bulb);
}

TEST(BuildUpPreview, ArcPiecesCounterClockwiseWithinOneTurn) {
  struct Case {
    double a1, a2;                              // degrees of start and end about the centre
    std::vector<std::pair<double, double>> pieces;  // degrees
  };
  const Case cases[] = {
      {0, 90, {{0, 90}}},
      {90, 0, {{90, 360}}},
      {90, 45, {{90, 360}, {0, 45}}},
      {-90, 90, {{270, 360}, {0, 90}}},
      {-45, -90, {{315, 360}, {0, 270}}},
      {-90, -45, {{270, 315}}},
      {180, -90, {{180, 270}}},
  };
  for (const Case& c : cases) {
    platform::RecordingCanvas canvas(100, 100);
    canvas.Scale(-20, 20, 20, -20);
    const double r = 10, xc = 1, yc = 2;
    const double s = c.a1 * kPi / 180, e = c.a2 * kPi / 180;
    DrawPreviewArc(canvas, xc + r * std::cos(s), yc + r * std::sin(s), xc, yc, xc + r * std::cos(e), yc + r * std::sin(e));
    const auto arcs = canvas.RecordsOf(platform::CanvasOp::Circle);
    ASSERT_EQ(arcs.size(), c.pieces.size()) << c.a1 << " " << c.a2;
    for (std::size_t i = 0; i < arcs.size(); ++i) {
      EXPECT_NEAR(arcs[i].radius, r, 1e-9);
      EXPECT_NEAR(*arcs[i].startAngle, c.pieces[i].first * kPi / 180, 1e-9) << c.a1 << " " << c.a2 << " " << i;
      EXPECT_NEAR(*arcs[i].endAngle, c.pieces[i].second * kPi / 180, 1e-9) << c.a1 << " " << c.a2 << " " << i;
    }
  }
}

}  // namespace section

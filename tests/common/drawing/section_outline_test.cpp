// A section's normalised outline in a picture: its sizes for the display
// modes and its segments laid into a model plane.

#include "common/drawing/section_outline.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <vector>

#include "platform/core/recording_canvas.h"

namespace drawing {
namespace {

using platform::CanvasOp;

constexpr double kOutlineTol = 1e-12;

TEST(SectionOutlineSize, EachModeSizesTheTwoAxes) {
  struct Row {
    const char* what;
    int mode;
    double ia, ib, most;
    double a, b;
  };
  const OutlineSize base{2, 3};
  const Row rows[] = {
      {"hidden keeps the base", kOutlineHidden, 1, 32, 32, 2, 3},
      {"automatic, the largest and a sixteenth", kOutlineAutomaticScale, 16, 1, 16, 2, 3 * std::pow(1.0 / 16, 0.4)},
      {"automatic, both below the largest", kOutlineAutomaticScale, 1, 32, 1024, 2 * 0.0625, 3 * 0.25},
      {"no scale flattens the weaker A", kOutlineNoScale, 1, 32, 1000, 2 * 0.25, 3},
      {"no scale flattens the weaker B", kOutlineNoScale, 32, 1, 1000, 2, 3 * 0.25},
      {"no scale with equal moments", kOutlineNoScale, 5, 5, 1000, 2, 3},
      {"no scale without a moment", kOutlineNoScale, 0, 5, 1000, 2, 3},
      {"an unknown mode keeps the base", 3, 1, 32, 32, 2, 3},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    const OutlineSize s = ScaledOutlineSize(r.mode, base, r.ia, r.ib, r.most);
    EXPECT_NEAR(s.A, r.a, kOutlineTol);
    EXPECT_NEAR(s.B, r.b, kOutlineTol);
  }
  EXPECT_THROW(ScaledOutlineSize(kOutlineAutomaticScale, base, -1, 1, 10), std::domain_error);
}

// A member along +X: the outline's horizontal coordinate, mirrored, along
// +Y, its vertical one along +Z, seen along -X (picture X is -Y, picture Y
// is Z), at the member's middle (1, 2, 3) with the sizes 2 and 3.
TEST(SectionOutlineDrawing, SegmentsLaidIntoTheSectionPlane) {
  platform::RecordingCanvas pic;
  const std::vector<sections::OutlineSegment> segments{{-1, -1, 1, -1}, {0, 0, 0, 1}};
  const platform::VbColor grey = platform::RGB(120, 120, 120);
  DrawOutlineInPlane(pic, MakeViewTerms(90, 0), segments, {1, 2, 3}, {0, 1, 0}, {0, 0, 1}, {2, 3}, grey);
  const auto lines = pic.RecordsOf(CanvasOp::Line);
  ASSERT_EQ(lines.size(), 2u);
  const double want[2][4] = {{-4, 0, 0, 0}, {-2, 3, -2, 6}};
  for (std::size_t i = 0; i < 2; ++i) {
    SCOPED_TRACE(i);
    EXPECT_NEAR(lines[i].x1, want[i][0], 1e-9);
    EXPECT_NEAR(lines[i].y1, want[i][1], 1e-9);
    EXPECT_NEAR(lines[i].x2, want[i][2], 1e-9);
    EXPECT_NEAR(lines[i].y2, want[i][3], 1e-9);
    EXPECT_EQ(lines[i].color, grey);
  }
}

}  // namespace
}  // namespace drawing

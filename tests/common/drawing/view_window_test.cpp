// The fit of projected points into a square and the window of the view's
// pan and zoom around it.

#include "common/drawing/view_window.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace drawing {
namespace {

constexpr double kWindowTol = 1e-12;

void ExpectWindow(const ViewWindow& w, double left, double top, double right, double bottom) {
  EXPECT_NEAR(w.Left, left, kWindowTol);
  EXPECT_NEAR(w.Top, top, kWindowTol);
  EXPECT_NEAR(w.Right, right, kWindowTol);
  EXPECT_NEAR(w.Bottom, bottom, kWindowTol);
}

// The box of (0, 0) and (10, 4) is fitted into the square around (5, 2)
// whose half side is a fifth more than the larger half-extent 5.
TEST(FitSquare, CentreAndHalfSideOfTheLargerExtentWithAFifthOfMargin) {
  FitBox box;
  EXPECT_TRUE(box.Empty());
  box.Grow({0, 0});
  box.Grow({10, 4});
  box.Grow({std::numeric_limits<double>::quiet_NaN(), 3});  // moves neither X bound
  EXPECT_FALSE(box.Empty());
  const SquareFit f = FitSquare(box);
  EXPECT_NEAR(f.CentreX, 5, kWindowTol);
  EXPECT_NEAR(f.CentreY, 2, kWindowTol);
  EXPECT_NEAR(f.Half, 6, kWindowTol);

  FitBox tall;
  tall.Grow({1, -3});
  tall.Grow({1, 7});
  const SquareFit t = FitSquare(tall);
  EXPECT_NEAR(t.CentreX, 1, kWindowTol);
  EXPECT_NEAR(t.CentreY, 2, kWindowTol);
  EXPECT_NEAR(t.Half, 6, kWindowTol);
}

TEST(FitSquare, OnePointHasNothingToFit) {
  FitBox box;
  box.Grow({3, 4});
  box.Grow({3, 4});
  const SquareFit f = FitSquare(box);
  EXPECT_EQ(f.CentreX, 0);
  EXPECT_EQ(f.CentreY, 0);
  EXPECT_EQ(f.Half, 0);
}

TEST(PannedWindow, WidenedAlongTheLongerSideMovedAndScaled) {
  struct Row {
    const char* what;
    double hy;
    PanZoom view;
    double aspect;
    double left, top, right, bottom;
  };
  const Row rows[] = {
      {"square picture", 6, {0, 0, 1}, 1, -1, 8, 11, -4},
      {"twice as wide", 6, {0, 0, 1}, 2, -7, 8, 17, -4},
      {"twice as high", 6, {0, 0, 1}, 0.5, -1, 14, 11, -10},
      // Both pan offsets count in hx; the zoom halves both half-sizes.
      {"panned and zoomed", 3, {1, -0.5, 0.5}, 1, 8, 0.5, 14, -2.5},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    ExpectWindow(PannedWindow(5, 2, 6, r.hy, r.view, r.aspect), r.left, r.top, r.right, r.bottom);
  }
}

}  // namespace
}  // namespace drawing

// A window's rectangle brought onto the screen's usable area: one that fits
// stays where it is, one that stands out is moved back, one larger than the
// area takes the area's size, a missing size the area's.

#include <gtest/gtest.h>

#include <limits>

#include "platform/core/window_rect.h"

namespace platform {
namespace {

TEST(PlatformWindowRect, FitsWindowsOnTheScreen) {
  // A screen of 1920 x 1080 pixels with a task bar of 40 at the bottom.
  const WindowRect area{0, 0, 28800, 15600};
  const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
  struct Case {
    WindowRect wanted, fitted;
  };
  const Case cases[] = {
      {{1500, 1500, 15000, 9000}, {1500, 1500, 15000, 9000}},      // fits: as it is
      {{1500, 9000, 15000, 9000}, {1500, 6600, 15000, 9000}},      // below the bottom: up
      {{20000, -600, 15000, 9000}, {13800, 0, 15000, 9000}},       // right and above: in
      {{0, 0, 28800, 16800}, {0, 0, 28800, 15600}},                // higher than the area
      {{-3000, 2000, 40000, 20000}, {0, 0, 28800, 15600}},         // larger: the area
      {{600, 600, 0, -5}, {0, 0, 28800, 15600}},                   // no size: the area's
      {{1e20f, -3e38f, 3e38f, 9000}, {0, 0, 28800, 9000}},         // as far as a number goes
      {{1500, -1e20f, 15000, 1e20f}, {1500, 0, 15000, 15600}},
      {{nan, nan, nan, nan}, {0, 0, 28800, 15600}},                // no number: the corner
      {{inf, -inf, 15000, 9000}, {0, 0, 15000, 9000}},
  };
  for (const Case& c : cases) {
    const WindowRect f = FitOnScreen(c.wanted, area);
    EXPECT_EQ(f, c.fitted) << c.wanted.Left << "," << c.wanted.Top << " " << c.wanted.Width << "x" << c.wanted.Height;
  }
  // A second screen's area to the right of the first.
  EXPECT_EQ(FitOnScreen({0, 0, 9000, 6000}, {28800, 0, 28800, 16200}), (WindowRect{28800, 0, 9000, 6000}));
}

}  // namespace
}  // namespace platform

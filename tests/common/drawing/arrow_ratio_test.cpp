// Arrow shares of loads and reactions: small values stay visible, signs are
// kept, a missing reference still gives a full arrow of the right sign.

#include <gtest/gtest.h>

#include "common/drawing/arrow_ratio.h"

namespace drawing {
namespace {

TEST(ArrowRatio, LoadsAndReactions) {
  struct Case {
    double value, maximum;
    bool autoScale;
    double load;
  };
  const Case loads[] = {
      {0, 10, true, 0},   {5, 10, true, 0.5},   {2, 10, true, 0.26},  {-2, 10, true, -0.26},
      {8, 10, true, 0.8}, {-8, 10, true, -0.8}, {3, 0, true, 1},      {-3, 0, true, -1},
      {3, 10, false, 1},  {-3, 10, false, -1},  {0, 10, false, 0},
  };
  for (const Case& c : loads) {
    EXPECT_NEAR(GetArrowRatio(c.value, c.maximum, c.autoScale), c.load, 1e-12) << c.value << " / " << c.maximum;
  }
  struct Reaction {
    double value, reference, ratio;
  };
  const Reaction reactions[] = {
      {2, 10, 0.26}, {-2, 10, -0.26}, {7, 10, 0.7}, {-4, 0, -1}, {4, 0, 1}, {-4, -5, -1}, {0, 10, 0.1},
  };
  for (const Reaction& r : reactions) {
    EXPECT_NEAR(GetArrowRatioResult(r.value, r.reference), r.ratio, 1e-12) << r.value << " / " << r.reference;
  }
}

}  // namespace
}  // namespace drawing

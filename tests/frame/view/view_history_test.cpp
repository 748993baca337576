/*
 * Pushes a view, changes it and checks that one pop brings the pushed values back, while a second
 * pop returns false and changes nothing.
 */
#include "frame/view/view_history.h"

#include <gtest/gtest.h>

namespace frame {
namespace {

TEST(FrameViewHistory, PopRestoresPanZoomAndAnglesOfThePushedView) {
  ViewState v;
  v.ViewPanX = 1;
  v.ViewPanY = -2;
  v.ViewZoom = 3;
  v.ViewElevation = 40;
  v.ViewAzimuth = 50;
  const ViewState pushed = v;
  EXPECT_FALSE(HasPreviousView(v));
  Push_View_Rireki(v);
  EXPECT_TRUE(HasPreviousView(v));
  // Each value differs from the pushed one, so a field that pop left out would show.
  v.ViewPanX = v.ViewPanY = 7;
  v.ViewZoom = 0.25;
  v.ViewElevation = v.ViewAzimuth = 135;
  ASSERT_TRUE(PopPreviousView(v));
  EXPECT_EQ(v, pushed);
  // Nothing left: the view stays as it is.
  v.ViewZoom = 3.5;
  EXPECT_FALSE(PopPreviousView(v));
  EXPECT_EQ(v.ViewZoom, 3.5);
}

}  // namespace
}  // namespace frame

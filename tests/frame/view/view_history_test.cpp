#include "frame/view/view_history.h"

#include <gtest/gtest.h>

namespace frame {
namespace {

ViewState ViewNumber(int i) {
  ViewState v;
  v.ViewPanX = i;
  v.ViewPanY = -i;
  v.ViewZoom = 1 + i;
  v.ViewElevation = 10 + i;
  v.ViewAzimuth = 20 + i;
  return v;
}

void ExpectSameView(const ViewState& got, const ViewState& want) {
  EXPECT_EQ(got.ViewPanX, want.ViewPanX);
  EXPECT_EQ(got.ViewPanY, want.ViewPanY);
  EXPECT_EQ(got.ViewZoom, want.ViewZoom);
  EXPECT_EQ(got.ViewElevation, want.ViewElevation);
  EXPECT_EQ(got.ViewAzimuth, want.ViewAzimuth);
}

TEST(ViewHistory, OneEntryIsRestoredAndLeavesTheHistoryEmpty) {
  ViewState v = ViewNumber(1);
  EXPECT_FALSE(HasPreviousView(v));
  Push_View_Rireki(v);
  EXPECT_TRUE(HasPreviousView(v));
  v.ViewZoom = 0.25;
  v.ViewAzimuth = 135;
  ASSERT_TRUE(PopPreviousView(v));
  ExpectSameView(v, ViewNumber(1));
  EXPECT_FALSE(HasPreviousView(v));
  // Nothing left: the view stays as it is.
  v.ViewZoom = 3;
  EXPECT_FALSE(PopPreviousView(v));
  EXPECT_EQ(v.ViewZoom, 3);
}

TEST(ViewHistory, HoldsElevenViewsAndDropsTheOldest) {
  ViewState v;
  for (int i = 1; i <= 12; ++i) {
    const ViewState pushed = ViewNumber(i);
    v.ViewPanX = pushed.ViewPanX;
    v.ViewPanY = pushed.ViewPanY;
    v.ViewZoom = pushed.ViewZoom;
    v.ViewElevation = pushed.ViewElevation;
    v.ViewAzimuth = pushed.ViewAzimuth;
    Push_View_Rireki(v);
  }
  // Newest first: 12, 11, ..., 2; view 1 is gone.
  for (int i = 12; i >= 2; --i) {
    ASSERT_TRUE(PopPreviousView(v)) << i;
    ExpectSameView(v, ViewNumber(i));
  }
  EXPECT_FALSE(HasPreviousView(v));
  EXPECT_FALSE(PopPreviousView(v));
  ExpectSameView(v, ViewNumber(2));
}

}  // namespace
}  // namespace frame

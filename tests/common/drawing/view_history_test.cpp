/*
 * Pushes numbered views into a drawing history and pops them back, checking last-in-first-out
 * order, the capacity of eleven and the empty result once nothing is left.
 */
#include "common/drawing/view_history.h"

#include <gtest/gtest.h>

namespace drawing {
namespace {

// The five fields differ for every i, so a wrong or half-copied view shows: ViewNumber(3) is {3,
// -3, 4, 13, 23}.
ViewRirekiEntry ViewNumber(int i) { return {double(i), double(-i), 1.0 + i, 10.0 + i, 20.0 + i}; }

TEST(ViewHistory, OneEntryIsReturnedAndLeavesTheHistoryEmpty) {
  ViewHistory h{};
  EXPECT_FALSE(HasPreviousView(h));
  EXPECT_FALSE(PopPreviousView(h));
  Push_View_Rireki(h, ViewNumber(1));
  EXPECT_TRUE(HasPreviousView(h));
  EXPECT_EQ(PopPreviousView(h), ViewNumber(1));
  EXPECT_FALSE(HasPreviousView(h));
  EXPECT_FALSE(PopPreviousView(h));
}

TEST(ViewHistory, HoldsElevenViewsAndDropsTheOldest) {
  ViewHistory h{};
  for (int i = 1; i <= 12; ++i) Push_View_Rireki(h, ViewNumber(i));
  // Newest first: 12, 11, ..., 2; view 1 is gone.
  for (int i = 12; i >= 2; --i) EXPECT_EQ(PopPreviousView(h), ViewNumber(i)) << i;
  EXPECT_FALSE(HasPreviousView(h));
  EXPECT_FALSE(PopPreviousView(h));
}

}  // namespace
}  // namespace drawing

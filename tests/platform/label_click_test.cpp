/*
 * Sends mouse releases straight to a label, with no press before them, and counts the callback
 * runs of LabelClick.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>

#include "platform/qt/form_events.h"

namespace platform {
namespace {

void ReleaseOn(QLabel& label, Qt::MouseButton button) {
  // The buttons still held are NoButton, since a release leaves out the button just let go.
  QMouseEvent release(QEvent::MouseButtonRelease, QPointF(2, 2), QPointF(2, 2), label.mapToGlobal(QPointF(2, 2)),
                      button, Qt::NoButton, Qt::NoModifier);
  // Delivered before sendEvent returns, so callers can check their count at once.
  QApplication::sendEvent(&label, &release);
}

TEST(LabelClickTest, TheLeftButtonClicksAndTheHandShows) {
  QLabel label("リンク");
  int clicks = 0;
  new LabelClick(&label, [&] { ++clicks; });
  EXPECT_EQ(label.cursor().shape(), Qt::PointingHandCursor);
  ReleaseOn(label, Qt::RightButton);
  EXPECT_EQ(clicks, 0);
  ReleaseOn(label, Qt::LeftButton);
  ReleaseOn(label, Qt::LeftButton);
  EXPECT_EQ(clicks, 2);
}

}  // namespace
}  // namespace platform

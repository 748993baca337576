// Windows kept whole on the screen whenever a window manager gives them a
// frame, with a scripted frame: the manager frames a window when it shows
// or some time after, without moving it (as a manager that starts after
// the window does), or frames it anew. The real manager's check is
// tests/desktop/window_frames_test.py.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QWidget>
#include <memory>
#include <string>

#include "platform/core/twips.h"
#include "platform/qt/screen.h"

namespace platform {
namespace {

const QMargins kTitleBarAndBorder(4, 24, 4, 4);

QRect Area() { return QGuiApplication::primaryScreen()->availableGeometry(); }

QRect Outer(const QWidget& w, const QMargins& frame) { return w.geometry().marginsAdded(frame); }

std::string Text(const QRect& r) {
  return std::to_string(r.x()) + "," + std::to_string(r.y()) + " " + std::to_string(r.width()) + "x" +
         std::to_string(r.height());
}

class ScreenTest : public ::testing::Test {
 protected:
  ScreenTest() { KeepWindowsWholeOnScreen(); }
  ~ScreenTest() override { KeepWindowsWholeOnScreen(false); }

  // The window shown at a client rectangle while no frame is given yet.
  void Show(QWidget& w, const QRect& client) {
    w.setGeometry(client);
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    QApplication::processEvents();
  }

  ScriptedWindowFrame frame_{QMargins()};
};

// A window the manager frames after it was shown, without a move or a
// resize, comes whole onto the screen: its title bar below the top of the
// free area, no part beyond its edges, no larger than it.
TEST_F(ScreenTest, AWindowFramedAfterItShowedIsBroughtWholeOntoTheScreen) {
  const QRect area = Area();
  struct Case {
    const char* what;
    bool dialog;
    QRect client;
  };
  const Case cases[] = {
      {"at the top left, its title bar above the screen", false, {area.left(), area.top(), 300, 200}},
      {"a dialog there", true, {area.left(), area.top(), 300, 200}},
      {"beyond the right and bottom edges", false, {area.right() - 50, area.bottom() - 30, 300, 200}},
      {"above and left of the screen", true, {area.left() - 400, area.top() - 300, 300, 200}},
      {"larger than the screen", false, {area.left(), area.top(), area.width() + 200, area.height() + 100}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    frame_.Set(QMargins());
    std::unique_ptr<QWidget> w = c.dialog ? std::make_unique<QDialog>() : std::make_unique<QWidget>();
    w->setMinimumSize(100, 80);
    Show(*w, c.client);
    // No frame yet: the window stays where it was shown.
    const QRect shown = w->geometry();
    QTest::qWait(600);
    EXPECT_EQ(w->geometry(), shown);
    frame_.Set(kTitleBarAndBorder);
    QTRY_VERIFY_WITH_TIMEOUT(area.contains(Outer(*w, kTitleBarAndBorder)), 10000);
    const QRect outer = Outer(*w, kTitleBarAndBorder);
    EXPECT_TRUE(area.contains(outer)) << Text(outer) << " in " << Text(area);
    // As large as it was, as far as the area allows.
    EXPECT_EQ(outer.width(), std::min(shown.width() + 8, area.width()));
    EXPECT_EQ(outer.height(), std::min(shown.height() + 28, area.height()));
  }
}

// A window that lies whole with its frame stays where it is; a move the
// user makes under the same frame is the user's; a frame given anew (the
// manager started again, with other decorations) brings it whole again.
TEST_F(ScreenTest, OnlyAFrameGivenAnewMovesAWindow) {
  const QRect area = Area();
  frame_.Set(kTitleBarAndBorder);
  QWidget w;
  const QRect whole(area.left() + 40, area.top() + 60, 300, 200);
  Show(w, whole);
  EXPECT_EQ(w.geometry(), whole);

  const QRect partlyOff(area.right() - 100, area.top() + 60, 300, 200);
  w.setGeometry(partlyOff);
  QTest::qWait(600);
  EXPECT_EQ(w.geometry(), partlyOff);

  const QMargins taller(6, 40, 6, 6);
  frame_.Set(taller);
  QTRY_VERIFY_WITH_TIMEOUT(area.contains(Outer(w, taller)), 10000);
  EXPECT_EQ(w.size(), partlyOff.size());
}

// The place a program gives its window, fitted with the frame once the
// manager gives it, also when that comes without a move.
TEST_F(ScreenTest, APlacedWindowTakesItsWantedPlaceWithTheFrameGivenLater) {
  KeepWindowsWholeOnScreen(false);
  const QRect area = Area();
  QWidget w;
  w.setMinimumSize(100, 80);
  w.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
  // The whole screen's width, 300 pixels high, at the top left.
  PlaceOnScreen(w, {static_cast<float>(PixelsToTwips(area.left())), static_cast<float>(PixelsToTwips(area.top())),
                    0, static_cast<float>(PixelsToTwips(300))});
  EXPECT_EQ(w.geometry(), QRect(area.left(), area.top(), area.width(), 300));
  frame_.Set(kTitleBarAndBorder);
  QTRY_VERIFY_WITH_TIMEOUT(area.contains(Outer(w, kTitleBarAndBorder)), 10000);
  EXPECT_EQ(Outer(w, kTitleBarAndBorder), QRect(area.left(), area.top(), area.width(), 300));
}

}  // namespace
}  // namespace platform

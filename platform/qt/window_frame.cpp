/*
 * Converts between a main window's client size in pixels and its designed outer size in twips. Qt
 * counts the menu bar in the window's height while the designed frame already holds one, so
 * reading subtracts the live bar and resizing adds it back.
 */
#include "platform/qt/window_frame.h"

#include <QScreen>
#include <QWindow>
#include <algorithm>

#include "platform/core/twips.h"

namespace platform {

int MenuBarHeight(const QMainWindow& window, int forWidth) {
  const QWidget* bar = window.menuWidget();
  // isVisibleTo also counts a bar whose window is not shown yet.
  if (bar == nullptr || !bar->isVisibleTo(&window)) return 0;
  const int h = bar->hasHeightForWidth() ? bar->heightForWidth(forWidth) : -1;
  return h > 0 ? h : bar->sizeHint().height();
}

double OuterWidthTwips(const QMainWindow& window, const WindowFrame& frame) {
  return PixelsToTwips(window.width()) + frame.Width;
}

double OuterHeightTwips(const QMainWindow& window, const WindowFrame& frame) {
  return PixelsToTwips(window.height() - MenuBarHeight(window, window.width())) + frame.Height;
}

void ResizeToOuter(QMainWindow& window, const WindowFrame& frame, double widthTwips, double heightTwips) {
  // The width is settled first, since the bar's height depends on it.
  const int w = TwipsToWholePixels(widthTwips - frame.Width);
  window.resize(w, TwipsToWholePixels(heightTwips - frame.Height) + MenuBarHeight(window, w));
}

WindowRect OuterPlacement(const QMainWindow& window, const WindowFrame& frame) {
  return {static_cast<float>(PixelsToTwips(window.x())), static_cast<float>(PixelsToTwips(window.y())),
          static_cast<float>(OuterWidthTwips(window, frame)), static_cast<float>(OuterHeightTwips(window, frame))};
}

void MoveFrameTo(QWidget& window, QPoint frameTopLeft) {
  if (const QScreen* screen = window.screen()) {
    // With the free area starting at 30, a y of 10 becomes 30; x is left alone.
    frameTopLeft.setY(std::max(frameTopLeft.y(), screen->availableGeometry().top()));
  }
  if (QWindow* handle = window.windowHandle()) {
    handle->setFramePosition(frameTopLeft);
  } else {
    window.move(frameTopLeft);  // not shown yet: a move places the frame
  }
}

}  // namespace platform

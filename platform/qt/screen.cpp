#include "platform/qt/screen.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>

#include "platform/core/twips.h"

namespace platform {

int ScreenWidthTwips() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  return screen ? static_cast<int>(PixelsToTwips(screen->geometry().width())) : 0;
}

int ScreenHeightTwips() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  return screen ? static_cast<int>(PixelsToTwips(screen->geometry().height())) : 0;
}

void PlaceOnScreen(QWidget& window, const WindowRect& wanted) {
  const QScreen* screen = window.screen() != nullptr ? window.screen() : QGuiApplication::primaryScreen();
  if (screen == nullptr) return;
  const QRect area = screen->availableGeometry();
  const WindowRect fitted =
      FitOnScreen(wanted, {static_cast<float>(PixelsToTwips(area.x())), static_cast<float>(PixelsToTwips(area.y())),
                           static_cast<float>(PixelsToTwips(area.width())), static_cast<float>(PixelsToTwips(area.height()))});
  // The frame (title bar and borders) around the client area, as the
  // window manager gave it to the shown window.
  const int frameWidth = window.frameGeometry().width() - window.width();
  const int frameHeight = window.frameGeometry().height() - window.height();
  window.resize(std::max(TwipsToWholePixels(fitted.Width) - frameWidth, window.minimumWidth()),
                std::max(TwipsToWholePixels(fitted.Height) - frameHeight, window.minimumHeight()));
  window.move(TwipsToWholePixels(fitted.Left), TwipsToWholePixels(fitted.Top));
}

WindowRect OuterRectOf(const QWidget& window) {
  const QRect r = window.frameGeometry();
  return {static_cast<float>(PixelsToTwips(r.x())), static_cast<float>(PixelsToTwips(r.y())),
          static_cast<float>(PixelsToTwips(r.width())), static_cast<float>(PixelsToTwips(r.height()))};
}

}  // namespace platform

#include "platform/qt/screen.h"

#include <QGuiApplication>
#include <QScreen>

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

}  // namespace platform

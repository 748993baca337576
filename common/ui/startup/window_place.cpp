#include "common/ui/startup/window_place.h"

#include <QGuiApplication>
#include <QPoint>
#include <QScreen>
#include <QWidget>
#include <cmath>

#include "platform/core/twips.h"
#include "platform/qt/screen.h"
#include "platform/qt/window_frame.h"

namespace startup {
namespace {

platform::WindowRect TwipsOf(const QRect& r) {
  return {static_cast<float>(platform::PixelsToTwips(r.x())), static_cast<float>(platform::PixelsToTwips(r.y())),
          static_cast<float>(platform::PixelsToTwips(r.width())),
          static_cast<float>(platform::PixelsToTwips(r.height()))};
}

// A length in twips as pixels, when it is a number of pixels an int holds.
bool WholePixels(double twips, int& px) {
  const double p = std::round(platform::TwipsToPixels(twips));
  if (!(p >= -2147483648.0 && p <= 2147483647.0)) return false;
  px = static_cast<int>(p);
  return true;
}

const QScreen* ScreenOf(const platform::WindowRect& kept) {
  int x = 0, y = 0;
  if (WholePixels(static_cast<double>(kept.Left) + static_cast<double>(kept.Width) / 2, x) &&
      WholePixels(static_cast<double>(kept.Top) + static_cast<double>(kept.Height) / 2, y)) {
    if (const QScreen* s = QGuiApplication::screenAt(QPoint(x, y))) return s;
  }
  return QGuiApplication::primaryScreen();
}

float WithinPixels(float twips) {
  int px = 0;
  return WholePixels(twips, px) ? twips : 0.0f;
}

}  // namespace

platform::WindowRect FreeAreaFor(const platform::WindowRect& kept) {
  const QScreen* screen = ScreenOf(kept);
  return screen != nullptr ? TwipsOf(screen->availableGeometry()) : platform::WindowRect{};
}

platform::WindowRect KeptPlaceOnScreen(const platform::WindowRect& kept) {
  const platform::WindowRect area = FreeAreaFor(kept);
  if (area.Width > 0 && area.Height > 0) return platform::FitOnScreen(kept, area);
  return {WithinPixels(kept.Left), WithinPixels(kept.Top), WithinPixels(kept.Width), WithinPixels(kept.Height)};
}

platform::WindowRect RestoreWindowPlace(QWidget& window, const platform::WindowRect& kept, const OuterSizer& resize) {
  const platform::WindowRect place = KeptPlaceOnScreen(kept);
  if (!resize) {
    platform::PlaceOnScreen(window, place);
    return place;
  }
  if (place.Width > 0 && place.Height > 0) resize(place.Width, place.Height);
  const QPoint at(platform::TwipsToWholePixels(place.Left), platform::TwipsToWholePixels(place.Top));
  platform::MoveFrameTo(window, at);
  return place;
}

}  // namespace startup

#include "platform/qt/screen.h"

#include <QElapsedTimer>
#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QWidget>
#include <algorithm>

#include "platform/core/twips.h"

namespace platform {
namespace {

const ScriptedWindowFrame* g_frame = nullptr;

// Gives the window's client area the place and size that put its frame on
// the outer rectangle fitted to its screen.
QMargins Place(QWidget& window, const WindowRect& wanted) {
  const QScreen* screen = window.screen() != nullptr ? window.screen() : QGuiApplication::primaryScreen();
  if (screen == nullptr) return {};
  const QRect area = screen->availableGeometry();
  const WindowRect fitted =
      FitOnScreen(wanted, {static_cast<float>(PixelsToTwips(area.x())), static_cast<float>(PixelsToTwips(area.y())),
                           static_cast<float>(PixelsToTwips(area.width())), static_cast<float>(PixelsToTwips(area.height()))});
  const QMargins frame = FrameMarginsOf(window);
  const int width = std::max(TwipsToWholePixels(fitted.Width) - frame.left() - frame.right(), window.minimumWidth());
  const int height = std::max(TwipsToWholePixels(fitted.Height) - frame.top() - frame.bottom(), window.minimumHeight());
  window.setGeometry(TwipsToWholePixels(fitted.Left) + frame.left(), TwipsToWholePixels(fitted.Top) + frame.top(), width,
                     height);
  return frame;
}

// Places the window again once the window manager has framed it, when it
// had no frame yet at its placement; once only, and only for a short while
// after it was shown: later moves and sizes are the user's.
class FrameWatch : public QObject {
 public:
  FrameWatch(QWidget& window, const WindowRect& wanted) : QObject(&window), window_(&window), wanted_(wanted) {
    since_.start();
    window.installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == window_ && (event->type() == QEvent::Move || event->type() == QEvent::Resize)) {
      if (since_.elapsed() >= kWatchMs) {
        deleteLater();
      } else if (!FrameMarginsOf(*window_).isNull()) {
        window_->removeEventFilter(this);
        Place(*window_, wanted_);
        deleteLater();
      }
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  static constexpr qint64 kWatchMs = 5000;
  QPointer<QWidget> window_;
  WindowRect wanted_;
  QElapsedTimer since_;
};

}  // namespace

int ScreenWidthTwips() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  return screen ? static_cast<int>(PixelsToTwips(screen->geometry().width())) : 0;
}

int ScreenHeightTwips() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  return screen ? static_cast<int>(PixelsToTwips(screen->geometry().height())) : 0;
}

QMargins FrameMarginsOf(const QWidget& window) {
  if (const ScriptedWindowFrame* scripted = ScriptedWindowFrame::Current()) return scripted->Frame();
  const QRect frame = window.frameGeometry(), client = window.geometry();
  return {client.left() - frame.left(), client.top() - frame.top(), frame.right() - client.right(),
          frame.bottom() - client.bottom()};
}

void PlaceOnScreen(QWidget& window, const WindowRect& wanted) {
  if (Place(window, wanted).isNull() && !window.windowFlags().testFlag(Qt::FramelessWindowHint)) {
    new FrameWatch(window, wanted);
  }
}

WindowRect OuterRectOf(const QWidget& window) {
  const QRect r = window.geometry().marginsAdded(FrameMarginsOf(window));
  return {static_cast<float>(PixelsToTwips(r.x())), static_cast<float>(PixelsToTwips(r.y())),
          static_cast<float>(PixelsToTwips(r.width())), static_cast<float>(PixelsToTwips(r.height()))};
}

ScriptedWindowFrame::ScriptedWindowFrame(QMargins frame) : frame_(frame), previous_(g_frame) { g_frame = this; }

ScriptedWindowFrame::~ScriptedWindowFrame() { g_frame = previous_; }

const ScriptedWindowFrame* ScriptedWindowFrame::Current() { return g_frame; }

}  // namespace platform

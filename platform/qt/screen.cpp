#include "platform/qt/screen.h"

#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <optional>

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

// The window's outer rectangle (frame included) brought wholly into the
// free area of its screen: no larger than the area, as far as the window's
// least size allows, and moved onto it. Nothing changes for a window that
// already lies whole in the area.
void FitWhole(QWidget& window, const QMargins& frame) {
  const QScreen* screen = window.screen() != nullptr ? window.screen() : QGuiApplication::primaryScreen();
  if (screen == nullptr) return;
  const QRect area = screen->availableGeometry();
  const QRect outer = window.geometry().marginsAdded(frame);
  const int frameWidth = frame.left() + frame.right(), frameHeight = frame.top() + frame.bottom();
  const int width = std::max(std::min(outer.width(), area.width()), window.minimumWidth() + frameWidth);
  const int height = std::max(std::min(outer.height(), area.height()), window.minimumHeight() + frameHeight);
  const int left = std::max(area.left(), std::min(outer.left(), area.left() + area.width() - width));
  const int top = std::max(area.top(), std::min(outer.top(), area.top() + area.height() - height));
  const QRect fitted(left, top, width, height);
  if (fitted != outer) window.setGeometry(fitted.marginsRemoved(frame));
}

// A window manager puts its frame (title bar and borders) round a window
// some time after it was shown, or only when the manager itself starts
// later; until then the window knows no frame, and a place chosen for it
// was its client area's, and a manager that frames a window in place
// sends it no move. The watch looks at the frame whenever the window shows,
// moves or is sized, and every little while as long as it is shown (the
// platform keeps the frame, so a look costs nothing): each time the frame
// is given anew, the window is brought whole onto its screen with it. Moves
// and sizes the user makes under an unchanged frame are left alone.
class FrameWatch : public QObject {
 public:
  explicit FrameWatch(QWidget& window) : QObject(&window), window_(&window) {
    setObjectName(kName);
    timer_.setInterval(kPollMs);
    connect(&timer_, &QTimer::timeout, this, &FrameWatch::Check);
    window.installEventFilter(this);
  }

  static FrameWatch& Of(QWidget& window) {
    for (QObject* child : window.children()) {
      if (child->objectName() == kName) {
        if (auto* watch = dynamic_cast<FrameWatch*>(child)) return *watch;
      }
    }
    return *new FrameWatch(window);
  }

  // The place the window's program wanted, fitted with the frame once it
  // is given (instead of the window's place and size as it stands then).
  void Want(const WindowRect& wanted) { wanted_ = wanted; }

  // The window shows: a frame it has already brings it onto the screen.
  void Shown() {
    seen_ = QMargins();
    QTimer::singleShot(0, this, &FrameWatch::Check);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == window_) {
      switch (event->type()) {
        case QEvent::Show: Shown(); break;
        case QEvent::Move:
        case QEvent::Resize: Check(); break;
        case QEvent::Hide: timer_.stop(); break;
        default: break;
      }
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  void Check() {
    if (window_ == nullptr || !window_->isVisible()) {
      timer_.stop();
      return;
    }
    if (!timer_.isActive()) timer_.start();
    const QMargins frame = FrameMarginsOf(*window_);
    if (frame == seen_) return;
    seen_ = frame;
    if (frame.isNull()) return;
    if (wanted_) {
      const WindowRect wanted = *wanted_;
      wanted_.reset();
      Place(*window_, wanted);
    }
    FitWhole(*window_, frame);
  }

  static constexpr char kName[] = "platform::FrameWatch";
  static constexpr int kPollMs = 250;
  QPointer<QWidget> window_;
  std::optional<WindowRect> wanted_;
  QMargins seen_;
  QTimer timer_;
};

// Puts a frame watch on every window and dialog of the application as it
// first shows.
class WholeWindows : public QObject {
 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Show && watched->isWidgetType()) {
      auto* widget = static_cast<QWidget*>(watched);
      if (TakesAFrame(*widget)) FrameWatch::Of(*widget).Shown();
    }
    return QObject::eventFilter(watched, event);
  }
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
  // The platform window's margins are the frame as the manager gives it
  // now; the widget's own idea of its frame is refreshed only by a move or
  // a resize, which a manager that frames a window in place never sends.
  if (const QWindow* handle = window.windowHandle(); handle != nullptr && window.isWindow()) {
    return handle->frameMargins();
  }
  const QRect frame = window.frameGeometry(), client = window.geometry();
  return {client.left() - frame.left(), client.top() - frame.top(), frame.right() - client.right(),
          frame.bottom() - client.bottom()};
}

void PlaceOnScreen(QWidget& window, const WindowRect& wanted) {
  const QMargins frame = Place(window, wanted);
  if (!TakesAFrame(window)) return;
  FrameWatch& watch = FrameWatch::Of(window);
  if (frame.isNull()) watch.Want(wanted);
  watch.Shown();
}

bool TakesAFrame(const QWidget& window) {
  const Qt::WindowType type = window.windowType();
  return window.isWindow() && (type == Qt::Window || type == Qt::Dialog) &&
         !window.windowFlags().testAnyFlags(Qt::FramelessWindowHint | Qt::X11BypassWindowManagerHint);
}

void KeepWindowsWholeOnScreen(bool keep) {
  static QPointer<WholeWindows> installed;
  QCoreApplication* app = QCoreApplication::instance();
  if (app == nullptr || keep == !installed.isNull()) return;
  if (keep) {
    installed = new WholeWindows;
    installed->setParent(app);
    app->installEventFilter(installed);
  } else {
    delete installed.data();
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

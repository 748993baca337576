#pragma once
// The screen's size in twips (15 twips to a pixel), for the default window
// sizes, and a main window placed on it. Needs a QGuiApplication; 0 when
// there is no screen.

#include <QMargins>
#include <optional>

#include "platform/core/window_rect.h"

class QWidget;

namespace platform {

int ScreenWidthTwips();
int ScreenHeightTwips();

// Gives a shown window the outer rectangle wanted (twips, frame included),
// fitted into the usable area of its screen (FitOnScreen); the window keeps
// at least its minimum size. A window manager may put its frame (title bar
// and borders) round a window only after it was shown, or only when the
// manager itself starts later: the window is then placed again with that
// frame, so that the whole of it stays on the screen.
void PlaceOnScreen(QWidget& window, const WindowRect& wanted);
// From the call on, every window and dialog of the application that takes
// a frame is brought whole (title bar and borders included) into the free
// area of its screen whenever the window manager gives it a frame: when it
// shows framed, when the manager frames it some time after it was shown,
// also when the manager starts only after it, and when its frame changes.
// A window that lies whole there stays where it is. Programs call it once
// after creating their application (InstallQtBackends does); false ends
// it for the windows shown from then on.
void KeepWindowsWholeOnScreen(bool keep = true);
// A top-level window or dialog that a window manager frames: not a popup,
// a tool tip or a frameless window.
bool TakesAFrame(const QWidget& window);
// The window's outer rectangle in twips, frame included.
WindowRect OuterRectOf(const QWidget& window);
// The frame round a top-level window in pixels, as the window manager
// gave it (none while it has not framed the window yet).
QMargins FrameMarginsOf(const QWidget& window);

// While one of these lives, every window's frame is the one it holds, as
// a window manager that frames a window some time after it was shown
// gives it: for tests without a window manager.
class ScriptedWindowFrame {
 public:
  explicit ScriptedWindowFrame(QMargins frame);
  ~ScriptedWindowFrame();
  ScriptedWindowFrame(const ScriptedWindowFrame&) = delete;
  ScriptedWindowFrame& operator=(const ScriptedWindowFrame&) = delete;
  // The window manager frames the windows anew.
  void Set(QMargins frame) { frame_ = frame; }
  static const ScriptedWindowFrame* Current();
  QMargins Frame() const { return frame_; }

 private:
  QMargins frame_;
  const ScriptedWindowFrame* previous_;
};

}  // namespace platform

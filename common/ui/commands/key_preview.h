#pragma once
// The key preview of a program's main window: the window sees a key before
// the control that has the focus. Its key-down part goes to the window's
// shortcut keys (KeyDown, which sets the key code to 0 when a shortcut slot
// takes it); a taken key is kept from the control, except the editing
// characters (Ctrl+C, Ctrl+V, Ctrl+X) that the input boxes still receive.
// Its character then goes to the window's key press (KeyPress, which sets
// it to 0 when it takes it).

#include <functional>

class QEvent;
class QKeyEvent;
class QObject;
class QWidget;

namespace commands {

struct KeyPreviewHandlers {
  std::function<void(int& keyCode, int shift)> KeyDown;
  std::function<void(int& keyAscii)> KeyPress;
};

// For a window's event filter on the application: true when the key press
// event is one of the window's (the first receiver: its focused control, or
// the window itself when none of its controls has the focus) and the window
// took it.
bool PreviewWindowKey(const QWidget& window, QObject* watched, QEvent* event, const KeyPreviewHandlers& handlers);

// The preview of one key press of the window: true when it is taken.
bool PreviewKey(QKeyEvent& event, const KeyPreviewHandlers& handlers);

}  // namespace commands

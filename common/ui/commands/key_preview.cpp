/*
 * Narrows the application's key presses down to the first delivery within one window and offers it
 * to the two handlers, key code first, character second.
 */
#include "common/ui/commands/key_preview.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

#include "common/commands/shortcut_keys.h"
#include "platform/qt/key_codes.h"

namespace commands {

bool PreviewWindowKey(const QWidget& window, QObject* watched, QEvent* event, const KeyPreviewHandlers& handlers) {
  if (event->type() != QEvent::KeyPress) return false;
  auto* widget = qobject_cast<QWidget*>(watched);
  if (widget == nullptr || widget->window() != &window) return false;
  QWidget* focus = QApplication::focusWidget();
  // Qt passes an ignored key press on from the focused control to its parents, and the filter sees
  // each delivery; taking only the first keeps a shortcut from running twice.
  const bool first = (focus != nullptr && focus->window() == &window) ? widget == focus : widget == &window;
  return first && PreviewKey(static_cast<QKeyEvent&>(*event), handlers);
}

bool PreviewKey(QKeyEvent& event, const KeyPreviewHandlers& handlers) {
  const int pressed = platform::VbKeyCode(event);
  const int shift = platform::VbShift(event.modifiers());
  int keyCode = pressed;
  if (keyCode != 0 && handlers.KeyDown) handlers.KeyDown(keyCode, shift);
  // The handler clears keyCode, so the test uses the code kept in pressed.
  if (pressed != 0 && keyCode == 0 &&
      !KeyCharacterReachesControl(static_cast<std::int16_t>(pressed), static_cast<std::int16_t>(shift))) {
    return true;
  }
  int ascii = platform::VbKeyAscii(event);
  if (ascii != 0 && handlers.KeyPress) {
    handlers.KeyPress(ascii);
    if (ascii == 0) return true;
  }
  return false;
}

}  // namespace commands

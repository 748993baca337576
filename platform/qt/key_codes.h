#pragma once
// Key codes, shift states and mouse buttons as the programs' key handlers expect them:
// the virtual key codes of the original platform (13 Enter, 27 Esc, 37..40
// arrows, 65..90 letters, 112.. F1..) and the shift bits 1 Shift, 2 Ctrl,
// 4 Alt.

#include <Qt>

class QKeyEvent;

namespace platform {

// 0 for a key that has no code there.
int VbKeyCode(const QKeyEvent& event);
int VbShift(Qt::KeyboardModifiers modifiers);
// Mouse buttons as the mouse handlers expect them: 1 left, 2 right, 4 middle;
// VbButtons gives the bits of all buttons held.
int VbButton(Qt::MouseButton button);
int VbButtons(Qt::MouseButtons buttons);
// The character code a key press delivers (KeyAscii): the character's code
// point (13 for Enter, 8 for Backspace, 27 for Esc, 3 for Ctrl+C); 0 when
// the key types no character.
int VbKeyAscii(const QKeyEvent& event);

}  // namespace platform

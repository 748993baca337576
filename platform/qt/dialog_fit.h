#pragma once
// A dialog of a fixed designed size that is larger than the free area of
// its screen (with room for the window manager's frame): its controls keep
// their designed places on a page inside a scroll area as large as the free
// area allows, so that the dialog lies whole on the screen and every
// control can be scrolled to. A dialog that fits is left as it is.

class QDialog;

namespace platform {

void ScrollWhereLargerThanTheScreen(QDialog& dialog);

}  // namespace platform

#pragma once
// The screen's size in twips (15 twips to a pixel), for the default window
// sizes, and a main window placed on it. Needs a QGuiApplication; 0 when
// there is no screen.

#include "platform/core/window_rect.h"

class QWidget;

namespace platform {

int ScreenWidthTwips();
int ScreenHeightTwips();

// Gives a shown window the outer rectangle wanted (twips, frame included),
// fitted into the usable area of its screen (FitOnScreen); the window keeps
// at least its minimum size.
void PlaceOnScreen(QWidget& window, const WindowRect& wanted);
// The window's outer rectangle in twips, frame included.
WindowRect OuterRectOf(const QWidget& window);

}  // namespace platform

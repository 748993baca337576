#pragma once
// A main window given the place and size its settings file kept, on every
// program the same way: the rectangle is brought onto the free area of the
// screen it was kept on (the primary screen when it lies on none), so that
// a file written on a larger screen, or one holding any number at all (a
// size of 1E+20 twips, a place of -3E+38), opens a window whole on this
// one. The fitted rectangle is what the program then holds as its setting.

#include <functional>

#include "platform/core/window_rect.h"

class QWidget;

namespace startup {

// Gives a program's window its outer size in twips, as the program counts
// its outer size (a designed frame round the client area, or none).
using OuterSizer = std::function<void(double widthTwips, double heightTwips)>;

// The free area (twips) of the screen holding the middle of the kept
// rectangle, else of the primary screen; an empty rectangle without any.
platform::WindowRect FreeAreaFor(const platform::WindowRect& kept);

// The kept rectangle fitted to FreeAreaFor(kept) (platform::FitOnScreen);
// without a screen, the kept rectangle with every value that is not a
// whole number of pixels within the integers made 0.
platform::WindowRect KeptPlaceOnScreen(const platform::WindowRect& kept);

// Gives the window the kept place fitted on its screen: resize gives the
// outer size, then the frame's top left corner goes to the place. Without
// resize, the platform sizes the window with the frame its window manager
// gives it (platform::PlaceOnScreen). Returns the rectangle given.
platform::WindowRect RestoreWindowPlace(QWidget& window, const platform::WindowRect& kept,
                                        const OuterSizer& resize = {});

}  // namespace startup

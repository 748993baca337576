#pragma once
// The outer size of a program's main window as its design counts it: the
// client area below the menu bar plus the designed frame (title bar,
// borders and the menu bar's designed height) in twips. The layout rules of
// the main windows and their settings files work on these outer sizes.

#include <QMainWindow>

#include "platform/core/window_rect.h"

namespace platform {

// The designed frame around the client area, in twips.
struct WindowFrame {
  double Width = 0;
  double Height = 0;
};

// The menu bar's height at a window width in pixels (a narrow bar may wrap);
// 0 without a menu bar.
int MenuBarHeight(const QMainWindow& window, int forWidth);

double OuterWidthTwips(const QMainWindow& window, const WindowFrame& frame);
double OuterHeightTwips(const QMainWindow& window, const WindowFrame& frame);
// Gives the window an outer size, to the nearest pixel.
void ResizeToOuter(QMainWindow& window, const WindowFrame& frame, double widthTwips, double heightTwips);
// The window's place and outer size, as the settings files keep them.
WindowRect OuterPlacement(const QMainWindow& window, const WindowFrame& frame);

// Puts the window's frame (its title bar's top left corner) at the point
// in pixels, kept below the top of the screen's free area so that the title
// bar can always be reached. The frame's place is given, not the client
// area's: a window that has only just shown may not know its frame yet,
// and a move by its client area would put the title bar above the point.
void MoveFrameTo(QWidget& window, QPoint frameTopLeft);

}  // namespace platform

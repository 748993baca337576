#pragma once
// The screen's size in twips (15 twips to a pixel), for the default window
// sizes. Needs a QGuiApplication; 0 when there is no screen.

namespace platform {

int ScreenWidthTwips();
int ScreenHeightTwips();

}  // namespace platform

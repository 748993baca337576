#pragma once
// A window's position and size in twips, as the settings files keep it.

namespace platform {

struct WindowRect {
  float Left = 0, Top = 0, Width = 0, Height = 0;
  bool operator==(const WindowRect&) const = default;
};

// A window's outer rectangle brought onto a screen's usable area: no wider
// and no higher than the area (a size of 0 or less takes the area's), and
// moved so that it lies wholly inside it (a place that is not finite: at
// the area's top left corner). A window that a settings file placed on a
// larger or another screen, or as far as a number goes, so opens where it
// can be seen.
WindowRect FitOnScreen(WindowRect wanted, const WindowRect& area);

}  // namespace platform

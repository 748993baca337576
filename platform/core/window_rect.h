#pragma once
// A window's position and size in twips, as the settings files keep it.

namespace platform {

struct WindowRect {
  float Left = 0, Top = 0, Width = 0, Height = 0;
  bool operator==(const WindowRect&) const = default;
};

}  // namespace platform

#include "platform/core/window_rect.h"

#include <algorithm>
#include <cmath>

namespace platform {

WindowRect FitOnScreen(WindowRect wanted, const WindowRect& area) {
  if (!(wanted.Width > 0) || wanted.Width > area.Width) wanted.Width = area.Width;
  if (!(wanted.Height > 0) || wanted.Height > area.Height) wanted.Height = area.Height;
  // A place that is no number at all stands at the area's corner (a clamp
  // would leave it as it is).
  if (!std::isfinite(wanted.Left)) wanted.Left = area.Left;
  if (!std::isfinite(wanted.Top)) wanted.Top = area.Top;
  wanted.Left = std::clamp(wanted.Left, area.Left, area.Left + area.Width - wanted.Width);
  wanted.Top = std::clamp(wanted.Top, area.Top, area.Top + area.Height - wanted.Height);
  return wanted;
}

}  // namespace platform

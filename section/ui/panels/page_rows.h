#pragma once
// What the rows of the window's tab pages share, and the window's designed
// geometry the parts are placed in.

namespace section {

// The designed client area in twips and the width of the panel of tabs on
// its right; the picture takes the rest of the width.
inline constexpr double kClientWidth = 15360;
inline constexpr double kClientHeight = 10080;
inline constexpr double kPanelWidth = 4845;
inline constexpr double kPictureWidth = kClientWidth - kPanelWidth;

// The rows of a tab page are placed from the top of its tab control, whose
// tabs take this much (twips).
inline constexpr double kTabTop = 420;

}  // namespace section

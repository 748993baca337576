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

// The editor's tabs on the first page, as high as their tallest page needs
// (the rotation row of 形状編集 ends 3 390 twips below their top): the
// snap settings, the method tabs and 計算実行 follow below them, the
// button whole above the page's bottom.
inline constexpr double kEditTabsHeight = 3720;

}  // namespace section

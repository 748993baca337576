#pragma once
// What the rows of the window's tab pages share.

namespace section {

// The rows of a tab page are placed from the top of its tab control, whose
// tabs take this much (twips).
inline constexpr double kTabTop = 420;

}  // namespace section

#pragma once
// The display choices the result grids are filled with, read from the
// settings and the model's calculation settings in one place: the detail rows of the member-force
// grid, attention flags before node numbers, the highlight of maximum
// cells, and the display group.

#include <array>
#include <cstdint>

#include "platform/core/color.h"

namespace frame {

struct FrameModel;
struct FrameSettings;

struct ResultDisplayOptions {
  bool Detail = false;       // ChkShousai: one member-force row per segment point
  bool ShowFlags = false;    // ChkFlag: attention flags before node numbers
  bool Highlight = false;    // ChkMaxCellCol
  platform::VbColor HighlightColour = platform::RGB(255, 0, 0);  // TxtMaxCellCol
  bool AllPatternsDisp = false;  // ChkDspPloadMax
  bool ReactionWithZ = false;    // the horizontal reaction column includes Fz
  // The display group: when active, only its nodes and members take rows.
  bool GroupActive = false;
  const std::array<std::int16_t, 1000>* GroupNodes = nullptr;
  const std::array<std::int16_t, 1000>* GroupElems = nullptr;

  bool NodeShown(int node) const;
  bool MemberShown(int member) const;
};

ResultDisplayOptions DisplayOptionsOf(const FrameModel& model, const FrameSettings& settings);

// White, the background every highlighted column is reset to.
inline constexpr platform::VbColor kCellWhite = platform::RGB(255, 255, 255);

}  // namespace frame

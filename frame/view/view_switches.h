#pragma once
// The quick ways to change the display switches of the picture: the row of
// toggle buttons beside it (indices 0..19) and the switch entries of the
// view menu. A button steps its switches through a fixed cycle of states;
// the current state is read from the switches alone.

#include <cstdint>
#include <string_view>

#include "frame/document/frame_settings.h"

namespace frame {

inline constexpr int kViewSwitchButtons = 20;

struct ViewSwitchButton {
  std::string_view Caption, ToolTip;
};

// Caption and tooltip of the toggle buttons 0..19.
const ViewSwitchButton& ViewSwitchButtonText(int index);

// One press of toggle button `index` (0..19); other indices change nothing.
void PressViewSwitch(ImgSetSettings& s, int index);

// The switch of view menu entry `index` (0..12), nullptr for others.
std::int16_t* ViewMenuSwitch(ImgSetSettings& s, int index);
const std::int16_t* ViewMenuSwitch(const ImgSetSettings& s, int index);
inline constexpr int kViewMenuSwitches = 13;

// The signs in which axial forces and stresses are shown, from the two sign
// options (an option of 1 gives -1), the colour legend that goes with the
// member colouring (OptDspCol: 0 none, 1 axial force, 2 bending stress) and
// the caption that says which sign is compression.
struct SignConvention {
  int AxialSign = 1;
  int StressSign = 1;
  // FrmDispCol shown: 0 bending stress; 1 to 4 axial force for the sign
  // pairs (+1, +1), (+1, -1), (-1, -1), (-1, +1); -1 none.
  int LegendFrame = -1;
  std::string_view ForceSignCaption;
};
SignConvention SignConventionOf(const OptionSetSettings& options, int colourMode);

// What the axial legend frames 1 to 4 say: the texts of the positive and
// the negative force, and whether the positive one runs along the red
// scale (the other takes the blue one).
struct AxialLegend {
  std::string_view Positive, Negative;
  bool PositiveRed = true;
};
AxialLegend AxialLegendOf(int frame);

// A toggle: 1 becomes 0, anything else 1.
inline void Toggle(std::int16_t& v) { v = v == 1 ? 0 : 1; }

}  // namespace frame

#pragma once
// The main window's layout rules as pure functions over twips.
//
// FormResizeLayout: how the controls follow a change of the window's size.
// Every vertical size is the designed size plus the height the window has
// gained over its designed height (dH, below 0 for a window lower than
// designed), in whole or in a fixed share; the element and material pages
// switch between a least, a compact and a tall set of positions; the
// spring page and the node-result page split their extra height between
// two grids.
//
// ArrangeLayoutFor: how the extra width is shared between the tab area and
// the model picture on the page shown.
//
// Both return the values to set, control by control (by the control's name,
// "OptElemImg(3)" for an element of a control array); the window applies
// them. Values are computed in floating point and kept as they come out: dH/2
// may end in a half twip.

#include <deque>
#include <optional>
#include <string>
#include <string_view>

namespace frame {

// Window sizes are outer sizes (frame and title bar included).
inline constexpr double kMinWindowWidth = 15345;
// The outer height the layout was drawn for; DesignHeight minus this is the
// extra height of the window frame, used only for the corner image.
inline constexpr double kDrawnOuterHeight = 11085;
// From this extra height on the element and material pages use the tall set.
inline constexpr double kTallSetExtraHeight = 1200;
// From this window width on, the AVI button moves up beside the picture.
inline constexpr double kGenAviWideWidth = 17910;
// From this window width on, the width-share frame is shown on the wide pages.
inline constexpr double kDialogWideFrameWidth = 19440;
// Designed top of the node-result grid on its page; the joint-force frame
// stands 120 below the grid's bottom edge.
inline constexpr double kGridNodeTop = 1440;
// Designed top of the material grid on its page, under the material's
// editor; the grid reaches down to 8535 and takes the extra height.
inline constexpr double kMaterialGridTop = 5070;
inline constexpr double kMaterialGridBottom = 8535;

// New values of one control; a field left empty keeps the control's value.
struct Placement {
  std::string Control;
  std::optional<double> Left, Top, Width, Height;
  std::optional<bool> Visible;
};

// The placements of one layout pass, in the order the rules set them. A
// placement added stays where it is while more are added.
struct PlacementList {
  std::deque<Placement> Items;

  // The placement of a control, nullptr when the pass does not touch it.
  const Placement* Find(std::string_view control) const;
  // Like Find, but a control the pass does not touch is an error.
  const Placement& At(std::string_view control) const;
  Placement& Add(std::string control);
};

// How much lower than its designed height the window may be, so that the
// whole window with its frame fits on a screen of 720 pixels with room for
// a panel: the picture, the grids and the tab areas around them give the
// height, the element and material pages take their least set.
inline constexpr double kHeightGiven = 600;

struct ResizeInput {
  double Width = 0;         // outer width, twips
  double Height = 0;        // outer height, twips
  double DesignHeight = 0;  // outer height at start-up, twips (must be > 0)
  bool Minimised = false;
  bool HasJoints = false;   // the model has at least one joint
};

// The positions of the element and material pages' controls: tall from
// kTallSetExtraHeight above the designed height, least below it.
enum class ControlSet { Tall, Compact, Least };

struct ResizeLayout {
  bool LaidOut = false;     // false for a minimised window: nothing changes
  double Width = 0;         // outer size after the minimum-size correction
  double Height = 0;
  bool WidthCorrected = false;
  bool HeightCorrected = false;
  double ExtraHeight = 0;   // dH = Height - DesignHeight, below 0 down to the least height
  ControlSet Set = ControlSet::Compact;  // the element and material pages' set
  PlacementList Placements;
};

// The vertical layout of the main window for a new window size; the AVI
// button is hidden (a resize ends a running animation) and placed.
// The horizontal share is ArrangeLayoutFor's business.
ResizeLayout FormResizeLayout(const ResizeInput& in);
// The height FormResizeLayout brings a lower window up to: the designed
// height less kHeightGiven.
inline double LeastOuterHeight(const ResizeInput& in) { return in.DesignHeight - kHeightGiven; }

// Pages of the main tab.
inline constexpr int kTabMainInput = 0;
inline constexpr int kTabMainResult = 1;
inline constexpr int kTabMainTakeOff = 2;

struct ArrangeInput {
  double Width = 0;          // outer window width, twips
  int TabMainPage = 0;       // page of the main tab shown
  bool ResultShown = false;  // the result grids show valid results
  int DialogWideIndex = -1;  // entry of the width-share list, -1 for none
};

struct ArrangeResult {
  int DialogWideIndex = 0;   // the entry in force (no entry selects 0)
  double TableShare = 0;     // extra width given to the tab area
  double PictureShare = 0;   // extra width given to the picture
  PlacementList Placements;
};

// Shares the extra width (window width - 15345, at least 0) between the tab
// area and the picture. On the result page with results and on the take-off
// page the width-share entry k (0..4) gives the tab area E/4*k and the
// picture E/4*(4-k), each rounded to a whole twip; elsewhere the picture
// takes it all. An entry above 4 is an error.
ArrangeResult ArrangeLayoutFor(const ArrangeInput& in);

}  // namespace frame

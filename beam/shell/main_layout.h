#pragma once
// The beam main window's layout rules (Form_Resize) as arithmetic in twips:
// the picture across the top keeps the ratio 4.1638 of width to height, the
// tab control fills the space below it and the grids inside the pages
// follow the tab's height. Every vertical position is measured against the
// height the window had when it was made, so that the layout at that
// height is the designed one. The window applies what this returns.

#include <algorithm>
#include <optional>

namespace beam {

inline constexpr double kPictureRatio = 4.1638;  // width : height of PicBolk
// The input pages keep their width; the picture's tools stand right of
// them.
inline constexpr double kInputPagesWidth = 13575;
inline constexpr double kPictureToolsWidth = 4680;
// The window's least width: its designed 15585, or that of the input pages
// with the picture's tools beside them, their margins and the window's
// frame, where that is more: no control lies outside the window.
inline constexpr double kDesignedMinWindowWidth = 15585;
inline constexpr double kMinWindowWidth =
    std::max(kDesignedMinWindowWidth, 120 + kInputPagesWidth + 120 + kPictureToolsWidth + 120 + 120);
// The outer height the layout was drawn for.
inline constexpr double kDrawnOuterHeight = 11085;
// How much lower than its designed height the window may be, so that the
// whole window with its frame fits on a screen of 720 pixels with room for
// a panel: the picture gives the height (it keeps its ratio and becomes
// narrower), the tabs below it keep theirs.
inline constexpr double kHeightGiven = 600;
// From this tab width on the result page shows the column-width templates.
inline constexpr double kColWidFrameWidth = 17895;
// From this window width on the AVI button stands beside the picture.
inline constexpr double kGenAviWideWidth = 17910;
// The result page of TabMain.
inline constexpr int kResultPage = 4;

struct BeamResizeInput {
  double Width = 0;         // outer width
  double Height = 0;        // outer height
  double DesignHeight = 0;  // outer height when the window was made (h0)
  double PictureTop = 0;    // PicBolk's designed top, which does not change
  bool Minimised = false;
  int TabMainPage = 0;      // page shown
};

struct TwipsPlace {
  double Left = 0, Top = 0;
  bool operator==(const TwipsPlace&) const = default;
};

struct BeamResizeLayout {
  bool LaidOut = false;  // false for a minimised window: nothing changes
  // The outer size after the minimum-size correction: at least kMinWindowWidth wide
  // and LeastOuterHeight high.
  double Width = 0, Height = 0;
  bool WidthCorrected = false, HeightCorrected = false;
  TwipsPlace ImgCorner;  // the size grip
  double PictureWidth = 0, PictureHeight = 0;
  double TabMainTop = 0, TabMainHeight = 0;
  double FrmPloadScrollBtnTop = 0;
  double GridNodeHeight = 0, GridElemHeight = 0, GridResHeight = 0, GridMvNodeHeight = 0;
  double FrmLoadHeight = 0, FrmLoadTDHeight = 0, GridLoadHeight = 0, GridLoadTDHeight = 0;
  // On the result page only: the tab's and the result grid's width; on the
  // other pages the tab keeps its width.
  std::optional<double> TabMainWidth, GridResWidth;
  bool FrmColWidVisible = false;
  // A resize ends a running animation: the AVI button is hidden and placed
  // for its next showing.
  TwipsPlace BtnGenAVI;
};

BeamResizeLayout FormResizeLayout(const BeamResizeInput& in);
// The height FormResizeLayout brings a lower window up to: the designed
// height less kHeightGiven.
inline double LeastOuterHeight(const BeamResizeInput& in) { return in.DesignHeight - kHeightGiven; }

}  // namespace beam

#pragma once
// The frame of the beam picture: how the beam is fitted into the picture
// and mapped onto its user scale, the size units of the symbols and the
// colours taken from the image settings, the font size of the picture's
// texts and the lines of the background grid. Every pass of the picture,
// the animation, the mouse editing and the outputs work in this mapping.
//
// The horizontal axis is the beam axis in the model's length unit; the
// vertical axis is in picture units, upwards, with no physical meaning:
// the beam line lies at BeamY = 2 - 2·Zoom, the picture reaches 18·Zoom
// above it and (16 + bottom margin)·Zoom below it. Symbol widths are
// multiples of PicUnit (a hundredth of the beam's length), heights
// multiples of picture units, both times Zoom, so that symbols keep their
// size on the screen whatever the magnification.

#include <optional>
#include <string>
#include <vector>

#include "beam/document/beam_last_run_settings.h"
#include "beam/document/beam_tables.h"
#include "platform/core/canvas.h"
#include "platform/core/color.h"

namespace beam {

// The mapping of one redraw (the fields of BeamViewState the redraw writes).
struct PictureFrame {
  double XMin = 0, XMax = 0, BeamLength = 0;
  double CentreX = 0;
  double HalfWidth = 0;  // half the unzoomed view: 0.6 of the beam's length
  double PicUnit = 0;    // a hundredth of the beam's length
  double PickRadius = 0;  // how near the pointer must come to a node, in length units
  double PanX = 0;       // in half widths of the unzoomed view
  double Zoom = 1;       // 1 the whole beam, smaller magnified
  double BeamY = 0;
  // The user-scale window: left, right, top, bottom.
  double ScaleX1 = 0, ScaleX2 = 0, ScaleY1 = 0, ScaleY2 = 0;

  // The picture height of an offset from the beam line, in picture units
  // before the zoom.
  double Y(double offset) const { return BeamY + offset * Zoom; }
  bool operator==(const PictureFrame&) const = default;
};

// The beam fitted into the still picture: none when the beam has fewer than
// two nodes or no length (nothing is drawn then). bottomExtra widens the
// picture below the beam (the bitmap outputs' margin).
std::optional<PictureFrame> FitBeamPicture(const BeamNodeTable& nodes, double panX, double zoom, double bottomExtra = 0);

// The same beam in the window of the animation and its film: the still
// picture's horizontal window, vertically 16·Zoom above and below the
// height 2, so that the beam sits lower and every height is drawn larger.
PictureFrame AnimationWindow(const PictureFrame& still);

// Sets the picture's user scale to the frame's window.
void ApplyScale(platform::Canvas& pic, const PictureFrame& frame);

// A colour from its three texts: each rounded to a whole number (halves to
// the even neighbour) and brought into 0..255.
platform::VbColor SettingColor(const ColorTexts& rgb);

// A switch of the image settings counts as on when it holds 1.
inline bool On(std::int16_t setting) { return setting == 1; }

// The font size of the picture for the image settings' font level (0 the
// 12pt of the list's middle, -6 24pt, 5 6pt); a level outside -6..5 keeps
// the size in force.
double PictureFontSize(int fontLevel, double current);

// The size units of the support and load symbols.
struct SymbolUnits {
  double SupSize = 1, SupW = 0, SupH = 0;
  int SupLineWidth = 1;
  double LoadSize = 1, LoadW = 0, LoadH = 0;
  int LoadLineWidth = 1;
  bool operator==(const SymbolUnits&) const = default;
};
// From the reference sizes of the image settings (each at least 1) and the
// picture unit.
SymbolUnits SymbolUnitsOf(const BeamImgSettings& img, double picUnit);

// The x of the vertical lines of the background grid every gridPitch mm
// (the pitch in the length unit: gridPitch · lengthFactor), over the
// window from left to right as the picture box gives its scale back, in
// single precision: from the step before the left edge, as long as they
// stand at or left of the right edge. None when the pitch is not above 0
// or the window holds 100 steps or more.
std::vector<double> GridLineXs(double left, double right, double gridPitch, double lengthFactor);

// Whether the grid is drawn: its mode 2 always, mode 1 with the node page
// (0) or the load page (2) of TabMain shown.
bool GridShown(const BeamSizeSettings& grid, int currentTab);

}  // namespace beam

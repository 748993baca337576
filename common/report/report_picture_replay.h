#pragma once
// Draws a report picture into a Canvas: the report's header picture, and any
// other picture of the report picture file.
//
// The view window of the SCALE record is mapped onto an area of the canvas:
// X = left + (right − left)·(x − x1)/(x2 − x1) and
// Y = top + (bottom − top)·(y1 − y)/(y1 − y2), in the canvas's user
// coordinates; radii follow the horizontal scale. The pen starts black and 1
// wide; PENCOLOR, RGBCOLOR, PENWIDTH and FONTSIZE set it for the records that
// follow. Texts are printed with their top left at their point.

#include <optional>

#include "common/report/report_picture_file.h"
#include "platform/core/canvas.h"

namespace report {

struct PictureArea {
  double Left = 0, Top = 0, Right = 0, Bottom = 0;  // user coordinates of the canvas
};

struct PictureReplayOptions {
  // Where the picture goes; empty: the whole canvas in its current scale.
  std::optional<PictureArea> Area;
  // Canvas pixels per unit of PENWIDTH (screen pixels); a pen is at least
  // one pixel wide.
  double PenScale = 1;
  // Multiplies the FONTSIZE points.
  double FontScale = 1;
  // Every colour but white drawn black; white stays, as it masks what lies
  // under a text.
  bool Monochrome = false;
};

// Draws the records; a picture that does not start with a SCALE record of a
// positive window (as ReadReportPicture returns it) is refused with
// std::invalid_argument before anything is drawn. A point too far outside
// the area for any canvas ends the replay with platform::CanvasOverflow.
void ReplayReportPicture(const ReportPicture& picture, platform::Canvas& canvas,
                         const PictureReplayOptions& options = {});

}  // namespace report

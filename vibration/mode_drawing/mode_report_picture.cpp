/*
 * Converts the picture box's size to pixels, lets DrawModePicture draw on a recording canvas of
 * that size and returns the records at the size in twips.
 */
#include "vibration/mode_drawing/mode_report_picture.h"

#include <algorithm>
#include <cmath>

#include "common/report/report_picture_canvas.h"

namespace vibration::mode {

std::optional<report::ReportPicture> ModeReportPicture(const VibStructTables& s, const ModeShapeChoice& shape,
                                                       const ModePictureOptions& o, const ModeView& view,
                                                       const std::string& caption, double widthTwips,
                                                       double heightTwips, const picture::VibOutlines* outlines) {
  if (s.NodeCount < 2) return std::nullopt;
  // A pixel is 15 twips: 4800 twips give 320 pixels. A tiny box still gets one pixel each way.
  const int w = std::max(1, static_cast<int>(std::lround(widthTwips / 15)));
  const int h = std::max(1, static_cast<int>(std::lround(heightTwips / 15)));
  report::ReportPictureCanvas canvas(w, h);
  // The canvas goes in twice, as the surface and as the records; the second switches on the
  // report's rules.
  DrawModePicture(canvas, s, shape, o, view, caption, outlines, &canvas);
  return canvas.Picture(widthTwips, heightTwips);
}

}  // namespace vibration::mode

#pragma once
// The report's picture of the mode shape: the scene of the mode picture at
// the screen picture's size and view, drawn by the report's own rules
// (DrawModePicture with its records) into the records of the report
// picture file that the report replays. Without results it holds the
// structure alone (no shape, no caption).

#include <optional>
#include <string>

#include "common/report/report_picture_file.h"
#include "vibration/mode_drawing/mode_picture.h"

namespace vibration::mode {

// The picture of a picture box of widthTwips × heightTwips; none for a
// structure of fewer than two nodes, of which the report has no picture.
std::optional<report::ReportPicture> ModeReportPicture(const VibStructTables& s, const ModeShapeChoice& shape,
                                                       const ModePictureOptions& o, const ModeView& view,
                                                       const std::string& caption, double widthTwips,
                                                       double heightTwips, const picture::VibOutlines* outlines = nullptr);

}  // namespace vibration::mode

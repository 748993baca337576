#pragma once
// The report's picture of the mode shape: the scene of the mode picture
// drawn again, at the screen picture's size and view, into the records of
// the report picture file that the report replays. Without results it holds
// the structure alone (no shape, no caption).

#include <string>

#include "common/report/report_picture_file.h"
#include "vibration/mode_drawing/mode_picture.h"

namespace vibration::mode {

// The picture of a picture box of widthTwips × heightTwips; nothing drawn
// (fewer than two nodes, all on one point) gives a picture of its SCALE and
// FONTSIZE records alone.
report::ReportPicture ModeReportPicture(const VibStructTables& s, const ModeShapeChoice& shape,
                                        const ModePictureOptions& o, const ModeView& view, const std::string& caption,
                                        double widthTwips, double heightTwips,
                                        const picture::VibOutlines* outlines = nullptr);

}  // namespace vibration::mode

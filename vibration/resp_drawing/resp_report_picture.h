#pragma once
// The report's picture of the response: the scene of the response picture
// drawn again at the screen picture's size and view into the records of
// the report picture file that the report replays. A structure of fewer
// than two nodes has no picture: the report is refused rather than built
// from a file an earlier run left behind.

#include <optional>
#include <string>

#include "common/report/report_picture_file.h"
#include "vibration/resp_drawing/resp_picture.h"

namespace vibration {

// The message the output commands show when there is no picture.
inline constexpr const char* kNoReportPictureMessage = "節点が２つ以上ないため帳票を作成できません．";

// The picture of a picture box of widthTwips × heightTwips; none for fewer
// than two nodes.
std::optional<report::ReportPicture> RespReportPicture(const VibStructTables& s, const RespPictureInput& in,
                                                       const RespPictureOptions& o, const picture::VibView& view,
                                                       double widthTwips, double heightTwips);

// Writes the picture to path (whole, under a temporary name put in place),
// or removes an older file there when there is no picture, so that no report
// replays it; returns whether a picture was written.
bool SaveRespReportPicture(const std::string& path, const VibStructTables& s, const RespPictureInput& in,
                           const RespPictureOptions& o, const picture::VibView& view, double widthTwips,
                           double heightTwips);

}  // namespace vibration

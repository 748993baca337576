#include "vibration/resp_drawing/resp_report_picture.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "common/report/report_picture_canvas.h"

namespace vibration {

std::optional<report::ReportPicture> RespReportPicture(const VibStructTables& s, const RespPictureInput& in,
                                                       const RespPictureOptions& o, const picture::VibView& view,
                                                       double widthTwips, double heightTwips) {
  if (s.NodeCount < 2) return std::nullopt;
  const int w = std::max(1, static_cast<int>(std::lround(widthTwips / 15)));
  const int h = std::max(1, static_cast<int>(std::lround(heightTwips / 15)));
  report::ReportPictureCanvas canvas(w, h);
  RespPictureOptions copy = o;
  copy.ReportCopy = true;
  copy.Records = &canvas;
  // The report's masses are those handed over with the structure.
  RespPictureInput input = in;
  input.MassOf = nullptr;
  DrawRespPicture(canvas, s, input, copy, view);
  return canvas.Picture(widthTwips, heightTwips);
}

bool SaveRespReportPicture(const std::string& path, const VibStructTables& s, const RespPictureInput& in,
                           const RespPictureOptions& o, const picture::VibView& view, double widthTwips,
                           double heightTwips) {
  const std::optional<report::ReportPicture> picture = RespReportPicture(s, in, o, view, widthTwips, heightTwips);
  if (!picture) {
    std::error_code ec;
    std::filesystem::remove(path, ec);
    return false;
  }
  report::WriteReportPicture(path, *picture);
  return true;
}

}  // namespace vibration

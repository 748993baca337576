#include "platform/core/recording_canvas.h"

#include "platform/core/twips.h"

namespace platform {
namespace {

// Width of a UTF-8 text in Shift-JIS bytes. The layout code has its own
// exact counterpart in common/basic; this estimate only needs to be stable.
std::size_t ShiftJisWidth(std::string_view utf8) {
  std::size_t width = 0;
  for (std::size_t i = 0; i < utf8.size();) {
    const unsigned char lead = static_cast<unsigned char>(utf8[i]);
    const std::size_t length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    if (lead < 0x80) {
      width += 1;
    } else if (length == 3 && i + 2 < utf8.size()) {
      // Half-width katakana U+FF61..U+FF9F: EF BD A1..BF and EF BE 80..9F.
      const unsigned char b1 = static_cast<unsigned char>(utf8[i + 1]);
      const unsigned char b2 = static_cast<unsigned char>(utf8[i + 2]);
      const bool halfWidth = lead == 0xEF && ((b1 == 0xBD && b2 >= 0xA1) || (b1 == 0xBE && b2 <= 0x9F));
      width += halfWidth ? 1 : 2;
    } else {
      width += 2;
    }
    i += length;
  }
  return width;
}

}  // namespace

std::vector<CanvasRecord> RecordingCanvas::RecordsOf(CanvasOp op) const {
  std::vector<CanvasRecord> out;
  for (const CanvasRecord& r : records_) {
    if (r.op == op) out.push_back(r);
  }
  return out;
}

Canvas::TextExtent RecordingCanvas::DeviceTextExtent(std::string_view line) const {
  const double height = PointsToPixels(FontSize());
  return {static_cast<double>(ShiftJisWidth(line)) * height / 2, height};
}

}  // namespace platform

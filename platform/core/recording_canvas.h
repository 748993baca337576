#pragma once
// A canvas that draws nothing and keeps every call, with its user
// coordinates and the state in force, so that tests can assert on what the
// drawing code drew.
//
// Text extents are estimated without fonts, deterministically: a line is as
// high as the font size in screen pixels (PointsToPixels) and as wide
// as its Shift-JIS byte width × half that height (one byte for ASCII and
// half-width katakana, two for every other character). Point reads the
// background colour everywhere inside the picture.

#include <vector>

#include "platform/core/canvas.h"

namespace platform {

class RecordingCanvas : public DevicelessCanvas {
 public:
  RecordingCanvas(int widthPixels = 640, int heightPixels = 480) : DevicelessCanvas(widthPixels, heightPixels) {}

  const std::vector<CanvasRecord>& Records() const { return records_; }
  // The records of one kind, in order.
  std::vector<CanvasRecord> RecordsOf(CanvasOp op) const;
  void ClearRecords() { records_.clear(); }

 protected:
  TextExtent DeviceTextExtent(std::string_view line) const override;
  void Note(const CanvasRecord& record) override { records_.push_back(record); }
  bool KeepsRecords() const override { return true; }

 private:
  std::vector<CanvasRecord> records_;
};

}  // namespace platform

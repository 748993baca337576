// Any bytes as a code page 932 report picture file, read by the reader the
// report uses. A read must either give the records or raise
// textfile::FileError; what it gives must write back into a file that reads
// back the same, and replay into a canvas, where only a point beyond any
// picture may end the replay (platform::CanvasOverflow). Any other
// exception, a hang or a sanitizer report is a fault.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "common/report/report_picture_file.h"
#include "common/report/report_picture_replay.h"
#include "common/textfile/line_source.h"
#include "common/textfile/text_file.h"
#include "platform/core/recording_canvas.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text = textfile::FromCp932(std::string_view(reinterpret_cast<const char*>(data), size));
  textfile::LineSource in("ZN3DIMG.TMP", textfile::SplitLines(text));
  report::ReportPicture picture;
  try {
    picture = report::ReadReportPicture(in);
  } catch (const textfile::FileError&) {
    return 0;  // the file's fault, reported with its place
  }

  // Written as the writer writes it, the records read back to the same
  // lines.
  const std::vector<std::string> lines = report::ReportPictureLines(picture);
  textfile::LineSource again("ZN3DIMG.TMP", lines);
  if (report::ReportPictureLines(report::ReadReportPicture(again)) != lines) std::abort();

  platform::RecordingCanvas canvas(600, 450);
  try {
    report::ReplayReportPicture(picture, canvas);
  } catch (const platform::CanvasOverflow&) {
  }
  return 0;
}

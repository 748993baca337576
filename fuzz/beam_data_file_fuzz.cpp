// Any bytes as a code page 932 beam data file, read by the reader of the
// current layout, of the version-9 or the version-6 layout, of the oldest
// files, or by the recent-files preview. A read must either give a model
// or raise textfile::FileError; any other exception (a table index out of
// its bounds among them), a hang or a sanitizer report is a fault. A model
// that was read is written in every layout and read again, which must
// succeed: what the readers accept, the writers can keep; and a file of the
// current layout written from what was read gives the same lines when it
// is read and written again.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "beam/files/beam_data_file.h"
#include "beam/files/beam_file_io.h"
#include "beam/files/beam_old_files.h"
#include "beam/files/beam_recent_preview.h"
#include "beam/files/beam_zn1_file.h"
#include "common/textfile/text_file.h"

namespace {

beam::BeamModel ReadAgain(const std::vector<std::string>& lines, int layout) {
  beam::LineSource in("again", lines);
  switch (layout) {
    case 1: return beam::ParseZ9BData(in, "again.Z9B");
    case 2: return beam::ParseZ6BData(in);
    default: return beam::ParseZB12Data(in);
  }
}

// Every layout writes what was read, and reads back without a refusal.
void WriteAndReadBack(const beam::BeamModel& m) {
  const std::vector<std::string> current = beam::ZB12Text(m, {}).Lines();
  try {
    // Read back, a model of the current layout is what it holds: written
    // and read once more, it gives the same lines. (The first read back
    // may differ where the current reader reads a value its own way, a
    // material No 0 of the older layouts as 1.)
    const std::vector<std::string> once = beam::ZB12Text(ReadAgain(current, 0), {}).Lines();
    if (beam::ZB12Text(ReadAgain(once, 0), {}).Lines() != once) std::abort();
    ReadAgain(beam::Z9BText(m, {}).Lines(), 1);
    ReadAgain(beam::Z6BText(m, {}).Lines(), 2);
  } catch (const textfile::FileError&) {
    std::abort();  // a file the writers made was refused
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  // The first byte chooses the reader; the rest is the file.
  const unsigned plan = data[0] % 5u;
  const std::string text =
      textfile::FromCp932(std::string_view(reinterpret_cast<const char*>(data + 1), size - 1));
  const std::vector<std::string> lines = textfile::SplitLines(text);
  if (plan == 4) {
    beam::BeamPreviewData preview;
    beam::ParseBeamPreview(lines, preview);
    (void)beam::PreviewLengthText(preview);
    for (int i = 1; i <= preview.MoveCount; ++i) (void)beam::PreviewMoveNodeX(preview, i);
    return 0;
  }
  beam::BeamModel model;
  try {
    beam::RefuseUnreadableText("fuzz", lines);
    if (plan == 3) {
      model = beam::ParseZN1Data("fuzz", text, {}).Model;
    } else {
      beam::LineSource in("fuzz", lines);
      model = plan == 0 ? beam::ParseZB12Data(in) : plan == 1 ? beam::ParseZ9BData(in, "fuzz.Z8B") : beam::ParseZ6BData(in);
    }
  } catch (const textfile::FileError&) {
    return 0;
  }
  WriteAndReadBack(model);
  return 0;
}

// Any bytes as the other files the frame program reads beside its data
// files: the result block of a viewer file, a section outline drawing (read
// in pairs of code and value, at the beam program's segment limit or the
// library's) and a data file seen by the recent-files preview. The first
// byte chooses which.
// A read must either succeed or raise its own error; any other exception, a
// hang or a sanitizer report is a fault.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "common/sections/section_outline_dxf.h"
#include "common/textfile/text_file.h"
#include "frame/files/recent_preview.h"
#include "frame/files/record_io.h"
#include "frame/files/viewer_block.h"
#include "fuzz/fuzz_files.h"

namespace {

// The outline and preview readers take a path: the bytes go to a file of
// this process.
std::string WriteInput(const std::uint8_t* data, std::size_t size) {
  static const std::string path = fuzzfiles::Sandbox() + "/input";
  fuzzfiles::WriteBytes(path, fuzzfiles::Bytes(data, size));
  return path;
}

void ReadViewerBlock(const std::uint8_t* data, std::size_t size, unsigned plan) {
  static const frame::LoadedModel pristine = [] {
    frame::LoadedModel m;
    m.Model.Joints.Count = 2;
    m.Model.Elems.Count = 3;
    m.Model.Materials.Rec[1].A = 100;
    return m;
  }();
  static frame::LoadedModel out;
  out = pristine;
  out.Model.Joints.Count = static_cast<std::int16_t>(plan & 3u);
  const std::string text = textfile::FromCp932(std::string_view(reinterpret_cast<const char*>(data), size));
  frame::LineSource in("a.ZV12", textfile::SplitLines(text));
  try {
    frame::ReadViewerData(in, out);
  } catch (const textfile::FileError&) {
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const unsigned plan = data[0];
  ++data;
  --size;
  switch (plan % 3) {
    case 0: ReadViewerBlock(data, size, plan >> 2); break;
    case 1:
      try {
        // A drawing at the programs' segment limits.
        sections::ReadOutlineSegments(WriteInput(data, size), (plan & 4) != 0 ? 200 : sections::kMaxOutlineSegments);
      } catch (const textfile::FileError&) {
      }
      break;
    default: {
      frame::RecentPreviewData preview;
      frame::ReadRecentPreview(WriteInput(data, size), preview);
      break;
    }
  }
  return 0;
}

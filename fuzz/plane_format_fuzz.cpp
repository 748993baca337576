// Any bytes as a code page 932 data file of the older plane program, read by
// the plane build's ZN3/ZN2 or Z6R/Z6T reader. A read must either fill the
// model or raise textfile::FileError; any other exception (a table index out of
// its bounds among them), a hang or a sanitizer report is a fault.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "common/textfile/text_file.h"
#include "frame/document/model_reset.h"
#include "frame/files/format_z6.h"
#include "frame/files/format_zn.h"
#include "frame/files/record_io.h"

namespace {

// The state every read starts from; built once, since the empty tables of
// fifty load patterns are large.
const frame::LoadedModel& Start() {
  static const frame::LoadedModel start = [] {
    frame::LoadedModel m;
    m.Clc.StrengthRatios = {1.0, 1.0, 1.0, 0.78, 0.67};
    m.Clc.SelfWeightFactors = {"0", "0", "-1"};
    frame::ResetModel(m.Model, m.Clc);
    return m;
  }();
  return start;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  // The first byte chooses the reader and the file type; the rest is the file.
  static const char* const kNames[] = {"fuzz.ZN3", "fuzz.ZN2", "fuzz.Z6R", "fuzz.Z6T"};
  const unsigned plan = data[0] & 3u;
  const std::string text =
      textfile::FromCp932(std::string_view(reinterpret_cast<const char*>(data + 1), size - 1));

  frame::LoadedModel out = Start();
  frame::LineSource in("fuzz", textfile::SplitLines(text));
  try {
    if (plan < 2) {
      frame::ReadDataFileZNInto(in, kNames[plan], out);
    } else {
      frame::ReadDataFileZ6Into(in, kNames[plan], out);
    }
  } catch (const textfile::FileError&) {
    // The file's fault, reported with its place.
  }
  return 0;
}

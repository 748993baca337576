// Any bytes as a code page 932 frame data file, read by the reader of the
// current layout and by the reader of the older layouts. A read must either
// fill the model or raise textfile::FileError; any other exception (a table
// index out of its bounds among them), a hang or a sanitizer report is a
// fault.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "common/textfile/text_file.h"
#include "frame/files/data_file_old_reader.h"
#include "frame/files/data_file_reader.h"
#include "frame/files/record_io.h"

namespace {

// A program with two grade groups, one of them nearly full, so that the
// grade matching and the bound of the group lists are reached.
frame::GradeGroups Groups() {
  frame::GradeGroups g;
  frame::GradeGroup steel{"鉄骨", "", {}, ""};
  steel.Grades.push_back({"SS400     一般構造用", 21000, {24, 24, 24, 13.8, 13.8}, 7.85, 0.3});
  frame::GradeGroup full{"鉄骨鋼材", "", {}, ""};
  for (int i = 0; i < frame::kMaxGradesPerGroup - 2; ++i) full.Grades.push_back({"G" + std::to_string(i)});
  g.Groups = {steel, full};
  g.Current = 0;
  return g;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  // The first byte chooses the reader, the build, the mass unit and the
  // file name; the rest is the file.
  const unsigned plan = data[0];
  const std::string text = textfile::FromCp932(
      std::string_view(reinterpret_cast<const char*>(data + 1), size - 1));

  static const char* const kPlanes[] = {"", "", "XZ", "XY"};
  static const char* const kOldNames[] = {"a.Z9S", "a.Z7P"};
  static const char* const kNames[] = {"a.ZS12", "a.ZP12"};
  const bool old = (plan & 1u) != 0;
  const std::string name = old ? kOldNames[(plan >> 1) & 1u] : kNames[(plan >> 1) & 1u];

  // The model is megabytes of fixed tables: one is kept and reset by
  // assignment, which reuses its memory, so that the fuzzer runs fast.
  static const frame::LoadedModel pristine = [] {
    frame::LoadedModel m;
    m.Grades = Groups();
    return m;
  }();
  static frame::LoadedModel out;
  out = pristine;
  out.FramePlane = kPlanes[(plan >> 2) & 3u];
  out.Model.MassInNewton = static_cast<std::int16_t>((plan >> 4) & 1u);
  frame::LineSource in(name, textfile::SplitLines(text));
  try {
    if (old) {
      frame::ReadDataFileOldInto(in, name, out);
    } else {
      frame::ReadDataFileInto(in, name, out);
    }
  } catch (const textfile::FileError&) {
    // The file's fault, reported with its place.
  }
  return 0;
}

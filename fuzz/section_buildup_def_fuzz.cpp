// Any bytes as the built-up inputs file: either refused with a file error
// or read into values that every template turns into points, a check and
// an outline without a crash; what was read writes back and reads the same
// once its values are taken to the file's 15 digits.

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

#include "common/textfile/file_error.h"
#include "fuzz/fuzz_files.h"
#include "section/buildup/buildup_form.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string folder = fuzzfiles::FreshFolder("section_buildup");
  const std::string path = folder + "/BuildUp.def";
  fuzzfiles::WriteBytes(path, std::string_view(reinterpret_cast<const char*>(data), size));
  try {
    const section::BuildUpDims dims = section::ReadBuildUpDef(path);
    if (dims.current < 0 || dims.current >= section::kBuildUpKinds) throw std::logic_error("template outside the list");
    const section::BuildUpForm form(dims);
    for (int k = 0; k < section::kBuildUpKinds; ++k) {
      const section::BuildUpKind kind = section::BuildUpKindAt(k);
      const section::BuildUpPoints p = section::BuildUpPointsOf(kind, dims.Of(kind));
      section::CheckBuildUp(kind, dims.Of(kind), p);
      section::ShapeElemTable shape;
      section::GenerateBuildUpOutline(kind, dims.Of(kind), shape);
      form.SizeName();
    }
    // Written with 15 digits, the values read back settle after one round.
    const std::string again = folder + "/again.def";
    section::WriteBuildUpDef(again, dims);
    const section::BuildUpDims once = section::ReadBuildUpDef(again);
    section::WriteBuildUpDef(again, once);
    if (!(section::ReadBuildUpDef(again) == once)) throw std::logic_error("inputs file read back different");
  } catch (const textfile::FileError&) {
  }
  return 0;
}

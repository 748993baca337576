// Any bytes as a wave template of the response program, read as a load
// template or an acceleration template (the first byte chooses, and the
// NS angle). A read must either give the whole wave or raise
// textfile::FileError; any other exception, a hang, an allocation the file
// does not hold the rows for, or a sanitizer report is a fault.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "common/textfile/file_error.h"
#include "fuzz/fuzz_files.h"
#include "vibration/resp_model/wave_templates.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::string path = fuzzfiles::Sandbox() + "/WavePattern.csv";
  fuzzfiles::WriteBytes(path, std::string_view(reinterpret_cast<const char*>(data + 1), size - 1));
  try {
    const vibration::WaveTemplate w =
        data[0] % 2 == 0 ? vibration::ReadLoadTemplate(path) : vibration::ReadAccelTemplate(path, data[0] * 3.0);
    const std::size_t rows = static_cast<std::size_t>(w.Rows) + 1;
    if (data[0] % 2 == 0 ? w.Load.size() != rows : w.Accel.size() != rows) std::abort();
  } catch (const textfile::FileError&) {
  }
  return 0;
}

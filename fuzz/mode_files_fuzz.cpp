// Any bytes as one of the mode program's files, chosen by the first byte:
// 0 the eigen report (read for a model of as many nodes as the second byte
// says, with and without the spurious-mode filter), 1 a saved mode result
// (opened whole: the structure, the model and the modes), 2 the last-run
// settings file. A read must either succeed or raise textfile::FileError;
// any other exception, a hang or a sanitizer report is a fault. What was
// read stays within its bounds. The settings file never refuses: what was
// read is written back, and reading that again gives the same settings,
// from the first write on (a byte that is no code page 932 character comes
// back as it was read).

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "common/textfile/text_file.h"
#include "fuzz/fuzz_files.h"
#include "vibration/mode_engine/eigen_report.h"
#include "vibration/mode_files/mode_result_file.h"
#include "vibration/mode_files/mode_settings_file.h"

using namespace vibration::mode;

namespace {

void CheckModes(const ModeResults& r, int nodes) {
  if (r.Count < 0 || r.Count > kMaxModeResults) std::abort();
  if (r.Freq.size() != static_cast<std::size_t>(r.Count) + 1 || r.Shape.size() != r.Freq.size()) std::abort();
  for (int k = 1; k <= r.Count; ++k) {
    if (r.Shape[static_cast<std::size_t>(k)].size() != static_cast<std::size_t>(nodes) + 1) std::abort();
  }
}

// The settings file read as the program reads it, written back and read
// again: the same lines once more.
void SettingsFile(std::string_view bytes) {
  fuzzfiles::SettingsFileReadsBack<ModeSettings>(
      fuzzfiles::FreshFolder("mode_settings") + "/" + kModeSettingsFileName, bytes, kMaxCommentLines,
      [](const std::string& path, ModeSettings& s) { return ReadModeSettings(path, s); }, SaveModeSettings,
      [](const ModeSettings& a, const ModeSettings& b) { return ModeSettingsLines(a) == ModeSettingsLines(b); });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2) return 0;
  const std::string text = textfile::FromCp932(std::string_view(reinterpret_cast<const char*>(data) + 2, size - 2));
  textfile::LineSource in("fuzz", textfile::SplitLines(text));
  try {
    switch (data[0] % 3) {
      case 0: {
        ReadModeOptions options;
        options.NodeCount = data[1] % 16;
        options.OmitSpurious = (data[1] & 0x80) != 0;
        options.Requested = (data[1] >> 4) & 7;
        const ModeResults r = ReadEigenReport(in, options);
        CheckModes(r, options.NodeCount);
        if (options.Requested > 0 && r.Count > options.Requested) std::abort();
        break;
      }
      case 1: {
        const OpenedModeResult r = OpenModeResult(in, (data[1] & 1) != 0, data[1] >> 1);
        CheckModes(r.Modes, r.Model.Model.NodeCount());
        break;
      }
      default:
        SettingsFile(std::string_view(reinterpret_cast<const char*>(data) + 2, size - 2));
        break;
    }
  } catch (const textfile::FileError&) {
  }
  return 0;
}

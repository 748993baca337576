// Any bytes as a code page 932 structure exchange file, read by the
// vibration programs' reader. A read must either give the structure (or
// the open command) or raise textfile::FileError; any other exception (a
// table index out of its bounds among them), a hang or a sanitizer report
// is a fault. A structure that was read names only nodes, members and
// materials inside its tables.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "common/textfile/text_file.h"
#include "vibration/exchange/vib_exchange_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text = textfile::FromCp932(std::string_view(reinterpret_cast<const char*>(data), size));
  textfile::LineSource in("fuzz", textfile::SplitLines(text));
  vibration::VibStructTables t;
  try {
    if (vibration::ReadVibTmp(in, t) == vibration::VibReadOutcome::OpenCommand) return 0;
  } catch (const textfile::FileError&) {
    return 0;
  }
  for (int i = 1; i <= t.ElemCount; ++i) {
    const vibration::VibElemRow& e = t.Elems[i];
    if (e.Node1 < 1 || e.Node1 > t.NodeCount || e.Node2 < 1 || e.Node2 > t.NodeCount) std::abort();
    if (e.Mat < 0 || e.Mat > vibration::kMaxVibMaterials) std::abort();
  }
  for (int i = 1; i <= t.SprCount; ++i) {
    if (t.SprNode[i] < 1 || t.SprNode[i] > t.NodeCount) std::abort();
  }
  return 0;
}

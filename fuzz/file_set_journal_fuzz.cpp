// Any bytes as the journal of a file set that a killed writer left in a
// folder: either no journal, or files with plain names of the journal's own
// folder that write back into the same bytes. A name with a folder part, a
// crash, a hang or a sanitizer report is a fault.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/textfile/file_set.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const std::optional<std::vector<textfile::FileSetEntry>> files = textfile::ReadFileSetJournal(bytes);
  if (!files) return 0;
  for (const textfile::FileSetEntry& f : *files) {
    if (f.Name.empty() || f.Name == "." || f.Name == ".." || f.Name.find('/') != std::string::npos) __builtin_trap();
  }
  if (textfile::FileSetJournalBytes(*files) != bytes) __builtin_trap();
  return 0;
}

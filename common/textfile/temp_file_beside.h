#pragma once
// A scratch file for a writer that can only write to a file it names (a
// library that opens its output itself): made beside the target under the
// name rule of the atomic writes' temporary files, so that what a save
// killed half way leaves there is removed by the next save into the folder
// (RemoveStaleTempFiles), never left in the system's temporary folder.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "common/textfile/sync_calls.h"

namespace textfile {

// Creates a new empty file in the folder of path (through a link, the
// folder of the file the link names) and returns its name. The caller
// removes it when done. Throws FileError when it cannot be made.
std::string CreateTempFileBeside(const std::string& path);

// The same file left open for writing: its descriptor from the exclusive
// create itself, so that what is written goes into the file made, never
// into whatever bears its name by the time it would be opened again. The
// caller closes the descriptor and removes the file when done.
struct OpenTempFile {
  std::string Name;
  int Fd = -1;
};
OpenTempFile OpenTempFileBeside(const std::string& path);

// A name under the same rule for another kind of file of this process:
// "." + stem + the maker's part (this machine, this process, a random
// number) + end. For a name made so with that end, MakerOnThisMachine gives
// the process that made it when that was on this machine (none for any
// other name, and for one made on another machine), and MadeByEndedProcess
// tells that this process no longer runs.
std::string NameOfThisProcess(const std::string& stem, std::string_view end);
std::optional<std::uint32_t> MakerOnThisMachine(std::string_view name, std::string_view end);
bool MadeByEndedProcess(std::string_view name, std::string_view end);

// SyncFolder: common/textfile/sync_calls.h.

}  // namespace textfile

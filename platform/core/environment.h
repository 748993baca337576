#pragma once
// What the programs ask of their environment: the process id, the folder of
// the running program, the per-user data folder, and the long form of a path.

#include <cstdint>
#include <string>

namespace platform {

std::uint32_t ProcessId();

// The folder of the running executable, without a trailing separator.
std::string ProgramFolder();

// The file name of the running executable ("Zenk3D12"); empty when the
// system does not tell.
std::string ProgramName();

// The per-user data folder ($XDG_DATA_HOME, else $HOME/.local/share), with a
// trailing separator; empty when neither is set.
std::string UserDataFolder();

// The operating system's major version; this platform counts as a current
// generation (6 or higher).
int OsMajorVersion();

// The long form of an existing file or folder: its absolute, normalised path.
// Empty when the path does not exist.
std::string LongPath(const std::string& path);

// True for a regular file (or a link to one); false for anything else,
// and when the system cannot tell.
bool IsPlainFile(const std::string& path);

// True when a process with this id runs (this process included).
bool ProcessRuns(std::uint32_t pid);

}  // namespace platform

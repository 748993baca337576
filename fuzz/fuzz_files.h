#pragma once
// What the fuzz targets share: a folder of this process for the readers that
// take a path, and the input written there under the name a reader expects.
// The targets never let a reader write or delete outside this folder.

#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

namespace fuzzfiles {

// zenk_fuzz_<pid> below $ZENK_FUZZ_TMP (scripts/fuzz gives each run its
// own and removes it afterwards), else below /tmp; made on first use.
inline const std::string& Sandbox() {
  static const std::string folder = [] {
    const char* base = std::getenv("ZENK_FUZZ_TMP");
    const std::string f = std::string(base != nullptr && *base != 0 ? base : "/tmp") + "/zenk_fuzz_" + std::to_string(::getpid());
    std::filesystem::create_directories(f);
    return std::filesystem::canonical(f).string();  // as the readers name their folders
  }();
  return folder;
}

// A folder below the sandbox, emptied: nothing of an earlier input stays.
inline std::string FreshFolder(const std::string& name) {
  const std::string path = Sandbox() + "/" + name;
  std::error_code ec;
  std::filesystem::remove_all(path, ec);
  std::filesystem::create_directories(path, ec);
  return path;
}

inline void WriteBytes(const std::string& path, std::string_view bytes) {
  std::ofstream(path, std::ios::binary | std::ios::trunc).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// A last-run settings file read as its program reads it (over the
// settings' defaults): its comment keeps to maxCommentLines lines, and
// what was read is written back and, read again, is what was read (same).
template <class Settings, class Read, class Save, class Same>
void SettingsFileReadsBack(const std::string& path, std::string_view bytes, std::size_t maxCommentLines, Read read,
                           Save save, Same same) {
  WriteBytes(path, bytes);
  Settings first;
  read(path, first);
  std::size_t lines = 1;
  for (std::size_t p = first.Comment.find("\r\n"); p != std::string::npos; p = first.Comment.find("\r\n", p + 2)) {
    ++lines;
  }
  if (lines > maxCommentLines) std::abort();
  if (!save(path, first).Ok) return;
  Settings second;
  if (!read(path, second) || !same(first, second)) std::abort();
}

inline std::string_view Bytes(const std::uint8_t* data, std::size_t size) {
  return std::string_view(reinterpret_cast<const char*>(data), size);
}

}  // namespace fuzzfiles

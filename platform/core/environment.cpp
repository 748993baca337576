/*
 * Answers questions about the process and its surroundings from /proc, environment variables and
 * kill(). Nothing is cached, so each call asks the system again, and most failures come back as an
 * empty string or false.
 */
#include "platform/core/environment.h"

#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace platform {
namespace fs = std::filesystem;

std::uint32_t ProcessId() { return static_cast<std::uint32_t>(::getpid()); }

std::string ProgramFolder() {
  std::error_code ec;
  const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  if (ec) return fs::current_path().string();
  return exe.parent_path().string();
}

std::string ProgramName() {
  std::error_code ec;
  const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  if (ec) return std::string();
  return exe.filename().string();
}

namespace {

std::string WithSeparator(std::string folder) {
  if (folder.empty() || folder.back() != '/') folder += '/';
  return folder;
}

std::string EnvText(const char* name) {
  const char* v = std::getenv(name);
  return v ? std::string(v) : std::string();
}

}  // namespace

std::string UserDataFolder() {
  std::string d = EnvText("XDG_DATA_HOME");
  // A variable that is set but empty counts as unset.
  if (d.empty()) {
    const std::string home = EnvText("HOME");
    if (home.empty()) return std::string();
    d = home + "/.local/share";
  }
  return WithSeparator(d);
}

int OsMajorVersion() { return 10; }

std::string LongPath(const std::string& path) {
  if (path.empty()) return std::string();
  std::error_code ec;
  const fs::path p(path);
  // exists() follows links, so a link whose target is gone also gives an empty result.
  if (!fs::exists(p, ec) || ec) return std::string();
  fs::path abs = fs::absolute(p, ec);
  if (ec) return std::string();
  // Normalising works on the text alone: "/a/b/../c/" becomes "/a/c/", then loses its last slash.
  // Links stay unresolved, and the size test keeps the root "/" whole.
  std::string s = abs.lexically_normal().string();
  if (s.size() > 1 && s.back() == '/') s.pop_back();
  return s;
}

bool ProcessRuns(std::uint32_t pid) {
  // kill() takes a signed id: 0 and negative ids address process groups.
  if (pid == 0 || pid > 0x7FFFFFFFu) return false;
  // Signal 0 delivers nothing and only tests the id. EPERM means that the process exists but may
  // not be signalled by this one.
  if (::kill(static_cast<pid_t>(pid), 0) == 0) return true;
  return errno == EPERM;
}

bool IsPlainFile(const std::string& path) {
  std::error_code ec;
  return std::filesystem::is_regular_file(path, ec);
}

}  // namespace platform
